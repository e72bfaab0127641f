/*
 * Plays short clips through the animation widgets and checks poses, timed Lua calls and drawn
 * pixels. Widget binds the widgets in order, Command addresses them by that index, and Step
 * advances frames whose effect is then read back through Lua or from the screen. The expected
 * positions rest on a frame of 1/60 second: Slide covers 60 units in one second, so 20 frames move
 * it by 20.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using testing::ElementsAre;
using testing::HasSubstr;

class ClipWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        // Slide's tangents of 60 keep its motion linear, x = 60 * t, so positions follow from
        // frame counts. Its event at 0.9 reaches the script as 0:Open through the AnimCustomEvent
        // binding on legacy.
        Open(
            R"({"name": "Legacy", "components": [{"type": "Animation", "clips": ["@Assets/Res/Slide.anim",
                    {"name": "Bob", "wrapMode": "Loop", "tracks": [{"field": "localPosition.y", "keys": [[0, 0], [1, 9]]}]}]}, {"type": "UIAnimation"}]},
                {"name": "Machine", "components": [{"type": "Animator", "controller": "@Assets/Res/Machine.controller"}, {"type": "UIAnimator"}]},
                {"name": "Bare", "components": [{"type": "UIAnimator"}]})",
            {{"Assets/Res/Slide.anim",
              R"({"tracks": [{"field": "localPosition.x", "keys": [[0, 0, 60, 60], [1, 60, 60, 60]]}],
                  "events": [{"time": 0.9, "functionName": "OnAnimCustomEvent"}]})"},
             {"Assets/Res/Machine.controller",
              R"({"parameters": [["Go", "Trigger"], ["Ready", "Bool"], ["Seat", "Int", 2]],
                  "layers": [{"states": [{"name": "Idle"}, {"name": "Slide", "clip": "@Assets/Res/Slide.anim"}],
                              "anyState": [{"to": "Slide", "conditions": [["Go"]]}]}]})"}});
        Lua(R"(
            legacy, machine = Widget('Legacy', UIAnimation, 'AnimCustomEvent'), Widget('Machine', UIAnimator)
            CMD = UIAnimationCMDType
            function At(time, name, single, onDisable)
                Command(0, CMD.AddAnimActionEvent, 'Slide', time, function() Note(name) end, single, onDisable)
            end
        )");
    }
};

TEST_F(ClipWidgetTest, ALegacyClipFreezesPlaysAndReverses) {
    // Bob loops, yet StopAtLast shows its last key, 9, instead of wrapping round to 0.
    Lua("Command(0, CMD.StopAtLast, 'Bob') Near(legacy.transform.localPosition.y, 9)");
    Lua("Command(0, CMD.StopAtLast, 'Slide') Near(legacy.transform.localPosition.x, 60) Command(0, CMD.Reset, "
        "'Slide')");
    // Reset leaves the clip at its start without playing it, so x is still 0 ten frames later.
    Step(10);
    Lua("Near(legacy.transform.localPosition.x, 0) Command(0, CMD.Reverse, 'Slide')");
    // Reverse starts from the end: 20 frames take x from 60 down to 40 and pass the event at 0.9
    // on the way, which is heard once.
    Step(20);
    EXPECT_NEAR(Lua("return legacy.transform.localPosition.x").Number(), 40, 1.5);
    EXPECT_EQ(Heard(), "0:Open");
    Lua("Command(0, CMD.Play, 'Slide', 'true')");
    Step(20);
    EXPECT_NEAR(Lua("return legacy.transform.localPosition.x").Number(), 20, 1.5);
}

TEST_F(ClipWidgetTest, TimedCallsFireOnceUntilTheWidgetIsShownAgain) {
    // A time of -1 stands for the end of the clip, which is why 'end' is heard after the event at
    // 0.9.
    Lua("At(-1, 'end', true) At(0.5, 'repeating', false) Command(0, CMD.Play, 'Slide', 'true')");
    StepSeconds(3);
    EXPECT_EQ(Heard(), "repeating 0:Open end");
    // 'end' was added as single and is gone once it has fired; 'repeating' stays and fires again
    // in the new showing.
    Lua("window:SetActive(false) window:SetActive(true) Command(0, CMD.Play, 'Slide', 'true')");
    StepSeconds(3);
    EXPECT_EQ(Heard(), "repeating 0:Open");

    // The one behind a call that fires and leaves is looked at again in the next frame.
    Lua("At(0.2, 'first', true) At(0.2, 'second', true) Command(0, CMD.Play, 'Slide', 'true')");
    std::string heard;
    // Stopping at the first frame that reports anything makes two calls fired in one frame show up
    // as 'first second' and fail the check.
    for (int frame = 0; frame < 60 && heard.empty(); ++frame) {
        Step();
        heard = Heard();
    }
    EXPECT_EQ(heard, "first");
    Step();
    EXPECT_EQ(Heard(), "second");
}

TEST_F(ClipWidgetTest, DisablingFiresEveryPendingCallThatAskedForIt) {
    Lua("At(0.8, 'a', true, true) At(0.8, 'b', true, true) At(0.8, 'c', true, false) Command(0, CMD.Play, 'Slide')");
    StepSeconds(0.5f);
    // At 0.5 seconds a, b and c still wait for 0.8. Hiding fires a and b, which asked for it, but
    // not c. The call added just before hiding has had no frame in which its clip was seen
    // playing, so it stays silent too.
    Lua("At(0.8, 'never seen playing', true, true) window:SetActive(false) window:SetActive(true)");
    StepSeconds(2);
    EXPECT_EQ(Heard(), "a b");

    Lua("Command(0, CMD.AddAnimActionEvent, 'Slide', 0, function() Object.DestroyImmediate(window) end, true) At(0, "
        "'late')");
    Step(3);
    EXPECT_EQ(Heard(), "");
}

TEST_F(ClipWidgetTest, AnAnimatorTakesParametersAndStates) {
    // CMD now holds the animator's commands, and At reads that same global but addresses widget 0,
    // so this test adds its timed call directly. Resetting the parameters returns Seat to the
    // controller's default of 2, not to 0.
    Lua(R"(
        animator, CMD = machine:GetComponent(Animator), UIAnimatorCMDType
        Command(1, CMD.SetBool, 'Ready', 1)
        Command(1, CMD.SetInt, 'Seat', 4)
        assert(animator:GetBool('Ready') and animator:GetInteger('Seat') == 4)
        assert(not animator:HasParameterOfType(AnimatorParameterType.Bool, 'Seat'))
        AnimationHelper.ResetAnimatorParameter(animator)
        assert(animator:GetInteger('Seat') == 2)

        Command(1, CMD.Play, 'Idle', 0)
        assert(animator.speed == 0)
        Command(1, CMD.SetTrigger, 'Go')
        assert(animator.speed == 1, 'an absent speed is not 0')
        Command(1, CMD.AddAnimActionEvent, 'Slide', 0.2, function() Note('called') end, true)
    )");
    // The Go trigger leads from any state into Slide; 0.3 seconds pass the call at 0.2 but not the
    // clip's event at 0.9.
    StepSeconds(0.3f);
    EXPECT_EQ(Heard(), "called");
    // Enable looks for the text 'true', so the boolean true switches the animator off. Bare has no
    // Animator, so a command to it only logs an error.
    Lua(R"(
        Command(1, CMD.SetToLastFrame)
        Near(machine.transform.localPosition.x, 60)
        Command(1, CMD.Enable, true)
        assert(not animator.enabled, 'only the text counts')
        Widget('Bare', UIAnimator)
        Command(2, CMD.Play, 'Idle')
    )");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("m_Animation missiong")));
}

TEST_F(WidgetTest, ASkeletonIsLoadedSkinnedAndPlayedByCommand) {
    // Only the red skin supplies the slot's scales attachment, so nothing red is drawn before
    // SetSkin. Left and Right hold the body still at x -100 and 100, so the drawn position tells
    // which animation is showing.
    Open(R"({"name": "Fish", "rect": {}, "components": [{"type": "SkeletonGraphic"}, {"type": "UISpine"}]})",
         {{"Assets/Res/Red.png", Content::Picture(kRed, 20, 20)},
          {"Assets/Res/Fish.asset", R"({"type": "SkeletonDataAsset", "texture": "@Assets/Res/Red.png",
              "bones": [{"name": "body"}], "slots": [{"name": "skin", "bone": "body", "attachment": "scales"}],
              "skins": [{"name": "default"}, {"name": "red", "attachments": [{"slot": "skin", "name": "scales"}]}],
              "animations": [{"name": "Left", "bones": [{"bone": "body", "x": [[0, -100], [1, -100]]}]},
                             {"name": "Right", "bones": [{"bone": "body", "x": [[0, 100], [1, 100]]}]}]})"}});
    const auto shownX = [&] { return Pixels::OfScreen().BoundsOf(kRed).Center().x - CenterOf("Fish").x; };
    LuaAndLoad("Widget('Fish', UISpine) CMD = UISpineCMDType Bind(0, 'SkeletonDataAsset'):SetValue('Fish.asset')");
    Lua("Command(0, CMD.SetSkin, 'red') Command(0, CMD.PlayAnimation, 'Left', 'true', 0)");
    Step(5);
    EXPECT_NEAR(shownX(), -100, 1);
    Lua("Command(0, CMD.SetMixAnimation, 'Left', 'Right', 1) Command(0, CMD.PlayMixAnim, 'Right', 'true')");
    // Half of the one-second mix puts the body midway, (-100 + 100) / 2 = 0. One frame shifts it
    // by about 200 / 60 = 3.3, which the tolerance of 5 covers.
    StepSeconds(0.5f);
    EXPECT_NEAR(shownX(), 0, 5);
}

}  // namespace
}  // namespace zib::test
