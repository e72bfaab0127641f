/*
 * Reads the chat service's Java beans into C++ records through tables that pair a getter's name
 * with the field it fills. A reader builds its table on its first call and reuses it for later
 * objects. Received messages and send results share the table's first part and differ in what they
 * append. The room page keeps its Java list unread, and its rooms go through their own reader
 * later.
 */
#include "platform/java/java_bean.h"
#include "sdk/android/android_class_utils.h"

// The class utilities' readers of the chat service's beans.

namespace zib::ZEPH::Scripts::Android::Utils {

using namespace kiln;
using namespace sdk;

namespace {

/// The message's fields up to its time, in the order of the SDK's getters.
template <class Item>
JavaBean<Item> MessageBean() {
    using M = MessageItem;
    // The table is typed by `Item` although the fields belong to `MessageItem`, so that the send
    // result's reader can go on to add fields of the derived record. `getMsgExtra` is left to the
    // callers, since the send result reads `getSeqId` before it.
    return JavaBean<Item>()
        .Get("getId", &M::MsgId)
        .Get("getDialogueID", &M::DialogueId)
        .Get("getMsgType", &M::MsgType, &AndroidClassUtils::GetMsgType)
        .Get("getMsgFrom", &M::MsgFrom)
        .Get("getMsgTo", &M::MsgTo)
        .Get("getContent", &M::MsgContent)
        .Get("getTime", &M::MsgTime);
}

}  // namespace

ContactItem AndroidClassUtils::GetContactItem(const JavaObject& ajo) {
    using C = ContactItem;
    // A function-local static is initialised once, even when several Java threads arrive together;
    // later calls share the constant table. `GetMsgType` converts what the getter returns into the
    // enum.
    static const auto bean = JavaBean<C>()
                                 .Get("getUserID", &C::UserId)
                                 .Get("getDialogueID", &C::DialogueId)
                                 .Get("getMsgTo", &C::MsgTo)
                                 .Get("getMsgType", &C::MsgType, &GetMsgType)
                                 .Get("getLastMsgID", &C::LastMsgId)
                                 .Get("getLastMsgFrom", &C::LastMsgFrom)
                                 .Get("getLastMsg", &C::LastMsgPreview)
                                 .Get("getLastMsgTime", &C::LastMsgTime)
                                 .Get("getUnreadNum", &C::UnreadNum)
                                 .Get("getChangeActionType", &C::ContactChangedActionType)
                                 .Get("getMsgExtra", &C::MsgExtra);
    return bean.Read(ajo);
}

MessageItem AndroidClassUtils::GetMessageItem(const JavaObject& ajo) {
    static const auto bean = MessageBean<MessageItem>().Get("getMsgExtra", &MessageItem::MsgExtra);
    return bean.Read(ajo);
}

SendMsgResult AndroidClassUtils::GetSendMsgResult(const JavaObject& ajo) {
    // The sequence id exists only on send results, which is why this reader cannot reuse the one
    // for received messages.
    static const auto bean = MessageBean<SendMsgResult>()
                                 .Get("getSeqId", &SendMsgResult::SeqId)
                                 .Get("getMsgExtra", &SendMsgResult::MsgExtra);
    return bean.Read(ajo);
}

QueryWorldRoomListResult AndroidClassUtils::GetQueryWorldRoomListResult(const JavaObject& ajo) {
    using Q = QueryWorldRoomListResult;
    // The list stays a Java object here; `GetWorldRoomListDics` fetches its elements when the
    // dictionaries are wanted.
    static const auto bean = JavaBean<Q>()
                                 .Get("getSum", &Q::Sum)
                                 .Get("getWorldRoomListCount", &Q::WorldRoomListCount)
                                 .Get("getWorldRoomList", &Q::WorldRoomList);
    return bean.Read(ajo);
}

WorldRoom AndroidClassUtils::GetWorldRoom(const JavaObject& ajo) {
    // A null element of the SDK's list is a room without facts.
    static const auto bean = JavaBean<WorldRoom>()
                                 .Get("getWorldRoomID", &WorldRoom::WorldRoomID)
                                 .Get("getCombineID", &WorldRoom::CombineID)
                                 .Get("getNum", &WorldRoom::Num)
                                 .Get("getMaxNum", &WorldRoom::MaxNum);
    return bean.Read(ajo);
}

}  // namespace zib::ZEPH::Scripts::Android::Utils
