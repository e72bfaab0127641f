/*
 * Keeps a list of items inside a scroll rect, scrolls to them by index and tells the script about
 * the scrolling. Adding and removing go through shared list helpers that work on m_ItemList, and
 * the go-to methods turn an index into a content position from the items' sizes and the layout
 * group. MoveContent then applies the position, at once or as a tween. In the other direction,
 * OnScrollChanged reports the content's position and, with a ScrollRectExt found by OnWake, the
 * nearest item. haveJump links the two directions: a drag clears it, and a report or an accepted
 * go-to sets it.
 */
#include "widgets/scroll/ui_list_view.h"

#include "core/log/debugger.h"
#include "platform/reflect/class.h"
#include "widgets/lists/list_items.h"
#include "widgets/scroll/scroll_rect_ext.h"
#include "widgets/scroll/ui_center_on_child.h"
#include "widgets/tween/twyn_ext.h"

namespace zib {
namespace {

using kiln::Vector2;

/// Below this speed a fling counts as stopped.
constexpr float kNearlyStopped = 350;
/// The content moves this far on an axis before the script hears of it again.
constexpr float kReportedMove = 10;

// A null item or one without a rectangle counts as 0 wide, so sums over the list need no check of
// their own.
float WidthOf(const kiln::Handle<kiln::GameObject>& item) {
    const kiln::RectTransform* rect = item ? item->FindRectTransform() : nullptr;
    return rect ? rect->GetRect().width : 0;
}

}  // namespace

// Items

kiln::Handle<UIMeta> UIListView::AddItemFromTemplate(int32_t& idx) {
    const kiln::Handle<kiln::GameObject> item =
        AddListItemFromTemplate(m_ItemList, GetTransform(), m_ItemTemplate, idx);
    // Null can mean that no item was made or that the item carries no UIMeta; `idx` tells the two
    // apart.
    return item ? item->GetComponent<UIMeta>() : nullptr;
}

int32_t UIListView::AddItem(const kiln::Handle<kiln::GameObject>& item) {
    return AddListItem(m_ItemList, GetTransform(), item);
}

void UIListView::DeleteItem(int32_t idx) {
    // An index outside the list finds no item and so removes nothing.
    if (const kiln::Handle<kiln::GameObject> item = GetItemByIdx(idx)) RemoveItem(item);
}

void UIListView::RemoveItem(const kiln::Handle<kiln::GameObject>& item) {
    RemoveListItem(m_ItemList, item);
}

void UIListView::ClearList() {
    ClearListItems(m_ItemList);
}

kiln::Handle<kiln::GameObject> UIListView::GetItemByIdx(int32_t idx) const {
    return ListItemAt(m_ItemList, idx);
}

float UIListView::GetItemMoveSizeX(int32_t idx) const {
    float sum = 0;
    // Widths of 100, 120 and 80 give 220 for index 2. An index past the end gives the whole sum
    // and a negative one gives 0. Spacing and padding are left out, so callers add them.
    for (int32_t i = 0; i < std::min(idx, GetItemCount()); ++i) sum += WidthOf(m_ItemList[static_cast<size_t>(i)]);
    return sum;
}

float UIListView::GetAllItemPosX() const {
    float sum = 0;
    // Four items 100 wide give 0 + 100 + 200 = 300. Each term adds up its widths afresh, so the
    // cost grows with the square of the count.
    for (int32_t i = 0; i <= GetItemCount() - 2; ++i) sum += GetItemMoveSizeX(i);
    return sum;
}

// Going to items

float UIListView::OffsetOf(int32_t idx) const {
    // The first item means the very start of the content, with neither padding nor `offestV`
    // applied. Further on, `hovLayout` is used unchecked, so callers must have made sure of it.
    if (idx <= 0) return 0;
    const float spacing = hovLayout->Spacing() * static_cast<float>(idx - 1);
    if (IsHorizontal())
        return GetItemMoveSizeX(idx) + spacing + hovLayout->Padding().Before(kiln::LayoutAxis::Horizontal) - offestV;
    // A column takes every item to be as high as the template, whereas a row measures each item.
    // Without a template rectangle the height counts as 0.
    const float height = itemRect ? itemRect->GetRect().height : 0;
    return height * static_cast<float>(idx) + spacing + hovLayout->Padding().Before(kiln::LayoutAxis::Vertical) -
           offestV;
}

bool UIListView::HoldReports() {
    if (!m_ScrollRectaExt) return false;
    // True tells the caller to give up its go-to: while the finger drags, the request is dropped
    // and not kept for later.
    if (m_ScrollRectaExt->IsDraging) return true;
    // The go-to about to run changes the scroll position, and this keeps that movement from being
    // reported as a fling that has stopped.
    haveJump = true;
    return false;
}

void UIListView::MoveContent(Vector2 target, float duration) {
    kiln::RectTransform& content = *m_ScrollRect->content;
    // Tweens still running on the content would go on writing its position, against the new
    // target.
    kiln::Tween::KillAllOf(content);
    if (duration > 0) {
        TwynExt::DOAnchorMove(content, target, duration);
    } else {
        content.SetAnchoredPosition(target);
    }
}

void UIListView::GotoItemPos(int32_t idx, float duration) {
    if (!m_ScrollRect || !m_ScrollRect->content || !hovLayout || HoldReports()) return;
    if (m_ScrollRectaExt) {
        // The pager eases to its own target every frame and would undo a move made here, so it
        // gets the request instead. The duration is then unused, and an index that is no page
        // throws.
        if (const auto pager = m_ScrollRectaExt->GetComponent<UICenterOnChild>())
            return pager->SetCurrentPageIndex(idx);
    }
    const kiln::RectTransform& content = *m_ScrollRect->content;
    Vector2 target = content.AnchoredPosition();
    if (IsHorizontal()) {
        // A row's content moves towards negative x to show later items, while a column's moves
        // towards positive y.
        target.x = -OffsetOf(idx);
    } else {
        // Content shorter than the view stays at its start.
        const float room = std::max(content.GetRect().height - m_ScrollRect->ViewRect().GetRect().height, 0.0f);
        // Content 1000 high in a view of 400 leaves room for 600, so an offset of 700 stops at
        // 600. Keeping the room at 0 or more also gives the clamp a valid range.
        target.y = std::clamp(OffsetOf(idx), 0.0f, room);
    }
    MoveContent(target, duration);
}

void UIListView::GotoMidPos(int32_t idx, float duration) {
    const kiln::Handle<kiln::GameObject> item = GetItemByIdx(idx);
    if (!m_ScrollRect || !m_ScrollRect->content || !hovLayout || !item) return;
    // Items may just have been added.
    kiln::Layout::RebuildPending();
    const kiln::RectTransform& content = *m_ScrollRect->content;
    const float viewWidth = m_ScrollRect->ViewRect().GetRect().width;
    // Content that fits has nowhere to go; leaving here also keeps the lower bound of the clamp
    // below 0.
    if (content.GetRect().width <= viewWidth) return;
    // This is the item's distance from the viewport's pivot, in the viewport's own units. Moving
    // the content back by as much brings the item onto the pivot.
    const float a = m_ScrollRect->ViewRect().InverseTransformPoint(item->GetTransform().Position()).x;
    // With content 1000 wide in a view of 400, x stays within -600 and 0. From -100, an item 250
    // to the right gives -350; one 700 to the right would give -800 and is held at -600.
    const float x = std::clamp(content.AnchoredPosition().x - a, viewWidth - content.GetRect().width, 0.0f);
    // A fling still under way would carry the content off the target.
    m_ScrollRect->StopMovement();
    MoveContent({x, content.AnchoredPosition().y}, duration);
}

void UIListView::HorMutipleListGotoPos(int32_t sectionIdx, int32_t itemIdx, float duration) {
    if (!m_ScrollRect || !m_ScrollRect->content || !hovLayout || HoldReports()) return;
    Vector2 target = m_ScrollRect->content->AnchoredPosition();
    // The first item of the first section goes to exactly 0, without the padding and `offestV`
    // that the general sum includes. In a column the target stays the current position.
    if (IsHorizontal()) target.x = sectionIdx == 0 && itemIdx == 0 ? 0 : -GetFrontSectionItemWidth(sectionIdx, itemIdx);
    MoveContent(target, duration);
}

float UIListView::GetFrontSectionItemWidth(int32_t sectionIdx, int32_t itemIdx) const {
    const float spacing = hovLayout ? hovLayout->Spacing() : 0;
    float width = hovLayout ? hovLayout->Padding().Before(kiln::LayoutAxis::Horizontal) : 0;
    for (int32_t i = 0; i < std::min(sectionIdx, GetItemCount()); ++i) {
        // With padding 10, spacing 5 and sections 300 and 200 wide, section 2 starts at 10 + 305 +
        // 205 = 520.
        width += WidthOf(m_ItemList[static_cast<size_t>(i)]) + spacing;
    }
    const kiln::Handle<kiln::GameObject> sectionObject = GetItemByIdx(sectionIdx);
    const kiln::Handle<UIListView> section = sectionObject ? sectionObject->GetComponent<UIListView>() : nullptr;
    // A section that is no list itself, or whose layout group has not been found yet because it
    // has not woken, adds nothing for its items; the result is then the section's own start.
    if (section && section->hovLayout) {
        width += section->hovLayout->Padding().Before(kiln::LayoutAxis::Horizontal) +
                 section->GetItemMoveSizeX(itemIdx) + section->hovLayout->Spacing() * static_cast<float>(itemIdx - 1);
    }
    return width - offestV;
}

kiln::Tween UIListView::DoContentMoveX(float xDistance, float duration) {
    if (!m_ScrollRect || !m_ScrollRect->content) return {};
    kiln::RectTransform& content = *m_ScrollRect->content;
    // The target is fixed at the call: content at -100 moved by 50 ends at -50, wherever else it
    // is moved meanwhile.
    return TwynExt::DOAnchorMoveX(content, content.AnchoredPosition().x + xDistance, duration)
        .SetEase(kiln::Ease::OutBack);
}

void UIListView::ForceRebuildLayout() {
    kiln::Layout::RebuildImmediately(GetRectTransform());
}

// Scrolling

void UIListView::OnScrollChanged(Vector2 /*position*/) {
    // Without the extension the flag is cleared at each change and no item is named, which is why
    // ReportNearestItem can use the extension unchecked.
    if (!m_ScrollRectaExt || m_ScrollRectaExt->IsDraging) {
        haveJump = false;
    } else if (!haveJump) {
        const Vector2 speed = m_ScrollRectaExt->Velocity();
        // The speed is the sum of both components' sizes: (200, -100) counts as 300 and is slow
        // enough, (250, 150) counts as 400 and is not.
        if (std::abs(speed.x) + std::abs(speed.y) < kNearlyStopped) ReportNearestItem();
    }
    const Vector2 position = m_ScrollRect->content ? m_ScrollRect->content->AnchoredPosition() : Vector2();
    // The move is measured from the last reported position, not the last change, so slow scrolling
    // adds up. After a report at 0, a change to 6 is silent and one to 12 is reported; the next
    // then needs 22 or 2. Either axis is enough.
    if (std::abs(position.x - lastV2.x) >= kReportedMove || std::abs(position.y - lastV2.y) >= kReportedMove) {
        lastV2 = position;
        Raise(DynamicPropertyType::OnScrollChange, position);
    }
}

void UIListView::ReportNearestItem() {
    if (!hovLayout || !m_ScrollRect->content) return;
    // Set before the movement is stopped and the script told, so that changes which follow from
    // either do not name an item again.
    haveJump = true;
    m_ScrollRectaExt->StopMovement();
    const Vector2 position = m_ScrollRect->content->AnchoredPosition();
    float best = std::numeric_limits<float>::infinity();
    int32_t nearest = 0;
    for (int32_t i = 0; i < GetItemCount(); ++i) {
        // The distances use the same offsets as GotoItemPos, with the same signs for row and
        // column. For a row with offsets 0, 110 and 220 and the content at -150, they are 150, 40
        // and 70, so item 1 is named.
        const float distance =
            IsHorizontal() ? std::abs(-OffsetOf(i) - position.x) : std::abs(OffsetOf(i) - position.y);
        // A tie goes to the earlier item. With an empty list the loop does not run and index 0 is
        // still raised.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    Raise(DynamicPropertyType::OnAutoJum, nearest);
}

// Life

void UIListView::OnWake() {
    m_RectTransform = GetRectTransform();
    // The go-to methods that work by offset do nothing without this layout group, so it has to sit
    // on the list's own object.
    hovLayout = GetComponent<kiln::HorizontalOrVerticalLayoutGroup>();
    if (m_ItemTemplate) itemRect = m_ItemTemplate->FindRectTransform();
    // Without a scroll rect the list still holds items, but it reports nothing and its go-tos
    // return at once.
    if (!m_ScrollRect) return;
    m_ScrollRect->onValueChanged.AddListener(kiln::Bind(this, &UIListView::OnScrollChanged));
    // `autoJump` is read here, once. When it is off, the extension is not looked up, so go-tos
    // neither wait on its drags nor pass to a pager.
    if (!autoJump) return;
    m_ScrollRectaExt = m_ScrollRect->GetComponent<ScrollRectExt>();
    if (!m_ScrollRectaExt) Debugger::LogError("Auto Jump need use ScrollRectExt Component");
}

void UIListView::OnCommand(UIUIListCMDType command, const CommandArguments& /*arguments*/) {
    switch (command) {
        case UIUIListCMDType::StopScrollRect:
            // Only the fling ends; a tween started by a go-to belongs to the content and is not
            // touched here.
            if (m_ScrollRect) m_ScrollRect->StopMovement();
            return;
    }
}

void UIListView::Describe(kiln::Class<UIListView>& type) {
    type.Summary(
        "A list of items made from a template, in a row or a column laid out by the horizontal or vertical layout "
        "group on its own object, inside a scroll rect. It goes to items by index, reports the content's position once "
        "it has moved 10 units (`OnScrollChange`), and with `autoJump` names the nearest item when a fling has nearly "
        "stopped (`OnAutoJum`, 0-based); the script answers with a go-to. It recycles nothing.");
    // The quoted names are what is registered, odd spellings included, so a renamed member needs
    // its string considered separately.
    DescribeBinding(type)
        .Field("m_RectTransform", &UIListView::m_RectTransform)
        .Doc("The list's own rectangle, found when it wakes.")
        .StoredField("m_ScrollRect", &UIListView::m_ScrollRect)
        .Doc("The scroll rect whose content holds the items.")
        .Field("m_ScrollRectaExt", &UIListView::m_ScrollRectaExt)
        .Doc(
            "The scroll rect's drag extension, when it has one; a go-to waits while it drags, and a pager on it takes "
            "go-tos by page.")
        .Field("offestV", &UIListView::offestV)
        .Doc("Taken off every go-to's offset, in the content's units.")
        .StoredField("autoJump", &UIListView::autoJump)
        .Doc("Names the nearest item (`OnAutoJum`) once a fling has nearly stopped.")
        .Field("haveJump", &UIListView::haveJump)
        .Doc("Whether the nearest item has been named since the last drag.")
        .Field("hovLayout", &UIListView::hovLayout)
        .Doc("The row's or column's layout group on the list's object, found when it wakes.")
        .StoredField("m_ItemTemplate", &UIListView::m_ItemTemplate)
        .Doc("The object that each new item copies.")
        .Field("itemRect", &UIListView::itemRect)
        .Doc("The template's rectangle, whose height spaces a column's go-tos.")
        .Field("m_ItemList", &UIListView::m_ItemList)
        .Doc("The items, in order.")
        .Field("lastV2", &UIListView::lastV2)
        .Doc("The content's position when it was last reported (`OnScrollChange`).")
        .Method("AddItemFromTemplate", &UIListView::AddItemFromTemplate)
        .Doc("The new item's meta; `idx` is -1 when it could not be added.", {"idx"})
        .Method("AddItem", &UIListView::AddItem)
        .Doc("-1 for an object that is nil or no UI element.", {"item"})
        .Method("DeleteItem", &UIListView::DeleteItem)
        .Doc("Destroys the item at the index, from 0; nothing for an index outside the list.", {"idx"})
        .Method("RemoveItem", &UIListView::RemoveItem)
        .Doc("Destroys the item and forgets it.", {"item"})
        .Method("ClearList", &UIListView::ClearList)
        .Doc("Destroys every item.")
        .Method("GetItemByIdx", &UIListView::GetItemByIdx)
        .Doc("The item at the index, from 0; nil outside the list.", {"idx"})
        .Method("GetItemCount", &UIListView::GetItemCount)
        .Doc("How many items the list has.")
        .Method("SetOffset", &UIListView::SetOffset)
        .Doc("Sets `offestV`, which every go-to takes off its offset.", {"offset"})
        .Method("GetItemMoveSizeX", &UIListView::GetItemMoveSizeX)
        .Doc("The widths of the items before `idx`.", {"idx"})
        .Method("GetAllItemPosX", &UIListView::GetAllItemPosX)
        .Doc("The sum, over every item but the last, of the widths of the items before it.")
        .Method("GotoItemPos", &UIListView::GotoItemPos)
        .Doc("Brings the item at the index to the start of the view over the seconds, at once for 0.",
             {"idx", "duration"})
        .Method("GotoMidPos", &UIListView::GotoMidPos)
        .Doc("Brings the item to the viewport's pivot, within the content's ends.", {"idx", "duration"})
        .Method("HorMutipleListGotoPos", &UIListView::HorMutipleListGotoPos)
        .Doc("For a row of sections, each a list of its own.", {"sectionIdx", "itemIdx", "duration"})
        .Method("GetFrontSectionItemWidth", &UIListView::GetFrontSectionItemWidth)
        .Doc("How far a row of sections runs before item `itemIdx` of section `sectionIdx`, less `offestV`.",
             {"sectionIdx", "itemIdx"})
        .Method("DoContentMoveX", &UIListView::DoContentMoveX)
        .Doc(
            "Moves the content across by the distance over the seconds, overshooting a little at the end; nil without "
            "content.",
            {"xDistance", "duration"})
        .Method("ForceRebuildLayout", &UIListView::ForceRebuildLayout)
        .Doc("Lays the list out again at once.");
}

KILN_CLASS(UIListView, kiln::Behaviour);
// A further command needs its name here, its line in the summary below and its case in OnCommand.
KILN_ENUM(UIUIListCMDType, StopScrollRect);
KILN_ENUM_SUMMARY(UIUIListCMDType, "The commands that a list widget takes.",
                  "StopScrollRect: Stops a fling of the list's scroll rect where it is; no arguments.");

}  // namespace zib
