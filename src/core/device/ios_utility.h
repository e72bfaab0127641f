#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/value.h"

namespace zib {

/// The iOS counterpart of `AndroidUtility`. In this build every answer is fixed.
struct IOSUtility {
    static void Describe(kiln::Class<IOSUtility>& type);

    static int32_t GetNetworkInfo() { return 0; }
    static int32_t GetDetailNetworkInfo() { return 0; }
    static int64_t GetFreeDiskSpace() { return 0; }
    static float GetBatteryLevel() { return 100; }
    static void SetAltIcon(const std::string& /*iconName*/) {}
    static bool IsAppStoreODR() { return false; }

    static kiln::Value GetKeyChainValue(const std::string& /*keyChainName*/, const std::string& /*key*/,
                                        const kiln::Value& defaultValue) {
        return defaultValue;
    }
    static void SetKeyChainValue(const std::string& /*keyChainName*/, const std::string& /*key*/, const kiln::Value&) {}
};

}  // namespace zib
