#include "core/util/scene_object_ext.h"

#include "core/log/debugger.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;
using Description = Class<SceneObjectExt>;

Transform& ChildAt(GameObject& go, std::string_view path) {
    const Handle<GameObject> child = go.FindChild(path);
    if (!child) throw NullReferenceError("{0} has no child \"{1}\"", go.Name(), path);
    return child->GetTransform();
}

/// The children are counted anew at each step, since `func` may change them.
void ForEachChild(GameObject& go, const Callback<void(GameObject& child, int number)>& func) {
    for (size_t index = 0; index < go.Children().size(); ++index)
        func(*go.Children()[index], static_cast<int>(index) + 1);
}

void ForeachChild(GameObject& go, const Callback<void(GameObject& child)>& func) {
    ForEachChild(go, [&](GameObject& child, int) { func(child); });
}

void GetMultiComponents(GameObject& go, const TypeInfo& tp, Handle<Component>& t1, Handle<Component>& t2,
                        Handle<Component>& t3, Handle<Component>& t4, Handle<Component>& t5) {
    const std::array results = {&t1, &t2, &t3, &t4, &t5};
    std::vector<Handle<Component>> found = go.FindComponents(&tp);
    if (found.size() > results.size()) Debugger::LogError("Component more than 5");
    found.resize(results.size());
    for (size_t i = 0; i < results.size(); ++i) *results[i] = found[i];
}

void DisableAllAnimator(GameObject& go) {
    for (const Handle<Animator>& animator : go.GetComponentsInChildren<Animator>()) {
        if (animator) animator->SetEnabled(false);
    }
}

void PlayAnimationEx(GameObject& obj, std::string_view animName) {
    if (const auto animation = obj.GetComponent<Animation>()) animation->PlayForward(animName, /*rewind=*/true);
}

void DescribeHierarchy(Description& type) {
    type.Extension("SetParent",
                   [](GameObject& go, GameObject& parent, bool worldPositionStays) {
                       go.GetTransform().SetParent(parent.GetTransform(), worldPositionStays);
                   })
        .Doc("Moves the object under `parent`; `worldPositionStays` keeps where it is on the screen.",
             {"go", "parent", "worldPositionStays"})
        .Extension("GetParent", [](GameObject& go) { return Handle<GameObject>(go.Parent()); })
        .Doc("The object's parent; nil at the top.", {"go"})
        .Extension("SetAsFirstSibling", [](GameObject& go) { go.GetTransform().SetAsFirstSibling(); })
        .Doc("Draws the object first among its siblings.", {"go"})
        .Extension("SetAsLastSibling", [](GameObject& go) { go.GetTransform().SetAsLastSibling(); })
        .Doc("Draws the object last among its siblings, in front of them.", {"go"})
        .Extension("SetSiblingIndex", [](GameObject& go, int index) { go.GetTransform().SetSiblingIndex(index); })
        .Doc("Moves the object to that place among its siblings, from 0.", {"go", "index"})
        .Extension("GetSiblingIndex", [](GameObject& go) { return go.GetTransform().SiblingIndex(); })
        .Doc("The object's place among its siblings, from 0.", {"go"})
        .Extension("ForEachChild", &ForEachChild)
        .Doc("The children are counted anew at each step, since `func` may change them.", {"go", "func"})
        .Extension("ForeachChild", &ForeachChild)
        .Doc("Calls the function for each child.", {"go", "func"})
        .Extension("GetMultiComponents", &GetMultiComponents)
        .Doc("The components of those classes on the object, in order.", {"go", "tp", "t1", "t2", "t3", "t4", "t5"})
        .Extension("GetComponentAtPath", &SceneObjectExt::GetComponentAtPath)
        .Doc("On the descendant at the path; without a path, on the first direct child that has one.",
             {"transform", "type", "path"})
        .Extension("GetNearestCompInParent",
                   [](GameObject& go, const TypeInfo& tp, bool showLog) {
                       return SceneObjectExt::GetNearestCompInParent(go, tp, showLog);
                   })
        .Doc("The nearest component of that class on the object or above it.", {"go", "tp", "showLog"})
        .Extension<GameObject>("ObjIsNull", [](const Handle<Object>& obj) { return !obj; })
        .Doc("True for nil and for a destroyed object.", {"obj"});
}

template <auto kSet>
void SetVector(GameObject& go, Vector3 vector) {
    (go.GetTransform().*kSet)(vector);
}

template <auto kSet>
void SetTriple(GameObject& go, float x, float y, float z) {
    SetVector<kSet>(go, {x, y, z});
}

template <auto kGet>
void GetTriple(GameObject& go, float& x, float& y, float& z) {
    const Vector3 vector = (go.GetTransform().*kGet)();
    std::tie(x, y, z) = std::tie(vector.x, vector.y, vector.z);
}

template <auto kGet, auto kSet, int kAxis>
void SetOfTriple(GameObject& go, float value) {
    SetVector<kSet>(go, WithAxis((go.GetTransform().*kGet)(), kAxis, value));
}

template <auto kSet>
void SetOnChild(GameObject& go, std::string_view path, float x, float y, float z) {
    (ChildAt(go, path).*kSet)({x, y, z});
}

template <auto kSet>
void SetQuaternion(GameObject& go, float x, float y, float z, float w) {
    (go.GetTransform().*kSet)(Quaternion(w, x, y, z));
}

void ResetTransform(GameObject& go) {
    Transform& transform = go.GetTransform();
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalRotation(Quaternion());
}

Vector3 GetPos(GameObject& go) {
    return go.GetTransform().Position();
}

void DescribePlacement(Description& type) {
    using T = Transform;
    type.Extension("SetPos", &SetVector<&T::SetPosition>)
        .Doc("Sets the world position.", {"go", "vector"})
        .Extension("SetPosX", &SetOfTriple<&T::Position, &T::SetPosition, 0>)
        .Doc("Sets the world position's x.", {"go", "value"})
        .Extension("SetPosY", &SetOfTriple<&T::Position, &T::SetPosition, 1>)
        .Doc("Sets the world position's y.", {"go", "value"})
        .Extension("SetPosZ", &SetOfTriple<&T::Position, &T::SetPosition, 2>)
        .Doc("Sets the world position's z.", {"go", "value"})
        .Extension("SetPosXYZ", &SetTriple<&T::SetPosition>)
        .Doc("Sets the world position.", {"go", "x", "y", "z"})
        .Extension("GetPosXYZ", &GetTriple<&T::Position>)
        .Doc("The world position, as three numbers.", {"go", "x", "y", "z"})
        .Extension("SetLocalPos", &SetVector<&T::SetLocalPosition>)
        .Doc("Sets the position in the parent.", {"go", "vector"})
        .Extension("SetLocalPosX", &SetOfTriple<&T::LocalPosition, &T::SetLocalPosition, 0>)
        .Doc("Sets the position's x in the parent.", {"go", "value"})
        .Extension("SetLocalPosY", &SetOfTriple<&T::LocalPosition, &T::SetLocalPosition, 1>)
        .Doc("Sets the position's y in the parent.", {"go", "value"})
        .Extension("SetLocalPosZ", &SetOfTriple<&T::LocalPosition, &T::SetLocalPosition, 2>)
        .Doc("Sets the position's z in the parent.", {"go", "value"})
        .Extension("SetLocalPosXYZ", &SetTriple<&T::SetLocalPosition>)
        .Doc("Sets the position in the parent.", {"go", "x", "y", "z"})
        .Extension("GetLocalPosXYZ", &GetTriple<&T::LocalPosition>)
        .Doc("The position in the parent, as three numbers.", {"go", "x", "y", "z"})
        .Extension("SetLocalScaleXYZ", &SetTriple<&T::SetLocalScale>)
        .Doc("Sets the scale.", {"go", "x", "y", "z"})
        .Extension("GetLocalScaleXYZ", &GetTriple<&T::LocalScale>)
        .Doc("The scale, as three numbers.", {"go", "x", "y", "z"})
        .Extension("GetPos", &GetPos)
        .Doc("The world position.", {"go"})
        .Extension("SetChildPosXYZ", &SetOnChild<&T::SetPosition>)
        .Doc("Sets the world position of the child at the path.", {"go", "path", "x", "y", "z"})
        .Extension("SetChildLocalScaleXYZ", &SetOnChild<&T::SetLocalScale>)
        .Doc("Sets the scale of the child at the path.", {"go", "path", "x", "y", "z"})
        .Extension("SetLocalRotXYZW", &SetQuaternion<&T::SetLocalRotation>)
        .Doc("Sets the rotation in the parent, as a quaternion's four numbers.", {"go", "x", "y", "z", "w"})
        .Extension("SetRotXYZW", &SetQuaternion<&T::SetRotation>)
        .Doc("Sets the world rotation, as a quaternion's four numbers.", {"go", "x", "y", "z", "w"})
        .Extension("ResetTransform", &ResetTransform)
        .Doc("Puts the local position and rotation back to zero, and the scale to one.", {"go"})
        .Extension("Distance",
                   [](GameObject& go, GameObject& tarGo) { return glm::distance(GetPos(go), GetPos(tarGo)); })
        .Doc("The distance between two objects' world positions.", {"go", "tarGo"})
        .Extension("DistancePos", [](GameObject& go, float x, float y,
                                     float z) { return glm::distance(GetPos(go), Vector3(x, y, z)); })
        .Doc("The distance between the object's world position and a point.", {"go", "x", "y", "z"});
}

template <auto kSet>
void SetPair(GameObject& go, float x, float y) {
    (go.GetRectTransform().*kSet)({x, y});
}

template <auto kGet>
void GetPair(GameObject& go, float& x, float& y) {
    const Vector2 vector = (go.GetRectTransform().*kGet)();
    std::tie(x, y) = std::tie(vector.x, vector.y);
}

template <auto kGet, auto kSet, int kAxis>
void SetOfPair(GameObject& go, float value) {
    RectTransform& rect = go.GetRectTransform();
    (rect.*kSet)(WithAxis((rect.*kGet)(), kAxis, value));
}

/// Along the object's own axes, whatever its scale and rotation.
float GetHeight(GameObject* go) {
    return go ? std::abs(go->GetRectTransform().GetRect().height) : 0;
}

void DescribeRect(Description& type) {
    using R = RectTransform;
    type.Extension("SetAnchoredPos",
                   [](GameObject& go, Vector2 pos) { go.GetRectTransform().SetAnchoredPosition(pos); })
        .Doc("Sets the rect transform's anchored position.", {"go", "pos"})
        .Extension("SetAnchoredPosXY", &SetPair<&R::SetAnchoredPosition>)
        .Doc("Sets the anchored position.", {"go", "x", "y"})
        .Extension("SetAnchoredPosX", &SetOfPair<&R::AnchoredPosition, &R::SetAnchoredPosition, 0>)
        .Doc("Sets the anchored position's x.", {"go", "value"})
        .Extension("SetAnchoredPosY", &SetOfPair<&R::AnchoredPosition, &R::SetAnchoredPosition, 1>)
        .Doc("Sets the anchored position's y.", {"go", "value"})
        .Extension("GetAnchoredPos", [](GameObject& go) { return go.GetRectTransform().AnchoredPosition(); })
        .Doc("The rect transform's anchored position.", {"go"})
        .Extension("GetAnchoredPosXY", &GetPair<&R::AnchoredPosition>)
        .Doc("The anchored position, as two numbers.", {"go", "x", "y"})
        .Extension("GetAnchoredPosX", [](GameObject& go) { return go.GetRectTransform().AnchoredPosition().x; })
        .Doc("The anchored position's x.", {"go"})
        .Extension("GetAnchoredPosY", [](GameObject& go) { return go.GetRectTransform().AnchoredPosition().y; })
        .Doc("The anchored position's y.", {"go"})
        .Extension("SetAnchorMin", &SetPair<&R::SetAnchorMin>)
        .Doc("Sets the rect transform's lower anchor.", {"go", "x", "y"})
        .Extension("SetAnchorMax", &SetPair<&R::SetAnchorMax>)
        .Doc("Sets the rect transform's upper anchor.", {"go", "x", "y"})
        .Extension("GetSizeDelta", &GetPair<&R::SizeDelta>)
        .Doc("The rect transform's size delta.", {"go", "x", "y"})
        .Extension("SetWidth", &SetOfPair<&R::SizeDelta, &R::SetSizeDelta, 0>)
        .Doc("Sets the rect transform's width.", {"go", "value"})
        .Extension("SetHeight", &SetOfPair<&R::SizeDelta, &R::SetSizeDelta, 1>)
        .Doc("Sets the rect transform's height.", {"go", "value"})
        .Extension("SetSizeXY", &SetPair<&R::SetSizeDelta>)
        .Doc("Sets the rect transform's size.", {"go", "x", "y"})
        .Extension("SetTop", &SetOfPair<&R::OffsetMax, &R::SetOffsetMax, 1>)
        .Doc("Sets the distance of the rect's top from its upper anchor.", {"go", "value"})
        .Extension("GetHeight", &GetHeight)
        .Doc("Along the object's own axes, whatever its scale and rotation.", {"go"});
}

}  // namespace

Handle<Component> SceneObjectExt::GetComponentAtPath(Transform& transform, const TypeInfo& type,
                                                     std::optional<std::string_view> path) {
    if (path) {
        const Handle<GameObject> descendant = transform.GetGameObject().FindChild(*path);
        return descendant ? descendant->FindComponent(&type) : nullptr;
    }
    for (const Ref<GameObject>& child : transform.GetGameObject().Children()) {
        if (auto found = child->FindComponent(&type)) return found;
    }
    return nullptr;
}

Handle<Component> SceneObjectExt::GetNearestCompInParent(GameObject& go, const TypeInfo& type, bool showLog) {
    const auto found = go.FindComponent(&type, GameObject::Reach::Parents, /*includeInactive=*/true);
    if (!found && showLog)
        Debugger::LogError("[BindPropDrawer]GetNearestCompInParent Fail, T=" + type.Name() +
                           ", GO=" + std::string(go.Name()));
    return found;
}

void SceneObjectExt::Describe(Description& type) {
    DescribeHierarchy(type);
    DescribePlacement(type);
    DescribeRect(type);
    type.Summary(
            "Methods that scripts see on every scene object. Most take and return plain numbers, which spares a script "
            "a vector for each call; the list is in the source file. C++ has the transform itself for those.")
        .Extension("DisableAllAnimator", &DisableAllAnimator)
        .Doc("Switches off every animator on the object and below it.", {"go"})
        .Extension("PlayAnimationEx", &PlayAnimationEx)
        .Doc("Plays the object's animation clip of that name from its start; nothing without an `Animation`.",
             {"obj", "animName"});
}

void ComponentExt::Describe(Class<ComponentExt>& type) {
    type.Summary("Methods that scripts see on every component.")
        .Extension("FindDirect",
                   [](Component& comp, std::string_view path) { return comp.GetGameObject().FindChild(path); })
        .Doc("The object at the path below the component's object; nil when there is none.", {"comp", "path"})
        .Extension("SetActive", [](Component& comp, bool b) { comp.GetGameObject().SetActive(b); })
        .Doc("Switches the object on or off; its children follow.", {"comp", "b"});
}

KILN_CLASS(SceneObjectExt);
KILN_CLASS(ComponentExt);

}  // namespace zib
