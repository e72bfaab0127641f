/*
 * Declares the receiver that maps numbered ad messages to callbacks. Callers fill the slots
 * through setters and requests, and OnReceivedMessage later picks one slot by the message's
 * command and runs it. Standing slots, one for each ad event, survive a call; the init, list and
 * consent slots are emptied by the answer that uses them. Many of the remaining operations have
 * empty bodies or return a constant, so that callers can use the full set of operations without a
 * platform check. No lock guards the slots, so setters, requests and messages must not overlap on
 * different threads.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/common/ad_size.h"
#include "sdk/common/results.h"
#include "sdk/ios/ios_receiver.h"

namespace zib::QXAdvertiseiOS {

/// The iOS side of the ad platform layer: the native ad SDK answers through `OnReceivedMessage` with a command
/// message {"command", "content"}, which becomes the dictionary, text or list of the callback stored for that kind of
/// answer. The init, loaded-list and consent callbacks are one-shot; all others stand until replaced. On Android the
/// request operations do nothing but log, and nothing makes the receiver.
class QxAdiOSManager final : public sdk::ios::IosReceiver<QxAdiOSManager> {
public:
    // Registers the type's reflected members; its summary text repeats the class comment, so the
    // two have to change together.
    static void Describe(kiln::Class<QxAdiOSManager>& type);

    using DictAction = sdk::StatusAction;
    using TextAction = kiln::Callback<void(const std::string&)>;
    using ListAction = kiln::Callback<void(const std::vector<std::string>&)>;

    // The numbers are the wire values of "command" and must not be renumbered. The fixed int32_t
    // base lets OnReceivedMessage cast any received number, even an unlisted one like -1, with a
    // defined result. Banner events take 1 to 9, the interstitial ones start at 20 and the
    // rewarded ones at 40.
    enum class Command : int32_t {
        // Zero is a valid command, so it cannot serve as the mark for a missing one.
        InitDidComplete = 0,
        BannerDidLoad = 1,
        BannerDidLoadFail = 2,
        BannerWillPresent = 3,
        BannerDidDismiss = 4,
        BannerLeaveApp = 5,
        BannerDidPayRevenue = 6,
        BannerDidClick = 7,
        BannerDidExpand = 8,
        BannerDidCollapse = 9,
        InterstitialDidReceive = 20,
        InterstitialDidFail = 21,
        InterstitialWillPresent = 22,
        InterstitialFailToPresent = 23,
        InterstitialWillDismiss = 24,
        InterstitialDidDismiss = 25,
        InterstitialDidClick = 26,
        InterstitialDidRecordImpression = 27,
        InterstitialPayRevenue = 28,
        InterstitialLeaveApp = 29,
        // Sits in the interstitial block but is no ad event: it answers GetAllLoadedInterstitials
        // and uses up that request's callback.
        GetInterstitials = 30,
        RewardedDidReceive = 40,
        RewardedFailToReceive = 41,
        RewardedEarnReward = 42,
        RewardedFailToPresent = 43,
        RewardedDidPresent = 44,
        RewardedDidDismiss = 45,
        RewardedDidRecordImpression = 46,
        RewardedPayRevenue = 47,
        RewardedDidClick = 48,
        RewardedDidStartPlay = 49,
        RewardedDidPlayEnd = 50,
        // The rewarded counterpart of GetInterstitials, answering GetAllLoadedRewardedVideo in the
        // same one-shot way.
        GetRewardeds = 51,
        // For this command and the next the content goes to the callback as unparsed text.
        RequestUMPConsent = 70,
        RepresentUMPConsent = 71,
        // Has no callback slot; its content is only passed to PrintDebugLog.
        UpdateUserAdsTags = 80,
        Other = 99,
    };

    /// Throws `kiln::FormatError` for a message or a content that is no JSON.
    void OnReceivedMessage(const std::string& jsonStr);
    /// Writes to the log while `EnablePrint` is on.
    void PrintDebugLog(const std::string& content) const;

    // On from the start. It affects PrintDebugLog alone; the request methods and the Other command
    // write to the log directly.
    bool EnablePrint = true;

    // The standing callbacks.
    void SetBannerLoadAction(DictAction action) { _bannerLoadAction = std::move(action); }
    // As with every standing setter, a new action replaces the old one, and an empty action
    // switches the event off, since the slot is tested before it is called. The dictionary holds
    // "errorCode" but no description.
    void SetBannerFailAction(DictAction action) { _bannerFailAction = std::move(action); }
    void SetBannerWillPresentAction(DictAction action) { _bannerWillPresentAction = std::move(action); }
    /// There is no such answer.
    void SetBannerWillDismissAction(DictAction) {}
    // The banner's one closing event; its dictionary has just the common keys, without the
    // "sdkEvent" that full-screen ads deliver on closing.
    void SetBannerDidDismissAction(DictAction action) { _bannerDidDismissAction = std::move(action); }
    void SetBannerLeaveAppAction(DictAction action) { _bannerLeaveAppAction = std::move(action); }
    void SetBannerClickAction(DictAction action) { _bannerClickAction = std::move(action); }
    // The payload carries "value", "currencyCode" and "precision" besides the common keys, as for
    // the other two revenue events.
    void SetBannerDidPayRevenueAction(DictAction action) { _bannerDidPayRevenueAction = std::move(action); }
    void SetBannerDidExpandAction(DictAction action) { _bannerDidExpandAction = std::move(action); }
    void SetBannerDidCollapseAction(DictAction action) { _bannerDidCollapseAction = std::move(action); }
    // The dictionary includes "value" after the common keys; the rewarded load event has the same
    // layout.
    void SetInterstitialDidReceiveAction(DictAction action) { _interstitialDidReceiveAction = std::move(action); }
    void SetInterstitialDidFailAction(DictAction action) { _interstitialDidFailAction = std::move(action); }
    void SetInterstitialWillPresentAction(DictAction action) { _interstitialWillPresentAction = std::move(action); }
    // Unlike the load failure, this payload has "desc" next to "errorCode".
    void SetInterstitialFailToPresentAction(DictAction action) { _interstitialFailToPresentAction = std::move(action); }
    void SetInterstitialWillDismissAction(DictAction action) { _interstitialWillDismissAction = std::move(action); }
    // Runs on InterstitialDidDismiss with "sdkEvent" in the payload; the will-dismiss event before
    // it in the command list has its own slot and lacks that key.
    void SetInterstitialDidDismissAction(DictAction action) { _interstitialDidDismissAction = std::move(action); }
    void SetInterstitialLeaveAppAction(DictAction action) { _interstitialLeaveAppAction = std::move(action); }
    void SetInterstitialImpressionAction(DictAction action) { _interstitialImpressionAction = std::move(action); }
    void SetInterstitialPaidEventAction(DictAction action) { _interstitialPaidEventAction = std::move(action); }
    void SetInterstitialDidClickAction(DictAction action) { _interstitialDidClickAction = std::move(action); }
    void SetRewardedDidReceiveAction(DictAction action) { _rewardedDidReceiveAction = std::move(action); }
    void SetRewardedFailToReceiveAction(DictAction action) { _rewardedFailToReceiveAction = std::move(action); }
    // The payload names the reward through "amount" and "type"; a missing amount arrives as 0.
    void SetRewardedEarnRewardAction(DictAction action) { _rewardedEarnRewardAction = std::move(action); }
    void SetRewardedFailToPresentAction(DictAction action) { _rewardedFailToPresentAction = std::move(action); }
    void SetRewardedDidPresentAction(DictAction action) { _rewardedDidPresentAction = std::move(action); }
    void SetRewardedDidDismissAction(DictAction action) { _rewardedDidDismissAction = std::move(action); }
    void SetRewardedImpressionAction(DictAction action) { _rewardedImpressionAction = std::move(action); }
    void SetRewardedPaidEventAction(DictAction action) { _rewardedPaidEventAction = std::move(action); }
    void SetRewardedDidClickAction(DictAction action) { _rewardedDidClickAction = std::move(action); }
    void SetRewardedVideoDidStartAction(DictAction action) { _rewardedVideoDidStartAction = std::move(action); }
    void SetRewardedVideoDidCompleteAction(DictAction action) { _rewardedVideoDidCompleteAction = std::move(action); }

    // Requests. On Android they only store their callback and log.
    void Init(int32_t adContentRating, int32_t region, DictAction action);
    // Shares its callback slot with Init and InitLevelPlay, so only the last of these calls made
    // before the answer gets it.
    void InitMax(int32_t adContentRating, const std::string& maxKey, DictAction action);
    void InitLevelPlay(int32_t adContentRating, const std::string& appKey, DictAction action);
    void AcceptedConsent(bool agree);
    void IsAgeRestrictedUser(bool underAge);
    // The same constant for every ad unit, with no look at what has been loaded; the rewarded
    // check does likewise.
    int32_t CheckInterstitialAdState(const std::string&) { return 2; }
    int32_t CheckRewardAdState(const std::string&) { return 2; }
    void LoadBanner(const std::string& adUnitId, const QXAdvertise::AdSize& size, int32_t adPosition);
    // Forwards to the overload with one position and passes 0 there, so the coordinates have no
    // effect.
    void LoadBanner(const std::string& adUnitId, const QXAdvertise::AdSize& size, int32_t positionX, int32_t positionY);
    void LoadInterstitials(const std::vector<std::string>& adUnitIds);
    void RequestRewardedVideo(const std::vector<std::string>& adUnitIds);
    void ShowInterstitials(const std::string& adUnitId);
    void ShowLatestInterstitials();
    void ShowRewardedAd(const std::string& adUnitId);
    void ShowLatestRewarded();
    // The answer comes later through OnReceivedMessage, not during this call. The ids keep
    // quotation marks and spaces from the message text, so compare them with care.
    void GetAllLoadedInterstitials(ListAction action);
    void GetAllLoadedRewardedVideo(ListAction action);
    void EnableLog(bool enable);
    void EnablePreLoadAd(bool enable);
    // From here to showDefaultAds the bodies are empty: arguments are dropped, nothing is logged
    // and no state changes.
    void EnableAppsflyerLog(bool) {}
    void EnableFacebookLog(bool) {}
    void EnableFirebaseLog(bool) {}
    void EnabledImpressionLog(bool) {}
    void EnableMultiAdLoad(bool) {}
    void SetAdvertiserTrackingEnabled(bool) {}
    void HiddenAllBannerView() {}
    void OpenAdInspector() {}
    void ResetUmpConsent() {}
    void AsyncUpdateUserAdsTags() {}
    void SetDebugMode() {}
    void HiddenBannerView(const std::string&) {}
    void showDefaultAds(int32_t) {}
    // Stores the callback without a log line; underAge is not used.
    void RequestUmpConsentForm(bool underAge, TextAction action);
    void RepresentUmpConsentForm(TextAction action);
    // A fixed value that does not depend on any consent answer received.
    int32_t GetPrivacyOptionsRequirementStatus() { return 0; }
    // Returns 0 for any input, as does the reverse conversion, so the result must not be used as a
    // divisor or a layout size.
    float ConvertPixelToDp(float) { return 0; }
    float ConvertDpToPixel(float) { return 0; }
    // An empty text for every argument.
    std::string GetStartUpConfig(int32_t) { return {}; }

private:
    // The dispatch table in OnReceivedMessage points at these members by name; a slot without a
    // row there would be stored but never called.
    DictAction _bannerLoadAction, _bannerFailAction, _bannerWillPresentAction, _bannerDidDismissAction,
        _bannerLeaveAppAction, _bannerClickAction, _bannerDidPayRevenueAction, _bannerDidExpandAction,
        _bannerDidCollapseAction;
    DictAction _interstitialDidReceiveAction, _interstitialDidFailAction, _interstitialWillPresentAction,
        _interstitialFailToPresentAction, _interstitialWillDismissAction, _interstitialDidDismissAction,
        _interstitialLeaveAppAction, _interstitialImpressionAction, _interstitialPaidEventAction,
        _interstitialDidClickAction;
    DictAction _rewardedDidReceiveAction, _rewardedFailToReceiveAction, _rewardedEarnRewardAction,
        _rewardedFailToPresentAction, _rewardedDidPresentAction, _rewardedDidDismissAction, _rewardedImpressionAction,
        _rewardedPaidEventAction, _rewardedDidClickAction, _rewardedVideoDidStartAction,
        _rewardedVideoDidCompleteAction;
    // One-shot, like the list and init slots below: OnReceivedMessage moves the callback out
    // before running it, so a new request made inside the callback is kept for the next answer.
    TextAction _umpRequestAction, _umpRepresentAction;
    ListAction _interstitialListAction, _rewardListAction;
    // Shared by all three init variants.
    DictAction _initAction;
};

}  // namespace zib::QXAdvertiseiOS
