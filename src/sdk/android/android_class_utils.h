#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/java_object.h"
#include "sdk/android/bridge_records.h"
#include "sdk/chat/chat_records.h"
#include "sdk/common/sdk_options.h"
#include "sdk/utils/async_thread_task.h"

namespace zib::ZEPH::Scripts::Android::Utils {

/// Between the bridge's records, dictionaries and lists and the SDK's Java objects. Java's errors arrive as
/// `kiln::JavaError`; a caller's error, such as a null where a record is needed, as `kiln::ArgumentError`.
class AndroidClassUtils {
public:
    // Collections.
    /// A new "java.util.HashMap" of each value's text, in key order; null for null. A null value is refused.
    static kiln::JavaObject TransJavaHashMap(const Dictionary* dictionary);
    /// The same into one shared map, cleared first, which is good until the next call. Null leaves it as it was.
    static kiln::JavaObject GetHashMap(const Dictionary* dictionary);
    /// Null for null or for no texts at all.
    static kiln::JavaObject TransJavaArrayList(const std::vector<std::string>* strings);
    /// Empty for a null or empty list.
    static std::vector<int32_t> GetIntArrayByJavaListObject(const kiln::JavaObject& list);
    static std::vector<std::optional<std::string>> GetStringArrayByJavaListObject(const kiln::JavaObject& list);
    static std::vector<int32_t> GetIntArrayByJavaIntSetObject(const kiln::JavaObject& set);
    /// The Java login channel of the number.
    static kiln::JavaObject GetChannelType(int32_t channelId);

    // Parameter objects.
    static kiln::JavaObject GetAndroidFacebookMessengerShareContent(const sdk::FacebookMessengerShareContent& content);
    /// Without a record, the object as made.
    static kiln::JavaObject GetAndroidDeepLinkPageParam(const sdk::DeepLinkPageParam* param);
    static kiln::JavaObject GetAiHelpUserInfo(const sdk::AiHelpUserInfo& aiHelpUserInfo);
    static kiln::JavaObject GetAiHelpConversationParam(const sdk::AiHelpConversationParam& param);
    static kiln::JavaObject GetGameContactUsParam(const sdk::Text& mail, const sdk::Text& content,
                                                  const sdk::Text& extInfo);
    static kiln::JavaObject GetAndroidWebOptions(const sdk::OpenWebParam& param);
    static kiln::JavaObject GetChatLoginParam(int32_t worldAllot);
    static kiln::JavaObject GetJoinWorldRoomParam(const sdk::Text& worldRoomId, const sdk::Text& lang);
    static kiln::JavaObject GetVibrateParam(int64_t duration, int32_t amplitude);
    static kiln::JavaObject GetRequestSocialChannelTokenParam(const sdk::RequestSocialChannelTokenParam& param);
    static kiln::JavaObject GetAnnouncementParam(int32_t type);
    static kiln::JavaObject GetZephUrl(const sdk::Text& url, bool enableCache, bool appendPlatform);
    static kiln::JavaObject GetZephWebOptions(const sdk::OpenZephWebParam& param);
    /// Web type 1 is a payment page, every other value a plain one.
    static kiln::JavaObject GetZephWebOptions(const sdk::OpenZephWebParam& param, int32_t webType);

    // Readers: a null object gives the record as made.
    static sdk::ChannelUserInfo GetChannelUserInfoByAndroidChannelUserInfo(const kiln::JavaObject& ajo);
    static sdk::DeviceInfo GetDeviceInfo(const kiln::JavaObject& ajo);
    static sdk::ContactItem GetContactItem(const kiln::JavaObject& ajo);
    static sdk::MessageItem GetMessageItem(const kiln::JavaObject& ajo);
    static sdk::SendMsgResult GetSendMsgResult(const kiln::JavaObject& ajo);
    static sdk::QueryWorldRoomListResult GetQueryWorldRoomListResult(const kiln::JavaObject& ajo);
    static sdk::WorldRoom GetWorldRoom(const kiln::JavaObject& ajo);

    static kiln::JavaBytes GetBytesByAndroidDrawable(const kiln::JavaObject& drawable);
    /// 5, unknown, for any text not listed, null included; texts compare exactly.
    static sdk::ChatMessageType GetMsgType(const sdk::Text& msgType);
    /// Empty for 5 and for values outside the kinds.
    static std::string GetMsgTypeString(int32_t messageType);
};

}  // namespace zib::ZEPH::Scripts::Android::Utils

namespace zib::sdk {
namespace utils = ZEPH::Scripts::Android::Utils;
}  // namespace zib::sdk
