#include "sdk/android/android_class_utils.h"

// The class utilities' readers of the chat service's beans.

namespace zib::ZEPH::Scripts::Android::Utils {

using namespace kiln;
using namespace sdk;

namespace {

/// The message's fields up to its time, in the order of the SDK's getters.
void ReadMessageHead(const JavaObject& ajo, MessageItem& item) {
    item.MsgId = ajo.Call<Text>("getId");
    item.DialogueId = ajo.Call<Text>("getDialogueID");
    item.MsgType = AndroidClassUtils::GetMsgType(ajo.Call<Text>("getMsgType"));
    item.MsgFrom = ajo.Call<Text>("getMsgFrom");
    item.MsgTo = ajo.Call<Text>("getMsgTo");
    item.MsgContent = ajo.Call<Text>("getContent");
    item.MsgTime = ajo.Call<int64_t>("getTime");
}

}  // namespace

ContactItem AndroidClassUtils::GetContactItem(const JavaObject& ajo) {
    ContactItem item;
    if (!ajo) return item;
    item.UserId = ajo.Call<Text>("getUserID");
    item.DialogueId = ajo.Call<Text>("getDialogueID");
    item.MsgTo = ajo.Call<Text>("getMsgTo");
    item.MsgType = GetMsgType(ajo.Call<Text>("getMsgType"));
    item.LastMsgId = ajo.Call<Text>("getLastMsgID");
    item.LastMsgFrom = ajo.Call<Text>("getLastMsgFrom");
    item.LastMsgPreview = ajo.Call<Text>("getLastMsg");
    item.LastMsgTime = ajo.Call<int64_t>("getLastMsgTime");
    item.UnreadNum = ajo.Call<int32_t>("getUnreadNum");
    item.ContactChangedActionType = ajo.Call<int32_t>("getChangeActionType");
    item.MsgExtra = ajo.Call<Text>("getMsgExtra");
    return item;
}

MessageItem AndroidClassUtils::GetMessageItem(const JavaObject& ajo) {
    MessageItem item;
    if (!ajo) return item;
    ReadMessageHead(ajo, item);
    item.MsgExtra = ajo.Call<Text>("getMsgExtra");
    return item;
}

SendMsgResult AndroidClassUtils::GetSendMsgResult(const JavaObject& ajo) {
    SendMsgResult result;
    if (!ajo) return result;
    ReadMessageHead(ajo, result);
    result.SeqId = ajo.Call<Text>("getSeqId");
    result.MsgExtra = ajo.Call<Text>("getMsgExtra");
    return result;
}

QueryWorldRoomListResult AndroidClassUtils::GetQueryWorldRoomListResult(const JavaObject& ajo) {
    QueryWorldRoomListResult result;
    if (!ajo) return result;
    result.Sum = ajo.Call<int32_t>("getSum");
    result.WorldRoomListCount = ajo.Call<int32_t>("getWorldRoomListCount");
    result.WorldRoomList = ajo.Call<JavaObject>("getWorldRoomList");
    return result;
}

WorldRoom AndroidClassUtils::GetWorldRoom(const JavaObject& ajo) {
    WorldRoom room;
    // A null element of the SDK's list is a room without facts.
    if (!ajo) return room;
    room.WorldRoomID = ajo.Call<Text>("getWorldRoomID");
    room.CombineID = ajo.Call<Text>("getCombineID");
    room.Num = ajo.Call<int64_t>("getNum");
    room.MaxNum = ajo.Call<int64_t>("getMaxNum");
    return room;
}

}  // namespace zib::ZEPH::Scripts::Android::Utils
