#pragma once

#include <map>
#include <string>

#include "launcher/zidare.h"
#include "support/core/core.h"
#include "support/http/http_server.h"

namespace zib::test {

/// The launcher with its boot screens, a small package, and a main and a backup server that as yet serve nothing. The
/// package's script pack holds "main", whose content is "1". Without "Languages.txt", a text is "EN" and its key.
class Launcher : public Core {
public:
    using Entries = std::map<std::string, std::string>;

    static constexpr const char* kGameConfig = "/android/game_config.json";
    static constexpr const char* kPatchList = "/android/44674/pub_patch/patch.json";

    Launcher();

    static std::string Packaged(std::string_view path);
    static std::string Installed(std::string_view path);
    std::string Archive(const Entries& entries) const;
    /// A patch that puts these entries, which are named as in a patch.
    std::string Patch(Entries entries) const;
    static std::string PatchUrl(std::string_view file);
    /// Serves the bytes as "FROM-TO.zip" and adds them to the list, as its newest; the app is then the released one.
    kiln::Table Publish(int from, int to, const std::string& bytes);
    void ServePatchList();

    /// Starts the launcher, as a new run of the program would, and steps until it ends or shows a box.
    void Start();
    /// Only starts it.
    void Begin();
    void Proceed();
    bool HasEntered() const { return !m_Run.IsRunning(); }
    /// Waits for that many requests for the path, and lets a stall window pass.
    void Stall(const kiln::test::HttpServer& host, std::string_view path, size_t requests);
    /// What the open script pack holds as "main".
    static std::string Script();

    /// The key of the box's text; empty when no box is up.
    std::string Box() const;
    /// Clicks the button with that key as its label. `Press` then proceeds.
    void Click(std::string_view label);
    void Press(std::string_view label);
    /// The key that the box's button "Confirm" or "Cancel" shows.
    std::string Label(std::string_view button) const;
    float Bar() const;

    kiln::test::HttpServer server;
    kiln::test::HttpServer backup;
    kiln::Table patchList = kiln::Table::NewMap({{"ver", 1}, {"patch_list", kiln::Table::NewList()}});
    kiln::Handle<Zidare> zidare;
    kiln::Handle<kiln::GameObject> bootUI;

private:
    kiln::RoutineHandle m_Run;
};

using LauncherTest = kiln::test::Fixture<Launcher>;

}  // namespace zib::test
