#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kiln {
class BoxCollider2D;
class Image;
}  // namespace kiln

namespace zib {

class StormCardMgr;

/// A card type's front, function and corner sprite names, and the paths that they map to under a card-front prefix.
struct StormCardFaces {
    int cardType = 0;
    std::string frontRes, funcRes, cornerRes;
    std::string frontUse, funcUse, cornerUse;
};

/// One card of the Storm board. It scrolls with the board, is marked shown when it crosses the show line, takes the
/// player's tap, and clears itself by one of four flights: onto the top card after a good tap, into the middle after a
/// tap on the discard-all card, and into the middle or down to the bottom when the board is swept. Each flight ends
/// with the manager's `DespawnCard`. Its collider goes off once it is taken, so it meets no trigger line and takes no
/// tap after that.
class StormCard final : public kiln::Behaviour {
public:
    static constexpr float m_OffsetX = 1.8f;
    static constexpr float m_OffsetY = 1.5f;

    static void Describe(kiln::Class<StormCard>& type);

    /// The tap, which the card template's click control calls.
    void OnClick();
    /// It has crossed the show line.
    void ChangeCurCardState();
    void UpdateCardPos(kiln::Vector3 pos);
    /// Gives back the card's sprites, then loads the three named ones.
    void DrawRes(const std::string& frontRes, const std::string& funcRes, const std::string& cornerRes);
    void ChangeCardType(int cardType);
    void DiscardAllNumCardEffect();
    /// `index` counts from 1 in the sweep's order.
    void DoFlyToMiddleEffect(int index);
    void DoFlyToBottomEffect(int index);
    void ShowHintTipAnim();
    void ShowIdleAnim();

    /// Seconds before the card of that place in a sweep sets off.
    static float SweepDelay(int index);

    kiln::Handle<kiln::Image> FrontImg;
    kiln::Handle<kiln::Image> FuncImg;
    kiln::Handle<kiln::Image> CornerImg;
    kiln::Handle<kiln::Animator> CardAnimator;
    int CardType = 0;
    int CardUid = 0;
    float StageVec = 0;
    /// Seconds.
    float StageChangeTime = 0;
    int StageNum = 0;
    int StageLine = 0;
    /// Taken, by a tap or a sweep; never cleared.
    bool IsClickHide = false;
    bool IsShow = false;

private:
    friend class StormCardMgr;

    static constexpr kiln::AnimatorId MistakeFeedBack = "MistakeFeedBack";
    static constexpr kiln::AnimatorId Idle = "Idle";
    static constexpr kiln::AnimatorId Hint = "Hint";
    static constexpr kiln::AnimatorId RotateMove = "RotateMove";
    static constexpr kiln::AnimatorId RotateMove02 = "RotateMove02";
    static constexpr kiln::AnimatorId SkillRotate01 = "SkillRotate01";
    static constexpr kiln::AnimatorId SkillRotate02 = "SkillRotate02";
    static constexpr kiln::AnimatorId SkillHide = "SkillHide";

    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void SetTrigger(kiln::AnimatorId name) const;
    void ResetTrigger(kiln::AnimatorId name) const;
    void SetColliderOn(bool on) const;
    /// `DrawRes` with the names mapped already.
    void Draw(const StormCardFaces& faces);
    /// Taken: no more taps, trigger lines, sweeps, hints or guarantee.
    void Take();
    void PlayRotateTrigger() const;
    void FlyOntoTopCard();
    kiln::Routine SweepTo(bool toMiddle, float delay);
    void Clear();

    kiln::Tween m_Flight;
    /// The manager has counted it as cleared.
    bool m_Cleared = false;
};

}  // namespace zib
