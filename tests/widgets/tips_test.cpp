/*
 * Places a tip bubble beside a target, and lifts tutorial targets above the rest of the interface
 * with a spotlight, a guide hand and click handling. The bubble cases move a target, resize the
 * box and compare positions after a frame. The tutorial cases call `TipsTargetMgr` and read back
 * what its Lua callbacks noted; a lift stays in force until `ResetUITopElement_CS`, so cases reset
 * before lifting again.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;

/// A bubble in a panel of 600 by 800: a red box with a vertical layout and a white arrow of 40 by 20 over it, and a
/// blue target of 100 by 50 beside them.
class ArrowTipsHolderTest : public WidgetTest {
protected:
    void SetUp() override {
        Show(R"({"rect": {}, "children": [
            {"name": "Tip", "rect": {"sizeDelta": [600, 800]},
             "components": [{"type": "ArrowTipsHolder", "_panelRT": "#Tip", "_arrowRT": "#Tip/Arrow",
                             "_contentRT": "#Tip/Box", "_pivotRT": "#Tip"}],
             "children": [
                {"name": "Box", "rect": {"sizeDelta": [200, 100]},
                 "components": [{"type": "Image", "color": "#FF0000"},
                                {"type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 20},
                                 "childControlWidth": true}],
                 "children": [{"name": "Words", "rect": {"sizeDelta": [200, 100]}}]},
                {"name": "Arrow", "rect": {"sizeDelta": [40, 20]}, "components": [{"type": "Image"}]}]},
            {"name": "Target", "rect": {"sizeDelta": [100, 50]}, "components": [{"type": "Image", "color": "#0000FF"}]}]})");
        // The Lua `Show` follows the target first and resizes the box second, because the holder
        // waits for a change of size before it places anything. Hence each call must pass a width
        // different from the one before: 199, 200.5, 200, 201. `Layer` tells whether placement has
        // happened: 'UIHide' before, 'UI' after.
        Lua(R"(
            local tip = window.transform:Find('Tip')
            holder, box, arrow = tip:GetComponent(ArrowTipsHolder), tip:Find('Box'), tip:Find('Arrow')
            target = window.transform:Find('Target')
            function Layer() return Layers.LayerToName(tip.gameObject.layer) end
            function Show(x, y, width)
                target.anchoredPosition = Vector2(x, y)
                holder:FollowObject(target.gameObject)
                box.sizeDelta = Vector2(width, 100)
            end
        )");
    }
};

TEST_F(ArrowTipsHolderTest, TheBoxGoesToTheSideAwayFromTheTargetAndCoversTheArrow) {
    Lua("holder:FollowObject(target.gameObject)");
    Step(3);
    Lua("assert(Layer() == 'UIHide', 'nothing is placed until the box changes its size')");

    // The target lies in the upper half of the panel, so the box goes below it. Centres of target
    // and arrow are 65 apart: 25 + 10 for their half heights and 30 of free space. The arrow is
    // then at y 35 and the box at -6, with its top edge at 44, just under the arrow's top edge at
    // 45.
    Lua("Show(50, 100, 199)");
    Step();
    const kiln::Vector2 target = CenterOf("Target");
    const Pixels shown = Pixels::OfScreen();
    EXPECT_THAT(shown.At(static_cast<int>(target.x), static_cast<int>(target.y)), IsColor(kBlue));
    // The box reaches behind the arrow here, so white also proves that the arrow is drawn over it.
    EXPECT_THAT(shown.At(static_cast<int>(target.x), static_cast<int>(target.y) - 65), IsColor(kWhite)) << "the arrow";
    EXPECT_THAT(shown.At(static_cast<int>(target.x), static_cast<int>(target.y) - 150), IsColor(kRed)) << "the box";
    Lua(R"(assert(Layer() == 'UI')
           assert(holder._arrowAngle == 180)
           Near(arrow.localPosition, Vector3(50, 100 - 35 - 30, 0))
           Near(box.localPosition, Vector3(50, 35 - 50 + 9, 0)))");

    // The mirrored case, with the box above. The arrow is at y -35 and spans -45 to -25; the box
    // is at -4 with its bottom edge at -54, so it covers the arrow completely.
    Lua("Show(-100, -100, 200.5)");
    Step();
    Lua(R"(assert(holder._arrowAngle == 0)
           Near(arrow.localPosition, Vector3(-100, -100 + 35 + 30, 0))
           Near(box.localPosition, Vector3(-100, -35 + 50 - 19, 0)))");

    // A margin of 30 would put the left edge of the box at -270, but the arrow's left edge is at
    // -290 - 20 = -310. The box may not leave the arrow behind, so its left edge stays at -310 and
    // its centre at -210.
    Lua("Show(-290, -100, 200)");
    Step();
    // Pushed toward the margin only as far as the arrow allows.
    Lua("Near(box.localPosition.x, -290 - 20 + 100)");
    // Centred on the target, the box would start at -300.5. The arrow starts at -220, which leaves
    // room for the full margin: the left edge moves to -270 and the centre to -169.5.
    Lua("Show(-200, -100, 201)");
    Step();
    Lua("Near(box.localPosition.x, -300 + 30 + 100.5)");
}

TEST_F(ArrowTipsHolderTest, ABoxTooWideForThePanelWrapsAtTheWidestItMayBe) {
    // 540 is the panel's 600 less 30 on either side. A box of exactly that width is accepted as it
    // is; one unit more triggers the wrapping.
    Lua("assert(holder:GetMaxContentWidth() == 540) Show(0, 100, 540)");
    Step();
    Lua("assert(Layer() == 'UI') Show(0, 100, 541)");
    Step();
    // When wrapping, the layout group gives up control of the child's width, and the words are set
    // to 540 less the padding of 10 and 20. At the full permitted width the box can only sit in
    // the middle, even though the target could be followed elsewhere.
    Lua(R"(local layout = box:GetComponent(VerticalLayoutGroup)
           assert(not layout.childControlWidth)
           Near(box:Find('Words').rect.width, 540 - 30)
           Near(box.localPosition.x, 0))");
}

/// A tutorial layer with its spotlight over three targets, each with a button, registered by one `TipsTarget` under
/// the tip 7, and a fourth under the tips 7 and 9 by another.
class TipsTargetTest : public WidgetTest {
protected:
    void SetUp() override {
        std::string targets;
        for (int i = 1; i <= 4; ++i) {
            // The centres come out at x -250, -50, 150 and 350. Doubled braces are literal ones
            // for the formatter, and the trailing comma is needed because more children follow in
            // the list.
            targets +=
                kiln::Format(R"({{"name": "T{0}", "rect": {{"sizeDelta": [100, 50], "anchoredPosition": [{1}, 0]}},
                "components": [{{"type": "Image"}}, {{"type": "Button", "transition": "None"}}]}},)",
                             i, -450 + 200 * i);
        }
        // T4 is listed twice because `Other` has two ids, one place for each; under tip 7 it is
        // still lifted only once. The layer lies over the targets, so its image has
        // `raycastTarget` off to let clicks through.
        Show(R"({"rect": {}, "children": [)" + targets + R"(
            {"name": "Marks", "components": [{"type": "TipsTarget", "_tipsId": [7], "FixedPosTarget": ["#T1", "#T2", "#T3"]}]},
            {"name": "Other", "components": [{"type": "TipsTarget", "_tipsId": [9, 7], "FixedPosTarget": ["#T4", "#T4"],
                                              "ShowEffectObj": ["#T4"]}]},
            {"name": "Layer", "rect": {"sizeDelta": [1000, 1000]},
             "components": [{"type": "Image", "raycastTarget": false, "material": {"type": "Material", "shaderName": "UI/FocusMask"}},
                            {"type": "FocusAnimation", "imgTransForm": "#Layer"}, {"type": "TipsTargetMgr"}]}]})");
        // The callbacks turn what the manager reports into words for Heard(): one 'bounds' for a
        // measured target, 'close' when a tip ends. `Order` needs the Canvas that a target has
        // while it is lifted, so calling it after a reset would raise an error.
        Lua(R"(
            t = {}
            for i = 1, 4 do t[i] = window.transform:Find('T' .. i).gameObject end
            focus = window.transform:Find('Layer'):GetComponent(FocusAnimation)
            TipsTargetMgr.SetLuaFunc(function(id, bounds) Note('bounds', id, table.concat(bounds, ',')) end,
                                     function(ids) Note('unreg') end, function() Note('close') end)
            function Spotlit() return focus.target and focus.target.gameObject.name or 'none' end
            function Order(i) return t[i]:GetComponent(Canvas).sortingOrder end
        )");
    }
};

TEST_F(TipsTargetTest, TargetsRegisterByTheirPositionsAndGoWithTheirWholeLists) {
    // Tip 8 is unknown: looking it up gives nil and toggling its effect is harmless. Destroying
    // `Marks` removes the whole list of tip 7, including T4, which `Other` had added, while the
    // list of tip 9 stays.
    Lua(R"(
        assert(TipsTargetMgr.GetUITopElementFromMap(7) == t[1] and TipsTargetMgr.GetUITopElementFromMap(9) == t[4])
        assert(TipsTargetMgr.GetUITopElementFromMap(8) == nil)
        TipsTargetMgr.ShowUIEffectElementFromMap(9, false)
        assert(not t[4].activeSelf)
        TipsTargetMgr.ShowUIEffectElementFromMap(8, true)
        Object.Destroy(window.transform:Find('Marks').gameObject)
    )");
    // Object.Destroy takes effect at the end of the frame, so the lists can be checked only after
    // a step.
    Step();
    Lua("assert(TipsTargetMgr.GetUITopElementFromMap(7) == nil and TipsTargetMgr.GetUITopElementFromMap(9) == t[4])");
}

TEST_F(TipsTargetTest, ATipLiftsItsTargetsInOrderAndTheSpotlightGoesToTheFocusedOne) {
    // Sorting orders count up from the 100 passed in, following the order of registration. The
    // last argument is the position of the focused target, counted from 1.
    Lua("TipsTargetMgr.PutUIElementToTopByFP(7, 'UI', 100, false, nil, 1)");
    Lua("assert(Order(1) == 100 and Order(2) == 101 and Order(3) == 102 and Order(4) == 103)");
    EXPECT_EQ(Heard(),
              "bounds:7:-250.0,0.0,100.0,50.0 bounds:7:-50.0,0.0,100.0,50.0 bounds:7:150.0,0.0,100.0,50.0 "
              "bounds:7:350.0,0.0,100.0,50.0");
    Lua("assert(Spotlit() == 'T1', 'a focused target keeps the spotlight whatever follows it')");
    StepSeconds(1);

    mouse.Click(CenterOf("T2"));
    EXPECT_EQ(Heard(), "close");
    // The reset takes away both the added Canvas and the click handling, so the same click is
    // silent afterwards.
    Lua("TipsTargetMgr.ResetUITopElement_CS() assert(t[2]:GetComponent(Canvas) == nil)");
    mouse.Click(CenterOf("T2"));
    EXPECT_EQ(Heard(), "");

    // 4 is the last valid position. 5 is past the end, and 0 and -1 are below the start; these
    // lift the targets but light none. The closing Heard() discards the notes of this round.
    for (const auto& [focus, lit] : {std::pair(4, "T4"), {5, "none"}, {-1, "none"}, {0, "none"}}) {
        Lua(kiln::Format("TipsTargetMgr.PutUIElementToTopByFP(7, 'UI', 100, false, nil, {0})", focus));
        EXPECT_EQ(Lua("return Spotlit()").ToString(), lit) << focus;
        Lua("TipsTargetMgr.ResetUITopElement_CS()");
        Heard();
    }
}

TEST_F(TipsTargetTest, TargetsMayRefuseClicksAndTheGuideHandGoesToOne) {
    // With nil in place of `{1}`, as in the case before, a click on T2 closes the tip. Here both
    // targets are clicked and a single 'close' is expected.
    Lua("TipsTargetMgr.PutUIElementToTopByFP(7, 'UI', 100, false, {1}, -1)");
    Heard();
    mouse.Click(CenterOf("T2"));
    mouse.Click(CenterOf("T1"));
    EXPECT_EQ(Heard(), "close") << "the second target takes no clicks";
    Lua("TipsTargetMgr.ResetUITopElement_CS()");

    // The hand is handed over by eSetPos before the lift, whose fourth argument is now true. The
    // final 0 on the stack means the first target: this position counts from 0, unlike the focus
    // position, which counts from 1.
    Lua(R"(
        hand = GameObject('Hand')
        hand:AddComponent(RectTransform)
        hand:AddComponent(UISetPosComponent)
        hand.transform.parent = window.transform
        -- The hand, its offset, turn and direction, and the position of the target that gets it.
        for i, value in ipairs({hand, 0, 0, 0, 1, 0}) do LuaCommandStack.SyncStack[i] = value end
        hand:GetComponent(UISetPosComponent):Execute(EnumUISetPosComponentCMDType.eSetPos)
        TipsTargetMgr.PutUIElementToTopByFP(7, 'UI', 100, true, nil, -1)
    )");
    Heard();
    mouse.Click(CenterOf("T3"));
    EXPECT_EQ(Heard(), "") << "only the hand's target closes the tip";
    mouse.Click(CenterOf("T1"));
    EXPECT_EQ(Heard(), "close");
    Lua("TipsTargetMgr.ResetUITopElement_CS()");
    // The hand is gone only after a further frame, so the check cannot follow the reset directly.
    Step();
    Lua("assert(UIManager.CheckObjectHasBeenDestoryed(hand), 'the hand goes with the lift')");
}

TEST_F(TipsTargetTest, WeakTipsLiftOneOrTwoTargetsAndNeedTheirHand) {
    // Kind 0 lifts nothing. Kind 2 lifts the first target alone and carries on without a hand.
    Lua("TipsTargetMgr.SetWeakTipsByFP(7, 0, 'UI', 50) assert(t[1]:GetComponent(Canvas) == nil)");
    Lua("TipsTargetMgr.SetWeakTipsByFP(7, 2, 'UI', 50)");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a missing hand is only warned of";
    Lua("assert(Order(1) == 50 and t[2]:GetComponent(Canvas) == nil)");
    Lua("TipsTargetMgr.ResetUITopElement_CS() assert(t[1]:GetComponent(Canvas) == nil)");
}

TEST_F(TipsTargetTest, AWeakTipWhoseSecondTargetIsGoneTapsTheFirst) {
    // Tip 11 is filled by script, so no `TipsTarget` owns its list. DestroyImmediate removes T2 at
    // once and leaves a dead second entry, with which a two-target tip is then started.
    Lua(R"(
        hand = GameObject('Hand')
        hand:AddComponent(RectTransform)
        hand:AddComponent(UISetPosComponent)
        local pivot = GameObject('Pivot')
        pivot:AddComponent(Animation)
        pivot.transform.parent = hand.transform
        hand.transform.parent = window.transform
        for i, value in ipairs({hand, 0, 0, 0, 1, 0}) do LuaCommandStack.SyncStack[i] = value end
        hand:GetComponent(UISetPosComponent):Execute(EnumUISetPosComponentCMDType.eSetPos)
        TipsTargetMgr.AddUITopElementToMap(11, t[1])
        TipsTargetMgr.AddUITopElementToMap(11, t[2])
        Object.DestroyImmediate(t[2])
        TipsTargetMgr.SetWeakTipsByFP(11, EnumUISetPosComponentCMDType.eWeakTipsTwo, 'UI', 50)
    )");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Heard(), "") << "the tip goes on";
    // The tip falls back to a single target: the hand becomes a child of T1, and the animation on
    // its `Pivot` child is on.
    Lua(R"(assert(Order(1) == 50)
           assert(hand.transform.parent == t[1].transform, 'the hand taps the target that is left')
           assert(hand.transform:Find('Pivot'):GetComponent(Animation).enabled))");
    Lua("TipsTargetMgr.ResetUITopElement_CS() assert(t[1]:GetComponent(Canvas) == nil)");
}

TEST_F(TipsTargetTest, AGoneTargetIsReportedAndNotMeasured) {
    // The destroyed target is also the focused one, so no spotlight may appear.
    Lua("Object.DestroyImmediate(t[2]) TipsTargetMgr.PutUIElementToTopByFP(7, 'UI', 100, false, nil, 2)");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ModifyRenderLayer, Error"));
    // The 'close' stands where the bounds of T2 would have been. The remaining targets are still
    // measured, so one dead entry does not stop the loop.
    EXPECT_EQ(Heard(),
              "bounds:7:-250.0,0.0,100.0,50.0 close bounds:7:150.0,0.0,100.0,50.0 bounds:7:350.0,0.0,100.0,50.0");
    Lua("assert(Spotlit() == 'none')");
    Lua("assert(#TipsTargetMgr.GetCanClickElements(window.transform:Find('Layer').gameObject) == 0)");
}

}  // namespace
}  // namespace zib::test
