#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/toolkit/canvas/canvas_element.h"
#include "platform/toolkit/graphics/vertex_helper.h"

namespace kiln {

/// The graphics of one sorting canvas as one mesh, in the space of the root canvas, and the fewest draws that keep
/// their order. Only the vertices of a graphic that has changed, moved or faded are written again.
class CanvasBatch {
public:
    static constexpr int kNone = -1;

    /// A stencil mask is drawn twice: it marks its shape before what it holds, and wipes it afterwards.
    enum class Role : uint8_t { Plain, ShownMask, HiddenMask, Unmask };

    struct Item {
        Graphic* graphic;
        const Transform* transform;
        Canvas* canvas;  ///< The nearest.
        int layer;       ///< Of that canvas.
        int group;       ///< An index, or `kNone`; as is `clip`.
        int clip;
        uint8_t maskDepth;
        Role role;
    };

    /// Tells every batch that something that may concern any of its graphics has changed, as a group's alpha.
    static void NoteChange();
    /// Tells the batch of `graphic` that its mesh, its material or its tint has changed.
    static void NoteChange(const Graphic& graphic);

    explicit CanvasBatch(Canvas& canvas);

    /// In drawing order, with those that are kept ready while switched off (their graphic is not active and enabled).
    /// Good until the hierarchy next changes.
    std::span<const Item> Items();
    void Submit(DrawList& list);

private:
    /// What an object inherits from those above it.
    struct Scope {
        Canvas* canvas = nullptr;
        int group = kNone;
        int clip = kNone;
        uint8_t maskDepth = 0;
    };

    struct Group {
        const CanvasGroup* component;
        int parent;
        float alpha = 1;
    };

    struct Clip {
        const RectTransform* transform;
        int parent;
        Rect rect;
    };

    /// What the mesh holds for the item of the same index.
    struct Baked {
        uint64_t meshStamp = 0;
        uint32_t worldVersion = 0;   ///< 0 while its positions are still to be written.
        uint32_t placedVersion = 0;  ///< Of its transform, when it was last placed.
        bool isRestyled = false;     ///< Its vertices or its tint changed since it was last placed.
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;  ///< In the mesh, while it is visible.
        uint32_t indexCount = 0;
        Color color;
        Rect bounds;
        const Material* material = nullptr;  ///< What it was drawn with, to compare with.
        const Texture* texture = nullptr;
        bool visible = false;
    };

    /// The items of an object and of everything below it, which follow one another.
    struct Range {
        uint32_t first;
        uint32_t end;
        /// Nothing here but graphics, which switching the object only shows or hides.
        bool plain;
    };

    /// From each object that the batch collected to its range, without allocating once it has grown.
    class Ranges {
    public:
        void Clear();
        void Add(const GameObject& object, Range range);
        const Range* Find(const GameObject* object) const;

    private:
        struct Slot {
            const GameObject* object = nullptr;
            Range range{};
        };

        size_t SlotOf(const GameObject* object) const;

        std::vector<Slot> m_Slots;
        size_t m_Count = 0;
    };

    struct LayerDraw {
        Draw draw;
        int layer;
        int clip;
    };

    /// An item as it was last drawn, kept when the items are collected again.
    struct Drawn {
        const Graphic* graphic;
        Role role;
        uint8_t maskDepth;
        int layer;
        std::optional<Rect> clip;
        Baked baked;
    };

    /// False when the object or one below it has parts that shape the drawing.
    bool Collect(const GameObject& object, Scope scope);
    void AddItem(Graphic& graphic, const Scope& scope, Role role);

    void Refresh();
    void ResolveAlphas();
    /// True when a clip has moved.
    bool ResolveClips();
    Color ColorOf(const Item& item) const;
    /// False when the objects switched since `since` shape the drawing, and the items must be collected again.
    bool SwitchesKeepItems(uint64_t since) const;
    // These are true when the indices must all be written again. The ones for all items serve when the list of
    // changes is incomplete; the others touch only what changed, so that one change costs the same in a canvas of any
    // size, and set `relist` when the draws must be listed again.
    bool CopyMeshes();
    /// False when the list of changes does not tell enough, or a changed mesh no longer fits its place.
    bool CopyChangedMeshes(uint64_t since, bool& relist);
    bool PlaceMeshes();
    bool PlaceMovedMeshes(uint64_t since, bool& relist);
    bool PlaceSwitchedMeshes(uint64_t since, bool& relist);
    /// Of the item at `index`; true when it starts or stops showing.
    bool PlaceItem(size_t index);
    /// The same, and then its indices and draws.
    void PlaceOne(size_t index, bool& relist);
    bool IsBetweenRootAndCanvas(const GameObject* object) const;
    /// Keeps the items as they were drawn, unless they are kept already.
    void KeepDrawn();
    /// Compares the items collected again with those drawn: where one came, went, changed or moved before another in
    /// the order, the screen has changed.
    void NoteDamageSinceDrawn();
    void NoteDamage(const Rect& rect);
    /// Takes the material and the texture that the graphic draws with; true when either has changed.
    bool TakeDrawing(const Graphic& graphic, Baked& baked);
    void Copy(const VertexHelper& source, const Baked& baked);
    void Place(const Transform& transform, Baked& baked);
    /// Every item has its place among the indices; one that does not show has triangles of no area there.
    void WriteIndices();
    void WriteIndices(size_t index);
    void ListDraws();
    /// Whether the draws stay as they are listed when the item at `index` starts or stops showing.
    bool KeepsDraws(size_t index) const;
    bool Continues(const Item& previous, const Item& item) const;
    Draw DrawFor(const Item& item, uint32_t firstIndex) const;

    Canvas& m_Canvas;
    const Transform* m_Root = nullptr;
    Matrix4 m_WorldToRoot;
    float m_InheritedAlpha = 1;

    std::vector<Item> m_Items;
    std::vector<Group> m_Groups;
    std::vector<Clip> m_Clips;
    std::vector<Baked> m_Baked;
    std::vector<LayerDraw> m_Draws;
    Ref<Mesh> m_Mesh;
    std::vector<Vector3> m_LocalPositions;  ///< Of the mesh's vertices, so that moving reads no graphic.
    Ranges m_Ranges;
    /// The objects below the root canvas and above this one, nearest first.
    std::vector<const GameObject*> m_Between;
    /// Since the items were collected again, those drawn last, and their indices by graphic and role.
    std::vector<Drawn> m_Drawn;
    std::vector<std::pair<std::pair<const Graphic*, Role>, uint32_t>> m_DrawnByKey;
    std::vector<uint8_t> m_DrawnMatched;
    bool m_KeepsDrawn = false;
    /// While the items collected again are placed: the damage is found by comparing them with those drawn.
    bool m_DamageIsCompared = false;

    uint64_t m_CollectedAt = 0;
    bool m_MustCollect = false;  ///< Although nothing was restructured.
    uint64_t m_RefreshedAt = 0;  ///< The restructurings as of the last refresh, which may come after collecting.
    uint64_t m_StyledAt = 0;
    uint64_t m_PlacedAt = 0;
    uint64_t m_SwitchedAt = 0;
};

}  // namespace kiln
