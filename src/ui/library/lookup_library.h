#pragma once

#include <string_view>

#include "ui/lookup.h"

namespace kiln {
class Animator;
class Canvas;
class PointerEventData;
enum class EventKind;
}  // namespace kiln

namespace zib {

class UIManager;

/// The functions of `UIManager` that find scene objects and components. A miss gives null, and is logged with the
/// scripts' call stack unless `report` is false; a missing `go` is always logged. The empty path names the object
/// itself.
///
/// Scripts reach `_Kiln_GetUGUIElement` through one getter per class: `Kiln_GetUGUIText(go, path [, report])`.
class UILookupLibrary {
public:
    static kiln::Handle<kiln::GameObject> Kiln_FindUGUIGameObject(AnyObject obj, std::string_view path);
    static kiln::Handle<kiln::GameObject> Kiln_TryFindUGUIGameObject(AnyObject obj, std::string_view path,
                                                                     bool& isFind);
    static kiln::Handle<kiln::GameObject> Kiln_GetParentGameObject(AnyObject obj);
    /// Among `go` and all below it, depth first.
    static kiln::Handle<kiln::GameObject> Kiln_FindGameObjectInChildrenByName(const kiln::GameObject& go,
                                                                              std::string_view goName);
    /// Appends the transforms below `root`, depth first.
    static void GetAllTrans(const kiln::Table& list, const kiln::Transform* root);

    template <class T>
    static kiln::Handle<T> _Kiln_GetUGUIElement(const kiln::GameObject* go, std::string_view path = {},
                                                bool report = true) {
        return GetElement(kiln::TypeOf<T>().Name(), go, path, report).template As<T>();
    }

    /// On `go` or below it, inactive objects included.
    template <class T>
    static kiln::Handle<T> _Kiln_GetUGUIElementInChildren(const kiln::GameObject* go, bool report = true) {
        return GetElementInChildren(kiln::TypeOf<T>(), go, report).template As<T>();
    }

    /// On the nearest ancestor that has one; `go` itself does not count.
    template <class T>
    static kiln::Handle<T> GetComponentFromParent(const kiln::GameObject* go) {
        return GetElementAbove(kiln::TypeOf<T>(), go).template As<T>();
    }

    template <class T>
    static kiln::Handle<T> _Kiln_AddUGUIElement(kiln::GameObject* go) {
        return AddElement(kiln::TypeOf<T>(), go).template As<T>();
    }

    /// The path is not used.
    static kiln::Handle<kiln::Animator> Kiln_GetUGUIAnimatorInChildren(const kiln::GameObject* go,
                                                                       std::string_view path, bool report = true);
    static kiln::Handle<kiln::Canvas> Kiln_GetUGUICanvasInParent(const kiln::GameObject& go);
    static kiln::Vector3 Kiln_GetUGUIRectTransformSize(const kiln::GameObject* go, std::string_view path,
                                                       bool report = true);
    static void Kiln_SetShadowEnable(const kiln::GameObject* go, std::string_view path, bool enabled,
                                     bool report = true);
    static void Kiln_SetScrollRectEnable(const kiln::GameObject* go, std::string_view path, bool enabled);
    static void Kiln_AddIgnoreLayoutElemet(kiln::GameObject* go);

    /// Hands a pointer event on to what lies under the object that it hit: to all of it, or only to the topmost. A
    /// control takes it on its own object, and none that passes events on itself takes it at all.
    static void PassEvent(kiln::PointerEventData& data, kiln::EventKind function, bool onlyTop);

protected:
    static void DescribeLookups(kiln::Class<UIManager>& type);

private:
    template <ClassNamed kClass>
    static void DescribeGetter(kiln::Class<UIManager>& type, std::string_view name);

    static kiln::Handle<kiln::Component> GetElement(std::string_view className, const kiln::GameObject* go,
                                                    std::string_view path, bool report);
    static kiln::Handle<kiln::Component> GetElementInChildren(const kiln::TypeInfo& type, const kiln::GameObject* go,
                                                              bool report);
    static kiln::Handle<kiln::Component> GetElementAbove(const kiln::TypeInfo& type, const kiln::GameObject* go);
    static kiln::Handle<kiln::Component> AddElement(const kiln::TypeInfo& type, kiln::GameObject* go);
};

}  // namespace zib
