/*
 * Gives a list of objects one shared rotation in every update, taken from a camera. OnWake builds
 * the list once, and OnUpdate only walks it, so children added later are not turned. The rotation
 * comes from the camera's rotation and not its position, so the objects end up parallel instead of
 * each aiming at the camera.
 */
#include "sequencing/blueprint/look_at_camera_forward.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

void LookAtCameraForward::OnWake() {
    if (collect_child) {
        for (const Ref<GameObject>& child : GetGameObject().Children()) all_goes.emplace_back(child);
    }
    // An object that is both a child and an extra is listed twice, and merely gets the same
    // rotation twice.
    all_goes.insert(all_goes.end(), extra_goes.begin(), extra_goes.end());
}

void LookAtCameraForward::OnUpdate() {
    if (!camera) return;
    const Vector3 forward = camera->GetTransform().Rotation() * Vector3(0, 0, 1);
    const Vector3 facing = look_forward ? forward : -forward;
    // quatLookAtLH needs a unit direction, and turns +Z towards it. For an unrotated camera,
    // forward is (0, 0, 1), so with look_forward off the objects' +Z points along (0, 0, -1).
    const Quaternion rotation = glm::quatLookAtLH(glm::normalize(facing), camera->GetTransform().Up());
    for (const Handle<GameObject>& object : all_goes) {
        if (object) object->GetTransform().SetRotation(rotation);
    }
}

void LookAtCameraForward::Describe(Class<LookAtCameraForward>& type) {
    type.Summary(
            "Turns objects every frame to face as a camera faces, or away from it: its direct children, when it "
            "collects them, and the extra objects.")
        .StoredField("camera", &LookAtCameraForward::camera)
        .Doc("The camera whose facing the objects take; unset, nothing turns.")
        .StoredField("look_forward", &LookAtCameraForward::look_forward)
        .Doc("Turns the objects to face as the camera faces; else the opposite way.")
        .StoredField("collect_child", &LookAtCameraForward::collect_child)
        .Doc("Turns the object's direct children too, as they are when it wakes.")
        .StoredField("extra_goes", &LookAtCameraForward::extra_goes)
        .Doc("More objects to turn.")
        .Field("all_goes", &LookAtCameraForward::all_goes)
        .Doc("Filled when it wakes.");
}

KILN_CLASS(LookAtCameraForward, Behaviour);

}  // namespace zib
