#pragma once

#include <string>

#include "support/content/content.h"
#include "support/core/core.h"
#include "ui/ui_manager.h"

namespace zib::test {

/// The client with a UI root, an overlay canvas of 1080 by 1920 with an event system, and the scripts' side of windows:
///
///     OpenWindow(R"({"rect": {}, "components": [{"type": "UIFoundation", ...}], "children": [...]})");
///     Lua("Bind(0, 'Text'):SetValue('Hello') Command(1, 3, 'first argument', 2.5)");
///     ...
///     Lua("assert(Heard() == '1:true')");
///
/// Scripts find these globals:
///
///     uiRoot                  the canvas's object, which is the manager's `CommonUIRoot`
///     window, meta            the latest window, and its first meta when it has one
///     Bind(key, kind)         the property object, from the adder that belongs to the kind's name
///     Command(key, type, ...) puts the arguments on both stacks and executes the command
///     Note(...)               writes its arguments down, joined by colons; the meta's events go there as key:values
///     Heard()                 what was written down since the last call, joined by blanks
class Ui : public Core {
public:
    static constexpr int32_t kWindowId = 1;
    static constexpr char kWindowPath[] = "Assets/Res/UI/Window.prefab";
    /// Of what the window's widgets load.
    static constexpr char kWindowOwner[] = "window";

    Ui();

    /// Packs the template and the other files, loads it as scripts do, shows it and steps a frame. Once for each test.
    kiln::Handle<kiln::GameObject> OpenWindow(std::string json, ContentFiles files = {});
    void CloseWindow() { UIManager::UnloadWidget(kWindowId, kWindowOwner); }
    /// For a test that needs no bundles: spawns the tree under the root and makes it the scripts' `window`.
    kiln::Handle<kiln::GameObject> Show(std::string_view json);

    /// As the scripts' `Heard`.
    std::string Heard() { return Lua("return Heard()").ToString(); }

    Content content{*this};
    kiln::Handle<kiln::GameObject> uiRoot;
};

using UiTest = kiln::test::Fixture<Ui>;

}  // namespace zib::test
