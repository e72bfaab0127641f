#include "platform/device/system_info.h"

#include "platform/device/settings.h"
#include "platform/reflect/class.h"

namespace kiln {

std::string SystemInfo::DeviceModel() {
    return Settings::Get("device.model", "Desktop");
}

std::string SystemInfo::Language() {
    return Settings::Get("device.language", "English");
}

NetworkReachability SystemInfo::Reachability() {
    const auto named = enumInfoOf<NetworkReachability>->ValueOf(Settings::Get("device.reachability", ""));
    return named ? static_cast<NetworkReachability>(*named) : NetworkReachability::ViaLocalAreaNetwork;
}

void SystemInfo::Describe(Class<SystemInfo>& type) {
    type.StaticProperty("deviceModel", &DeviceModel)
        .StaticProperty("systemLanguage", &Language)
        .StaticProperty("internetReachability", &Reachability);
}

KILN_CLASS(SystemInfo);
KILN_ENUM(NetworkReachability, NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork);

}  // namespace kiln
