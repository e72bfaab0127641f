#pragma once

#include <map>
#include <string>

#include "platform/base/math/math.h"
#include "platform/scene/component.h"

namespace zib {

/// The portrait area of one seat: the turn countdown, the declared-Zib and the be-challenged effects, and the anchors
/// where the rest of the table puts effects for the seat. Views register under their seat number; seat 1 is the local
/// player. Each effect is shown (its id is not 0) or not, and showing one replaces the one before.
class PlayerView final : public kiln::Behaviour {
public:
    /// How long the outcome of a challenge stays, in milliseconds.
    static constexpr uint32_t CHALLENGE_OUTCOME_TIME = 3000;

    enum class AnimationState { eSit = 0, eTurn2Play = 1 };

    static void Describe(kiln::Class<PlayerView>& type);

    /// Null for a seat that is not registered.
    static kiln::Handle<PlayerView> GetPlayerViewBySiteId(int site);
    /// Leaves `SiteId` as it is.
    void RegistPlayerview(int siteIdx);
    void InitView();

    void BeginCountDown();
    void TurnLeave() { ClearCountDownFx(); }
    void ClearCountDownFx();
    bool IsZibStated() const { return _zibStateFxHandler != 0; }
    /// Also removes the be-challenged effect.
    void EnterZibState();
    void LeaveZibState();
    void EnterBeChallengeZib();
    /// Plays the outcome on the be-challenged effect, and removes that effect 3 s later.
    void SetBeChallengeZibAnim(const std::string& triggerName);
    void RemoveChallengeZibFx();
    kiln::Handle<kiln::GameObject> GetZibStateFxPivot() const { return ZibStateFxPivot; }
    kiln::Handle<kiln::GameObject> GetEmojiPivot() const { return EmojiPivot; }
    kiln::Handle<kiln::GameObject> GetIceCreamEndPointPivot() const { return IceCreamEndPointPivot; }
    kiln::Handle<kiln::GameObject> GetBossSkillPivot() const { return BossSkillPivot; }
    void LeavePlay();
    /// The view's area in the world: x, y, width and height.
    kiln::Vector4 GetPlayerRect() const;

    kiln::Vector2 NormalSize{193, 193};
    kiln::Vector2 PopoDirection{0, 1};
    int SiteId = 0;
    std::string CountDownFxPath;
    std::string ZibStateFxPath;
    std::string BeChallengeZibFxPath;
    kiln::Handle<kiln::GameObject> CountDownFxPivot;
    kiln::Handle<kiln::GameObject> ZibStateFxPivot;
    kiln::Handle<kiln::GameObject> EmojiPivot;
    kiln::Handle<kiln::GameObject> IceCreamEndPointPivot;
    kiln::Handle<kiln::RectTransform> InteractiveSendPivot;
    kiln::Handle<kiln::RectTransform> InteractiveReceivePivot;
    kiln::Handle<kiln::GameObject> BossSkillPivot;
    kiln::Handle<kiln::RectTransform> PassColorSpinePosPivot;
    kiln::Handle<kiln::RectTransform> PassColorCardPivot;

private:
    static inline std::map<int, kiln::Handle<PlayerView>> playerViewList;

    void OnWake() override { InitView(); }
    void OnDestroy() override;

    /// Loads an effect under the pivot; 0, with the error, when no id could be had.
    int Show(const char* operation, const std::string& path, const kiln::Handle<kiln::GameObject>& pivot,
             kiln::Vector3 offset);
    static void Unload(int& handler);
    void _clearAllChallengeZibFx(int tickId);
    void _clearFxOwner();
    void CancelChallengeTick();

    kiln::Handle<kiln::RectTransform> _rtSelf;
    int _countDownFxHandler = 0;
    int _zibStateFxHandler = 0;
    int _beChallengeZibFxHandler = 0;
    /// The tick that removes the be-challenged effect; 0 for none.
    int m_ChallengeTick = 0;
};

}  // namespace zib
