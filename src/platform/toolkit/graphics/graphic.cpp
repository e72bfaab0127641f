/*
 * Gathers changes to graphics and applies them later in one pass. The dirty setters raise a flag
 * and put an enabled graphic on a shared queue; RebuildPending drains it, and Rebuild renews the
 * drawn material and texture, then the mesh, as the flags say. A mesh is filled by OnPopulateMesh,
 * passed through the object's enabled modifiers, checked, and copied into the graphic. Tints go
 * another way: TintFades steps them in the Tweens stage and tells the canvas batch, with no
 * rebuild. Queue and fades hold handles, which are tested before use because a graphic may be gone
 * by then.
 */
#include "platform/toolkit/graphics/graphic.h"

#include "platform/base/clock.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/canvas/canvas_batch.h"
#include "platform/toolkit/enabled_components.h"
#include "platform/toolkit/graphics/mesh_modifier.h"
#include "platform/toolkit/layout/layout.h"

namespace kiln {

/// The tints that are on their way.
class TintFades {
public:
    // Drops a fade already running on this graphic first, so that no two write the same tint. The
    // new fade starts from the tint of this moment, so interrupting one causes no jump.
    static void Start(Graphic& graphic, Color tint, float duration) {
        std::erase_if(Running(), [&](const Fade& fade) { return fade.graphic == &graphic; });
        // Beyond this line the duration is positive, which Advance needs when it divides by it.
        if (duration <= 0 || graphic.m_Tint == tint) return Show(graphic, tint);
        Running().push_back({graphic, graphic.m_Tint, tint, duration});
    }

    static void Advance() {
        for (Fade& fade : Running()) {
            fade.elapsed += Time::UnscaledDelta();
            if (fade.graphic) Show(*fade.graphic, Lerp(fade.from, fade.to, fade.elapsed / fade.duration));
        }
        // Runs after the walk, once a finished fade has shown its last step. The fade of a
        // destroyed graphic runs out its time and leaves here too.
        std::erase_if(Running(), [](const Fade& fade) { return fade.elapsed >= fade.duration; });
    }

private:
    struct Fade {
        Handle<Graphic> graphic;
        Color from;
        Color to;
        float duration;
        float elapsed = 0;
    };

    static std::vector<Fade>& Running() { return Immortal<std::vector<Fade>>(); }

    static void Show(Graphic& graphic, Color tint) {
        if (std::exchange(graphic.m_Tint, tint) != tint) CanvasBatch::NoteChange(graphic);
    }
};

namespace {

const FrameTask kFadeTints(Stage::Tweens, &TintFades::Advance);

// Two lists, because a graphic marked during a pass joins `waiting` while `running` is walked;
// growing the walked list could invalidate the loop.
struct RebuildQueue {
    std::vector<Handle<Graphic>> waiting;
    std::vector<Handle<Graphic>> running;
    /// Where meshes are built. It keeps the capacity of the largest, so that building one allocates nothing.
    VertexHelper building;
    // Also the source of the mesh stamps, so it must never go back.
    uint64_t meshCount = 0;
};

RebuildQueue& Queue() {
    return Immortal<RebuildQueue>();
}

}  // namespace

void Graphic::SetTint(Color tint, float duration) {
    TintFades::Start(*this, tint, duration);
}

void Graphic::SetMaskable(bool maskable) {
    if (std::exchange(m_Maskable, maskable) != maskable) World::NoteRestructuring();
}

void Graphic::SetMaterial(Ref<Material> material) {
    if (material == m_Material) return;
    m_Material = std::move(material);
    SetMaterialDirty();
}

Ref<Material> Graphic::DefaultMaterial() const {
    return Material::Builtin("UI/Default");
}

Ref<Material> Graphic::MaterialForRendering() {
    Ref<Material> material = GetMaterial();
    // Each modifier receives the result of the one before, so the order of the modifiers matters.
    ForEachEnabled<IMaterialModifier>(
        GetGameObject(), [&](IMaterialModifier& modifier) { material = modifier.GetModifiedMaterial(material); });
    return material;
}

Handle<Canvas> Graphic::GetCanvas() const {
    return Canvas::Above(&GetGameObject());
}

void Graphic::SetFixedSize(Vector2 size) {
    RectTransform& rect = GetRectTransform();
    // With both anchors at one point nothing stretches, so the size delta is the whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

// Rebuilding

void Graphic::SetVerticesDirty() {
    m_VerticesDirty = true;
    Enqueue();
}

void Graphic::SetMaterialDirty() {
    m_MaterialDirty = true;
    Enqueue();
    // Raised on each call, even if the graphic is already queued, so listeners may hear several
    // for one rebuild.
    if (IsActiveAndEnabled()) onMaterialDirty.Invoke();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(GetGameObject());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetMaterialDirty();
    SetVerticesDirty();
}

void Graphic::Enqueue() {
    // The enabled test comes first, so a disabled graphic is not taken for queued. It keeps its
    // dirty flags, and OnEnable marks and queues it again.
    if (IsActiveAndEnabled() && !std::exchange(m_Queued, true)) Queue().waiting.push_back(this);
}

bool Graphic::RebuildPending() {
    RebuildQueue& queue = Queue();
    // A filled `running` means that a pass is under way further up the stack; a nested call leaves
    // its list alone.
    if (queue.waiting.empty() || !queue.running.empty()) return false;
    queue.running.swap(queue.waiting);
    for (const Handle<Graphic>& graphic : queue.running) {
        if (!graphic) continue;
        Guarded([&] { graphic->Rebuild(); });
        // A graphic may destroy itself while it rebuilds, and that restructures its batch anyway.
        if (graphic) CanvasBatch::NoteChange(*graphic);
    }
    queue.running.clear();
    return true;
}

uint64_t Graphic::MeshRebuildCount() {
    return Queue().meshCount;
}

void Graphic::Rebuild() {
    // Cleared before the work, so that a change made during the rebuild queues the graphic for the
    // next pass. It is cleared for a disabled graphic too, or Enqueue would refuse it later.
    m_Queued = false;
    if (!IsActiveAndEnabled()) return;
    if (std::exchange(m_MaterialDirty, false)) {
        m_DrawnMaterial = MaterialForRendering();
        m_DrawnTexture = MainTexture();
    }
    if (std::exchange(m_VerticesDirty, false)) RebuildMesh();
}

void Graphic::RebuildMesh() {
    // Built aside, because a step may have a camera draw, and no batch may see an unfinished mesh. It is taken from
    // the queue rather than borrowed, so that a rebuild that a step sets off builds in a helper of its own.
    VertexHelper mesh = std::exchange(Queue().building, {});
    m_Mesh.Clear();
    m_MeshStamp = 0;
    // The helper still holds the mesh that was built in it last.
    mesh.Clear();
    const bool built = Guarded([&] {
        // Stretched anchors and margins can turn a rectangle inside out.
        const Rect rect = GetRectTransform().GetRect();
        if (rect.width >= 0 && rect.height >= 0) OnPopulateMesh(mesh);
        // Runs for an inside-out rectangle as well, so a modifier has to cope with a mesh without
        // vertices.
        ForEachEnabled<IMeshModifier>(GetGameObject(), [&](IMeshModifier& modifier) { modifier.ModifyMesh(mesh); });
        if (!mesh.HasValidIndices()) throw RangeError("{0} has a triangle outside its vertices", *this);
    });
    // Copied, so that the graphic's storage grows to this mesh's size in one step, and only when it must.
    if (built) m_Mesh = mesh;
    Queue().building = std::move(mesh);
    // Drawn after the steps, since a nested rebuild may have raised the count meanwhile. A failed
    // build gets a new stamp too, with `m_Mesh` left empty.
    m_MeshStamp = ++Queue().meshCount;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    mesh.AddRect(GetRectTransform().GetRect(), {0, 0, 1, 1}, Color32::From(m_Color));
}

// Life cycle

void Graphic::OnEnable() {
    CanvasElement::OnEnable();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasElement::OnDisable();
    // Marked directly, because SetLayoutDirty does nothing for a graphic that is not enabled.
    Layout::MarkForRebuild(GetGameObject());
}

void Graphic::OnParentChanged() {
    OnCanvasChanged();
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
}

void Graphic::ListIn(CanvasParts& parts) {
    if (IsActiveAndEnabled() && !parts.graphic) parts.graphic = this;
    // A second graphic shapes the drawing: which of the two shows depends on which are switched on.
    parts.shapesDrawing |= parts.anyGraphic != nullptr;
    // Set after the test above, or the first graphic would count as a second one.
    if (!parts.anyGraphic) parts.anyGraphic = this;
}

void Graphic::Describe(Class<Graphic>& type) {
    // `material` is stored from the field but read through GetMaterial, so readers get the default
    // while the stored value stays null.
    type.Summary(
            "Something that a canvas draws, masks clip and the pointer can hit. An object shows one graphic at most.")
        .Requires<RectTransform>()
        .StoredProperty("color", &Graphic::m_Color, &Graphic::SetColor)
        .Doc("The `Color` that tints the whole graphic.")
        .StoredField("raycastTarget", &Graphic::m_RaycastTarget)
        .Doc("Whether the pointer can hit it.")
        .StoredProperty("maskable", &Graphic::m_Maskable, &Graphic::SetMaskable)
        .Doc("Whether the masks above it clip it.")
        .Stored("material", &Graphic::m_Material)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Doc("The material that was set, or else the default one. Destroyed, not nil, once it has been unloaded.")
        .Property("defaultMaterial", &Graphic::DefaultMaterial)
        .Doc("The `Material` used while none is set: \"UI/Default\" for most graphics.")
        .Property("materialForRendering", &Graphic::MaterialForRendering)
        .Doc("`GetMaterial` after every `IMaterialModifier` on the object.")
        .Property("mainTexture", &Graphic::MainTexture)
        .Doc("The `Texture` drawn in place of the material's \"_MainTex\"; nil keeps the material's.")
        .Property("canvas", &Graphic::GetCanvas)
        .Doc("The nearest canvas; nil when there is none.")
        .Property("rectTransform", &Graphic::GetRectTransform)
        .Doc("The object's `RectTransform`; throws when the object has a plain transform.")
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Doc("Gives the rectangle the size of what it shows.")
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Doc("Marks the mesh to be built again in the layout stage.")
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Doc("Marks the material to be taken again in the layout stage.")
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Doc("Marks the layout around it to be worked out again.")
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Doc("Marks the layout, the material and the mesh.");
}

KILN_CLASS(Graphic, Behaviour);

}  // namespace kiln
