/*
 * Turns a scroll rect into pages by easing its normalised position towards a target. OnWake finds
 * the scroll rect and OnStart lays the pages out, so page requests have something to work on only
 * after both. The end of a drag, a step or a direct request picks a page through GoToPage, which
 * records the page and its position without moving anything. OnUpdate does the moving, frame by
 * frame, and pauses while isDrag is set.
 */
#include "widgets/scroll/ui_center_on_child.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/reflect/class.h"

namespace zib {

std::optional<kiln::LayoutAxis> UICenterOnChild::Axis() const {
    if (!scrollRect) return std::nullopt;
    // Horizontal is preferred when both directions are on; callers take an empty result as a
    // reason to leave the view alone.
    if (scrollRect->horizontal) return kiln::LayoutAxis::Horizontal;
    if (scrollRect->vertical) return kiln::LayoutAxis::Vertical;
    return std::nullopt;
}

void UICenterOnChild::GoToPage(int32_t page) {
    currentPage = page;
    // There is no range check here, so callers must pass an index that pageArray holds.
    targetPagePosition = pageArray[static_cast<size_t>(page)];
}

void UICenterOnChild::ToLeft() {
    if (currentPage > 0) GoToPage(currentPage - 1);
}

void UICenterOnChild::ToRight() {
    if (currentPage < pageCount - 1) GoToPage(currentPage + 1);
}

void UICenterOnChild::SetCurrentPageIndex(int32_t index) {
    // Before OnStart has filled pageArray, even index 0 throws.
    if (index < 0 || index >= static_cast<int32_t>(pageArray.size())) {
        throw kiln::RangeError("{0} has no page {1} among {2}", GetGameObject().Path(), index, pageArray.size());
    }
    GoToPage(index);
}

void UICenterOnChild::OnBeginDrag(kiln::PointerEventData& /*event*/) {
    // Stops the easing in OnUpdate, which would otherwise pull against the finger.
    isDrag = true;
}

void UICenterOnChild::OnEndDrag(kiln::PointerEventData& /*event*/) {
    // Cleared before the early return, so that easing resumes even when there is no page to
    // choose.
    isDrag = false;
    const auto axis = Axis();
    if (!axis || pageArray.empty()) return;
    // The remaining fling would compete with the easing towards the chosen page.
    scrollRect->StopMovement();
    const float position = scrollRect->NormalizedPositionOn(*axis);
    const auto distance = [position](float page) { return std::abs(page - position); };
    // Four pages lie at 0, 0.333, 0.667 and 1, so a view left at 0.45 goes to page 1, about 0.117
    // away. Halfway between two pages the earlier one wins, and the check above guarantees that
    // there is an element to find.
    const auto nearest = std::ranges::min_element(pageArray, {}, distance);
    GoToPage(static_cast<int32_t>(nearest - pageArray.begin()));
}

void UICenterOnChild::OnWake() {
    scrollRect = GetComponent<kiln::ScrollRect>();
}

void UICenterOnChild::OnStart() {
    if (UIGrid) {
        for (const auto& child : UIGrid->GetGameObject().Children()) {
            const kiln::Handle<kiln::Transform> page = child->GetTransform();
            // Pages already in `items` keep their place and are not added twice. Children
            // activated or added after this point do not become pages.
            if (child->ActiveSelf() && std::ranges::find(items, page) == items.end()) items.push_back(page);
        }
    }
    pageCount = static_cast<int32_t>(items.size());
    pageArray.clear();
    // A single page rests at the start rather than dividing by zero.
    const float last = static_cast<float>(std::max(pageCount - 1, 1));
    // Three pages give 0, 0.5 and 1, spaced by count and not by the pages' sizes.
    for (int32_t i = 0; i < pageCount; ++i) pageArray.push_back(static_cast<float>(i) / last);
}

void UICenterOnChild::OnUpdate() {
    const auto axis = Axis();
    if (isDrag || !axis) return;
    const float position = scrollRect->NormalizedPositionOn(*axis);
    // Each frame covers a share of the distance left, so the view slows as it arrives. At speed 8
    // and a frame of 0.02 seconds the share is 0.16: from 0 towards 0.5 the view goes to 0.08,
    // then to about 0.147. This also runs once the page is reached, so a position set from
    // elsewhere is drawn back to the target.
    scrollRect->SetNormalizedPositionOn(*axis,
                                        kiln::Lerp(position, targetPagePosition, scrollSpeed * kiln::Time::Delta()));
}

void UICenterOnChild::Describe(kiln::Class<UICenterOnChild>& type) {
    type.Summary(
            "Pages a scroll rect on the same object: after a drag it eases to the nearest page, and it steps page by "
            "page on request. The pages are the active children of `UIGrid` when it starts.")
        .StoredField("scrollSpeed", &UICenterOnChild::scrollSpeed)
        .Doc("How quickly the view eases to its page, per second.")
        .StoredField("UIGrid", &UICenterOnChild::UIGrid)
        .Doc("The object whose active children are the pages.")
        .Field("scrollRect", &UICenterOnChild::scrollRect)
        .Doc("The scroll rect on the same object, found when it wakes.")
        .Field("pageArray", &UICenterOnChild::pageArray)
        .Doc("Each page's normalized scroll position, from 0 to 1, in order.")
        .Field("targetPagePosition", &UICenterOnChild::targetPagePosition)
        .Doc("The normalized scroll position the view eases to.")
        .Field("isDrag", &UICenterOnChild::isDrag)
        .Doc("Whether the view is being dragged.")
        .Field("pageCount", &UICenterOnChild::pageCount)
        .Doc("How many pages there are.")
        .Field("currentPage", &UICenterOnChild::currentPage)
        .Doc("The page the view is on or easing to, from 0.")
        .Field("items", &UICenterOnChild::items)
        .Doc("The pages, in order.")
        .Method("ToLeft", &UICenterOnChild::ToLeft)
        .Doc("Eases to the page before; nothing on the first.")
        .Method("ToRight", &UICenterOnChild::ToRight)
        .Doc("Eases to the page after; nothing on the last.")
        .Method("SetCurrentPageIndex", &UICenterOnChild::SetCurrentPageIndex)
        .Doc("Throws for an index that is no page.", {"index"})
        .Method("GetCurrentPageIndex", &UICenterOnChild::GetCurrentPageIndex)
        .Doc("The page the view is on or easing to, from 0.")
        .Method("GetTotalPages", &UICenterOnChild::GetTotalPages)
        .Doc("How many pages there are.");
}

KILN_CLASS(UICenterOnChild, kiln::Behaviour);

}  // namespace zib
