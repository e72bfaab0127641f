/*
 * Holds the layout helpers around a plain, non-recycling list: moving the list, measuring content
 * on demand, capping a fitted size, and switching sizes with visibility. The pieces work
 * independently and mostly hook into calls made by the toolkit: `ApplyLayout` during layout,
 * `ModifyMesh` when a graphic is rebuilt, and the enable and disable events that run `Apply`. The
 * two `ApplyLayout` overrides lean on their base class, one correcting its result and the other
 * skipping it for an axis.
 */
#include "widgets/lists/ugui_list_view.h"

#include <cmath>

#include "platform/reflect/class.h"

namespace zib {

// The plain list

void UGUIListView::SetAnchoredPositionWithDelta(kiln::Vector2 delta) {
    // Does nothing on an object without a RectTransform. The distance is added to the current
    // position, so repeated calls add up: two calls with (5, 0) move the list by 10.
    if (kiln::RectTransform* rect = GetGameObject().FindRectTransform()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + delta);
    }
}

void UGUIListView::SetAnchoredPosition(kiln::Vector2 pos) {
    if (kiln::RectTransform* rect = GetGameObject().FindRectTransform()) rect->SetAnchoredPosition(pos);
}

// Measured at once

kiln::RectTransform& UGUIContentSizeFitterImmediate::Rect() {
    // Looked up on first use and kept; the lookup runs again only if the handle tests empty.
    if (!m_RectTransform) m_RectTransform = GetRectTransform();
    return *m_RectTransform;
}

kiln::Vector2 UGUIContentSizeFitterImmediate::GetPreferredSize() {
    // An object without a fitter is searched again at each call, so a fitter added later is picked
    // up.
    if (!m_ContentSizeFitter) m_ContentSizeFitter = GetComponent<kiln::ContentSizeFitter>();
    kiln::RectTransform& rect = Rect();
    // Must precede the reads of `SizesOf` below, so that they reflect content changed since the
    // last layout.
    kiln::Layout::RebuildImmediately(rect);
    kiln::Vector2 size;
    for (const kiln::LayoutAxis axis : {kiln::LayoutAxis::Horizontal, kiln::LayoutAxis::Vertical}) {
        using Fit = kiln::ContentSizeFitter::FitMode;
        const Fit fit = !m_ContentSizeFitter                   ? Fit::Unconstrained
                        : axis == kiln::LayoutAxis::Horizontal ? m_ContentSizeFitter->HorizontalFit()
                                                               : m_ContentSizeFitter->VerticalFit();
        const kiln::LayoutSizes sizes = kiln::Layout::SizesOf(rect, axis);
        // Each axis is decided alone. With MinSize across (least 80, preferred 200) and a
        // preferred fit down (least 20, preferred 60) the result is (80, 60). An unconstrained
        // axis or a missing fitter also gives the preferred size, not the current one.
        size[kiln::IndexOf(axis)] = fit == Fit::MinSize ? sizes.min : sizes.preferred;
    }
    return size;
}

// Leaves the mesh untouched and uses the call only as a signal that the graphic was rebuilt. The
// object's own rectangle is laid out first, so that the enclosing group then arranges it with its
// new size; without such a group the work ends there.
void UGUIContentSizeFitterImmediate::ModifyMesh(kiln::VertexHelper& /*mesh*/) {
    kiln::Layout::RebuildImmediately(Rect());
    const auto group = GetGameObject().GetComponentInParent<kiln::HorizontalOrVerticalLayoutGroup>();
    if (group) kiln::Layout::RebuildImmediately(group->GetRectTransform());
}

// Bounded

void LimitedContentSizeFitter::ApplyLayout(kiln::LayoutAxis axis) {
    // The base class must fit the object first, since the cap works on the resulting size: 620 by
    // 90 under the default `MaxSize` becomes 500 by 90. Both axes are capped on each pass,
    // whichever axis was asked for, so an axis that the fitter leaves unconstrained is limited
    // too. A `MaxSize` of 0 on an axis collapses the object there.
    ContentSizeFitter::ApplyLayout(axis);
    kiln::RectTransform& rect = GetRectTransform();
    const kiln::Vector2 size = rect.GetRect().Size();
    rect.SetSizeWithCurrentAnchors(kiln::LayoutAxis::Horizontal, std::min(size.x, MaxSize.x));
    rect.SetSizeWithCurrentAnchors(kiln::LayoutAxis::Vertical, std::min(size.y, MaxSize.y));
}

// Two states

void FixCompDataByListItem::Apply(const std::vector<kiln::Vector2>& sizes, float leftPadding) {
    // Sizes pair with rectangles by index. An empty handle is skipped but still uses up its index,
    // so the later pairs stay aligned.
    for (size_t i = 0; i < RectList.size(); ++i) {
        if (RectList[i]) RectList[i]->SetSizeDelta(kiln::At(sizes, static_cast<int64_t>(i)));
    }
    if (!Hlg) return;
    // The whole offset is read, changed on the left and written back, which keeps the other three
    // sides. The fraction is dropped toward zero: 12.9 becomes 12 and -3.7 becomes -3.
    kiln::RectOffset padding = Hlg->Padding();
    padding.left = static_cast<int>(std::trunc(leftPadding));
    Hlg->SetPadding(padding);
}

void UGUIListView::Describe(kiln::Class<UGUIListView>& type) {
    type.Summary(
            "A plain list that copies its item template under itself, and recycles nothing. Scripts get it through the "
            "UI library's getters.")
        .StoredField("m_ItemTemplate", &UGUIListView::m_ItemTemplate)
        .Doc("The object that each new item copies.")
        .Field("m_ItemList", &UGUIListView::m_ItemList)
        .Doc("The items, in order.")
        .Method("AddItemFromTemplate", &UGUIListView::AddItemFromTemplate)
        .Doc("The copy, named for its index; `idx` is -1 when it could not be added.", {"idx"})
        .Method("AddItem", &UGUIListView::AddItem)
        .Doc(
            "Puts the object under the list, shown, at scale 1 and position 0; its index from 0, or -1 for an object "
            "that is nil or no UI element.",
            {"newItem"})
        .Method("RemoveItem", &UGUIListView::RemoveItem)
        .Doc("Destroys the item and forgets it.", {"item"})
        .Method("ClearList", &UGUIListView::ClearList)
        .Doc("Destroys every item.")
        .Method("GetItemByIdx", &UGUIListView::GetItemByIdx)
        .Doc("The item at the index, from 0; nil outside the list.", {"idx"})
        .Method("GetItemCount", &UGUIListView::GetItemCount)
        .Doc("How many items the list has.")
        .Method("SetAnchoredPositionWithDelta", &UGUIListView::SetAnchoredPositionWithDelta)
        .Doc("Moves the list's own rectangle by the distance.", {"delta"})
        .Method("SetAnchoredPosition", &UGUIListView::SetAnchoredPosition)
        .Doc("Puts the list's own rectangle at the anchored position.", {"pos"});
}

void UGUIContentSizeFitterImmediate::Describe(kiln::Class<UGUIContentSizeFitterImmediate>& type) {
    type.Summary(
            "Measures its object's content at once, rather than at the end of the frame, and lays out the enclosing "
            "row or column again whenever its graphic is rebuilt.")
        .Method("GetPreferredSize", &UGUIContentSizeFitterImmediate::GetPreferredSize)
        .Doc("The least size on an axis that the fitter fits to it, else the preferred one.");
}

void LimitedContentSizeFitter::Describe(kiln::Class<LimitedContentSizeFitter>& type) {
    type.Summary("A content size fitter that never makes its object larger than `MaxSize`.")
        .StoredField("MaxSize", &LimitedContentSizeFitter::MaxSize)
        .Doc("The largest size the fitter gives its object, in UI units.");
}

// Enabling applies `FinalSizeDataList` with `HlgLeftPos.x`, disabling applies `OrigSizeDataList`
// with `HlgLeftPos.y`. Sizes found on the rectangles are overwritten and not saved, so both states
// must be filled in beforehand.
void FixCompDataByListItem::Describe(kiln::Class<FixCompDataByListItem>& type) {
    type.Summary(
            "Switches a set of sizes and a row's left padding between two stored states as its object is shown and "
            "hidden.")
        .StoredField("RectList", &FixCompDataByListItem::RectList)
        .Doc("The rectangles whose sizes switch.")
        .StoredField("OrigSizeDataList", &FixCompDataByListItem::OrigSizeDataList)
        .Doc("The sizes, in the order of `RectList`, while the object is hidden.")
        .StoredField("FinalSizeDataList", &FixCompDataByListItem::FinalSizeDataList)
        .Doc("The sizes, in the order of `RectList`, while the object is shown.")
        .StoredField("Hlg", &FixCompDataByListItem::Hlg)
        .Doc("The row whose left padding switches; none switches none.")
        .StoredField("HlgLeftPos", &FixCompDataByListItem::HlgLeftPos)
        .Doc("x: the left padding when shown; y: when hidden.");
}

KILN_CLASS(UGUIListView, kiln::Behaviour);
KILN_CLASS(UGUIContentSizeFitterImmediate, kiln::MeshEffect);
KILN_CLASS(LimitedContentSizeFitter, kiln::ContentSizeFitter);
KILN_CLASS(FixCompDataByListItem, kiln::Behaviour);

}  // namespace zib

namespace Corvane::UI {

// Only the vertical pass is dropped; the horizontal pass still reaches the base class, so the
// children keep being placed along the row.
void ExtHorizontalLayoutGroup::ApplyLayout(kiln::LayoutAxis axis) {
    if (axis == kiln::LayoutAxis::Vertical && m_ForbidYLayout) return;
    HorizontalLayoutGroup::ApplyLayout(axis);
}

// Both property names share one field and write through `setForbidYLayout`, so a write under
// either name goes through `ChangeLayout` rather than straight to the field.
void ExtHorizontalLayoutGroup::Describe(kiln::Class<ExtHorizontalLayoutGroup>& type) {
    type.Summary("A horizontal layout group that can leave its children's vertical placement and height alone.")
        .StoredProperty("m_ForbidYLayout", &ExtHorizontalLayoutGroup::m_ForbidYLayout,
                        &ExtHorizontalLayoutGroup::setForbidYLayout)
        .Doc("Leaves the children's vertical placement and height alone.")
        .Property("forbidYLayout", &ExtHorizontalLayoutGroup::forbidYLayout,
                  &ExtHorizontalLayoutGroup::setForbidYLayout)
        .Doc("Leaves the children's vertical placement and height alone; setting it lays the row out again.");
}

KILN_CLASS(ExtHorizontalLayoutGroup, kiln::HorizontalLayoutGroup);

}  // namespace Corvane::UI
