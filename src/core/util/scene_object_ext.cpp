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
        .Extension("GetParent", [](GameObject& go) { return Handle<GameObject>(go.Parent()); })
        .Extension("SetAsFirstSibling", [](GameObject& go) { go.GetTransform().SetAsFirstSibling(); })
        .Extension("SetAsLastSibling", [](GameObject& go) { go.GetTransform().SetAsLastSibling(); })
        .Extension("SetSiblingIndex", [](GameObject& go, int index) { go.GetTransform().SetSiblingIndex(index); })
        .Extension("GetSiblingIndex", [](GameObject& go) { return go.GetTransform().SiblingIndex(); })
        .Extension("ForEachChild", &ForEachChild)
        .Extension("ForeachChild", &ForeachChild)
        .Extension("GetMultiComponents", &GetMultiComponents)
        .Extension("GetComponentAtPath", &SceneObjectExt::GetComponentAtPath)
        .Extension("GetNearestCompInParent",
                   [](GameObject& go, const TypeInfo& tp, bool showLog) {
                       return SceneObjectExt::GetNearestCompInParent(go, tp, showLog);
                   })
        .Extension<GameObject>("ObjIsNull", [](const Handle<Object>& obj) { return !obj; });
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
        .Extension("SetPosX", &SetOfTriple<&T::Position, &T::SetPosition, 0>)
        .Extension("SetPosY", &SetOfTriple<&T::Position, &T::SetPosition, 1>)
        .Extension("SetPosZ", &SetOfTriple<&T::Position, &T::SetPosition, 2>)
        .Extension("SetPosXYZ", &SetTriple<&T::SetPosition>)
        .Extension("GetPosXYZ", &GetTriple<&T::Position>)
        .Extension("SetLocalPos", &SetVector<&T::SetLocalPosition>)
        .Extension("SetLocalPosX", &SetOfTriple<&T::LocalPosition, &T::SetLocalPosition, 0>)
        .Extension("SetLocalPosY", &SetOfTriple<&T::LocalPosition, &T::SetLocalPosition, 1>)
        .Extension("SetLocalPosZ", &SetOfTriple<&T::LocalPosition, &T::SetLocalPosition, 2>)
        .Extension("SetLocalPosXYZ", &SetTriple<&T::SetLocalPosition>)
        .Extension("GetLocalPosXYZ", &GetTriple<&T::LocalPosition>)
        .Extension("SetLocalScaleXYZ", &SetTriple<&T::SetLocalScale>)
        .Extension("GetLocalScaleXYZ", &GetTriple<&T::LocalScale>)
        .Extension("GetPos", &GetPos)
        .Extension("SetChildPosXYZ", &SetOnChild<&T::SetPosition>)
        .Extension("SetChildLocalScaleXYZ", &SetOnChild<&T::SetLocalScale>)
        .Extension("SetLocalRotXYZW", &SetQuaternion<&T::SetLocalRotation>)
        .Extension("SetRotXYZW", &SetQuaternion<&T::SetRotation>)
        .Extension("ResetTransform", &ResetTransform)
        .Extension("Distance",
                   [](GameObject& go, GameObject& tarGo) { return glm::distance(GetPos(go), GetPos(tarGo)); })
        .Extension("DistancePos", [](GameObject& go, float x, float y, float z) {
            return glm::distance(GetPos(go), Vector3(x, y, z));
        });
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
        .Extension("SetAnchoredPosXY", &SetPair<&R::SetAnchoredPosition>)
        .Extension("SetAnchoredPosX", &SetOfPair<&R::AnchoredPosition, &R::SetAnchoredPosition, 0>)
        .Extension("SetAnchoredPosY", &SetOfPair<&R::AnchoredPosition, &R::SetAnchoredPosition, 1>)
        .Extension("GetAnchoredPos", [](GameObject& go) { return go.GetRectTransform().AnchoredPosition(); })
        .Extension("GetAnchoredPosXY", &GetPair<&R::AnchoredPosition>)
        .Extension("GetAnchoredPosX", [](GameObject& go) { return go.GetRectTransform().AnchoredPosition().x; })
        .Extension("GetAnchoredPosY", [](GameObject& go) { return go.GetRectTransform().AnchoredPosition().y; })
        .Extension("SetAnchorMin", &SetPair<&R::SetAnchorMin>)
        .Extension("SetAnchorMax", &SetPair<&R::SetAnchorMax>)
        .Extension("GetSizeDelta", &GetPair<&R::SizeDelta>)
        .Extension("SetWidth", &SetOfPair<&R::SizeDelta, &R::SetSizeDelta, 0>)
        .Extension("SetHeight", &SetOfPair<&R::SizeDelta, &R::SetSizeDelta, 1>)
        .Extension("SetSizeXY", &SetPair<&R::SetSizeDelta>)
        .Extension("SetTop", &SetOfPair<&R::OffsetMax, &R::SetOffsetMax, 1>)
        .Extension("GetHeight", &GetHeight);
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
    type.Extension("DisableAllAnimator", &DisableAllAnimator).Extension("PlayAnimationEx", &PlayAnimationEx);
}

void ComponentExt::Describe(Class<ComponentExt>& type) {
    type.Extension("FindDirect",
                   [](Component& comp, std::string_view path) { return comp.GetGameObject().FindChild(path); })
        .Extension("SetActive", [](Component& comp, bool b) { comp.GetGameObject().SetActive(b); });
}

KILN_CLASS(SceneObjectExt);
KILN_CLASS(ComponentExt);

}  // namespace zib
