#include "sdk/facade/zeph_sdk_controller.h"

#include "platform/base/ordered_map.h"
#include "platform/device/crash_reporter.h"
#include "platform/reflect/class.h"
#include "sdk/facade/zephsdk_api.h"

namespace zib::sdk {
namespace {

using namespace kiln;

ZEPHSDKAPI& Api() {
    return ZEPHSDKAPI::Instance();
}

}  // namespace

ZephSDKController& ZephSDKController::Instance() {
    static ZephSDKController instance;
    return instance;
}

void ZephSDKController::InitGameMainHandler() {
    Api().InitGameMainHandler();
}

Text ZephSDKController::GetAppsFlyerUID() {
    return Api().GetAppsFlyerUID();
}

void ZephSDKController::AddBICommonParam(const Text& key, const Text& value) {
    Api().AddBICommonParam(key, value);
}

void ZephSDKController::AddBICommonParamByLuaTable(const Table& luaTable) {
    OrderedMap<std::string, std::string> params;
    if (luaTable) {
        for (const TableEntry& entry : luaTable.Entries()) {
            if (entry.key.IsText() && entry.value.IsText()) params[std::string(entry.key.Text())] = entry.value.Text();
        }
    }
    Api().AddBICommonParam(&params);
}

void ZephSDKController::LogGameBI(const Text& logType, const Table& dict) {
    Api().LogGameBI(logType, dict);
}

void ZephSDKController::CustomEventForBI(const Text& eventName, const Text& jsonStr) {
    Api().LogGameJsonBI(eventName, jsonStr, false);
}

void ZephSDKController::CustomEventForAF(const Text& eventName, const Text& jsonStr) {
    Api().LogEventToAppsFlyer(eventName, jsonStr);
}

void ZephSDKController::CustomEventForFB(const Text& eventName, const Text& jsonStr) {
    Api().LogEventToFb(eventName, jsonStr);
}

void ZephSDKController::CustomEventForFirebase(const Text& eventName, const Text& jsonStr) {
    Api().LogEventToFirebase(eventName, jsonStr);
}

void ZephSDKController::CustomEventForAllPlatform(const Text& eventName, const Text& jsonStr) {
    CustomEventForBI(eventName, jsonStr);
    CustomEventForAF(eventName, jsonStr);
    CustomEventForFB(eventName, jsonStr);
    CustomEventForFirebase(eventName, jsonStr);
}

void ZephSDKController::SetFirebaseUserId(const Text& userId) {
    Api().SetFirebaseUserId(userId);
    CrashReporter::Current()->SetUserId(userId.value_or(""));
}

void ZephSDKController::GoAppSystemSetting(const Text&) {
    Api().GoAppSystemSetting();
}

void ZephSDKController::Describe(Class<ZephSDKController>& type) {
    using C = ZephSDKController;
    type.Summary(
            "Where the scripts and the client send analytics, attribution, Facebook and Firebase events. Analytics "
            "events are queued and leave on the SDK bridge's worker in call order; the others go out on the caller's "
            "thread.")
        .StaticProperty("Instance", &Instance)
        .Doc("The one controller, made on first use.")
        .Method("InitGameMainHandler", &C::InitGameMainHandler)
        .Doc("Lets the SDK's Java side post work to the game's main thread; called once at start-up.")
        .Method("GetAppsFlyerUID", &C::GetAppsFlyerUID)
        .Doc("The attribution service's id for this install; nil before it has one.")
        .Method("AddBICommonParam", &C::AddBICommonParam)
        .Doc("A field that the SDK adds to every analytics event.", {"key", "value"})
        .Method("AddBICommonParamByLuaTable", &C::AddBICommonParamByLuaTable)
        .Doc("The table's text keys with text values, in one call; other pairs are skipped.", {"luaTable"})
        .Method("LogGameBI", &C::LogGameBI)
        .Doc("Queues an analytics record of that kind, its fields from the table's pairs.", {"logType", "dict"})
        .Method("CustomEventForBI", &C::CustomEventForBI)
        .Doc("Queues an analytics event, its fields a JSON object's text.", {"eventName", "jsonStr"})
        .Method("CustomEventForAF", &C::CustomEventForAF)
        .Doc("Sends an event to the attribution service, its fields a JSON object's text.", {"eventName", "jsonStr"})
        .Method("CustomEventForFB", &C::CustomEventForFB)
        .Doc("Sends an event to the social network's analytics, its fields a JSON object's text.",
             {"eventName", "jsonStr"})
        .Method("CustomEventForFirebase", &C::CustomEventForFirebase)
        .Doc("Sends an event to the app analytics service, its fields a JSON object's text.", {"eventName", "jsonStr"})
        .Method("CustomEventForAllPlatform", &C::CustomEventForAllPlatform)
        .Doc("The four above, in that order.", {"eventName", "jsonStr"})
        .Method("SetFirebaseUserId", &C::SetFirebaseUserId)
        .Doc("Also the crash reports' user.", {"userId"})
        .Method("GoAppSystemSetting", &C::GoAppSystemSetting)
        .Doc("Would open the app's page in the system settings on iOS; does nothing on Android.", {"userId"});
}
KILN_CLASS(ZephSDKController);

}  // namespace zib::sdk
