#include "ui/library/layout_library.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/toolkit/controls/scroll_rect.h"
#include "platform/toolkit/layout/layout.h"
#include "ui/library/null_check.h"
#include "ui/ui_manager.h"

namespace zib {

using namespace kiln;

namespace {

constexpr NullCheck IsThere(&Log::Error<std::string_view>, "obj is null");

void ResetScaleAndRotation(Transform& transform) {
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalEulerAngles({});
}

}  // namespace

void UILayoutLibrary::StretchOverParent(RectTransform& rect) {
    rect.SetLocalScale(Vector3(1));
    rect.SetLocalPosition({});
    rect.SetPivot(Vector2(0.5f));
    rect.Stretch();
}

void UILayoutLibrary::NormalizeRectTransform(AnyObject obj) {
    if (!IsThere(obj.Get())) return;
    const Handle<GameObject> object = obj.As<GameObject>();
    const auto rect = object ? object->GetOrAddComponent<RectTransform>() : obj.As<RectTransform>();
    if (rect) StretchOverParent(*rect);
}

void UILayoutLibrary::NormalizeRectTransform2(AnyObject obj) {
    if (!IsThere(obj.Get())) return;
    const auto rect = ComponentOf<RectTransform>(obj);
    if (!rect) return Log::Error("recttransfomr is null");
    ResetScaleAndRotation(*rect);
}

void UILayoutLibrary::Kiln_NoramlizeTrasnform(GameObject* obj) {
    if (!IsThere(obj)) return;
    obj->GetTransform().SetLocalPosition({});
    ResetScaleAndRotation(obj->GetTransform());
}

void UILayoutLibrary::Kiln_AddRectTransform(GameObject* obj) {
    if (IsThere(obj)) obj->GetOrAddComponent<RectTransform>();
}

void UILayoutLibrary::Kiln_SetParentTransform(GameObject& child, GameObject& parent) {
    child.GetTransform().SetParent(parent.GetTransform());
}

void UILayoutLibrary::Kiln_SetParentRectTransform(GameObject& child, GameObject& parent) {
    Kiln_SetParentTransform(child, parent);
    NormalizeRectTransform(child);
}

void UILayoutLibrary::Kiln_SetLocalPosition(GameObject* obj, float x, float y, float z) {
    if (IsThere(obj)) obj->GetTransform().SetLocalPosition({x, y, z});
}

void UILayoutLibrary::Kiln_SetLocalEulerAngles(GameObject* obj, float x, float y, float z) {
    if (IsThere(obj)) obj->GetTransform().SetLocalEulerAngles({x, y, z});
}

void UILayoutLibrary::Kiln_SetLocalScale(GameObject* obj, float x, float y, float z) {
    if (IsThere(obj)) obj->GetTransform().SetLocalScale({x, y, z});
}

void UILayoutLibrary::Kiln_UGUIRotate(Transform& transform, Vector3 eulerAngles) {
    transform.SetLocalRotation(transform.LocalRotation() * FromEuler(eulerAngles));
}

void UILayoutLibrary::Kiln_RecaculHorizontalLayout(GameObject* go) {
    if (go) Layout::RebuildImmediately(go->GetRectTransform());
}

void UILayoutLibrary::Kiln_SetScrollNormalizedPosition(GameObject* go, int32_t value) {
    const Handle<ScrollRect> scroll = ComponentOf<ScrollRect>(go);
    if (!scroll) return;
    if (scroll->horizontal) {
        scroll->SetHorizontalNormalizedPosition(static_cast<float>(value));
    } else if (scroll->vertical) {
        scroll->SetVerticalNormalizedPosition(static_cast<float>(value));
    }
}

Vector4 UILayoutLibrary::Kiln_GetUIWorldCorner(GameObject* gameObject) {
    const RectTransform* const rect = gameObject ? gameObject->FindRectTransform() : nullptr;
    if (!rect) {
        Log::Error(gameObject ? "Kiln_GetUIWorldCorner GetComponent RectTransform is null!"
                              : "Kiln_GetUIWorldCorner obj is null!");
        return {};
    }
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect->WorldCorners();
    return {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
}

Vector3 UILayoutLibrary::Kiln_SwitchWorldToLocalPos(GameObject* go, Vector3 worldPos) {
    return go ? go->GetTransform().InverseTransformPoint(worldPos) : Vector3();
}

std::optional<Vector2> UILayoutLibrary::WorldToUILocalPosition(RectTransform& rect, Vector3 worldPos) {
    const Handle<Camera> camera = UIManager::GetMainCamera();
    const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(camera.Get(), worldPos);
    return RectTransformUtility::ScreenPointToLocalPoint(rect, onScreen, camera.Get());
}

void UILayoutLibrary::Kiln_DoBezierMove(GameObject* go, Vector3 startPos, Vector3 endPos, float duration) {
    const Value arguments[] = {startPos, endPos, duration, false};
    if (const auto mover = FindComponentNamed(go, "BezierMove")) CallByName(*mover, "StartMove", arguments);
}

void UILayoutLibrary::Kiln_SetBezierCtrlPoint(GameObject* go, Vector3 pos1, Vector3 pos2) {
    const Value arguments[] = {pos1, pos2};
    if (const auto mover = FindComponentNamed(go, "BezierMove")) CallByName(*mover, "SetCtrlPoints", arguments);
}

void UILayoutLibrary::DescribeLayout(Class<UIManager>& type) {
    type.Static("NormalizeRectTransform", &NormalizeRectTransform)
        .Doc("Stretches a rect transform, or a scene object's, over its parent. An object without one gets one.",
             {"obj"})
        .Static("NormalizeRectTransform2", &NormalizeRectTransform2)
        .Doc("Resets only the scale and the rotation.", {"obj"})
        .Static("Kiln_NoramlizeTrasnform", &Kiln_NoramlizeTrasnform)
        .Doc("Puts the object at its parent's origin, unturned and at scale 1.", {"obj"})
        .Static("Kiln_AddRectTransform", &Kiln_AddRectTransform)
        .Doc("Gives the object a rect transform when it has none.", {"obj"})
        .Static("Kiln_SetParentTransform", &Kiln_SetParentTransform)
        .Doc("Moves `child` under `parent`, keeping where it stands in the world.", {"child", "parent"})
        .Static("Kiln_SetParentRectTransform", &Kiln_SetParentRectTransform)
        .Doc("Also stretches the child over the parent.", {"child", "parent"})
        .Static("Kiln_SetLocalPosition", &Kiln_SetLocalPosition)
        .Doc("Sets the object's local position; a missing object is logged.", {"obj", "x", "y", "z"})
        .Static("Kiln_SetLocalEulerAngles", &Kiln_SetLocalEulerAngles)
        .Doc("Sets the object's local rotation, in degrees; a missing object is logged.", {"obj", "x", "y", "z"})
        .Static("Kiln_SetLocalScale", &Kiln_SetLocalScale)
        .Doc("Sets the object's local scale; a missing object is logged.", {"obj", "x", "y", "z"})
        .Static("Kiln_UGUIRotate", &Kiln_UGUIRotate)
        .Doc("About the transform's own axes.", {"transform", "eulerAngles"})
        .Static("Kiln_RecaculHorizontalLayout", &Kiln_RecaculHorizontalLayout)
        .Doc("Lays the object and all below it out now, instead of at the end of the frame.", {"go"})
        .Static("Kiln_SetScrollNormalizedPosition", &Kiln_SetScrollNormalizedPosition)
        .Doc("Horizontally when the scroll rect scrolls that way, else vertically.", {"go", "value"})
        .Static("Kiln_GetUIWorldCorner", &Kiln_GetUIWorldCorner)
        .Doc("Left, bottom, right, top.", {"gameObject"})
        .Static("Kiln_SwitchWorldToLocalPos", &Kiln_SwitchWorldToLocalPos)
        .Doc("The world point in `go`'s own space; zero without `go`.", {"go", "worldPos"})
        .Static("WorldToUILocalPosition", &WorldToUILocalPosition)
        .Doc("The point of the rect's plane that the UI camera sees under `worldPos`, when there is one.",
             {"rect", "worldPos"})
        .Static("Kiln_DoBezierMove", &Kiln_DoBezierMove)
        .Doc("Between anchored positions, in `duration` milliseconds.", {"go", "startPos", "endPos", "duration"})
        .Static("Kiln_SetBezierCtrlPoint", &Kiln_SetBezierCtrlPoint)
        .Doc("Sets the two control points of the object's Bezier mover; nothing without one.", {"go", "pos1", "pos2"});
}

}  // namespace zib
