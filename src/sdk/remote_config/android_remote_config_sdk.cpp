/*
 * Carries remote configuration calls over to the SDK's Java manager, which it looks up once and
 * keeps. One update callback lives as long as the process and is handed over at `Init`, while a
 * fetch or an activation gets a callback of its own. Reads go straight to the manager, and no
 * value is kept here. The Java methods are named by strings, so a misspelt one compiles and shows
 * only at run time.
 */
#include "sdk/remote_config/android_remote_config_sdk.h"

#include "platform/reflect/json.h"

namespace zib::sdk {

using namespace kiln;

AndroidRemoteConfigSDK& AndroidRemoteConfigSDK::Instance() {
    // Kept for the process, since the SDK's threads may reach its update listener until the end.
    static AndroidRemoteConfigSDK* const instance = new AndroidRemoteConfigSDK();
    return *instance;
}

// The activity is read once, so `Init` passes the one that was current when this object was first
// used.
AndroidRemoteConfigSDK::AndroidRemoteConfigSDK()
    : m_Activity(JavaClass("kiln.device.Player").GetStatic<JavaObject>("currentActivity")),
      m_Manager(JavaClass("com.hovarin.kvsdk.ZephSdkApiManager").CallStatic<JavaObject>("getInstance")) {}

void AndroidRemoteConfigSDK::Init(int64_t minFetchTimeInSeconds, int64_t fetchTimeoutInSeconds) {
    m_Manager.Call("initRemoteConfig", m_Activity, minFetchTimeInSeconds, fetchTimeoutInSeconds,
                   m_UpdateCallback.Java());
}

void AndroidRemoteConfigSDK::SetRemoteConfigUpdateListener(TextAction action) {
    // Only the action behind the callback changes; the SDK keeps the same Java listener and needs
    // no new call.
    m_UpdateCallback.SetAction(std::move(action));
}

void AndroidRemoteConfigSDK::SetDefaultsAsync(const OrderedMap<std::string, std::string>& data) {
    const Table json = Table::NewMap();
    // Values stay texts in the JSON: a speed of 3 is sent as {"speed":"3"}.
    for (const auto& [key, value] : data) json.Set(key, value);
    m_Manager.Call("setFirebaseCustomData", ToJson(Value(json)));
}

void AndroidRemoteConfigSDK::FetchAsync(int32_t minimumFetchInterval, TextAction action) {
    m_Manager.Call("fetchRemoteConfig", minimumFetchInterval,
                   proxy::OnRemoteConfigFetchAndActivateCallback(std::move(action)));
}

void AndroidRemoteConfigSDK::ActivateAsync(TextAction action) {
    m_Manager.Call("activateRemoteConfig", proxy::OnRemoteConfigFetchAndActivateCallback(std::move(action)));
}

void AndroidRemoteConfigSDK::FetchAndActivateAsync(TextAction action) {
    m_Manager.Call("fetchAndActivateRemoteConfig", proxy::OnRemoteConfigFetchAndActivateCallback(std::move(action)));
}

Text AndroidRemoteConfigSDK::GetStringValue(const Text& configKey) {
    return m_Manager.Call<Text>("getRemoteConfigStringValue", configKey);
}

bool AndroidRemoteConfigSDK::GetBoolValue(const Text& configKey) {
    return m_Manager.Call<bool>("getRemoteConfigBooleanValue", configKey);
}

double AndroidRemoteConfigSDK::GetDoubleValue(const Text& configKey) {
    return m_Manager.Call<double>("getRemoteConfigDoubleValue", configKey);
}

int64_t AndroidRemoteConfigSDK::GetLongValue(const Text& configKey) {
    return m_Manager.Call<int64_t>("getRemoteConfigLongValue", configKey);
}

}  // namespace zib::sdk
