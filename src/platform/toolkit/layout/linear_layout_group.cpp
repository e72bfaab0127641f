/*
 * Divides a group's rectangle among its children, one axis at a time. `Measure` folds the
 * children's sizes into the group's own request, and `PlaceAlong` reads that request back through
 * `GetLayoutSizes` to see how much of the real room is spare or lacking. Both get each child's
 * sizes from `SizesOfChild`, so the stored request must come from the same children and settings
 * as the placing that follows. Along the direction the children share the room; across it each one
 * is fitted by itself.
 */
#include "platform/toolkit/layout/linear_layout_group.h"

#include "platform/reflect/class.h"

namespace kiln {

// A child whose size is not controlled counts its own size as both least and preferred, so the
// sums treat it as rigid.
LayoutSizes HorizontalOrVerticalLayoutGroup::SizesOfChild(const RectTransform& child, LayoutAxis axis) const {
    const float own = child.SizeDelta()[IndexOf(axis)];
    LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(child, axis) : LayoutSizes{own, own, 0};
    // Raises the weight to 1 but never lowers it: 0 becomes 1, while 3 stays 3. This also holds
    // for a child that is not controlled, whose cell then grows although the child does not.
    if (axis == LayoutAxis::Horizontal ? m_ExpandWidth : m_ExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(LayoutAxis axis) const {
    const bool along = axis == m_Direction;
    // Summed in double and rounded once, so that n rows of height h measure exactly h * n, as a caller working in
    // single precision computes it; a float sum drifts from that as n grows.
    const auto combine = [along](double& total, float size) {
        // Children of 30 and 50 add up to 80 along the direction, but need only 50 across it.
        total = along ? total + size : std::max<double>(total, size);
    };
    const std::vector<RectTransform*> children = LaidOutChildren();
    double min = 0;
    double preferred = 0;
    double flexible = 0;
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = SizesOfChild(*child, axis);
        combine(min, sizes.min);
        combine(preferred, sizes.preferred);
        combine(flexible, sizes.flexible);
    }
    // The empty check guards the unsigned subtraction, which would wrap around at zero children.
    // Three children have two gaps.
    const float gaps = along && !children.empty() ? m_Spacing * static_cast<float>(children.size() - 1) : 0;
    const float fixed = Padding().Along(axis) + gaps;
    // `flexible` is a sum of weights and not a length, so padding and gaps stay out of it.
    return {static_cast<float>(min) + fixed, static_cast<float>(preferred) + fixed, static_cast<float>(flexible)};
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(LayoutAxis axis) {
    axis == m_Direction ? PlaceAlong(axis) : PlaceAcross(axis);
}

// The stored totals include padding and gaps, so they are compared with the whole rectangle. With
// totals of 100 and 200 and a room of 150, every child stands halfway between its least and
// preferred size. With a room of 260, the spare 60 goes out by weight: weights 1 and 2 get 20 and
// 40.
void HorizontalOrVerticalLayoutGroup::PlaceAlong(LayoutAxis axis) {
    const LayoutSizes total = GetLayoutSizes(axis);
    const float room = GetRectTransform().GetRect().Size()[IndexOf(axis)];
    const float spare = std::max(0.0f, room - total.preferred);
    const float towardPreferred = InverseLerp(total.min, total.preferred, room);
    const float perWeight = DivideOrZero(spare, total.flexible);

    // Flexible children use up the spare room, so alignment moves the row only when there are
    // none.
    float offset = Padding().Before(axis) + (total.flexible > 0 ? 0 : spare * AlignmentOn(axis));
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutSizes sizes = SizesOfChild(*child, axis);
        const float cell = Lerp(sizes.min, sizes.preferred, towardPreferred) + sizes.flexible * perWeight;
        if (Controls(axis)) {
            PlaceChild(*child, axis, offset, cell);
        } else {
            // The child keeps its size and is aligned inside its cell: a cell of 80 around a child
            // of 50 leaves 30, which moves it by 15 at an alignment of one half.
            PlaceChild(*child, axis, offset + (cell - sizes.preferred) * AlignmentOn(axis), std::nullopt);
        }
        offset += cell + m_Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(LayoutAxis axis) {
    const float room = GetRectTransform().GetRect().Size()[IndexOf(axis)] - Padding().Along(axis);
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutSizes sizes = SizesOfChild(*child, axis);
        if (Controls(axis)) {
            // Without a flexible weight, a child of 20 to 60 gets 60 in a room of 100, and 20 in a
            // room of 10, where it sticks out.
            const float size = Clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
            PlaceChild(*child, axis, StartOffset(axis, size), size);
        } else {
            PlaceChild(*child, axis, StartOffset(axis, sizes.preferred), std::nullopt);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::Describe(Class<HorizontalOrVerticalLayoutGroup>& type) {
    using Group = HorizontalOrVerticalLayoutGroup;
    type.Summary(
            "Puts the children in a row or a column. Each gets its least size, then its preferred one as far as there "
            "is room, then its share of what is left.")
        .StoredProperty("spacing", &Group::m_Spacing, &Group::SetSpacing)
        .Doc("The room between two children.")
        .StoredProperty("childControlWidth", &Group::m_ControlWidth, &Group::SetChildControlWidth)
        .Doc("Whether the group sets the children's widths from what they ask for; otherwise it only places them.")
        .StoredProperty("childControlHeight", &Group::m_ControlHeight, &Group::SetChildControlHeight)
        .Doc("Whether the group sets the children's heights from what they ask for.")
        .StoredProperty("childForceExpandWidth", &Group::m_ExpandWidth, &Group::SetChildForceExpandWidth)
        .Doc("Whether the children share spare width even when they ask for none.")
        .StoredProperty("childForceExpandHeight", &Group::m_ExpandHeight, &Group::SetChildForceExpandHeight)
        .Doc("Whether the children share spare height even when they ask for none.");
}

KILN_CLASS(HorizontalOrVerticalLayoutGroup, LayoutGroup);
KILN_CLASS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup);
KILN_SUMMARY(HorizontalLayoutGroup, "Lays out its children in a row, each sized by its layout element.");
KILN_CLASS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup);
KILN_SUMMARY(VerticalLayoutGroup, "Lays out its children in a column, each sized by its layout element.");

}  // namespace kiln
