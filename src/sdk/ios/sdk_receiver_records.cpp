/*
 * Describes the records of the iOS SDK's answers to the engine's reflection. Each `Describe` sets
 * a summary and pairs member names with member pointers, and each `Doc` belongs to the field
 * registered just before it. The names are the JSON members that `ParseContent` matches, so
 * changing a name changes what is read from the native side. A member missing from a message keeps
 * its default and raises no error. The two records of a channel's user share one helper for their
 * fields.
 */
#include "sdk/ios/sdk_receiver_records.h"

#include "platform/reflect/class.h"

namespace zib::sdk::ios {

using kiln::Class;

// No code is registered, so a failed start shows only in `success` and `msg`. `lawRegion` is the
// region's own number, not a yes or no: the regions 2 and 4 are those where `AgeGateResult`
// reports that the ad network must ask for consent.
void InitResult::Describe(Class<InitResult>& type) {
    type.Summary("What the SDK answers when it has started, on iOS: the consent switch and the legal region.")
        .StoredField("success", &InitResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("msg", &InitResult::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("cmpSwitch", &InitResult::cmpSwitch)
        .Doc("Whether the consent platform is on, so that the privacy consent must be asked before ads.")
        .StoredField("lawRegion", &InitResult::lawRegion)
        .Doc("The legal region that the SDK places the player in, as its number.");
}
// A record needs this line as well as its `Describe`, which nothing else in this file calls.
KILN_CLASS(InitResult);

// With no success flag, the reader has to compare the code with 20000. A test for 0, the usual
// sign of success elsewhere, would take a good answer for a failure.
void CodeResult::Describe(Class<CodeResult>& type) {
    type.Summary("An answer of the SDK that is only a code, on iOS.")
        .StoredField("code", &CodeResult::code)
        .Doc("The code that the SDK answers, an `ErrorCode` or 20000 for success.");
}
KILN_CLASS(CodeResult);

// The member is `boolResult` here but `result` in `ContactsBoolResult`. One record cannot stand in
// for the other: the value would go unmatched and the default would be kept.
void BoolResult::Describe(Class<BoolResult>& type) {
    type.Summary("An answer of the SDK that is only a yes or no, on iOS.")
        .StoredField("boolResult", &BoolResult::boolResult)
        .Doc("The yes or no that the SDK answers.");
}
KILN_CLASS(BoolResult);

// Has the members of `ZephLoginInfo` except `msg`, so the SDK's reason for a failed login is not
// kept here. `ZephLoginDataModel` builds its dictionary from `ZephLoginInfo`, so a member added
// only to this record does not reach the game that way.
void LoginInfo::Describe(Class<LoginInfo>& type) {
    type.Summary("What the SDK answers to a login, on iOS: the account, its token and its channel.")
        .StoredField("aid", &LoginInfo::aid)
        .Doc("The SDK's account id.")
        .StoredField("token", &LoginInfo::token)
        .Doc("The account's sign-in token, for the game server to check.")
        .StoredField("uname", &LoginInfo::uname)
        .Doc("The account's user name.")
        .StoredField("gid", &LoginInfo::gid)
        .Doc("The account's global id, the same for every game of the maker.")
        .StoredField("adultState", &LoginInfo::adultState)
        .Doc("The age check's standing, an `EnumAgeState`; -2 when there is no account.")
        .StoredField("channel", &LoginInfo::channel)
        .Doc("The channel that the account signed in with, a `LoginChannel`.")
        .StoredField("success", &LoginInfo::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("code", &LoginInfo::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("extra", &LoginInfo::extra)
        .Doc("The signed-in channel's user as JSON text: a `ZephChannelUserInfo`.");
}
KILN_CLASS(LoginInfo);

// `linkChannels`, `extra` and `linkChannelUserInfo` are JSON texts inside the JSON answer, and
// each needs a parse of its own. The code is a text too, unlike in `LoginInfo`, so it is compared
// with "20000" and not with the number.
void UserInfo::Describe(Class<UserInfo>& type) {
    type.Summary("The signed-in account as the SDK reports it, on iOS, with its linked channels.")
        .StoredField("aid", &UserInfo::aid)
        .Doc("The SDK's account id.")
        .StoredField("gid", &UserInfo::gid)
        .Doc("The account's global id, the same for every game of the maker.")
        .StoredField("token", &UserInfo::token)
        .Doc("The account's sign-in token, for the game server to check.")
        .StoredField("uname", &UserInfo::uname)
        .Doc("The account's user name.")
        .StoredField("adultState", &UserInfo::adultState)
        .Doc("The age check's standing, an `EnumAgeState`; -2 when there is no account.")
        .StoredField("channel", &UserInfo::channel)
        .Doc("The channel that the account signed in with, a `LoginChannel`.")
        .StoredField("linkChannels", &UserInfo::linkChannels)
        .Doc("The channels linked to the account, as JSON text of `LoginChannel` numbers.")
        .StoredField("success", &UserInfo::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("extra", &UserInfo::extra)
        .Doc("The signed-in channel's user as JSON text: a `ZephChannelUserInfo`.")
        .StoredField("code", &UserInfo::code)
        .Doc("The SDK's code as text: 20000 on success, else an `ErrorCode`.")
        .StoredField("linkChannelUserInfo", &UserInfo::linkChannelUserInfo)
        .Doc("The linked channels' users, as JSON text by channel.");
}
KILN_CLASS(UserInfo);

// The message may be either empty or nil on success, so a reader has to allow for both and should
// take the outcome from `success`.
void CommonCallBackResult::Describe(Class<CommonCallBackResult>& type) {
    type.Summary("The answer of the SDK's calls that report only success and a message, on iOS.")
        .StoredField("msg", &CommonCallBackResult::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("code", &CommonCallBackResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("success", &CommonCallBackResult::success)
        .Doc("True when the SDK did what was asked.");
}
KILN_CLASS(CommonCallBackResult);

// `success` tells that the order could be looked up, not that it was paid; that is in
// `orderStatus`. The two ids belong to different sides, `productID` to the store and `goodsID` to
// the game, and cannot be swapped in a lookup.
void FetchOrder::Describe(Class<FetchOrder>& type) {
    type.Summary("A purchase order as the SDK reports it, on iOS.")
        .StoredField("orderNum", &FetchOrder::orderNum)
        .Doc("The SDK's order number.")
        .StoredField("orderStatus", &FetchOrder::orderStatus)
        .Doc("Where the order stands, an `OrderStatusCode`.")
        .StoredField("productID", &FetchOrder::productID)
        .Doc("The store's product id.")
        .StoredField("goodsID", &FetchOrder::goodsID)
        .Doc("The game's goods id.")
        .StoredField("success", &FetchOrder::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("msg", &FetchOrder::msg)
        .Doc("The SDK's message, empty or nil on success.");
}
KILN_CLASS(FetchOrder);

// Two channels appear side by side. `channel` and `extra` belong to the one signed in with,
// `currentLinkChannel` and `currentLinkChannelInfo` to the one just linked. If an account signed
// in with channel 1 links channel 3, `channel` stays 1 and `currentLinkChannel` is 3. As in
// `UserInfo`, the code is a text.
void LinkResult::Describe(Class<LinkResult>& type) {
    type.Summary("What the SDK answers to linking the account to a channel, on iOS.")
        .StoredField("aid", &LinkResult::aid)
        .Doc("The SDK's account id.")
        .StoredField("gid", &LinkResult::gid)
        .Doc("The account's global id, the same for every game of the maker.")
        .StoredField("token", &LinkResult::token)
        .Doc("The account's sign-in token, for the game server to check.")
        .StoredField("uname", &LinkResult::uname)
        .Doc("The account's user name.")
        .StoredField("adultState", &LinkResult::adultState)
        .Doc("The age check's standing, an `EnumAgeState`; -2 when there is no account.")
        .StoredField("channel", &LinkResult::channel)
        .Doc("The channel that the account signed in with, a `LoginChannel`.")
        .StoredField("success", &LinkResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("linkStatus", &LinkResult::linkStatus)
        .Doc("How the link ended, a `ChannelLinkStatus`.")
        .StoredField("linkChannels", &LinkResult::linkChannels)
        .Doc("The channels linked to the account, as JSON text of `LoginChannel` numbers.")
        .StoredField("currentLinkChannel", &LinkResult::currentLinkChannel)
        .Doc("The channel just linked, a `LoginChannel`.")
        .StoredField("msg", &LinkResult::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("extra", &LinkResult::extra)
        .Doc("The signed-in channel's user as JSON text: a `ZephChannelUserInfo`.")
        .StoredField("code", &LinkResult::code)
        .Doc("The SDK's code as text: 20000 on success, else an `ErrorCode`.")
        .StoredField("linkChannelUserInfo", &LinkResult::linkChannelUserInfo)
        .Doc("The linked channels' users, as JSON text by channel.")
        .StoredField("currentLinkChannelInfo", &LinkResult::currentLinkChannelInfo)
        .Doc("The user of the channel just linked, as JSON text of a `ZephChannelUserInfo`.");
}
KILN_CLASS(LinkResult);

namespace {

// Registers the same six fields for either record. The pointers are those of
// `ZephChannelUserInfo`, so `T` has to be that type or derive from it. The summary is left to the
// caller, since it differs between the two.
template <class T>
void DescribeChannelUser(Class<T>& type) {
    using U = ZephChannelUserInfo;
    type.StoredField("channelUserIconUrl", &U::channelUserIconUrl)
        .Doc("The URL of the channel user's picture.")
        .StoredField("channelUserId", &U::channelUserId)
        .Doc("The user's id on the channel.")
        .StoredField("channelUserName", &U::channelUserName)
        .Doc("The user's name on the channel.")
        .StoredField("channelUserLastName", &U::channelUserLastName)
        .Doc("The user's last name on the channel.")
        .StoredField("channelUserFirstName", &U::channelUserFirstName)
        .Doc("The user's first name on the channel.")
        .StoredField("privacyInfo", &U::privacyInfo)
        .Doc("What the channel says of the user's privacy choices, as its text; empty when it says nothing.");
}

}  // namespace

// Read by a second `ParseContent` call, from the "extra" text of a successful login.
// `OnProcessLoginReslut` then copies the six members one by one, so a member added to the helper
// reaches the game only when it is added there too.
void ZephChannelUserInfo::Describe(Class<ZephChannelUserInfo>& type) {
    type.Summary("The signed-in channel's user, inside a login answer's \"extra\".");
    DescribeChannelUser(type);
}
KILN_CLASS(ZephChannelUserInfo);

// Takes its fields from the shared helper, so a change there changes this record as well. A field
// meant for this record alone belongs after the helper call, not inside it.
void ExtraResult::Describe(Class<ExtraResult>& type) {
    type.Summary("What a login channel says of the player, on iOS: name, picture and privacy.");
    DescribeChannelUser(type);
}
KILN_CLASS(ExtraResult);

// `pending` and `restore` qualify the result and have to be read along with `success`: a pending
// payment is not settled yet, and a restored purchase is not a new sale. `price` is a text in the
// store's wording, so it is fit for display but not for sums; the currency comes separately.
void IapResult::Describe(Class<IapResult>& type) {
    type.Summary("What the SDK answers to a purchase, on iOS, a restored one included.")
        .StoredField("aid", &IapResult::aid)
        .Doc("The SDK's account id.")
        .StoredField("orderNum", &IapResult::orderNum)
        .Doc("The SDK's order number.")
        .StoredField("price", &IapResult::price)
        .Doc("The price paid, as the store words it.")
        .StoredField("extInfo", &IapResult::extInfo)
        .Doc("The game's own text, handed back as it was given to the purchase.")
        .StoredField("success", &IapResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("restore", &IapResult::restore)
        .Doc("True when this is an earlier purchase restored, not a new one.")
        .StoredField("currency", &IapResult::currency)
        .Doc("The currency's code, such as \"USD\".")
        .StoredField("code", &IapResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("msg", &IapResult::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("pending", &IapResult::pending)
        .Doc("True while the store has not yet settled the payment.")
        .StoredField("productID", &IapResult::productID)
        .Doc("The store's product id.")
        .StoredField("payment", &IapResult::payment)
        .Doc("The kind of payment, as the SDK numbers it.");
}
KILN_CLASS(IapResult);

// Holds one page of the list. While `hasNext` is true, `after` goes into the request for the next
// page, and the reader has to join the pages. With 60 friends at 25 a page, three answers come,
// with `hasNext` true, true and false.
void FBFriendsResult::Describe(Class<FBFriendsResult>& type) {
    type.Summary("The player's friends on the social network, on iOS.")
        .StoredField("success", &FBFriendsResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("friends", &FBFriendsResult::friends)
        .Doc("The friends of this page, as JSON text.")
        .StoredField("after", &FBFriendsResult::after)
        .Doc("The cursor that asks for the next page; empty on the last.")
        .StoredField("hasNext", &FBFriendsResult::hasNext)
        .Doc("Whether another page of friends follows.");
}
KILN_CLASS(FBFriendsResult);

// One invitation has one `requestId` but may have several recipients, so inviting three friends
// gives one id and a JSON text with three entries. That text has to be parsed before the friends
// can be counted.
void FBInviteFriendsResult::Describe(Class<FBInviteFriendsResult>& type) {
    type.Summary("What the SDK answers to an invitation sent to friends on the social network, on iOS.")
        .StoredField("success", &FBInviteFriendsResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("code", &FBInviteFriendsResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("requestId", &FBInviteFriendsResult::requestId)
        .Doc("The id of the request that the invitation sent.")
        .StoredField("requestRecipients", &FBInviteFriendsResult::requestRecipients)
        .Doc("The ids of the friends invited, as JSON text.")
        .StoredField("msg", &FBInviteFriendsResult::msg)
        .Doc("The SDK's message, empty or nil on success.");
}
KILN_CLASS(FBInviteFriendsResult);

// Carries no code and no message, so a share that did not go through comes without a reason.
void shareResult::Describe(Class<shareResult>& type) {
    type.Summary("What the SDK answers to a share, on iOS.")
        .StoredField("success", &shareResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("activityType", &shareResult::activityType)
        .Doc("Where the player shared to, as iOS names it.");
}
KILN_CLASS(shareResult);

// The record is itself the error, so it has no success flag. In the `ErrorCode` of
// `ZEPHSDKiOSAPI`, 0 is `initFaild`, so a code of 0 is an error here and not the absence of one.
// The member name `extro` has to stay as it is spelled, since messages are matched by it.
void ErrorResult::Describe(Class<ErrorResult>& type) {
    type.Summary("An error that the SDK reports, on iOS.")
        .StoredField("code", &ErrorResult::code)
        .Doc("What went wrong, a code of the iOS receiver's errors.")
        .StoredField("extro", &ErrorResult::extro)
        .Doc("More about the error, as the SDK words it.");
}
KILN_CLASS(ErrorResult);

// `admobLawRegion` is a yes or no written as a number, not a region: region 4 gives 1 and region 3
// gives 0. It must therefore not be compared with the `lawRegion` of `InitResult`, which holds the
// region itself.
void AgeGateResult::Describe(Class<AgeGateResult>& type) {
    type.Summary("What the SDK answers to the age check, on iOS.")
        .StoredField("ageState", &AgeGateResult::ageState)
        .Doc("The age check's standing, an `EnumAgeState`.")
        .StoredField("admobLawRegion", &AgeGateResult::admobLawRegion)
        .Doc("1 where the ad network must ask for consent (the legal regions 2 and 4), else 0.")
        .StoredField("ageRating", &AgeGateResult::ageRating)
        .Doc("The age rating that applies to the player, such as \"MA\".");
}
KILN_CLASS(AgeGateResult);

// Only the flag comes back, so a failed save can be noticed but not explained from this record.
void SaveGameDataResult::Describe(Class<SaveGameDataResult>& type) {
    type.Summary("What the SDK answers to saving the game's data to the cloud, on iOS.")
        .StoredField("success", &SaveGameDataResult::success)
        .Doc("True when the SDK did what was asked.");
}
KILN_CLASS(SaveGameDataResult);

// The data is a JSON text within the JSON content, so it takes a second parse to reach the saved
// values. Saved data of {"level":3} arrives as the string "{\"level\":3}". Check `success` before
// parsing it.
void FetchGameDataResult::Describe(Class<FetchGameDataResult>& type) {
    type.Summary("The game's data fetched from the cloud, on iOS.")
        .StoredField("success", &FetchGameDataResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("dataStr", &FetchGameDataResult::dataStr)
        .Doc("The data as JSON text.");
}
KILN_CLASS(FetchGameDataResult);

// Has no flag or code. If `dataStr` is missing from the answer, the member keeps its default and
// nothing else in the record tells that the request failed.
void GoodsListResult::Describe(Class<GoodsListResult>& type) {
    type.Summary("The store's products and their prices, on iOS.")
        .StoredField("dataStr", &GoodsListResult::dataStr)
        .Doc("The goods that the store sells, as JSON text.");
}
KILN_CLASS(GoodsListResult);

// The channel travels as a number in the message and has to become the `LoginChannel` that
// `_switchAccountAction` of `ZEPHSDKiOSAPI` takes.
void SwithchAccountResult::Describe(Class<SwithchAccountResult>& type) {
    type.Summary("What the SDK answers to switching the account, on iOS.")
        .StoredField("targetChannel", &SwithchAccountResult::targetChannel)
        .Doc("The channel switched to, a `LoginChannel`.");
}
KILN_CLASS(SwithchAccountResult);

// All the ids come in one text, while `_getReuqestIdAction` of `ZEPHSDKiOSAPI` takes a vector of
// strings, so the text has to be parsed into a list in between.
void FBFetchAppRequestId::Describe(Class<FBFetchAppRequestId>& type) {
    type.Summary("The ids of the social network's app requests that the player received, on iOS.")
        .StoredField("requestIds", &FBFetchAppRequestId::requestIds)
        .Doc("The ids of the requests, as JSON text.");
}
KILN_CLASS(FBFetchAppRequestId);

// Offers the same picture in two ways: the URL needs a download, the bytes only decoding. Base64
// writes 3 bytes as 4 characters, so a picture of 30,000 bytes takes 40,000 characters in the
// message.
void BitmijiSelectResult::Describe(Class<BitmijiSelectResult>& type) {
    type.Summary("The avatar that the player picked, as a URL and as the picture's bytes, on iOS.")
        .StoredField("iconUrl", &BitmijiSelectResult::iconUrl)
        .Doc("The URL of the avatar's picture.")
        .StoredField("iconBytes", &BitmijiSelectResult::iconBytes)
        .Doc("The avatar's picture, its bytes in Base64.");
}
KILN_CLASS(BitmijiSelectResult);

// `data` is a JSON text of its own and needs a further parse, which makes sense only once
// `success` has been found true.
void FBFetchAppRequestInfo::Describe(Class<FBFetchAppRequestInfo>& type) {
    type.Summary("One app request of the social network, on iOS.")
        .StoredField("data", &FBFetchAppRequestInfo::data)
        .Doc("The request as JSON text.")
        .StoredField("msg", &FBFetchAppRequestInfo::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("success", &FBFetchAppRequestInfo::success)
        .Doc("True when the SDK did what was asked.");
}
KILN_CLASS(FBFetchAppRequestInfo);

// Has the members of `FBFetchAppRequestInfo` without `data`. It does not name the request that was
// deleted, so a caller with several deletions under way has to keep track of them itself.
void FBDeleteAppRequestInfo::Describe(Class<FBDeleteAppRequestInfo>& type) {
    type.Summary("What the SDK answers to deleting an app request, on iOS.")
        .StoredField("msg", &FBDeleteAppRequestInfo::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("success", &FBDeleteAppRequestInfo::success)
        .Doc("True when the SDK did what was asked.");
}
KILN_CLASS(FBDeleteAppRequestInfo);

// `url` is empty on failure, so check `success` before sharing it. `linkID` appears again in
// `DeepLinkMatch`, which allows a link made here to be recognised when the app is opened with it.
void DeepLinkCreate::Describe(Class<DeepLinkCreate>& type) {
    type.Summary("What the SDK answers to making a deep link, on iOS.")
        .StoredField("msg", &DeepLinkCreate::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("success", &DeepLinkCreate::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("url", &DeepLinkCreate::url)
        .Doc("The link made; empty on failure.")
        .StoredField("linkID", &DeepLinkCreate::linkID)
        .Doc("The link's id.")
        .StoredField("code", &DeepLinkCreate::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.");
}
KILN_CLASS(DeepLinkCreate);

// A notice and not the answer to a request, hence no flag, code or message. It may arrive before
// anything listens for it, which is why `ZEPHSDKiOSAPI` has `_tempDeepLink` beside its listener.
void DeepLinkMatch::Describe(Class<DeepLinkMatch>& type) {
    type.Summary("The deep link that the app was opened with, on iOS.")
        .StoredField("extInfo", &DeepLinkMatch::extInfo)
        .Doc("The text that the link's maker attached to it.")
        .StoredField("isFirstInstall", &DeepLinkMatch::isFirstInstall)
        .Doc("True when the link brought about the app's first install.")
        .StoredField("linkID", &DeepLinkMatch::linkID)
        .Doc("The link's id.")
        .StoredField("actionID", &DeepLinkMatch::actionID)
        .Doc("The action that the link asks the game to take.")
        .StoredField("shareImage", &DeepLinkMatch::shareImage)
        .Doc("The URL of the picture shared with the link.");
}
KILN_CLASS(DeepLinkMatch);

// Registers its user fields directly, without the shared helper, and has only four of that
// helper's six: the channel's user id and `privacyInfo` are left out. A change to the helper
// therefore does not reach this record. `sdkUid` is the SDK's id for the user, not the channel's.
void LocalThirdLogin::Describe(Class<LocalThirdLogin>& type) {
    type.Summary("A channel that the player has signed in with on this device, on iOS.")
        .StoredField("channelID", &LocalThirdLogin::channelID)
        .Doc("The channel signed in with, a `LoginChannel`.")
        .StoredField("gameID", &LocalThirdLogin::gameID)
        .Doc("The game's id on the channel.")
        .StoredField("code", &LocalThirdLogin::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("success", &LocalThirdLogin::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("platform", &LocalThirdLogin::platform)
        .Doc("The platform that the channel runs on.")
        .StoredField("data", &LocalThirdLogin::data)
        .Doc("The channel's sign-in data as JSON text.")
        .StoredField("sdkUid", &LocalThirdLogin::sdkUid)
        .Doc("The SDK's user id for the channel.")
        .StoredField("sessionID", &LocalThirdLogin::sessionID)
        .Doc("The channel's session id.")
        .StoredField("msg", &LocalThirdLogin::msg)
        .Doc("The SDK's message, empty or nil on success.")
        .StoredField("channelUserFirstName", &LocalThirdLogin::channelUserFirstName)
        .Doc("The user's first name on the channel.")
        .StoredField("channelUserLastName", &LocalThirdLogin::channelUserLastName)
        .Doc("The user's last name on the channel.")
        .StoredField("channelUserName", &LocalThirdLogin::channelUserName)
        .Doc("The user's name on the channel.")
        .StoredField("channelUserIconUrl", &LocalThirdLogin::channelUserIconUrl)
        .Doc("The URL of the channel user's picture.");
}
KILN_CLASS(LocalThirdLogin);

// `idfa` may hold zeros when the player refuses tracking, so a text that is not empty does not
// prove that there is an advertising id. `locationInfo` is a JSON text and needs its own parse.
void ZephDeviceInfo::Describe(Class<ZephDeviceInfo>& type) {
    type.Summary("The device as the SDK reports it, on iOS.")
        .StoredField("udid", &ZephDeviceInfo::udid)
        .Doc("The device's id as the SDK keeps it.")
        .StoredField("idfa", &ZephDeviceInfo::idfa)
        .Doc("The advertising id; zeros when tracking is refused.")
        .StoredField("idfv", &ZephDeviceInfo::idfv)
        .Doc("The vendor's id of the device.")
        .StoredField("locationInfo", &ZephDeviceInfo::locationInfo)
        .Doc("Where the device is, as JSON text.");
}
KILN_CLASS(ZephDeviceInfo);

// Names just the channel. The record's arrival is itself the report of the failure, so it has no
// flag, and it gives no reason.
void ThirdAuthExcepthion::Describe(Class<ThirdAuthExcepthion>& type) {
    type.Summary("A channel's friends that could not be read, on iOS.")
        .StoredField("channel", &ThirdAuthExcepthion::channel)
        .Doc("The channel whose friends could not be read, a `LoginChannel`.");
}
KILN_CLASS(ThirdAuthExcepthion);

// Unlike `FBFriendsResult`, this page has no cursor and no `hasNext`, so the record alone cannot
// tell whether more friends follow. The member name begins with a capital letter, unlike the
// others in this file, and has to keep it to match the message.
void FacebookFriendsList::Describe(Class<FacebookFriendsList>& type) {
    type.Summary("A page of the player's friends on the social network, on iOS.")
        .StoredField("FriendsList", &FacebookFriendsList::FriendsList)
        .Doc("The friends of this page.");
}
KILN_CLASS(FacebookFriendsList);

}  // namespace zib::sdk::ios
