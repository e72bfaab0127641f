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
    m_Items.push_back({&graphic, scope.canvas, layer, scope.group, scope.clip, scope.maskDepth, role});
}

// The mesh and the draws, which follow the items

void CanvasBatch::Submit(DrawList& list) {
    // Each of these only grows, so the sum stands still only when all do.
    const uint64_t changes = World::RestructuringCount() + World::MovementCount() + s_Changes;
    if (std::exchange(m_RefreshedAt, changes) != changes) Refresh();

    const Camera* const camera = list.GetCamera();
    for (const auto& [draw, layer] : m_Draws) {
        if (!camera || camera->Sees(layer)) list.Add(draw);
    }
}

void CanvasBatch::Refresh() {
    Items();
    const Matrix4 worldToRoot = m_Root->WorldToLocal();
    if (std::exchange(m_WorldToRoot, worldToRoot) != worldToRoot) m_Baked.clear();
    ResolveScopes();
    if (BakeVertices()) WriteIndices();
    ListDraws();
}

void CanvasBatch::ResolveScopes() {
    m_InheritedAlpha = CanvasGroup::InheritedAlpha(m_Canvas.GetGameObject().Parent());
    for (Group& group : m_Groups) {
        const float inherited = group.parent == kNone ? m_InheritedAlpha : m_Groups[group.parent].alpha;
        group.alpha = group.component->Alpha() * (group.component->IgnoreParentGroups() ? 1 : inherited);
    }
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

bool CanvasBatch::BakeVertices() {
    size_t vertexCount = 0;
    for (const Item& item : m_Items) vertexCount += item.graphic->m_Mesh.Vertices().size();
    bool reshaped = m_Baked.size() != m_Items.size() || m_Mesh->Vertices().size() != vertexCount;
    if (reshaped) {
        m_Baked.resize(m_Items.size());
        m_Mesh->EditVertices().resize(vertexCount);
    }

    uint32_t firstVertex = 0;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const Item& item = m_Items[i];
        const Graphic& graphic = *item.graphic;
        Baked& baked = m_Baked[i];
        const uint32_t worldVersion = graphic.GetTransform().WorldVersion();
        const Color color = ColorOf(item);
        const bool replaced = baked.meshStamp != graphic.m_MeshStamp || baked.firstVertex != firstVertex;
        if (replaced || baked.worldVersion != worldVersion || baked.color != color) {
            baked = {graphic.m_MeshStamp, worldVersion, firstVertex, color, {}, baked.visible};
            Bake(graphic, baked);
        }
        const bool inClip = item.clip == kNone || baked.bounds.Overlaps(m_Clips[item.clip].rect);
        const bool visible = inClip && color.a > 0 && graphic.m_Mesh.IndexCount() > 0;
        reshaped |= (std::exchange(baked.visible, visible) != visible) || replaced;
        firstVertex += graphic.m_Mesh.VertexCount();
    }
    return reshaped;
}

void CanvasBatch::Bake(const Graphic& graphic, Baked& baked) {
    const Matrix4 toRoot = m_WorldToRoot * graphic.GetTransform().LocalToWorld();
    const bool tinted = baked.color != Color::White();
    const Color32 tint = Color32::From(baked.color);
    Vertex* target = m_Mesh->EditVertices().data() + baked.firstVertex;
    Extent extent;
    for (const Vertex& vertex : graphic.m_Mesh.Vertices()) {
        const Vector3 position = MultiplyPoint(toRoot, vertex.position);
        *target = vertex;
        target->position = position;
        if (tinted) target->color = Multiply(vertex.color, tint);
        extent.Add(position);
        ++target;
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
        if (!previous || !Continues(*previous, item)) m_Draws.push_back({DrawFor(item, firstIndex), item.layer});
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
        .model = m_Root->LocalToWorld(),
        .material = item.graphic->m_DrawnMaterial,
        .texture = item.graphic->m_DrawnTexture,
        .clip = item.clip == kNone ? std::nullopt : std::optional(m_Clips[item.clip].rect),
        .stencil = StencilFor(item),
        .writesColor = item.role == Role::Plain || item.role == Role::ShownMask,
        .discardsTransparent = item.role == Role::ShownMask || item.role == Role::HiddenMask,
    };
}

}  // namespace kiln
