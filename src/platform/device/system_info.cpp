/*
 * Answers questions about the device from three settings, read afresh at each call, so a value set
 * later shows in the next answer. The model and the language are passed on as they stand; the
 * reachability is a text that must first be matched to a member of the enum.
 */
#include "platform/device/system_info.h"

#include "platform/device/settings.h"
#include "platform/reflect/class.h"

namespace kiln {

// Constructing a `Setting` declares it, so these are listed by `Settings::Declarations` even when
// no method below is called.
const Setting<std::string> kModel("device.model", "Desktop", "the device's model");
const Setting<std::string> kLanguage("device.language", "English",
                                     "the system's language, as in `\"French\"` or `\"ChineseSimplified\"`");
/// A member of `NetworkReachability`.
const Setting<std::string> kReachability(
    "device.reachability", "",
    "`\"ViaLocalAreaNetwork\"` (also when empty), `\"ViaCarrierDataNetwork\"` or `\"NotReachable\"`");

std::string SystemInfo::DeviceModel() {
    return kModel.Get();
}

std::string SystemInfo::Language() {
    return kLanguage.Get();
}

NetworkReachability SystemInfo::Reachability() {
    const auto named = enumInfoOf<NetworkReachability>->ValueOf(kReachability.Get());
    // An empty or unknown name finds nothing and counts as the local network. The test is whether
    // a name was found, not its number: `NotReachable` is 0 and still comes back as itself.
    return named ? static_cast<NetworkReachability>(*named) : NetworkReachability::ViaLocalAreaNetwork;
}

void SystemInfo::Describe(Class<SystemInfo>& type) {
    type.Summary("What a phone would say about itself. Here each fact is a setting. Any thread.")
        .StaticProperty("deviceModel", &DeviceModel)
        .Doc("\"device.model\"")
        .StaticProperty("systemLanguage", &Language)
        .Doc("\"device.language\": the language's English name, as in \"French\" or \"ChineseSimplified\".")
        .StaticProperty("internetReachability", &Reachability)
        .Doc("\"device.reachability\", by the member's name.");
}

KILN_CLASS(SystemInfo);
// The setting is matched by these names, so renaming a member changes which texts it accepts.
KILN_ENUM(NetworkReachability, NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork);
KILN_ENUM_SUMMARY(
    NetworkReachability, "How the device reaches the network.", "NotReachable: No network; downloads wait or fail.",
    "ViaCarrierDataNetwork: Through the mobile data network, which may cost the player money.",
    "ViaLocalAreaNetwork: Through Wi-Fi or a cable; also what an empty setting \"device.reachability\" gives.");

}  // namespace kiln
