/*
 * Converts chat records into the dictionaries handed to chat's takers, and an outgoing message
 * into its Java bean. Nullable texts pass through `ToValue`, while message types become plain
 * integers. A room page is converted lazily, reading its Java elements one at a time through
 * `GetWorldRoom`.
 */
#include "sdk/chat/chat_records.h"

#include "sdk/android/android_class_name.h"
#include "sdk/android/android_class_utils.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using utils::AndroidClassUtils;

constexpr char kSendMsgParam[] = "com.hovarin.kvsdk.chat.bean.SendMsgParam";

}  // namespace

StatusDictionary ContactItem::ToDic() const {
    // Some keys differ from the field names: `MsgTo` is published as "sendTo" here, but as "msgTo"
    // for a message. `ContactChangedActionType` is left out, so a change notice has to add it
    // itself.
    return Table::NewMap({{"userID", ToValue(UserId)},
                          {"dialogueID", ToValue(DialogueId)},
                          {"sendTo", ToValue(MsgTo)},
                          {"msgType", static_cast<int32_t>(MsgType)},
                          {"lastMsgID", ToValue(LastMsgId)},
                          {"lastMsgFrom", ToValue(LastMsgFrom)},
                          {"lastMsgPreview", ToValue(LastMsgPreview)},
                          {"lastMsgTime", LastMsgTime},
                          {"unreadNum", UnreadNum},
                          {"messageExtra", ToValue(MsgExtra)}});
}

StatusDictionary MessageItem::ToDic() const {
    return Table::NewMap({{"msgID", ToValue(MsgId)},
                          {"dialogueID", ToValue(DialogueId)},
                          {"msgType", static_cast<int32_t>(MsgType)},
                          {"msgFrom", ToValue(MsgFrom)},
                          {"msgTo", ToValue(MsgTo)},
                          {"msgContent", ToValue(MsgContent)},
                          {"msgTime", MsgTime},
                          {"messageExtra", ToValue(MsgExtra)}});
}

StatusDictionary SendMsgResult::ToDic() const {
    // The qualified name selects the base version; a bare `ToDic()` would call this method again
    // without end.
    const StatusDictionary dictionary = MessageItem::ToDic();
    dictionary.Set("seqId", ToValue(SeqId));
    return dictionary;
}

JavaObject SendMsgParam::ToAjo() const {
    const JavaObject bean = JavaClass(kSendMsgParam).New();
    bean.Call("setMsgType", AndroidClassUtils::GetMsgTypeString(static_cast<int32_t>(MessageType)));
    // The table points at the fields, so no text is copied before its setter runs.
    const std::pair<const char*, const Text*> texts[] = {
        {"setSendTo", &SendTo}, {"setContent", &Content}, {"setSeqId", &SeqId}, {"setMsgExtra", &MsgExtra}};
    for (const auto& [setter, text] : texts) {
        // The first star reaches the optional and the next two its text. A null text skips the
        // setter, leaving the bean's own initial value.
        if (*text) bean.Call(setter, **text);
    }
    return bean;
}

StatusDictionary WorldRoom::ToDic() const {
    return Table::NewMap(
        {{"worldRoomId", ToValue(WorldRoomID)}, {"combineId", ToValue(CombineID)}, {"num", Num}, {"maxNum", MaxNum}});
}

std::vector<StatusDictionary> QueryWorldRoomListResult::GetWorldRoomListDics() const {
    std::vector<StatusDictionary> rooms;
    // A page without a list has no rooms, whatever it counts.
    if (!WorldRoomList) return rooms;
    // The page's count sets the bound, so the list must hold at least that many elements: a count
    // of 2 fetches indexes 0 and 1.
    for (int32_t i = 0; i < WorldRoomListCount; ++i) {
        rooms.push_back(AndroidClassUtils::GetWorldRoom(WorldRoomList.Call<JavaObject>("get", i)).ToDic());
    }
    return rooms;
}

}  // namespace zib::sdk
