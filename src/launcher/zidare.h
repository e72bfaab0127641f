#pragma once

#include <optional>
#include <string>

#include "core/analytics/bi_log_helper.h"
#include "launcher/remote_config.h"
#include "launcher/states/zidare_state.h"
#include "launcher/zidare_update_status.h"
#include "platform/scene/component.h"

namespace zib {

/// The launcher: a state machine that brings the installed data up to date before any script runs, and the services
/// that its states share with the content packs. It stands in the boot scene, and stays for the whole run.
class Zidare final : public kiln::Behaviour {
public:
    enum class AppStatus { APP_ONLINE, APP_SANDBOX, APP_OFFLINE };
    /// There is no text after a failure.
    using TextCallback = kiln::Callback<void(bool ok, const std::optional<std::string>& text)>;

    static void Describe(kiln::Class<Zidare>& type);

    static inline kiln::Handle<Zidare> Inst;

    /// Runs the states. It ends once the script pack is open for the game.
    kiln::Routine ZidareGame();
    /// Resets the current state when it is a `State` already.
    template <class State>
    void ChangeState();
    /// Sends the bar towards its end with the step time `prgsFade`, and changes after `fadeDuration` seconds.
    template <class State>
    void FadeToState(float prgsFade, float fadeDuration);
    void Finish();
    /// For a box's button.
    template <class State>
    kiln::Action ChangeStateAction() {
        return kiln::Bind(this, &Zidare::ChangeState<State>);
    }

    // The loading screen. `duration` is the step time of `SurfaceZidare::SetPrgs`.
    void SetZidareLoadingPrgs(float prgs, float duration);
    void SetZidareLoadingRawInfo(const std::string& loadingTxt, float tarPrags, float duration);
    /// `loadingTxt` is a localization key.
    void SetZidareLoadingInfo(const std::string& loadingTxt, float tarPrags, float duration);
    /// Hides the boot screens.
    static void DoFadeZidareUI();

    /// The content and the buttons' labels are localization keys.
    void PopupQuickMsgBox(const std::string& title, const std::string& content, const std::string& ok,
                          const std::string& cancel, kiln::Action okAction, kiln::Action cancelAction);
    /// A box whose second button quits.
    void PopupOrQuit(const std::string& content, const std::string& cancel, kiln::Action okAction);
    /// Without `cancel`, that button goes on without the network, if the script pack allows.
    void PopNetworkTimeoutMsg(kiln::Action ok, kiln::Action cancel = {});
    void PopupMustPatchGameMsg();
    void PopupResetGameDataMsgBox();
    /// Enters the game, unless a patch was cut short.
    void EnterGameUnlessHalfPatched();

    /// Calls `ok` once that many megabytes are free, asking the user for them if need be.
    void WaitAndHintDiskRequire(int32_t requireSize, kiln::Action ok);
    kiln::Routine WaitDiskFreeEnough(int32_t requireSize);

    /// Tries `url` twice and then `backupUrl`, unless that is empty. A stall is reported only to `onTimeout`.
    kiln::Routine DownloadTextFileCoroutineInner(std::string url, std::string backupUrl, TextCallback action,
                                                 float timeOut, kiln::Action onTimeout);
    kiln::RoutineHandle DownloadTextFileCoroutine(std::string url, std::string backupUrl, TextCallback action,
                                                  float timeOut, kiln::Action onTimeout);
    /// Why the latest text download that failed did, and from where; empty after one that succeeded.
    const std::string& LastTextFailure() const { return m_LastTextFailure; }
    /// Where the latest text download came from, or failed to, as the log may show it.
    const std::string& LastTextUrl() const { return m_LastTextUrl; }
    /// Why the latest configuration or patch list given to a parser could not be read; empty when it could.
    const std::string& LastParseFailure() const { return m_LastParseFailure; }

    // Each is empty when the channel names no such server.
    std::string GetRemoteUrl(const std::string& contentPath = {}) const;
    std::string GetBackupRemoteUrl() const;
    std::string FormatPlatformUrl(const std::string& url, const std::string& contentPath) const;
    std::string FormatPatchPlatformUrl(const std::string& url, const std::string& contentPath) const;
    std::string GetRemotePlatformUrl(const std::string& contentPath) const;
    std::string GetBackupRemotePlatformUrl(const std::string& contentPath) const;
    std::string GetPatchPlatformUrl(const std::string& filePath) const;
    std::string GetBackupPatchPlatformUrl(const std::string& filePath) const;

    // An empty text gives the last record; one that does not parse is logged and gives null.
    kiln::Ref<RemoteGameConfig> ParserRemoteConfig(const std::string& txt);
    kiln::Ref<PatchListConfig> ParserPatchListConfig(const std::string& txt);

    /// The build number of the packaged data, or what the last patch made of it.
    std::string resSvnVersion();
    void SetResSvnVersion(const std::string& version);
    /// True from the start of applying a patch until it has succeeded or the data is copied anew; outlasts the run.
    bool hasUnfinishPatchGameOp() const;
    void SetHasUnfinishPatchGameOp(bool isUnfinished);
    void SetAppStatus(ZidareUpdateStatus status);

    void StartEnterGame();
    /// Reports to analytics that the scripts failed to enter the game.
    void LuaException(const std::string& except);
    /// Saves the preferences and ends the process: at once, or while a state is at work, with this frame.
    void Quit();
    /// Quits at the end of the frame.
    kiln::Routine SafeQuit();

    /// The remote check fell back to the packaged configuration.
    bool m_IsOfflineLogin = false;
    /// In seconds: the time that each try at a list may take, and the window of every file download's `StallWatch`.
    float DownloadFileTimeout = 8;
    float SplashShowTime = 1;
    kiln::Ref<PatchListConfig> m_PatchListConfig;
    AppStatus appStatus = AppStatus::APP_ONLINE;

private:
    void OnWake() override;

    std::string m_LastTextFailure;
    std::string m_LastTextUrl;
    std::string m_LastParseFailure;
    void OnDestroy() override;
    void SwitchTo(const kiln::Ref<ZidareState>& next);
    kiln::Routine Fade(float prgsFade, float fadeDuration, kiln::Action change);

    std::optional<std::string> m_ResSvnVersion;
    kiln::Ref<RemoteGameConfig> m_RemoteConfig;
    kiln::Ref<ZidareState> m_CurState;
    kiln::Ref<BILoadingItem> m_BiEnterGameItem;
};

template <class State>
void Zidare::ChangeState() {
    if (m_CurState.As<State>()) return m_CurState->ResetState();
    SwitchTo(kiln::Make<State>(*this));
}

template <class State>
void Zidare::FadeToState(float prgsFade, float fadeDuration) {
    StartRoutine(Fade(prgsFade, fadeDuration, ChangeStateAction<State>()));
}

}  // namespace zib
