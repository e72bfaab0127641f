#pragma once

#include "platform/toolkit/graphics/mesh_modifier.h"
#include "platform/toolkit/layout/fitters.h"
#include "platform/toolkit/layout/linear_layout_group.h"
#include "widgets/lists/list_items.h"

namespace zib {

/// A plain list that copies its item template under itself, and recycles nothing. Scripts get it through the UI
/// library's getters.
class UGUIListView final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UGUIListView>& type);

    /// The copy, named for its index; `idx` is -1 when it could not be added.
    kiln::Handle<kiln::GameObject> AddItemFromTemplate(int32_t& idx) {
        return AddListItemFromTemplate(m_ItemList, GetTransform(), m_ItemTemplate, idx);
    }
    int32_t AddItem(const kiln::Handle<kiln::GameObject>& newItem) {
        return AddListItem(m_ItemList, GetTransform(), newItem);
    }
    void RemoveItem(const kiln::Handle<kiln::GameObject>& item) { RemoveListItem(m_ItemList, item); }
    void ClearList() { ClearListItems(m_ItemList); }
    kiln::Handle<kiln::GameObject> GetItemByIdx(int32_t idx) const { return ListItemAt(m_ItemList, idx); }
    int32_t GetItemCount() const { return static_cast<int32_t>(m_ItemList.size()); }
    void SetAnchoredPositionWithDelta(kiln::Vector2 delta);
    void SetAnchoredPosition(kiln::Vector2 pos);

    kiln::Handle<kiln::GameObject> m_ItemTemplate;
    ListItems m_ItemList;
};

/// Measures its object's content at once, rather than at the end of the frame, and lays out the enclosing row or column
/// again whenever its graphic is rebuilt.
class UGUIContentSizeFitterImmediate final : public kiln::MeshEffect {
public:
    static void Describe(kiln::Class<UGUIContentSizeFitterImmediate>& type);

    /// The least size on an axis that the fitter fits to it, else the preferred one.
    kiln::Vector2 GetPreferredSize();
    void ModifyMesh(kiln::VertexHelper& mesh) override;

private:
    kiln::RectTransform& Rect();

    kiln::Handle<kiln::RectTransform> m_RectTransform;
    kiln::Handle<kiln::ContentSizeFitter> m_ContentSizeFitter;
};

/// A content size fitter that never makes its object larger than `MaxSize`.
class LimitedContentSizeFitter final : public kiln::ContentSizeFitter {
public:
    static void Describe(kiln::Class<LimitedContentSizeFitter>& type);

    void ApplyLayout(kiln::LayoutAxis axis) override;

    kiln::Vector2 MaxSize{500, 500};
};

/// Switches a set of sizes and a row's left padding between two stored states as its object is shown and hidden.
class FixCompDataByListItem final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<FixCompDataByListItem>& type);

    std::vector<kiln::Handle<kiln::RectTransform>> RectList;
    std::vector<kiln::Vector2> OrigSizeDataList;
    std::vector<kiln::Vector2> FinalSizeDataList;
    kiln::Handle<kiln::HorizontalLayoutGroup> Hlg;
    /// x: the left padding when shown; y: when hidden.
    kiln::Vector2 HlgLeftPos;

private:
    void Apply(const std::vector<kiln::Vector2>& sizes, float leftPadding);

    void OnEnable() override { Apply(FinalSizeDataList, HlgLeftPos.x); }
    void OnDisable() override { Apply(OrigSizeDataList, HlgLeftPos.y); }
};

}  // namespace zib

namespace Corvane::UI {

/// A horizontal layout group that can leave its children's vertical placement and height alone.
class ExtHorizontalLayoutGroup final : public kiln::HorizontalLayoutGroup {
public:
    static void Describe(kiln::Class<ExtHorizontalLayoutGroup>& type);

    bool forbidYLayout() const { return m_ForbidYLayout; }
    void setForbidYLayout(bool forbid) { ChangeLayout(m_ForbidYLayout, forbid); }

    void ApplyLayout(kiln::LayoutAxis axis) override;

private:
    bool m_ForbidYLayout = false;
};

}  // namespace Corvane::UI
