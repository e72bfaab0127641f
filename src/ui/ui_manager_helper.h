#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/type.h"
#include "platform/scene/game_object.h"
#include "ui/keyed_binders.h"
#include "ui/lookup.h"

namespace kiln {
class Dropdown;
class Graphic;
class Selectable;
}  // namespace kiln

namespace zib {

/// What scripts call as methods of any scene object: lookups by path, typed getters such as `go:GetUGUIText(path)`,
/// small setters, and the keyed binders. A lookup that misses gives null; the empty path names the object itself.
class UIManagerHelper : public KeyedBinders {
public:
    static void Describe(kiln::Class<UIManagerHelper>& type);

    /// Logs a miss.
    static kiln::Handle<kiln::GameObject> FindDirect(const kiln::GameObject* go, std::string_view path);
    /// An object of the `UIReference` on `go`, counting from 1.
    static kiln::Handle<kiln::GameObject> FindRef(const kiln::GameObject& go, int32_t refIdx);
    static kiln::GameObject& GetRootGo(kiln::GameObject& go);
    /// "/Root/Panel/Button", leaving out `stopGo` and what is above it.
    static std::string GetGameObjectPath(const kiln::GameObject& obj, const kiln::GameObject* stopGo = nullptr);
    static kiln::Vector2 GetUIRectSize(const kiln::GameObject& obj);

    /// Logs a missing object or path, but not a missing component.
    template <class T>
    static kiln::Handle<T> _Kiln_GetUGUIElement(const kiln::GameObject* go, std::string_view path = {}) {
        const auto found = FindForGetter(go, path, kiln::TypeOf<T>().Name(), false);
        return found ? found->template GetComponent<T>() : nullptr;
    }

    /// The same for the object at the path and all below it; the messages end with the Lua stack.
    template <class T>
    static kiln::Handle<T> _Kiln_GetUGUIElementInChildren(const kiln::GameObject* go, std::string_view path = {}) {
        const auto found = FindForGetter(go, path, kiln::TypeOf<T>().Name(), true);
        return found ? found->template GetComponentInChildren<T>(true) : nullptr;
    }

    /// Logs a missing object or path with the Lua stack, in words of its own.
    template <class T>
    static kiln::Handle<T> GetUIComponent(const kiln::GameObject* go, std::string_view path = {}) {
        return FindUIComponent(go, path, kiln::TypeOf<T>()).template As<T>();
    }

    static kiln::Handle<kiln::Graphic> UIGraphic(const kiln::GameObject* go, std::string_view path = {});

    /// Sorts the object's own canvas, when it has one. An empty name keeps the layer.
    static void ChangeObjCanvas(const kiln::GameObject& obj, int32_t orderLayer, const std::string& sortName);
    /// Moves the object's canvas and the canvases and effects below it; see `UICanvasLayerHelper`.
    static void ChangeSortLayer(kiln::GameObject& obj, const std::string& sortName, int32_t orderLayer,
                                bool isReset = false, bool checkNotDownLayer = false);

    /// `hexColor` comes without its '#'.
    static void UISetHexColor(const kiln::GameObject* go, std::string_view path, std::string_view hexColor);
    static void UISetText(kiln::Text* text, const std::string& str);
    static void UISetInteractable(kiln::Selectable* selectableObj, bool b);
    static void UISetColor(kiln::Graphic* graphicObj, float r, float g, float b, float a);
    static void UISetDropdownOptions(kiln::Dropdown& drowpDown, std::string_view path,
                                     const std::vector<std::string>& options);

private:
    static kiln::Handle<kiln::GameObject> FindForGetter(const kiln::GameObject* go, std::string_view path,
                                                        std::string_view typeName, bool withTrace);
    static kiln::Handle<kiln::Component> FindUIComponent(const kiln::GameObject* go, std::string_view path,
                                                         const kiln::TypeInfo& type);
    template <ClassNamed kClass>
    static kiln::Handle<kiln::Component> AtPath(const kiln::GameObject* go, std::string_view path);
    static void DescribeGetters(kiln::Class<UIManagerHelper>& type);
};

}  // namespace zib
