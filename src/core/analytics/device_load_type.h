#pragma once

#include <string>

namespace zib {

/// A step of the start-up funnel. The analytics service knows them by these numbers.
enum class DeviceLoadType {
    eNone = 1000,
    eStart,
    eLoading,
    eSandBox,
    eCheckForceUpdateTimeout,
    eOfflineOnForceUpdate,
    eForceUpdate,
    eBeginCheckHotUpdate,
    eCheckHotUpdateTimeout,
    eOfflineOnHotUpdate,
    eNoNeedHotUpdate,
    eNeedHotUpdate,
    eBeginHotUpdateDownload,
    eHotUpdateDownloadMd5Diff,
    eHotUpdateDownloadTimeout,
    eHotUpdateDownloadEnd,
    eLoadResBegin,
    eLoadResEnd,
    eLoadLuaBegin,
    eLuaStartFirstFrame,
    ePrivacy,
    InitSdkStart,
    InitSdkFail,
    InitSdkSucc,
    LoginGuestStart,
    LoginFacebookStart,
    LoginGooglePlayStart,
    LoginAppleStart,
    LoginStart,
    eLogin,
    LoginSdkChannelFail,
    LoginSdkChannelSucc,
    LoginConnServer,
    LoginWaitConnServer,
    LoginConnServerSucc,
    LoginConnServerFail,
    LoginServerStart,
    LoginServerWaitReply,
    LoginServerSucc,
    LoginServerFail,
    eEnterGame,
    LoginSyncDataInit,
    LoginSyncDataSucc,
    LoginSyncDataFail,
    eStory,
    eCheckExtractAAB,
    eAfterExtractAAB,
    eEnterGameLoadingStart,
    eEnterGameLoadingEnd,
};

/// A step's outcome.
enum class DeviceLoadState { eNone = -2, eFail = -1, eOther = 0, eSucc = 1, eFalse = -100, eTrue = 100 };

/// The name under which a step is reported. Throws `RangeError` for what is no step.
std::string StepName(DeviceLoadType step);

}  // namespace zib
