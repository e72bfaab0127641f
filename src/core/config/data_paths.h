#pragma once

#include <string>

namespace zib {

/// Where the client keeps what it writes. Any thread.
class DataPaths {
public:
    /// The persistent data path; on the Windows player, "LocalData" among the streaming assets.
    static std::string BasePersistentDataPath();

    static std::string ZidarePatchFullDir() { return BasePersistentDataPath() + "/patch"; }
    static std::string PatchVerFileFullPath() { return ZidarePatchFullDir() + "/patch_ver.txt"; }
    /// Holds the script pack.
    static std::string PatchPackageFullDir() { return ZidarePatchFullDir() + "/package"; }
    static std::string GameVerFileFullPath() { return BasePersistentDataPath() + "/ver.txt"; }
    static std::string ZidareTmpFullDir() { return BasePersistentDataPath() + "/Temp"; }
    static std::string ZidarePatchTempFullDir() { return ZidareTmpFullDir() + "/patch"; }
};

}  // namespace zib
