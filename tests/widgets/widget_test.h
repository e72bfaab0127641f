#pragma once

#include "support/pointer/pointer.h"
#include "support/ui/ui.h"

namespace zib::test {

/// A window of bound widgets, without the binding lists that a real template spells out. Scripts also find:
///
///     Widget(path, class, event...)  binds that component under the next key, from 0, and returns it
///     Find(path, class)              a component below the window
///     Near(actual, expected)         asserts that two numbers or vectors are as good as equal
class WidgetTest : public UiTest {
protected:
    void Open(std::string_view children, ContentFiles files = {}) {
        constexpr std::string_view kWindow = R"({"rect": {}, "children": [CHILDREN],
            "components": [{"type": "UIFoundation", "MetaArray": ["#:UIMeta"]}, {"type": "UIMeta"}]})";
        window = OpenWindow(kiln::ReplaceAll(kWindow, "CHILDREN", children), std::move(files));
        DefineHelpers();
    }

    /// The same for a tree that needs no bundles: it is spawned under the root, and its widgets bind nothing.
    kiln::Handle<kiln::GameObject> Show(std::string_view tree) {
        window = UiTest::Show(tree);
        DefineHelpers();
        return window;
    }

private:
    void DefineHelpers() {
        Lua(R"(
            function Find(path, class) return assert(window.transform:Find(path):GetComponent(class), class) end

            function Widget(path, class, ...)
                local widget, key = Find(path, class), #meta.BindElements
                meta.BindElements[key + 1], widget.BindMeta = widget, meta
                for i, event in ipairs({...}) do
                    local entry = PropInfo()
                    entry.PropertyKey, entry.PropType = key, DynamicPropertyType[event]
                    widget.m_UIBindInfo.m_Properties[i] = entry
                end
                return widget
            end

            function Near(actual, expected)
                local error = actual - expected
                assert((tonumber(error) and math.abs(error) or error.magnitude) < 0.02,
                       tostring(actual) .. ' is not ' .. tostring(expected))
            end
        )");
    }

protected:
    /// Runs the script, and lets what it began to load arrive.
    void LuaAndLoad(std::string_view source) {
        Lua(source);
        content.FinishLoads();
    }

    kiln::Vector2 CenterOf(std::string_view path) const { return kiln::test::ScreenCenterOf(*window->FindChild(path)); }

    kiln::Handle<kiln::GameObject> window;
    kiln::test::Pointer mouse{*this};
};

}  // namespace zib::test
