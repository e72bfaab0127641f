/*
 * Offers remote configuration to C++ features and scripts by passing each call on to the Android
 * bridge, and adds only the conversions that scripts need. A script's function becomes an action
 * moved to the main thread, and its table becomes a checked map of texts; C++ callers skip both
 * steps. The usual order is to start with `Init`, set defaults, fetch, activate, then read by key.
 * A fetch alone does not change what the reads return, since fetched values are served only once
 * activated.
 */
#include "sdk/remote_config/remote_config_api.h"

#include "platform/base/error.h"
#include "platform/reflect/class.h"
#include "platform/reflect/value.h"
#include "sdk/remote_config/android_remote_config_sdk.h"

namespace zib::sdk {
namespace {

using namespace kiln;

// Asked for on each call instead of stored, so the first operation of any kind creates the bridge
// and looks up its Java objects.
AndroidRemoteConfigSDK& Bridge() {
    return AndroidRemoteConfigSDK::Instance();
}

/// A script's function as an action that any thread may call; it runs on the main thread. Nil does nothing.
TextAction ForScript(const Function& function) {
    // Nil gives an empty action instead of a wrapper around nothing, so no main-thread work is
    // queued for it. Passed as the update listener, it still takes the earlier one's place.
    if (!function) return {};
    return OnMainThread(TextAction([function](const Text& text) { function.Call(ToValue(text)); }));
}

/// A script's table of texts; any other key or value is refused.
OrderedMap<std::string, std::string> Texts(const Table& table) {
    OrderedMap<std::string, std::string> texts;
    if (!table) return texts;
    for (const TableEntry& entry : table.Entries()) {
        // Numbers and booleans are not turned into texts: timeout = "30" passes, timeout = 30
        // throws. The whole map is built before the bridge is called, so one bad entry means that
        // none of the table's defaults are sent. A nil table counts as an empty one.
        if (!entry.key.IsText() || !entry.value.IsText()) {
            throw ArgumentError("the defaults map texts to texts, not {0} to {1}", entry.key.KindName(),
                                entry.value.KindName());
        }
        texts[std::string(entry.key.Text())] = entry.value.Text();
    }
    return texts;
}

}  // namespace

RemoteConfigAPI& RemoteConfigAPI::Instance() {
    static RemoteConfigAPI instance;
    return instance;
}

void RemoteConfigAPI::Init(int64_t minFetchTimeInSeconds, int64_t fetchTimeoutInSeconds) {
    Bridge().Init(minFetchTimeInSeconds, fetchTimeoutInSeconds);
}

// There is a single listener for the whole process. Because scripts and C++ features reach the
// same bridge, a script that sets its function displaces one set from C++, and the reverse.
void RemoteConfigAPI::SetConfigUpdateListener(TextAction action) {
    Bridge().SetRemoteConfigUpdateListener(std::move(action));
}

void RemoteConfigAPI::SetDefaultsAsync(const OrderedMap<std::string, std::string>& data) {
    Bridge().SetDefaultsAsync(data);
}

// Returns before the values have arrived. To serve them, call `ActivateAsync` from this request's
// action, since an activation called right after this line does not wait for the fetch.
void RemoteConfigAPI::FetchAsync(int32_t minimumFetchInterval, TextAction action) {
    Bridge().FetchAsync(minimumFetchInterval, std::move(action));
}

void RemoteConfigAPI::ActivateAsync(TextAction action) {
    Bridge().ActivateAsync(std::move(action));
}

// One request to the SDK with one answer for both steps, not a fetch followed by a separate
// activation.
void RemoteConfigAPI::FetchAndActivateAsync(TextAction action) {
    Bridge().FetchAndActivateAsync(std::move(action));
}

// Like the other getters, it makes a Java call on the caller's thread each time, so a value needed
// every frame is better read once and kept.
Text RemoteConfigAPI::GetStringValue(const Text& configKey) {
    return Bridge().GetStringValue(configKey);
}

bool RemoteConfigAPI::GetBoolValue(const Text& configKey) {
    return Bridge().GetBoolValue(configKey);
}

double RemoteConfigAPI::GetDoubleValue(const Text& configKey) {
    return Bridge().GetDoubleValue(configKey);
}

int64_t RemoteConfigAPI::GetLongValue(const Text& configKey) {
    return Bridge().GetLongValue(configKey);
}

// Methods that take a function or a table are bound through lambdas, which convert the script's
// argument first; the rest bind directly. A new method with an action needs the same `ForScript`
// step, or the script's function would run on the SDK's thread.
void RemoteConfigAPI::Describe(Class<RemoteConfigAPI>& type) {
    using R = RemoteConfigAPI;
    type.Summary(
            "Remote configuration: typed values that the SDK fetches from its configuration service, activates and "
            "serves by key, with the game's defaults and a notice when new values arrive. The platform-neutral face, "
            "for features in C++ and for the scripts. From C++ the actions run on the SDK's thread; a script's "
            "function runs on the main thread.")
        .StaticProperty("Instance", &Instance)
        .Doc("The one that the scripts and the client share, made on first use. It holds nothing of its own.")
        .Method("Init", &R::Init)
        .Doc(
            "Starts the remote configuration: at most one fetch per `minFetchTimeInSeconds`, each given up after "
            "`fetchTimeoutInSeconds`.",
            {"minFetchTimeInSeconds", "fetchTimeoutInSeconds"})
        .Method("SetConfigUpdateListener",
                [](R& api, const Function& action) { api.SetConfigUpdateListener(ForScript(action)); })
        .Doc(
            "Sets the function that each notice of new values reaches, with the SDK's text; it replaces the earlier "
            "one.",
            {"action"})
        .Method("SetDefaultsAsync", [](R& api, const Table& data) { api.SetDefaultsAsync(Texts(data)); })
        .Doc("Sets the game's own values, by key, that serve until fetched ones are activated.", {"data"})
        .Method("FetchAsync", [](R& api, int32_t minimumFetchInterval,
                                 const Function& action) { api.FetchAsync(minimumFetchInterval, ForScript(action)); })
        .Doc(
            "Fetches new values unless the last fetch is younger than `minimumFetchInterval` seconds; the function has "
            "the SDK's result text.",
            {"minimumFetchInterval", "action"})
        .Method("ActivateAsync", [](R& api, const Function& action) { api.ActivateAsync(ForScript(action)); })
        .Doc("Makes the fetched values the ones served; the function has the SDK's result text.", {"action"})
        .Method("FetchAndActivateAsync",
                [](R& api, const Function& action) { api.FetchAndActivateAsync(ForScript(action)); })
        .Doc("Fetches new values and makes them the ones served; the function has the SDK's result text.", {"action"})
        .Method("GetStringValue", &R::GetStringValue)
        .Doc("At once, as the SDK holds the key.", {"configKey"})
        .Method("GetBoolValue", &R::GetBoolValue)
        .Doc("The key's value as a boolean.", {"configKey"})
        .Method("GetDoubleValue", &R::GetDoubleValue)
        .Doc("The key's value as a number.", {"configKey"})
        .Method("GetLongValue", &R::GetLongValue)
        .Doc("The key's value as an integer.", {"configKey"});
}
KILN_CLASS(RemoteConfigAPI);

}  // namespace zib::sdk
