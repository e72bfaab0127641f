/*
 * Plain data carriers between the bridge and its facades, with a static Describe on nearly every
 * struct that lists its members for the reflection layer. Two kinds of empty text occur: a Text
 * without an initializer starts as null, while one set to "" starts as a present but empty string.
 * Numbers start at 0 and flags at false, so a fresh record can be read before it is filled.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"
#include "sdk/common/results.h"

// The plain records of the Android bridge that the facades fill in or read.

namespace zib::sdk {

using Text = std::optional<std::string>;

struct AiHelpUserInfo {
    static void Describe(kiln::Class<AiHelpUserInfo>& type);

    Text UserId;
    Text UserName;
    Text ServerId;
    std::optional<std::vector<std::string>> Tags;
    std::optional<kiln::OrderedMap<std::string, kiln::Value>> CustomData;
};

struct AiHelpConversationParam {
    static void Describe(kiln::Class<AiHelpConversationParam>& type);

    Text StoryNode;
    Text WelcomeText;
    bool IsBotSupport = false;
    bool ShowConversationInBotPage = false;
};

/// One linked channel.
struct ChannelUserInfo {
    static void Describe(kiln::Class<ChannelUserInfo>& type);

    Text ChannelUID;
    int32_t ChannelID = 0;
};

struct ChannelParams {
    static void Describe(kiln::Class<ChannelParams>& type);

    // Starts as empty text rather than null, unlike the channel name in
    // RequestSocialChannelTokenParam, so has_value() is true even on an untouched record.
    Text Channel = "";
    uint32_t UId = 0;
};

struct ChatMessage {
    static void Describe(kiln::Class<ChatMessage>& type);

    Text Content;
    Text SendTo;
    Text SeqId;
    Text MessageExtra;
};

struct TokenResult {
    static void Describe(kiln::Class<TokenResult>& type);

    bool success = false;
    Text token;
    int32_t code = 0;
    Text msg;
};

struct RequestSocialChannelTokenParam {
    static void Describe(kiln::Class<RequestSocialChannelTokenParam>& type);

    int32_t Platfrom = 0;
    Text ChannelName;
    uint32_t UID = 0;
    int32_t Role = 0;
};

/// The device's identifiers.
struct DeviceInfo {
    static void Describe(kiln::Class<DeviceInfo>& type);

    /// "udid", "androidid", "adid" and "locationInfo".
    StatusDictionary ToDic() const;

    Text UDID = "";
    Text AndroidID = "";
    Text ADID = "";
    Text LocationInfo = "";
};

/// The network traffic counters' kinds.
struct ZephFlowInfo {
    enum class FlowScope { Total, CurrentApp };
    enum class FlowType { Receive, Transmit };
};

// The values are implicit and follow the order of the list, from 0 for MessageTypeP2P to 6 for
// MessageTypeWorldRoom. MessageTypeUnknown is 5 and not the last, so an entry put before it would
// renumber those behind.
enum class ChatMessageType {
    MessageTypeP2P,
    MessageTypeGroup,
    MessageTypeBroadcast,
    MessageTypeSystem,
    MessageTypeGroupSystem,
    MessageTypeUnknown,
    MessageTypeWorldRoom
};

/// What a file type means to an upload.
struct ZephCommonTool {
    static void Describe(kiln::Class<ZephCommonTool>& type);

    static std::string GetFileContentType(int32_t fileType);
    static std::string GetFilePattern(int32_t fileType);
};

}  // namespace zib::sdk
