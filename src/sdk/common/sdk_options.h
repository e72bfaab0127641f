/*
 * Plain option records and enumerations that carry settings and codes between callers and the SDK
 * bridge. Each record starts from its member defaults, so a caller sets just what should differ,
 * and declares a `Describe` hook that takes its `kiln::Class`. Optional texts tell null from
 * empty. The enumerations carry numbers: `LoginChannel`, for one, is cast to `int32_t` when it
 * becomes the text of an event.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/reflect/fwd.h"

// The option records that callers of the platform SDK fill in, and the values that the SDK fixes.

namespace zib::sdk {

// Its texts start as null, unlike those of `ContactsButtonConfig`, which start as empty strings;
// code that tests `has_value()` sees the two differently.
struct DeepLinkPageParam {
    static void Describe(kiln::Class<DeepLinkPageParam>& type);

    std::optional<std::string> Title;
    std::optional<std::string> Desc;
    int32_t TemplateID = 0;
    std::optional<std::string> ShareImage;
};

struct OpenWebParam {
    static void Describe(kiln::Class<OpenWebParam>& type);

    bool enableForward = true;
    bool enableGoback = true;
    bool enableRefresh = true;
    bool showToolBar = true;
    bool disableAndroidBackKeyEvent = false;
};

struct OpenZephWebParam {
    static void Describe(kiln::Class<OpenZephWebParam>& type);

    bool showRefresh = true;
    bool showShare = true;
    bool showBack = true;
    bool appendPlatform = true;
    bool enableWebCache = false;
    // Red, green and blue as two hex digits each, so the default is opaque white.
    std::optional<std::string> backgroundColorHexString = "#ffffff";
    bool openSafeMargin = true;
    std::optional<std::string> interceptConfig = "";
};

struct ContactsButtonConfig {
    static void Describe(kiln::Class<ContactsButtonConfig>& type);

    bool defaultType = true;
    bool enableClick = true;
    bool hidden = false;
    std::optional<std::string> text = "";
    int32_t textSize = 0;
    int32_t priorityLevel = 0;
};

struct FacebookMessengerShareContent {
    static void Describe(kiln::Class<FacebookMessengerShareContent>& type);

    std::optional<std::string> PageId = "";
    std::optional<std::string> Title = "";
    std::optional<std::string> SubTitle = "";
    std::optional<std::string> ActionButtonText = "";
    std::optional<std::string> ActionUrl = "";
    std::optional<std::string> ImageUrl = "";
};

/// One Facebook friend.
struct FacebookUser {
    static void Describe(kiln::Class<FacebookUser>& type);

    std::optional<std::string> FBid;
    std::optional<std::string> FBName;
    std::optional<std::string> FBFirstName;
    std::optional<std::string> FBLastName;
    std::optional<std::string> FBUrl;
};

// Holds no state: the codes are plain `int32_t` constants, so a status number compares with them
// without a cast.
struct ZephPermissionStatus {
    static void Describe(kiln::Class<ZephPermissionStatus>& type);

    static constexpr int32_t CanShowRequestPermissionUI = 0;
    static constexpr int32_t PermissionGranted = 1;
    static constexpr int32_t PermissionDenied = 2;
};

enum class ZephPermission { RecordAudio, Camera, ExactAlarm, Notification, ScreenCapture, Contacts };

// The values are explicit and have gaps (5 is followed by 9, then 15), so don't renumber them or
// use them as array indexes. `event::ChannelNumber` sends the bare number, so `Line` becomes the
// text "15".
enum class LoginChannel {
    Unknown = -1,
    Guest = 0,
    Facebook = 1,
    Pelquin = 2,
    AppleSign = 3,
    GameCenter = 4,
    GooglePlay = 5,
    SnapChat = 9,
    Line = 15
};

// Each channel here has the same number as its namesake in `LoginChannel`; keep the two in step.
// `Guest` and `Line` have no counterpart here.
enum class LinkChannel { Facebook = 1, Pelquin = 2, AppleSign = 3, GameCenter = 4, GooglePlay = 5, SnapChat = 9 };

// Numbered by position from `System` = 0, so a language inserted in the middle shifts the number
// of every later one; append instead.
enum class SDKLanguage {
    System,
    ZhCn,
    ZhHk,
    En,
    Dutch,
    French,
    German,
    Italian,
    Japanese,
    Portuguese,
    Russian,
    Spanish,
    Korea,
    Arabic,
    Swedish,
    Danish,
    Turkish,
    Polish
};

// Counts up from 1, so `TYPE_EFFECT_DOUBLE_CLICK` is 7 and a zero matches no enumerator.
enum class AndroidHapticFeedbackType {
    TYPE_LONG_PRESS = 1,
    TYPE_CLOCK_TICK,
    TYPE_CONTEXT_CLICK,
    TYPE_EFFECT_TICK,
    TYPE_EFFECT_CLICK,
    TYPE_EFFECT_HEAVY_CLICK,
    TYPE_EFFECT_DOUBLE_CLICK
};

enum class WebAuthTokenType { APP_AUTH, STORE_AUTH };
enum class VolumeType { CURRENT_VOLUME, MIN_VOLUME, MAX_VOLUME };

// Kinds of the iOS path, which Android accepts and ignores.
enum class ATTrackingStatus {
    ATTrackingStatus_Unknow,
    ATTrackingStatus_NotNeed,
    ATTrackingStatus_Authorized,
    ATTrackingStatus_Denied
};
enum class IOSFeedBackType {
    FeedbackTypeLight,
    FeedbackTypeMedium,
    FeedbackTypeHeavy,
    FeedbackTypeSelection,
    FeedbackTypeMuteSwitchSystem
};
/// When the support screens offer a conversation with a person.
enum class AiHelpShowConversationMoment { Never = 1, Always = 2, AfterMarkingUnhelpful = 3, OnlyInAnswerPage = 4 };

enum class LeaderBoardTimeSpan { TimeSpanDaily, TimeSpanWeekly, TimeSpanAllTime };
enum class LeaderBoardPlayerScope { CollectionPublic, CollectionFriends };

}  // namespace zib::sdk
