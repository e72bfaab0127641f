/*
 * Places a widget over the middle of another, either staying with it as it moves or gliding once
 * between two, and turns an object by a target's rotation. Commands pick the mode first and then
 * place the widget, and the places come from `PositionOver`. That sum measures the target from the
 * follower's own transform, so the follower's present position is part of it. Afterwards
 * `OnLateUpdate` compares the target with what the last `Follow` recorded and places the widget
 * again only in `Follow` mode.
 */
#include "widgets/layout/followers.h"

#include "platform/reflect/class.h"
#include "widgets/tween/twyn_ext.h"

namespace zib {

using kiln::Vector2;

void UIFollowComponent::OnCommand(FollowCommand command, const CommandArguments& arguments) {
    const auto widgetAt = [&](int index) -> PropertyObject& { return *arguments.Object<PropertyObject>(index); };
    switch (command) {
        case FollowCommand::Follow: m_FollowMode = FollowMode::Follow; return AttackTarget(widgetAt(1));
        case FollowCommand::MoveBetween:
            // Leaving `Follow` mode keeps `OnLateUpdate` from pulling the object off the tween. An
            // earlier target stays in `m_Target` but is no longer chased.
            m_FollowMode = FollowMode::P2P;
            GetRectTransform().SetAnchoredPosition(GetPosition(widgetAt(1)));
            TwynExt::DOAnchorMove(GetRectTransform(), GetPosition(widgetAt(2)), arguments.Number(3));
            return;
        case FollowCommand::SetOffset: Offset = arguments.Pair(1); return;
    }
}

// Does not touch `m_FollowMode`; the `Follow` command sets it beforehand so that later frames keep
// up with the new target.
void UIFollowComponent::AttackTarget(const PropertyObject& property) {
    m_Target = property.GetBindGameObject().GetRectTransform();
    Follow();
}

void UIFollowComponent::Follow() {
    if (!m_Target) return;
    // Recorded at each placing, as the mark against which `OnLateUpdate` tells whether the target
    // has moved since.
    m_TargetLastPos = Vector2(m_Target->LocalPosition());
    GetRectTransform().SetAnchoredPosition(PositionOver(*m_Target));
}

Vector2 UIFollowComponent::GetPosition(const PropertyObject& property) const {
    const kiln::RectTransform& target = property.GetBindGameObject().GetRectTransform();
    // Takes away the distance from the target's pivot to the middle of its tree: with the middle
    // 20 to the right of the pivot, the result lies 20 further left than `PositionOver` gives.
    // `Offset` stays in it.
    return PositionOver(target) - target.TreeBounds(target).Center();
}

Vector2 UIFollowComponent::PositionOver(const kiln::RectTransform& target) const {
    // Own position plus the way to the target's middle. From 100, with the middle 30 to the right
    // and an `Offset` of 5, this gives 135; asked again at 135 the middle lies at -5 and the sum
    // is 135 once more, so repeated calls do not drift. It holds while the object is neither
    // scaled nor turned in its parent.
    return GetRectTransform().AnchoredPosition() + target.TreeBounds(GetTransform()).Center() + Offset;
}

void UIFollowComponent::OnLateUpdate() {
    if (!m_Target || m_FollowMode != FollowMode::Follow) return;
    const Vector2 reference = FollowType == EnumFollowType::World ? Vector2() : Vector2(m_Target->LocalPosition());
    if (!kiln::Approximately(m_TargetLastPos, reference)) Follow();
}

void UIFollowRotate::OnWake() {
    // The starting angles are read only here, so a target set after waking leaves both at their
    // defaults.
    if (!tarTrans) return;
    selEuler = GetTransform().LocalEulerAngles();
    parentEuler = tarTrans->LocalEulerAngles();
}

void UIFollowRotate::OnLateUpdate() {
    if (!tarTrans) return;
    const kiln::Vector3 tmpEuler = selEuler - tarTrans->LocalEulerAngles() - parentEuler;
    // `curEuler` holds the angles last written, which spares the transform a write while nothing
    // turns.
    if (kiln::Approximately(tmpEuler, curEuler)) return;
    curEuler = tmpEuler;
    GetTransform().SetLocalEulerAngles(curEuler);
}

void UIFollowComponent::Describe(kiln::Class<UIFollowComponent>& type) {
    type.Summary(
        "Keeps its object on another bound widget, or moves it from one to another. A script names such a widget by "
        "any of its property objects.");
    DescribeBinding(type)
        .StoredField("Offset", &UIFollowComponent::Offset)
        .Doc("Added to the place over the target, in the parent's units.")
        .StoredField("FollowType", &UIFollowComponent::FollowType)
        .Doc("When the object follows: an `EnumFollowType`.")
        .Method("AttackTarget", &UIFollowComponent::AttackTarget)
        .Doc("Follows the widget that owns the property object, going there at once.", {"property"})
        .Method("Follow", &UIFollowComponent::Follow)
        .Doc("Goes to the middle of the target and its children.")
        .Method("GetPosition", &UIFollowComponent::GetPosition)
        .Doc("The anchored position at which this object's pivot meets that widget's.", {"property"});
}

void UIFollowRotate::Describe(kiln::Class<UIFollowRotate>& type) {
    type.Summary("Turns its object against a target's rotation.")
        .StoredField("tarTrans", &UIFollowRotate::tarTrans)
        .Doc("The transform whose turn the object undoes.");
}

KILN_CLASS(UIFollowComponent, kiln::Behaviour);
KILN_CLASS(UIFollowRotate, kiln::Behaviour);
KILN_ENUM(EnumFollowType, Local, World);
KILN_ENUM_SUMMARY(EnumFollowType, "When a follower moves after its target.",
                  "Local: Only when the target moves in its parent; a move of the parent is not followed.",
                  "World: In every frame, wherever the target has gone.");

}  // namespace zib
