#pragma once

#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

/// `Local` follows only when the target moves in its parent; `World` follows in every frame.
enum class EnumFollowType { Local, World };
enum class FollowMode { Follow, P2P };
enum class FollowCommand { Follow = 1, MoveBetween, SetOffset };

/// Keeps its object on another bound widget, or moves it from one to another. A script names such a widget by any of
/// its property objects.
class UIFollowComponent final : public BoundWidget<>, public Commanded<FollowCommand> {
public:
    static void Describe(kiln::Class<UIFollowComponent>& type);

    void AttackTarget(const PropertyObject& property);
    /// Goes to the middle of the target and its children.
    void Follow();
    /// The anchored position at which this object's pivot meets that widget's.
    kiln::Vector2 GetPosition(const PropertyObject& property) const;

    kiln::Vector2 Offset;
    EnumFollowType FollowType = EnumFollowType::Local;

private:
    void OnCommand(FollowCommand command, const CommandArguments& arguments) override;
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override;
    kiln::Vector2 PositionOver(const kiln::RectTransform& target) const;

    kiln::Handle<kiln::RectTransform> m_Target;
    kiln::Vector2 m_TargetLastPos;
    FollowMode m_FollowMode = FollowMode::Follow;
};

/// Turns its object against a target's rotation.
class UIFollowRotate final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIFollowRotate>& type);

    kiln::Handle<kiln::Transform> tarTrans;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    // As they were on waking.
    kiln::Vector3 selEuler;
    kiln::Vector3 parentEuler;

    kiln::Vector3 curEuler;
};

}  // namespace zib
