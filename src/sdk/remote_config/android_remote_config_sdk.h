#pragma once

#include <cstdint>
#include <string>

#include "platform/base/ordered_map.h"
#include "platform/java/java_object.h"
#include "sdk/android/bridge_records.h"
#include "sdk/android/proxies.h"
#include "sdk/common/results.h"

namespace zib::sdk {

/// The Android side of remote configuration: each operation is one call of the SDK's manager. Answers come on the
/// SDK's thread. One instance, made on first use.
class AndroidRemoteConfigSDK {
public:
    static AndroidRemoteConfigSDK& Instance();

    AndroidRemoteConfigSDK(const AndroidRemoteConfigSDK&) = delete;

    /// New values are announced to the update listener.
    void Init(int64_t minFetchTimeInSeconds, int64_t fetchTimeoutInSeconds);
    /// Replaces the earlier listener, before or after `Init`.
    void SetRemoteConfigUpdateListener(TextAction action);
    /// Sent as one JSON object.
    void SetDefaultsAsync(const kiln::OrderedMap<std::string, std::string>& data);
    /// Each request answers its own action.
    void FetchAsync(int32_t minimumFetchInterval, TextAction action);
    void ActivateAsync(TextAction action);
    void FetchAndActivateAsync(TextAction action);
    Text GetStringValue(const Text& configKey);
    bool GetBoolValue(const Text& configKey);
    double GetDoubleValue(const Text& configKey);
    int64_t GetLongValue(const Text& configKey);

private:
    AndroidRemoteConfigSDK();

    kiln::JavaObject m_Activity;
    kiln::JavaObject m_Manager;
    proxy::OnRemoteConfigUpdateCallback m_UpdateCallback;
};

}  // namespace zib::sdk
