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
const Setting<std::string> kPlatform("platform");
const Setting<bool> kDebugBuild("debugBuild", false);

struct State {
    std::string package;
    std::string streaming;
    std::string persistent;
    std::string internal;
    std::string cache;
    int targetFrameRate = -1;
    std::atomic<bool> quitRequested = false;
    std::atomic<bool> playing = false;
};

State& TheState() {
    return Immortal<State>();
}

}  // namespace

void Application::Open(const std::string& packagePath, const std::string& persistentDataPath) {
    if (!DirectoryExists(packagePath + "/streaming")) throw IoError("\"{0}\" is not a package", packagePath);
    CreateDirectories(persistentDataPath);
    State& state = TheState();
    state.package = std::filesystem::canonical(packagePath);
    state.streaming = state.package + "/streaming";
    state.persistent = std::filesystem::canonical(persistentDataPath);
    state.internal = state.persistent + "/internal";
    state.cache = state.persistent + "/cache";
    AddOwnDirectory(state.persistent);
    CreateDirectories(state.internal);
    CreateDirectories(state.cache);

    if (const std::string settings = state.streaming + "/settings.json"; FileExists(settings))
        Settings::LoadFile(settings);
    Preferences::Open(state.persistent + "/preferences");
    state.playing = true;
}

bool Application::IsPlaying() {
    return TheState().playing;
}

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

void Application::SetTargetFrameRate(int rate) {
    TheState().targetFrameRate = rate;
}

void Application::Quit() {
    TheState().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return TheState().quitRequested;
}

void Application::Describe(Class<Application>& type) {
    type.StaticProperty("dataPath", &DataPath)
        .StaticProperty("streamingAssetsPath", &StreamingAssetsPath)
        .StaticProperty("persistentDataPath", &PersistentDataPath)
        .StaticProperty("temporaryCachePath", &TemporaryCachePath)
        .StaticProperty("platform", &Platform)
        .StaticProperty("isDebugBuild", &IsDebugBuild)
        .StaticProperty("isPlaying", &IsPlaying)
        .StaticProperty("targetFrameRate", &TargetFrameRate, &SetTargetFrameRate)
        .Static("Quit", &Quit);
}

KILN_CLASS(Application);
KILN_ENUM(RuntimePlatform, Android, IPhone, WindowsPlayer, LinuxPlayer, WindowsEditor, MacEditor, LinuxEditor);

}  // namespace kiln
