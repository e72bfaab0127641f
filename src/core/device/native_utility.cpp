/*
 * Answers questions about the device for native code and scripts, and opens the app's store page.
 * Some answers come from the platform layer, such as reachability and the device's model, and
 * others pass through `AndroidUtility`. An address goes from `ConvertAddr2IP` to `GetHostAddress`
 * only when it is not already a literal. The Java and name-service errors caught here are logged
 * and become a fallback value, so callers must expect 0, nothing or their own input back. The one
 * piece of state used here is the notch function that scripts may set.
 */
#include "core/device/native_utility.h"

#include "core/config/build_config.h"
#include "core/config/engine_config.h"
#include "core/log/debugger.h"
#include "core/slots.h"
#include "platform/base/strings.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/device/system_info.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// Only the host is configurable: `StorePageUrl` adds the scheme and the path, so the value must
// contain neither.
const Setting<std::string> kAppleHost("store.appleHost", "127.0.0.1", "the host of the app's page in Apple's store");
const Setting<std::string> kSamsungHost("store.samsungHost", "127.0.0.1",
                                        "the host of the app's page in Samsung's store");
// Read by the Java side of the phone's utilities.
const Setting<int> kApiLevel("device.apiLevel", 33, "the Android API level; the Java side reads it too");
// The Java side reads this as well, so a change of key or type has to be made on both sides.
const Setting<int> kTargetApiLevel("build.targetApiLevel", 34,
                                   "the Android API level that the app is built for; the Java side reads it too");
// Read only on the Java side.
const Setting<std::string> kPackageName("build.packageName", "com.example.zib", "the app's package name");
const Setting<int> kCarrierGeneration(
    "device.carrierGeneration", 4,
    "the detailed network code while on the carrier's network; the Java side reads it too");
const Setting<float> kBatteryLevel("device.batteryLevel", 100, "from 0 to 100; the Java side reads it too");
// Here 0 means "ask the disk", so this setting cannot be used to report a full disk.
const Setting<int64_t> kFreeDiskMegabytes("device.freeDiskMegabytes", 0,
                                          "the free space that is reported; 0 for what the disk has");

/// Empty where there is no store.
std::string StorePageUrl() {
    // Read before the platform is known, so `EngineConfig::Instance` must be set even on platforms
    // that end up with no store page.
    const EngineConfig::ProfuctSetting& product = EngineConfig::Instance->productSetting;
    if (Application::Platform() == RuntimePlatform::IPhone) {
        return Format("itms-apps://{0}/app/{1}", kAppleHost.Get(), product.AppleStore_AppID);
    }
    // Past the iPhone case, only Android has a store; the empty text tells `TryJump2AppStore` to
    // do nothing.
    if (Application::Platform() != RuntimePlatform::Android) return {};
    if (CClientVersion::g_Market == "samsung") {
        return Format("https://{0}/detail/{1}", kSamsungHost.Get(), product.SumsungStore_AppID);
    }
    return Format("market://details?id={0}", product.GooglePlay_AppID);
}

}  // namespace

// Translates the platform's enum into the header's constants, whose numbers scripts rely on. Any
// value other than the two named networks counts as not reachable.
int32_t NativeUtility::GetNetworkInfo() {
    switch (SystemInfo::Reachability()) {
        case NetworkReachability::ViaLocalAreaNetwork: return kLocalAreaNetwork;
        case NetworkReachability::ViaCarrierDataNetwork: return kCarrierNetwork;
        default: return kNotReachable;
    }
}

// Only a `JavaError` is turned into 0; other exceptions reach the caller. As 0 is also
// `kNotReachable`, the result alone does not tell a failed call from being offline.
int32_t NativeUtility::GetDetailNetworkInfo() {
    try {
        return AndroidUtility::GetDetailNetworkInfo();
    } catch (const JavaError& failure) {
        Debugger::LogErrorFormat("GetDetailNetworkInfo Error: {0}", failure);
        return 0;
    }
}

// Takes the first acceptable address in the order the resolver gives. For a name that resolves to
// an IPv4 address and then an IPv6 one, `isV6` false gives the first and `isV6` true skips to the
// second.
std::optional<IpAddress> NativeUtility::GetHostAddress(const std::string& url, bool isV6) {
    try {
        for (const IpAddress& address : IpAddress::Resolve(url)) {
            // The filter works one way: without `isV6` either family is accepted, so the result
            // can still be an IPv6 address.
            if (isV6 && !address.IsV6()) continue;
            Debugger::LogFormat("[GetHostAddress] url:{0} -> ip:{1}", url, address);
            return address;
        }
    } catch (const IoError& failure) {
        Debugger::LogErrorFormat("[GetHostAddress]Fail! url:{0} error:{1}", url, failure);
    }
    // Reached after a logged failure, and also, with no log line, when the lookup succeeded but
    // held no address of the wanted kind.
    return std::nullopt;
}

// Tries the literal first, so that a numeric address never waits on the name service; a name
// blocks until the lookup ends.
std::string NativeUtility::ConvertAddr2IP(const std::string& addr, bool isV6) {
    // With `isV6` an IPv4 literal is given in its IPv4-mapped IPv6 form. Without it the literal
    // keeps its family, so an IPv6 literal stays IPv6.
    if (const auto literal = IpAddress::Parse(addr)) return (isV6 ? literal->MapToV6() : *literal).ToString();
    const auto resolved = GetHostAddress(addr, isV6);
    // The fallback is the unresolved name itself, so a caller that needs a numeric address must
    // check the result.
    return resolved ? resolved->ToString() : addr;
}

// Judges by the first two bytes in network order. The IPv6 test has to return before the IPv4
// ranges are tried, or an IPv6 address that starts with byte 10 would pass as private. For IPv6, a
// second byte of 0x80 to 0xBF is link-local and 0xC0 to 0xFF is site-local, so one lower bound
// covers both ranges.
bool NativeUtility::IsInternal(const IpAddress& toTest) {
    if (toTest.IsLoopback()) return true;
    const uint8_t first = toTest.Bytes()[0];
    const uint8_t second = toTest.Bytes()[1];
    // fe80::/10 and fec0::/10.
    if (toTest.IsV6()) return first == 0xFE && second >= 0x80;
    // The three private IPv4 blocks. With a first byte of 172, a second byte of 20 is internal,
    // while 15 and 32 lie just outside the range.
    return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168);
}

void NativeUtility::TryJump2AppStore() {
    if (const std::string url = StorePageUrl(); !url.empty()) Slots::OpenSchemeUrl(url, nullptr);
}

// The model's text is tried first, and a match there means the scripts' function is not called at
// all.
bool NativeUtility::DetectDeviceWithNotch() {
    if (Contains(GetDeviceTypeForNotchDetection(), "DeviceWithNotch")) return true;
    // A local copy, so the function that is tested is the one that is called, even if the script
    // assigns the field anew meanwhile. When none is set, the answer is false.
    const Function check = LuaCheckNotchFunc;
    return check && check.Call().IsTruthy();
}

std::string NativeUtility::GetDeviceTypeForNotchDetection() {
    return SystemInfo::DeviceModel();
}

// Scripts cannot name a template's type, so each shared-preferences accessor is registered once
// per type under its own name. The getter and setter of a pair must use the same type argument.
// The text pair uses an optional string, which lets the default or the value be absent.
void NativeUtility::Describe(Class<NativeUtility>& type) {
    type.Summary("What the device and its system can tell or do.")
        .StaticField("DebugForceNotch", &DebugForceNotch)
        .Doc("Kept for the scripts; nothing here reads it.")
        .StaticField("LuaCheckNotchFunc", &LuaCheckNotchFunc)
        .Doc("The scripts' own test for a notch.")
        .Static("GetNetworkInfo", &GetNetworkInfo)
        .Doc("0 when offline, 1 on a local area network, 2 on the carrier's network.")
        .Static("GetDetailNetworkInfo", &GetDetailNetworkInfo)
        .Doc(
            "As `GetNetworkInfo`, but the carrier's network gives its generation, from 2 up. A failure is logged and "
            "gives 0.")
        .Static("GetHostAddress", &GetHostAddress)
        .Doc("The name's first address, or with `isV6` its first IPv6 address. A failure is logged and gives nothing.",
             {"url", "isV6"})
        .Static("ConvertAddr2IP", &ConvertAddr2IP)
        .Doc("The text of the address to dial for a literal or a name; `addr` itself when there is none.",
             {"addr", "isV6"})
        .Static("IsInternal", &IsInternal)
        .Doc("Loopback, private, link-local or site-local.", {"toTest"})
        .Static("GetFreeDiskSpace", &GetFreeDiskSpace)
        .Doc("The free space of the app's data storage, in megabytes.")
        .Static("GetBatteryLevel", &GetBatteryLevel)
        .Doc("The battery's charge, from 0 to 100.")
        .Static("GetInternalPath", &GetInternalPath)
        .Doc("The folder of the app's own files in the device's internal storage.")
        .Static("SetAltIcon", &SetAltIcon)
        .Doc("Would show another app icon; only iOS has them, so it does nothing here.", {"iconName"})
        .Static("TryJump2AppStore", &TryJump2AppStore)
        .Doc("Opens the app's page in its store.")
        .Static("IsSupportODR", &IsSupportODR)
        .Doc("Whether bundles may come from the store's asset-pack delivery.")
        .Static("DetectDeviceWithNotch", &DetectDeviceWithNotch)
        .Doc(
            "Whether the screen has a notch: by the device's model, else by `LuaCheckNotchFunc` when the scripts set "
            "it.")
        .Static("GetDeviceTypeForNotchDetection", &GetDeviceTypeForNotchDetection)
        .Doc("The device's model, as the notch test reads it.")
        .Static("GetLocalSharedString", &GetLocalSharedValue<std::optional<std::string>>)
        .Doc("The text kept under the key in the Android shared preferences of that name, or `defaultVal`.",
             {"sharedPreName", "key", "defaultVal"})
        .Static("GetLocalSharedInt", &GetLocalSharedValue<int32_t>)
        .Doc("The integer kept under the key in the Android shared preferences of that name, or `defaultVal`.",
             {"sharedPreName", "key", "defaultVal"})
        .Static("GetLocalSharedFloat", &GetLocalSharedValue<float>)
        .Doc("The number kept under the key in the Android shared preferences of that name, or `defaultVal`.",
             {"sharedPreName", "key", "defaultVal"})
        .Static("GetLocalSharedBool", &GetLocalSharedValue<bool>)
        .Doc("The boolean kept under the key in the Android shared preferences of that name, or `defaultVal`.",
             {"sharedPreName", "key", "defaultVal"})
        .Static("GetLocalSharedLong", &GetLocalSharedValue<int64_t>)
        .Doc("The 64-bit integer kept under the key in the Android shared preferences of that name, or `defaultVal`.",
             {"sharedPreName", "key", "defaultVal"})
        .Static("SetLocalSharedString", &SetLocalSharedValue<std::optional<std::string>>)
        .Doc("Keeps the text under the key in the Android shared preferences of that name.",
             {"sharedPreName", "key", "value"})
        .Static("SetLocalSharedInt", &SetLocalSharedValue<int32_t>)
        .Doc("Keeps the integer under the key in the Android shared preferences of that name.",
             {"sharedPreName", "key", "value"})
        .Static("SetLocalSharedFloat", &SetLocalSharedValue<float>)
        .Doc("Keeps the number under the key in the Android shared preferences of that name.",
             {"sharedPreName", "key", "value"})
        .Static("SetLocalSharedBool", &SetLocalSharedValue<bool>)
        .Doc("Keeps the boolean under the key in the Android shared preferences of that name.",
             {"sharedPreName", "key", "value"})
        .Static("SetLocalSharedLong", &SetLocalSharedValue<int64_t>)
        .Doc("Keeps the 64-bit integer under the key in the Android shared preferences of that name.",
             {"sharedPreName", "key", "value"});
}
KILN_CLASS(NativeUtility);

}  // namespace zib
