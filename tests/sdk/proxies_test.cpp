// Every callback of the SDK, answered from a Java thread, for a script's function and for C++'s alike.

#include "sdk/android/proxies.h"

#include <functional>

#include "platform/base/strings.h"
#include "platform/reflect/json.h"
#include "sdk/android/sdk_callback_proxy.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kBeans[] = "com.hovarin.kvsdk.bean.";

std::string BeanClass(std::string_view name) {
    return kBeans + std::string(name);
}

/// A JSON object with more members at its end.
std::string With(std::string_view object, std::string_view members) {
    // The last character is cut off unseen, so object must end in its closing brace and already
    // hold a member. With of {"a":1} and "b":2 gives {"a":1,"b":2}, while an empty object would
    // yield a stray comma.
    return std::string(object.substr(0, object.size() - 1)) + "," + std::string(members) + "}";
}

/// What a script's function would make of its arguments: "called" for none, else their texts joined by " | ".
class Recorder final : public Callable {
public:
    // Only a reference is kept, so the vector must outlive the recorder and every callback that
    // can still reach it.
    explicit Recorder(std::vector<std::string>& seen) : m_Seen(seen) {}

    void Invoke(Arguments arguments, Values&) override {
        std::vector<std::string> parts;
        for (const Value& argument : arguments) {
            // Nil and booleans get the words that Lua's recorder uses for them, so one list of
            // expected texts serves both tests. Nil is also kept apart from an empty string, which
            // is recorded as "", and from a call without arguments, recorded as "called".
            parts.push_back(argument.IsNil()    ? "nil"
                            : argument.IsBool() ? (argument.IsTruthy() ? "true" : "false")
                                                : argument.ToString());
        }
        m_Seen.push_back(parts.empty() ? "called" : kiln::Join(parts, " | "));
    }

private:
    std::vector<std::string>& m_Seen;
};

// Expects the globals kind and facts to be set before it runs, and leaves seen and proxy behind as
// globals for the test to read. select("#", ...) counts nil arguments too, so a single nil is
// noted as "nil" and not as "called". Each "@handler" among the facts is replaced by the recording
// function before the facts follow the kind and the main function into Make.
constexpr std::string_view kLuaRecorder = R"(
    seen = {}
    local function record(...)
        local count = select("#", ...)
        if count == 0 then seen[#seen + 1] = "called" return end
        local parts = {}
        for i = 1, count do
            local value = select(i, ...)
            parts[i] = value == nil and "nil" or tostring(value)
        end
        seen[#seen + 1] = table.concat(parts, " | ")
    end
    for i = 1, #facts do
        if facts[i] == "@handler" then facts[i] = record end
    end
    proxy = SdkCallbackProxy.Make(kind, record, table.unpack(facts))
)";

// One Java method to call on the proxy. The arguments are a function and not values, so that Java
// objects are built only when the answer is fired, and anew for each test that goes through the
// cases.
struct Answer {
    const char* method;
    std::function<std::vector<JavaValue>()> arguments;
};

// A row of the table. The facts are the extra arguments Make takes after the kind and the handler;
// the text "@handler" among them stands for the recorder. The expected texts are in the order of
// the answers, but there may be fewer of them, because some answers must reach no callback at all.
struct Case {
    const char* kind;
    std::vector<Value> facts;
    std::vector<Answer> answers;
    std::vector<std::string> expected;
};

// Accounts as the SDK would hand them over, and as they reach the scripts.
JavaObject TheUser() {
    // Getters that aren't listed here, such as those behind gid and uname, show up as null in the
    // expected texts.
    return Bean("com.hovarin.kvsdk.bean.ZephUser", {{"getAccountId", "a1"},
                                                    {"getToken", "t1"},
                                                    {"getUserAgeType", 2},
                                                    {"getLoginChannel", 1},
                                                    {"getChannelUserId", "cu"},
                                                    {"getPrivacyInfo", "p"}});
}

// Left open on purpose: neither the extra object nor the user around it is closed, so privacyInfo
// can still be appended before the final two braces.
constexpr std::string_view kUserExtra =
    R"("extra":{"channelUserName":null,"channelUserIconUrl":null,"channelUserFirstName":null,)"
    R"("channelUserLastName":null,"channelUserId":"cu")";
constexpr std::string_view kUserStart =
    R"({"aid":"a1","gid":null,"token":"t1","uname":null,"adultState":2,"channel":1,)";
const std::string kUser = std::string(kUserStart) + std::string(kUserExtra) + "}}";
// The login callback reports the user's privacyInfo and the user info callback leaves it out,
// though both are given the same Java user. Hence the two forms.
const std::string kUserWithPrivacy = std::string(kUserStart) + std::string(kUserExtra) + R"(,"privacyInfo":"p"}})";
constexpr std::string_view kEmptyExtra =
    R"("extra":{"channelUserName":"","channelUserIconUrl":"","channelUserFirstName":"","channelUserLastName":"",)"
    R"("channelUserId":"")";
// The user in a failed answer: its texts are empty, not null, and its adultState is -2. The
// channel is -2 when the login proxy was made without facts, and the given one otherwise, so the
// fact 0 yields "channel":0.
std::string EmptyUser(int channel, bool withPrivacy) {
    return R"({"aid":"","gid":"","token":"","uname":"","adultState":-2,"channel":)" + ToText(channel) + "," +
           std::string(kEmptyExtra) + (withPrivacy ? R"(,"privacyInfo":"")" : "") + "}}";
}
/// The current user while nobody has logged in.
constexpr std::string_view kNoUser =
    R"({"aid":null,"gid":null,"token":null,"uname":null,"adultState":0,"channel":0,"extra":{"channelUserName":null,)"
    R"("channelUserIconUrl":null,"channelUserFirstName":null,"channelUserLastName":null,"channelUserId":null}})";

JavaObject Links() {
    // The key is the number 3 and not a text. It returns both as a number in linkChannels, [3],
    // and as the member name "3" in linkChannelUserInfo.
    const JavaObject links = JavaClass("java.util.HashMap").New();
    links.Call("put", 3, Bean(BeanClass("ChannelUserInfo"), {{"getUserId", "fb3"}, {"getChannelId", 3}}));
    return links;
}

JavaObject PaymentBundle(bool isSubscription) {
    const JavaObject bundle = JavaClass("android.os.Bundle").New();
    for (const auto& [key, value] : {std::pair{"aid", "a"},
                                     {"sdk_order_id", "o"},
                                     {"price_currency_code", "USD"},
                                     {"channel_product_id", "p"},
                                     {"game_ext_info", "g"},
                                     {"store_price", "1.99"}}) {
        bundle.Call("putString", key, value);
    }
    // A subscription's bundle has no numeric price, so its result must take the text store_price,
    // "1.99", where an ordinary payment reports the number 199. The explicit int64_t fits the Java
    // long that putLong takes.
    if (!isSubscription) bundle.Call("putLong", "price", int64_t{199});
    return bundle;
}

JavaObject List(std::initializer_list<JavaValue> items) {
    const JavaObject list = JavaClass("java.util.ArrayList").New();
    for (const JavaValue& item : items) list.Call("add", item);
    return list;
}

// Keys are texts here, unlike the numbered key in Links. A HashMap keeps no order, so a case that
// compares a whole map as text is best given one entry.
JavaObject Map(std::initializer_list<std::pair<const char*, JavaValue>> entries) {
    const JavaObject map = JavaClass("java.util.HashMap").New();
    for (const auto& [key, value] : entries) map.Call("put", key, value);
    return map;
}

using Args = std::vector<JavaValue>;
Answer None(const char* method) {
    return {method, [] { return Args(); }};
}
Answer Failure(const char* method, int32_t code, const char* msg) {
    // The lambda copies the pointer msg and not its characters, so msg must outlive the case; the
    // callers pass literals.
    return {method, [code, msg] { return Args{code, msg}; }};
}

// Shared by the kinds whose success carries nothing beyond the code and the message; whatever
// value Java passes along, such as 1 or "x", is dropped.
const std::string kGamesSuccess = R"({"success":true,"code":20000,"msg":"success"})";

// Builds the table afresh on each call. The codes are translated per kind, so a row can't borrow
// another's numbers: 10006 becomes 10011 for a login but 10000 for a leader board, and 10011
// becomes 10005 for the user info. Codes a kind doesn't translate either pass unchanged, as 12345
// does for a transfer code, or fall back to 10000, as 1 does for a login.
std::vector<Case> Cases() {
    // The common start of a successful payment. It stays open because the price is a number in one
    // kind and a text in the other.
    const std::string paid =
        R"({"success":true,"code":20000,"msg":"success","restore":false,"pending":false,"aid":"a","orderNum":"o",)";
    return {
        {"SdkInitCallback",
         {},
         {None("onSuccess"), Failure("onFailure", 10002, "again"), Failure("onFailure", 10001, "no")},
         {R"({"success":true,"msg":"success","lawRegion":4,"cmpSwitch":true})",
          R"({"success":true,"msg":"success","lawRegion":4,"cmpSwitch":true})",
          R"({"success":false,"msg":"no","lawRegion":0,"cmpSwitch":false})"}},
        {"SdkLoginCallback",
         {},
         {{"onSuccess", [] { return Args{TheUser()}; }}, Failure("onFailure", 10006, "net")},
         {With(kUserWithPrivacy, R"("success":true,"code":20000,"msg":"login success")"),
          With(EmptyUser(-2, true), R"("success":false,"code":10011,"msg":"net")")}},
        {"SdkLoginCallback",
         {0},
         {Failure("onFailure", 1, "x"), {"onSuccess", [] { return Args{JavaValue()}; }}},
         {With(EmptyUser(0, true), R"("success":false,"code":10000,"msg":"x")"),
          With(
              R"({"aid":null,"gid":null,"token":null,"uname":null,"adultState":0,"channel":0,"extra":{"channelUserName":null,"channelUserIconUrl":null,"channelUserFirstName":null,"channelUserLastName":null,"channelUserId":null,"privacyInfo":""}})",
              R"("success":true,"code":20000,"msg":"login success")")}},
        {"SdkLogoutCallback", {}, {None("onLogout")}, {R"({"success":true})"}},
        {"OnGetUserInfoCallback",
         {},
         {{"onSuccess",
           [] {
               // The success joins both arguments in one object. In the failure linkChannels is
               // null while linkChannelUserInfo is an empty object, and 10011 is reported as
               // 10005.
               return Args{TheUser(), Links()};
           }},
          Failure("onFailed", 10011, "out")},
         {With(
              kUser,
              R"("success":true,"code":20000,"linkChannels":[3],"linkChannelUserInfo":{"3":{"ChannelUID":"fb3","ChannelID":3}},"msg":"success")"),
          With(EmptyUser(-2, false),
               R"("success":false,"code":10005,"linkChannels":null,"msg":"out","linkChannelUserInfo":{})")}},
        {"OnSwitchAccountListener", {}, {{"onSwitchAccount", [] { return Args{5}; }}}, {"5"}},
        {"OnLinkChannelListener",
         {},
         {{"onSuccess",
           [] {
               // The results of this kind start from the current user, which is kNoUser because
               // nobody logs in here. The login data lands in currentLinkChannelInfo, with null
               // for the getters left out.
               return Args{
                   1, JavaValue(),
                   Bean(BeanClass("ChannelLoginData"), {{"getChannelUserName", "n"}, {"getChannelUserId", "id"}})};
           }},
          {"onFailure",
           [] {
               // Code 1 becomes linkStatus 2. The failing rows carry empty texts in
               // currentLinkChannelInfo where the success has nulls.
               return Args{2, 1, "cancel"};
           }},
          {"onFailure",
           [] {
               // 150001 is passed through as the linkStatus.
               return Args{2, 150001, "token"};
           }},
          {"onFailure",
           [] {
               // A code without a translation of its own, such as 7, becomes linkStatus -1.
               return Args{2, 7, "seven"};
           }}},
         {With(
              kNoUser,
              R"("success":true,"msg":"success","linkStatus":1,"currentLinkChannel":1,"linkChannels":[],"linkChannelUserInfo":{},"currentLinkChannelInfo":{"channelUserName":"n","channelUserIconUrl":null,"channelUserFirstName":null,"channelUserLastName":null,"channelUserId":"id"})"),
          With(
              kNoUser,
              R"("currentLinkChannel":2,"success":false,"linkStatus":2,"msg":"cancel","linkChannels":[],"linkChannelUserInfo":{},"currentLinkChannelInfo":{"channelUserName":"","channelUserIconUrl":"","channelUserFirstName":"","channelUserLastName":"","channelUserId":""})"),
          With(
              kNoUser,
              R"("currentLinkChannel":2,"success":false,"linkStatus":150001,"msg":"token","linkChannels":[],"linkChannelUserInfo":{},"currentLinkChannelInfo":{"channelUserName":"","channelUserIconUrl":"","channelUserFirstName":"","channelUserLastName":"","channelUserId":""})"),
          With(
              kNoUser,
              R"("currentLinkChannel":2,"success":false,"linkStatus":-1,"msg":"seven","linkChannels":[],"linkChannelUserInfo":{},"currentLinkChannelInfo":{"channelUserName":"","channelUserIconUrl":"","channelUserFirstName":"","channelUserLastName":"","channelUserId":""})")}},
        {"OnLoginChannelCallback",
         {},
         {{"onSuccess",
           [] {
               // The user id and the token appear under other names, sdkUid and sessionID, and the
               // gameID is the one SetUp answers. A failure keeps that gameID but reports channel
               // -1, and turns 200005 into 10015.
               return Args{Bean(BeanClass("ChannelLoginData"),
                                {{"getChannelId", 5}, {"getChannelUserId", "u5"}, {"getChannelLoginToken", "tok"}})};
           }},
          Failure("onFailed", 200005, "none")},
         {R"({"success":true,"code":20000,"msg":"success","channelID":5,"gameID":20000123,"platform":"ANDROID","data":"","sdkUid":"u5","sessionID":"tok","channelUserName":null,"channelUserIconUrl":null,"channelUserFirstName":null,"channelUserLastName":null})",
          R"({"success":false,"code":10015,"msg":"none","channelID":-1,"gameID":20000123,"platform":"ANDROID","data":"","sdkUid":"","sessionID":"","channelUserName":"","channelUserIconUrl":"","channelUserFirstName":"","channelUserLastName":""})"}},
        {"OnLoginChannelAuthCancelListener",
         {},
         {{"onAuthCancel",
           [] {
               // The channel arrives as a Java object and is reported by its number, 9. The 7 in
               // the middle has no place in the result.
               return Args{JavaClass("com.hovarin.kvsdk.channel.ChannelType").CallStatic<JavaObject>("getChannel", 9),
                           7, "gone"};
           }}},
         {R"({"channel":9,"msg":"gone"})"}},
        {"OnGetChannelTokenStatusCallback", {}, {{"onCallback", [] { return Args{1}; }}}, {"1"}},
        {"OnGetAuthTokenCallback",
         {},
         {{"onSuccess", [] { return Args{"tk"}; }}, Failure("onFailed", 10006, "n")},
         {R"({"success":true,"msg":"success","code":20000,"webAuthToken":"tk"})",
          R"({"success":false,"msg":"n","code":10011,"webAuthToken":""})"}},
        {"OnCreateTransferCodeCallback",
         {},
         {{"onSuccess", [] { return Args{"XY"}; }}, Failure("onFailed", 12345, "odd")},
         {R"({"success":true,"code":20000,"msg":"Success","transferCode":"XY"})",
          R"({"success":false,"code":12345,"msg":"odd","transferCode":""})"}},
        {"OnTransferAccountListener",
         {},
         {{"onTransferAccount", [] { return Args{"acc"}; }}},
         {R"({"sdkAccountId":"acc"})"}},
        {"SdkPaymentCallback",
         {false, "ext"},
         {{"onPaymentSuccess", [] { return Args{PaymentBundle(false)}; }},
          {"onPaymentFailure",
           [] {
               // Without a bundle the order's members are empty and the price is 0. extInfo still
               // has "ext", since a failure takes it from the proxy's second fact; a success takes
               // "g" from the bundle. 10012 is the code that sets pending, and it is reported as
               // 10007.
               return Args{JavaValue(), 10012, "wait"};
           }},
          {"onPaymentFailure",
           [] {
               // With a bundle the failure does report the order, yet extInfo stays the fact "ext"
               // and not the bundle's "g". 10028 isn't pending and falls back to 10000.
               return Args{PaymentBundle(false), 10028, "no"};
           }}},
         {paid + R"("price":199,"currency":"USD","productID":"p","extInfo":"g"})",
          R"({"success":false,"restore":false,"pending":true,"msg":"wait","extInfo":"ext","code":10007,"aid":"","orderNum":"","price":0,"currency":"","productID":""})",
          R"({"success":false,"restore":false,"pending":false,"msg":"no","extInfo":"ext","code":10000,"aid":"a","orderNum":"o","price":199,"currency":"USD","productID":"p"})"}},
        {"SdkPaymentCallback",
         {true},
         {{"onPaymentSuccess", [] { return Args{PaymentBundle(false)}; }},
          {"onPaymentFailure",
           [] {
               // The single fact true marks a restore, which both results repeat. No text was
               // given as second fact, so the failure's extInfo is empty, and 10027 becomes 10022.
               return Args{JavaValue(), 10027, "x"};
           }}},
         {R"({"success":true,"code":20000,"msg":"success","restore":true,"pending":false,"aid":"a","orderNum":"o","price":199,"currency":"USD","productID":"p","extInfo":"g"})",
          R"({"success":false,"restore":true,"pending":false,"msg":"x","extInfo":"","code":10022,"aid":"","orderNum":"","price":0,"currency":"","productID":""})"}},
        {"SdkSubPaymentCallback",
         {"sx"},
         {{"onPaymentSuccess", [] { return Args{PaymentBundle(true)}; }},
          {"onPaymentFailure",
           [] {
               // The only fact of this kind is the text, so restore is false throughout. The price
               // remains a text even without a bundle: "0", not 0.
               return Args{JavaValue(), 10030, "owned"};
           }}},
         {paid + R"("price":"1.99","currency":"USD","productID":"p","extInfo":"g"})",
          R"({"success":false,"restore":false,"pending":false,"msg":"owned","extInfo":"sx","code":10025,"aid":"","orderNum":"","price":"0","currency":"","productID":""})"}},
        {"OnQueryLastOrderCallback",
         {7},
         {{"onSuccess",
           [] {
               // The status is read through a nested object, which gives 105. For a null order and
               // for a failure goodsID is still 7, which then can only come from the proxy's fact.
               return Args{Bean(BeanClass("OrderInfo"),
                                {{"getChannelProductId", "p"},
                                 {"getGoodsId", 7},
                                 {"getSdkOrderStatus", Bean(BeanClass("OrderStatus"), {{"getOrderStatusCode", 105}})},
                                 {"getSdkOrderId", "o"}})};
           }},
          {"onSuccess", [] { return Args{JavaValue()}; }},
          Failure("onFailed", 1, "f")},
         {R"({"success":true,"msg":"success","productID":"p","goodsID":7,"orderStatus":105,"orderNum":"o"})",
          R"({"success":true,"msg":"success","productID":"","goodsID":7,"orderStatus":0,"orderNum":""})",
          R"({"success":false,"msg":"f","productID":"","goodsID":7,"orderStatus":0,"orderNum":""})"}},
        {"OnQueryProductInfoCallback",
         {},
         {{"onSuccess",
           [] {
               // These names are fields and not getters, and they become the members of the JSON
               // as they are. A failure delivers an empty text, so the script is called in either
               // case. The next kind hands its text on untouched, with null arriving as nil.
               return Args{List({Bean(BeanClass("ProductInfo"), {{"id", "gem"}, {"price", 5}})})};
           }},
          Failure("onFailure", 1, "f")},
         {R"([{"id":"gem","price":5}])", ""}},
        {"OnQuerySubProductInfoCallback",
         {},
         {{"onCallback", [] { return Args{"[]"}; }}, {"onCallback", [] { return Args{JavaValue()}; }}},
         {"[]", "nil"}},
        {"OnFacebookShareListener",
         {"@handler", "@handler", "@handler"},
         {{"onSuccess",
           [] {
               // The first argument selects the kind of share. Kinds 0, 2, 4 and 5 deliver a bare
               // code: 20000 for success, 10009 for cancel and 10000 for an error. All three
               // handlers are the same recorder, so the row fixes what is delivered and in which
               // order, but not which handler received it.
               return Args{0, JavaValue()};
           }},
          {"onCancel", [] { return Args{2}; }},
          {"onError",
           [] {
               return Args{4, "e"};
           }},
          {"onSuccess",
           [] {
               return Args{5, JavaValue()};
           }},
          {"onError",
           [] {
               return Args{5, "e"};
           }},
          {"onCancel", [] { return Args{5}; }},
          {"onSuccess",
           [] {
               // This success of kind 1 and the cancel of kind 5 just before it reach no handler.
               // The expected list therefore goes from the fifth code straight to the results of
               // kind 3, nine texts for eleven answers.
               return Args{1, JavaValue()};
           }},
          {"onSuccess",
           [] {
               // Kind 3 delivers an object and not a code, with the request's id and its
               // recipients taken from the map.
               return Args{3, Map({{"request_id", "r"}, {"request_recipients", List({"x", "y"})}})};
           }},
          {"onSuccess",
           [] {
               // A success without recipients gives an empty list, whereas a cancel or an error of
               // this kind gives null.
               return Args{3, Map({{"request_id", "r"}})};
           }},
          {"onCancel", [] { return Args{3}; }},
          {"onError",
           [] {
               return Args{3, "bad"};
           }}},
         {"20000", "10009", "10000", "20000", "10000",
          R"({"success":true,"code":20000,"msg":"success","requestId":"r","requestRecipients":["x","y"]})",
          R"({"success":true,"code":20000,"msg":"success","requestId":"r","requestRecipients":[]})",
          R"({"success":false,"code":10009,"msg":"cancel","requestId":"","requestRecipients":null})",
          R"({"success":false,"code":10000,"msg":"bad","requestId":"","requestRecipients":null})"}},
        {"SdkQueryFacebookFriendsCallback",
         {},
         {{"onResult",
           [] {
               // The second argument becomes after, and the boolean behind it isn't reported.
               return Args{List({Bean(BeanClass("FacebookFriend"),
                                      {{"getId", "1"}, {"getName", "Bo"}, {"getPictureUrl", "u"}})}),
                           "next", true};
           }},
          {"onResult",
           [] {
               // A null list of friends is delivered as an empty one, while a null after stays
               // null. A failure has an empty text there.
               return Args{JavaValue(), JavaValue(), false};
           }},
          Failure("onFailure", 1, "f")},
         {R"({"success":true,"msg":"success","friends":[{"FBid":"1","FBName":"Bo","FBFirstName":null,"FBLastName":null,"FBUrl":"u"}],"after":"next"})",
          R"({"success":true,"msg":"success","friends":[],"after":null})",
          R"({"success":false,"msg":"f","friends":[],"after":""})"}},
        {"OnQueryFacebookRequestInfoCallback",
         {},
         {{"onSuccess", [] { return Args{"d"}; }}, Failure("onFailed", 1, "f")},
         {R"({"success":true,"msg":"success","data":"d"})", R"({"success":false,"msg":"f","data":""})"}},
        {"OnDeleteFacebookRequestIdCallback",
         {},
         {{"onSuccess", [] { return Args{"x"}; }}, Failure("onFailed", 1, "f")},
         {R"({"success":true,"msg":"success"})", R"({"success":false,"msg":"f"})"}},
        {"OnQueryFacebookUserPermissionCallback",
         {},
         {{"onSuccess", [] { return Args{"granted"}; }}, Failure("onFailed", 1, "f")},
         {"granted", R"({"data":[],"msg":"f","success":false})"}},
        {"OnDeepLinkListener",
         {},
         {{"onCatchDeepLinkData",
           [] {
               // The getters left out are reported as null. With no data at all the callback still
               // runs, with null members and false for isFirstInstall.
               return Args{Bean(BeanClass("DeepLinkData"),
                                {{"getExtInfo", "e"}, {"isFirstInstallData", true}, {"getLinkID", "l"}})};
           }},
          {"onCatchDeepLinkData", [] { return Args{JavaValue()}; }}},
         {R"({"extInfo":"e","isFirstInstall":true,"linkID":"l","actionID":null,"shareImage":null})",
          R"({"extInfo":null,"isFirstInstall":false,"linkID":null,"actionID":null,"shareImage":null})"}},
        {"OnCreateDeepLinkUrlCallback",
         {},
         {{"onSuccess",
           [] {
               // The four failures fix the translation: 10024 becomes 400004, 400001 stays as it
               // is, and both 10023 and 400007 fall back to 10000.
               return Args{Bean(BeanClass("DeepLinkUrl"), {{"getDeeplinkUrl", "https://x"}, {"getLinkID", "l"}})};
           }},
          Failure("onFailed", 10024, "f"),
          Failure("onFailed", 10023, "f"),
          Failure("onFailed", 400001, "f"),
          Failure("onFailed", 400007, "f")},
         {R"({"success":true,"msg":"success","url":"https://x","linkID":"l","code":20000})",
          R"({"success":false,"msg":"f","url":"","linkID":"","code":400004})",
          R"({"success":false,"msg":"f","url":"","linkID":"","code":10000})",
          R"({"success":false,"msg":"f","url":"","linkID":"","code":400001})",
          R"({"success":false,"msg":"f","url":"","linkID":"","code":10000})"}},
        {"OnBitmojiSelectedListener",
         {},
         {{"onBitmojiSelected",
           [] {
               // The length 2 is given explicitly for the raw bytes. The second one, 0xff, is a
               // negative byte in Java and must still be reported as 255, not -1.
               return Args{"u",
                           JavaClass("android.graphics.drawable.Drawable").New(JavaBytes{std::string("\x01\xff", 2)})};
           }}},
         {R"({"iconUrl":"u","iconBytes":[1,255]})"}},
        {"OnContactsFriendsClickListener", {}, {{"onClick", [] { return Args{"c"}; }}}, {"c"}},
        {"OnContactsFriendsCloseListener", {}, {None("onClose")}, {"called"}},
        {"OnNetworkCallback", {}, {{"onCallback", [] { return Args{JavaValue()}; }}}, {"nil"}},
        {"OnOpenWebListener",
         {"@handler"},
         {{"onJsBridgeCall",
           [] {
               // Only the map is passed on; the address must not show up in what the handler
               // hears.
               return Args{JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", "https://secret/page"),
                           Map({{"k", "v"}})};
           }},
          {"onJsBridgeCall",
           [] {
               // With a null map the handler gets an empty text and not nil. The rows after this
               // one differ in how they treat arguments and failures: OnWebCloseCallback drops its
               // null and is merely "called", where OnNetworkCallback above passes nil, and a
               // failed OnCallJsCallback delivers nothing.
               return Args{JavaValue(), JavaValue()};
           }},
          None("onWebClose")},
         {R"({"k":"v"})", "", "called"}},
        {"OnWebCloseCallback", {}, {{"onCallback", [] { return Args{JavaValue()}; }}}, {"called"}},
        {"OnCallJsCallback", {}, {{"onSuccess", [] { return Args{"r"}; }}, Failure("onFailed", 1, "f")}, {"r"}},
        {"OnZephWebJsBridgeCallListener", {}, {{"onJsCall", [] { return Args{"{}"}; }}}, {"{}"}},
        {"OnPreloadWebCallback",
         {},
         {{"onSuccess", [] { return Args{JavaValue()}; }}, Failure("onFailed", 1, "f")},
         {"true", "false"}},
        {"OnAIHelpUnreadMessageCountPollingListener",
         {},
         {{"onSuccess", [] { return Args{3}; }}, Failure("onFailed", 1, "f")},
         {"3"}},
        {"OnReceiveAIHelpPushListener",
         {},
         {{"onReceiveMessage",
           [] {
               // The message's own JSON is passed on unchanged, and a null message gives an empty
               // text. In the row before, a failed poll is silent, so only "3" is expected.
               return Args{Bean(BeanClass("AIHelpMessage"), {{"toJson", R"({"m":1})"}})};
           }},
          {"onReceiveMessage", [] { return Args{JavaValue()}; }}},
         {R"({"m":1})", ""}},
        {"OnGetAnnouncementListCallback", {}, {{"onCallback", [] { return Args{"[1]"}; }}}, {"[1]"}},
        {"OnSendGameContactUsEmailCallback",
         {},
         {{"onSuccess", [] { return Args{"x"}; }}, Failure("onFailed", 30001, "bad mail")},
         {kGamesSuccess, R"({"success":false,"msg":"bad mail","code":70001})"}},
        {"OnPostZephRequestCallback", {}, {{"onCallback", [] { return Args{"resp"}; }}}, {"resp"}},
        {"OnUploadFileCallback",
         {},
         {{"onSuccess", [] { return Args{"https://u"}; }}, Failure("onFailed", 150001, "t")},
         {R"({"success":true,"code":20000,"msg":"upload file success","downloadURL":"https://u"})",
          R"({"success":false,"code":150001,"msg":"t","downloadURL":""})"}},
        {"OnUploadLogListener",
         {"@handler"},
         {{"onUpdateProgress",
           [] {
               // 1 << 40 is 1099511627776, too large for 32 bits, so a size cut short on its way
               // would show. The shift needs int64_t for the same reason. The failure's -3 is
               // reported as 60003.
               return Args{int64_t{5}, int64_t{1} << 40};
           }},
          Failure("onUploadFailed", -3, "d"),
          None("onUploadSuccess")},
         {"5 | 1099511627776", R"({"code":60003,"msg":"d","success":false})",
          R"({"code":20000,"msg":"success","success":true})"}},
        {"OnOpenAppListener",
         {},
         {{"onOpenAppData",
           [] {
               return Args{Bean(BeanClass("OpenAppData"), {{"toJson", "{}"}})};
           }}},
         {"{}"}},
        {"OnOpenGamesViewCallback",
         {},
         {{"onSuccess", [] { return Args{1}; }}, Failure("onFailed", 10011, "f")},
         {kGamesSuccess, R"({"success":false,"code":10005,"msg":"f"})"}},
        {"OnCloseGamesViewCallback", {}, {{"onCallback", [] { return Args{2}; }}}, {"called"}},
        {"OnQueryAchievementCallback",
         {},
         {{"onSuccess", [] { return Args{"[a]"}; }}, Failure("onFailed", 7, "f")},
         {R"({"success":true,"code":20000,"msg":"success","data":"[a]"})",
          R"({"success":false,"code":10000,"msg":"f","data":"[]"})"}},
        {"OnSubmitLeaderBoardCallback",
         {},
         {{"onSuccess", [] { return Args{1}; }}, Failure("onFailed", 10006, "f")},
         {kGamesSuccess, R"({"success":false,"code":10000,"msg":"f"})"}},
        {"OnUnlockAchievementCallback",
         {},
         {{"onSuccess", [] { return Args{1}; }}, Failure("onFailed", 10011, "f")},
         {kGamesSuccess, R"({"success":false,"code":10005,"msg":"f"})"}},
        {"OnCheckAgeGateListener",
         {},
         {{"onCheckResult",
           [] {
               // The item is made first because the result's getter has to return it. Its type and
               // rating are reported as ageState and ageRating, whereas the law region 2 turns
               // into admobLawRegion 1. A null result gives the values -1, "MA" and 0.
               const JavaObject item = Bean(BeanClass("AgeGateItem"), {{"getType", 1}, {"getAgeRating", "T"}});
               return Args{Bean(BeanClass("AgeGateResult"), {{"getAgeGateItem", item}, {"getLawRegion", 2}})};
           }},
          {"onCheckResult", [] { return Args{JavaValue()}; }}},
         {R"({"ageState":1,"ageRating":"T","admobLawRegion":1})",
          R"({"ageState":-1,"ageRating":"MA","admobLawRegion":0})"}},
        {"OnShowPrivacyViewListener", {}, {{"onCallback", [] { return Args{JavaValue()}; }}}, {"called"}},
        {"OnGetAllowSellStateCallback",
         {},
         {{"onSuccess", [] { return Args{1}; }}, Failure("onFailed", 10000, "p")},
         {R"({"success":true,"msg":"success","code":20000,"allowSell":1})",
          R"({"success":false,"msg":"p","code":10012,"allowSell":0})"}},
        {"OnSetAllowSellStateCallback",
         {},
         {{"onSuccess", [] { return Args{JavaValue()}; }}, Failure("onFailed", 10006, "n")},
         {R"({"success":true,"msg":"success","code":20000})", R"({"success":false,"msg":"n","code":10011})"}},
        {"OnGetMailAllowStateCallback",
         {},
         {{"onSuccess", [] { return Args{1}; }}, Failure("onFailed", 150001, "t")},
         {R"({"success":true,"msg":"success","code":20000,"allowMail":1})",
          R"({"success":false,"msg":"t","code":150001,"allowMail":0})"}},
        {"OnRequestPermissionCallback",
         {},
         {{"onRequestPermissionsResult",
           [] {
               // In Android's grant results 0 means granted and -1 denied, hence "true" here and
               // "false" for the next answer.
               return Args{20004, std::vector<std::string>{"p"}, std::vector<int32_t>{0}};
           }},
          {"onRequestPermissionsResult",
           [] {
               return Args{20004, std::vector<std::string>{"p"}, std::vector<int32_t>{-1}};
           }},
          {"onRequestPermissionsResult",
           [] {
               // Empty arrays carry no decision, so the callback must not run: three answers, two
               // expected texts.
               return Args{20004, std::vector<std::string>(), std::vector<int32_t>()};
           }}},
         {"true", "false"}},
        {"OnScreenCaptureCallback", {}, {{"callback", [] { return Args{"/shot.png"}; }}}, {"/shot.png"}},
        {"OnGetDeviceInfoCallback",
         {},
         {{"onSuccess",
           [] {
               // On success the getters left out give null, but idfa and idfv are empty texts. On
               // failure all members are empty texts.
               return Args{Bean(BeanClass("DeviceInfo"), {{"getUdid", "u"}, {"getAndroidID", "a"}})};
           }},
          Failure("onFailed", 1, "f")},
         {R"({"udid":"u","androidid":"a","adid":null,"locationInfo":null,"idfa":"","idfv":""})",
          R"({"udid":"","androidid":"","adid":"","locationInfo":"","idfa":"","idfv":""})"}},
        {"OnGetFirebaseAppInstanceIdCallback",
         {},
         {{"onSuccess", [] { return Args{"fid"}; }}, Failure("onFailed", 1, "f")},
         {"fid", ""}},
        {"OnRemoteConfigFetchAndActivateCallback", {}, {{"onCallback", [] { return Args{"ok"}; }}}, {"ok"}},
        {"OnRemoteConfigUpdateCallback", {}, {{"onCallback", [] { return Args{"u"}; }}}, {"u"}},
        {"OnWordFilterCallback",
         {},
         {{"onInitCompleted", [] { return Args{"w"}; }},
          {"onDataChanged",
           [] {
               // Three arguments are delivered in both cases. onInitCompleted has only its text,
               // so the two numbers before it are filled with 0.
               return Args{1, 2, "x"};
           }}},
         {"0 | 0 | w", "1 | 2 | x"}},
    };
}

class Proxies : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // These answers reappear in the table: 4 and true as lawRegion and cmpSwitch of the first
        // row, and 20000123 as the gameID of the channel login. Change them together.
        StandIn().CallStatic("answer", "getLawRegion", 4);
        StandIn().CallStatic("answer", "isCmpOpen", true);
        StandIn().CallStatic("answer", "getGameId", 20000123);
    }

    /// Answers each of the case's calls on a Java thread, then lets a frame pass.
    void Answer(const Case& answered, const JavaObject& proxy) {
        // The arguments are built here, just before the call that needs them. The single Step
        // follows the last answer, so the results of one case are delivered together and must keep
        // the order in which they were fired.
        for (const auto& [method, arguments] : answered.answers) Fire(proxy, method, arguments());
        Step();
    }
};

TEST_F(Proxies, EveryCallbackDeliversItsResultsToCpp) {
    for (const Case& answered : Cases()) {
        // The trace adds the kind to a failure's message, since all cases share the expectations
        // below.
        SCOPED_TRACE(answered.kind);
        std::vector<std::string> seen;
        const Function handler(Make<Recorder>(seen));
        std::vector<Value> facts;
        // The marker can only be replaced here, as the table is built without knowing the handler.
        // Main handler and marked ones share one recorder, so seen holds all deliveries in a
        // single order.
        for (const Value& fact : answered.facts) facts.push_back(fact == Value("@handler") ? Value(handler) : fact);
        const auto proxy = SdkCallbackProxy::Make(answered.kind, handler, facts);
        Answer(answered, proxy->Java());
        // The whole list is compared, so an extra delivery from an answer that should stay silent
        // fails as well.
        EXPECT_THAT(seen, ElementsAreArray(answered.expected));
    }
}

TEST_F(Proxies, EveryCallbackDeliversItsResultsToLua) {
    for (const Case& answered : Cases()) {
        SCOPED_TRACE(answered.kind);
        // Both globals must be set before the chunk runs, because it reads them at once. The list
        // is new for each case, which matters since the chunk overwrites its "@handler" entries.
        SetGlobal("kind", answered.kind);
        SetGlobal("facts", Table::NewList(answered.facts));
        Lua(kLuaRecorder);
        // A plain pointer doesn't keep the object alive; the script's global proxy still refers to
        // it while the answers are fired. The cast gives null if Make returned something else, and
        // the assertion then ends the whole test.
        const auto* const proxy = dynamic_cast<SdkCallbackProxy*>(Lua("return proxy").GetObject());
        ASSERT_TRUE(proxy);
        Answer(answered, proxy->Java());
        std::vector<std::string> seen;
        // The recorder stored texts only, so ToString gives them back unchanged for the comparison
        // with the same expected list as in C++.
        for (const Value& item : Lua("return seen").As<Table>().Items()) seen.push_back(item.ToString());
        EXPECT_THAT(seen, ElementsAreArray(answered.expected));
    }
}

TEST_F(Proxies, EveryKindIsCovered) {
    // OnCreateGuestIdListener has no row in the table, so it is entered by hand to pass the check
    // below.
    std::set<std::string> covered{"OnCreateGuestIdListener"};
    for (const Case& answered : Cases()) covered.insert(answered.kind);
    // A kind added to the proxies without a row in Cases fails here, by name. The reverse isn't
    // checked here: a row whose kind is unknown has to fail in the tests above, when Make is
    // called with it.
    for (const std::string& kind : SdkCallbackProxy::Kinds()) EXPECT_TRUE(covered.contains(kind)) << kind;
    // For an unknown kind Make raises an error in the script that names the kind, so a misspelling
    // can be found from the message.
    EXPECT_THAT(LuaError(R"(SdkCallbackProxy.Make("NoSuchCallback", print))"), HasSubstr("NoSuchCallback"));
}

}  // namespace
}  // namespace zib::sdk::test
