#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/results.h"
#include "sdk/common/sdk_options.h"
#include "sdk/ios/ios_receiver.h"
#include "sdk/ios/sdk_receiver_records.h"

// The iOS receiver of the platform SDK's core features. Which command reaches which callback is settled with the
// native SDK on iOS; what the client keeps is the vocabulary of its messages and the conversion of login answers.

namespace zib::sdk::ios {

class ZEPHSDKiOSAPI final : public IosReceiver<ZEPHSDKiOSAPI> {
public:
    enum class Command : int32_t {
        init,
        Login,
        logout,
        error,
        bind,
        iap,
        share,
        FBFriends,
        AgeGate,
        saveGameData,
        fetchGameData,
        DeleteGameData,
        GoodsList,
        UserInfo,
        swithcAccount,
        closeWeb,
        webCallback,
        fbShareCallback,
        fbInviteCallback,
        fetchOrderInfoCallback,
        fbget_requestId,
        fbget_request_info,
        fbdelete_request_info,
        deep_link_match,
        deep_link_create,
        get_age_gate,
        gamecenter_local_login,
        messagerShareCallback,
        IDFA_request,
        bitmoji_select,
        open_webUrl,
        third_auth_exception,
        game_contect_us,
        Push_Request,
        fbPermissionCallBack,
        audio_Request,
        anouncement_list,
        share_Message_To_Line,
        open_app_use_url,
        transfer_account,
        Open_other_app,
        create_transfer_code,
        transfer_code_login,
        zeph_web_close,
        zeph_web_js_call,
        zeph_web_Call_jsfunction,
        zeph_web_cache,
        zeph_upload_file,
        Video_Request,
        set_allow_sell,
        get_allow_sell,
        get_webAuth_token,
        start_show_pravicy,
        start_Screen_Capture,
        allow_mail_status,
        game_zephServer_Request,
        pay_subscribe,
        get_subscribe_list,
        get_subscribe_status,
        should_add_storePayment,
        web_pay_listener,
        web_pay_goods_list,
    };

    enum class ErrorCode : int32_t {
        initFaild = 0,
        unLogin = 1,
        netError = 2,
        frequentCall = 3,
        uninit = 4,
        loginFaild = 5,
        iapPending = 6,
    };

    static void Describe(kiln::Class<ZEPHSDKiOSAPI>& type);

    // The callbacks that the answers reach, and the notices that may come before anything listens for them (the
    // texts, empty at first, and the deep link). Filled by the iOS requests.
    StatusAction _initAction;
    StatusAction _loginAction;
    StatusAction _logoutAction;
    StatusAction _payAction;
    TextAction _shouldAddStorePaymentAction;
    StatusAction _linkAction;
    StatusAction _shareAction;
    StatusAction _fbFriendsAction;
    StatusAction _userInfoAction;
    StatusAction _fetchOrderInfoAction;
    StatusAction _inviteFbFriendsAction;
    kiln::Callback<void(const std::vector<std::string>&)> _getReuqestIdAction;
    StatusAction _fetchRequestInfoAction;
    StatusAction _deleteRequestInfoAction;
    StatusAction _getAgeInfoAndAdMobLawRegionAction;
    StatusAction _createDeepLinkUrlAction;
    StatusAction _setCheckAgeGateListenerAction;
    StatusAction _setDeepLinkListenerAction;
    StatusAction _setGameCenterLocalLoginAction;
    IntAction _messagerShareAction;
    BoolAction _trackingUsageAction;
    BoolAction _pushUseageAction;
    BoolAction _audioUseageAction;
    BoolAction _videoUseageAction;
    BoolAction _openWebPageAction;
    IntAction _saveGameDataAction;
    kiln::Callback<void(int32_t, const Text&)> _fetchGameDataAction;
    BoolAction _deleteGameDataAction;
    TextAction _goodsListAction;
    kiln::Callback<void(LoginChannel)> _switchAccountAction;
    TextAction _webCallbackAction;
    kiln::Action _webCloseAction;
    IntAction _fbShareAction;
    StatusAction _bitmojiSelectAction;
    StatusAction _thirdAuthCancelAction;
    StatusAction _gameContectUsAction;
    TextAction _facebookUserPermissionAction;
    TextAction _anouncementListAction;
    std::string _delayOpenAppInfo;
    StatusDictionary _tempDeepLink;
    std::string _tempAddStorePaymentProductId;
    kiln::Action _zephWebCloseAction;
    TextAction _zephWebJSCallAction;
    TextAction _zephCallWebJSFunctionAction;
    BoolAction _zephWebCacheAction;
    TextAction _zephUploadFileFunctionAction;
    TextAction _paySubscribeListener;
    TextAction _getSubscribeGoodsListAction;
    TextAction _getUserSubscribeStatusAction;
    TextAction _webPayListener;
    std::string _tempWebPayListenerResut;
    TextAction _getWebPayGoodsListAction;
};

/// A login answer.
struct ZephLoginInfo {
    static void Describe(kiln::Class<ZephLoginInfo>& type);

    std::optional<std::string> aid;
    std::optional<std::string> token;
    std::optional<std::string> uname;
    std::optional<std::string> gid;
    int32_t adultState = 0;
    int32_t channel = 0;
    bool success = false;
    int32_t code = 0;
    std::optional<std::string> extra;
    std::optional<std::string> msg;
};

struct ZephLoginDataModel {
    /// The login dictionary of a login answer: its account texts (empty for null), numbers and "extra" dictionary on
    /// success; empty texts, "msg" "login fail" and an empty "extra" on failure.
    StatusDictionary OnProcessLoginReslut(const std::optional<std::string>& content) const;
};

struct ZephTransferDataModel {
    /// As a login answer.
    StatusDictionary OnProcessTransferCodeLogin(const std::optional<std::string>& content) const {
        return ZephLoginDataModel().OnProcessLoginReslut(content);
    }
};

/// The public notices of the platform SDK on iOS, each a callback that a feature sets.
class ZephPublicActionDefine final : public IosReceiver<ZephPublicActionDefine> {
public:
    static void Describe(kiln::Class<ZephPublicActionDefine>& type);

    TextAction OpenAppWithUrlListener;
    TextAction MonitorScreenCaptureListener;
    TextAction TransferAccountListener;
    BoolAction OpenAppResultListener;
    TextAction CreateTransferCodeListener;
    StatusAction LoginWithTransferCodeListener;
    TextAction SetAllowSellStateListener;
    TextAction GetAllowSellStateListener;
    TextAction GetWebAuthTokenListener;
    kiln::Action SetOnShowPrivacyViewListener;
    TextAction GetMailAllowStateListener;
};

}  // namespace zib::sdk::ios
