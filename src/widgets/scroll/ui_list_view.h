#pragma once

#include <vector>

#include "platform/toolkit/controls/scroll_rect.h"
#include "platform/toolkit/layout/linear_layout_group.h"
#include "platform/tween/tween.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

class ScrollRectExt;

enum class UIUIListCMDType { StopScrollRect = 1 };

/// A list of items made from a template, in a row or a column laid out by the horizontal or vertical layout group on
/// its own object, inside a scroll rect. It goes to items by index, reports the content's position once it has moved
/// 10 units (`OnScrollChange`), and with `autoJump` names the nearest item when a fling has nearly stopped
/// (`OnAutoJum`, 0-based); the script answers with a go-to. It recycles nothing.
class UIListView final : public BoundWidget<>, public Commanded<UIUIListCMDType> {
public:
    static void Describe(kiln::Class<UIListView>& type);

    /// The new item's meta; `idx` is -1 when it could not be added.
    kiln::Handle<UIMeta> AddItemFromTemplate(int32_t& idx);
    /// -1 for an object that is null or no UI element.
    int32_t AddItem(const kiln::Handle<kiln::GameObject>& item);
    void DeleteItem(int32_t idx);
    void RemoveItem(const kiln::Handle<kiln::GameObject>& item);
    void ClearList();
    kiln::Handle<kiln::GameObject> GetItemByIdx(int32_t idx) const;
    int32_t GetItemCount() const { return static_cast<int32_t>(m_ItemList.size()); }
    void SetOffset(float offset) { offestV = offset; }
    /// The widths of the items before `idx`.
    float GetItemMoveSizeX(int32_t idx) const;
    float GetAllItemPosX() const;
    void GotoItemPos(int32_t idx, float duration);
    /// Brings the item to the viewport's pivot, within the content's ends.
    void GotoMidPos(int32_t idx, float duration);
    /// For a row of sections, each a list of its own.
    void HorMutipleListGotoPos(int32_t sectionIdx, int32_t itemIdx, float duration);
    float GetFrontSectionItemWidth(int32_t sectionIdx, int32_t itemIdx) const;
    kiln::Tween DoContentMoveX(float xDistance, float duration);
    void ForceRebuildLayout();

    kiln::Handle<kiln::RectTransform> m_RectTransform;
    kiln::Handle<kiln::ScrollRect> m_ScrollRect;
    kiln::Handle<ScrollRectExt> m_ScrollRectaExt;
    float offestV = 0;
    bool autoJump = false;
    bool haveJump = false;
    kiln::Handle<kiln::HorizontalOrVerticalLayoutGroup> hovLayout;
    kiln::Handle<kiln::GameObject> m_ItemTemplate;
    kiln::Handle<kiln::RectTransform> itemRect;
    std::vector<kiln::Handle<kiln::GameObject>> m_ItemList;
    kiln::Vector2 lastV2;

private:
    bool IsHorizontal() const { return m_ScrollRect->horizontal; }
    /// Where the content stands when the item is at the start of the view.
    float OffsetOf(int32_t idx) const;
    void MoveContent(kiln::Vector2 target, float duration);
    void OnScrollChanged(kiln::Vector2 position);
    void ReportNearestItem();
    /// False while the `ScrollRectExt` is dragging, which a go-to then leaves alone.
    bool HoldReports();

    void OnCommand(UIUIListCMDType command, const CommandArguments& arguments) override;
    void OnWake() override;
};

}  // namespace zib
