/*
 * Gives groups their common tools: choosing the children that take part, aligning the content and
 * placing a child. `CalculateLayout` stores what a subclass's `Measure` returns; in `ApplyLayout`
 * the subclass can take its start from `StartOffset` and pass offsets to `PlaceChild`. Offsets run
 * from the left edge or down from the top.
 */
#include "platform/toolkit/layout/layout_group.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/enabled_components.h"
#include "platform/toolkit/layout/layout_element.h"

namespace kiln {

// Runs after the children have been measured, so `Measure` can rely on their sizes for this axis.
void LayoutGroup::CalculateLayout(LayoutAxis axis) {
    m_Sizes[IndexOf(axis)] = Measure(axis);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const Ref<GameObject>& child : GetGameObject().Children()) {
        if (!child->ActiveSelf() || !child->FindRectTransform()) continue;
        const auto* const element = FindEnabled<LayoutElement>(*child);
        // A disabled `LayoutElement` is not found, so its `ignoreLayout` has no effect.
        if (!element || !element->IgnoreLayout()) children.push_back(child->FindRectTransform());
    }
    return children;
}

float LayoutGroup::AlignmentOn(LayoutAxis axis) const {
    // The anchors are numbered row by row, three to a row.
    const int anchor = static_cast<int>(m_ChildAlignment);
    // The remainder is the column and the quotient the row: anchor 5 gives column 2 and row 1, and
    // so 1 across and 0.5 down.
    const int step = axis == LayoutAxis::Horizontal ? anchor % 3 : anchor / 3;
    return static_cast<float>(step) / 2;
}

// A length of 300 with padding of 10 on both sides and content of 200 leaves 80 spare; centred,
// the content starts at 10 + 40 = 50. If the content is too long the spare room is negative, and
// centred content sticks out equally at both ends.
float LayoutGroup::StartOffset(LayoutAxis axis, float contentSize) const {
    const float spare = GetRectTransform().GetRect().Size()[IndexOf(axis)] - m_Padding.Along(axis) - contentSize;
    return m_Padding.Before(axis) + spare * AlignmentOn(axis);
}

// Changes the position on the given axis only; without a size the child keeps its own.
void LayoutGroup::PlaceChild(RectTransform& child, LayoutAxis axis, float offset, std::optional<float> size) {
    const int i = IndexOf(axis);
    // Both anchors go to the parent's top left corner before the size is set, because the size
    // delta depends on them. With the anchors together it equals the child's size, as the code
    // below needs.
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    if (size) child.SetSizeWithCurrentAnchors(axis, *size);

    const float length = child.SizeDelta()[i];
    const float pivot = child.Pivot()[i];
    Vector2 position = child.AnchoredPosition();
    // The position is that of the pivot, which is measured from the bottom while offsets run down
    // from the top. An offset of 20, a length of 100 and a pivot of 0.25 give 20 + 25 = 45 across,
    // but -20 - 75 = -95 vertically.
    position[i] = axis == LayoutAxis::Horizontal ? offset + length * pivot : -offset - length * (1 - pivot);
    child.SetAnchoredPosition(position);
}

void RectOffset::Describe(Class<RectOffset>& type) {
    type.Summary("Margins inside a rectangle.")
        .Constructor<int, int, int, int>({0, 0, 0, 0})
        .Doc("Margins of these widths; missing ones are 0.", {"left", "right", "top", "bottom"})
        .StoredField("left", &RectOffset::left)
        .Doc("The margin at the left, in local units.")
        .StoredField("right", &RectOffset::right)
        .Doc("The margin at the right.")
        .StoredField("top", &RectOffset::top)
        .Doc("The margin at the top.")
        .StoredField("bottom", &RectOffset::bottom)
        .Doc("The margin at the bottom.");
}

void LayoutGroup::Describe(Class<LayoutGroup>& type) {
    type.Summary(
            "Places its active children, other than those whose `LayoutElement` opts out, and asks for the room that "
            "they need.")
        .StoredProperty("padding", &LayoutGroup::m_Padding, &LayoutGroup::SetPadding)
        .Doc("The margins between the rectangle's edges and the children, a `RectOffset`.")
        .StoredProperty("childAlignment", &LayoutGroup::m_ChildAlignment, &LayoutGroup::SetChildAlignment)
        .Doc("Where the children sit when they do not fill the rectangle, a `TextAnchor`.");
}

KILN_CLASS(RectOffset);
KILN_CLASS(LayoutGroup, LayoutController);

}  // namespace kiln
