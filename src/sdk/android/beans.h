#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/java/java_object.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/sdk_options.h"

// What the SDK's Java beans say, read through their getters. A null bean leaves a record as made.

namespace zib::sdk {

/// The account.
class User {
public:
    static User FormatAndroidJavaObjUser(const kiln::JavaObject& user);
    /// "aid", "gid", "token", "uname", "adultState", "channel", "extra"; "extra" holds the channel user's facts.
    StatusDictionary ToDictionary(bool withPrivacyInfo) const;
    /// The same keys with every text empty, and -2 for "adultState" and "channel".
    static StatusDictionary EmptyUser(bool withPrivacyInfo);

private:
    Text m_AccountId;
    Text m_GlobalId;
    Text m_Token;
    Text m_UserName;
    int32_t m_AgeType = 0;
    int32_t m_LoginChannel = 0;
    Text m_ChannelUserName;
    Text m_ChannelUserIconUrl;
    Text m_ChannelUserFirstName;
    Text m_ChannelUserLastName;
    Text m_ChannelUserId;
    Text m_PrivacyInfo = "";
};

/// A login through an outside channel.
struct ChannelLoginData {
    static ChannelLoginData FromJava(const kiln::JavaObject& data);

    int32_t ChannelId = -1;
    Text ChannelUserId = "";
    Text ChannelLoginToken = "";
    Text ChannelUserName = "";
    Text ChannelUserFirstName = "";
    Text ChannelUserLastName = "";
    Text ChannelUserIconUrl = "";
};

/// A deep link that opened the game.
struct DeepLinkData {
    static DeepLinkData FromJava(const kiln::JavaObject& data);
    /// "extInfo", "isFirstInstall", "linkID", "actionID", "shareImage".
    StatusDictionary ToDic() const;

    Text ExtInfo;
    bool IsFirstInstall = false;
    Text DeepLinkID;
    Text ActionID;
    Text ShareImage;
};

/// The player's age facts.
struct AgeGateItem {
    static AgeGateItem FromJava(const kiln::JavaObject& item);

    int32_t AgeType = -1;
    Text AgeRating = "MA";
};

struct CheckAgeGateResult {
    static CheckAgeGateResult FromJava(const kiln::JavaObject& result);
    /// 1 for the law regions 2 and 4, else 0.
    static int32_t AdMobLawRegionOf(int32_t lawRegion);
    /// "ageState", "ageRating", "admobLawRegion".
    StatusDictionary ToDic() const;

    AgeGateItem AgeGateInfo;
    int32_t LawRegion = 0;
    int32_t AdMobLawRegion = 0;
};

/// One Android permission request.
struct AndroidPermission {
    static constexpr int32_t kRequestCodeBase = 20000;

    /// Nothing for a kind that has no Android permission.
    static std::optional<AndroidPermission> GetPermissionBean(ZephPermission permission);
    bool IsSystemSettingPermission() const { return isSystemSetting; }

    std::string PermissionStr;
    int32_t RequestCode = 0;
    bool isSystemSetting = false;
};

/// One Facebook friend, from the SDK's friend bean.
struct FacebookUtils {
    static FacebookUser FormatFromAndroidObject(const kiln::JavaObject& friendBean);
};

}  // namespace zib::sdk
