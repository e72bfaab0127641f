/*
 * Turns a step of the start-up funnel into the name under which it is reported, and gives the
 * reflection the members of both enums with their descriptions. `StepName` looks first in a short
 * table of steps with a name of their own, then falls back on the member's text. Member names are
 * thus part of what is reported: renaming one in the code changes the events, unless the table
 * holds it.
 */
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
    // The members are numbered without gaps from `eStart`, 1001, to `eEnterGameLoadingEnd`, 1048,
    // so two comparisons cover them all. `eNone`, 1000, falls below and throws, which is why
    // `DeviceCustom::Record` returns before it asks for a name. A step added after the last member
    // would be refused until this upper bound names it.
    if (step < DeviceLoadType::eStart || step > DeviceLoadType::eEnterGameLoadingEnd)
        throw RangeError("{0} is no step of the start-up funnel", step);
    // The table has to be searched before the general rule: `eLogin` must come out as "LoginDone",
    // while the rule below would make it "Login".
    for (const auto& [renamed, name] : kOtherNames) {
        if (renamed == step) return std::string(name);
    }
    const std::string member = ToText(step);
    // Takes off one lower-case "e" and nothing more: `eSandBox` gives "SandBox" and `eEnterGame`
    // gives "EnterGame", while `InitSdkStart` has no prefix and stays whole. A new member whose
    // own word starts with a small "e" would lose that letter.
    return member.substr(member.starts_with('e') ? 1 : 0);
}

// Names the members in the header's order; their numbers come from the header, where each is one
// more than the member before. A step inserted in the middle there would shift all that follow:
// one put before `ePrivacy` would move it from 1020 to 1021, and the service would take it for
// `InitSdkStart`, which has that number now. A new step therefore belongs at the end, with its
// name here, its text below and the bound in `StepName` moved.
KILN_ENUM(DeviceLoadType, eNone, eStart, eLoading, eSandBox, eCheckForceUpdateTimeout, eOfflineOnForceUpdate,
          eForceUpdate, eBeginCheckHotUpdate, eCheckHotUpdateTimeout, eOfflineOnHotUpdate, eNoNeedHotUpdate,
          eNeedHotUpdate, eBeginHotUpdateDownload, eHotUpdateDownloadMd5Diff, eHotUpdateDownloadTimeout,
          eHotUpdateDownloadEnd, eLoadResBegin, eLoadResEnd, eLoadLuaBegin, eLuaStartFirstFrame, ePrivacy, InitSdkStart,
          InitSdkFail, InitSdkSucc, LoginGuestStart, LoginFacebookStart, LoginGooglePlayStart, LoginAppleStart,
          LoginStart, eLogin, LoginSdkChannelFail, LoginSdkChannelSucc, LoginConnServer, LoginWaitConnServer,
          LoginConnServerSucc, LoginConnServerFail, LoginServerStart, LoginServerWaitReply, LoginServerSucc,
          LoginServerFail, eEnterGame, LoginSyncDataInit, LoginSyncDataSucc, LoginSyncDataFail, eStory,
          eCheckExtractAAB, eAfterExtractAAB, eEnterGameLoadingStart, eEnterGameLoadingEnd);
// The texts after "sent as" repeat the names in `kOtherNames` and are not derived from them, so a
// change there has to be made here too.
KILN_ENUM_SUMMARY(
    DeviceLoadType, "A step of the start-up funnel. The analytics service knows them by these numbers.",
    "eNone: No step; setting it records nothing.",
    "eStart: The app has woken, before anything else; sent as \"StartApp\".",
    "eLoading: The start-up routine has begun; sent as \"SurfaceZidare\".",
    "eSandBox: This app version is under the store's review, so it plays on the review servers.",
    "eCheckForceUpdateTimeout: The app-version check had no answer in time.",
    "eOfflineOnForceUpdate: The app-version check found no usable answer, so the game is held as offline.",
    "eForceUpdate: The app is older than the server's version and must be updated from the store.",
    "eBeginCheckHotUpdate: The check for hot patches has begun.",
    "eCheckHotUpdateTimeout: The check for hot patches had no answer in time.",
    "eOfflineOnHotUpdate: The patch list could not be read, or the installed patch version is unknown.",
    "eNoNeedHotUpdate: The installed resources are the newest; no patch is needed.",
    "eNeedHotUpdate: A newer patch exists and is to be downloaded.",
    "eBeginHotUpdateDownload: The patches' download has begun.",
    "eHotUpdateDownloadMd5Diff: A downloaded patch's checksum was wrong (state `eFail`); it is fetched again.",
    "eHotUpdateDownloadTimeout: A patch's download failed (state `eFail`); the backup address is tried.",
    "eHotUpdateDownloadEnd: The patches' download is over.",
    "eLoadResBegin: The loading of the app's own resources, its shaders first, has begun.",
    "eLoadResEnd: The app's own resources are loaded; not sent when the shaders fail.",
    "eLoadLuaBegin: The scripts' environment is being made, before any script is loaded.",
    "eLuaStartFirstFrame: The scripts report it at the scripts' first frame.",
    "ePrivacy: The scripts report it when the privacy agreement's window shows; sent as \"SecretAgreementWnd\".",
    "InitSdkStart: The scripts report it as the SDK's initialisation starts.",
    "InitSdkFail: The scripts report it when the SDK's initialisation fails.",
    "InitSdkSucc: The scripts report it when the SDK's initialisation succeeds.",
    "LoginGuestStart: The scripts report it as a guest sign-in starts.",
    "LoginFacebookStart: The scripts report it as a Facebook sign-in starts.",
    "LoginGooglePlayStart: The scripts report it as a Google Play sign-in starts.",
    "LoginAppleStart: The scripts report it as a sign-in with Apple starts.",
    "LoginStart: The scripts report it as a sign-in starts, whatever its channel.",
    "eLogin: The scripts report it when the sign-in is done; sent as \"LoginDone\".",
    "LoginSdkChannelFail: The scripts report it when the channel's sign-in in the SDK fails.",
    "LoginSdkChannelSucc: The scripts report it when the channel's sign-in in the SDK succeeds.",
    "LoginConnServer: The scripts report it as the connection to the game server starts.",
    "LoginWaitConnServer: The scripts report it while it waits for the game server's connection.",
    "LoginConnServerSucc: The scripts report it when the game server's connection is made.",
    "LoginConnServerFail: The scripts report it when the game server's connection fails.",
    "LoginServerStart: The scripts report it as the sign-in to the game server starts.",
    "LoginServerWaitReply: The scripts report it while it waits for the game server's answer to the sign-in.",
    "LoginServerSucc: The scripts report it when the game server accepts the sign-in.",
    "LoginServerFail: The scripts report it when the game server refuses the sign-in.",
    "eEnterGame: The scripts report it when the player enters the game.",
    "LoginSyncDataInit: The scripts report it as the player's data starts to come from the server.",
    "LoginSyncDataSucc: The scripts report it when the player's data has come.",
    "LoginSyncDataFail: The scripts report it when the player's data could not be had.",
    "eStory: The scripts report it when the story's comic window shows; sent as \"StoryComicsWnd\".",
    "eCheckExtractAAB: The launcher asked whether the install-time resources need unpacking; `eTrue` when they do.",
    "eAfterExtractAAB: The unpacking of the install-time resources ended; `eTrue` when it worked.",
    "eEnterGameLoadingStart: The scripts report it as the loading into the game starts.",
    "eEnterGameLoadingEnd: The scripts report it when the loading into the game is over.");
// These numbers are set one by one in the header, so the order here does not matter. The answers
// no and yes are -100 and 100, well apart from failure and success, -1 and 1, so a step whose
// question was answered no does not read as failed. Zero is `eOther`, not `eNone`, which is -2; a
// state that is to mean "none given" must be set so explicitly, as `DeviceCustom` does.
KILN_ENUM(DeviceLoadState, eNone, eFail, eOther, eSucc, eFalse, eTrue);
KILN_ENUM_SUMMARY(DeviceLoadState, "The outcome of a step of the start-up funnel.",
                  "eNone: No outcome given; what a step records unless one is.", "eFail: The step failed.",
                  "eOther: An outcome that is none of the others.", "eSucc: The step succeeded.",
                  "eFalse: The step's question was answered no.", "eTrue: The step's question was answered yes.");

}  // namespace zib
