/*
 * Checks the layout, fading, following, tweening and tutorial hand components by sending them
 * commands and bound values from Lua. Widget fetches a component and makes it reachable by number,
 * in the order of the calls and starting at 0; Command and Bind then take that number, so
 * reordering the Widget calls would send values to the wrong component. Step and StepSeconds let
 * frames pass between Lua chunks, which separates what takes effect at once from what needs time.
 */
#include "widget_test.h"

namespace zib::test {
namespace {

TEST_F(WidgetTest, LayoutCommandsTuneTheirGroups) {
    Open(R"({"name": "Grid", "rect": {}, "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}],
             "components": [{"type": "GridLayoutGroup", "constraint": "FixedColumnCount"}, {"type": "UIGridLayout", "m_Layout": "#Grid"}]},
            {"name": "Row", "rect": {}, "components": [{"type": "HorizontalLayoutGroup"}, {"type": "UIHorizontalLayout", "m_Layout": "#Row"}]},
            {"name": "Column", "rect": {}, "components": [{"type": "VerticalLayoutGroup"}, {"type": "UIVerticalLayout", "m_Layout": "#Column"}]})");
    // The numbers after the flag are left, right, top and bottom padding, then the spacing. With
    // one column, B sits below A: x is 1 + 50, and y is the top padding 3, A's height 100, the gap
    // 20 and half of B. A false flag turns the group off and ignores the 9s, so the bottom padding
    // stays 4. Row and Column run through the same steps as numbers 1 and 2; the anchor value 8
    // leaves the alignment at 4, and a command must not raise once m_Layout is nil.
    Lua(R"(
        local grid, CMD = Widget('Grid', UIGridLayout).m_Layout, UIGridLayoutCMDType
        Command(0, CMD.Layout, true, 1, 2, 3, 4, 10, 20)
        Command(0, CMD.ColumCt, 1)
        Command(0, CMD.Refresh)
        Near(Find('Grid/B', RectTransform).anchoredPosition, Vector2(1 + 50, -(3 + 100 + 20 + 50)))
        Command(0, CMD.Layout, false, 9, 9, 9, 9, 9, 9)
        assert(not grid.enabled and grid.padding.bottom == 4)
        Command(0, CMD.Enable, false, true)
        assert(grid.enabled, 'the flag is the second argument')

        for key, widget in ipairs({Widget('Row', UIHorizontalLayout), Widget('Column', UIVerticalLayout)}) do
            local group = widget.m_Layout
            Command(key, 1, true, 1, 2, 3, 4, 5)
            assert(group.padding.right == 2 and group.spacing == 5)
            Command(key, 2, 7)
            Bind(key, 'LayoutTextAnchor'):SetValue(4)
            Bind(key, 'LayoutTextAnchor'):SetValue(8)
            Bind(key, 'LayoutEnable'):SetValue(false)
            assert(group.spacing == 7 and group.childAlignment == 4 and not group.enabled)
            widget.m_Layout = nil
            Command(key, 1, true)
        end
    )");
}

TEST_F(WidgetTest, AFadedOutGroupLetsThePointerThrough) {
    Open(R"({"name": "Veil", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "UICanvasGroup"}]})");
    // Alpha 0 stops the group from blocking the pointer, while 0.01 is enough to block it again.
    // The zero sent through the integer property leaves the group as it was.
    Lua(R"(
        local group = Widget('Veil', UICanvasGroup):GetComponent(CanvasGroup)
        Bind(0, 'Alpha'):SetValue(0)
        assert(not group.blocksRaycasts)
        Bind(0, 'Alpha'):SetValue(0.01)
        meta:AddInt(0, DynamicPropertyType.Alpha):SetValue(0)
        assert(group.blocksRaycasts and group.alpha > 0)
    )");
}

TEST_F(WidgetTest, FollowersKeepUpWithTheirTargets) {
    Open(R"({"name": "Follower", "rect": {}, "components": [{"type": "UIFollowComponent"}]},
            {"name": "A", "rect": {"anchoredPosition": [100, 0]}, "components": [{"type": "UIViewObject"}],
             "children": [{"name": "Badge", "rect": {"anchoredPosition": [0, 100]}, "components": [{"type": "UIFollowRotate", "tarTrans": "#A"}]},
                          {"active": false, "rect": {"anchoredPosition": [900, 0]}}]},
            {"name": "B", "rect": {"anchoredPosition": [-200, 0]}, "components": [{"type": "UIViewObject"}]})");
    // Follower, A and B become 0, 1 and 2. Command 3 sets an offset of 5 that is added to each
    // position. Following A aims at the middle of A and its Badge, halfway between y 0 and 100,
    // hence 50; the inactive child at 900 does not count, or x would not be 105.
    Lua(R"(
        place = Widget('Follower', UIFollowComponent).transform
        target = Widget('A', UIViewObject).transform
        Widget('B', UIViewObject)
        a, b = Bind(1, 'AnchorPosition'), Bind(2, 'AnchorPosition')
        Command(0, 3, 5, 0)
        Command(0, 1, a)
        Near(place.anchoredPosition, Vector2(105, 50))
        a:SetValue(300, 0)
    )");
    // The new position of A reaches the follower with the next frame, not inside SetValue.
    Step();
    // Command 2 travels from one bound position to the other in a second. It uses the positions
    // themselves, so y drops from 50 to 0.
    Lua("Near(place.anchoredPosition, Vector2(305, 50)) Command(0, 2, a, b, 1) Near(place.anchoredPosition, "
        "Vector2(305, 0))");
    // Moving A during the journey must not spoil its end, which is B's -200 plus the offset 5. The
    // Badge answers A's turn of 30 with 330, so it stays upright.
    Lua("a:SetValue(0, 0) target.localEulerAngles = Vector3(0, 0, 30)");
    StepSeconds(1.1f);
    Lua("Near(place.anchoredPosition, Vector2(-195, 0)) Near(Find('A/Badge', Transform).localEulerAngles.z, 330)");
}

TEST_F(WidgetTest, TweenPropertiesReplaceEachOtherExceptAnchoredMoves) {
    Open(R"({"name": "Box", "rect": {}, "components": [{"type": "UIViewObject"}]})");
    Lua(R"(
        box = Widget('Box', UIViewObject).transform
        Bind(0, 'TweenSize'):SetValue(0, 0, 1)
        Bind(0, 'TweenAnchorPos'):SetValue(100, 0, Ease.Linear, 1)
        Bind(0, 'TweenScale'):SetValue(2, 2, 2, 0.25)
    )");
    StepSeconds(0.5f);
    // The size is still 100 because the scale tween replaced the size tween before a frame passed.
    // The anchored move survived and is halfway to 100, and the scale finished after a quarter of
    // a second.
    Lua("Near(box.sizeDelta.x, 100) Near(box.anchoredPosition.x, 50) Near(box.localScale.x, 2)");
}

TEST_F(WidgetTest, TweenExtensionsAreMethodsOfWhatTheyMove) {
    Open(
        R"({"name": "A", "rect": {"anchoredPosition": [10, 20], "sizeDelta": [70, 150]}, "components": [{"type": "Image"}]},
            {"name": "B", "rect": {"anchoredPosition": [60, 0]}, "components": [{"type": "Image", "fillAmount": 0},
                {"type": "TwynnCurveEntity", "obj": "#B", "curves": [[[0, 0, 1, 1], [1, 1, 1, 1]]]}]})");
    // The move along x keeps the y of 20 that it found when it was made, so the 999 written
    // afterwards is overwritten.
    Lua(R"(
        a, b, filler = Find('A', RectTransform), Find('B', RectTransform), Find('B', TwynnCurveEntity)
        assert(a.gameObject:DoFade(0, 1, 1) == nil)
        a.gameObject:DOAnchorMoveX(100, 1)
        a:DOSizeY(0, 200, 1):SetEase(Ease.Linear)
        a:GetComponent(Image):DOFade(0, 0.5, 1)
        b:DOEllipseMove(math.pi, Vector3(10, 0, 0), 50, 30, 1):SetEase(Ease.Linear)
        a.anchoredPosition = Vector2(0, 999)
        filler:SetConfig(2)
        filler:StartPlay()
    )");
    StepSeconds(0.5f);
    // Halfway, the height is between 150 and 200, and the width keeps 70 despite the 0 passed for
    // it. The ellipse is at a quarter turn: (10 + 50 * 0, 30 * 1). The straight curve over 2
    // seconds has reached 0.25.
    Lua(R"(
        Near(a.sizeDelta, Vector2(70, 175))
        Near(b.anchoredPosition, Vector2(10, 30))
        Near(b:GetComponent(Image).fillAmount, 0.25)
        filler:Reset()
    )");
    StepSeconds(1);
    // The fill is still 0 a second after Reset, so Reset also stops the playing.
    Lua(R"(
        Near(a.anchoredPosition, Vector2(100, 20))
        Near(a:GetComponent(Image).color.a, 0.5)
        Near(b.localEulerAngles.z, 90)
        Near(b:GetComponent(Image).fillAmount, 0)
    )");
}

TEST_F(WidgetTest, TheTutorialHandTapsAndSwipes) {
    Open(
        R"({"name": "Hand", "components": [{"type": "UISetPosComponent"}], "children": [{"name": "Pivot", "components": [{"type": "Animation"}]}]},
            {"name": "Target"})");
    // The middle of the 100 by 40 area is (50, -20), as y runs downwards there; the offset (1, 2)
    // from eSetPos makes it (51, -18). The mirrored scale of -1 also outlasts the second call. A
    // swipe needs a moving hand, so its tap animation is turned off.
    Lua(R"(
        guide = Find('Hand', UISetPosComponent)
        meta.BindElements[1], hand = guide, guide.transform
        Command(0, EnumUISetPosComponentCMDType.eSetPos, guide.gameObject, 1, 2, 45, -1)
        guide:SetWeakTipAnim(Find('Target', Transform).gameObject, {0, 0, 100, 40}, {}, 2)
        assert(hand.parent.name == 'Target' and hand.localScale.x == -1)
        Near(hand.localPosition, Vector3(51, -18, 0))
        assert(not pcall(guide.SetPos, guide, nil, {1, 2}))
        guide:SetWeakTipAnim(nil, {0, 0}, {100, 0}, 1)
        assert(not hand:Find('Pivot'):GetComponent(Animation).enabled)
    )");
    StepSeconds(1.5f + 0.75f);
    Lua("assert(hand.localPosition.x > 70 and hand.localPosition.x < 80)");
    // Tapping again must end the swipe: five frames later the hand still rests on the area's
    // middle.
    Lua("guide:SetWeakTipAnim(nil, {0, 0, 100, 40}, nil, 2)");
    Step(5);
    Lua("Near(hand.localPosition, Vector3(51, -18, 0))");
}

}  // namespace
}  // namespace zib::test
