#include "platform/toolkit/canvas/canvas_batch.h"

#include "platform/base/math/extent.h"
#include "platform/scene/world.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/graphics/graphic.h"
#include "platform/toolkit/graphics/mask.h"

namespace kiln {
namespace {

/// The stencil counts the masks around a pixel in these bits. The highest one belongs to the sprite masks.
constexpr uint8_t kMaskDepthBits = 0x7F;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Color32 Multiply(Color32 a, Color32 b) {
    const auto product = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

StencilState StencilFor(const CanvasBatch::Item& item) {
    using enum CanvasBatch::Role;
    if (item.role == Plain && item.maskDepth == 0) return {};
    const auto pass = item.role == Plain    ? StencilState::Operation::Keep
                      : item.role == Unmask ? StencilState::Operation::Decrement
                                            : StencilState::Operation::Increment;
    return {StencilState::Test::Equal, pass, item.maskDepth, kMaskDepthBits, kMaskDepthBits};
}

}  // namespace

CanvasBatch::CanvasBatch(Canvas& canvas) : m_Canvas(canvas), m_Mesh(Make<Mesh>()) {}

// The list of items, which follows the hierarchy

std::span<const CanvasBatch::Item> CanvasBatch::Items() {
    if (std::exchange(m_CollectedAt, World::RestructuringCount()) != World::RestructuringCount()) {
        m_Root = &m_Canvas.RootCanvas().GetTransform();
        m_Items.clear();
        m_Groups.clear();
        m_Clips.clear();
        Collect(m_Canvas.GetGameObject(), {});
    }
    return m_Items;
}

void CanvasBatch::Collect(const GameObject& object, Scope scope) {
    const CanvasParts parts = CanvasParts::Of(object);
    if (parts.canvas) {
        if (parts.canvas != &m_Canvas && (parts.canvas->OverrideSorting() || !parts.canvas->Enabled())) return;
        scope.canvas = parts.canvas;
    }
    if (parts.group) {
        m_Groups.push_back({parts.group, scope.group});
        scope.group = static_cast<int>(m_Groups.size()) - 1;
    }

    const bool masks = parts.graphic && parts.mask && scope.maskDepth < kMaskDepthBits;
    if (masks) {
        AddItem(*parts.graphic, scope, parts.mask->ShowMaskGraphic() ? Role::ShownMask : Role::HiddenMask);
        ++scope.maskDepth;
    } else if (parts.graphic) {
        AddItem(*parts.graphic, parts.graphic->Maskable() ? scope : Scope{scope.canvas, scope.group}, Role::Plain);
    }

    Scope inner = scope;
    if (parts.rectMask) {
        m_Clips.push_back({&object.GetRectTransform(), scope.clip});
        inner.clip = static_cast<int>(m_Clips.size()) - 1;
    }
    for (const Ref<GameObject>& child : object.Children()) {
        if (child->ActiveSelf()) Collect(*child, inner);
    }
    if (masks) AddItem(*parts.graphic, scope, Role::Unmask);
}

void CanvasBatch::AddItem(Graphic& graphic, const Scope& scope, Role role) {
    const int layer = scope.canvas->GetGameObject().Layer();
    m_Items.push_back(
        {&graphic, &graphic.GetTransform(), scope.canvas, layer, scope.group, scope.clip, scope.maskDepth, role});
}

// The mesh and the draws, which follow the items

void CanvasBatch::Submit(DrawList& list) {
    // Both only grow, so the sum stands still only when both do.
    const uint64_t changes = World::RestructuringCount() + s_Changes;
    const bool restyled = std::exchange(m_StyledAt, changes) != changes;
    const bool moved = std::exchange(m_PlacedAt, World::MovementCount()) != World::MovementCount();
    if (restyled || moved) Refresh(restyled);

    const Camera* const camera = list.GetCamera();
    for (const LayerDraw& listed : m_Draws) {
        if (!camera || camera->Sees(listed.layer)) list.Add(listed.draw);
    }
}

void CanvasBatch::Refresh(bool restyled) {
    Items();
    const Matrix4 worldToRoot = m_Root->WorldToLocal();
    if (std::exchange(m_WorldToRoot, worldToRoot) != worldToRoot) {
        for (Baked& baked : m_Baked) baked.worldVersion = 0;
    }
    if (restyled) ResolveAlphas();
    ResolveClips();

    bool reshaped = restyled && CopyMeshes();
    reshaped |= PlaceMeshes();
    if (reshaped) WriteIndices();
    if (reshaped || restyled) ListDraws();
    for (LayerDraw& listed : m_Draws) {
        listed.draw.model = m_Root->LocalToWorld();
        if (listed.clip != kNone) listed.draw.clip = m_Clips[listed.clip].rect;
    }
}

void CanvasBatch::ResolveAlphas() {
    m_InheritedAlpha = CanvasGroup::InheritedAlpha(m_Canvas.GetGameObject().Parent());
    for (Group& group : m_Groups) {
        const float inherited = group.parent == kNone ? m_InheritedAlpha : m_Groups[group.parent].alpha;
        group.alpha = group.component->Alpha() * (group.component->IgnoreParentGroups() ? 1 : inherited);
    }
}

void CanvasBatch::ResolveClips() {
    for (Clip& clip : m_Clips) {
        Extent extent;
        for (const Vector3& corner : clip.transform->WorldCorners()) extent.Add(MultiplyPoint(m_WorldToRoot, corner));
        clip.rect = clip.parent == kNone ? extent.ToRect() : Intersection(extent.ToRect(), m_Clips[clip.parent].rect);
    }
}

Color CanvasBatch::ColorOf(const Item& item) const {
    if (item.role == Role::HiddenMask || item.role == Role::Unmask) return Color::White();
    const Color tint = item.graphic->Tint();
    return tint.WithAlpha(tint.a * (item.group == kNone ? m_InheritedAlpha : m_Groups[item.group].alpha));
}

bool CanvasBatch::CopyMeshes() {
    size_t total = 0;
    for (const Item& item : m_Items) total += item.graphic->m_Mesh.Vertices().size();
    bool reshaped = m_Baked.size() != m_Items.size() || m_LocalPositions.size() != total;
    if (reshaped) {
        m_Baked.resize(m_Items.size());
        m_LocalPositions.resize(total);
        m_Mesh->EditVertices().resize(total);
    }

    uint32_t firstVertex = 0;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const Graphic& graphic = *m_Items[i].graphic;
        Baked& baked = m_Baked[i];
        const Color color = ColorOf(m_Items[i]);
        const bool replaced = baked.meshStamp != graphic.m_MeshStamp || baked.firstVertex != firstVertex;
        if (replaced || baked.color != color) {
            const auto vertexCount = static_cast<uint32_t>(graphic.m_Mesh.VertexCount());
            baked = {graphic.m_MeshStamp, 0, firstVertex, vertexCount, color, {}, baked.visible};
            Copy(graphic.m_Mesh, baked);
        }
        reshaped |= replaced;
        firstVertex += baked.vertexCount;
    }
    return reshaped;
}

void CanvasBatch::Copy(const VertexHelper& source, const Baked& baked) {
    const bool tinted = baked.color != Color::White();
    const Color32 tint = Color32::From(baked.color);
    std::vector<Vertex>& vertices = m_Mesh->EditVertices();
    size_t index = baked.firstVertex;
    for (const Vertex& vertex : source.Vertices()) {
        m_LocalPositions[index] = vertex.position;
        vertices[index] = vertex;
        if (tinted) vertices[index].color = Multiply(vertex.color, tint);
        ++index;
    }
}

bool CanvasBatch::PlaceMeshes() {
    bool reshaped = false;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const Item& item = m_Items[i];
        Baked& baked = m_Baked[i];
        const uint32_t worldVersion = item.transform->WorldVersion();
        if (std::exchange(baked.worldVersion, worldVersion) != worldVersion) Place(*item.transform, baked);
        const bool inClip = item.clip == kNone || baked.bounds.Overlaps(m_Clips[item.clip].rect);
        const bool visible = inClip && baked.color.a > 0 && baked.vertexCount > 0;
        reshaped |= std::exchange(baked.visible, visible) != visible;
    }
    return reshaped;
}

void CanvasBatch::Place(const Transform& transform, Baked& baked) {
    const Matrix4 toRoot = m_WorldToRoot * transform.LocalToWorld();
    std::vector<Vertex>& vertices = m_Mesh->EditVertices();
    Extent extent;
    for (size_t index = baked.firstVertex; index < baked.firstVertex + baked.vertexCount; ++index) {
        const Vector3 position = MultiplyPoint(toRoot, m_LocalPositions[index]);
        vertices[index].position = position;
        extent.Add(position);
    }
    baked.bounds = extent.ToRect();
}

void CanvasBatch::WriteIndices() {
    std::vector<Mesh::Index>& indices = m_Mesh->EditIndices();
    indices.clear();
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (!m_Baked[i].visible) continue;
        for (const Mesh::Index index : m_Items[i].graphic->m_Mesh.Indices()) {
            indices.push_back(m_Baked[i].firstVertex + index);
        }
    }
}

void CanvasBatch::ListDraws() {
    m_Draws.clear();
    const Item* previous = nullptr;
    uint32_t firstIndex = 0;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (!m_Baked[i].visible) continue;
        const Item& item = m_Items[i];
        if (!previous || !Continues(*previous, item))
            m_Draws.push_back({DrawFor(item, firstIndex), item.layer, item.clip});
        m_Draws.back().draw.indexCount += item.graphic->m_Mesh.IndexCount();
        firstIndex += item.graphic->m_Mesh.IndexCount();
        previous = &item;
    }
}

bool CanvasBatch::Continues(const Item& previous, const Item& item) const {
    return item.role == Role::Plain && previous.role == Role::Plain && item.clip == previous.clip &&
           item.maskDepth == previous.maskDepth && item.layer == previous.layer &&
           item.graphic->m_DrawnMaterial == previous.graphic->m_DrawnMaterial &&
           item.graphic->m_DrawnTexture == previous.graphic->m_DrawnTexture;
}

Draw CanvasBatch::DrawFor(const Item& item, uint32_t firstIndex) const {
    return {
        .mesh = m_Mesh,
        .firstIndex = firstIndex,
        .indexCount = 0,
        .material = item.graphic->m_DrawnMaterial,
        .texture = item.graphic->m_DrawnTexture,
        .stencil = StencilFor(item),
        .writesColor = item.role == Role::Plain || item.role == Role::ShownMask,
        .discardsTransparent = item.role == Role::ShownMask || item.role == Role::HiddenMask,
    };
}

}  // namespace kiln
