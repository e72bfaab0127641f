/*
 * Answers a pointer query by walking the enabled colliders and appending one result for each that
 * the screen point hits. The layer tests come first, then the shape test, so the world point and
 * canvas rank are worked out for hits alone. Results are added in collider order, not sorted by
 * distance.
 */
#include "platform/physics/physics_2d_raycaster.h"

#include "platform/physics/box_collider_2d.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/canvas/canvas.h"

namespace kiln {

void Physics2DRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    const Handle<Camera> camera = GetComponent<Camera>();
    // With a camera, a point outside its pixels, or a camera that draws into a texture, adds no
    // hits. Without one, neither test applies.
    if (camera && (camera->targetTexture || !camera->PixelRect().Contains(screenPoint))) return;
    for (BoxCollider2D* const collider : BoxCollider2D::All()) {
        GameObject& object = collider->GetGameObject();
        // The cast makes the shift unsigned. With the default mask, layer 2 yields 0 and is
        // skipped, while layer 3 yields 1.
        if ((static_cast<uint32_t>(eventMask) >> object.Layer() & 1) == 0) continue;
        if (camera && !camera->Sees(object.Layer())) continue;
        if (!collider->ContainsScreenPoint(screenPoint, camera.Get())) continue;
        const Vector3 world =
            RectTransformUtility::ScreenPointToWorldPoint(object.GetTransform(), screenPoint, camera.Get())
                .value_or(Vector3());
        RaycastResult hit{
            .gameObject = object,
            .eventCamera = camera,
            .screenPosition = screenPoint,
            .worldPosition = world,
            .distance = camera ? camera->WorldToScreenPoint(world).z : 0,
        };
        if (const Canvas* const canvas = Canvas::Above(&object)) {
            hit.sortingLayer = canvas->SortingLayerId();
            hit.sortingOrder = canvas->SortingOrder();
        }
        results.push_back(hit);
    }
}

void Physics2DRaycaster::Describe(Class<Physics2DRaycaster>& type) {
    type.Summary(
            "Lets the pointer hit the enabled 2D colliders that the camera on its object sees; without a camera, those "
            "of an overlay, whose world is the screen. A collider inside a canvas is ranked with that canvas's "
            "graphics.")
        .StoredField("eventMask", &Physics2DRaycaster::eventMask)
        .Doc("The layers whose colliders it hits: all but \"Ignore Raycast\", unless set otherwise.");
}

KILN_CLASS(Physics2DRaycaster, Raycaster);

}  // namespace kiln
