#pragma once

#include "platform/base/math/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zib {

/// An item of the merge mini-game, whose rules live in the scripts: the durations of its moves, and the looping hint
/// of the guide hand toward a target.
class MergeFoodItem final : public kiln::Behaviour {
public:
    enum class MergeMoveType { Back = 1, Change = 2, Born = 3, ToOrder = 4, AutoMerge = 5 };

    static void Describe(kiln::Class<MergeFoodItem>& type);

    /// 0 for a number that is no move type.
    float GetMoveTime(int32_t moveType) const;
    /// Swings the hand a leg's length toward the world position and back, without end. A target at the hand itself
    /// gives no direction, and nothing starts.
    void EnterGuideState(kiln::Vector3 toPos);
    /// Stops the hand where it is and puts it back on its anchor.
    void BackGuideState();

    float DragBackTime = 0;
    float ChangePosTime = 0;
    float BornToMergeTime = 0;
    float FlyToOrderTime = 0;
    float AutoMergeMoveTime = 0;
    float GuideMoveTime = 0;
    float GuideMoveDistance = 0;
    kiln::LoopType loopTyp = kiln::LoopType::Yoyo;
    kiln::Ease ease = kiln::Ease::Linear;
    kiln::Handle<kiln::Transform> GuideTrance;
};

/// Keeps its object at one world rotation whatever its parents do.
class RotationAutoKeeper final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<RotationAutoKeeper>& type);

    /// Euler angles in degrees.
    kiln::Vector3 KeepRotation{0, 0, 0};

private:
    void OnStart() override;
    void OnLateUpdate() override;

    kiln::Quaternion m_Rotation{1, 0, 0, 0};
};

}  // namespace zib
