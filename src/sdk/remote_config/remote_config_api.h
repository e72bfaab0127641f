#pragma once

#include <cstdint>
#include <string>

#include "platform/base/ordered_map.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/results.h"

namespace zib::sdk {

/// Remote configuration: typed values that the SDK fetches from its configuration service, activates and serves by
/// key, with the game's defaults and a notice when new values arrive. The platform-neutral face, for features in C++
/// and for the scripts. From C++ the actions run on the SDK's thread; a script's function runs on the main thread.
class RemoteConfigAPI {
public:
    static void Describe(kiln::Class<RemoteConfigAPI>& type);

    /// The one that the scripts and the client share, made on first use. It holds nothing of its own.
    static RemoteConfigAPI& Instance();

    void Init(int64_t minFetchTimeInSeconds, int64_t fetchTimeoutInSeconds);
    /// The action has each update's text; it replaces the earlier one. Updates before any action are dropped.
    void SetConfigUpdateListener(TextAction action);
    void SetDefaultsAsync(const kiln::OrderedMap<std::string, std::string>& data);
    /// Each request answers its own action, with the SDK's result text.
    void FetchAsync(int32_t minimumFetchInterval, TextAction action);
    void ActivateAsync(TextAction action);
    void FetchAndActivateAsync(TextAction action);
    /// At once, as the SDK holds the key.
    Text GetStringValue(const Text& configKey);
    bool GetBoolValue(const Text& configKey);
    double GetDoubleValue(const Text& configKey);
    int64_t GetLongValue(const Text& configKey);
};

}  // namespace zib::sdk
