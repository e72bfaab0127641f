#include "sdk/android/beans.h"

#include "core/device/android_version.h"
#include "platform/java/java_bean.h"

namespace zib::sdk {
namespace {

using kiln::JavaBean;
using kiln::JavaObject;
using kiln::Value;

Value TextValue(const Text& text) {
    return text ? Value(*text) : Value();
}

Value EmptyText() {
    return std::string();
}

}  // namespace

User User::FormatAndroidJavaObjUser(const JavaObject& user) {
    static const auto bean = JavaBean<User>()
                                 .Get("getAccountId", &User::m_AccountId)
                                 .Get("getGlobalId", &User::m_GlobalId)
                                 .Get("getToken", &User::m_Token)
                                 .Get("getUserName", &User::m_UserName)
                                 .Get("getUserAgeType", &User::m_AgeType)
                                 .Get("getLoginChannel", &User::m_LoginChannel)
                                 .Get("getChannelUserName", &User::m_ChannelUserName)
                                 .Get("getChannelUserIconUrl", &User::m_ChannelUserIconUrl)
                                 .Get("getChannelUserFirstName", &User::m_ChannelUserFirstName)
                                 .Get("getChannelUserLastName", &User::m_ChannelUserLastName)
                                 .Get("getChannelUserId", &User::m_ChannelUserId)
                                 .Get("getPrivacyInfo", &User::m_PrivacyInfo);
    return bean.Read(user);
}

StatusDictionary User::ToDictionary(bool withPrivacyInfo) const {
    StatusDictionary extra = NewDictionary();
    extra.Set("channelUserName", TextValue(m_ChannelUserName));
    extra.Set("channelUserIconUrl", TextValue(m_ChannelUserIconUrl));
    extra.Set("channelUserFirstName", TextValue(m_ChannelUserFirstName));
    extra.Set("channelUserLastName", TextValue(m_ChannelUserLastName));
    extra.Set("channelUserId", TextValue(m_ChannelUserId));
    if (withPrivacyInfo) extra.Set("privacyInfo", TextValue(m_PrivacyInfo));

    StatusDictionary user = NewDictionary();
    user.Set("aid", TextValue(m_AccountId));
    user.Set("gid", TextValue(m_GlobalId));
    user.Set("token", TextValue(m_Token));
    user.Set("uname", TextValue(m_UserName));
    user.Set("adultState", m_AgeType);
    user.Set("channel", m_LoginChannel);
    user.Set("extra", extra);
    return user;
}

StatusDictionary User::EmptyUser(bool withPrivacyInfo) {
    constexpr int32_t kUnknown = -2;
    StatusDictionary extra = NewDictionary();
    for (const char* key :
         {"channelUserName", "channelUserIconUrl", "channelUserFirstName", "channelUserLastName", "channelUserId"}) {
        extra.Set(key, EmptyText());
    }
    if (withPrivacyInfo) extra.Set("privacyInfo", EmptyText());

    StatusDictionary user = NewDictionary();
    for (const char* key : {"aid", "gid", "token", "uname"}) user.Set(key, EmptyText());
    user.Set("adultState", kUnknown);
    user.Set("channel", kUnknown);
    user.Set("extra", extra);
    return user;
}

ChannelLoginData ChannelLoginData::FromJava(const JavaObject& data) {
    using D = ChannelLoginData;
    static const auto bean = JavaBean<D>()
                                 .Get("getChannelId", &D::ChannelId)
                                 .Get("getChannelUserId", &D::ChannelUserId)
                                 .Get("getChannelLoginToken", &D::ChannelLoginToken)
                                 .Get("getChannelUserName", &D::ChannelUserName)
                                 .Get("getChannelUserFirstName", &D::ChannelUserFirstName)
                                 .Get("getChannelUserLastName", &D::ChannelUserLastName)
                                 .Get("getChannelUserIconUrl", &D::ChannelUserIconUrl);
    return bean.Read(data);
}

DeepLinkData DeepLinkData::FromJava(const JavaObject& data) {
    using D = DeepLinkData;
    static const auto bean = JavaBean<D>()
                                 .Get("getExtInfo", &D::ExtInfo)
                                 .Get("isFirstInstallData", &D::IsFirstInstall)
                                 .Get("getLinkID", &D::DeepLinkID)
                                 .Get("getActionID", &D::ActionID)
                                 .Get("getShareImage", &D::ShareImage);
    return bean.Read(data);
}

StatusDictionary DeepLinkData::ToDic() const {
    StatusDictionary dictionary = NewDictionary();
    dictionary.Set("extInfo", TextValue(ExtInfo));
    dictionary.Set("isFirstInstall", IsFirstInstall);
    dictionary.Set("linkID", TextValue(DeepLinkID));
    dictionary.Set("actionID", TextValue(ActionID));
    dictionary.Set("shareImage", TextValue(ShareImage));
    return dictionary;
}

AgeGateItem AgeGateItem::FromJava(const JavaObject& item) {
    static const auto bean =
        JavaBean<AgeGateItem>().Get("getType", &AgeGateItem::AgeType).Get("getAgeRating", &AgeGateItem::AgeRating);
    return bean.Read(item);
}

int32_t CheckAgeGateResult::AdMobLawRegionOf(int32_t lawRegion) {
    return lawRegion == 2 || lawRegion == 4 ? 1 : 0;
}

CheckAgeGateResult CheckAgeGateResult::FromJava(const JavaObject& result) {
    using R = CheckAgeGateResult;
    static const auto bean =
        JavaBean<R>().Get("getAgeGateItem", &R::AgeGateInfo, &AgeGateItem::FromJava).Get("getLawRegion", &R::LawRegion);
    R made = bean.Read(result);
    if (result) made.AdMobLawRegion = AdMobLawRegionOf(made.LawRegion);
    return made;
}

StatusDictionary CheckAgeGateResult::ToDic() const {
    StatusDictionary dictionary = NewDictionary();
    dictionary.Set("ageState", AgeGateInfo.AgeType);
    dictionary.Set("ageRating", TextValue(AgeGateInfo.AgeRating));
    dictionary.Set("admobLawRegion", AdMobLawRegion);
    return dictionary;
}

std::optional<AndroidPermission> AndroidPermission::GetPermissionBean(ZephPermission permission) {
    constexpr int32_t kLastApiWithStorage = 32;
    const auto request = [](std::string text, int offset, bool isSystemSetting = false) {
        return AndroidPermission{std::move(text), kRequestCodeBase + offset, isSystemSetting};
    };
    switch (permission) {
        case ZephPermission::RecordAudio: return request("android.permission.RECORD_AUDIO", 1);
        case ZephPermission::Camera: return request("android.permission.CAMERA", 2);
        case ZephPermission::ExactAlarm: return request("exact_alarm_permission", 3, true);
        case ZephPermission::Notification: return request("android.permission.POST_NOTIFICATIONS", 4);
        case ZephPermission::ScreenCapture:
            return request(ZEPH::Scripts::Android::Utils::AndroidVersion::SDK_INT() <= kLastApiWithStorage
                               ? "android.permission.READ_EXTERNAL_STORAGE"
                               : "android.permission.READ_MEDIA_IMAGES",
                           5);
        case ZephPermission::Contacts: return request("android.permission.READ_CONTACTS", 6);
    }
    return std::nullopt;
}

FacebookUser FacebookUtils::FormatFromAndroidObject(const JavaObject& friendBean) {
    static const auto bean = JavaBean<FacebookUser>()
                                 .Get("getId", &FacebookUser::FBid)
                                 .Get("getName", &FacebookUser::FBName)
                                 .Get("getPictureUrl", &FacebookUser::FBUrl)
                                 .Get("getFirstName", &FacebookUser::FBFirstName)
                                 .Get("getLastName", &FacebookUser::FBLastName);
    return bean.Read(friendBean);
}

}  // namespace zib::sdk
