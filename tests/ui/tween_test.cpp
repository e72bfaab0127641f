/*
 * Runs the tween functions of UIManager against a real window and samples the values they drive.
 * The fixture gives each test, and each row of the large table, a new window with its parts in Lua
 * globals. Time moves only through Step, so every expected number follows from duration, delay,
 * ease and loops. Later tests cover curves, sequences, punches, typing and missing targets.
 */
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;

class UiTweenTest : public zib::test::UiTest {
protected:
    void SetUp() override {
        // The parent is off the origin and the anchors off its centre, so that the three kinds of position differ.
        Lua(R"(
            UI, Linear = UIManager, Ease.Linear
            function V(x) return Vector3(x, 0, 0) end
            function Z(z) return Vector3(0, 0, z) end
        )");
        Reset();
    }

    // Starts over with a new window so that no value or tween target carries over from the
    // previous row. With its anchors in the parent's corner, the window's local x is -540 while
    // its world and anchored x are 0.
    void Reset() {
        // On the first call, from SetUp, the handle is still empty.
        DestroyImmediate(m_Window);
        m_Window = Show(R"({"rect": {"anchorMin": [0, 0], "anchorMax": [0, 0]},
            "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "Animator"}]})");
        // The globals must be set again because the old ones point into the window just destroyed.
        Lua("go, rect, image = window, window.transform, window:GetUGUIImage() group, ani = go:GetUGUICanvasGroup(), "
            "go:GetAnimator()");
    }

    Handle<GameObject> m_Window;
};

TEST_F(UiTweenTest, EachFunctionDrivesItsOwnValueWithItsOwnSettings) {
    struct Row {
        const char* call;
        // A Lua expression read after each step. Fractions are multiplied by 100 so that the
        // tolerance of 0.01 stays meaningful.
        const char* value;
        /// At once, and after half a second, a second and two and a half.
        std::vector<float> expected;
    };
    // From 10 to 20 in one second with a linear ease: halfway at 0.5, then held at the end.
    const std::vector<float> plain{10, 15, 20, 20};
    // The same tween after a delay of 0.5, so it is halfway at one second.
    const std::vector<float> delayed{10, 10, 15, 20};
    // InQuad is at 0.25 halfway, so 10 to 20 shows 12.5, and a second loop starts again from 10.
    // Where no ease is passed, 0.75 at the halfway point means easing out, as in
    // Kiln_TwynAnchorMoveY: 15 of 20. Rotating from 10 to 330 takes the short way through 350, but
    // FastBeyond360 goes the long way through 170. Kiln_TwynFloat waits 0.75 and runs for 0.5, so
    // at one second it is halfway: 10 + 20 * 0.75 = 25. Its setter is not called during the delay,
    // so the speed stays 1.
    const Row rows[] = {
        {"Kiln_TwynMove(rect, V(10), V(20), 1, Curve(), Linear, 1, true, false)", "rect.localPosition.x", plain},
        {"Kiln_TwynMove(go, V(10), V(20), 1, nil, Ease.InQuad, 3, true, true)",
         "rect.localPosition.x",
         {10, 12.5, 10, 12.5}},
        {"Kiln_TwynMoveWithDelay(go, V(10), V(20), 1, 0.5, nil, Linear, 1, true, true)", "rect.localPosition.x",
         delayed},
        {"Kiln_TwynMoveNoStartValue(go, V(0), 1, Linear, true, true, 0.5)",
         "rect.localPosition.x",
         {-540, -540, -270, 0}},
        {"Kiln_TwynMoveWorldPosition(go, V(10), V(20), 1, nil, Linear, 1, true, true)", "rect.position.x", plain},
        {"Kiln_TwynMoveWorldPositionWithDelay(go, V(10), V(20), 1, 0.5, nil, Linear, 1, true, true)", "rect.position.x",
         delayed},
        {"Kiln_TwynScale(go, V(10), V(20), 1, nil, Linear, 1, true, true)", "rect.localScale.x", plain},
        {"Kiln_TwynScaleWithDelay(go, V(10), V(20), 1, 0.5, nil, Linear, 1, true, true)", "rect.localScale.x", delayed},
        {"Kiln_TwynRotate(go, Z(10), Z(330), 1, nil, Linear, 1, true, true)",
         "rect.localEulerAngles.z",
         {10, 350, 330, 330}},
        {"Kiln_TwynRotateAdd(go, Z(10), Z(10), 1, Linear, 1, true, true)", "rect.localEulerAngles.z", plain},
        {"Kiln_TwynLocalRotWithDelay(go, Z(10), Z(330), 1, 0.5, RotateMode.FastBeyond360, Linear, 1, true, true)",
         "rect.localEulerAngles.z",
         {10, 10, 170, 330}},
        {"Kiln_TwynLocalRotLoop(go, Z(20), 1, 2, LoopType.Incremental)", "rect.localEulerAngles.z", {0, 15, 20, 40}},
        {"KilnTwynLocalRotate(go, Z(20), 1)", "rect.localEulerAngles.z", {0, 10, 20, 20}},
        {"Kiln_TwynLocalMove(rect, V(0), 1)", "rect.localPosition.x", {-540, -270, 0, 0}},
        {"KilnTwynLocalScale(rect, V(3), 1)", "rect.localScale.x", {1, 2, 3, 3}},
        {"Kiln_RectTwynMove(go, Z(10), Z(20), 1, nil, Linear, 1, true, true)", "rect.anchoredPosition3D.z", plain},
        {"Kiln_RectTwynMoveWithDelay(go, V(10), V(20), 1, 0.5, nil, Linear, 1, true, true)", "rect.anchoredPosition.x",
         delayed},
        {"Kiln_TwynAnchorMoveX(go, 20, 1, 0.5, Linear)", "rect.anchoredPosition.x", {0, 0, 10, 20}},
        {"Kiln_TwynAnchorMoveY(go, 20, 1, 0.5)", "rect.anchoredPosition.y", {0, 0, 15, 20}},
        {"Kiln_TwynAnchorMoveYLoop(go, 20, 1, 2, LoopType.Yoyo)", "rect.anchoredPosition.y", {0, 15, 20, 0}},
        {"Kiln_TwynPath(go, {V(30), V(20)}, 1, PathType.Linear, Linear, 1, true)", "rect.position.x", {0, 20, 20, 20}},
        {"Kiln_DoPathMoveWithDelay(go, Vector3(550, 960, 0), {V(20), V(99)}, 1, 1, 0.5, nil, Linear, 1, true, true, 0)",
         "rect.localPosition.x", delayed},
        {"Kiln_TwynLocalMovePath(go, {V(0)}, 1, function() rect.localPosition = V(7) end, true)",
         "rect.localPosition.x",
         {-540, -135, 7, 7}},
        {"Kiln_TwynAlpha(go, 0.1, 0.2, 1, 0.5, nil, Linear)", "image.color.a * 100", delayed},
        {"Kiln_TwynColor(image, Color(0.1, 0, 0), Color(0.2, 0, 0), 1, nil, Linear, 1, true, true)",
         "image.color.r * 100", plain},
        {"Kiln_TwynFade(go, 0.1, 0.2, 1, nil, Linear, 2, LoopType.Yoyo, true, true)",
         "image.color.a * 100",
         {10, 15, 20, 10}},
        {"Kiln_TwynFadeWithDelay(go, 0.1, 0.2, 1, 0.5, Linear, 1, true, true)", "group.alpha * 100", delayed},
        {"Kiln_TwynFade_CanvasGroup(group, 0, 1, 0.5, true)", "group.alpha", {1, 1, 0.25, 0}},
        {"Kiln_DoFillAmountTween(image, 0.1, 0.2, 1, 0.5, nil, Linear, 1, true, true)", "image.fillAmount * 100",
         delayed},
        {"Kiln_TwynFloat(function(value) ani.speed = value end, 10, 30, 0.5, 0.75)", "ani.speed", {1, 1, 25, 30}},
        {"Kiln_TwynFloat2(function(value) ani.speed = value end, 10, 20, 1, nil, Linear, 1, true, true)",
         "ani.speed",
         {1, 15, 20, 20}},
        {"Kiln_DoAnimatorSpeedTween(ani, 10, 20, 1, nil, Linear, 1, true, true)", "ani.speed", plain},
    };
    for (const Row& row : rows) {
        Reset();
        // A function that finds its target must return the tween; nil would fail here before any
        // sampling.
        Lua(Format("assert(UI.{0})", row.call));
        std::vector<float> seen;
        // Counts of quarter-second frames between samples, which add up to 0, 0.5, 1 and 2.5
        // seconds. The zero reads what the call itself has set before any frame runs.
        for (const int quarters : {0, 2, 2, 6}) {
            Step(quarters, 0.25f);
            seen.push_back(Lua(Format("return {0}", row.value)).As<float>());
        }
        EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(0.01f), row.expected)) << row.call;
    }
}

TEST_F(UiTweenTest, ACurveThatAScriptFillsReplacesTheEase) {
    // Lua's pairs gives the keys in no fixed order, so the curve has to cope with keys added out
    // of order. The tween is a global because the next chunk stops it.
    Lua(R"(
        local curve = Curve()
        for time, value in pairs{[0] = 0, [0.5] = 2, [1] = 1} do UI.Kiln_AddKeyframe(curve, time, value, 0, 0, 0.3, 0.3) end
        tween = UI.Kiln_TwynMove(go, V(0), V(10), 1, curve, Linear, 1, false, true)
        UI.Kiln_RegisterTweenCompleted(tween, function() Note('done') end)
    )");
    Step(1, 0.5f);
    // The curve is at 2 halfway, so x reaches 20 although the target is 10; the Linear ease is
    // ignored. Killing with true finishes the tween first, which puts x at the curve's last value,
    // 10, and runs the callback. Killing nil must do nothing.
    Lua("assert(rect.localPosition.x > 19.99) UI.Kiln_KillTweener(tween, true) UI.Kiln_KillTweener(nil, true)");
    Lua("assert(rect.localPosition.x == 10 and Heard() == 'done')");
}

TEST_F(UiTweenTest, SequencesPlayTheirTweensAndCallsInOrder) {
    // The first scale runs from 0 to 1 and the inserted one from 1.5 to 2.5, so the call at 1.25
    // finds the scale resting at 3. That call is added after the later tween, which shows that
    // time decides, not the order of insertion. The killed sequence must never report.
    Lua(R"(
        local sequence = UI.Kiln_CreateSequence(function() Note('end', rect.localScale.x) end)
        UI.Kiln_Append2Sequence(sequence, UI.KilnTwynLocalScale(rect, V(3), 1))
        UI.Kiln_Insert2Sequence(sequence, 1.5, UI.KilnTwynLocalScale(rect, V(5), 1))
        UI.Kiln_InsertCallBack2Sequence(sequence, 1.25, function() Note('between', rect.localScale.x) end)
        UI.Kiln_KillSequence(UI.Kiln_CreateSequence(Note), false)
    )");
    // Eleven quarters make 2.75 seconds, just past the sequence's end at 2.5.
    Step(11, 0.25f);
    EXPECT_EQ(Heard(), "between:3.0 end:5.0");
}

TEST_F(UiTweenTest, PunchesAndShakesComeBackAndTypingStartsOver) {
    // The shake is given no target, so it has to find the camera through its tag.
    SetGlobal("eye", Spawn(R"({"tag": "MainCamera", "components": [{"type": "Camera"}]})"));
    Lua(R"(
        label = GameObject('Label', rect):AddComponent(Text)
        UI.Kiln_TwynText(label, 'ab牌d', 1)
        UI.Kiln_TwynPunchScale(go, V(1), 1, 3, 0.5)
        UI.Kiln_TwynShakeCarmera(1, 5, 5, 0, 10, 90)
    )");
    // Early in the run the punch and the shake must both be visibly away from rest.
    Step(1, 0.15f);
    Lua("assert(rect.localScale.x > 1 and eye.transform.position ~= V(0))");
    Step(1, 1.35f);
    // At 1.5 seconds the punch and the shake, one second each, are over and have left no offset.
    // The typing is halfway through its second run; eased out that is 0.75 of four characters, so
    // three show, with the Chinese one counted whole.
    Lua("assert(rect.localScale.x == 1 and eye.transform.position == V(0) and label.text == 'ab牌', label.text)");
}

TEST_F(UiTweenTest, AMissingTargetIsLoggedAndLeavesNoTween) {
    // The name in a message need not be that of the function called: a missing target for
    // Kiln_TwynScaleWithDelay is logged under Kiln_TwynMove. Scripts may leave out trailing
    // arguments, as some of these rows do.
    const std::pair<const char*, const char*> rows[] = {
        {"Kiln_TwynScaleWithDelay(nil, V(0), V(0), 1, 0, nil, 1, 1)", "Kiln_TwynMove: Can't find GameObject"},
        {"Kiln_RectTwynMove(GameObject('Plain'), V(0), V(0), 1, nil, 1, 1)",
         "Kiln_RectTwynMove: Can't find RectTransform"},
        {"Kiln_TwynAnchorMoveX(nil, 0, 1, 0, 1)", "Kiln_TwynLocalMoveX: Can't find GameObject"},
        {"Kiln_TwynAlpha(rect, 0, 1, 1, 0, nil, 1)", "Kiln_TwynColor: Can't find Graphic"},
        {"Kiln_TwynFade(nil, 0, 1, 1, nil, 1, 1, 0)", "Kiln_TwynColor: obj == null"},
        {"Kiln_DoFillAmountTween(go, 0, 1, 1, 0, nil, 1, 1)", "Kiln_DoFillAmountTween: Can't find Image"},
        {"Kiln_TwynText(image, 'a', 1)", "Kiln_TwynColor: Can't find Text"},
        {"Kiln_TwynFade_CanvasGroup(image, 0, 1, 0, true)", "Kiln_TwynFade_CanvasGroup: Can't find CanvasGroup"},
        {"Kiln_TwynPath(nil, {V(1)}, 1, 0, 1, 1, true)", "Kiln_TwynPath: Can't find GameObject"},
    };
    for (const auto& [call, message] : rows) {
        EXPECT_TRUE(Lua(Format("return UI.{0}", call)).IsNil());
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith(message)));
    }
    // A tween that was started before its target was found missing would still be counted here.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace zib
