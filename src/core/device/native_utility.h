#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/device/android_utility.h"
#include "platform/web/ip_address.h"

namespace zib {

/// What the device and its system can tell or do.
class NativeUtility {
public:
    static constexpr int32_t kNotReachable = 0;
    static constexpr int32_t kLocalAreaNetwork = 1;
    static constexpr int32_t kCarrierNetwork = 2;

    static void Describe(kiln::Class<NativeUtility>& type);

    /// One of the three above.
    static int32_t GetNetworkInfo();
    /// A failure is logged and gives 0.
    static int32_t GetDetailNetworkInfo();

    // These three are for any thread. The first two block while the name service answers.
    /// The name's first address, or with `isV6` its first IPv6 address. A failure is logged and gives nothing.
    static std::optional<kiln::IpAddress> GetHostAddress(const std::string& url, bool isV6);
    /// The text of the address to dial for a literal or a name; `addr` itself when there is none.
    static std::string ConvertAddr2IP(const std::string& addr, bool isV6);
    /// Loopback, private, link-local or site-local.
    static bool IsInternal(const kiln::IpAddress& toTest);

    /// In megabytes.
    static int32_t GetFreeDiskSpace() { return static_cast<int32_t>(AndroidUtility::GetFreeDiskSpace()); }
    static float GetBatteryLevel() { return AndroidUtility::GetBatteryLevel(); }
    static std::string GetInternalPath() { return AndroidUtility::GetInternalPath(); }
    /// Only iOS has other icons.
    static void SetAltIcon(const std::string& /*iconName*/) {}

    /// Opens the app's page in its store.
    static void TryJump2AppStore();
    /// Whether bundles may come from the store's asset-pack delivery.
    static bool IsSupportODR() { return AndroidUtility::IsGooglePlayAAB() && AndroidUtility::IsLargePlayAAB(); }

    static bool DetectDeviceWithNotch();
    static std::string GetDeviceTypeForNotchDetection();

    // Android's shared preferences, which native code reads too; not those of `kiln::Preferences`. Scripts have a pair
    // for each type, such as `GetLocalSharedInt`.
    template <class T>
    static T GetLocalSharedValue(const std::string& sharedPreName, const std::string& key, const T& defaultVal) {
        return AndroidUtility::GetSharedPreferencesValue(sharedPreName, key, defaultVal);
    }

    template <class T>
    static void SetLocalSharedValue(const std::string& sharedPreName, const std::string& key, const T& value) {
        AndroidUtility::SetSharedPreferencesValue(sharedPreName, key, value);
    }

    /// Kept for the scripts; nothing here reads it.
    static inline bool DebugForceNotch = false;
    /// The scripts' own test for a notch.
    static inline kiln::Function LuaCheckNotchFunc;
};

}  // namespace zib
