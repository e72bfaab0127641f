#pragma once

#include <optional>

#include "ui/lookup.h"

namespace zib {

class UIManager;

/// The functions of `UIManager` that place objects and convert positions. Re-parenting keeps the world position.
class UILayoutLibrary {
public:
    /// Stretches a rect transform, or a scene object's, over its parent. An object without one gets one.
    static void NormalizeRectTransform(AnyObject obj);
    /// Resets only the scale and the rotation.
    static void NormalizeRectTransform2(AnyObject obj);
    static void Kiln_NoramlizeTrasnform(kiln::GameObject* obj);
    static void Kiln_AddRectTransform(kiln::GameObject* obj);
    static void Kiln_SetParentTransform(kiln::GameObject& child, kiln::GameObject& parent);
    /// Also stretches the child over the parent.
    static void Kiln_SetParentRectTransform(kiln::GameObject& child, kiln::GameObject& parent);

    static void Kiln_SetLocalPosition(kiln::GameObject* obj, float x, float y, float z);
    static void Kiln_SetLocalEulerAngles(kiln::GameObject* obj, float x, float y, float z);
    static void Kiln_SetLocalScale(kiln::GameObject* obj, float x, float y, float z);
    /// About the transform's own axes.
    static void Kiln_UGUIRotate(kiln::Transform& transform, kiln::Vector3 eulerAngles);

    /// Lays the object and all below it out now, instead of at the end of the frame.
    static void Kiln_RecaculHorizontalLayout(kiln::GameObject* go);
    /// Horizontally when the scroll rect scrolls that way, else vertically.
    static void Kiln_SetScrollNormalizedPosition(kiln::GameObject* go, int32_t value);

    /// Left, bottom, right, top.
    static kiln::Vector4 Kiln_GetUIWorldCorner(kiln::GameObject* gameObject);
    static kiln::Vector3 Kiln_SwitchWorldToLocalPos(kiln::GameObject* go, kiln::Vector3 worldPos);
    /// The point of the rect's plane that the UI camera sees under `worldPos`, when there is one.
    static std::optional<kiln::Vector2> WorldToUILocalPosition(kiln::RectTransform& rect, kiln::Vector3 worldPos);

    // These do nothing without a `BezierMove` on the object.
    /// Between anchored positions, in `duration` milliseconds.
    static void Kiln_DoBezierMove(kiln::GameObject* go, kiln::Vector3 startPos, kiln::Vector3 endPos, float duration);
    static void Kiln_SetBezierCtrlPoint(kiln::GameObject* go, kiln::Vector3 pos1, kiln::Vector3 pos2);

protected:
    static void StretchOverParent(kiln::RectTransform& rect);
    static void DescribeLayout(kiln::Class<UIManager>& type);
};

}  // namespace zib
