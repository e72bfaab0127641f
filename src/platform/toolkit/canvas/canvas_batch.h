#pragma once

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

    /// Tells every batch that a mesh, a material, a tint or an alpha has changed.
    static void NoteChange() { ++s_Changes; }

    explicit CanvasBatch(Canvas& canvas);

    /// In drawing order. Good until the hierarchy next changes.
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
        uint32_t worldVersion = 0;  ///< 0 while its positions are still to be written.
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        Color color;
        Rect bounds;
        bool visible = false;
    };

    struct LayerDraw {
        Draw draw;
        int layer;
        int clip;
    };

    void Collect(const GameObject& object, Scope scope);
    void AddItem(Graphic& graphic, const Scope& scope, Role role);

    /// Unless `restyled`, things have only moved.
    void Refresh(bool restyled);
    void ResolveAlphas();
    void ResolveClips();
    Color ColorOf(const Item& item) const;
    // These are true when the indices no longer fit.
    bool CopyMeshes();
    bool PlaceMeshes();
    void Copy(const VertexHelper& source, const Baked& baked);
    void Place(const Transform& transform, Baked& baked);
    void WriteIndices();
    void ListDraws();
    bool Continues(const Item& previous, const Item& item) const;
    Draw DrawFor(const Item& item, uint32_t firstIndex) const;

    static inline uint64_t s_Changes = 0;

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

    uint64_t m_CollectedAt = 0;
    uint64_t m_StyledAt = 0;
    uint64_t m_PlacedAt = 0;
};

}  // namespace kiln
