#pragma once

#include <string>

#include "platform/reflect/fwd.h"

namespace kiln {

enum class RuntimePlatform { Android, IPhone, WindowsPlayer, LinuxPlayer, WindowsEditor, MacEditor, LinuxEditor };

/// The running program: where its files are, and whether it goes on. Paths are absolute, have no trailing slash and may
/// be read on any thread.
class Application {
public:
    static void Describe(Class<Application>& type);

    /// Fixes the paths and makes the writable directories; reads the package's "settings.json" when it has one, and
    /// the preferences. Throws when there is no package.
    static void Open(const std::string& packagePath, const std::string& persistentDataPath);

    /// The package, which is only read.
    static const std::string& DataPath();
    static const std::string& StreamingAssetsPath();
    static const std::string& PersistentDataPath();
    /// Where a phone keeps the files that no user sees. Here it lies below the persistent data path, as the cache does.
    static const std::string& InternalPath();
    static const std::string& TemporaryCachePath();

    /// The setting "platform", by the member's name; Android by default.
    static RuntimePlatform Platform();
    /// The setting "debugBuild".
    static bool IsDebugBuild();

    /// Frames a second; 0 or less for no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// True once `Open` has run: the game is running, and not merely its content being read or previewed by a tool.
    static bool IsPlaying();

    /// Asks for an orderly quit at the end of this frame.
    static void Quit();
    static bool IsQuitRequested();
};

}  // namespace kiln
