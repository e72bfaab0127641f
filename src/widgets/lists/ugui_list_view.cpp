#include "widgets/lists/ugui_list_view.h"

#include <cmath>

#include "platform/reflect/class.h"

namespace zib {

// The plain list

void UGUIListView::SetAnchoredPositionWithDelta(kiln::Vector2 delta) {
    if (kiln::RectTransform* rect = GetGameObject().FindRectTransform()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + delta);
    }
}

void UGUIListView::SetAnchoredPosition(kiln::Vector2 pos) {
    if (kiln::RectTransform* rect = GetGameObject().FindRectTransform()) rect->SetAnchoredPosition(pos);
}

// Measured at once

kiln::RectTransform& UGUIContentSizeFitterImmediate::Rect() {
    if (!m_RectTransform) m_RectTransform = GetRectTransform();
    return *m_RectTransform;
}

kiln::Vector2 UGUIContentSizeFitterImmediate::GetPreferredSize() {
    if (!m_ContentSizeFitter) m_ContentSizeFitter = GetComponent<kiln::ContentSizeFitter>();
    kiln::RectTransform& rect = Rect();
    kiln::Layout::RebuildImmediately(rect);
    kiln::Vector2 size;
    for (const kiln::LayoutAxis axis : {kiln::LayoutAxis::Horizontal, kiln::LayoutAxis::Vertical}) {
        using Fit = kiln::ContentSizeFitter::FitMode;
        const Fit fit = !m_ContentSizeFitter                   ? Fit::Unconstrained
                        : axis == kiln::LayoutAxis::Horizontal ? m_ContentSizeFitter->HorizontalFit()
                                                               : m_ContentSizeFitter->VerticalFit();
        const kiln::LayoutSizes sizes = kiln::Layout::SizesOf(rect, axis);
        size[kiln::IndexOf(axis)] = fit == Fit::MinSize ? sizes.min : sizes.preferred;
    }
    return size;
}

void UGUIContentSizeFitterImmediate::ModifyMesh(kiln::VertexHelper& /*mesh*/) {
    kiln::Layout::RebuildImmediately(Rect());
    const auto group = GetGameObject().GetComponentInParent<kiln::HorizontalOrVerticalLayoutGroup>();
    if (group) kiln::Layout::RebuildImmediately(group->GetRectTransform());
}

// Bounded

void LimitedContentSizeFitter::ApplyLayout(kiln::LayoutAxis axis) {
    ContentSizeFitter::ApplyLayout(axis);
    kiln::RectTransform& rect = GetRectTransform();
    const kiln::Vector2 size = rect.GetRect().Size();
    rect.SetSizeWithCurrentAnchors(kiln::LayoutAxis::Horizontal, std::min(size.x, MaxSize.x));
    rect.SetSizeWithCurrentAnchors(kiln::LayoutAxis::Vertical, std::min(size.y, MaxSize.y));
}

// Two states

void FixCompDataByListItem::Apply(const std::vector<kiln::Vector2>& sizes, float leftPadding) {
    for (size_t i = 0; i < RectList.size(); ++i) {
        if (RectList[i]) RectList[i]->SetSizeDelta(kiln::At(sizes, static_cast<int64_t>(i)));
    }
    if (!Hlg) return;
    kiln::RectOffset padding = Hlg->Padding();
    padding.left = static_cast<int>(std::trunc(leftPadding));
    Hlg->SetPadding(padding);
}

void UGUIListView::Describe(kiln::Class<UGUIListView>& type) {
    type.Summary(
            "A plain list that copies its item template under itself, and recycles nothing. Scripts get it through the "
            "UI library's getters.")
        .StoredField("m_ItemTemplate", &UGUIListView::m_ItemTemplate)
        .Field("m_ItemList", &UGUIListView::m_ItemList)
        .Method("AddItemFromTemplate", &UGUIListView::AddItemFromTemplate)
        .Doc("The copy, named for its index; `idx` is -1 when it could not be added.", {"idx"})
        .Method("AddItem", &UGUIListView::AddItem)
        .Doc({"newItem"})
        .Method("RemoveItem", &UGUIListView::RemoveItem)
        .Doc({"item"})
        .Method("ClearList", &UGUIListView::ClearList)
        .Method("GetItemByIdx", &UGUIListView::GetItemByIdx)
        .Doc({"idx"})
        .Method("GetItemCount", &UGUIListView::GetItemCount)
        .Method("SetAnchoredPositionWithDelta", &UGUIListView::SetAnchoredPositionWithDelta)
        .Doc({"delta"})
        .Method("SetAnchoredPosition", &UGUIListView::SetAnchoredPosition)
        .Doc({"pos"});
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
        .StoredField("MaxSize", &LimitedContentSizeFitter::MaxSize);
}

void FixCompDataByListItem::Describe(kiln::Class<FixCompDataByListItem>& type) {
    type.Summary(
            "Switches a set of sizes and a row's left padding between two stored states as its object is shown and "
            "hidden.")
        .StoredField("RectList", &FixCompDataByListItem::RectList)
        .StoredField("OrigSizeDataList", &FixCompDataByListItem::OrigSizeDataList)
        .StoredField("FinalSizeDataList", &FixCompDataByListItem::FinalSizeDataList)
        .StoredField("Hlg", &FixCompDataByListItem::Hlg)
        .StoredField("HlgLeftPos", &FixCompDataByListItem::HlgLeftPos)
        .Doc("x: the left padding when shown; y: when hidden.");
}

KILN_CLASS(UGUIListView, kiln::Behaviour);
KILN_CLASS(UGUIContentSizeFitterImmediate, kiln::MeshEffect);
KILN_CLASS(LimitedContentSizeFitter, kiln::ContentSizeFitter);
KILN_CLASS(FixCompDataByListItem, kiln::Behaviour);

}  // namespace zib

namespace Corvane::UI {

void ExtHorizontalLayoutGroup::ApplyLayout(kiln::LayoutAxis axis) {
    if (axis == kiln::LayoutAxis::Vertical && m_ForbidYLayout) return;
    HorizontalLayoutGroup::ApplyLayout(axis);
}

void ExtHorizontalLayoutGroup::Describe(kiln::Class<ExtHorizontalLayoutGroup>& type) {
    type.Summary("A horizontal layout group that can leave its children's vertical placement and height alone.")
        .StoredProperty("m_ForbidYLayout", &ExtHorizontalLayoutGroup::m_ForbidYLayout,
                        &ExtHorizontalLayoutGroup::setForbidYLayout)
        .Property("forbidYLayout", &ExtHorizontalLayoutGroup::forbidYLayout,
                  &ExtHorizontalLayoutGroup::setForbidYLayout);
}

KILN_CLASS(ExtHorizontalLayoutGroup, kiln::HorizontalLayoutGroup);

}  // namespace Corvane::UI
