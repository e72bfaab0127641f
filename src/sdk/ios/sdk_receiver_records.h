/*
 * Plain data holders for answers that arrive from the iOS side: they have no logic, links to one
 * another or shared state. Each type has a static `Describe` that receives the `kiln::Class` of
 * that same type, so the record can be described to reflection without an instance. Text members
 * are optional, which keeps an absent value apart from an empty one, while numbers and flags fall
 * back to 0 and false and lose that difference. Nested data mostly stays as text, so whoever needs
 * it has to parse it in a second step.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/fwd.h"
#include "sdk/common/sdk_options.h"

// The content records of the platform SDK's iOS receiver: each command's content is the JSON text of one, read by
// member name; a member that is missing keeps its default. Which command carries which record is settled on iOS.

namespace zib::sdk::ios {

struct InitResult {
    static void Describe(kiln::Class<InitResult>& type);

    // Starts false so that content without this key reads as a failure; the `success` flags in the
    // records below do the same. For example, `{"lawRegion":2}` gives `success` false, `msg`
    // without a value, `cmpSwitch` false and `lawRegion` 2.
    bool success = false;
    std::optional<std::string> msg;
    bool cmpSwitch = false;
    int32_t lawRegion = 0;
};

struct CodeResult {
    static void Describe(kiln::Class<CodeResult>& type);

    // A missing code and a sent 0 look the same here, and the record has no second member to tell
    // them apart.
    int32_t code = 0;
};

struct BoolResult {
    static void Describe(kiln::Class<BoolResult>& type);

    bool boolResult = false;
};

struct LoginInfo {
    static void Describe(kiln::Class<LoginInfo>& type);

    std::optional<std::string> aid;
    std::optional<std::string> token;
    std::optional<std::string> uname;
    std::optional<std::string> gid;
    int32_t adultState = 0;
    int32_t channel = 0;
    bool success = false;
    int32_t code = 0;
    // Held as text, not as a nested record: the channel user inside it takes a second read, as a
    // `ZephChannelUserInfo`. Check for a value before parsing.
    std::optional<std::string> extra;
};

struct UserInfo {
    static void Describe(kiln::Class<UserInfo>& type);

    std::optional<std::string> aid;
    std::optional<std::string> gid;
    std::optional<std::string> token;
    std::optional<std::string> uname;
    int32_t adultState = 0;
    int32_t channel = 0;
    std::optional<std::string> linkChannels;
    bool success = false;
    std::optional<std::string> extra;
    // Text here, though `LoginInfo::code` is a number, so the two can't be compared or copied
    // directly. Being optional, it does show whether a code was sent.
    std::optional<std::string> code;
    std::optional<std::string> linkChannelUserInfo;
};

struct CommonCallBackResult {
    static void Describe(kiln::Class<CommonCallBackResult>& type);

    std::optional<std::string> msg;
    int32_t code = 0;
    // Independent of `code`: `{"code":0}` still leaves this false, so a zero code alone doesn't
    // make the answer a success.
    bool success = false;
};

struct FetchOrder {
    static void Describe(kiln::Class<FetchOrder>& type);

    std::optional<std::string> orderNum;
    int32_t orderStatus = 0;
    std::optional<std::string> productID;
    std::optional<std::string> goodsID;
    bool success = false;
    std::optional<std::string> msg;
};

// Repeats the members of `UserInfo` and adds the link status, the current link channel with its
// info, and a message. The two types share no base, so a member added to one doesn't appear in the
// other.
struct LinkResult {
    static void Describe(kiln::Class<LinkResult>& type);

    std::optional<std::string> aid;
    std::optional<std::string> gid;
    std::optional<std::string> token;
    std::optional<std::string> uname;
    int32_t adultState = 0;
    int32_t channel = 0;
    bool success = false;
    int32_t linkStatus = 0;
    std::optional<std::string> linkChannels;
    int32_t currentLinkChannel = 0;
    std::optional<std::string> msg;
    std::optional<std::string> extra;
    std::optional<std::string> code;
    std::optional<std::string> linkChannelUserInfo;
    std::optional<std::string> currentLinkChannelInfo;
};

/// The signed-in channel's user, inside a login answer's "extra".
struct ZephChannelUserInfo {
    static void Describe(kiln::Class<ZephChannelUserInfo>& type);

    std::optional<std::string> channelUserIconUrl;
    std::optional<std::string> channelUserId;
    std::optional<std::string> channelUserName;
    std::optional<std::string> channelUserLastName;
    std::optional<std::string> channelUserFirstName;
    std::optional<std::string> privacyInfo;
};

/// The same record, under the name that scripts know it by where a result carries it.
struct ExtraResult : ZephChannelUserInfo {
    // Needed although the base has one: the base's version takes `Class<ZephChannelUserInfo>`,
    // which is a different type from `Class<ExtraResult>`, and this declaration hides it.
    static void Describe(kiln::Class<ExtraResult>& type);
};

struct IapResult {
    static void Describe(kiln::Class<IapResult>& type);

    std::optional<std::string> aid;
    std::optional<std::string> orderNum;
    // Kept as text, so the amount stays exactly as it was sent; convert it before doing
    // arithmetic.
    std::optional<std::string> price;
    std::optional<std::string> extInfo;
    bool success = false;
    bool restore = false;
    std::optional<std::string> currency;
    int32_t code = 0;
    std::optional<std::string> msg;
    // Nothing here makes `success`, `restore` and `pending` exclude one another.
    // `{"pending":true}` leaves `success` false, so code that tests only `success` would take a
    // pending purchase for a failed one.
    bool pending = false;
    std::optional<std::string> productID;
    int32_t payment = 0;
};

struct FBFriendsResult {
    static void Describe(kiln::Class<FBFriendsResult>& type);

    bool success = false;
    std::optional<std::string> friends;
    std::optional<std::string> after;
    // False when absent, so a loop that runs on this flag ends instead of asking again.
    bool hasNext = false;
};

struct FBInviteFriendsResult {
    static void Describe(kiln::Class<FBInviteFriendsResult>& type);

    bool success = false;
    int32_t code = 0;
    std::optional<std::string> requestId;
    std::optional<std::string> requestRecipients;
    std::optional<std::string> msg;
};

struct shareResult {
    static void Describe(kiln::Class<shareResult>& type);

    bool success = false;
    std::optional<std::string> activityType;
};

struct ErrorResult {
    static void Describe(kiln::Class<ErrorResult>& type);

    int32_t code = 0;
    // The member name is what gets matched: content that spells the key `extra`, as other records
    // do, leaves this without a value.
    std::optional<std::string> extro;
};

struct AgeGateResult {
    static void Describe(kiln::Class<AgeGateResult>& type);

    int32_t ageState = 0;
    int32_t admobLawRegion = 0;
    std::optional<std::string> ageRating;
};

struct SaveGameDataResult {
    static void Describe(kiln::Class<SaveGameDataResult>& type);

    bool success = false;
};

struct FetchGameDataResult {
    static void Describe(kiln::Class<FetchGameDataResult>& type);

    bool success = false;
    // Separate from `success`: a successful fetch can still come without a value here, which
    // differs from one that brought empty text.
    std::optional<std::string> dataStr;
};

struct GoodsListResult {
    static void Describe(kiln::Class<GoodsListResult>& type);

    // The record has no success flag or code, so a missing value here is its only sign that no
    // list came.
    std::optional<std::string> dataStr;
};

struct SwithchAccountResult {
    static void Describe(kiln::Class<SwithchAccountResult>& type);

    int32_t targetChannel = 0;
};

struct FBFetchAppRequestId {
    static void Describe(kiln::Class<FBFetchAppRequestId>& type);

    std::optional<std::string> requestIds;
};

struct BitmijiSelectResult {
    static void Describe(kiln::Class<BitmijiSelectResult>& type);

    std::optional<std::string> iconUrl;
    // JSON has no raw byte type, so image bytes can only arrive here encoded as text and must be
    // decoded before use.
    std::optional<std::string> iconBytes;
};

struct FBFetchAppRequestInfo {
    static void Describe(kiln::Class<FBFetchAppRequestInfo>& type);

    std::optional<std::string> data;
    std::optional<std::string> msg;
    bool success = false;
};

struct FBDeleteAppRequestInfo {
    static void Describe(kiln::Class<FBDeleteAppRequestInfo>& type);

    std::optional<std::string> msg;
    bool success = false;
};

struct DeepLinkCreate {
    static void Describe(kiln::Class<DeepLinkCreate>& type);

    std::optional<std::string> msg;
    bool success = false;
    std::optional<std::string> url;
    std::optional<std::string> linkID;
    int32_t code = 0;
};

struct DeepLinkMatch {
    static void Describe(kiln::Class<DeepLinkMatch>& type);

    std::optional<std::string> extInfo;
    bool isFirstInstall = false;
    std::optional<std::string> linkID;
    std::optional<std::string> actionID;
    std::optional<std::string> shareImage;
};

struct LocalThirdLogin {
    static void Describe(kiln::Class<LocalThirdLogin>& type);

    int32_t channelID = 0;
    int32_t gameID = 0;
    int32_t code = 0;
    bool success = false;
    std::optional<std::string> platform;
    std::optional<std::string> data;
    std::optional<std::string> sdkUid;
    std::optional<std::string> sessionID;
    std::optional<std::string> msg;
    // These four names also occur in `ZephChannelUserInfo`, but here they sit directly in the
    // record and need no second parse.
    std::optional<std::string> channelUserFirstName;
    std::optional<std::string> channelUserLastName;
    std::optional<std::string> channelUserName;
    std::optional<std::string> channelUserIconUrl;
};

struct ZephDeviceInfo {
    static void Describe(kiln::Class<ZephDeviceInfo>& type);

    std::optional<std::string> udid;
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    std::optional<std::string> locationInfo;
};

struct ThirdAuthExcepthion {
    static void Describe(kiln::Class<ThirdAuthExcepthion>& type);

    int32_t channel = 0;
};

struct FacebookFriendsList {
    static void Describe(kiln::Class<FacebookFriendsList>& type);

    // A real list of records, unlike `FBFriendsResult::friends`, which is text. Without an
    // optional around it, a missing list and an empty one both have size 0.
    std::vector<FacebookUser> FriendsList;
};

}  // namespace zib::sdk::ios
