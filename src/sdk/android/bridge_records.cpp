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
        .StoredField("UserId", &AiHelpUserInfo::UserId)
        .StoredField("UserName", &AiHelpUserInfo::UserName)
        .StoredField("ServerId", &AiHelpUserInfo::ServerId)
        .StoredField("Tags", &AiHelpUserInfo::Tags)
        .StoredField("CustomData", &AiHelpUserInfo::CustomData);
}
KILN_CLASS(AiHelpUserInfo);

void AiHelpConversationParam::Describe(Class<AiHelpConversationParam>& type) {
    type.Summary("How the support service opens a conversation, on Android.")
        .Constructor<>()
        .StoredField("StoryNode", &AiHelpConversationParam::StoryNode)
        .StoredField("WelcomeText", &AiHelpConversationParam::WelcomeText)
        .StoredField("IsBotSupport", &AiHelpConversationParam::IsBotSupport)
        .StoredField("ShowConversationInBotPage", &AiHelpConversationParam::ShowConversationInBotPage);
}
KILN_CLASS(AiHelpConversationParam);

void ChannelUserInfo::Describe(Class<ChannelUserInfo>& type) {
    type.Summary("One linked channel.")
        .Constructor<>()
        .StoredField("ChannelUID", &ChannelUserInfo::ChannelUID)
        .StoredField("ChannelID", &ChannelUserInfo::ChannelID);
}
KILN_CLASS(ChannelUserInfo);

void ChannelParams::Describe(Class<ChannelParams>& type) {
    type.Summary("The parameters that a login channel is opened with, on Android.")
        .Constructor<>()
        .StoredField("Channel", &ChannelParams::Channel)
        .StoredField("UId", &ChannelParams::UId);
}
KILN_CLASS(ChannelParams);

void ChatMessage::Describe(Class<ChatMessage>& type) {
    type.Summary("One message of the in-game chat, on Android.")
        .Constructor<>()
        .StoredField("Content", &ChatMessage::Content)
        .StoredField("SendTo", &ChatMessage::SendTo)
        .StoredField("SeqId", &ChatMessage::SeqId)
        .StoredField("MessageExtra", &ChatMessage::MessageExtra);
}
KILN_CLASS(ChatMessage);

void TokenResult::Describe(Class<TokenResult>& type) {
    type.Summary("What the SDK answers to a request for a social channel's token, on Android.")
        .Constructor<>()
        .StoredField("success", &TokenResult::success)
        .StoredField("token", &TokenResult::token)
        .StoredField("code", &TokenResult::code)
        .StoredField("msg", &TokenResult::msg);
}
KILN_CLASS(TokenResult);

void RequestSocialChannelTokenParam::Describe(Class<RequestSocialChannelTokenParam>& type) {
    type.Summary("A request for a social channel's token, on Android.")
        .Constructor<>()
        .StoredField("Platfrom", &RequestSocialChannelTokenParam::Platfrom)
        .StoredField("ChannelName", &RequestSocialChannelTokenParam::ChannelName)
        .StoredField("UID", &RequestSocialChannelTokenParam::UID)
        .StoredField("Role", &RequestSocialChannelTokenParam::Role);
}
KILN_CLASS(RequestSocialChannelTokenParam);

void DeviceInfo::Describe(Class<DeviceInfo>& type) {
    type.Summary("The device's identifiers.")
        .Constructor<>()
        .StoredField("UDID", &DeviceInfo::UDID)
        .StoredField("AndroidID", &DeviceInfo::AndroidID)
        .StoredField("ADID", &DeviceInfo::ADID)
        .StoredField("LocationInfo", &DeviceInfo::LocationInfo)
        .Method("ToDic", &DeviceInfo::ToDic)
        .Doc("\"udid\", \"androidid\", \"adid\" and \"locationInfo\".");
}
KILN_CLASS(DeviceInfo);

void ZephCommonTool::Describe(Class<ZephCommonTool>& type) {
    type.Summary("What a file type means to an upload.")
        .Static("GetFileContentType", &GetFileContentType)
        .Doc({"fileType"})
        .Static("GetFilePattern", &GetFilePattern)
        .Doc({"fileType"});
}
KILN_CLASS(ZephCommonTool);

using FlowScope = ZephFlowInfo::FlowScope;
using FlowType = ZephFlowInfo::FlowType;
KILN_ENUM(FlowScope, Total, CurrentApp);
KILN_ENUM_SUMMARY(FlowScope, "Where a flow graph's variable lives.");
KILN_ENUM(FlowType, Receive, Transmit);
KILN_ENUM_SUMMARY(FlowType, "The kinds of flow graph.");
KILN_ENUM(ChatMessageType, MessageTypeP2P, MessageTypeGroup, MessageTypeBroadcast, MessageTypeSystem,
          MessageTypeGroupSystem, MessageTypeUnknown, MessageTypeWorldRoom);
KILN_ENUM_SUMMARY(ChatMessageType, "The kinds of chat message.");

}  // namespace zib::sdk
