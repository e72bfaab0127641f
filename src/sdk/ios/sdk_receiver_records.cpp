#include "sdk/ios/sdk_receiver_records.h"

#include "platform/reflect/class.h"

namespace zib::sdk::ios {

using kiln::Class;

void InitResult::Describe(Class<InitResult>& type) {
    type.Summary("What the SDK answers when it has started, on iOS: the consent switch and the legal region.")
        .StoredField("success", &InitResult::success)
        .StoredField("msg", &InitResult::msg)
        .StoredField("cmpSwitch", &InitResult::cmpSwitch)
        .StoredField("lawRegion", &InitResult::lawRegion);
}
KILN_CLASS(InitResult);

void CodeResult::Describe(Class<CodeResult>& type) {
    type.Summary("An answer of the SDK that is only a code, on iOS.").StoredField("code", &CodeResult::code);
}
KILN_CLASS(CodeResult);

void BoolResult::Describe(Class<BoolResult>& type) {
    type.Summary("An answer of the SDK that is only a yes or no, on iOS.")
        .StoredField("boolResult", &BoolResult::boolResult);
}
KILN_CLASS(BoolResult);

void LoginInfo::Describe(Class<LoginInfo>& type) {
    type.Summary("What the SDK answers to a login, on iOS: the account, its token and its channel.")
        .StoredField("aid", &LoginInfo::aid)
        .StoredField("token", &LoginInfo::token)
        .StoredField("uname", &LoginInfo::uname)
        .StoredField("gid", &LoginInfo::gid)
        .StoredField("adultState", &LoginInfo::adultState)
        .StoredField("channel", &LoginInfo::channel)
        .StoredField("success", &LoginInfo::success)
        .StoredField("code", &LoginInfo::code)
        .StoredField("extra", &LoginInfo::extra);
}
KILN_CLASS(LoginInfo);

void UserInfo::Describe(Class<UserInfo>& type) {
    type.Summary("The signed-in account as the SDK reports it, on iOS, with its linked channels.")
        .StoredField("aid", &UserInfo::aid)
        .StoredField("gid", &UserInfo::gid)
        .StoredField("token", &UserInfo::token)
        .StoredField("uname", &UserInfo::uname)
        .StoredField("adultState", &UserInfo::adultState)
        .StoredField("channel", &UserInfo::channel)
        .StoredField("linkChannels", &UserInfo::linkChannels)
        .StoredField("success", &UserInfo::success)
        .StoredField("extra", &UserInfo::extra)
        .StoredField("code", &UserInfo::code)
        .StoredField("linkChannelUserInfo", &UserInfo::linkChannelUserInfo);
}
KILN_CLASS(UserInfo);

void CommonCallBackResult::Describe(Class<CommonCallBackResult>& type) {
    type.Summary("The answer of the SDK's calls that report only success and a message, on iOS.")
        .StoredField("msg", &CommonCallBackResult::msg)
        .StoredField("code", &CommonCallBackResult::code)
        .StoredField("success", &CommonCallBackResult::success);
}
KILN_CLASS(CommonCallBackResult);

void FetchOrder::Describe(Class<FetchOrder>& type) {
    type.Summary("A purchase order as the SDK reports it, on iOS.")
        .StoredField("orderNum", &FetchOrder::orderNum)
        .StoredField("orderStatus", &FetchOrder::orderStatus)
        .StoredField("productID", &FetchOrder::productID)
        .StoredField("goodsID", &FetchOrder::goodsID)
        .StoredField("success", &FetchOrder::success)
        .StoredField("msg", &FetchOrder::msg);
}
KILN_CLASS(FetchOrder);

void LinkResult::Describe(Class<LinkResult>& type) {
    type.Summary("What the SDK answers to linking the account to a channel, on iOS.")
        .StoredField("aid", &LinkResult::aid)
        .StoredField("gid", &LinkResult::gid)
        .StoredField("token", &LinkResult::token)
        .StoredField("uname", &LinkResult::uname)
        .StoredField("adultState", &LinkResult::adultState)
        .StoredField("channel", &LinkResult::channel)
        .StoredField("success", &LinkResult::success)
        .StoredField("linkStatus", &LinkResult::linkStatus)
        .StoredField("linkChannels", &LinkResult::linkChannels)
        .StoredField("currentLinkChannel", &LinkResult::currentLinkChannel)
        .StoredField("msg", &LinkResult::msg)
        .StoredField("extra", &LinkResult::extra)
        .StoredField("code", &LinkResult::code)
        .StoredField("linkChannelUserInfo", &LinkResult::linkChannelUserInfo)
        .StoredField("currentLinkChannelInfo", &LinkResult::currentLinkChannelInfo);
}
KILN_CLASS(LinkResult);

namespace {

template <class T>
void DescribeChannelUser(Class<T>& type) {
    using U = ZephChannelUserInfo;
    type.StoredField("channelUserIconUrl", &U::channelUserIconUrl)
        .StoredField("channelUserId", &U::channelUserId)
        .StoredField("channelUserName", &U::channelUserName)
        .StoredField("channelUserLastName", &U::channelUserLastName)
        .StoredField("channelUserFirstName", &U::channelUserFirstName)
        .StoredField("privacyInfo", &U::privacyInfo);
}

}  // namespace

void ZephChannelUserInfo::Describe(Class<ZephChannelUserInfo>& type) {
    type.Summary("The signed-in channel's user, inside a login answer's \"extra\".");
    DescribeChannelUser(type);
}
KILN_CLASS(ZephChannelUserInfo);

void ExtraResult::Describe(Class<ExtraResult>& type) {
    type.Summary("What a login channel says of the player, on iOS: name, picture and privacy.");
    DescribeChannelUser(type);
}
KILN_CLASS(ExtraResult);

void IapResult::Describe(Class<IapResult>& type) {
    type.Summary("What the SDK answers to a purchase, on iOS, a restored one included.")
        .StoredField("aid", &IapResult::aid)
        .StoredField("orderNum", &IapResult::orderNum)
        .StoredField("price", &IapResult::price)
        .StoredField("extInfo", &IapResult::extInfo)
        .StoredField("success", &IapResult::success)
        .StoredField("restore", &IapResult::restore)
        .StoredField("currency", &IapResult::currency)
        .StoredField("code", &IapResult::code)
        .StoredField("msg", &IapResult::msg)
        .StoredField("pending", &IapResult::pending)
        .StoredField("productID", &IapResult::productID)
        .StoredField("payment", &IapResult::payment);
}
KILN_CLASS(IapResult);

void FBFriendsResult::Describe(Class<FBFriendsResult>& type) {
    type.Summary("The player's friends on the social network, on iOS.")
        .StoredField("success", &FBFriendsResult::success)
        .StoredField("friends", &FBFriendsResult::friends)
        .StoredField("after", &FBFriendsResult::after)
        .StoredField("hasNext", &FBFriendsResult::hasNext);
}
KILN_CLASS(FBFriendsResult);

void FBInviteFriendsResult::Describe(Class<FBInviteFriendsResult>& type) {
    type.Summary("What the SDK answers to an invitation sent to friends on the social network, on iOS.")
        .StoredField("success", &FBInviteFriendsResult::success)
        .StoredField("code", &FBInviteFriendsResult::code)
        .StoredField("requestId", &FBInviteFriendsResult::requestId)
        .StoredField("requestRecipients", &FBInviteFriendsResult::requestRecipients)
        .StoredField("msg", &FBInviteFriendsResult::msg);
}
KILN_CLASS(FBInviteFriendsResult);

void shareResult::Describe(Class<shareResult>& type) {
    type.Summary("What the SDK answers to a share, on iOS.")
        .StoredField("success", &shareResult::success)
        .StoredField("activityType", &shareResult::activityType);
}
KILN_CLASS(shareResult);

void ErrorResult::Describe(Class<ErrorResult>& type) {
    type.Summary("An error that the SDK reports, on iOS.")
        .StoredField("code", &ErrorResult::code)
        .StoredField("extro", &ErrorResult::extro);
}
KILN_CLASS(ErrorResult);

void AgeGateResult::Describe(Class<AgeGateResult>& type) {
    type.Summary("What the SDK answers to the age check, on iOS.")
        .StoredField("ageState", &AgeGateResult::ageState)
        .StoredField("admobLawRegion", &AgeGateResult::admobLawRegion)
        .StoredField("ageRating", &AgeGateResult::ageRating);
}
KILN_CLASS(AgeGateResult);

void SaveGameDataResult::Describe(Class<SaveGameDataResult>& type) {
    type.Summary("What the SDK answers to saving the game's data to the cloud, on iOS.")
        .StoredField("success", &SaveGameDataResult::success);
}
KILN_CLASS(SaveGameDataResult);

void FetchGameDataResult::Describe(Class<FetchGameDataResult>& type) {
    type.Summary("The game's data fetched from the cloud, on iOS.")
        .StoredField("success", &FetchGameDataResult::success)
        .StoredField("dataStr", &FetchGameDataResult::dataStr);
}
KILN_CLASS(FetchGameDataResult);

void GoodsListResult::Describe(Class<GoodsListResult>& type) {
    type.Summary("The store's products and their prices, on iOS.").StoredField("dataStr", &GoodsListResult::dataStr);
}
KILN_CLASS(GoodsListResult);

void SwithchAccountResult::Describe(Class<SwithchAccountResult>& type) {
    type.Summary("What the SDK answers to switching the account, on iOS.")
        .StoredField("targetChannel", &SwithchAccountResult::targetChannel);
}
KILN_CLASS(SwithchAccountResult);

void FBFetchAppRequestId::Describe(Class<FBFetchAppRequestId>& type) {
    type.Summary("The ids of the social network's app requests that the player received, on iOS.")
        .StoredField("requestIds", &FBFetchAppRequestId::requestIds);
}
KILN_CLASS(FBFetchAppRequestId);

void BitmijiSelectResult::Describe(Class<BitmijiSelectResult>& type) {
    type.Summary("The avatar that the player picked, as a URL and as the picture's bytes, on iOS.")
        .StoredField("iconUrl", &BitmijiSelectResult::iconUrl)
        .StoredField("iconBytes", &BitmijiSelectResult::iconBytes);
}
KILN_CLASS(BitmijiSelectResult);

void FBFetchAppRequestInfo::Describe(Class<FBFetchAppRequestInfo>& type) {
    type.Summary("One app request of the social network, on iOS.")
        .StoredField("data", &FBFetchAppRequestInfo::data)
        .StoredField("msg", &FBFetchAppRequestInfo::msg)
        .StoredField("success", &FBFetchAppRequestInfo::success);
}
KILN_CLASS(FBFetchAppRequestInfo);

void FBDeleteAppRequestInfo::Describe(Class<FBDeleteAppRequestInfo>& type) {
    type.Summary("What the SDK answers to deleting an app request, on iOS.")
        .StoredField("msg", &FBDeleteAppRequestInfo::msg)
        .StoredField("success", &FBDeleteAppRequestInfo::success);
}
KILN_CLASS(FBDeleteAppRequestInfo);

void DeepLinkCreate::Describe(Class<DeepLinkCreate>& type) {
    type.Summary("What the SDK answers to making a deep link, on iOS.")
        .StoredField("msg", &DeepLinkCreate::msg)
        .StoredField("success", &DeepLinkCreate::success)
        .StoredField("url", &DeepLinkCreate::url)
        .StoredField("linkID", &DeepLinkCreate::linkID)
        .StoredField("code", &DeepLinkCreate::code);
}
KILN_CLASS(DeepLinkCreate);

void DeepLinkMatch::Describe(Class<DeepLinkMatch>& type) {
    type.Summary("The deep link that the app was opened with, on iOS.")
        .StoredField("extInfo", &DeepLinkMatch::extInfo)
        .StoredField("isFirstInstall", &DeepLinkMatch::isFirstInstall)
        .StoredField("linkID", &DeepLinkMatch::linkID)
        .StoredField("actionID", &DeepLinkMatch::actionID)
        .StoredField("shareImage", &DeepLinkMatch::shareImage);
}
KILN_CLASS(DeepLinkMatch);

void LocalThirdLogin::Describe(Class<LocalThirdLogin>& type) {
    type.Summary("A channel that the player has signed in with on this device, on iOS.")
        .StoredField("channelID", &LocalThirdLogin::channelID)
        .StoredField("gameID", &LocalThirdLogin::gameID)
        .StoredField("code", &LocalThirdLogin::code)
        .StoredField("success", &LocalThirdLogin::success)
        .StoredField("platform", &LocalThirdLogin::platform)
        .StoredField("data", &LocalThirdLogin::data)
        .StoredField("sdkUid", &LocalThirdLogin::sdkUid)
        .StoredField("sessionID", &LocalThirdLogin::sessionID)
        .StoredField("msg", &LocalThirdLogin::msg)
        .StoredField("channelUserFirstName", &LocalThirdLogin::channelUserFirstName)
        .StoredField("channelUserLastName", &LocalThirdLogin::channelUserLastName)
        .StoredField("channelUserName", &LocalThirdLogin::channelUserName)
        .StoredField("channelUserIconUrl", &LocalThirdLogin::channelUserIconUrl);
}
KILN_CLASS(LocalThirdLogin);

void ZephDeviceInfo::Describe(Class<ZephDeviceInfo>& type) {
    type.Summary("The device as the SDK reports it, on iOS.")
        .StoredField("udid", &ZephDeviceInfo::udid)
        .StoredField("idfa", &ZephDeviceInfo::idfa)
        .StoredField("idfv", &ZephDeviceInfo::idfv)
        .StoredField("locationInfo", &ZephDeviceInfo::locationInfo);
}
KILN_CLASS(ZephDeviceInfo);

void ThirdAuthExcepthion::Describe(Class<ThirdAuthExcepthion>& type) {
    type.Summary("A channel's friends that could not be read, on iOS.")
        .StoredField("channel", &ThirdAuthExcepthion::channel);
}
KILN_CLASS(ThirdAuthExcepthion);

void FacebookFriendsList::Describe(Class<FacebookFriendsList>& type) {
    type.Summary("A page of the player's friends on the social network, on iOS.")
        .StoredField("FriendsList", &FacebookFriendsList::FriendsList);
}
KILN_CLASS(FacebookFriendsList);

}  // namespace zib::sdk::ios
