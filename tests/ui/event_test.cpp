/*
 * Covers the life of Lua listeners on UI events: registering, firing, removal by handle, and a
 * fresh start after the Lua environment is disposed. UIEvent functions return handles that count
 * up from 1, and the tests rely on that numbering. Listeners report through Note, and Heard
 * returns the notes joined by spaces, with a note's values joined by colons. Reading them also
 * empties them, so each check sees only what came after the last one.
 */
#include "core/scripts/lua_host_manager.h"
#include "platform/toolkit/events/execute_events.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;

using UiEventTest = zib::test::UiTest;

TEST_F(UiEventTest, EachKindOfListenerHearsItsEventUntilItsHandleIsGivenBack) {
    // Each row fires once with the listener and once after its handle is returned, so a second
    // note would show a failed removal. The toggle has no click event, yet registering on it still
    // uses up handle 3. Its two flips there bring isOn back to false, which is why the later
    // toggle row hears true.
    Lua(R"(
        local function new(class) return GameObject('Control', uiRoot.transform):AddComponent(class) end
        local button, colour, input = new(Button), new(ChooseColor), new(InputField)
        local toggle, dropdown, tab = new(Toggle), new(Dropdown), new(UITabButton)
        UIManager.Kiln_UGUIDropdownSetOptions(dropdown, {'a', 'b', skipped = 'c'})
        local rows = {
            {'ButtonOnClick', button, function() button.onClick:Invoke() end, 'heard'},
            {'ButtonOnClick', colour, function() colour.onClick:Invoke() end, 'heard'},
            {'ButtonOnClick', toggle, function() toggle.isOn = not toggle.isOn end, ''},
            {'InputOnValueChanged', input, function() input.text = input.text .. 'x' end, 'heard:x'},
            {'InputOnSubmit', input, function() input.onEndEdit:Invoke('done') end, 'heard:done'},
            {'ToggleOnValueChanged', toggle, function() toggle.isOn = not toggle.isOn end, 'heard:true'},
            {'DropdownOnValueChanged', dropdown, function() dropdown.value = 1 - dropdown.value end, 'heard:1'},
            {'TabButtonOnValueChanged', tab, function() tab.onValueChanged:Invoke(false) end, 'heard:false'},
        }
        for handle, row in ipairs(rows) do
            local name, control, fire, heard = table.unpack(row)
            assert(UIEvent[name](control, function(...) Note('heard', ...) end) == handle)
            fire()
            UIManager.Kiln_UnRegisterLuaFun(handle)
            fire()
            assert(Heard() == heard, name)
        end
    )");
}

TEST_F(UiEventTest, AListenerMayBeRemovedWhileItsEventFiresOrAfterItsWidgetIsGone) {
    // Listener 1 removes itself and listener 2 in the middle of the call. The expected 1 3 4 shows
    // that 2 is dropped before its turn and that the shrinking list does not make 3 or 4 miss
    // theirs.
    Lua(R"(
        button = GameObject('Buy', uiRoot.transform):AddComponent(Button)
        UIEvent.ButtonOnClick(button, function() Note(1) UIEvent.UnRegEventLuaFun(1) UIEvent.UnRegEventLuaFun(2) end)
        for handle = 2, 4 do UIEvent.ButtonOnClick(button, function() Note(handle) end) end
        button.onClick:Invoke()
        assert(Heard() == '1 3 4')
        Object.Destroy(button.gameObject)
    )");
    // Destroy takes effect with the frame, so the button is really gone before handle 3 is
    // returned.
    Step();
    Lua("UIEvent.UnRegEventLuaFun(3)");
    UIManager::ClearAllLuaUIEventRefrence();
    Lua("UIEvent.UnRegEventLuaFun(4)");
    // Exactly one complaint is allowed. It belongs to handle 4, returned after everything was
    // cleared; handle 3 was still known although its widget had been destroyed.
    EXPECT_THAT(Logged(), testing::Contains(testing::StartsWith("cannot find")).Times(1));
}

TEST_F(UiEventTest, APassedEventReachesTheControlsBelowThatAreReallyUnderThePointer) {
    // From the bottom up.
    const auto window = Show(R"({"rect": {}, "children": [
        {"name": "Plain", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "HitByChild", "rect": {}, "components": [{"type": "Button"}],
         "children": [{"rect": {}, "components": [{"type": "Image"}]}]},
        {"name": "Aside", "rect": {"sizeDelta": [2, 2]}, "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"rect": {}, "components": [{"type": "Image"}]}]},
        {"name": "Passer", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}, {"type": "PassEventRaycaster"}]},
        {"name": "Top", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    Lua(R"(for _, button in ipairs(window:GetComponentsInChildren(Button)) do
        UIEvent.ButtonOnClick(button, function() Note(button.name) end)
    end)");
    const auto event = Make<PointerEventData>();
    // The pointer is 20 to the right of the centre at 540. Aside is only 2 wide, so it is left out
    // even though its child is hit; HitByChild has no graphic of its own but is reached through
    // its child. Passer is skipped, and so is Top, the event's current target.
    event->position = {560, 960};
    event->pointerCurrentRaycast.gameObject = window->FindChild("Top");
    UIManager::PassEvent(*event, EventKind::PointerClick, false);
    EXPECT_EQ(Heard(), "HitByChild Plain");
    // With the last argument true the event stops at the first control that takes it, counted from
    // the top.
    UIManager::PassEvent(*event, EventKind::Submit, true);
    EXPECT_EQ(Heard(), "HitByChild");
}

}  // namespace
}  // namespace zib

namespace zib {
namespace {

using RestartTest = zib::test::UiTest;

TEST_F(RestartTest, ASecondEnvironmentStartsWithNothingOfTheFirst) {
    // The path is read before it is written, so state kept from an earlier run would show up as
    // "Windows/Seven 2" instead of "nil 1".
    constexpr std::string_view kRun = R"(
        local button = GameObject('Control', uiRoot.transform):AddComponent(Button)
        local known = UIDefine.GetHWndPath(7)
        UIDefine.GenerateUIData(7, 'Windows/Seven')
        return tostring(known) .. ' ' .. UIEvent.ButtonOnClick(button, function() end))";
    EXPECT_EQ(Lua(kRun).ToString(), "nil 1");
    LuaHostManager::DisposeLuaEnv();
    // Globals went with the old environment, so the root must be handed to the new one before the
    // script can run again.
    SetGlobal("uiRoot", uiRoot);
    EXPECT_EQ(Lua(kRun).ToString(), "nil 1");
}

}  // namespace
}  // namespace zib
