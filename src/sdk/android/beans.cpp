#include "sdk/android/beans.h"

#include "core/device/android_version.h"

namespace zib::sdk {
namespace {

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
    User made;
    if (!user) return made;
    made.m_AccountId = user.Call<Text>("getAccountId");
    made.m_GlobalId = user.Call<Text>("getGlobalId");
    made.m_Token = user.Call<Text>("getToken");
    made.m_UserName = user.Call<Text>("getUserName");
    made.m_AgeType = user.Call<int32_t>("getUserAgeType");
    made.m_LoginChannel = user.Call<int32_t>("getLoginChannel");
    made.m_ChannelUserName = user.Call<Text>("getChannelUserName");
    made.m_ChannelUserIconUrl = user.Call<Text>("getChannelUserIconUrl");
    made.m_ChannelUserFirstName = user.Call<Text>("getChannelUserFirstName");
    made.m_ChannelUserLastName = user.Call<Text>("getChannelUserLastName");
    made.m_ChannelUserId = user.Call<Text>("getChannelUserId");
    made.m_PrivacyInfo = user.Call<Text>("getPrivacyInfo");
    return made;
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
    ChannelLoginData made;
    if (!data) return made;
    made.ChannelId = data.Call<int32_t>("getChannelId");
    made.ChannelUserId = data.Call<Text>("getChannelUserId");
    made.ChannelLoginToken = data.Call<Text>("getChannelLoginToken");
    made.ChannelUserName = data.Call<Text>("getChannelUserName");
    made.ChannelUserFirstName = data.Call<Text>("getChannelUserFirstName");
    made.ChannelUserLastName = data.Call<Text>("getChannelUserLastName");
    made.ChannelUserIconUrl = data.Call<Text>("getChannelUserIconUrl");
    return made;
}

DeepLinkData DeepLinkData::FromJava(const JavaObject& data) {
    DeepLinkData made;
    if (!data) return made;
    made.ExtInfo = data.Call<Text>("getExtInfo");
    made.IsFirstInstall = data.Call<bool>("isFirstInstallData");
    made.DeepLinkID = data.Call<Text>("getLinkID");
    made.ActionID = data.Call<Text>("getActionID");
    made.ShareImage = data.Call<Text>("getShareImage");
    return made;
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
    AgeGateItem made;
    if (!item) return made;
    made.AgeType = item.Call<int32_t>("getType");
    made.AgeRating = item.Call<Text>("getAgeRating");
    return made;
}

int32_t CheckAgeGateResult::AdMobLawRegionOf(int32_t lawRegion) {
    return lawRegion == 2 || lawRegion == 4 ? 1 : 0;
}

CheckAgeGateResult CheckAgeGateResult::FromJava(const JavaObject& result) {
    CheckAgeGateResult made;
    if (!result) return made;
    made.AgeGateInfo = AgeGateItem::FromJava(result.Call<JavaObject>("getAgeGateItem"));
    made.LawRegion = result.Call<int32_t>("getLawRegion");
    made.AdMobLawRegion = AdMobLawRegionOf(made.LawRegion);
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
    FacebookUser user;
    if (!friendBean) return user;
    user.FBid = friendBean.Call<Text>("getId");
    user.FBName = friendBean.Call<Text>("getName");
    user.FBUrl = friendBean.Call<Text>("getPictureUrl");
    user.FBFirstName = friendBean.Call<Text>("getFirstName");
    user.FBLastName = friendBean.Call<Text>("getLastName");
    return user;
}

}  // namespace zib::sdk
