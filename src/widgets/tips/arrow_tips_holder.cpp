/*
 * Places a tip bubble's box and arrow beside a target when the box's laid-out size changes.
 * FollowObject records the target and the current size, and the late update compares that size
 * with the live one, so placement waits until layout has reacted to new content. DoPosCalc works
 * out positions without moving anything, and DoUpdate applies them. When DoPosCalc refuses,
 * Turn2VerticalMode fixes the width of the content, and the size change that follows starts
 * another attempt. Hiding goes through the layer and not through deactivation, so the late update
 * can still run before the first placement.
 */
#include "widgets/tips/arrow_tips_holder.h"

#include "core/util/extensions.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/layers.h"
#include "platform/toolkit/layout/linear_layout_group.h"

namespace zib {

using namespace kiln;

namespace {

constexpr float kArrowUp = 0;
constexpr float kArrowDown = 180;
// How far the box sits from the arrow's centre, for the bubble's picture.
constexpr float kAboveArrow = 19;
constexpr float kBelowArrow = 9;

int LayerNamed(std::string_view name) {
    return Layers::NameToLayer(name);
}

}  // namespace

void ArrowTipsHolder::OnStart() {
    _selfRT = GetGameObject().FindRectTransform();
    Extensions::SetLayerRecursively(GetGameObject(), LayerNamed("UIHide"));
}

void ArrowTipsHolder::FollowObject(const Handle<GameObject>& go) {
    _followRT = go ? go->FindRectTransform() : nullptr;
    // The present size becomes the baseline, so a new target alone moves nothing: with a box of
    // 200 by 80 now, the bubble is placed at the first late update that finds another size.
    if (_contentRT) _contentSize = _contentRT->GetRect().Size();
}

// A non-zero `_direction` overrides the position: 1 gives Bottom, 2 or -1 gives Top. With 0, a
// target at y 120 gives Bottom, and one at y 0 or lower gives Top.
ArrowTipsHolder::EnumTipsArrangeType ArrowTipsHolder::GetArrangeType(Vector3 followObjPos) const {
    using enum EnumTipsArrangeType;
    if (_direction == 1) return Bottom;
    if (_direction != 0) return Top;
    return followObjPos.y > 0 ? Bottom : Top;
}

// With the default padding, a panel 600 wide leaves 600 - 30 - 30 = 540.
float ArrowTipsHolder::GetMaxContentWidth() const {
    return _panelRT ? _panelRT->GetRect().width - _contentPadding.x - _contentPadding.y : 0;
}

void ArrowTipsHolder::OnLateUpdate() {
    if (!_followRT || !_contentRT || !_selfRT) return;
    const Vector2 size = _contentRT->GetRect().Size();
    if (size == _contentSize) return;
    // Stored before DoPosCalc, which reads the box's size from here. A refused placement stores it
    // too, so a box that is too wide is handled once for that size and not again in every frame.
    _contentSize = size;
    EnumTipsArrangeType arrange{};
    if (!DoPosCalc(arrange)) return Turn2VerticalMode();
    DoUpdate(arrange);
    const int hidden = LayerNamed("UIHide");
    if (GetGameObject().Layer() == hidden) Extensions::SetLayerRecursively(GetGameObject(), LayerNamed("UI"));
}

// Leaves the box's y to DoUpdate, which has to move the arrow first. `arrange` is written after
// the early returns, so it means something only when the result is true. A missing arrow or panel
// also gives false.
bool ArrowTipsHolder::DoPosCalc(EnumTipsArrangeType& arrange) {
    if (!_arrowRT || !_panelRT) return false;
    const Vector3 target = _selfRT->InverseTransformPoint(_followRT->Position());
    const float targetHeight = _followRT->GetRect().height;
    const Vector2 arrow = _arrowRT->GetRect().Size();
    const Vector2 box = _contentSize;
    const float panelWidth = _panelRT->GetRect().width;
    const float left = _contentPadding.x;
    const float right = _contentPadding.y;
    if (GetMaxContentWidth() < box.x) return false;

    arrange = GetArrangeType(target);
    // Distance from the target to the arrow, along y: a target 60 high, an arrow 20 high and a gap
    // of 30 give (60 + 20) / 2 + 30 = 70.
    const float reach = (targetHeight + arrow.y) / 2 + right;
    const bool above = arrange == EnumTipsArrangeType::Top;
    _arrowPos = {target.x, above ? target.y + reach : target.y - reach};
    _arrowAngle = above ? kArrowUp : kArrowDown;

    // Inside the panel's margins where it can be, and over the arrow always: the arrow's bounds are tested last.
    const float low = std::max(-panelWidth / 2 + left + box.x / 2, _arrowPos.x + arrow.x / 2 - box.x / 2);
    const float high = std::min(panelWidth / 2 - right - box.x / 2, _arrowPos.x - arrow.x / 2 + box.x / 2);
    _contentPos.x = std::min(std::max(target.x, low), high);
    return true;
}

void ArrowTipsHolder::DoUpdate(EnumTipsArrangeType arrange) {
    _arrowRT->SetLocalPosition({_arrowPos, _arrowRT->LocalPosition().z});
    _arrowRT->SetLocalEulerAngles({0, 0, _arrowAngle});
    const Transform& pivot = _pivotRT ? static_cast<const Transform&>(*_pivotRT) : *_selfRT;
    // Read after the arrow has moved. Going through its world position brings the y into the
    // pivot's space, which may differ from the bubble's own.
    const float arrowY = pivot.InverseTransformPoint(_arrowRT->Position()).y;
    // For a box 100 high with its pivot in the middle, an arrow at y 70 gives 70 + 50 - 19 = 101
    // above the target, and an arrow at y -70 gives -70 - 50 + 9 = -111 below it.
    _contentPos.y = arrange == EnumTipsArrangeType::Top ? arrowY + _contentSize.y / 2 - kAboveArrow
                                                        : arrowY - _contentSize.y / 2 + kBelowArrow;
    _contentRT->SetLocalPosition({_contentPos, _contentRT->LocalPosition().z});
}

void ArrowTipsHolder::Turn2VerticalMode() {
    try {
        const Handle<VerticalLayoutGroup> layout = _contentRT->GetComponent<VerticalLayoutGroup>();
        // A group that controls its children's widths would overwrite the width set below at its
        // next layout pass.
        layout->SetChildControlWidth(false);
        // Throws when there is no first child.
        auto* const first = dynamic_cast<RectTransform*>(&_contentRT->Child(0));
        if (!first) throw NullReferenceError("the tip's content has no rectangle");
        const RectOffset& padding = layout->Padding();
        // The group's own padding comes off as well: 540 available with 20 on either side gives
        // the child 500.
        first->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                         GetMaxContentWidth() - static_cast<float>(padding.left + padding.right));
    } catch (const std::exception& error) {
        // The failure stays out of the frame's update. The size is already recorded, so nothing is
        // tried again until it changes.
        Log::Warning("Turn2VerticalMode fail! msg - {0}", error.what());
    }
}

// The rule for `_direction` is told here for the field and for `SetDirection`, and partly in the
// enum's summary below; a change to GetArrangeType has to reach all three.
void ArrowTipsHolder::Describe(Class<ArrowTipsHolder>& type) {
    type.Summary(
            "A tip bubble beside a target: a box and an arrow that points at the target, above or below it, the box "
            "kept inside a panel and over the arrow. A box too wide for the panel is given a fixed width to wrap in, "
            "and placed once its size has settled. Until its first placement the bubble stays on the layer \"UIHide\".")
        .StoredField("_panelRT", &ArrowTipsHolder::_panelRT)
        .Doc("The panel that the box stays inside.")
        .StoredField("_arrowRT", &ArrowTipsHolder::_arrowRT)
        .Doc("The arrow that points at the target.")
        .StoredField("_contentRT", &ArrowTipsHolder::_contentRT)
        .Doc("The box, whose size the bubble follows.")
        .StoredField("_pivotRT", &ArrowTipsHolder::_pivotRT)
        .Doc("The space in which the box is placed against the arrow; the bubble's own when unset.")
        .StoredField("_contentPadding", &ArrowTipsHolder::_contentPadding)
        .Doc("Left margin, right margin (also the gap between the target and the arrow), and two that are not used.")
        .Field("_followRT", &ArrowTipsHolder::_followRT)
        .Doc("The target's rectangle; nil before `FollowObject`.")
        .Field("_arrowPos", &ArrowTipsHolder::_arrowPos)
        .Doc("Where the arrow stands, in the bubble's space.")
        .Field("_contentPos", &ArrowTipsHolder::_contentPos)
        .Doc("Where the box stands, in the bubble's space.")
        .Field("_contentSize", &ArrowTipsHolder::_contentSize)
        .Doc("The box's size when the bubble was last placed.")
        .Field("_arrowAngle", &ArrowTipsHolder::_arrowAngle)
        .Doc("The arrow's turn, in degrees: up or down.")
        .StoredField("_direction", &ArrowTipsHolder::_direction)
        .Doc("0 picks the side by where the target is, 1 puts the box below it and any other value above it.")
        .Method("FollowObject", &ArrowTipsHolder::FollowObject)
        .Doc("The target counts from the next change of the box's size.", {"go"})
        .Method("SetDirection", &ArrowTipsHolder::SetDirection)
        .Doc("0 picks the side by where the target is, 1 puts the box below it and any other value above it.", {"dir"})
        .Method("GetArrangeType", &ArrowTipsHolder::GetArrangeType)
        .Doc(
            "On which side of a target at the position, in the bubble's space, the box goes: an `EnumTipsArrangeType`.",
            {"followObjPos"})
        .Method("GetMaxContentWidth", &ArrowTipsHolder::GetMaxContentWidth)
        .Doc("The widest box that fits the panel between its margins; 0 without a panel.");
}

KILN_CLASS(ArrowTipsHolder, Behaviour);
KILN_ENUM(ArrowTipsHolder::EnumTipsArrangeType, Top, Bottom);
KILN_ENUM_SUMMARY(ArrowTipsHolder::EnumTipsArrangeType,
                  "On which side of its target a tip's box goes; with no direction set, a target in the upper half "
                  "takes `Bottom`.",
                  "Top: The box above the target, the arrow pointing down at it.",
                  "Bottom: The box below the target, the arrow pointing up at it.");

}  // namespace zib
