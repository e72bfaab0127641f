/*
 * Clicks, drags and types on widgets with simulated input and compares what their Lua bindings
 * report. Widget binds the named events and numbers the widgets from 0 in the order of binding;
 * their reports start with that number, and Bind uses it to set a value on the same widget. Heard
 * empties the record, so an expected string covers only what happened since the last read. The tab
 * tests share a fixture of one group and four tabs, one of them the group's template.
 */
#include "widget_test.h"

namespace zib::test {
namespace {

using kiln::Vector2;
using testing::HasSubstr;

// Top comes later in the list, so it covers Below and gets the click first. Below has its
// cool-down set to 0, while Top keeps the default.
constexpr std::string_view kTwoButtons = R"(
    {"name": "Below", "rect": {}, "components": [{"type": "Image"}, {"type": "UIButton", "clickCd": 0}]},
    {"name": "Top", "rect": {}, "components": [{"type": "Image"}, {"type": "UIButton"}]})";

TEST_F(WidgetTest, AButtonDropsClicksDuringItsCoolDown) {
    Open(kTwoButtons);
    Lua(R"(
        button = Widget('Top', UIButton, 'OnPointerDown', 'OnPointerUp', 'Click')
        button.onClick:AddListener(function() Note('listener') end)
    )");
    // The order is pointer down, pointer up, the onClick listener, then the script's Click, which
    // also carries the object.
    constexpr std::string_view kWholeClick = "0 0 listener 0:Top (GameObject)";
    const auto click = [&] {
        mouse.Click(CenterOf("Top"));
        return Heard();
    };
    EXPECT_EQ(click(), kWholeClick);
    // After 0.3 seconds Top is still cooling, so press and release are reported without a click;
    // 0.1 later it accepts one again. Switching the button off and on ends the cool-down at once.
    StepSeconds(0.3f);
    EXPECT_EQ(click(), "0 0");
    StepSeconds(0.1f);
    EXPECT_EQ(click(), kWholeClick);
    Lua("button.enabled = false button.enabled = true");
    EXPECT_EQ(click(), kWholeClick);

    Lua("Bind(0, 'Interactable'):SetValue(false)");
    StepSeconds(1);
    EXPECT_EQ(click(), "");
    // The added listener destroys the window, so the script's Click, which would follow the
    // listeners, is not sent.
    Lua("button.interactable = true button.onClick:AddListener(function() Object.DestroyImmediate(window) end)");
    EXPECT_EQ(click(), "0 0 listener");
}

TEST_F(WidgetTest, AButtonsHoleIsGivenAsHeightThenWidth) {
    Open(kTwoButtons);
    // The last two numbers are height 10 and width 40. An offset of (30, 5) falls in the hole and
    // reaches Below; (5, 30) is too high for it and stays with Top.
    Lua(R"(
        local at = Widget('Top', UIButton, 'Click').transform.position
        Widget('Below', UIButton, 'OnPointerDown', 'Click')
        Bind(0, 'ButtonPassThroughRect'):SetValue(at.x, at.y, 10, 40)
    )");
    mouse.Click(CenterOf("Top") + Vector2(30, 5));
    EXPECT_EQ(Heard(), "1 1:Below (GameObject)");
    mouse.Click(CenterOf("Top") + Vector2(5, 30));
    EXPECT_EQ(Heard(), "0:Top (GameObject)");
}

TEST_F(WidgetTest, ARaycasterPassesEverythingUntilItHasARectangle) {
    Open(std::string(kTwoButtons) +
         R"(, {"name": "Veil", "rect": {}, "components": [{"type": "Image"}, {"type": "PassEventRaycaster"}]})");
    Lua(R"(
        veil = Widget('Veil', PassEventRaycaster)
        Widget('Top', UIButton, 'OnPointerUp')
        Widget('Below', UIButton, 'OnPointerUp')
    )");
    // Without a rectangle both buttons behind the veil hear the release. OnlyTop limits that to
    // the first one, and once a rectangle is set, a click outside it passes to neither.
    mouse.Click(CenterOf("Veil"));
    EXPECT_EQ(Heard(), "1 2");
    Lua("veil.OnlyTop = true");
    mouse.Click(CenterOf("Veil"));
    EXPECT_EQ(Heard(), "1");
    Lua("Bind(0, 'PassEventEffectRect'):SetValue(0, 0, 5, 5)");
    mouse.Click(CenterOf("Veil"));
    EXPECT_EQ(Heard(), "");
}

class TabTest : public WidgetTest {
protected:
    void SetUp() override {
        constexpr std::string_view kTab =
            R"({"name": "TabN", "rect": {"anchoredPosition": [0, N00]}, "children": [{"name": "On"}, {"name": "Off"}],
            "components": [{"type": "Image"}, {"type": "UITabButton", "m_TabIdx": N, "m_Group": "#Group", "OnGo": "#TabN/On", "OffGo": "#TabN/Off"}]},)";
        std::string nodes;
        // Every capital N in the template is replaced, so no other text in it may contain one. For
        // "4" this gives Tab4, m_TabIdx 4 and a y of 400.
        for (const char* number : {"4", "5", "6", "7"}) nodes += kiln::ReplaceAll(kTab, "N", number);
        Open(nodes + R"({"name": "Group", "components": [{"type": "UITabButtonGroup", "TemplateTabButton": "#Tab4"}]})",
             {{"Assets/Res/On.anim",
               R"({"tracks": [{"component": "UITabButton", "field": "m_IsOn", "keys": [[0, 1], [1, 1]]}]})"}});
        Lua("group = Widget('Group', UITabButtonGroup, 'OnValueChange') function Tab(n) return Find('Tab' .. n, "
            "UITabButton) end");
    }
};

TEST_F(TabTest, OneTabIsOnAndTheOldOneReportsFirst) {
    // ToggleOn counts positions from 0 and does not use m_TabIdx. The template Tab4 is not part of
    // the group, so among 5, 6 and 7 position 1 is Tab6.
    Lua("Bind(0, 'ToggleOn'):SetValue(1) assert(Tab(6).OnGo.activeSelf and not Tab(6).OffGo.activeSelf)");
    EXPECT_EQ(Heard(), "0:true:6");
    mouse.Click(CenterOf("Tab7"));
    EXPECT_EQ(Heard(), "0:false:6 0:true:7");
    mouse.Click(CenterOf("Tab7"));
    EXPECT_EQ(Heard(), "0:true:7") << "the only tab that is on stays on";
    // Only the tab being set keeps quiet; Tab7, which goes off because of it, still reports.
    // SetAllTogglesOff then clears the last tab even though allowSwitchOff is false.
    Lua("Tab(5):SetWithOutCallback(true)");
    EXPECT_EQ(Heard(), "0:false:7");
    Lua("group:SetAllTogglesOff() assert(not group:AnyTogglesOn() and not group.allowSwitchOff)");
    EXPECT_EQ(Heard(), "0:false:5");
    EXPECT_THAT(LuaError("group:NotifyToggleOn(Tab(4))"), HasSubstr("is not part of TabButtonGroup"));
}

TEST_F(TabTest, AClickBindingLeavesTheChoiceToTheScript) {
    Lua("Widget('Tab5', UITabButton, 'Click')");
    // With a Click binding of its own the tab reports as widget 1 and does not switch itself on;
    // the script has to set isOn.
    mouse.Click(CenterOf("Tab5"));
    EXPECT_EQ(Heard(), "1");
    Lua("assert(not Tab(5).isOn)");
}

TEST_F(TabTest, AClipThatTurnsATabOnIsHeardOnce) {
    // Reading Heard here discards the report of Tab5 going on.
    Lua("Tab(5).isOn = true Heard()");
    const auto clip = ResourceManager::Instance().GetAssetSync<kiln::Object>("Assets/Res/On.anim", kWindowOwner);
    SetGlobal("clip", clip);
    // The clip writes m_IsOn directly and keeps writing it while it plays. The tab has to notice
    // the change, have Tab5 switched off and report just once.
    Lua("local player = Tab(6).gameObject:AddComponent(Animation) player:AddClip(clip, 'On') player:Play('On')");
    Step(5);
    EXPECT_EQ(Heard(), "0:false:5 0:true:6");
}

TEST_F(WidgetTest, InputFieldsDropdownsAndSlidersTalkToTheScript) {
    Open(
        R"({"name": "Field", "rect": {}, "components": [{"type": "Text"}, {"type": "UIInputField", "textComponent": "#Field:Text"}]},
            {"name": "Choice", "rect": {}, "components": [{"type": "UIDropdown", "options": ["a", "b"], "value": 1}]},
            {"name": "Slider", "rect": {}, "components": [{"type": "UISlider"}]})");
    Lua("Widget('Field', UIInputField, 'OnInputBegain', 'OnInputValueChanged', 'OnInputEnd') Bind(0, "
        "'Text'):SetValue('a')");
    EXPECT_EQ(Heard(), "0:a");
    // End puts the caret behind the 'a' wherever the click placed it, so typing gives 'ab'. Return
    // ends the input and causes the last report.
    mouse.Click(CenterOf("Field") + Vector2(45, 40));
    mouse.PressKey(kiln::KeyCode::End);
    mouse.Type("b");
    mouse.PressKey(kiln::KeyCode::Return);
    EXPECT_EQ(Heard(), "0 0:ab 0");

    Lua("Widget('Choice', UIDropdown, 'OnDropdownChanged').value = 0");
    EXPECT_EQ(Heard(), "1:0");
    // The value 12 is limited to 10, the upper end of the range set just before.
    Lua(R"(
        local slider = Widget('Slider', UISlider)
        Bind(2, 'SliderRange'):SetValue(0, 10)
        Bind(2, 'SliderValue'):SetValue(12)
        assert(slider.value == 10)
    )");
}

TEST_F(WidgetTest, DragsReportStepsPlacesAndOneSwipe) {
    Open(
        R"({"name": "Pad", "rect": {}, "components": [{"type": "Image"}, {"type": "UIDrag"}, {"type": "UIPanelDrag", "sensitivity": 25}]})");
    Lua("drag = Widget('Pad', UIDrag, 'OnBeginDrag', 'OnDrag', 'OnEndDrag') Widget('Pad', UIPanelDrag, 'OnDrag')");
    const auto drag = [&](std::initializer_list<float> stops) {
        mouse.Press(CenterOf("Pad"));
        for (float x : stops) mouse.MoveTo(CenterOf("Pad") + Vector2(x, 0));
        mouse.Release();
        return Heard();
    };
    // UIDrag reports the length of each step: going from -20 to -45 gives -25. UIPanelDrag ignores
    // the first -20, which is below its sensitivity of 25, reports -25 and then stays silent until
    // the next press.
    EXPECT_EQ(drag({-20, -45, -90}), "0 0:(-20, 0) 0:(-25, 0) 1:-25.0 0:(-45, 0) 0");
    // With RootTrans set, UIDrag reports places relative to it instead of steps, so the second
    // stop reads 40 and not 10.
    Lua("drag.RootTrans = drag.transform");
    EXPECT_EQ(drag({30, 40}), "0 0:(30, 0) 1:30.0 0:(40, 0) 0");
    EXPECT_THAT(LuaError("Bind(0, 'Text'):SetValue('x')"), HasSubstr("not implemented"));
}

TEST_F(WidgetTest, IdlenessIsReportedOncePerPeriod) {
    Open(R"({"name": "Watch", "components": [{"type": "UIOperateCheck"}]})");
    Lua("Widget('Watch', UIOperateCheck, 'OnOperateTimeOut') Bind(0, 'OperateTarTime'):SetValue(1)");
    // Setting the target time does not start the watch; OperateInit does. Three idle seconds then
    // give one report, not three.
    StepSeconds(2);
    EXPECT_EQ(Heard(), "");
    Lua("Bind(0, 'OperateInit'):SetValue(true)");
    StepSeconds(3);
    EXPECT_EQ(Heard(), "0");
    // Each click restarts the count: 0.8 seconds stay short of 1 every time, and 0.3 more make 1.1
    // since the last click.
    for (int i = 0; i < 3; ++i) {
        mouse.Click({1, 1});
        StepSeconds(0.8f);
    }
    EXPECT_EQ(Heard(), "");
    StepSeconds(0.3f);
    EXPECT_EQ(Heard(), "0");
}

TEST_F(WidgetTest, PressFeedbackTakesTurnsAndGoesOnToItsLoop) {
    // Each clip holds one constant scale equal to the number in its file name, so the scale shows
    // which clip ran last.
    const auto clip = [](int scale) {
        return kiln::ReplaceAll(R"({"tracks": [{"field": "localScale.x", "keys": [[0, N], [0.1, N]]}]})", "N",
                                std::to_string(scale));
    };
    Open(R"({"name": "Button", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
            {"type": "UGUIScaleEffectUnit", "RootScale": true, "RevertToLoop": true, "PointerDownAnim": "@Assets/Res/2.anim",
             "PointerUpAnim": "@Assets/Res/3.anim", "PointerUpResetAnim": "@Assets/Res/4.anim", "PointerLoopAnim": "@Assets/Res/5.anim"}]})",
         {{"Assets/Res/2.anim", clip(2)},
          {"Assets/Res/3.anim", clip(3)},
          {"Assets/Res/4.anim", clip(4)},
          {"Assets/Res/5.anim", clip(5)}});
    const auto scale = [&] { return window->FindChild("Button")->GetTransform().LocalScale().x; };
    // Releases alternate between PointerUpAnim, 3, and PointerUpResetAnim, 4; left alone, the
    // button goes on to the loop at 5.
    for (float released : {3, 4, 3}) {
        mouse.Press(CenterOf("Button"));
        EXPECT_FLOAT_EQ(scale(), 2);
        mouse.Release();
        EXPECT_FLOAT_EQ(scale(), released);
    }
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(scale(), 5);
    Lua("group = window:AddComponent(CanvasGroup) group.interactable = false");
    mouse.Press(CenterOf("Button"));
    EXPECT_FLOAT_EQ(scale(), 5) << "the canvas group has the button disabled";
    mouse.Release();
    Lua("Object.DestroyImmediate(group)");

    // After hiding and showing, the scale is 1 and no longer the loop's 5, and with the button not
    // interactable a click starts no clip.
    Lua("local button = Find('Button', Button) button.interactable = false window:SetActive(false) "
        "window:SetActive(true)");
    mouse.Click(CenterOf("Button"));
    EXPECT_FLOAT_EQ(scale(), 1);
}

}  // namespace
}  // namespace zib::test
