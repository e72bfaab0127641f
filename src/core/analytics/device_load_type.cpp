#include "core/analytics/device_load_type.h"

#include "platform/base/error.h"

namespace zib {
namespace {

using namespace kiln;

/// Every other step goes by its member's name, without the leading "e".
constexpr std::pair<DeviceLoadType, std::string_view> kOtherNames[] = {
    {DeviceLoadType::eStart, "StartApp"},
    {DeviceLoadType::eLoading, "SurfaceZidare"},
    {DeviceLoadType::ePrivacy, "SecretAgreementWnd"},
    {DeviceLoadType::eLogin, "LoginDone"},
    {DeviceLoadType::eStory, "StoryComicsWnd"},
};

}  // namespace

std::string StepName(DeviceLoadType step) {
    if (step < DeviceLoadType::eStart || step > DeviceLoadType::eEnterGameLoadingEnd)
        throw RangeError("{0} is no step of the start-up funnel", step);
    for (const auto& [renamed, name] : kOtherNames) {
        if (renamed == step) return std::string(name);
    }
    const std::string member = ToText(step);
    return member.substr(member.starts_with('e') ? 1 : 0);
}

KILN_ENUM(DeviceLoadType, eNone, eStart, eLoading, eSandBox, eCheckForceUpdateTimeout, eOfflineOnForceUpdate,
          eForceUpdate, eBeginCheckHotUpdate, eCheckHotUpdateTimeout, eOfflineOnHotUpdate, eNoNeedHotUpdate,
          eNeedHotUpdate, eBeginHotUpdateDownload, eHotUpdateDownloadMd5Diff, eHotUpdateDownloadTimeout,
          eHotUpdateDownloadEnd, eLoadResBegin, eLoadResEnd, eLoadLuaBegin, eLuaStartFirstFrame, ePrivacy, InitSdkStart,
          InitSdkFail, InitSdkSucc, LoginGuestStart, LoginFacebookStart, LoginGooglePlayStart, LoginAppleStart,
          LoginStart, eLogin, LoginSdkChannelFail, LoginSdkChannelSucc, LoginConnServer, LoginWaitConnServer,
          LoginConnServerSucc, LoginConnServerFail, LoginServerStart, LoginServerWaitReply, LoginServerSucc,
          LoginServerFail, eEnterGame, LoginSyncDataInit, LoginSyncDataSucc, LoginSyncDataFail, eStory,
          eCheckExtractAAB, eAfterExtractAAB, eEnterGameLoadingStart, eEnterGameLoadingEnd);
KILN_ENUM_SUMMARY(DeviceLoadType, "A step of the start-up funnel. The analytics service knows them by these numbers.");
KILN_ENUM(DeviceLoadState, eNone, eFail, eOther, eSucc, eFalse, eTrue);
KILN_ENUM_SUMMARY(DeviceLoadState, "The outcome of a step of the start-up funnel.");

}  // namespace zib
