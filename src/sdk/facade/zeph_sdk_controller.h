#pragma once

#include <string>

#include "platform/reflect/value.h"
#include "sdk/android/bridge_records.h"

namespace zib::sdk {

/// Where the scripts and the client send analytics, attribution, Facebook and Firebase events. Analytics events are
/// queued and leave on the SDK bridge's worker in call order; the others go out on the caller's thread.
class ZephSDKController {
public:
    static void Describe(kiln::Class<ZephSDKController>& type);

    static ZephSDKController& Instance();

    void InitGameMainHandler();
    Text GetAppsFlyerUID();
    /// A field that the SDK adds to every analytics event.
    void AddBICommonParam(const Text& key, const Text& value);
    /// The table's text keys with text values, in one call; other pairs are skipped.
    void AddBICommonParamByLuaTable(const kiln::Table& luaTable);
    void LogGameBI(const Text& logType, const kiln::Table& dict);
    void CustomEventForBI(const Text& eventName, const Text& jsonStr);
    void CustomEventForAF(const Text& eventName, const Text& jsonStr);
    void CustomEventForFB(const Text& eventName, const Text& jsonStr);
    void CustomEventForFirebase(const Text& eventName, const Text& jsonStr);
    /// The four above, in that order.
    void CustomEventForAllPlatform(const Text& eventName, const Text& jsonStr);
    /// Also the crash reports' user.
    void SetFirebaseUserId(const Text& userId);
    /// Nothing on Android.
    void GoAppSystemSetting(const Text& /*userId*/);
};

}  // namespace zib::sdk
