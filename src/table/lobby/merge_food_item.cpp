/*
 * Supplies the move durations of a merge item and runs the hint of its guide hand; a second
 * component holds an object at a fixed world rotation. The scripts ask GetMoveTime for seconds by
 * move number. EnterGuideState starts an endless tween on the hand, and BackGuideState is its
 * counterpart that stops it and resets the hand. RotationAutoKeeper converts its angles once at
 * start and applies the result in every late update.
 */
#include "table/lobby/merge_food_item.h"

#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "table/template_fields.h"

namespace zib {

using namespace kiln;

float MergeFoodItem::GetMoveTime(int32_t moveType) const {
    // Any integer may be cast here; one outside 1 to 5 matches no case and reaches the final
    // return. The durations also default to 0, so a result of 0 can mean an unset duration as well
    // as an unknown type.
    switch (static_cast<MergeMoveType>(moveType)) {
        case MergeMoveType::Back: return DragBackTime;
        case MergeMoveType::Change: return ChangePosTime;
        case MergeMoveType::Born: return BornToMergeTime;
        case MergeMoveType::ToOrder: return FlyToOrderTime;
        case MergeMoveType::AutoMerge: return AutoMergeMoveTime;
    }
    return 0;
}

void MergeFoodItem::EnterGuideState(Vector3 toPos) {
    Transform& hand = Need(GuideTrance, *this, "GuideTrance");
    const Vector3 from = hand.Position();
    const Vector3 way = toPos - from;
    const float length = glm::length(way);
    // Written as a negation so that a length that is not a number stops here too. Without the
    // test, a zero length would divide by zero below.
    if (!(length > 0)) return;
    // The leg has a fixed length whatever the distance to the target. From the origin toward (3,
    // 4, 0) the length is 5, so a GuideMoveDistance of 2 ends at (1.2, 1.6, 0). A target nearer
    // than that is overshot.
    const Vector3 end = from + way / length * GuideMoveDistance;
    // The loop count of -1 repeats without end. The way back comes from the default Yoyo loop
    // type; another loopTyp repeats the leg differently.
    TweenPosition(hand, end, GuideMoveTime).SetEase(ease).SetLoops(-1, loopTyp);
}

void MergeFoodItem::BackGuideState() {
    if (!GuideTrance) return;
    // Has to come before the reset, or the running tween would move the hand away again. It ends
    // all tweens of that transform, including any started elsewhere.
    Tween::KillAllOf(GuideTrance);
    // The pointer form of the cast gives null for a plain transform instead of throwing. A rect
    // goes to its anchor; a plain transform goes to its parent's origin in x and y and keeps its
    // depth.
    if (auto* rect = dynamic_cast<RectTransform*>(&*GuideTrance)) {
        rect->SetAnchoredPosition(Vector2(0, 0));
    } else {
        GuideTrance->SetLocalPosition(Vector3(0, 0, GuideTrance->LocalPosition().z));
    }
}

void RotationAutoKeeper::OnStart() {
    // Converted once, so a KeepRotation changed after the start has no effect. Until then the
    // rotation is the identity.
    m_Rotation = FromEuler(KeepRotation);
}

void RotationAutoKeeper::OnLateUpdate() {
    // Sets the world rotation, not the local one, and does so again each time because a turning
    // parent would carry the object along.
    GetTransform().SetRotation(m_Rotation);
}

void MergeFoodItem::Describe(Class<MergeFoodItem>& type) {
    type.Summary(
            "An item of the merge mini-game, whose rules live in the scripts: the durations of its moves, and the "
            "looping hint of the guide hand toward a target.")
        .StoredField("DragBackTime", &MergeFoodItem::DragBackTime)
        .Doc("Seconds that an item dropped in no place takes to go back, for move type `Back`.")
        .StoredField("ChangePosTime", &MergeFoodItem::ChangePosTime)
        .Doc("Seconds that two items take to change places, for move type `Change`.")
        .StoredField("BornToMergeTime", &MergeFoodItem::BornToMergeTime)
        .Doc("Seconds that a new item takes to reach its place, for move type `Born`.")
        .StoredField("FlyToOrderTime", &MergeFoodItem::FlyToOrderTime)
        .Doc("Seconds that an item takes to fly to its order, for move type `ToOrder`.")
        .StoredField("AutoMergeMoveTime", &MergeFoodItem::AutoMergeMoveTime)
        .Doc("Seconds that an item takes to move into a merge of its own, for move type `AutoMerge`.")
        .StoredField("GuideMoveTime", &MergeFoodItem::GuideMoveTime)
        .Doc("Seconds of one leg of the guide hand's swing.")
        .StoredField("GuideMoveDistance", &MergeFoodItem::GuideMoveDistance)
        .Doc("How far the guide hand swings toward its target, in world units.")
        .StoredField("loopTyp", &MergeFoodItem::loopTyp)
        .Doc("How the guide hand's swing repeats, a `LoopType`.")
        .StoredField("ease", &MergeFoodItem::ease)
        .Doc("The easing of the guide hand's swing.")
        .StoredField("GuideTrance", &MergeFoodItem::GuideTrance)
        .Doc("The guide hand.")
        .Method("GetMoveTime", &MergeFoodItem::GetMoveTime)
        .Doc("0 for a number that is no move type.", {"moveType"})
        .Method("EnterGuideState", &MergeFoodItem::EnterGuideState)
        .Doc(
            "Swings the hand a leg's length toward the world position and back, without end. A target at the hand "
            "itself gives no direction, and nothing starts.",
            {"toPos"})
        .Method("BackGuideState", &MergeFoodItem::BackGuideState)
        .Doc("Stops the hand where it is and puts it back on its anchor.");
}

void RotationAutoKeeper::Describe(Class<RotationAutoKeeper>& type) {
    type.Summary("Keeps its object at one world rotation whatever its parents do.")
        .StoredField("KeepRotation", &RotationAutoKeeper::KeepRotation)
        .Doc("Euler angles in degrees.");
}

// GetMoveTime receives these as plain numbers, starting at 1, so changing the order or the values
// in the class would change which duration a caller gets.
KILN_ENUM(MergeFoodItem::MergeMoveType, Back, Change, Born, ToOrder, AutoMerge);
KILN_ENUM_SUMMARY(MergeFoodItem::MergeMoveType, "Why a food item moves; each takes its own seconds.",
                  "Back: Dropped on no place, it goes back, over `DragBackTime`.",
                  "Change: It changes places with another, over `ChangePosTime`.",
                  "Born: A new item goes to its place, over `BornToMergeTime`.",
                  "ToOrder: It flies to the order it fills, over `FlyToOrderTime`.",
                  "AutoMerge: It moves into a merge of its own, over `AutoMergeMoveTime`.");
KILN_CLASS(MergeFoodItem, Behaviour);
KILN_CLASS(RotationAutoKeeper, Behaviour);

}  // namespace zib
