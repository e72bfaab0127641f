/*
 * Describes the SDK's option records and enums by name, with a help text for each entry. A
 * record's `Describe` chains its summary, constructor and fields, and `KILN_CLASS` after it names
 * the type; an enum has a `KILN_ENUM` list of its values and a `KILN_ENUM_SUMMARY` with their
 * meanings. Nothing here opens a page, asks for a permission or signs in. A new field or value
 * needs its entry and its text here, next to those of its type.
 */
#include "sdk/common/sdk_options.h"

#include "platform/reflect/class.h"

namespace zib::sdk {

using kiln::Class;

// The name in quotes and the member pointer are separate arguments, so renaming a member in C++
// leaves the described name as it was until the string is changed too.
void DeepLinkPageParam::Describe(Class<DeepLinkPageParam>& type) {
    // Each `Doc` belongs to the entry just before it in the chain, so an entry and its text have
    // to be moved together.
    type.Summary("The page that a deep link opens, and what it passes to it.")
        .Constructor<>()
        .Doc("Makes a page with no title, description or picture and template 0.")
        .StoredField("Title", &DeepLinkPageParam::Title)
        .Doc("The page's title.")
        .StoredField("Desc", &DeepLinkPageParam::Desc)
        .Doc("The page's description, under its title.")
        .StoredField("TemplateID", &DeepLinkPageParam::TemplateID)
        .Doc("The number of the page template, as set up with the SDK.")
        .StoredField("ShareImage", &DeepLinkPageParam::ShareImage)
        .Doc("The URL of the page's picture.");
}
KILN_CLASS(DeepLinkPageParam);

void OpenWebParam::Describe(Class<OpenWebParam>& type) {
    // In the first four flags true turns something on; in `disableAndroidBackKeyEvent` true turns
    // something off. A new object shows everything, so a page without a reload button needs just
    // `enableRefresh` set to false.
    type.Summary("A web page that the SDK opens, and how it shows it.")
        .Constructor<>()
        .Doc("Makes the options with every button on and the back key working.")
        .StoredField("enableForward", &OpenWebParam::enableForward)
        .Doc("Whether the view offers a forward button.")
        .StoredField("enableGoback", &OpenWebParam::enableGoback)
        .Doc("Whether the view offers a back button.")
        .StoredField("enableRefresh", &OpenWebParam::enableRefresh)
        .Doc("Whether the view offers a reload button.")
        .StoredField("showToolBar", &OpenWebParam::showToolBar)
        .Doc("Whether the view shows its tool bar.")
        .StoredField("disableAndroidBackKeyEvent", &OpenWebParam::disableAndroidBackKeyEvent)
        .Doc("True to keep Android's back key from closing the view.");
}
KILN_CLASS(OpenWebParam);

void OpenZephWebParam::Describe(Class<OpenZephWebParam>& type) {
    // Here caching has to be asked for, since a new object has it off. The background is a text
    // with six hex digits after the "#", so the white that a new object starts with is "#ffffff".
    // `interceptConfig` is a text as well, and an empty one means that no interception rules are
    // set.
    type.Summary("A page of the platform's own web site that the SDK opens, and how it shows it.")
        .Constructor<>()
        .Doc("Makes the options with every button on, caching off and a white background.")
        .StoredField("showRefresh", &OpenZephWebParam::showRefresh)
        .Doc("Whether the view offers a reload item.")
        .StoredField("showShare", &OpenZephWebParam::showShare)
        .Doc("Whether the view offers a share item.")
        .StoredField("showBack", &OpenZephWebParam::showBack)
        .Doc("Whether the view offers a back button.")
        .StoredField("appendPlatform", &OpenZephWebParam::appendPlatform)
        .Doc("Whether the platform's name is added to the URL's query.")
        .StoredField("enableWebCache", &OpenZephWebParam::enableWebCache)
        .Doc("Whether the view caches pages.")
        .StoredField("backgroundColorHexString", &OpenZephWebParam::backgroundColorHexString)
        .Doc("The view's background as \"#rrggbb\".")
        .StoredField("openSafeMargin", &OpenZephWebParam::openSafeMargin)
        .Doc("Whether the page keeps clear of the screen's notch and rounded corners.")
        .StoredField("interceptConfig", &OpenZephWebParam::interceptConfig)
        .Doc("The SDK's interception rules for the view, as its text; empty for none.");
}
KILN_CLASS(OpenZephWebParam);

void ContactsButtonConfig::Describe(Class<ContactsButtonConfig>& type) {
    // `hidden` and `enableClick` are separate: a button can be shown and still not react to a
    // press, while a hidden one is left out whatever `enableClick` says. A `textSize` of 0 is not
    // a label of no size but leaves the choice to the SDK.
    type.Summary("How the SDK's contacts button looks and whether it can be clicked.")
        .Constructor<>()
        .Doc("Makes a visible, clickable button of the default look.")
        .StoredField("defaultType", &ContactsButtonConfig::defaultType)
        .Doc("Whether the button has the SDK's default look.")
        .StoredField("enableClick", &ContactsButtonConfig::enableClick)
        .Doc("Whether the button can be pressed.")
        .StoredField("hidden", &ContactsButtonConfig::hidden)
        .Doc("True to leave the button out.")
        .StoredField("text", &ContactsButtonConfig::text)
        .Doc("The button's label.")
        .StoredField("textSize", &ContactsButtonConfig::textSize)
        .Doc("The size of the label; 0 leaves it to the SDK.")
        .StoredField("priorityLevel", &ContactsButtonConfig::priorityLevel)
        .Doc("The button's priority among the others, as the SDK orders them.");
}
KILN_CLASS(ContactsButtonConfig);

void FacebookMessengerShareContent::Describe(Class<FacebookMessengerShareContent>& type) {
    // A new share has empty texts, not nil ones, so a field that was not filled in still reads as
    // a text.
    type.Summary("What a share through the social network's messenger carries.")
        .Constructor<>()
        .Doc("Makes a share with every text empty.")
        .StoredField("PageId", &FacebookMessengerShareContent::PageId)
        .Doc("The id of the page that the message comes from.")
        .StoredField("Title", &FacebookMessengerShareContent::Title)
        .Doc("The message's title.")
        .StoredField("SubTitle", &FacebookMessengerShareContent::SubTitle)
        .Doc("The line under the title.")
        .StoredField("ActionButtonText", &FacebookMessengerShareContent::ActionButtonText)
        .Doc("The label of the message's button.")
        .StoredField("ActionUrl", &FacebookMessengerShareContent::ActionUrl)
        .Doc("Where the message's button leads.")
        .StoredField("ImageUrl", &FacebookMessengerShareContent::ImageUrl)
        .Doc("The URL of the message's picture.");
}
KILN_CLASS(FacebookMessengerShareContent);

void FacebookUser::Describe(Class<FacebookUser>& type) {
    // In contrast to the messenger share above, texts here start as nil. A script has to allow for
    // nil in each of them before joining it to another text, which in Lua is an error.
    type.Summary("One Facebook friend.")
        .Constructor<>()
        .Doc("Makes a friend with every text nil.")
        .StoredField("FBid", &FacebookUser::FBid)
        .Doc("The friend's id on the social network.")
        .StoredField("FBName", &FacebookUser::FBName)
        .Doc("The friend's full name.")
        .StoredField("FBFirstName", &FacebookUser::FBFirstName)
        .Doc("The friend's first name.")
        .StoredField("FBLastName", &FacebookUser::FBLastName)
        .Doc("The friend's last name.")
        .StoredField("FBUrl", &FacebookUser::FBUrl)
        .Doc("The URL of the friend's picture.");
}
KILN_CLASS(FacebookUser);

// This type has constants only, with no constructor and no fields: it is a set of named numbers to
// compare a permission's status with.
void ZephPermissionStatus::Describe(Class<ZephPermissionStatus>& type) {
    // Compare with the constants instead of testing the number as a condition: Lua takes 0 for
    // true, so all three states would pass such a test. 0 is not a refusal either; it is the state
    // in which asking still brings up the system's question.
    type.Summary("What the SDK says of a permission: granted, denied, or whether it may still ask.")
        .Constant("CanShowRequestPermissionUI", CanShowRequestPermissionUI)
        .Doc("0: the permission is not yet decided, so asking for it shows the system's question.")
        .Constant("PermissionGranted", PermissionGranted)
        .Doc("1: the player allowed it.")
        .Constant("PermissionDenied", PermissionDenied)
        .Doc("2: the player refused it.");
}
KILN_CLASS(ZephPermissionStatus);

// The values name what the SDK asks for, while the answer to such a request is one of the
// `ZephPermissionStatus` numbers.
KILN_ENUM(ZephPermission, RecordAudio, Camera, ExactAlarm, Notification, ScreenCapture, Contacts);
// Two entries differ from what their names suggest. `ExactAlarm` has no question to show, so the
// player has to be sent to the system's settings. `ScreenCapture` is about reading the stored
// pictures to notice a screenshot, not about recording the screen.
KILN_ENUM_SUMMARY(ZephPermission, "The device permissions that the SDK asks for.",
                  "RecordAudio: The microphone, for recording sound.", "Camera: The camera.",
                  "ExactAlarm: Alarms at an exact time; granted in the system's settings, not by a question.",
                  "Notification: Showing notifications; what the push service asks for.",
                  "ScreenCapture: Reading the device's pictures, so that a screenshot can be noticed.",
                  "Contacts: Reading the player's contacts.");
// `Unknown` is a real answer that code has to expect, since a sign-in screen may be closed before
// a channel is picked.
KILN_ENUM(LoginChannel, Unknown, Guest, Facebook, Pelquin, AppleSign, GameCenter, GooglePlay, SnapChat, Line);
// A guest account exists on the device alone, so it is the one entry here with no outside account
// behind it.
KILN_ENUM_SUMMARY(LoginChannel, "The channels that the player can sign in with.",
                  "Unknown: No channel is known, as when a sign-in screen is cancelled before one is picked.",
                  "Guest: A guest account, kept on this device only.", "Facebook: A Facebook account.",
                  "Pelquin: The publisher's own account.", "AppleSign: Sign in with Apple.",
                  "GameCenter: Apple's Game Center.", "GooglePlay: Google Play Games.", "SnapChat: A Snapchat account.",
                  "Line: A LINE account.");
// A shorter list than `LoginChannel`: `Unknown`, `Guest` and `Line` are missing. The shared names
// therefore stand at other positions, with `Facebook` first here and third there, so go from one
// enum to the other by name and not by number.
KILN_ENUM(LinkChannel, Facebook, Pelquin, AppleSign, GameCenter, GooglePlay, SnapChat);
KILN_ENUM_SUMMARY(LinkChannel, "The channels that an account can be linked to.", "Facebook: A Facebook account.",
                  "Pelquin: The publisher's own account.", "AppleSign: Sign in with Apple.",
                  "GameCenter: Apple's Game Center.", "GooglePlay: Google Play Games.",
                  "SnapChat: A Snapchat account.");
// The list starts with `System`, which stands for the device's setting and not for a language of
// its own.
KILN_ENUM(SDKLanguage, System, ZhCn, ZhHk, En, Dutch, French, German, Italian, Japanese, Portuguese, Russian, Spanish,
          Korea, Arabic, Swedish, Danish, Turkish, Polish);
// The codes are not uniform: Simplified Chinese is "CN", Traditional Chinese "ZH_T" and Japanese
// "JP". Because an unknown code falls back to English, a mistyped one gives English screens and
// not an error. Korean, Arabic, Swedish and Danish have no code, so `UpdateSDKLang` cannot select
// them.
KILN_ENUM_SUMMARY(SDKLanguage, "The languages that the SDK's screens speak.", "System: The device's own language.",
                  "ZhCn: Simplified Chinese; `UpdateSDKLang` picks it for \"CN\".",
                  "ZhHk: Traditional Chinese; `UpdateSDKLang` picks it for \"ZH_T\".",
                  "En: English; `UpdateSDKLang` picks it for \"EN\" and for any code it does not know.",
                  "Dutch: Dutch, for \"NL\".", "French: French, for \"FR\".", "German: German, for \"DE\".",
                  "Italian: Italian, for \"IT\".", "Japanese: Japanese, for \"JP\".",
                  "Portuguese: Portuguese, for \"PT\".", "Russian: Russian, for \"RU\".",
                  "Spanish: Spanish, for \"ES\".", "Korea: Korean; no code of `UpdateSDKLang` picks it.",
                  "Arabic: Arabic; no code of `UpdateSDKLang` picks it.",
                  "Swedish: Swedish; no code of `UpdateSDKLang` picks it.",
                  "Danish: Danish; no code of `UpdateSDKLang` picks it.", "Turkish: Turkish, for \"TR\".",
                  "Polish: Polish, for \"PL\".");
// These kinds are for Android alone; the iOS ones are in `IOSFeedBackType`, and the two lists do
// not match entry by entry.
KILN_ENUM(AndroidHapticFeedbackType, TYPE_LONG_PRESS, TYPE_CLOCK_TICK, TYPE_CONTEXT_CLICK, TYPE_EFFECT_TICK,
          TYPE_EFFECT_CLICK, TYPE_EFFECT_HEAVY_CLICK, TYPE_EFFECT_DOUBLE_CLICK);
// `DoVibrate` reaches three of the seven kinds: `Light` gives the long press, `Medium` the plain
// click and `Heavy` the strong click.
KILN_ENUM_SUMMARY(AndroidHapticFeedbackType, "The kinds of Android haptic feedback.",
                  "TYPE_LONG_PRESS: The buzz of a long press; what `DoVibrate` gives for `Light`.",
                  "TYPE_CLOCK_TICK: A faint tick, as of a clock's hand being set.",
                  "TYPE_CONTEXT_CLICK: The click of opening a context menu.", "TYPE_EFFECT_TICK: A short, light tick.",
                  "TYPE_EFFECT_CLICK: A plain click; what `DoVibrate` gives for `Medium`.",
                  "TYPE_EFFECT_HEAVY_CLICK: A strong click; what `DoVibrate` gives for `Heavy`.",
                  "TYPE_EFFECT_DOUBLE_CLICK: Two clicks in quick succession.");
// Each value stands for a text that the token is asked for with, "appAuth" or "storeAuth".
KILN_ENUM(WebAuthTokenType, APP_AUTH, STORE_AUTH);
// A number that is neither value asks for the app's token, so a wrong number yields a token of the
// other kind instead of a failure.
KILN_ENUM_SUMMARY(
    WebAuthTokenType, "The kinds of web sign-in token.",
    "APP_AUTH: The token of the app's own web pages, asked for as \"appAuth\"; also what any other number asks for.",
    "STORE_AUTH: The token of the web store, asked for as \"storeAuth\".");
// The value picks which figure is read; it does not set a volume.
KILN_ENUM(VolumeType, CURRENT_VOLUME, MIN_VOLUME, MAX_VOLUME);
// The lowest volume need not be 0, so a slider should use all three readings. With a lowest of 1,
// a highest of 11 and a current volume of 6, the position is (6 - 1) / (11 - 1), which is one
// half.
KILN_ENUM_SUMMARY(VolumeType, "Which volume the SDK reads: the current one, the lowest or the highest.",
                  "CURRENT_VOLUME: The stream's volume now.", "MIN_VOLUME: The lowest volume the stream can be set to.",
                  "MAX_VOLUME: The highest volume the stream can be set to.");
// The names repeat the enum's own name as a prefix, so scripts and C++ have to write them in full.
KILN_ENUM(ATTrackingStatus, ATTrackingStatus_Unknow, ATTrackingStatus_NotNeed, ATTrackingStatus_Authorized,
          ATTrackingStatus_Denied);
// On Android the answer is `ATTrackingStatus_NotNeed`, so a feature that waits for
// `ATTrackingStatus_Authorized` alone would stay off there. Treat both as permission to go on.
KILN_ENUM_SUMMARY(
    ATTrackingStatus, "Whether iOS lets the app track the player across apps.",
    "ATTrackingStatus_Unknow: The player has not been asked yet.",
    "ATTrackingStatus_NotNeed: No consent is needed; what `CheckTrackingStatus` always answers on Android.",
    "ATTrackingStatus_Authorized: The player allowed tracking.",
    "ATTrackingStatus_Denied: The player refused tracking, or the device forbids it.");
// Shared code has to pick between this enum and `AndroidHapticFeedbackType` by platform, as these
// kinds have no effect on Android.
KILN_ENUM(IOSFeedBackType, FeedbackTypeLight, FeedbackTypeMedium, FeedbackTypeHeavy, FeedbackTypeSelection,
          FeedbackTypeMuteSwitchSystem);
KILN_ENUM_SUMMARY(IOSFeedBackType, "The kinds of iOS haptic feedback.",
                  "FeedbackTypeLight: A light tap; iOS only, ignored on Android.",
                  "FeedbackTypeMedium: A medium tap; iOS only.", "FeedbackTypeHeavy: A heavy tap; iOS only.",
                  "FeedbackTypeSelection: The tick of a selection changing; iOS only.",
                  "FeedbackTypeMuteSwitchSystem: The system's feedback, which the mute switch silences; iOS only.");
// The values range from no offer at all to an offer on every screen, with two in between that
// depend on where the player is or what they did.
KILN_ENUM(AiHelpShowConversationMoment, Never, Always, AfterMarkingUnhelpful, OnlyInAnswerPage);
// `AfterMarkingUnhelpful` waits for the player's verdict on an answer, whereas `OnlyInAnswerPage`
// needs no verdict, just an open answer.
KILN_ENUM_SUMMARY(AiHelpShowConversationMoment, "When the support screens offer a conversation with a person.",
                  "Never: The support screens offer no conversation.",
                  "Always: A conversation is offered on every support screen.",
                  "AfterMarkingUnhelpful: A conversation is offered once the player marks an answer unhelpful.",
                  "OnlyInAnswerPage: A conversation is offered on the page of an answer only.");
// Works together with `LeaderBoardPlayerScope`: one picks the time, the other the players, and a
// board is the combination of both.
KILN_ENUM(LeaderBoardTimeSpan, TimeSpanDaily, TimeSpanWeekly, TimeSpanAllTime);
// An unknown number widens the span to all time instead of failing, so a wrong value shows up as a
// board with more scores than expected.
KILN_ENUM_SUMMARY(LeaderBoardTimeSpan, "Over which time a leaderboard counts.", "TimeSpanDaily: The scores of today.",
                  "TimeSpanWeekly: The scores of this week.",
                  "TimeSpanAllTime: Every score ever; also what any other number gives.");
// An unknown number falls back to the wider choice here too; with both numbers unknown, the result
// is the board of every player over all time.
KILN_ENUM(LeaderBoardPlayerScope, CollectionPublic, CollectionFriends);
KILN_ENUM_SUMMARY(LeaderBoardPlayerScope, "Whose scores a leaderboard shows.",
                  "CollectionPublic: Every player's scores; also what any other number gives.",
                  "CollectionFriends: The scores of the player's friends only.");

}  // namespace zib::sdk
