#include "sdk/common/sdk_options.h"

#include "platform/reflect/class.h"

namespace zib::sdk {

using kiln::Class;

void DeepLinkPageParam::Describe(Class<DeepLinkPageParam>& type) {
    type.Summary("The page that a deep link opens, and what it passes to it.")
        .Constructor<>()
        .StoredField("Title", &DeepLinkPageParam::Title)
        .StoredField("Desc", &DeepLinkPageParam::Desc)
        .StoredField("TemplateID", &DeepLinkPageParam::TemplateID)
        .StoredField("ShareImage", &DeepLinkPageParam::ShareImage);
}
KILN_CLASS(DeepLinkPageParam);

void OpenWebParam::Describe(Class<OpenWebParam>& type) {
    type.Summary("A web page that the SDK opens, and how it shows it.")
        .Constructor<>()
        .StoredField("enableForward", &OpenWebParam::enableForward)
        .StoredField("enableGoback", &OpenWebParam::enableGoback)
        .StoredField("enableRefresh", &OpenWebParam::enableRefresh)
        .StoredField("showToolBar", &OpenWebParam::showToolBar)
        .StoredField("disableAndroidBackKeyEvent", &OpenWebParam::disableAndroidBackKeyEvent);
}
KILN_CLASS(OpenWebParam);

void OpenZephWebParam::Describe(Class<OpenZephWebParam>& type) {
    type.Summary("A page of the platform's own web site that the SDK opens, and how it shows it.")
        .Constructor<>()
        .StoredField("showRefresh", &OpenZephWebParam::showRefresh)
        .StoredField("showShare", &OpenZephWebParam::showShare)
        .StoredField("showBack", &OpenZephWebParam::showBack)
        .StoredField("appendPlatform", &OpenZephWebParam::appendPlatform)
        .StoredField("enableWebCache", &OpenZephWebParam::enableWebCache)
        .StoredField("backgroundColorHexString", &OpenZephWebParam::backgroundColorHexString)
        .StoredField("openSafeMargin", &OpenZephWebParam::openSafeMargin)
        .StoredField("interceptConfig", &OpenZephWebParam::interceptConfig);
}
KILN_CLASS(OpenZephWebParam);

void ContactsButtonConfig::Describe(Class<ContactsButtonConfig>& type) {
    type.Summary("How the SDK's contacts button looks and whether it can be clicked.")
        .Constructor<>()
        .StoredField("defaultType", &ContactsButtonConfig::defaultType)
        .StoredField("enableClick", &ContactsButtonConfig::enableClick)
        .StoredField("hidden", &ContactsButtonConfig::hidden)
        .StoredField("text", &ContactsButtonConfig::text)
        .StoredField("textSize", &ContactsButtonConfig::textSize)
        .StoredField("priorityLevel", &ContactsButtonConfig::priorityLevel);
}
KILN_CLASS(ContactsButtonConfig);

void FacebookMessengerShareContent::Describe(Class<FacebookMessengerShareContent>& type) {
    type.Summary("What a share through the social network's messenger carries.")
        .Constructor<>()
        .StoredField("PageId", &FacebookMessengerShareContent::PageId)
        .StoredField("Title", &FacebookMessengerShareContent::Title)
        .StoredField("SubTitle", &FacebookMessengerShareContent::SubTitle)
        .StoredField("ActionButtonText", &FacebookMessengerShareContent::ActionButtonText)
        .StoredField("ActionUrl", &FacebookMessengerShareContent::ActionUrl)
        .StoredField("ImageUrl", &FacebookMessengerShareContent::ImageUrl);
}
KILN_CLASS(FacebookMessengerShareContent);

void FacebookUser::Describe(Class<FacebookUser>& type) {
    type.Summary("One Facebook friend.")
        .Constructor<>()
        .StoredField("FBid", &FacebookUser::FBid)
        .StoredField("FBName", &FacebookUser::FBName)
        .StoredField("FBFirstName", &FacebookUser::FBFirstName)
        .StoredField("FBLastName", &FacebookUser::FBLastName)
        .StoredField("FBUrl", &FacebookUser::FBUrl);
}
KILN_CLASS(FacebookUser);

void ZephPermissionStatus::Describe(Class<ZephPermissionStatus>& type) {
    type.Summary("What the SDK says of a permission: granted, denied, or whether it may still ask.")
        .Constant("CanShowRequestPermissionUI", CanShowRequestPermissionUI)
        .Constant("PermissionGranted", PermissionGranted)
        .Constant("PermissionDenied", PermissionDenied);
}
KILN_CLASS(ZephPermissionStatus);

KILN_ENUM(ZephPermission, RecordAudio, Camera, ExactAlarm, Notification, ScreenCapture, Contacts);
KILN_ENUM_SUMMARY(ZephPermission, "The device permissions that the SDK asks for.");
KILN_ENUM(LoginChannel, Unknown, Guest, Facebook, Pelquin, AppleSign, GameCenter, GooglePlay, SnapChat, Line);
KILN_ENUM_SUMMARY(LoginChannel, "The channels that the player can sign in with.");
KILN_ENUM(LinkChannel, Facebook, Pelquin, AppleSign, GameCenter, GooglePlay, SnapChat);
KILN_ENUM_SUMMARY(LinkChannel, "The channels that an account can be linked to.");
KILN_ENUM(SDKLanguage, System, ZhCn, ZhHk, En, Dutch, French, German, Italian, Japanese, Portuguese, Russian, Spanish,
          Korea, Arabic, Swedish, Danish, Turkish, Polish);
KILN_ENUM_SUMMARY(SDKLanguage, "The languages that the SDK's screens speak.");
KILN_ENUM(AndroidHapticFeedbackType, TYPE_LONG_PRESS, TYPE_CLOCK_TICK, TYPE_CONTEXT_CLICK, TYPE_EFFECT_TICK,
          TYPE_EFFECT_CLICK, TYPE_EFFECT_HEAVY_CLICK, TYPE_EFFECT_DOUBLE_CLICK);
KILN_ENUM_SUMMARY(AndroidHapticFeedbackType, "The kinds of Android haptic feedback.");
KILN_ENUM(WebAuthTokenType, APP_AUTH, STORE_AUTH);
KILN_ENUM_SUMMARY(WebAuthTokenType, "The kinds of web sign-in token.");
KILN_ENUM(VolumeType, CURRENT_VOLUME, MIN_VOLUME, MAX_VOLUME);
KILN_ENUM_SUMMARY(VolumeType, "Which volume the SDK reads: the current one, the lowest or the highest.");
KILN_ENUM(ATTrackingStatus, ATTrackingStatus_Unknow, ATTrackingStatus_NotNeed, ATTrackingStatus_Authorized,
          ATTrackingStatus_Denied);
KILN_ENUM_SUMMARY(ATTrackingStatus, "Whether iOS lets the app track the player across apps.");
KILN_ENUM(IOSFeedBackType, FeedbackTypeLight, FeedbackTypeMedium, FeedbackTypeHeavy, FeedbackTypeSelection,
          FeedbackTypeMuteSwitchSystem);
KILN_ENUM_SUMMARY(IOSFeedBackType, "The kinds of iOS haptic feedback.");
KILN_ENUM(AiHelpShowConversationMoment, Never, Always, AfterMarkingUnhelpful, OnlyInAnswerPage);
KILN_ENUM_SUMMARY(AiHelpShowConversationMoment, "When the support screens offer a conversation with a person.");
KILN_ENUM(LeaderBoardTimeSpan, TimeSpanDaily, TimeSpanWeekly, TimeSpanAllTime);
KILN_ENUM_SUMMARY(LeaderBoardTimeSpan, "Over which time a leaderboard counts.");
KILN_ENUM(LeaderBoardPlayerScope, CollectionPublic, CollectionFriends);
KILN_ENUM_SUMMARY(LeaderBoardPlayerScope, "Whose scores a leaderboard shows.");

}  // namespace zib::sdk
