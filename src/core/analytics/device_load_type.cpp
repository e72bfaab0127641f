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
KILN_ENUM_SUMMARY(
    DeviceLoadType, "A step of the start-up funnel. The analytics service knows them by these numbers.",
    "eNone: no step; setting it records nothing",
    "eStart: the app has woken, before anything else; sent as \"StartApp\"",
    "eLoading: the start-up routine has begun; sent as \"SurfaceZidare\"",
    "eSandBox: this app version is under the store's review, so it plays on the review servers",
    "eCheckForceUpdateTimeout: the app-version check had no answer in time",
    "eOfflineOnForceUpdate: the app-version check found no usable answer, so the game is held as offline",
    "eForceUpdate: the app is older than the server's version and must be updated from the store",
    "eBeginCheckHotUpdate: the check for hot patches has begun",
    "eCheckHotUpdateTimeout: the check for hot patches had no answer in time",
    "eOfflineOnHotUpdate: the patch list could not be read, or the installed patch version is unknown",
    "eNoNeedHotUpdate: the installed resources are the newest; no patch is needed",
    "eNeedHotUpdate: a newer patch exists and is to be downloaded",
    "eBeginHotUpdateDownload: the patches' download has begun",
    "eHotUpdateDownloadMd5Diff: a downloaded patch's checksum was wrong (state `eFail`); it is fetched again",
    "eHotUpdateDownloadTimeout: a patch's download failed (state `eFail`); the backup address is tried",
    "eHotUpdateDownloadEnd: the patches' download is over",
    "eLoadResBegin: the loading of the app's own resources, its shaders first, has begun",
    "eLoadResEnd: the app's own resources are loaded; not sent when the shaders fail",
    "eLoadLuaBegin: the scripts' environment is being made, before any script is loaded",
    "eLuaStartFirstFrame: the scripts report it at the scripts' first frame",
    "ePrivacy: the scripts report it when the privacy agreement's window shows; sent as \"SecretAgreementWnd\"",
    "InitSdkStart: the scripts report it as the SDK's initialisation starts",
    "InitSdkFail: the scripts report it when the SDK's initialisation fails",
    "InitSdkSucc: the scripts report it when the SDK's initialisation succeeds",
    "LoginGuestStart: the scripts report it as a guest sign-in starts",
    "LoginFacebookStart: the scripts report it as a Facebook sign-in starts",
    "LoginGooglePlayStart: the scripts report it as a Google Play sign-in starts",
    "LoginAppleStart: the scripts report it as a sign-in with Apple starts",
    "LoginStart: the scripts report it as a sign-in starts, whatever its channel",
    "eLogin: the scripts report it when the sign-in is done; sent as \"LoginDone\"",
    "LoginSdkChannelFail: the scripts report it when the channel's sign-in in the SDK fails",
    "LoginSdkChannelSucc: the scripts report it when the channel's sign-in in the SDK succeeds",
    "LoginConnServer: the scripts report it as the connection to the game server starts",
    "LoginWaitConnServer: the scripts report it while it waits for the game server's connection",
    "LoginConnServerSucc: the scripts report it when the game server's connection is made",
    "LoginConnServerFail: the scripts report it when the game server's connection fails",
    "LoginServerStart: the scripts report it as the sign-in to the game server starts",
    "LoginServerWaitReply: the scripts report it while it waits for the game server's answer to the sign-in",
    "LoginServerSucc: the scripts report it when the game server accepts the sign-in",
    "LoginServerFail: the scripts report it when the game server refuses the sign-in",
    "eEnterGame: the scripts report it when the player enters the game",
    "LoginSyncDataInit: the scripts report it as the player's data starts to come from the server",
    "LoginSyncDataSucc: the scripts report it when the player's data has come",
    "LoginSyncDataFail: the scripts report it when the player's data could not be had",
    "eStory: the scripts report it when the story's comic window shows; sent as \"StoryComicsWnd\"",
    "eCheckExtractAAB: the launcher asked whether the install-time resources need unpacking; `eTrue` when they do",
    "eAfterExtractAAB: the unpacking of the install-time resources ended; `eTrue` when it worked",
    "eEnterGameLoadingStart: the scripts report it as the loading into the game starts",
    "eEnterGameLoadingEnd: the scripts report it when the loading into the game is over");
KILN_ENUM(DeviceLoadState, eNone, eFail, eOther, eSucc, eFalse, eTrue);
KILN_ENUM_SUMMARY(DeviceLoadState, "The outcome of a step of the start-up funnel.",
                  "eNone: no outcome given; what a step records unless one is", "eFail: the step failed",
                  "eOther: an outcome that is none of the others", "eSucc: the step succeeded",
                  "eFalse: the step's question was answered no", "eTrue: the step's question was answered yes");

}  // namespace zib
