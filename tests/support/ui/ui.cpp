/*
 * Sets up the UI root and the scripts' side of windows for UI tests. The constructor spawns the
 * root, sets the globals and then runs the scripts that define the helpers. A window opened from a
 * package or spawned directly is handed to scripts by `LoadWidgetOkCallback`, which sets `window`
 * and `meta`; `Bind` and `Command` then work on that `meta`.
 */
#include "support/ui/ui.h"

#include "platform/device/screen.h"
#include "ui/ui_define.h"

namespace zib::test {
namespace {

constexpr std::string_view kRoot = R"({"name": "UIManager", "layer": "UI",
    "components": [{"type": "UIManager", "CommonUIRoot": "#Root"}],
    "children": [{"name": "Root", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
                 {"name": "Events", "components": [{"type": "EventSystem"}]}]})";

// Both stack names share one table, so it is emptied in place and never replaced. `Command(1, 3,
// 'a', 2.5)` leaves 'a' at 1 and 2.5 at 2, then executes type 3 on property 1. A window without a
// foundation leaves `meta` empty, so `Bind` fails there.
constexpr std::string_view kScripts = R"(
    local notes = {}
    function Note(...)
        local parts = table.pack(...)
        for i = 1, parts.n do parts[i] = tostring(parts[i]) end
        notes[#notes + 1] = table.concat(parts, ':')
    end
    function Heard()
        local heard = table.concat(notes, ' ')
        notes = {}
        return heard
    end

    function Bind(key, kindName)
        local kind = assert(DynamicPropertyType[kindName], kindName)
        return meta[UIFoundationDynamic.luaProp[kind]](meta, key, kind)
    end

    local stack = {}
    local function clear() for i in pairs(stack) do stack[i] = nil end end
    LuaCommandStack = {Stack = stack, SyncStack = stack, Clear = clear}
    CommandStack.Instance:Init()
    function Command(key, type, ...)
        clear()
        table.move({...}, 1, select('#', ...), 1, stack)
        Bind(key, 'CMD'):Execute(type)
    end

    function LoadWidgetOkCallback(view)
        window = view
        window:SetActive(true)
        local foundation = window:GetUIFoundation()
        meta = foundation and foundation:GetOneMeta()
        if not meta then return end
        foundation:SetOwnerId(windowOwner)
        meta:AttachLuaFunction(function(key, _, ...) Note(key, ...) end)
    end
    UIManager.RegLuaGlobalFunctions()
)";

}  // namespace

Ui::Ui() {
    kiln::Screen::SetNativeSize(1080, 1920);
    uiRoot = Spawn(kRoot)->FindChild("Root");
    SetGlobal("uiRoot", uiRoot);
    SetGlobal("windowOwner", kWindowOwner);
    Lua(kScripts);
}

kiln::Handle<kiln::GameObject> Ui::OpenWindow(std::string json, ContentFiles files) {
    // `files` is the caller's copy; an entry already under the window's path is replaced.
    files[kWindowPath] = std::move(json);
    content.Boot(files);
    UIDefine::GenerateUIData(kWindowId, kWindowPath);
    UIManager::LoadWidget(kWindowId, kWindowId, "window");
    // The global `window` is read only after the loads are done, since the callback sets it.
    content.FinishLoads();
    Step();
    return Lua("return window").As<kiln::Handle<kiln::GameObject>>();
}

kiln::Handle<kiln::GameObject> Ui::Show(std::string_view json) {
    const kiln::Handle<kiln::GameObject> window = Spawn(json, uiRoot->GetTransform());
    Env().Globals()["LoadWidgetOkCallback"].As<kiln::Function>().Call(window);
    Step();
    return window;
}

}  // namespace zib::test
