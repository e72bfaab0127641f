/*
 * Holds the process-wide paths and run flags in one State, which Open fills and the getters read.
 * Open must finish before the paths are used, because until then they are empty. The platform and
 * the debug flag are not kept there: they are looked up in the settings at each call, so they
 * follow the file that Open loads. Quit and IsQuitRequested share a flag, through which a request
 * reaches whoever polls it.
 */
#include "platform/device/application.h"

#include <atomic>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

/// A member of `RuntimePlatform`.
const Setting<std::string> kPlatform(
    "platform", "", "the platform that the client behaves as, a member of `RuntimePlatform`; empty for `\"Android\"`");
const Setting<bool> kDebugBuild("debugBuild", false, "counts frames, as a debug build does");

// Only the two flags are atomic. The paths have no lock, so threads that read them must start
// after Open has written them.
struct State {
    std::string package;
    std::string streaming;
    std::string persistent;
    std::string internal;
    std::string cache;
    // Negative, so there is no limit until somebody sets a rate.
    int targetFrameRate = -1;
    std::atomic<bool> quitRequested = false;
    std::atomic<bool> playing = false;
};

State& TheState() {
    return Immortal<State>();
}

}  // namespace

void Application::Open(const std::string& packagePath, const std::string& persistentDataPath) {
    // Checked before anything is created, so a wrong package path throws without leaving
    // directories behind.
    if (!DirectoryExists(packagePath + "/streaming")) throw IoError("\"{0}\" is not a package", packagePath);
    // The directory has to exist by the time canonical sees it below, since canonical throws for a
    // path that does not.
    CreateDirectories(persistentDataPath);
    State& state = TheState();
    // Resolves links and dots and makes the path absolute: "/data/app/../game" becomes
    // "/data/game" when no links are involved. The folders below are built from this result by
    // appending, so they are absolute too.
    state.package = std::filesystem::canonical(packagePath);
    state.streaming = state.package + "/streaming";
    state.persistent = std::filesystem::canonical(persistentDataPath);
    state.internal = state.persistent + "/internal";
    state.cache = state.persistent + "/cache";
    AddOwnDirectory(state.persistent);
    CreateDirectories(state.internal);
    CreateDirectories(state.cache);

    // The file is optional; without it the settings keep the values they have.
    if (const std::string settings = state.streaming + "/settings.json"; FileExists(settings))
        Settings::LoadFile(settings);
    Preferences::Open(state.persistent + "/preferences");
    // Set last, so that IsPlaying stays false when a step above throws, even though some paths may
    // already be filled in.
    state.playing = true;
}

bool Application::IsPlaying() {
    return TheState().playing;
}

// Like the other path getters, this returns a reference into the shared State and not a copy, so
// the text would change under its holder if Open ran again.
const std::string& Application::DataPath() {
    return TheState().package;
}

const std::string& Application::StreamingAssetsPath() {
    return TheState().streaming;
}

const std::string& Application::PersistentDataPath() {
    return TheState().persistent;
}

const std::string& Application::InternalPath() {
    return TheState().internal;
}

const std::string& Application::TemporaryCachePath() {
    return TheState().cache;
}

// An unknown name is not an error: "IPhone" gives IPhone, while "Linux", which is no member, gives
// Android just as an empty setting does.
RuntimePlatform Application::Platform() {
    const auto named = enumInfoOf<RuntimePlatform>->ValueOf(kPlatform.Get());
    return named ? static_cast<RuntimePlatform>(*named) : RuntimePlatform::Android;
}

bool Application::IsDebugBuild() {
    return kDebugBuild.Get();
}

int Application::TargetFrameRate() {
    return TheState().targetFrameRate;
}

// Stores the rate as given, without clamping; whoever paces the frames has to treat 0 and negative
// values as no limit.
void Application::SetTargetFrameRate(int rate) {
    TheState().targetFrameRate = rate;
}

// Only raises the flag and returns, so the caller's code goes on running. Nothing here lowers it
// again: a second call changes nothing, and a request cannot be withdrawn.
void Application::Quit() {
    TheState().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return TheState().quitRequested;
}

// Open, InternalPath and IsQuitRequested are left out of this description. The frame rate is the
// one property with a setter; the others are read-only.
void Application::Describe(Class<Application>& type) {
    type.Summary(
            "The running program: where its files are, and whether it goes on. Paths are absolute, have no trailing "
            "slash and may be read on any thread.")
        .StaticProperty("dataPath", &DataPath)
        .Doc("The package, which is only read.")
        .StaticProperty("streamingAssetsPath", &StreamingAssetsPath)
        .Doc("The package's content folder, which is only read.")
        .StaticProperty("persistentDataPath", &PersistentDataPath)
        .Doc("The folder for files that outlive a run and an update.")
        .StaticProperty("temporaryCachePath", &TemporaryCachePath)
        .Doc("The folder for files that may be lost between runs.")
        .StaticProperty("platform", &Platform)
        .Doc("The setting \"platform\", by the member's name; Android by default.")
        .StaticProperty("isDebugBuild", &IsDebugBuild)
        .Doc("The setting \"debugBuild\".")
        .StaticProperty("isPlaying", &IsPlaying)
        .Doc(
            "True once `Open` has run: the game is running, and not merely its content being read or previewed by a "
            "tool.")
        .StaticProperty("targetFrameRate", &TargetFrameRate, &SetTargetFrameRate)
        .Doc("Frames a second; 0 or less for no limit.")
        .Static("Quit", &Quit)
        .Doc("Asks for an orderly quit at the end of this frame.");
}

KILN_CLASS(Application);
KILN_ENUM(RuntimePlatform, Android, IPhone, WindowsPlayer, LinuxPlayer, WindowsEditor, MacEditor, LinuxEditor);
KILN_ENUM_SUMMARY(
    RuntimePlatform, "The platform that the client behaves as; the setting `platform` names one.",
    "Android: An Android phone, with its stores; also when the setting names no platform.",
    "IPhone: An iPhone, with Apple's store.",
    "WindowsPlayer: The Windows build: its data lies beside the program, and every network counts as free of charge.",
    "LinuxPlayer: A Linux desktop build, which takes the Windows build's patches.",
    "WindowsEditor: The development editor on Windows, which takes the editor's patches.",
    "MacEditor: The development editor on a Mac, which takes the editor's patches.",
    "LinuxEditor: The development editor on Linux, which takes the editor's patches.");

}  // namespace kiln
