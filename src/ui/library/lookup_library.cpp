#include "ui/library/lookup_library.h"

#include "platform/animation/animator.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/controls/scroll_rect.h"
#include "platform/toolkit/controls/selectable.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/events/execute_events.h"
#include "platform/toolkit/graphics/graphic.h"
#include "platform/toolkit/graphics/shadow.h"
#include "platform/toolkit/layout/layout_element.h"
#include "ui/ui_manager.h"

namespace zib {

using namespace kiln;

namespace {

/// Who takes a passed event that hit this object; null for nobody.
Handle<GameObject> ReceiverFor(GameObject& hit) {
    const auto selectable = hit.GetComponentInParent<Selectable>();
    if (!selectable) return hit;
    GameObject& control = selectable->GetGameObject();
    if (FindComponentNamed(&control, "PassEventRaycaster")) return nullptr;
    // A control that has a graphic of its own is under the pointer only when that is.
    return &hit != &control && control.GetComponent<Graphic>() ? nullptr : &control;
}

}  // namespace

Handle<GameObject> UILookupLibrary::Kiln_FindUGUIGameObject(AnyObject obj, std::string_view path) {
    const GameObject* const object = GameObjectOf(obj);
    if (!object) {
        TweenLog::Error("gameobject in Kiln_FindUGUIGameObject is null, path:{0}, trace: {1}", path, LuaTrace());
        return nullptr;
    }
    const Handle<GameObject> found = object->FindChild(path);
    if (!found) TweenLog::Error("{0}no this sub transform, path:{1}, trace: {2}", object->Name(), path, LuaTrace());
    return found;
}

Handle<GameObject> UILookupLibrary::Kiln_TryFindUGUIGameObject(AnyObject obj, std::string_view path, bool& isFind) {
    const GameObject* const object = GameObjectOf(obj);
    const Handle<GameObject> found = object ? object->FindChild(path) : nullptr;
    isFind = static_cast<bool>(found);
    return found;
}

Handle<GameObject> UILookupLibrary::Kiln_GetParentGameObject(AnyObject obj) {
    if (const Handle<GameObject> object = obj.As<GameObject>()) return object->Parent();
    TweenLog::Error("Kiln_GetParentGameObject obj is null or cant as a gameObject, trace: {0}", LuaTrace());
    return nullptr;
}

Handle<GameObject> UILookupLibrary::Kiln_FindGameObjectInChildrenByName(const GameObject& go, std::string_view goName) {
    for (const Handle<Transform>& transform : go.GetComponentsInChildren<Transform>(true)) {
        if (transform->Name() == goName) return transform->GetGameObject();
    }
    return nullptr;
}

void UILookupLibrary::GetAllTrans(const Table& list, const Transform* root) {
    if (!root) return;
    for (const Handle<Transform>& transform : root->GetComponentsInChildren<Transform>(true)) {
        if (transform != root) list.Append(transform);
    }
}

Handle<Component> UILookupLibrary::GetElement(std::string_view className, const GameObject* go, std::string_view path,
                                              bool report) {
    if (!go) {
        TweenLog::Error("GameObject in _Kiln_GetUGUIElement<{0}> is null, please check!,path: {1}, trace: {2}",
                        className, path, LuaTrace());
        return nullptr;
    }
    const Handle<GameObject> holder = go->FindChild(path);
    const Handle<Component> found = FindComponentNamed(holder.Get(), className);
    if (found || !report || path.empty()) return found;
    if (holder) {
        Log::Error("!!! _Kiln_GetUGUIElement go: {0}, path: {1}, type: {2} not found, trace: {3}", *go, path, className,
                   LuaTrace());
    } else {
        TweenLog::Error(
            "go.name: {0} sub transform in _Kiln_GetUGUIElement is null, please check your ugui in path: {1}, trace: "
            "{2}",
            go->Name(), path, LuaTrace());
    }
    return nullptr;
}

Handle<Component> UILookupLibrary::GetElementInChildren(const TypeInfo& type, const GameObject* go, bool report) {
    if (!go) {
        TweenLog::Error("GameObject in _Kiln_GetUGUIElement<{0}> is null, please check! trace: {1}", type.Name(),
                        LuaTrace());
        return nullptr;
    }
    const Handle<Component> found = go->FindComponent(&type, GameObject::Reach::Children, true);
    if (!found && report) {
        TweenLog::Error("{0} sub transform in _Kiln_GetUGUIElementInChildren is null, please check,{1}", go->Name(),
                        type.Name());
    }
    return found;
}

Handle<Component> UILookupLibrary::GetElementAbove(const TypeInfo& type, const GameObject* go) {
    if (!go) {
        Log::Error("GetComponentFromParent error!!! go is nil");
        return nullptr;
    }
    return go->Parent() ? go->Parent()->FindComponent(&type, GameObject::Reach::Parents, true) : nullptr;
}

Handle<Component> UILookupLibrary::AddElement(const TypeInfo& type, GameObject* go) {
    if (go) return go->AddComponent(type);
    TweenLog::Error("GameObject in _Kiln_AddUGUIElement<{0}> is null, please check! trace: {1}", type.Name(),
                    LuaTrace());
    return nullptr;
}

Handle<Animator> UILookupLibrary::Kiln_GetUGUIAnimatorInChildren(const GameObject* go, std::string_view, bool report) {
    return _Kiln_GetUGUIElementInChildren<Animator>(go, report);
}

Handle<Canvas> UILookupLibrary::Kiln_GetUGUICanvasInParent(const GameObject& go) {
    return go.GetComponentInParent<Canvas>();
}

Vector3 UILookupLibrary::Kiln_GetUGUIRectTransformSize(const GameObject* go, std::string_view path, bool report) {
    const auto rect = _Kiln_GetUGUIElement<RectTransform>(go, path, report);
    return rect ? Vector3(rect->GetRect().Size(), 0) : Vector3();
}

void UILookupLibrary::Kiln_SetShadowEnable(const GameObject* go, std::string_view path, bool enabled, bool report) {
    if (const auto shadow = _Kiln_GetUGUIElement<Shadow>(go, path, report)) shadow->SetEnabled(enabled);
}

void UILookupLibrary::Kiln_SetScrollRectEnable(const GameObject* go, std::string_view path, bool enabled) {
    if (const auto scroll = _Kiln_GetUGUIElement<ScrollRect>(go, path)) scroll->SetEnabled(enabled);
}

void UILookupLibrary::Kiln_AddIgnoreLayoutElemet(GameObject* go) {
    if (const auto element = _Kiln_AddUGUIElement<LayoutElement>(go)) element->SetIgnoreLayout(true);
}

void UILookupLibrary::PassEvent(PointerEventData& data, EventKind function, bool onlyTop) {
    const Handle<GameObject> current = data.pointerCurrentRaycast.gameObject;
    for (const RaycastResult& hit : EventSystem::RaycastAll(data.position)) {
        const Handle<GameObject> receiver =
            hit.gameObject && hit.gameObject != current ? ReceiverFor(*hit.gameObject) : nullptr;
        if (!receiver) continue;
        ExecuteEvents::Execute(receiver, data, function);
        if (onlyTop) return;
    }
}

template <ClassNamed kClass>
void UILookupLibrary::DescribeGetter(Class<UIManager>& type, std::string_view name) {
    const auto get = [](const GameObject* go, std::string_view path, bool report) {
        return GetElement(kClass.text, go, path, report);
    };
    type.Static(name, get, {true})
        .Doc(
            "The component of that kind on the object at `path` below `go`; nil when there is none, which `report` "
            "logs.",
            {"go", "path", "report"});
}

void UILookupLibrary::DescribeLookups(Class<UIManager>& type) {
    type.Static("Kiln_FindUGUIGameObject", &Kiln_FindUGUIGameObject)
        .Doc("The object at `path` below `obj`; nil, logged with the scripts' call stack, when there is none.",
             {"obj", "path"})
        .Static("Kiln_TryFindUGUIGameObject", &Kiln_TryFindUGUIGameObject)
        .Doc("The object at `path` below `obj`, and whether there is one; nil without a log when there is none.",
             {"obj", "path", "isFind"})
        .Static("Kiln_GetParentGameObject", &Kiln_GetParentGameObject)
        .Doc("The object's parent; nil at the root, and nil, logged, for what is no scene object.", {"obj"})
        .Static("Kiln_FindGameObjectInChildrenByName", &Kiln_FindGameObjectInChildrenByName)
        .Doc("Among `go` and all below it, depth first.", {"go", "goName"})
        .Static("GetAllTrans", &GetAllTrans)
        .Doc("Appends the transforms below `root`, depth first.", {"list", "root"})
        .Static("Kiln_GetUGUIAnimatorInChildren", &Kiln_GetUGUIAnimatorInChildren, {true})
        .Doc("The path is not used.", {"go", "path", "report"})
        .Static("Kiln_GetUGUICanvasInParent", &Kiln_GetUGUICanvasInParent)
        .Doc("The nearest canvas on `go` or above it; nil when there is none.", {"go"})
        .Static("Kiln_GetUGUIRectTransformSize", &Kiln_GetUGUIRectTransformSize, {true})
        .Doc("The size of the rect at `path` below `go`, with z at 0; zero when there is none.",
             {"go", "path", "report"})
        .Static("Kiln_SetShadowEnable", &Kiln_SetShadowEnable, {true})
        .Doc("Turns the shadow at `path` below `go` on or off; nothing when there is none.",
             {"go", "path", "enabled", "report"})
        .Static("Kiln_SetScrollRectEnable", &Kiln_SetScrollRectEnable)
        .Doc("Turns the scroll view at `path` below `go` on or off; nothing when there is none.",
             {"go", "path", "enabled"})
        .Static("Kiln_AddIgnoreLayoutElemet", &Kiln_AddIgnoreLayoutElemet)
        .Doc("Adds a layout element to `go` that makes the layout pass it over.", {"go"})
        .Static("PassEvent", &PassEvent)
        .Doc(
            "Hands a pointer event on to what lies under the object that it hit: to all of it, or only to the topmost. "
            "A control takes it on its own object, and none that passes events on itself takes it at all.",
            {"data", "function", "onlyTop"});
    DescribeGetter<"Canvas">(type, "Kiln_GetUGUICanvas");
    DescribeGetter<"Text">(type, "Kiln_GetUGUIText");
    DescribeGetter<"Image">(type, "Kiln_GetUGUIImage");
    DescribeGetter<"RawImage">(type, "Kiln_GetUGUIRawImage");
    DescribeGetter<"SpriteRenderer">(type, "Kiln_GetUGUISpriteRenderer");
    DescribeGetter<"Mask">(type, "Kiln_GetUGUIMask");
    DescribeGetter<"Button">(type, "Kiln_GetUGUIButton");
    DescribeGetter<"Toggle">(type, "Kiln_GetUGUIToggle");
    DescribeGetter<"ToggleGroup">(type, "Kiln_GetUGUIToggleGroup");
    DescribeGetter<"UITabButton">(type, "Kiln_GetUGUITabButton");
    DescribeGetter<"UITabButtonGroup">(type, "Kiln_GetUGUITabButtonGroup");
    DescribeGetter<"Slider">(type, "Kiln_GetUGUISlider");
    DescribeGetter<"Scrollbar">(type, "Kiln_GetUGUIScrollbar");
    DescribeGetter<"Dropdown">(type, "Kiln_GetUGUIDropdown");
    DescribeGetter<"InputField">(type, "Kiln_GetUGUIInputField");
    DescribeGetter<"ScrollRect">(type, "Kiln_GetUGUIScrollRect");
    DescribeGetter<"VerticalLayoutGroup">(type, "Kiln_GetUGUIVerticalLayoutGroup");
    DescribeGetter<"HorizontalLayoutGroup">(type, "Kiln_GetUGUIHorizontalLayoutGroup");
    DescribeGetter<"GridLayoutGroup">(type, "Kiln_GetUGUIGridLayoutGroup");
    DescribeGetter<"UGUIListView">(type, "Kiln_GetUGUIListView");
    DescribeGetter<"RectTransform">(type, "Kiln_GetUGUIRectTransform");
    DescribeGetter<"Shadow">(type, "Kiln_GetUGUIShadow");
    DescribeGetter<"ContentSizeFitter">(type, "Kiln_GetUGUIContentSizeFitter");
    DescribeGetter<"LayoutElement">(type, "Kiln_GetUGUILayoutElement");
    DescribeGetter<"Animator">(type, "Kiln_GetUGUIAnimator");
    DescribeGetter<"Animation">(type, "Kiln_GetUGUIAnimation");
    DescribeGetter<"UGUIScaleEffectUnit">(type, "Kiln_GetUGUIScaleEffect");
    DescribeGetter<"UGUISlicedProgressBar">(type, "Kiln_GetUGUISlicedProgressBar");
    DescribeGetter<"ArrowTipsHolder">(type, "Kiln_GetUGUIArrowTipsHolder");
    DescribeGetter<"Camera">(type, "Kiln_GetUGUICamera");
    DescribeGetter<"GraphicRaycaster">(type, "Kiln_GetUGUIGraphicRaycaster");
    DescribeGetter<"PlayerTable">(type, "Kiln_GetPlayerTable");
    DescribeGetter<"PlayerView">(type, "Kiln_GetPlayerView");
    DescribeGetter<"UICountDownComponent">(type, "Kiln_GetCountDownComp");
    DescribeGetter<"HollowOutMask">(type, "Kiln_GetHollowOutMask");
    DescribeGetter<"DragHandler">(type, "Kiln_GetDragHandler");
    DescribeGetter<"UIProgressBar">(type, "Kiln_GetUIProgressBar");
}

}  // namespace zib
