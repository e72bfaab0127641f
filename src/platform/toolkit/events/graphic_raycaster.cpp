/*
 * Finds the graphics of one canvas that lie under a screen point and adds a result for each to the
 * caller's list. `Raycast` first rules out the canvas as a whole, then gathers candidates by their
 * rectangles and walks them backward, because what is drawn last lies on top. A candidate counts
 * once it passes its own hit test and the groups and filters from its object upward.
 */
#include "platform/toolkit/events/graphic_raycaster.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/canvas/canvas_batch.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/enabled_components.h"
#include "platform/toolkit/events/handlers.h"
#include "platform/toolkit/events/reused_list.h"
#include "platform/toolkit/graphics/graphic.h"

namespace kiln {
namespace {

// Without an event camera a canvas can be reached unless it stands in world space. With one, the
// camera must not draw into a texture, must see the canvas's layer and must have the point within
// its pixel rectangle.
bool IsWithinReach(const Canvas& canvas, Vector2 screenPoint) {
    const Camera* const camera = canvas.EventCamera();
    if (!camera) return canvas.GetRenderMode() != RenderMode::WorldSpace;
    return !camera->targetTexture && camera->Sees(canvas.GetGameObject().Layer()) &&
           camera->PixelRect().Contains(screenPoint);
}

/// Adds the canvas's own targets whose rectangles hold the point, in drawing order.
void GraphicsAt(Canvas& canvas, Vector2 screenPoint, const Camera* camera, std::vector<Handle<Graphic>>& graphics) {
    // The batch is that of the sorting canvas and can hold items of other canvases too, hence the
    // comparison with `item.canvas`.
    for (const CanvasBatch::Item& item : canvas.SortingCanvas().Batch().Items()) {
        if (item.canvas != &canvas || item.role == CanvasBatch::Role::Unmask || !item.graphic->RaycastTarget() ||
            !item.graphic->IsActiveAndEnabled()) {
            continue;
        }
        if (RectTransformUtility::RectangleContainsScreenPoint(item.graphic->GetRectTransform(), screenPoint, camera)) {
            graphics.push_back(item.graphic);
        }
    }
}

// Compares the two forward axes. A graphic turned by 60 degrees from the view gives 0.5 and shows
// its front; at 90 degrees it is edge on, gives 0 and already counts as showing its back. Without
// a camera the view runs along positive z.
bool ShowsBack(const Graphic& graphic, const Camera* camera) {
    const Vector3 forward(0, 0, 1);
    const Vector3 view = camera ? camera->GetTransform().Rotation() * forward : forward;
    return glm::dot(graphic.GetTransform().Rotation() * forward, view) <= 0;
}

bool PassesFilters(const GameObject& hit, Vector2 screenPoint, const Camera* camera) {
    bool valid = true;
    bool heedsGroups = true;
    for (const GameObject* object = &hit; object && valid; object = object->Parent()) {
        const CanvasParts parts = CanvasParts::Of(*object);
        // A group that ignores its parents silences the groups above it but not the filters there,
        // so the climb goes on.
        if (parts.group && heedsGroups) {
            valid = parts.group->BlocksRaycasts();
            heedsGroups = !parts.group->IgnoreParentGroups();
        }
        ForEachEnabled<IRaycastFilter>(*object, [&](IRaycastFilter& filter) {
            valid = valid && filter.IsRaycastLocationValid(screenPoint, camera);
        });
        // Tested last, so the group and filters on the overriding canvas's own object still have
        // their say.
        if (parts.canvas && parts.canvas->OverrideSorting()) break;
    }
    return valid;
}

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsShown() || !IsWithinReach(*canvas, screenPoint)) return;
    Camera* const camera = canvas->EventCamera();
    // These values hold for the whole canvas; the loop below fills in only the object and the
    // world position before it copies the result into the list.
    RaycastResult hit{
        .eventCamera = camera,
        .screenPosition = screenPoint,
        .distance = camera ? camera->WorldToScreenPoint(canvas->RootCanvas().GetTransform().Position()).z : 0,
        .sortingLayer = canvas->SortingLayerId(),
        .sortingOrder = canvas->SortingOrder(),
    };

    // Gathered first, because a filter may run scripts.
    ReusedList<Handle<Graphic>> graphics;
    GraphicsAt(*canvas, screenPoint, camera, *graphics);
    for (auto next = graphics->rbegin(); next != graphics->rend(); ++next) {
        // A filter that ran for an earlier candidate may have destroyed this one, so the handle is
        // resolved anew on each turn.
        Graphic* const graphic = next->Get();
        if (!graphic || (ignoreReversedGraphics && ShowsBack(*graphic, camera))) continue;
        GameObject& object = graphic->GetGameObject();
        hit.gameObject = object;
        hit.worldPosition = RectTransformUtility::ScreenPointToWorldPoint(object.GetTransform(), screenPoint, camera)
                                .value_or(Vector3());
        if (graphic->HitTest(screenPoint, camera) && PassesFilters(object, screenPoint, camera)) results.push_back(hit);
    }
}

void GraphicRaycaster::Describe(Class<GraphicRaycaster>& type) {
    type.Summary("Lets the pointer hit the graphics of the canvas on its object. A nested canvas needs one of its own.")
        .Requires<Canvas>()
        .StoredField("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
        .Doc("Passes over graphics that show their backs.");
}

KILN_CLASS(GraphicRaycaster, Raycaster);

}  // namespace kiln
