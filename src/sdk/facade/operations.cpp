/*
 * Turns a table of script operations into methods of `ZEPHSDKWrap`, so that a new SDK call needs a
 * row and no function of its own. `DescribeOperations` registers one `RunRow` instance for each
 * row; when a script calls it, `Run` converts the arguments with `ToJava` and invokes the Java
 * method. A result comes back at once as a flag, or later through a proxy that raises the row's
 * event. The table is built on first use and is constant afterwards.
 */
#include "sdk/facade/operations.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/java/java_object.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/android/proxies.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/facade/event_text.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using Key = ZEPHSDKWrap::ZEPHSDKConst;

/// Where a Java argument comes from: the host activity, the operation's result proxy, or the script's argument at
/// `index` converted to the Java kind.
enum class From : uint8_t { Activity, Proxy, Text, Int, Bool, IntArray, Channel };

// `index` counts the script's arguments from 0, not Java's. It has no meaning for `Activity` and
// `Proxy`, which leave it at 0.
struct Arg {
    From from = From::Activity;
    uint8_t index = 0;
};

// These constants and helpers let a row spell out its Java signature: `{IntAt(0), TextAt(1),
// Proxy}` is the script's first argument as an int, its second as a text, then the result proxy.
constexpr Arg Activity{From::Activity};
constexpr Arg Proxy{From::Proxy};
constexpr Arg TextAt(uint8_t index) {
    return {From::Text, index};
}
constexpr Arg IntAt(uint8_t index) {
    return {From::Int, index};
}
constexpr Arg BoolAt(uint8_t index) {
    return {From::Bool, index};
}
constexpr Arg IntArrayAt(uint8_t index) {
    return {From::IntArray, index};
}
/// The Java login channel of the number.
constexpr Arg ChannelAt(uint8_t index) {
    return {From::Channel, index};
}

/// The proxy that takes the SDK's later answer and raises the event.
using ProxyMaker = JavaObject (*)(std::string eventKey);

// Both the proxy factory and the text rule are template arguments, so nothing is captured and each
// instance is a plain function that fits `ProxyMaker`. The callback's parameter type is taken from
// `kRule`, so the rule must accept what the proxy delivers: `Integer` makes a callback that takes
// an `int32_t`.
template <auto kProxy, auto kRule>
JavaObject Raising(std::string eventKey) {
    return kProxy(event::Raise<kRule>(std::move(eventKey)));
}

/// One script operation: a call of `javaMethod` on the SDK's manager, or statically on `javaClass` when it is given,
/// with `args` in Java's order; nothing at all on Android when there is no Java method. With a proxy, the answer
/// comes back as the event `eventKey`.
struct Operation {
    // The views in a row don't own their characters; the rows use literals and the constants of
    // `Key`, which outlive the table.
    std::string_view name;
    /// What the scripts read of it: the call with its arguments' names, and what it does.
    const char* meaning;
    // Empty marks an operation that does nothing; the script can still call it and gets an empty
    // value.
    std::string_view javaMethod;
    std::vector<Arg> args;
    // Must be set when `args` contains `Proxy`, because `ToJava` calls it without a test.
    ProxyMaker proxy = nullptr;
    // Read only when the proxy is made, so a row without a proxy leaves it empty even if its
    // `meaning` names an event that answers.
    std::string_view eventKey;
    // Set only where the Java method itself returns a boolean; the script then gets it from the
    // call, with no event.
    bool returnsFlag = false;
    std::string_view javaClass;
};

// The local static is built once, on the first call, even if threads race for it. Since it never
// changes afterwards, row numbers and references to rows stay valid for the rest of the process.
const std::vector<Operation>& Operations() {
    using namespace proxy;
    using namespace event;
    static const std::vector<Operation> operations{
        // Account and payment.
        {"CheckThirdTokenIsExpire",
         "CheckThirdTokenIsExpire(channel): asks whether the `LoginChannel`'s sign-in has expired; "
         "\"CheckThirdTokenState\" answers with the SDK's code.",
         "getChannelTokenStatus",
         {ChannelAt(0), Proxy},
         &Raising<&OnGetChannelTokenStatusCallback, &Integer>,
         Key::CheckThirdTokenState},
        {"LinkChannel",
         "LinkChannel(channel): links the account to a `LoginChannel`; \"LinkChannelDone\" answers.",
         "linkChannel",
         {ChannelAt(0)}},
        {"ShowUserCenterWithLinkChannel",
         "ShowUserCenterWithLinkChannel(channel): opens the SDK's account screen to link a `LoginChannel`; "
         "\"LinkChannelDone\" answers.",
         "showPersonalCenterAndLinkChannel",
         {ChannelAt(0)}},
        {"ShowUserCenter", "ShowUserCenter(): opens the SDK's account screen.", "showPersonalCenter"},
        {"Logout", "Logout(): signs the player out; \"LogoutDone\" answers, once `AttachListener` has run.", "logout"},
        {"SetGuestId", "SetGuestId(guestId): tells the SDK the guest id to sign in with.", "setGuestId", {TextAt(0)}},
        {"GetUserInfo",
         "GetUserInfo(): asks for the signed-in account; \"GetUserInfoDone\" answers.",
         "getUserInfo",
         {Proxy},
         &Raising<&OnGetUserInfoCallback, &Dictionary>,
         Key::GetUserInfoDone},
        {"GetDeviceInfo",
         "GetDeviceInfo(): asks for the device's ids; \"GetDeviceInfoDone\" answers.",
         "getDeviceInfo",
         {Activity, Proxy},
         &Raising<&OnGetDeviceInfoCallback, &Dictionary>,
         Key::GetDeviceInfoDone},
        {"QueryProductInfo",
         "QueryProductInfo(goodsIds): asks the store for the products of a list of goods ids; \"QueryProductInfo\" "
         "answers.",
         "queryProductInfo",
         {IntArrayAt(0), Proxy},
         &Raising<&OnQueryProductInfoCallback, &RawJson>,
         Key::QueryProductInfo},
        {"SetEnableWebPay",
         "SetEnableWebPay(enable): whether the SDK may take payments on the web.",
         "setEnableWebPay",
         {BoolAt(0)}},
        {"StartWebPay", "StartWebPay(goodsId, serverId, extInfo, gameProductId, webPayUrl): does nothing on Android.",
         ""},
        {"QueryWebPayGoodsList",
         "QueryWebPayGoodsList(goodsIds): does nothing on Android, so \"QueryWebPayGoodsList\" never answers.", ""},
        // Sharing.
        {"QueryFacebookFriends",
         "QueryFacebookFriends(limit, after): asks for a page of at most `limit` friends after the cursor `after`; "
         "\"UpdateFriendList\" answers.",
         "queryFacebookFriends",
         {IntAt(0), TextAt(1), Proxy},
         &Raising<&SdkQueryFacebookFriendsCallback, &Dictionary>,
         Key::UpdateFriendList},
        // The SDK takes the shared text first and the title second.
        {"ShareUrl",
         "ShareUrl(title, url): shares the link with its title; nothing answers.",
         "shareText",
         {TextAt(1), TextAt(0)}},
        {"CheckIsInstallMessenger",
         "CheckIsInstallMessenger(): whether the social network's messenger is installed.",
         "checkMessengerInstall",
         {Activity},
         nullptr,
         {},
         true},
        // Age gate, privacy and the device.
        {"SetAgeInfo",
         "SetAgeInfo(age, isAdult): tells the SDK the player's age and whether they count as an adult.",
         "setAgeInfo",
         {IntAt(0), BoolAt(1)},
         nullptr,
         {},
         false,
         "com.hovarin.kvsdk.compatible.AgeInfoCompatible"},
        {"CheckAgeGate", "CheckAgeGate(): runs the SDK's age check; \"OnCheckAgeGate\" answers.", "checkAgeGate"},
        {"UpdateConsentModeStatus",
         "UpdateConsentModeStatus(): passes the player's consent on to the analytics services.",
         "updateConsentModeStatus",
         {Activity}},
        {"RequestTrackingUsageAuthorization",
         "RequestTrackingUsageAuthorization(): does nothing on Android, so \"RequestTrackingDone\" never answers.", ""},
        {"GetFirebaseAppInstanceId",
         "GetFirebaseAppInstanceId(): asks for the analytics app instance id; \"GetFirebaseAppInstanceIdDone\" "
         "answers.",
         "getFirebaseAppInstanceId",
         {Activity, Proxy},
         &Raising<&OnGetFirebaseAppInstanceIdCallback, &JsonString>,
         Key::GetFirebaseAppInstanceIdDone},
    };
    return operations;
}

// A script may pass fewer arguments than the row names; a missing one reads as a nil value instead
// of running past the end. The nil is static because the function returns a reference.
const Value& ArgumentAt(Arguments arguments, uint8_t index) {
    static const Value nil;
    return index < arguments.size() ? arguments[index] : nil;
}

// Converts one entry of `args`. The script's value is looked up for every kind, which is harmless
// for `Activity` and `Proxy` because `ArgumentAt` accepts any index.
JavaValue ToJava(const Operation& operation, const Arg& arg, Arguments arguments) {
    const Value& value = ArgumentAt(arguments, arg.index);
    switch (arg.from) {
        case From::Activity: return ZephAndroidSDK::GetInstance().Activity();
        // Each call gets a new proxy with its own copy of the key, since the answer can arrive
        // after this call has returned.
        case From::Proxy: return operation.proxy(std::string(operation.eventKey));
        case From::Text: return value.As<std::optional<std::string>>();
        case From::Int: return value.As<int32_t>();
        case From::Bool: return value.As<bool>();
        case From::IntArray: return value.As<std::vector<int32_t>>();
        // Scripts pass the channel as a number, so 1 stands for `LoginChannel::Facebook`; Java
        // receives the object that `GetChannelType` finds for it.
        case From::Channel: return utils::AndroidClassUtils::GetChannelType(value.As<int32_t>());
    }
    return {};
}

// For `QueryFacebookFriends(20, "abc")`, `java` becomes 20, "abc" and a new proxy, and
// `queryFacebookFriends` is invoked on the manager. The script gets an empty value now, and the
// `UpdateFriendList` event when the SDK answers the proxy.
Value Run(const Operation& operation, Arguments arguments) {
    // Leaves before any argument is converted, so such a row never touches the activity or the
    // manager.
    if (operation.javaMethod.empty()) return {};
    std::vector<JavaValue> java;
    java.reserve(operation.args.size());
    // Keeps the order of `args`, which is the order of Java's parameters; the script's order
    // matters only through `index`.
    for (const Arg& arg : operation.args) java.push_back(ToJava(operation, arg, arguments));
    const JavaValue result = operation.javaClass.empty()
                                 ? ZephAndroidSDK::GetInstance().Manager().Invoke(operation.javaMethod, java)
                                 : JavaClass(operation.javaClass).InvokeStatic(operation.javaMethod, java);
    return operation.returnsFlag ? Value(result.As<bool>()) : Value();
}

/// One method per row, which scripts call like any other.
template <size_t kRow>
Value RunRow(ZEPHSDKWrap&, Arguments arguments) {
    // The row is looked up again by number on each call, so the method needs no captured state and
    // can be registered as a plain function.
    return Run(Operations()[kRow], arguments);
}

/// Room for the table to grow.
constexpr size_t kMostRows = 48;

}  // namespace

// Name, handler and documentation all come from the same row number, so rows may be reordered
// freely.
void DescribeOperations(Class<ZEPHSDKWrap>& type) {
    // Without this check, rows beyond the limit would be left out silently, as the expansion below
    // stops at `kMostRows`.
    if (Operations().size() > kMostRows) throw Error("the SDK's operation table has more than {0} rows", kMostRows);
    // `RunRow` needs its row number at compile time, but the table's size is known only at run
    // time. So the fold covers all 48 numbers and tests each before reading the table: with 20
    // rows, 0 to 19 register a method and 20 to 47 do nothing.
    [&]<size_t... kRow>(std::index_sequence<kRow...>) {
        ((kRow < Operations().size()
              ? static_cast<void>(
                    type.Method(Operations()[kRow].name, &RunRow<kRow>).Doc(Operations()[kRow].meaning, {"arguments"}))
              : void()),
         ...);
    }(std::make_index_sequence<kMostRows>());
}

}  // namespace zib::sdk
