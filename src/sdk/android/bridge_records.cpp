#include "sdk/android/bridge_records.h"

#include "platform/reflect/class.h"

namespace zib::sdk {

using kiln::Class;

StatusDictionary DeviceInfo::ToDic() const {
    StatusDictionary dictionary = NewDictionary();
    dictionary.Set("udid", UDID);
    dictionary.Set("androidid", AndroidID);
    dictionary.Set("adid", ADID);
    dictionary.Set("locationInfo", LocationInfo);
    return dictionary;
}

std::string ZephCommonTool::GetFileContentType(int32_t fileType) {
    switch (fileType) {
        case 0:
        case 1: return "image/jpeg";
        case 2: return "image/png";
        default: return "multipart/form-data";
    }
}

std::string ZephCommonTool::GetFilePattern(int32_t fileType) {
    switch (fileType) {
        case 0: return "jpg";
        case 1: return "jpeg";
        case 2: return "png";
        default: return "";
    }
}

void AiHelpUserInfo::Describe(Class<AiHelpUserInfo>& type) {
    type.Summary("The player as the support service is told of them, on Android.")
        .Constructor<>()
        .Doc("Makes a player with every field nil.")
        .StoredField("UserId", &AiHelpUserInfo::UserId)
        .Doc("The player's id, as the game knows it.")
        .StoredField("UserName", &AiHelpUserInfo::UserName)
        .Doc("The player's name.")
        .StoredField("ServerId", &AiHelpUserInfo::ServerId)
        .Doc("The game server that the player plays on.")
        .StoredField("Tags", &AiHelpUserInfo::Tags)
        .Doc("Tags that sort the player's tickets in the support service.")
        .StoredField("CustomData", &AiHelpUserInfo::CustomData)
        .Doc("More facts about the player, by name, for the support staff.");
}
KILN_CLASS(AiHelpUserInfo);

void AiHelpConversationParam::Describe(Class<AiHelpConversationParam>& type) {
    type.Summary("How the support service opens a conversation, on Android.")
        .Constructor<>()
        .Doc("Makes the options with no story node or welcome and the bot off.")
        .StoredField("StoryNode", &AiHelpConversationParam::StoryNode)
        .Doc("The bot's story node that the conversation starts from.")
        .StoredField("WelcomeText", &AiHelpConversationParam::WelcomeText)
        .Doc("The first message that the conversation shows.")
        .StoredField("IsBotSupport", &AiHelpConversationParam::IsBotSupport)
        .Doc("Whether a bot answers before a person does.")
        .StoredField("ShowConversationInBotPage", &AiHelpConversationParam::ShowConversationInBotPage)
        .Doc("Whether the bot's page offers a conversation with a person.");
}
KILN_CLASS(AiHelpConversationParam);

void ChannelUserInfo::Describe(Class<ChannelUserInfo>& type) {
    type.Summary("One linked channel.")
        .Constructor<>()
        .Doc("Makes an empty link.")
        .StoredField("ChannelUID", &ChannelUserInfo::ChannelUID)
        .Doc("The user's id on the linked channel.")
        .StoredField("ChannelID", &ChannelUserInfo::ChannelID)
        .Doc("The linked channel, a `LoginChannel`.");
}
KILN_CLASS(ChannelUserInfo);

void ChannelParams::Describe(Class<ChannelParams>& type) {
    type.Summary("The parameters that a login channel is opened with, on Android.")
        .Constructor<>()
        .Doc("Makes parameters with an empty channel name and id 0.")
        .StoredField("Channel", &ChannelParams::Channel)
        .Doc("The chat channel's name.")
        .StoredField("UId", &ChannelParams::UId)
        .Doc("The player's id in the chat, an unsigned 32-bit number.");
}
KILN_CLASS(ChannelParams);

void ChatMessage::Describe(Class<ChatMessage>& type) {
    type.Summary("One message of the in-game chat, on Android.")
        .Constructor<>()
        .Doc("Makes a message with every text nil.")
        .StoredField("Content", &ChatMessage::Content)
        .Doc("The message's text.")
        .StoredField("SendTo", &ChatMessage::SendTo)
        .Doc("Who the message goes to: a player's or a room's id.")
        .StoredField("SeqId", &ChatMessage::SeqId)
        .Doc("The message's sequence id, which matches an answer to it.")
        .StoredField("MessageExtra", &ChatMessage::MessageExtra)
        .Doc("The game's own text sent with the message.");
}
KILN_CLASS(ChatMessage);

void TokenResult::Describe(Class<TokenResult>& type) {
    type.Summary("What the SDK answers to a request for a social channel's token, on Android.")
        .Constructor<>()
        .Doc("Makes a failed result with no token.")
        .StoredField("success", &TokenResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("token", &TokenResult::token)
        .Doc("The channel's token; empty or nil on failure.")
        .StoredField("code", &TokenResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("msg", &TokenResult::msg)
        .Doc("The SDK's message, empty or nil on success.");
}
KILN_CLASS(TokenResult);

void RequestSocialChannelTokenParam::Describe(Class<RequestSocialChannelTokenParam>& type) {
    type.Summary("A request for a social channel's token, on Android.")
        .Constructor<>()
        .Doc("Makes a request with every number 0 and no channel name.")
        .StoredField("Platfrom", &RequestSocialChannelTokenParam::Platfrom)
        .Doc("The platform that asks, as the SDK numbers it.")
        .StoredField("ChannelName", &RequestSocialChannelTokenParam::ChannelName)
        .Doc("The social channel's name.")
        .StoredField("UID", &RequestSocialChannelTokenParam::UID)
        .Doc("The player's id, an unsigned 32-bit number.")
        .StoredField("Role", &RequestSocialChannelTokenParam::Role)
        .Doc("The player's role on the channel, as the SDK numbers it.");
}
KILN_CLASS(RequestSocialChannelTokenParam);

void DeviceInfo::Describe(Class<DeviceInfo>& type) {
    type.Summary("The device's identifiers.")
        .Constructor<>()
        .Doc("Makes a record with every id empty.")
        .StoredField("UDID", &DeviceInfo::UDID)
        .Doc("The device's id as the SDK keeps it.")
        .StoredField("AndroidID", &DeviceInfo::AndroidID)
        .Doc("Android's id of the device.")
        .StoredField("ADID", &DeviceInfo::ADID)
        .Doc("The advertising id.")
        .StoredField("LocationInfo", &DeviceInfo::LocationInfo)
        .Doc("Where the device is, as the SDK words it.")
        .Method("ToDic", &DeviceInfo::ToDic)
        .Doc("\"udid\", \"androidid\", \"adid\" and \"locationInfo\".");
}
KILN_CLASS(DeviceInfo);

void ZephCommonTool::Describe(Class<ZephCommonTool>& type) {
    type.Summary("What a file type means to an upload.")
        .Static("GetFileContentType", &GetFileContentType)
        .Doc("The MIME type of a `ZephFileType`: \"image/jpeg\" or \"image/png\", else \"multipart/form-data\".",
             {"fileType"})
        .Static("GetFilePattern", &GetFilePattern)
        .Doc("The file extension of a `ZephFileType`: \"jpg\", \"jpeg\" or \"png\", else the empty text.",
             {"fileType"});
}
KILN_CLASS(ZephCommonTool);

using FlowScope = ZephFlowInfo::FlowScope;
using FlowType = ZephFlowInfo::FlowType;
KILN_ENUM(FlowScope, Total, CurrentApp);
KILN_ENUM_SUMMARY(FlowScope, "Whose network traffic `GetNetworkFlowBytes` counts.",
                  "Total: The whole device's traffic.", "CurrentApp: This app's traffic only.");
KILN_ENUM(FlowType, Receive, Transmit);
KILN_ENUM_SUMMARY(FlowType, "Which way of the network traffic `GetNetworkFlowBytes` counts.",
                  "Receive: The bytes received.", "Transmit: The bytes sent.");
KILN_ENUM(ChatMessageType, MessageTypeP2P, MessageTypeGroup, MessageTypeBroadcast, MessageTypeSystem,
          MessageTypeGroupSystem, MessageTypeUnknown, MessageTypeWorldRoom);
KILN_ENUM_SUMMARY(ChatMessageType, "The kinds of chat message.",
                  "MessageTypeP2P: A message from one player to another.",
                  "MessageTypeGroup: A message to a group's members.",
                  "MessageTypeBroadcast: A message to everyone on the chat.",
                  "MessageTypeSystem: A notice from the chat service.",
                  "MessageTypeGroupSystem: A notice from the chat service to one group.",
                  "MessageTypeUnknown: A message of a kind that the client does not know.",
                  "MessageTypeWorldRoom: A message to the world room the player is in.");

}  // namespace zib::sdk
