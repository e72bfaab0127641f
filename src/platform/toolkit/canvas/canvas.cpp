/*
 * Places a canvas on the display and finds the canvas that governs mode, camera, scale and
 * sorting. It does so by climbing the hierarchy through Above: RootCanvas goes to the top, while
 * SortingCanvas stops at the first canvas that overrides the sorting. The setters for placement
 * write this canvas's own fields and then call Fit, which recomputes the transform of an enabled
 * screen-space root and leaves other canvases alone. A changed scale factor reaches the graphics
 * below through NotifyGraphics.
 */
#include "platform/toolkit/canvas/canvas.h"

#include "platform/device/screen.h"
#include "platform/reflect/class.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/world.h"
#include "platform/toolkit/canvas/canvas_batch.h"
#include "platform/toolkit/canvas/canvas_list.h"
#include "platform/toolkit/canvas/canvas_scaler.h"
#include "platform/toolkit/enabled_components.h"
#include "platform/toolkit/graphics/graphic.h"

namespace kiln {
namespace {

// Fit divides the display size by the scale factor, so the factor is kept above zero.
constexpr float kLeastScaleFactor = 0.01f;

}  // namespace

// Defined here, where CanvasBatch is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Canvas* Canvas::Above(const GameObject* object) {
    // The object itself counts, so ParentCanvas begins at the parent. A null object gives null,
    // which is how a canvas on a topmost object finds that it is the root.
    for (; object; object = object->Parent()) {
        if (Canvas* const canvas = CanvasParts::Of(*object).canvas) return canvas;
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    CanvasList::Get().Update();
}

Canvas& Canvas::RootCanvas() const {
    const Canvas* const parent = ParentCanvas();
    return parent ? parent->RootCanvas() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::SortingCanvas() const {
    // An override ends the climb at this canvas. With a root A, an overriding B below it and a
    // plain C below B, both B and C get B.
    const Canvas* const parent = m_OverrideSorting ? nullptr : ParentCanvas();
    return parent ? parent->SortingCanvas() : const_cast<Canvas&>(*this);
}

bool Canvas::IsShown() const {
    const Canvas* const parent = ParentCanvas();
    return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

CanvasBatch& Canvas::Batch() {
    if (!m_Batch) m_Batch = std::make_unique<CanvasBatch>(*this);
    return *m_Batch;
}

// Placement

void Canvas::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Handle<Camera> camera) {
    m_WorldCamera = std::move(camera);
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    Fit();
}

void Canvas::SetScaleFactor(float factor) {
    // Clamped before the comparison, so that setting 0 twice is one change, to 0.01. On a
    // screen-space root an enabled CanvasScaler replaces the value again in Fit.
    factor = std::max(kLeastScaleFactor, factor);
    if (std::exchange(m_ScaleFactor, factor) == factor) return;
    NotifyGraphics();
    Fit();
}

bool Canvas::IsOverlay() const {
    // Reads this canvas's own fields, which govern only when it is the root; EventCamera therefore
    // fetches the root first.
    return m_RenderMode == RenderMode::ScreenSpaceOverlay ||
           (m_RenderMode == RenderMode::ScreenSpaceCamera && !m_WorldCamera);
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.IsOverlay()) return nullptr;
    // Only a world-space root can lack a camera here, since a camera canvas without one has
    // already counted as an overlay.
    return root.m_WorldCamera ? root.m_WorldCamera.Get() : Camera::Main().Get();
}

Vector2 Canvas::DisplaySize() const {
    const Camera* const camera = EventCamera();
    return camera ? camera->PixelRect().Size() : Screen::Size();
}

void Canvas::Fit() {
    // A nested canvas keeps the rect it was given, and one in world space its own transform.
    if (!IsActiveAndEnabled() || m_RenderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    const Vector2 display = DisplaySize();
    // The scaler comes first because both the scale and the size below are computed from the
    // factor.
    if (const auto* const scaler = FindEnabled<CanvasScaler>(GetGameObject())) {
        const float factor = std::max(kLeastScaleFactor, scaler->ScaleFactorFor(display));
        if (std::exchange(m_ScaleFactor, factor) != factor) NotifyGraphics();
    }

    // In an overlay a world unit is a pixel, so the centre of a display of 1920 by 1080 lies at
    // (960, 540, 0).
    Vector3 position(display / 2.0f, 0);
    Quaternion rotation;
    float scale = m_ScaleFactor;
    if (!IsOverlay()) {
        const Transform& eye = m_WorldCamera->GetTransform();
        rotation = eye.Rotation();
        position = eye.Position() + rotation * Vector3(0, 0, m_PlaneDistance);
        // Shrinks a rect measured in pixels to the camera's view: if 1080 pixels show a height of
        // 10 units at that distance, a pixel becomes 10 / 1080 units.
        scale *= DivideOrZero(m_WorldCamera->ViewHeightAt(m_PlaneDistance), display.y);
    }

    RectTransform& rect = GetRectTransform();
    // The parent's world scale is divided out below, so that the canvas fits the display under a
    // scaled parent too: a wanted 2 under a parent of 4 gives a local 0.5.
    const Vector3 inherited = rect.Parent() ? rect.Parent()->LossyScale() : Vector3(1);
    rect.SetAnchorMin(Vector2(0.5f));
    rect.SetAnchorMax(Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetPosition(position);
    rect.SetRotation(rotation);
    rect.SetLocalScale(
        {DivideOrZero(scale, inherited.x), DivideOrZero(scale, inherited.y), DivideOrZero(scale, inherited.z)});
    // At a factor of 2, a display of 1920 by 1080 gives 960 by 540 local units, which the scale
    // brings back to the full display.
    rect.SetSizeDelta(display / m_ScaleFactor);
}

void Canvas::NotifyGraphics() {
    for (const Handle<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        // Each handle is tested just before its use, so that a graphic that went away while an
        // earlier one was being told is passed over.
        if (graphic && graphic->IsActiveAndEnabled()) graphic->OnCanvasChanged();
    }
}

// Sorting

void Canvas::SetOverrideSorting(bool overrides) {
    // The flag decides whether a parent's batch takes in this canvas's graphics, and a batch looks
    // at it only when it collects its items anew.
    if (std::exchange(m_OverrideSorting, overrides) != overrides) World::NoteRestructuring();
}

void Canvas::SetSortingOrder(int order) {
    // A write to a canvas that follows another's sorting is dropped, not kept for a later
    // override.
    if (SortsItself()) m_SortingOrder = order;
}

void Canvas::SetSortingLayerName(const std::string& name) {
    // Keeps the name of the layer that was found, not the one asked for.
    if (SortsItself()) m_SortingLayerName = SortingLayer::FromName(name).name;
}

int Canvas::SortingLayerId() const {
    return SortingLayer::FromName(SortingLayerName()).id;
}

void Canvas::SetSortingLayerId(int id) {
    SetSortingLayerName(SortingLayer::FromId(id).name);
}

// Life cycle

void Canvas::OnEnable() {
    CanvasElement::OnEnable();
    CanvasList::Get().Add(*this);
    if (IsRootCanvas()) NotifyGraphics();
    Fit();
}

void Canvas::OnDisable() {
    CanvasElement::OnDisable();
    CanvasList::Get().Remove(*this);
}

void Canvas::OnParentChanged() {
    // A canvas that has lost the one above it becomes a root and has to be placed; one that has
    // gained a parent canvas keeps the transform it has.
    Fit();
}

// The stored entries bind this canvas's own fields, while the properties of the same names go
// through the accessors. On a nested canvas, renderMode therefore reads the root's mode, though
// its own is what is stored.
void Canvas::Describe(Class<Canvas>& type) {
    type.Summary(
            "Draws the graphics on and below its object, in the order of the hierarchy, for the cameras that see its "
            "layer.")
        .Requires<RectTransform>()
        .Stored("renderMode", &Canvas::m_RenderMode)
        .Stored("worldCamera", &Canvas::m_WorldCamera)
        .Stored("planeDistance", &Canvas::m_PlaneDistance)
        .Stored("referencePixelsPerUnit", &Canvas::m_ReferencePixelsPerUnit)
        .Stored("sortingOrder", &Canvas::m_SortingOrder)
        .Stored("sortingLayerName", &Canvas::m_SortingLayerName)
        .StoredProperty("overrideSorting", &Canvas::m_OverrideSorting, &Canvas::SetOverrideSorting)
        .Doc(
            "Whether a nested canvas sorts by its own layer and order, instead of in its place among its parent's "
            "graphics; it then also escapes the masks above it.")
        .StoredField("additionalShaderChannels", &Canvas::m_Channels)
        .Doc(
            "What the canvas's shaders are said to need, bits of `ShaderChannels`; vertices carry every channel "
            "regardless.")
        .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Doc("How the root draws: over the screen, in front of a camera or in the world, a `RenderMode`.")
        .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
        .Doc("The `Camera` that a camera canvas fills and that converts screen points; nil for an overlay.")
        .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
        .Doc("How far in front of its camera a camera canvas stands.")
        .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor)
        .Doc("Screen pixels for each local unit.")
        .Property("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit)
        .Doc("The texels of a sprite that make one local unit, relative to the sprite's own pixels per unit.")
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .Doc(
            "Its place within its sorting layer, for a root or a canvas that overrides the sorting: higher draws over "
            "lower.")
        .Property("sortingLayerName", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName)
        .Doc("The name of its sorting layer; an unknown name stands for \"Default\".")
        .Property("sortingLayerID", &Canvas::SortingLayerId, &Canvas::SetSortingLayerId)
        .Doc("The id of its sorting layer, from `SortingLayer.NameToID`.")
        .Property("isRootCanvas", &Canvas::IsRootCanvas)
        .Doc("Whether no canvas stands above it.")
        .Property("rootCanvas", &Canvas::RootCanvas)
        .Doc("The topmost `Canvas` of its tree, whose mode, camera and scale hold for all; itself for a root.")
        .Static("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases)
        .Doc(
            "Brings every canvas's placement, layouts and meshes up to date now, as the `Layout` stage of each frame "
            "does.");
}

KILN_CLASS(Canvas, Behaviour);
KILN_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);
KILN_ENUM_SUMMARY(RenderMode,
                  "In the overlay a world unit is a screen pixel. With a camera the canvas fills its view at the plane "
                  "distance, and without one it is an overlay. In world space it is placed like any other object.",
                  "ScreenSpaceOverlay: Drawn over everything else, one unit to a screen pixel times the scale factor.",
                  "ScreenSpaceCamera: Fills the view of `worldCamera` at `planeDistance` in front of it; without a "
                  "camera it is an overlay.",
                  "WorldSpace: Placed, sized and turned by its transform like any other object; pointers reach it "
                  "through its camera, or the main one.");
KILN_ENUM(ShaderChannels, None, TexCoord1, TexCoord2, TexCoord3, Normal, Tangent);
KILN_ENUM_SUMMARY(ShaderChannels, "The extra vertex channels that a canvas passes on, as a set of bits.",
                  "None: No extra channel.", "TexCoord1: The second set of texture coordinates, `uv1`.",
                  "TexCoord2: The third set of texture coordinates, `uv2`.",
                  "TexCoord3: The fourth set of texture coordinates, `uv3`.", "Normal: The vertices' normals.",
                  "Tangent: The vertices' tangents.");

}  // namespace kiln
