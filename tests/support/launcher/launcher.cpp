/*
 * Runs the launcher inside the test process against two local web servers and steps it until it
 * finishes or shows a message box. The constructor writes the packaged files, with both servers'
 * URLs in `remote.json`, before it creates the component that runs. `Begin` keeps the routine's
 * handle in `m_Run`, and `Proceed` watches that handle and the box. Patches gather in `patchList`,
 * which is served again as a whole after each `Publish`.
 */
#include "support/launcher/launcher.h"

#include "core/config/data_paths.h"
#include "core/scripts/core_lib.h"
#include "launcher/screens/boot_ui.h"
#include "launcher/server_setting.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/reflect/json.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/controls/slider.h"
#include "platform/toolkit/graphics/text.h"
#include "support/pack/archive.h"

namespace zib::test {
namespace {

using namespace kiln;
using kiln::test::WriteArchive;

// One routine covers both stages, so `HasEntered` turns true only when the settings have loaded
// and the game routine after them has ended.
Routine Launch(Handle<Zidare> zidare) {
    co_await ServerSetting::Inst().LoadServerSetting();
    co_await zidare->ZidareGame();
}

// Cuts the two characters "EN" off the first text found below the object, so "ENretry" gives
// "retry". A text shorter than that makes `substr` throw.
std::string KeyShownBy(const GameObject& object) {
    return object.GetComponentInChildren<Text>()->GetText().substr(std::strlen("EN"));
}

}  // namespace

Launcher::Launcher() {
    // A fixed figure keeps the launcher's demand for free space from depending on the machine's
    // disk.
    Settings::Set("device.freeDiskMegabytes", 1000);
    const Table urls = Table::NewMap({{"remote_url", server.Url()}, {"backup_remote_url", backup.Url("/")}});
    WriteFile(Packaged("remote.json"), ToJson(Table::NewMap({{"publish", urls}})));
    WriteFile(Packaged("game_config.json"), R"({"official": {"gate": "packaged"}})");
    WriteFile(Packaged("ver.txt"), "44674");
    WriteFile(Packaged("patch_ver.txt"), "1");
    WriteFile(Packaged("dlc_ver.json"), "{}");
    WriteFile(Packaged("package/scripts.fpk"), Archive({{"main", "1"}}));
    zidare = GameObject::Create("Zidare")->AddComponent<Zidare>();
    bootUI = CreateBootUI();
}

std::string Launcher::Packaged(std::string_view path) {
    return Format("{0}/{1}", Application::StreamingAssetsPath(), path);
}

std::string Launcher::Installed(std::string_view path) {
    return Format("{0}/{1}", DataPaths::BasePersistentDataPath(), path);
}

// Each call overwrites the same scratch file, but the result is a copy of its bytes, so earlier
// archives stay usable.
std::string Launcher::Archive(const Entries& entries) const {
    WriteArchive(Directory() / "scratch.zip", {entries.begin(), entries.end()});
    return ReadFile(Directory() / "scratch.zip");
}

// `emplace` leaves an existing "removed.txt" alone, so a test can name its own removals.
std::string Launcher::Patch(Entries entries) const {
    entries.emplace("removed.txt", "");
    return Archive(entries);
}

std::string Launcher::PatchUrl(std::string_view file) {
    return Format("/android/44674/pub_patch/patches/{0}", file);
}

// With `from` 1 and `to` 2 the file is "1-2.zip", "svn_ver" is 50002 and the list's "ver" becomes
// 2. Size and digest are taken from the very bytes that are served.
Table Launcher::Publish(int from, int to, const std::string& bytes) {
    const std::string file = Format("{0}-{1}.zip", from, to);
    const Table item = Table::NewMap({{"v", from},
                                      {"to", to},
                                      {"file", file},
                                      {"size", bytes.size()},
                                      {"md5", Md5Hex(bytes)},
                                      {"svn_ver", 50000 + to},
                                      {"dlc_ver", Table::NewMap({{"forest", to}})}});
    patchList["patch_list"].As<Table>().Append(item);
    patchList.Set("ver", to);
    server.Serve(PatchUrl(file), {.body = bytes});
    ServePatchList();
    return item;
}

// The list is turned into text here, so a later change to `patchList` reaches the launcher only
// after another call.
void Launcher::ServePatchList() {
    server.Serve(kGameConfig, {.body = R"({"game_version": 44674})"});
    server.Serve(kPatchList, {.body = ToJson(patchList)});
}

void Launcher::Start() {
    Begin();
    Proceed();
}

void Launcher::Begin() {
    // Closes the pack that an earlier run in this process may have left open, so that the new run
    // starts without it.
    CoreLib::core_CloseFilePack();
    m_Run = zidare->StartRoutine(Launch(zidare));
}

// A failed assertion leaves only this function; the test that called it goes on.
void Launcher::Proceed() {
    ASSERT_TRUE(StepUntil([&] { return HasEntered() || !Box().empty(); }));
}

// `requests` counts from the server's start, not from this call. The step is one longer than the
// download timeout, to get past it.
void Launcher::Stall(const kiln::test::HttpServer& host, std::string_view path, size_t requests) {
    ASSERT_TRUE(StepUntil([&] { return host.Requests(path).size() >= requests; }));
    Step(1, zidare->DownloadFileTimeout + 1);
}

std::string Launcher::Script() {
    return CoreLib::ReadFileContentInPack("main").value_or("");
}

std::string Launcher::Box() const {
    const auto content = bootUI->FindChild("SurfaceZidareMsgBox/Animation/Group_Content");
    return content->ActiveInHierarchy() ? KeyShownBy(*content) : "";
}

// Submits the first match directly, with no pointer or hit test involved.
void Launcher::Click(std::string_view label) {
    for (const Handle<Button>& button : bootUI->GetComponentsInChildren<Button>()) {
        if (KeyShownBy(button->GetGameObject()) == label) return button->OnSubmit();
    }
    FAIL() << "no button is labelled " << label;
}

void Launcher::Press(std::string_view label) {
    Click(label);
    Proceed();
}

std::string Launcher::Label(std::string_view button) const {
    return KeyShownBy(*bootUI->FindChild(Format("SurfaceZidareMsgBox/Animation/Group_Btn/Btn_{0}", button)));
}

float Launcher::Bar() const {
    return bootUI->GetComponentInChildren<Slider>()->GetValue();
}

}  // namespace zib::test
