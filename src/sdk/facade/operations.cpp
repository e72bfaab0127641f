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

struct Arg {
    From from = From::Activity;
    uint8_t index = 0;
};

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

template <auto kProxy, auto kRule>
JavaObject Raising(std::string eventKey) {
    return kProxy(event::Raise<kRule>(std::move(eventKey)));
}

/// One script operation: a call of `javaMethod` on the SDK's manager, or statically on `javaClass` when it is given,
/// with `args` in Java's order; nothing at all on Android when there is no Java method. With a proxy, the answer
/// comes back as the event `eventKey`.
struct Operation {
    std::string_view name;
    std::string_view javaMethod;
    std::vector<Arg> args;
    ProxyMaker proxy = nullptr;
    std::string_view eventKey;
    bool returnsFlag = false;
    std::string_view javaClass;
};

const std::vector<Operation>& Operations() {
    using namespace proxy;
    using namespace event;
    static const std::vector<Operation> operations{
        // Account and payment.
        {"CheckThirdTokenIsExpire",
         "getChannelTokenStatus",
         {ChannelAt(0), Proxy},
         &Raising<&OnGetChannelTokenStatusCallback, &Integer>,
         Key::CheckThirdTokenState},
        {"LinkChannel", "linkChannel", {ChannelAt(0)}},
        {"ShowUserCenterWithLinkChannel", "showPersonalCenterAndLinkChannel", {ChannelAt(0)}},
        {"ShowUserCenter", "showPersonalCenter"},
        {"Logout", "logout"},
        {"SetGuestId", "setGuestId", {TextAt(0)}},
        {"GetUserInfo", "getUserInfo", {Proxy}, &Raising<&OnGetUserInfoCallback, &Dictionary>, Key::GetUserInfoDone},
        {"GetDeviceInfo",
         "getDeviceInfo",
         {Activity, Proxy},
         &Raising<&OnGetDeviceInfoCallback, &Dictionary>,
         Key::GetDeviceInfoDone},
        {"QueryProductInfo",
         "queryProductInfo",
         {IntArrayAt(0), Proxy},
         &Raising<&OnQueryProductInfoCallback, &RawJson>,
         Key::QueryProductInfo},
        {"SetEnableWebPay", "setEnableWebPay", {BoolAt(0)}},
        {"StartWebPay", ""},
        {"QueryWebPayGoodsList", ""},
        // Sharing.
        {"QueryFacebookFriends",
         "queryFacebookFriends",
         {IntAt(0), TextAt(1), Proxy},
         &Raising<&SdkQueryFacebookFriendsCallback, &Dictionary>,
         Key::UpdateFriendList},
        // The SDK takes the shared text first and the title second.
        {"ShareUrl", "shareText", {TextAt(1), TextAt(0)}},
        {"CheckIsInstallMessenger", "checkMessengerInstall", {Activity}, nullptr, {}, true},
        // Age gate, privacy and the device.
        {"SetAgeInfo",
         "setAgeInfo",
         {IntAt(0), BoolAt(1)},
         nullptr,
         {},
         false,
         "com.hovarin.kvsdk.compatible.AgeInfoCompatible"},
        {"CheckAgeGate", "checkAgeGate"},
        {"UpdateConsentModeStatus", "updateConsentModeStatus", {Activity}},
        {"RequestTrackingUsageAuthorization", ""},
        {"GetFirebaseAppInstanceId",
         "getFirebaseAppInstanceId",
         {Activity, Proxy},
         &Raising<&OnGetFirebaseAppInstanceIdCallback, &JsonString>,
         Key::GetFirebaseAppInstanceIdDone},
    };
    return operations;
}

const Value& ArgumentAt(Arguments arguments, uint8_t index) {
    static const Value nil;
    return index < arguments.size() ? arguments[index] : nil;
}

JavaValue ToJava(const Operation& operation, const Arg& arg, Arguments arguments) {
    const Value& value = ArgumentAt(arguments, arg.index);
    switch (arg.from) {
        case From::Activity: return ZephAndroidSDK::GetInstance().Activity();
        case From::Proxy: return operation.proxy(std::string(operation.eventKey));
        case From::Text: return value.As<std::optional<std::string>>();
        case From::Int: return value.As<int32_t>();
        case From::Bool: return value.As<bool>();
        case From::IntArray: return value.As<std::vector<int32_t>>();
        case From::Channel: return utils::AndroidClassUtils::GetChannelType(value.As<int32_t>());
    }
    return {};
}

Value Run(const Operation& operation, Arguments arguments) {
    if (operation.javaMethod.empty()) return {};
    std::vector<JavaValue> java;
    java.reserve(operation.args.size());
    for (const Arg& arg : operation.args) java.push_back(ToJava(operation, arg, arguments));
    const JavaValue result = operation.javaClass.empty()
                                 ? ZephAndroidSDK::GetInstance().Manager().Invoke(operation.javaMethod, java)
                                 : JavaClass(operation.javaClass).InvokeStatic(operation.javaMethod, java);
    return operation.returnsFlag ? Value(result.As<bool>()) : Value();
}

/// One method per row, which scripts call like any other.
template <size_t kRow>
Value RunRow(ZEPHSDKWrap&, Arguments arguments) {
    return Run(Operations()[kRow], arguments);
}

/// Room for the table to grow.
constexpr size_t kMostRows = 48;

}  // namespace

void DescribeOperations(Class<ZEPHSDKWrap>& type) {
    if (Operations().size() > kMostRows) throw Error("the SDK's operation table has more than {0} rows", kMostRows);
    [&]<size_t... kRow>(std::index_sequence<kRow...>) {
        ((kRow < Operations().size()
              ? static_cast<void>(type.Method(Operations()[kRow].name, &RunRow<kRow>)
                                      .Doc("One method per row, which scripts call like any other.", {"arguments"})
                                      .Doc("One method per row, which scripts call like any other.", {"arguments"}))
              : void()),
         ...);
    }(std::make_index_sequence<kMostRows>());
}

}  // namespace zib::sdk
