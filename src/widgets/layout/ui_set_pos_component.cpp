/*
 * Puts a pointing hand on a target for a tutorial, either still with a tapping clip or swiping
 * between two points without end. `Execute` must come first, since it stores the hand and the
 * offsets that the placing methods use; it moves nothing itself. The tap clip and the swipe tween
 * exclude each other, so each way of showing the hand stops the other or starts from a state where
 * it is stopped.
 */
#include "widgets/layout/ui_set_pos_component.h"

#include "platform/reflect/class.h"
#include "platform/tween/transform_tweens.h"
#include "widgets/animation/animation_helper.h"
#include "widgets/command.h"

namespace zib {
namespace {

// Equals `eWeakTipsOne`; the other two values of that enum lead to the swipe.
constexpr int32_t kTapTip = 2;
constexpr float kSwipeSeconds = 1.5f;

}  // namespace

using kiln::At;

// The type is ignored because the three commands read the same arguments.
void UISetPosComponent::Execute(int32_t /*type*/) {
    const CommandArguments arguments(/*fromSyncStack=*/true);
    _handObj = arguments.Object<kiln::GameObject>(1);
    OffsetX = arguments.Number(2);
    OffsetY = arguments.Number(3);
    RotationZ = arguments.Number(4);
    Direction = arguments.Integer(5);
}

void UISetPosComponent::SetPos(kiln::GameObject* parentObj, Corner LocalCorner) {
    // Half the width to the right and half the height down from the parent's origin; the corner's
    // x and y are not read. A corner 200 by 100 with offsets 10 and 5 gives (110, -45). Worked out
    // before anything changes, so a corner that is too short throws with the hand still as it was.
    const kiln::Vector3 position(At(LocalCorner, 2) * 0.5f + OffsetX, OffsetY - At(LocalCorner, 3) * 0.5f, 0);
    kiln::Transform& hand = _handObj->GetTransform();
    // The swipe repeats without end and would carry the hand off its new place.
    m_Swipe.Kill();
    // Without a parent given, the hand stays under its present one and the position counts from
    // there.
    if (parentObj) hand.SetParent(parentObj->GetTransform(), false);
    hand.SetLocalPosition(position);
    hand.SetLocalScale({Direction, 1, 1});
    hand.SetLocalEulerAngles({0, 0, RotationZ});
}

void UISetPosComponent::SetWeakTipAnim(kiln::GameObject* parentObj, Corner LocalCorner1, Corner LocalCorner2,
                                       int32_t WeakTipType) {
    if (WeakTipType == kTapTip) {
        SetPos(parentObj, LocalCorner1);
        return PivotAnimation().SetEnabled(true);
    }
    // Here x and y are the point itself and the size is not used: x 300 and y 200 with offsets 10
    // and 5 give (310, 205).
    const auto pointOf = [this](Corner corner) {
        return kiln::Vector3(At(corner, 0) + OffsetX, At(corner, 1) + OffsetY, 0);
    };
    PivotAnimation().SetEnabled(false);
    // The tween is told only its end, so the hand has to stand on the first point before the tween
    // is made.
    _handObj->GetTransform().SetLocalPosition(pointOf(LocalCorner1));
    m_Swipe.Kill();
    m_Swipe = kiln::TweenLocalPosition(_handObj->GetTransform(), pointOf(LocalCorner2), kSwipeSeconds).SetLoops(-1);
}

void UISetPosComponent::SetAnimSpeed(const std::string& name, float speed) {
    AnimationHelper::SetAnimationSpeed(PivotAnimation(), name.empty() ? "GuideHand_02_Click_loop" : name, speed);
}

// Looks under this component's own object, not under `_handObj`, and does so at each call. A child
// named "Pivot" with an `Animation` has to be there.
kiln::Animation& UISetPosComponent::PivotAnimation() const {
    return *GetGameObject().FindChild("Pivot")->GetComponent<kiln::Animation>();
}

void UISetPosComponent::Describe(kiln::Class<UISetPosComponent>& type) {
    type.Summary(
            "Places the tutorial's pointing hand. A corner is x, y, width and height; one that is too short throws.")
        .StoredField("OffsetX", &UISetPosComponent::OffsetX)
        .Doc("Across, from the middle of the corner's rectangle, in the parent's units.")
        .StoredField("OffsetY", &UISetPosComponent::OffsetY)
        .Doc("Up, from the middle of the corner's rectangle, in the parent's units.")
        .StoredField("RotationZ", &UISetPosComponent::RotationZ)
        .Doc("The hand's turn, in degrees.")
        .StoredField("Direction", &UISetPosComponent::Direction)
        .Doc("-1 mirrors the hand.")
        .Method("Execute", &UISetPosComponent::Execute)
        .Doc("Reads the hand, its offset, its turn and its direction from the scripts' \"SyncStack\".", {"type"})
        .Method("SetPos", &UISetPosComponent::SetPos)
        .Doc("Puts the hand on the middle of the corner's rectangle, under `parentObj` when there is one.",
             {"parentObj", "LocalCorner"})
        .Method("SetWeakTipAnim", &UISetPosComponent::SetWeakTipAnim)
        .Doc("Type 2 taps on the first corner; any other swipes from the first to the second, again and again.",
             {"parentObj", "LocalCorner1", "LocalCorner2", "WeakTipType"})
        .Method("SetAnimSpeed", &UISetPosComponent::SetAnimSpeed)
        .Doc(
            "Sets the speed of the hand's clip of that name, \"GuideHand_02_Click_loop\" when empty; 1 is its own "
            "speed.",
            {"name", "speed"});
}

KILN_CLASS(UISetPosComponent, kiln::Behaviour);
KILN_ENUM(EnumUISetPosComponentCMDType, eSetPos, eWeakTipsOne, eWeakTipsTwo);
KILN_ENUM_SUMMARY(
    EnumUISetPosComponentCMDType,
    "The commands that a set-position component takes, and the kinds of tip that `TipsTargetMgr.SetWeakTipsByFP` "
    "shows with its hand. As commands all three do the same: they read from `LuaCommandStack.SyncStack` argument 1 the "
    "hand's scene object, 2 `OffsetX`, 3 `OffsetY`, 4 `RotationZ` and 5 `Direction`.",
    "eSetPos: A command that places the hand; as a tip's kind, the hand swipes as for `eWeakTipsTwo`.",
    "eWeakTipsOne: A tip of one target: the hand sits on it and plays its tapping clip.",
    "eWeakTipsTwo: A tip of two targets: the hand swipes from the first to the second, again and again.");

}  // namespace zib
