/*
 * Puts a row of three buttons on an open table, clicks them with a finger and a mouse, and
 * compares the calls that reach the scripts, with their order, against expected strings. Those
 * calls collect in a record that Asked() returns and empties, so each check covers what happened
 * since the previous read. The last test leaves input aside: it loads two card faces into the
 * bones of an animated object and compares the sprite names with those the table's resource
 * helpers give.
 */
#include "support/table/table.h"

namespace zib::test {
namespace {

using kiln::Vector2;
using kiln::test::ScreenCenterOf;

class TableInputTest : public TableTest {
protected:
    void SetUp() override {
        // The table must be open before the spawn, which hangs the buttons under tableObject, and
        // before the Lua lookup, which starts from window.
        OpenTable();
        // The buttons are 100 wide with centres at -150, 0 and 150, which leaves gaps of 50, so
        // the centre of one never touches its neighbour.
        Spawn(R"({"name": "Chooser", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [500, 100]},
                  "components": [{"type": "TouchEventMgr"}],
                  "children": [
                    {"name": "Red", "rect": {"anchoredPosition": [-150, 0], "sizeDelta": [100, 100]},
                     "components": [{"type": "Image", "color": "#D63031"}, {"type": "ChooseColor", "colorIdx": 1}]},
                    {"name": "Blue", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [100, 100]},
                     "components": [{"type": "Image", "color": "#2962D6"}, {"type": "ChooseColor", "colorIdx": 4}]},
                    {"name": "Third", "rect": {"anchoredPosition": [150, 0], "sizeDelta": [100, 100]},
                     "components": [{"type": "Image"}, {"type": "ScoutChoosePlayer", "playerIdx": 3}]}]})",
              tableObject->GetTransform());
        // A Lua global, because CenterOf and the tests look the buttons up from later chunks,
        // where a local would be gone.
        Lua("chooser = window.transform:Find('Chooser')");
        // Empties the record, so that calls made while the table opened don't show up in a test's
        // first check.
        Asked();
    }

    std::string Asked() { return Lua("return Asked()").ToString(); }

    // Looks the child up in Lua by name and projects it to the screen. The name must be one of
    // chooser's children, since the result is used without a check.
    Vector2 CenterOf(std::string_view name) {
        return ScreenCenterOf(
            *Lua(kiln::Format("return chooser:Find('{0}').gameObject", name)).As<kiln::Handle<kiln::GameObject>>());
    }

    kiln::test::Pointer mouse{*this};
};

TEST_F(TableInputTest, ANewTapReportsTheTopObjectUnderItOnce) {
    // The press alone makes the report. The button's own call waits for the release below.
    finger.Press(CenterOf("Red"));
    EXPECT_EQ(Asked(), "OnScreenClickHandle:0:Red");
    finger.MoveTo(CenterOf("Red") + Vector2(5, 0), 3);
    mouse.Click(CenterOf("Blue"));
    EXPECT_EQ(Asked(), "OnChooseColor:4")
        << "the button hears the click, but a finger that stays down is not new, and the mouse counts only without one";
    // The release ends the click on Red, so its colour 1 arrives now, without a second report of
    // the object.
    finger.Release();
    EXPECT_EQ(Asked(), "OnChooseColor:1");

    // The same mouse click as before, but with no finger down it also counts as a tap, and the tap
    // is noted before the button's call.
    mouse.Click(CenterOf("Blue"));
    EXPECT_EQ(Asked(), "OnScreenClickHandle:0:Blue OnChooseColor:4");
    mouse.Click(Vector2(20, 20));
    EXPECT_EQ(Asked(), "") << "nothing there";
    SetGlobal("third", CenterOf("Third"));
    // Handing the point straight to the component presses no button, so the record has the tap but
    // no DoScoutChoose.
    Lua("chooser:GetComponent(TouchEventMgr):OnFingerDown(third)");
    EXPECT_EQ(Asked(), "OnScreenClickHandle:0:Third");
}

TEST_F(TableInputTest, ButtonsTellTheScriptsTheirColourOrSeat) {
    // With the tap component off, the record is free of OnScreenClickHandle. The listener on Red
    // writes to the same record, which is how its order against the button's own call can be seen.
    Lua(R"(chooser:GetComponent(TouchEventMgr).enabled = false
           UIEvent.ButtonOnClick(chooser:Find('Red'):GetComponent(ChooseColor), function()
               CardTableMgr.CallLuaGameplayInterface('Listener')
           end))");
    mouse.Click(CenterOf("Red"));
    EXPECT_EQ(Asked(), "Listener OnChooseColor:1") << "its listeners first";
    mouse.Click(CenterOf("Blue"));
    EXPECT_EQ(Asked(), "OnChooseColor:4") << "also without listeners";
    mouse.Click(CenterOf("Third"));
    EXPECT_EQ(Asked(), "DoScoutChoose:3");
}

TEST_F(TableInputTest, TheSeagullsBonesShowTwoCardsFaces) {
    // The child names must match the paths in the helper's fields below: bone("A") yields the
    // Front that "#A/Front:UIImage" refers to.
    const auto bone = [](std::string_view name) {
        return R"({"name": ")" + std::string(name) + R"(", "rect": {}, "children": [
        {"name": "Front", "rect": {}, "components": [{"type": "UIImage"}]},
        {"name": "Cornel", "rect": {}, "components": [{"type": "UIImage"}]},
        {"name": "Func", "rect": {}, "components": [{"type": "UIImage"}]}]})";
    };
    Spawn(R"({"name": "Seagull", "rect": {},
        "components": [{"type": "Animator", "controller": {"parameters": [["Steal", "Trigger"]],
                                                          "layers": [{"states": [{"name": "Idle"}]}]}},
                       {"type": "UISpineHelper", "BoneA": "#A", "BoneB": "#B",
                        "BoneAFront": "#A/Front:UIImage", "BoneACornel": "#A/Cornel:UIImage", "BoneAFunc": "#A/Func:UIImage",
                        "BoneBFront": "#B/Front:UIImage", "BoneBCornel": "#B/Cornel:UIImage", "BoneBFunc": "#B/Func:UIImage"}],
        "children": [)" +
              bone("A") + "," + bone("B") + "]}",
          tableObject->GetTransform());
    // Both functions join their names in the order front, func, corner, or the comparison would
    // fail. GetCardFrontRes returns func before front, so Expected swaps them. An image without a
    // sprite counts as '-'.
    Lua(R"(seagull = window.transform:Find('Seagull')
           helper = seagull:GetComponent(UISpineHelper)
           function Faces(bone)
               local names = {}
               for _, part in ipairs({'Front', 'Func', 'Cornel'}) do
                   local sprite = seagull:Find(bone .. '/' .. part):GetComponent(UIImage).sprite
                   names[#names + 1] = sprite and sprite.name or '-'
               end
               return table.concat(names, ' ')
           end
           function Expected(type)
               local _, func, front = CardResHelper.GetCardFrontRes(type)
               local _, corner = CardResHelper.GetCardCornerRes(type, false)
               return table.concat({mgr:GetUseCardRes(front), mgr:GetUseCardRes(func), mgr:GetUseCardRes(corner)}, ' ')
           end)");
    Lua("helper:SetBonesState(false)");
    // Finishing the loads first means that a load begun by mistake would show up as a sprite name
    // instead of '-'.
    content.FinishLoads();
    EXPECT_TRUE(
        Lua("return not seagull:Find('A').gameObject.activeSelf and not seagull:Find('B').gameObject.activeSelf")
            .As<bool>());
    EXPECT_EQ(Lua("return Faces('A') .. ' ' .. Faces('B')").ToString(), "- - - - - -") << "nothing loads";

    Lua("helper:SetBonesState(true)  helper:SetBonesImage(110, 203)");
    // The sprites arrive by loading, so the names can be compared only after this.
    content.FinishLoads();
    EXPECT_EQ(Lua("return Faces('A')").ToString(), Lua("return Expected(110)").ToString());
    EXPECT_EQ(Lua("return Faces('B')").ToString(), Lua("return Expected(203)").ToString());
    Lua("helper:TriggerSkillAnim('Steal')");
    // A trigger stays set until a transition uses it up. The controller has one state and no
    // transitions, so it can still be read here.
    EXPECT_TRUE(Lua("return seagull:GetComponent(Animator):GetBool('Steal')").As<bool>());
}

}  // namespace
}  // namespace zib::test
