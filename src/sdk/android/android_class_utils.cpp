#include "sdk/android/android_class_utils.h"

#include <array>
#include <mutex>
#include <utility>

#include "platform/base/error.h"
#include "platform/java/java_bean.h"
#include "sdk/android/android_class_name.h"
#include "sdk/common/zeph_debug.h"

namespace zib::ZEPH::Scripts::Android::Utils {
namespace {

using namespace kiln;
using namespace sdk;
namespace Names = sdk::AndroidClassName;

constexpr char kHashMap[] = "java.util.HashMap";
constexpr char kArrayList[] = "java.util.ArrayList";

void PutAll(const JavaObject& map, const Dictionary& dictionary) {
    for (const auto& [key, value] : dictionary) {
        // As text: a number arrives as its decimal form.
        if (value.IsNil()) throw ArgumentError("the value of \"{0}\" is null", key);
        map.Call("put", key, value.ToString());
    }
}

/// A new object of the class, with each setter called in turn with its value.
JavaObject Build(const char* className, std::initializer_list<std::pair<const char*, JavaValue>> setters) {
    const JavaObject object = JavaClass(className).New();
    for (const auto& [setter, value] : setters) object.Call(setter, value);
    return object;
}

JavaValue Optional(const Text& text) {
    return text;
}

constexpr std::array<std::pair<const char*, ChatMessageType>, 6> kMessageTypes{{
    {"MsgP2P", ChatMessageType::MessageTypeP2P},
    {"MsgGroup", ChatMessageType::MessageTypeGroup},
    {"MsgBroadcast", ChatMessageType::MessageTypeBroadcast},
    {"MsgSystem", ChatMessageType::MessageTypeSystem},
    {"MsgGroupSystem", ChatMessageType::MessageTypeGroupSystem},
    {"MsgWorld", ChatMessageType::MessageTypeWorldRoom},
}};

}  // namespace

JavaObject AndroidClassUtils::TransJavaHashMap(const Dictionary* dictionary) {
    if (!dictionary) return {};
    const JavaObject map = JavaClass(kHashMap).New();
    PutAll(map, *dictionary);
    return map;
}

JavaObject AndroidClassUtils::GetHashMap(const Dictionary* dictionary) {
    if (!dictionary) return {};
    // Shared and unguarded, as its one caller uses it on one thread at a time; the lock only makes it once.
    static std::once_flag made;
    static JavaObject _sHashMap;
    std::call_once(made, [] { _sHashMap = JavaClass(kHashMap).New(); });
    _sHashMap.Call("clear");
    PutAll(_sHashMap, *dictionary);
    return _sHashMap;
}

JavaObject AndroidClassUtils::TransJavaArrayList(const std::vector<std::string>* strings) {
    if (!strings || strings->empty()) return {};
    const JavaObject list = JavaClass(kArrayList).New();
    for (const std::string& text : *strings) list.Call("add", text);
    return list;
}

std::vector<int32_t> AndroidClassUtils::GetIntArrayByJavaListObject(const JavaObject& list) {
    std::vector<int32_t> numbers;
    if (!list || list.Call<bool>("isEmpty")) return numbers;
    const int32_t size = list.Call<int32_t>("size");
    for (int32_t i = 0; i < size; ++i) numbers.push_back(list.Call<JavaObject>("get", i).Call<int32_t>("intValue"));
    return numbers;
}

std::vector<std::optional<std::string>> AndroidClassUtils::GetStringArrayByJavaListObject(const JavaObject& list) {
    std::vector<std::optional<std::string>> texts;
    if (!list || list.Call<bool>("isEmpty")) return texts;
    const int32_t size = list.Call<int32_t>("size");
    for (int32_t i = 0; i < size; ++i) texts.push_back(list.Call<std::optional<std::string>>("get", i));
    return texts;
}

std::vector<int32_t> AndroidClassUtils::GetIntArrayByJavaIntSetObject(const JavaObject& set) {
    std::vector<int32_t> numbers;
    if (!set || set.Call<bool>("isEmpty")) return numbers;
    for (const JavaObject& element : set.Call<std::vector<JavaObject>>("toArray")) {
        numbers.push_back(element.Call<int32_t>("intValue"));
    }
    return numbers;
}

JavaObject AndroidClassUtils::GetChannelType(int32_t channelId) {
    return JavaClass(Names::ChannelType).CallStatic<JavaObject>("getChannel", channelId);
}

JavaObject AndroidClassUtils::GetAndroidFacebookMessengerShareContent(const FacebookMessengerShareContent& content) {
    return Build(Names::FacebookMessengerShareContent, {{"setPageID", Optional(content.PageId)},
                                                        {"setTitle", Optional(content.Title)},
                                                        {"setSubTitle", Optional(content.SubTitle)},
                                                        {"setActionUrl", Optional(content.ActionUrl)},
                                                        {"setImageUrl", Optional(content.ImageUrl)},
                                                        {"setActionButtonText", Optional(content.ActionButtonText)}});
}

JavaObject AndroidClassUtils::GetAndroidDeepLinkPageParam(const DeepLinkPageParam* param) {
    if (!param) return JavaClass(Names::DeepLinkPageParam).New();
    return Build(Names::DeepLinkPageParam, {{"setTitle", Optional(param->Title)},
                                            {"setDesc", Optional(param->Desc)},
                                            {"setTemplateID", param->TemplateID},
                                            {"setShareImageUrl", Optional(param->ShareImage)}});
}

JavaObject AndroidClassUtils::GetAiHelpUserInfo(const AiHelpUserInfo& info) {
    const JavaObject tags = TransJavaArrayList(info.Tags ? &*info.Tags : nullptr);
    const JavaObject customData = TransJavaHashMap(info.CustomData ? &*info.CustomData : nullptr);
    return Build(Names::AiHelpUserInfo,
                 {{"setUserId", Optional(info.UserId)},
                  {"setUserName", Optional(info.UserName)},
                  {"setServerId", Optional(info.ServerId)},
                  {"setTags", tags ? JavaValue(tags) : JavaValue::Null(kArrayList)},
                  {"setCustomData", customData ? JavaValue(customData) : JavaValue::Null(kHashMap)}});
}

JavaObject AndroidClassUtils::GetAiHelpConversationParam(const AiHelpConversationParam& param) {
    return Build(Names::AiHelpConversationParam, {{"setStoryNode", Optional(param.StoryNode)},
                                                  {"setWelcomeText", Optional(param.WelcomeText)},
                                                  {"setBotSupport", param.IsBotSupport},
                                                  {"setShowConversationInBotPage", param.ShowConversationInBotPage}});
}

JavaObject AndroidClassUtils::GetGameContactUsParam(const Text& mail, const Text& content, const Text& extInfo) {
    const JavaObject object = JavaClass(Names::GameContactUsParam).New();
    if (mail) object.Call("setMail", *mail);
    if (content) object.Call("setContent", *content);
    object.Call("setParam", Optional(extInfo));
    return object;
}

JavaObject AndroidClassUtils::GetAndroidWebOptions(const OpenWebParam& param) {
    const JavaObject options = Build(Names::WebOptions, {{"setHideBottomBar", !param.showToolBar},
                                                         {"setEnableForwardButton", param.enableForward},
                                                         {"setEnableBackButton", param.enableGoback},
                                                         {"setEnableRefreshButton", param.enableRefresh},
                                                         {"setDisableBackKeyEvent", param.disableAndroidBackKeyEvent}});
    ZephDebug::Log(options.Call<std::string>("toString"));
    return options;
}

JavaObject AndroidClassUtils::GetChatLoginParam(int32_t worldAllot) {
    return Build(Names::ChatLoginParam, {{"setWorldAllot", worldAllot}});
}

JavaObject AndroidClassUtils::GetJoinWorldRoomParam(const Text& worldRoomId, const Text& lang) {
    return Build(Names::JoinWorldRoomParam, {{"setWorldRoomID", Optional(worldRoomId)}, {"setLang", Optional(lang)}});
}

JavaObject AndroidClassUtils::GetVibrateParam(int64_t duration, int32_t amplitude) {
    return Build(Names::VibrateParam, {{"setDuration", duration}, {"setAmplitude", amplitude}});
}

JavaObject AndroidClassUtils::GetRequestSocialChannelTokenParam(const RequestSocialChannelTokenParam& param) {
    // The unsigned id is widened, so that ids past 2^31 stay positive.
    return Build(Names::RequestSocialChannelTokenParam, {{"setPlatform", param.Platfrom},
                                                         {"setChannelName", Optional(param.ChannelName)},
                                                         {"setUid", static_cast<int64_t>(param.UID)},
                                                         {"setRole", param.Role}});
}

JavaObject AndroidClassUtils::GetAnnouncementParam(int32_t type) {
    return Build(Names::GetAnnouncementParam, {{"setType", type}});
}

JavaObject AndroidClassUtils::GetZephUrl(const Text& url, bool enableCache, bool appendPlatform) {
    return JavaClass(Names::ZephUrl).New(Optional(url), enableCache, appendPlatform);
}

JavaObject AndroidClassUtils::GetZephWebOptions(const OpenZephWebParam& param) {
    const JavaObject options = Build(Names::ZephWebOptions, {{"setEnableWebBack", param.showBack},
                                                             {"setShowShareMenuItem", param.showShare},
                                                             {"setShowRefreshMenuItem", param.showRefresh},
                                                             {"setBackgroundColor", param.backgroundColorHexString},
                                                             {"setOpenSafeMargin", param.openSafeMargin}});
    if (param.interceptConfig) options.Call("setInterceptConfig", *param.interceptConfig);
    return options;
}

JavaObject AndroidClassUtils::GetZephWebOptions(const OpenZephWebParam& param, int32_t webType) {
    constexpr int32_t kPayPage = 1;
    const JavaObject options = GetZephWebOptions(param);
    options.Call(
        "setType",
        JavaClass(Names::ZephWebType).CallStatic<JavaObject>("valueOf", webType == kPayPage ? "PAY" : "DEFAULT"));
    return options;
}

ChannelUserInfo AndroidClassUtils::GetChannelUserInfoByAndroidChannelUserInfo(const JavaObject& ajo) {
    static const auto bean = JavaBean<ChannelUserInfo>()
                                 .Get("getUserId", &ChannelUserInfo::ChannelUID)
                                 .Get("getChannelId", &ChannelUserInfo::ChannelID);
    return bean.Read(ajo);
}

DeviceInfo AndroidClassUtils::GetDeviceInfo(const JavaObject& ajo) {
    static const auto bean = JavaBean<DeviceInfo>()
                                 .Get("getUdid", &DeviceInfo::UDID)
                                 .Get("getAndroidID", &DeviceInfo::AndroidID)
                                 .Get("getAdvertisingID", &DeviceInfo::ADID)
                                 .Get("getLocation", &DeviceInfo::LocationInfo);
    return bean.Read(ajo);
}

JavaBytes AndroidClassUtils::GetBytesByAndroidDrawable(const JavaObject& drawable) {
    const JavaValue argument = drawable ? JavaValue(drawable) : JavaValue::Null("android.graphics.drawable.Drawable");
    return JavaClass(Names::BitmapUtils).CallStatic<JavaBytes>("drawable2Bytes", argument);
}

ChatMessageType AndroidClassUtils::GetMsgType(const Text& msgType) {
    if (!msgType) return ChatMessageType::MessageTypeUnknown;
    for (const auto& [name, type] : kMessageTypes) {
        if (*msgType == name) return type;
    }
    return ChatMessageType::MessageTypeUnknown;
}

std::string AndroidClassUtils::GetMsgTypeString(int32_t messageType) {
    for (const auto& [name, type] : kMessageTypes) {
        if (static_cast<int32_t>(type) == messageType) return name;
    }
    return "";
}

}  // namespace zib::ZEPH::Scripts::Android::Utils
