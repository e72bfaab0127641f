/*
 * Installs a prefab and a Lua loader, runs the program on them with scripted mouse input, and
 * judges it by exit status and output. LoadWidgetOkCallback binds the title and the click before
 * it shows the window. The click handler prints a line and unloads the widget, so that line shows
 * that the mouse reached the script.
 */
#include "platform/base/files.h"
#include "support/program/program.h"

namespace zib {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(ProgramWindows, AScriptOpensAWindowUnderTheBootScenesRootAndAClickClosesIt) {
    const test::Installation app({
        {"Assets/Res/UI/Shop.prefab", R"({"name": "Shop", "rect": {},
            "components": [{"type": "UIFoundation", "MetaArray": ["#:UIMeta"]},
                           {"type": "UIMeta", "BindElements": ["#Title:UIText", "#Buy:UIButton"]}],
            "children": [
                {"name": "Title", "rect": {},
                 "components": [{"type": "UIText", "BindMeta": "#", "m_UIBindInfo": [["title", 0, "Text"]]}]},
                {"name": "Buy", "rect": {"anchoredPosition": [0, -200]}, "components": [{"type": "Image"},
                    {"type": "UIButton", "BindMeta": "#", "m_UIBindInfo": [["OnBuy", 1, "Click"]]}]}]})"},
        {"lua/Loader.lua", R"(
            function LoadWidgetOkCallback(window, id)
                local meta = window:GetUIFoundation():AddMeta(0)
                local title = meta:AddString(0, DynamicPropertyType.Text)
                title:SetValue("Shop")
                meta:AttachLuaFunction(function(key)
                    print("clicked " .. key .. " in " .. title:GetValue())
                    UIManager.UnloadWidget(id, "shop")
                end)
                window:SetActive(true)
            end
            UIManager.RegLuaGlobalFunctions()
            UIDefine.GenerateUIData(10, "Assets/Res/UI/Shop.prefab")
            UIManager.LoadWidget(1, 10, "shop")
            return function() return true end
        )"},
    });
    const std::string input = app.Directory() / "input.json";
    // On a 1280 by 720 screen with its origin at the bottom left, the centre is (640, 360), and
    // Buy's offset of (0, -200) puts it at (640, 160).
    kiln::WriteFile(input, R"([{"frame": 90, "type": "MouseDown", "position": [640, 160]},
                               {"frame": 92, "type": "MouseUp", "position": [640, 160]}])");
    // 100 frames leave a few after the release in frame 92 for the script to close the window.
    const auto [status, output] = app.Run({"--frames", "100", "--input", input});

    EXPECT_EQ(status, 0);
    // The 1 is the number in OnBuy's binding; Shop is the title text read back through the
    // property.
    EXPECT_THAT(output,
                AllOf(HasSubstr("clicked 1 in Shop"), Not(HasSubstr("[Error]")), Not(HasSubstr("[Exception]"))));
}

}  // namespace
}  // namespace zib
