#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/java_object.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/results.h"

// The chat service's records: what the SDK's Java beans are read into, and the dictionaries that chat's takers get.

namespace zib::sdk {

/// A list of status dictionaries, such as the changed dialogues.
using StatusList = std::vector<StatusDictionary>;
using StatusListAction = kiln::Callback<void(const StatusList&)>;
using TokenAction = kiln::Callback<void(const TokenResult&)>;

/// What happened to a dialogue in a change notice.
enum class DialogueActionType {
    DialogueActionTypeChange = 0,
    DialogueActionTypeAdd = 1,
    DialogueActionTypeRemove = 2,
    DialogueActionTypeDismiss = 3,
};

/// One dialogue of the contact list.
struct ContactItem {
    /// "userID", "dialogueID", "sendTo", "msgType", "lastMsgID", "lastMsgFrom", "lastMsgPreview", "lastMsgTime",
    /// "unreadNum", "messageExtra"; the change kind is added by change notices only.
    StatusDictionary ToDic() const;

    Text UserId;
    Text DialogueId;
    Text MsgTo;
    ChatMessageType MsgType = ChatMessageType::MessageTypeUnknown;
    Text LastMsgId;
    Text LastMsgFrom;
    Text LastMsgPreview;
    int64_t LastMsgTime = 0;
    int32_t UnreadNum = 0;
    /// A `DialogueActionType`.
    int32_t ContactChangedActionType = 0;
    Text MsgExtra;
};

/// One chat message.
struct MessageItem {
    /// "msgID", "dialogueID", "msgType", "msgFrom", "msgTo", "msgContent", "msgTime", "messageExtra".
    StatusDictionary ToDic() const;

    Text MsgId;
    Text DialogueId;
    ChatMessageType MsgType = ChatMessageType::MessageTypeUnknown;
    Text MsgFrom;
    Text MsgTo;
    Text MsgContent;
    int64_t MsgTime = 0;
    Text MsgExtra;
};

/// A sent message, with the sender's sequence id.
struct SendMsgResult : MessageItem {
    /// The message's keys, then "seqId".
    StatusDictionary ToDic() const;

    Text SeqId = "";
};

/// One message to send.
struct SendMsgParam {
    /// The SDK's bean: the type always, each text only when it is not null.
    kiln::JavaObject ToAjo() const;

    ChatMessageType MessageType = ChatMessageType::MessageTypeUnknown;
    Text SendTo = "";
    Text Content = "";
    Text SeqId = "";
    Text MsgExtra = "";
};

/// One public world room.
struct WorldRoom {
    /// "worldRoomId", "combineId", "num", "maxNum".
    StatusDictionary ToDic() const;

    Text WorldRoomID;
    Text CombineID;
    int64_t Num = 0;
    int64_t MaxNum = 0;
};

/// A page of the world rooms.
struct QueryWorldRoomListResult {
    /// One dictionary per room that the page counts.
    std::vector<StatusDictionary> GetWorldRoomListDics() const;

    int32_t Sum = 0;
    int32_t WorldRoomListCount = 0;
    kiln::JavaObject WorldRoomList;
};

}  // namespace zib::sdk
