#pragma once

#include <string>

#include "platform/reflect/fwd.h"

namespace kiln {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// What a phone would say about itself. Here each fact is a setting. Any thread.
class SystemInfo {
public:
    static void Describe(Class<SystemInfo>& type);

    /// "device.model"
    static std::string DeviceModel();
    /// "device.language": the language's English name, as in "French" or "ChineseSimplified".
    static std::string Language();
    /// "device.reachability", by the member's name.
    static NetworkReachability Reachability();
};

}  // namespace kiln
