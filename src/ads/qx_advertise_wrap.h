#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/reflect/value.h"
#include "sdk/common/results.h"

namespace zib {

/// The one object through which the scripts use the ad SDK. Its operations return at once; whatever the SDK answers
/// reaches the scripts as one call of `QXAdvertiseEventHandler(eventKey, adType, json)`, on the main thread, in the
/// order the answers arrived.
class QXAdvertiseWrap final : public Singleton<QXAdvertiseWrap> {
public:
    static void Describe(kiln::Class<QXAdvertiseWrap>& type);

    using Text = std::optional<std::string>;
    using IdList = std::optional<std::vector<std::string>>;

    /// The scripts' ad types; 0 for events of no ad.
    enum class AdvertiseType : int32_t { eNone = 0, eBanner = 1, eInters = 2, eReward = 3 };
    enum class EnumAdsMediation : int32_t { eMax = 0, eAdmob = 1 };

    /// The event keys.
    struct QXAdvertiseConst {
        static constexpr char InitSDKDone[] = "InitSDKDone";
        static constexpr char AdLoadDone[] = "AdLoadDone";
        static constexpr char AdShowDone[] = "AdShowDone";
        static constexpr char AdBeClick[] = "AdBeClick";
        static constexpr char AdWillClose[] = "AdWillClose";
        static constexpr char AdClosed[] = "AdClosed";
        static constexpr char AdLeaveApp[] = "AdLeaveApp";
        static constexpr char AdRecord[] = "AdRecord";
        static constexpr char AdValue[] = "AdValue";
        static constexpr char GetAdReward[] = "GetAdReward";
        static constexpr char GetLoadedIdsDone[] = "GetLoadedIdsDone";
        static constexpr char UmpWndRequestDone[] = "UmpWndRequestDone";
    };

    /// Any thread. Hands (eventKey, adType, json) to the scripts' handler on the main thread: at once when called
    /// there, else at the dispatcher's next update. Dropped while no handler is set.
    void QXAdvertiseEvent(const std::string& eventKey, int32_t adType, const std::string& json);
    /// The payload as a JSON object.
    void QXAdvertiseEvent(const std::string& eventKey, int32_t adType, const sdk::StatusDictionary& payload);
    /// The texts as a JSON array.
    void QXAdvertiseEvent(const std::string& eventKey, int32_t adType, const std::vector<Text>& payload);

    // Init. The content rating, law region and mediation come from the platform SDK's age answer.
    void InitSDK(int32_t mediation, const Text& launchControlConfig);
    void _DoInitSDK(int32_t adContentRating, int32_t lawRegion, int32_t mediation);
    void CurInitMax(int32_t adContentRating);
    void CurInitAdmob(int32_t adContentRating, int32_t lawRegion);
    void EnablePreLoadAd(bool enable);
    /// Binds the SDK's ad callbacks to the event keys, replacing an earlier binding.
    void AttachListener();

    // Ads. An ad type that an operation does not handle does nothing.
    void StartAdPreloading(const std::vector<std::string>& intIds, const std::vector<std::string>& rvIds);
    void LoadAdvertise(int32_t adType, const IdList& ids);
    /// A banner at the position `posType`, or at (posX, posY) when posType is negative.
    void ShowAdVertiseById(int32_t adType, const Text& adId, int32_t posType, int32_t posX, int32_t posY);
    /// The first loaded ad; with none, "AdShowDone" reports "noadsource" before this returns.
    void ShowAdVertise(int32_t adType);
    /// "GetLoadedIdsDone", before this returns.
    void GetAllLoadedAd(int32_t adType);
    void HideAdvertise(int32_t adType, const Text& adId);
    void HideAllAdvertise(int32_t adType);
    /// The SDK's load status; 2 for an ad type that has none.
    int32_t CheckAdState(const Text& adUnitId, int32_t adType);
    void UpdateUserAdsTags();
    void OpenTestSuit() {}

    // Consent.
    void AcceptedConsent(bool agree);
    void SetIsAgeRestrictedUser(bool underAge);
    void RequestUmpConsentForm();
    void RepresentUmpConsentForm();
    int32_t CheckUmpState();
    int32_t GetUmpPurposeConsentState();
    Text GetUmpPurposeConsentsString();

    kiln::Function QXAdvertiseEventHandler() const { return m_Handler; }
    void SetQXAdvertiseEventHandler(kiln::Function handler);

private:
    void RaiseOnMainThread(const std::string& eventKey, int32_t adType, const std::string& json);
    void SetAdvertiserTrackingEnabled(bool enable);

    // Read on the main thread only; SDK threads test the flag.
    kiln::Function m_Handler;
    std::atomic<bool> m_HasHandler = false;
};

}  // namespace zib
