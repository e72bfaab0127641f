#pragma once

#include <optional>

#include "core/config/data_paths.h"
#include "launcher/zidare_update_status.h"
#include "platform/base/callback.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The launcher's paths, and its two checks against the configuration server. A check calls back once, on a later
/// frame; `timeout` is the stall window of its download, in seconds.
class ZidareUtil : public DataPaths {
public:
    using StatusCallback = kiln::Callback<void(ZidareUpdateStatus)>;

    static constexpr const char* patchDir = "patch";
    static constexpr const char* patchVerFileName = "patch_ver.txt";
    static constexpr const char* packageDir = "package";
    static constexpr const char* patchPackageDir = "patch/package";
    static constexpr const char* verFileName = "ver.txt";

    static void Describe(kiln::Class<ZidareUtil>& type);

    /// Compares the app's version with "game_config.json", and chooses the game servers.
    static void CheckAppUpdate(StatusCallback cb, float timeout);
    /// Compares the installed patch version with "patch.json".
    static void CheckHotUpdate(StatusCallback cb, float timeout);

    /// Whether the user may go past a forced update.
    static bool CanSkipUpdateCheck();
    /// Nothing when its file is missing or holds no number.
    static std::optional<int32_t> InstalledPatchVersion();
};

}  // namespace zib
