/*
 * Turns the graphics of a sorting canvas into one shared mesh and a list of draws. Items flattens
 * the hierarchy into a list in drawing order and remembers each object's range in it. Refresh then
 * copies the graphics' vertices, moves them into the root's space, writes indices and joins
 * neighbouring items into draws. Submit calls Refresh only when one of four change counters
 * differs from the last one seen. Small changes are patched in place through the ranges, larger
 * ones redo all items, and the areas that changed are noted on the mesh as damage.
 */
#include "platform/toolkit/canvas/canvas_batch.h"

#include "platform/base/change_log.h"
#include "platform/base/immortal.h"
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

// Rounds to the nearest instead of down: 128 times 3 is 384, and (384 + 127) / 255 gives 2 where
// plain division gives 1. A factor of 255 leaves the other value as it is.
Color32 Multiply(Color32 a, Color32 b) {
    const auto product = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

// A mask draws where the count equals the depth around it and raises the count, its content draws
// where the count equals the raised depth, and the unmask lowers it again. For an outermost mask,
// the mask tests 0 and leaves 1, the content tests 1, and the unmask tests 1 and leaves 0.
StencilState StencilFor(const CanvasBatch::Item& item) {
    using enum CanvasBatch::Role;
    if (item.role == Plain && item.maskDepth == 0) return {};
    const auto pass = item.role == Plain    ? StencilState::Operation::Keep
                      : item.role == Unmask ? StencilState::Operation::Decrement
                                            : StencilState::Operation::Increment;
    return {StencilState::Test::Equal, pass, item.maskDepth, kMaskDepthBits, kMaskDepthBits};
}

/// When more than one item in this many has changed or moved, all of them are looked at in order.
constexpr size_t kFewestItemsPerChange = 8;

/// A draw goes on over this many indices of items that do not show, which have triangles of no area; beyond it, it ends
/// before them, and the next begins after them.
constexpr uint32_t kLongestHiddenRun = 1'024;

/// A graphic whose mesh, material or tint has changed.
struct Styled {
    const Graphic* graphic;
    const GameObject* object;  ///< Its object, which is only compared, as the graphic is.

    bool operator==(const Styled&) const = default;
};

/// As with `World::Moves`, a graphic is not destroyed, nor its address taken again, without a restructuring.
ChangeLog<Styled>& TheChanges() {
    return Immortal<ChangeLog<Styled>>();
}

}  // namespace

void CanvasBatch::NoteChange() {
    TheChanges().NoteAll();
}

void CanvasBatch::NoteChange(const Graphic& graphic) {
    TheChanges().Note({&graphic, &graphic.GetGameObject()});
}

CanvasBatch::CanvasBatch(Canvas& canvas) : m_Canvas(canvas), m_Mesh(Make<Mesh>()) {}

// From objects to their items

void CanvasBatch::Ranges::Clear() {
    std::ranges::fill(m_Slots, Slot());
    m_Count = 0;
}

// Steps from the hashed slot to the object's own or the first free one. The table's size must be a
// power of two, for the mask, and a slot must be free, or the search for an absent object would
// not end.
size_t CanvasBatch::Ranges::SlotOf(const GameObject* object) const {
    // Objects lie at least 16 bytes apart; the multiplier spreads the rest over the whole word.
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    const uint64_t hash = (reinterpret_cast<uintptr_t>(object) >> 4) * kSpread;
    const size_t mask = m_Slots.size() - 1;
    for (size_t slot = hash >> 32 & mask;; slot = (slot + 1) & mask) {
        if (!m_Slots[slot].object || m_Slots[slot].object == object) return slot;
    }
}

void CanvasBatch::Ranges::Add(const GameObject& object, Range range) {
    constexpr size_t kFewestSlots = 64;
    // At most half full, so that a search ends soon.
    if ((m_Count + 1) * 2 > m_Slots.size()) {
        // The new table is in place before SlotOf runs, and entries are hashed again because the
        // mask has changed. Starting at 64 and doubling keeps the size a power of two; the 33rd
        // object is the first to outgrow 64 slots.
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(std::max(kFewestSlots, m_Slots.size() * 2)));
        for (const Slot& slot : old) {
            if (slot.object) m_Slots[SlotOf(slot.object)] = slot;
        }
    }
    Slot& slot = m_Slots[SlotOf(&object)];
    m_Count += slot.object ? 0 : 1;
    slot = {&object, range};
}

const CanvasBatch::Range* CanvasBatch::Ranges::Find(const GameObject* object) const {
    // Before the first Add there are no slots, and SlotOf would index an empty table.
    if (m_Slots.empty()) return nullptr;
    const Slot& slot = m_Slots[SlotOf(object)];
    return slot.object ? &slot.range : nullptr;
}

// The list of items, which follows the hierarchy

std::span<const CanvasBatch::Item> CanvasBatch::Items() {
    // After a restructuring the pointers in the list may be stale. Refresh sets m_MustCollect when
    // a switch has changed which items there are.
    if (std::exchange(m_CollectedAt, World::RestructuringCount()) != World::RestructuringCount() ||
        std::exchange(m_MustCollect, false)) {
        // Copies from the old items and clips, so it has to come before they are cleared.
        KeepDrawn();
        m_Root = &m_Canvas.RootCanvas().GetTransform();
        m_Items.clear();
        m_Groups.clear();
        m_Clips.clear();
        m_Ranges.Clear();
        Collect(m_Canvas.GetGameObject(), {});
        m_Between.clear();
        // These objects lie above the canvas and so outside m_Ranges, yet a move of one can shift
        // every item against the root.
        for (const GameObject* above = m_Canvas.GetGameObject().Parent(); above && above != &m_Root->GetGameObject();
             above = above->Parent()) {
            m_Between.push_back(above);
        }
    }
    return m_Items;
}

// Adds the object's items, then its children's, and returns whether nothing in the subtree shapes
// how the rest is drawn. The scope is a copy, so what an object changes in it holds for its
// subtree and not for its siblings. Groups and clips are pushed before those inside them, which
// lets ResolveAlphas and ResolveClips settle them in one forward pass.
bool CanvasBatch::Collect(const GameObject& object, Scope scope) {
    const auto first = static_cast<uint32_t>(m_Items.size());
    const CanvasParts parts = CanvasParts::Of(object);
    // What does not show is kept ready, so that switching it on costs only its own items; but only where nothing in it
    // shapes how the rest is drawn.
    if (!object.ActiveInHierarchy() && parts.shapesDrawing) return false;
    if (parts.canvas) {
        // An overriding canvas sorts by itself, and a disabled one hides its subtree. The false
        // result marks the objects above as not plain, so that switching one of them collects
        // anew.
        if (parts.canvas != &m_Canvas && (parts.canvas->OverrideSorting() || !parts.canvas->Enabled())) return false;
        scope.canvas = parts.canvas;
    }
    if (parts.group) {
        m_Groups.push_back({parts.group, scope.group});
        scope.group = static_cast<int>(m_Groups.size()) - 1;
    }

    // The count has seven bits, so a mask that is already 127 deep does not mask and is listed as
    // a plain graphic.
    const bool masks = parts.graphic && parts.mask && scope.maskDepth < kMaskDepthBits;
    Graphic* const graphic = parts.shapesDrawing ? parts.graphic : parts.anyGraphic;
    if (masks) {
        AddItem(*parts.graphic, scope, parts.mask->ShowMaskGraphic() ? Role::ShownMask : Role::HiddenMask);
        ++scope.maskDepth;
    } else if (graphic) {
        // A graphic that is not maskable keeps its canvas and group but loses the clip and the
        // mask depth. Its children still get the full scope.
        AddItem(*graphic, graphic->Maskable() ? scope : Scope{scope.canvas, scope.group}, Role::Plain);
    }

    // A rectangular mask clips the children but not the object's own graphic, which was added with
    // the outer clip.
    Scope inner = scope;
    if (parts.rectMask) {
        m_Clips.push_back({&object.GetRectTransform(), scope.clip});
        inner.clip = static_cast<int>(m_Clips.size()) - 1;
    }
    bool plain = !parts.shapesDrawing;
    // Because &= does not short-circuit, the remaining children are collected even after one has
    // turned out not to be plain.
    for (const Ref<GameObject>& child : object.Children()) plain &= Collect(*child, inner);
    // Has the raised depth and the same outer clip as the mask, so that it lowers what the mask
    // raised.
    if (masks) AddItem(*parts.graphic, scope, Role::Unmask);
    // The range is half open and spans the whole subtree, so its end is known only now. A mask
    // with two plain children fills items 0 to 3 as mask, child, child, unmask, and its range is 0
    // to 4.
    m_Ranges.Add(object, {first, static_cast<uint32_t>(m_Items.size()), plain});
    return plain;
}

void CanvasBatch::AddItem(Graphic& graphic, const Scope& scope, Role role) {
    const int layer = scope.canvas->GetGameObject().Layer();
    m_Items.push_back(
        {&graphic, &graphic.GetTransform(), scope.canvas, layer, scope.group, scope.clip, scope.maskDepth, role});
}

// The mesh and the draws, which follow the items

void CanvasBatch::Submit(DrawList& list) {
    if (m_RefreshedAt != World::RestructuringCount() || m_StyledAt != TheChanges().Count() ||
        m_PlacedAt != World::Moves().Count() || m_SwitchedAt != World::Switches().Count()) {
        Refresh();
    }

    const Camera* const camera = list.GetCamera();
    for (const LayerDraw& listed : m_Draws) {
        if (!camera || camera->Sees(listed.layer)) list.Add(listed.draw);
    }
}

void CanvasBatch::Refresh() {
    bool restructured = std::exchange(m_RefreshedAt, World::RestructuringCount()) != m_RefreshedAt;
    const uint64_t styledAt = std::exchange(m_StyledAt, TheChanges().Count());
    const uint64_t placedAt = std::exchange(m_PlacedAt, World::Moves().Count());
    const uint64_t switchedAt = std::exchange(m_SwitchedAt, World::Switches().Count());
    // Has to run before Items, as it consults the ranges of the last collection.
    if (!restructured && !SwitchesKeepItems(switchedAt)) restructured = m_MustCollect = true;
    Items();
    const Matrix4 worldToRoot = m_Root->WorldToLocal();
    const bool rootMoved = std::exchange(m_WorldToRoot, worldToRoot) != worldToRoot;
    if (rootMoved) {
        // PlaceItem places an item whose world version differs from the one kept here, and
        // positions are relative to the root, so all must be placed again. This relies on zero not
        // being a live version.
        for (Baked& baked : m_Baked) baked.worldVersion = 0;
    }
    // Where the items are others, or a clip cuts them anew, what changed on the screen is not known item by item.
    const bool reordered = restructured || m_Baked.size() != m_Items.size();
    const bool restyleAll = reordered || !TheChanges().ListsAllAfter(styledAt);
    const bool clipsMoved = ResolveClips();
    bool placeAll = restyleAll || rootMoved || clipsMoved || !World::Moves().ListsAllAfter(placedAt);
    m_DamageIsCompared = reordered && !clipsMoved && m_KeepsDrawn;

    bool relist = restyleAll;
    bool reshaped = false;
    // A false result may leave some graphics already patched; the full pass compares stamps and
    // colours again and picks up the rest.
    if (restyleAll || !CopyChangedMeshes(styledAt, relist)) {
        ResolveAlphas();
        reshaped = CopyMeshes();
        relist = placeAll = true;
    }
    if (placeAll) {
        reshaped |= PlaceMeshes();
    } else {
        // Items patched one by one write their own indices, so these calls report a reshaping only
        // when they fell back to a full walk.
        reshaped |= PlaceMovedMeshes(placedAt, relist);
        reshaped |= PlaceSwitchedMeshes(switchedAt, relist);
    }
    if (reshaped) WriteIndices();
    if (reshaped || relist) ListDraws();
    if (m_DamageIsCompared) {
        // Compares the new bounds with the old, so it comes after the placing.
        NoteDamageSinceDrawn();
    } else if (reordered || clipsMoved) {
        m_Mesh->NoteDamageEverywhere();
    }
    m_DamageIsCompared = m_KeepsDrawn = false;
    m_Drawn.clear();
    for (LayerDraw& listed : m_Draws) {
        // Set on every refresh, not only when the draws are listed anew, as the root or a clip can
        // move while the list stays the same.
        listed.draw.model = m_Root->LocalToWorld();
        if (listed.clip != kNone) listed.draw.clip = m_Clips[listed.clip].rect;
    }
}

bool CanvasBatch::SwitchesKeepItems(uint64_t since) const {
    if (!World::Switches().ListsAllAfter(since)) return false;
    for (const auto& [object, count] : World::Switches().After(since)) {
        // Objects that the batch does not hold lie elsewhere, or below a switched-off part that shapes the drawing,
        // which is collected again when it is switched on.
        const Range* const range = m_Ranges.Find(object);
        if (range && !range->plain) return false;
    }
    return true;
}

void CanvasBatch::ResolveAlphas() {
    m_InheritedAlpha = CanvasGroup::InheritedAlpha(m_Canvas.GetGameObject().Parent());
    for (Group& group : m_Groups) {
        // The group around this one comes earlier in the list, so its alpha is ready. An alpha of
        // 0.5 inside another 0.5 gives 0.25, or 0.5 if the inner group ignores its parents.
        const float inherited = group.parent == kNone ? m_InheritedAlpha : m_Groups[group.parent].alpha;
        group.alpha = group.component->Alpha() * (group.component->IgnoreParentGroups() ? 1 : inherited);
    }
}

bool CanvasBatch::ResolveClips() {
    bool moved = false;
    for (Clip& clip : m_Clips) {
        Extent extent;
        // The clip is the upright box around the corners in the root's space, so a turned
        // rectangle clips by its box.
        for (const Vector3& corner : clip.transform->WorldCorners()) extent.Add(MultiplyPoint(m_WorldToRoot, corner));
        const Rect rect =
            clip.parent == kNone ? extent.ToRect() : Intersection(extent.ToRect(), m_Clips[clip.parent].rect);
        moved |= std::exchange(clip.rect, rect) != rect;
    }
    return moved;
}

Color CanvasBatch::ColorOf(const Item& item) const {
    // Neither writes colour, but both must still write the stencil when the graphic's tint has no
    // alpha, and PlaceItem hides an item whose alpha is 0.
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
        // An item may need copying only because one before it grew: when item 0 goes from 4
        // vertices to 8, item 1 moves from vertex 4 to vertex 8.
        const bool replaced = baked.meshStamp != graphic.m_MeshStamp || baked.firstVertex != firstVertex;
        if (replaced || baked.color != color) {
            // An item that only shifts in the buffer looks as before, so it is not marked and
            // causes no damage.
            baked.isRestyled |= baked.meshStamp != graphic.m_MeshStamp || baked.color != color;
            baked.meshStamp = graphic.m_MeshStamp;
            // Copy writes positions that are not yet transformed, so the item has to be placed
            // again.
            baked.worldVersion = 0;
            baked.firstVertex = firstVertex;
            baked.vertexCount = static_cast<uint32_t>(graphic.m_Mesh.VertexCount());
            baked.indexCount = static_cast<uint32_t>(graphic.m_Mesh.IndexCount());
            baked.color = color;
            Copy(graphic.m_Mesh, baked);
        }
        TakeDrawing(graphic, baked);
        reshaped |= replaced;
        firstVertex += baked.vertexCount;
    }
    return reshaped;
}

// Patches just the graphics that the log names. The buffers are not resized here, so each must
// keep its vertex and index counts; false asks for CopyMeshes instead.
bool CanvasBatch::CopyChangedMeshes(uint64_t since, bool& relist) {
    const std::span changes = TheChanges().After(since);
    // Of 80 items, up to 10 changes are patched. With fewer than 8 items the quotient is 0, so a
    // single change takes the full pass.
    if (changes.size() > m_Items.size() / kFewestItemsPerChange) return false;
    for (const auto& [change, count] : changes) {
        const Range* const range = m_Ranges.Find(change.object);
        if (!range || range->first == range->end) continue;
        // A graphic's item comes first in the range of its object; a mask's second item comes last.
        for (const uint32_t index : {range->first, range->end - 1}) {
            if (m_Items[index].graphic != change.graphic) continue;
            const Item& item = m_Items[index];
            const Graphic& graphic = *item.graphic;
            Baked& baked = m_Baked[index];
            const Color color = ColorOf(item);
            const bool replaced = baked.meshStamp != graphic.m_MeshStamp;
            relist |= TakeDrawing(graphic, baked);
            if (replaced || baked.color != color) {
                // Returns before the stamp is stored, so that CopyMeshes still sees this graphic
                // as changed.
                if (!std::cmp_equal(graphic.m_Mesh.VertexCount(), baked.vertexCount) ||
                    !std::cmp_equal(graphic.m_Mesh.IndexCount(), baked.indexCount)) {
                    return false;
                }
                baked.meshStamp = graphic.m_MeshStamp;
                baked.color = color;
                baked.worldVersion = 0;
                baked.isRestyled = true;
                Copy(graphic.m_Mesh, baked);
                const bool switched = PlaceItem(index);
                if (switched || replaced) WriteIndices(index);
                relist = relist || (switched && !KeepsDraws(index));
            }
            if (range->end - 1 == range->first) break;
        }
    }
    return true;
}

// Keeps what was last drawn for NoteDamageSinceDrawn to compare with. When the counts differ,
// m_Baked does not describe m_Items, and nothing is kept.
void CanvasBatch::KeepDrawn() {
    // Only items that were drawn as they stand, and only the first time since.
    if (m_KeepsDrawn || m_Baked.size() != m_Items.size()) return;
    m_KeepsDrawn = true;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const Item& item = m_Items[i];
        const std::optional<Rect> clip = item.clip == kNone ? std::nullopt : std::optional(m_Clips[item.clip].rect);
        m_Drawn.push_back({item.graphic, item.role, item.maskDepth, item.layer, clip, m_Baked[i]});
    }
}

// Matches old and new items by graphic and role, and damages the bounds of those that are new,
// gone, changed or out of order. With A, B, C before and B, A, C now, B matches place 1, A at
// place 0 comes too early and is damaged, and C at place 2 follows B and stays.
void CanvasBatch::NoteDamageSinceDrawn() {
    m_DrawnByKey.clear();
    for (uint32_t i = 0; i < m_Drawn.size(); ++i) m_DrawnByKey.push_back({{m_Drawn[i].graphic, m_Drawn[i].role}, i});
    std::ranges::sort(m_DrawnByKey);
    std::vector<uint8_t>& matched = m_DrawnMatched;
    matched.assign(m_Drawn.size(), 0);
    const auto isAlike = [](const Baked& was, const Baked& is) {
        if (was.visible != is.visible) return false;
        return !is.visible ||
               (was.bounds == is.bounds && was.placedVersion == is.placedVersion && was.meshStamp == is.meshStamp &&
                was.color == is.color && was.material == is.material && was.texture == is.texture);
    };
    // Items that keep their order among themselves cover one another as before; of two that swapped places, at least
    // one comes earlier in the old order than one before it, and is damaged, which covers where they overlap.
    std::optional<uint32_t> lastMatched;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const Item& item = m_Items[i];
        const Baked& baked = m_Baked[i];
        const auto key = std::pair<const Graphic*, Role>(item.graphic, item.role);
        const auto at = std::ranges::lower_bound(m_DrawnByKey, std::pair(key, uint32_t{0}));
        const bool found = at != m_DrawnByKey.end() && at->first == key && !matched[at->second];
        const Drawn* const drawn = found ? &m_Drawn[at->second] : nullptr;
        const std::optional<Rect> clip = item.clip == kNone ? std::nullopt : std::optional(m_Clips[item.clip].rect);
        const bool inOrder = found && (!lastMatched || at->second > *lastMatched);
        if (found) {
            matched[at->second] = 1;
            if (inOrder) lastMatched = at->second;
        }
        const bool same = inOrder && drawn->maskDepth == item.maskDepth && drawn->layer == item.layer &&
                          drawn->clip == clip && isAlike(drawn->baked, baked);
        if (same) continue;
        if (drawn && drawn->baked.visible) m_Mesh->NoteDamage(drawn->baked.bounds);
        if (baked.visible) m_Mesh->NoteDamage(baked.bounds);
    }
    for (size_t i = 0; i < m_Drawn.size(); ++i) {
        if (!matched[i] && m_Drawn[i].baked.visible) m_Mesh->NoteDamage(m_Drawn[i].baked.bounds);
    }
}

void CanvasBatch::NoteDamage(const Rect& rect) {
    // Silent while NoteDamageSinceDrawn is to find the damage, as items that merely have another
    // index would otherwise add to it.
    if (!m_DamageIsCompared) m_Mesh->NoteDamage(rect);
}

bool CanvasBatch::TakeDrawing(const Graphic& graphic, Baked& baked) {
    const Material* const material = graphic.m_DrawnMaterial.Get();
    const Texture* const texture = graphic.m_DrawnTexture.Get();
    // Exchanged in a statement of its own, so that the texture is stored too when the material has
    // changed; a short-circuit would leave it old.
    const bool newMaterial = std::exchange(baked.material, material) != material;
    const bool changed = std::exchange(baked.texture, texture) != texture || newMaterial;
    if (changed && baked.visible) NoteDamage(baked.bounds);
    return changed;
}

void CanvasBatch::Copy(const VertexHelper& source, const Baked& baked) {
    const bool tinted = baked.color != Color::White();
    const Color32 tint = Color32::From(baked.color);
    const std::span<Vertex> vertices = m_Mesh->EditVertices(baked.firstVertex, baked.vertexCount);
    size_t index = 0;
    for (const Vertex& vertex : source.Vertices()) {
        // Place overwrites the mesh's positions with ones in the root's space, so the graphic's
        // own are kept aside for the next placing.
        m_LocalPositions[baked.firstVertex + index] = vertex.position;
        vertices[index] = vertex;
        if (tinted) vertices[index].color = Multiply(vertex.color, tint);
        ++index;
    }
}

bool CanvasBatch::PlaceMeshes() {
    bool reshaped = false;
    for (size_t i = 0; i < m_Items.size(); ++i) reshaped |= PlaceItem(i);
    return reshaped;
}

bool CanvasBatch::PlaceMovedMeshes(uint64_t since, bool& relist) {
    const std::span moves = World::Moves().After(since);
    // When much has moved, a walk in order is quicker than finding each object.
    if (moves.size() > m_Items.size() / kFewestItemsPerChange) return PlaceMeshes();
    for (const auto& [object, count] : moves) {
        if (const Range* const range = m_Ranges.Find(object)) {
            // A move carries along everything below the object, which is what its range covers.
            for (uint32_t i = range->first; i < range->end; ++i) PlaceOne(i, relist);
        } else if (IsBetweenRootAndCanvas(object)) {
            return PlaceMeshes();
        }
    }
    return false;
}

bool CanvasBatch::PlaceSwitchedMeshes(uint64_t since, bool& relist) {
    const std::span switches = World::Switches().After(since);
    if (switches.size() > m_Items.size() / kFewestItemsPerChange) return PlaceMeshes();
    for (const auto& [object, count] : switches) {
        if (const Range* const range = m_Ranges.Find(object)) {
            for (uint32_t i = range->first; i < range->end; ++i) PlaceOne(i, relist);
        }
    }
    return false;
}

// Places the item if its transform has changed or its vertices were copied again, decides whether
// it shows, and notes the damage. Returns whether it was switched on or off, in which case its
// indices must be rewritten.
bool CanvasBatch::PlaceItem(size_t index) {
    const Item& item = m_Items[index];
    Baked& baked = m_Baked[index];
    const Rect before = baked.bounds;
    const uint32_t worldVersion = item.transform->WorldVersion();
    const bool placed = std::exchange(baked.worldVersion, worldVersion) != worldVersion;
    if (placed) Place(*item.transform, baked);
    const bool inClip = item.clip == kNone || baked.bounds.Overlaps(m_Clips[item.clip].rect);
    const bool visible = inClip && baked.color.a > 0 && baked.vertexCount > 0 && item.graphic->IsActiveAndEnabled();
    const bool switched = std::exchange(baked.visible, visible) != visible;
    // What it covered and what it covers now. One copied again only because those before it grew or shrank shows
    // what it showed.
    const bool moved = placed && std::exchange(baked.placedVersion, worldVersion) != worldVersion;
    const bool restyled = placed && std::exchange(baked.isRestyled, false);
    if (moved || restyled || switched) {
        const bool wasVisible = visible != switched;
        if (wasVisible) NoteDamage(before);
        if (visible) NoteDamage(baked.bounds);
    }
    return switched;
}

void CanvasBatch::PlaceOne(size_t index, bool& relist) {
    if (!PlaceItem(index)) return;
    WriteIndices(index);
    // A switched item that can share a draw with its visible neighbours leaves the list of draws
    // as it is.
    relist = relist || !KeepsDraws(index);
}

bool CanvasBatch::IsBetweenRootAndCanvas(const GameObject* object) const {
    return std::ranges::find(m_Between, object) != m_Between.end();
}

void CanvasBatch::Place(const Transform& transform, Baked& baked) {
    const Matrix4 toRoot = m_WorldToRoot * transform.LocalToWorld();
    const std::span<Vertex> vertices = m_Mesh->EditVertices(baked.firstVertex, baked.vertexCount);
    Extent extent;
    for (size_t index = 0; index < vertices.size(); ++index) {
        const Vector3 position = MultiplyPoint(toRoot, m_LocalPositions[baked.firstVertex + index]);
        vertices[index].position = position;
        extent.Add(position);
    }
    baked.bounds = extent.ToRect();
}

// Lays the indices of all items end to end, hidden ones included, so that an item can be switched
// later without moving the others.
void CanvasBatch::WriteIndices() {
    size_t total = 0;
    for (const Baked& baked : m_Baked) total += baked.indexCount;
    m_Mesh->EditIndices().resize(total);
    uint32_t firstIndex = 0;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        m_Baked[i].firstIndex = firstIndex;
        firstIndex += m_Baked[i].indexCount;
        WriteIndices(i);
    }
}

void CanvasBatch::WriteIndices(size_t item) {
    const Baked& baked = m_Baked[item];
    const std::span<const Mesh::Index> source = m_Items[item].graphic->m_Mesh.Indices();
    const std::span<Mesh::Index> indices = m_Mesh->EditIndices(baked.firstIndex, baked.indexCount);
    for (size_t i = 0; i < indices.size(); ++i) {
        // With a first vertex of 8, the indices 0, 1, 2 become 8, 9, 10. Hidden, all three become
        // 8, which keeps their room but covers nothing.
        indices[i] = baked.firstVertex + (baked.visible && i < source.size() ? source[i] : 0);
    }
}

// Joins neighbouring visible items into draws. A draw is opened without a length, which is set
// once the next one begins or the items run out.
void CanvasBatch::ListDraws() {
    m_Draws.clear();
    const Item* previous = nullptr;  // The last that shows, and where its indices end.
    uint32_t previousEnd = 0;
    const auto end = [&](uint32_t at) { m_Draws.back().draw.indexCount = at - m_Draws.back().draw.firstIndex; };
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const Baked& baked = m_Baked[i];
        if (!baked.visible) continue;
        const Item& item = m_Items[i];
        const bool afterLongRun = baked.firstIndex - previousEnd > kLongestHiddenRun;
        if (!previous || afterLongRun || !Continues(*previous, item)) {
            // A draw usually runs on to the start of the next, across the hidden items between
            // them; before a long run it stops at its last visible item.
            if (previous) end(afterLongRun ? previousEnd : baked.firstIndex);
            const uint32_t first = previous || afterLongRun ? baked.firstIndex : 0;
            m_Draws.push_back({DrawFor(item, first), item.layer, item.clip});
        }
        previous = &item;
        previousEnd = baked.firstIndex + baked.indexCount;
    }
    const auto total = static_cast<uint32_t>(m_Mesh->Indices().size());
    if (previous) end(total - previousEnd > kLongestHiddenRun ? previousEnd : total);
}

// Tells whether the draws stay right when this item is switched. That takes at least one visible
// neighbour, a like drawing on each side that has one, and no more than kLongestHiddenRun indices
// between them, this item's own included.
bool CanvasBatch::KeepsDraws(size_t index) const {
    // The neighbours that show, and the hidden indices between them. Beyond a long run, the draws split differently.
    uint32_t runEnd = static_cast<uint32_t>(m_Mesh->Indices().size());
    uint32_t runStart = 0;
    std::optional<size_t> before, after;
    for (size_t i = index; i-- > 0 && !before;) {
        if (m_Baked[i].visible) {
            before = i;
            runStart = m_Baked[i].firstIndex + m_Baked[i].indexCount;
        } else if (m_Baked[index].firstIndex - m_Baked[i].firstIndex > kLongestHiddenRun) {
            return false;
        }
    }
    for (size_t i = index + 1; i < m_Items.size() && !after; ++i) {
        if (m_Baked[i].visible) {
            after = i;
            runEnd = m_Baked[i].firstIndex;
        } else if (m_Baked[i].firstIndex - m_Baked[index].firstIndex > kLongestHiddenRun) {
            return false;
        }
    }
    // With no neighbour the draw would appear or go.
    if ((!before && !after) || runEnd - runStart > kLongestHiddenRun) return false;
    return (!before || Continues(m_Items[*before], m_Items[index])) &&
           (!after || Continues(m_Items[index], m_Items[*after]));
}

// Plain items join when the material, texture, stencil, clip and layer of their draws would be the
// same. Masks and unmasks get a draw each, as their stencil changes must fall between the items
// around them.
bool CanvasBatch::Continues(const Item& previous, const Item& item) const {
    return item.role == Role::Plain && previous.role == Role::Plain && item.clip == previous.clip &&
           item.maskDepth == previous.maskDepth && item.layer == previous.layer &&
           item.graphic->m_DrawnMaterial == previous.graphic->m_DrawnMaterial &&
           item.graphic->m_DrawnTexture == previous.graphic->m_DrawnTexture;
}

// Masks drop transparent pixels, so that the stencil takes the shape of the picture. The unmask
// needs no such test: where the mask dropped a pixel the count was not raised, and the stencil
// test fails there.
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
