#pragma once

#include <vector>

#include "platform/toolkit/controls/scroll_rect.h"

namespace zib {

/// Pages a scroll rect on the same object: after a drag it eases to the nearest page, and it steps page by page on
/// request. The pages are the active children of `UIGrid` when it starts.
class UICenterOnChild final : public kiln::Behaviour, public kiln::IBeginDragHandler, public kiln::IEndDragHandler {
public:
    static void Describe(kiln::Class<UICenterOnChild>& type);

    void ToLeft();
    void ToRight();
    /// Throws for an index that is no page.
    void SetCurrentPageIndex(int32_t index);
    int32_t GetCurrentPageIndex() const { return currentPage; }
    int32_t GetTotalPages() const { return pageCount; }

    void OnBeginDrag(kiln::PointerEventData& event) override;
    void OnEndDrag(kiln::PointerEventData& event) override;

    /// How quickly the view eases to its page, per second.
    float scrollSpeed = 8;
    kiln::Handle<kiln::Transform> UIGrid;
    kiln::Handle<kiln::ScrollRect> scrollRect;
    std::vector<float> pageArray;
    float targetPagePosition = 0;
    bool isDrag = false;
    int32_t pageCount = 0;
    int32_t currentPage = 0;
    std::vector<kiln::Handle<kiln::Transform>> items;

private:
    /// None when the scroll rect scrolls neither way.
    std::optional<kiln::LayoutAxis> Axis() const;
    void GoToPage(int32_t page);

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace zib
