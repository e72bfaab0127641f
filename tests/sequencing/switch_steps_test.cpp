/*
 * Runs a timeline of one-shot steps against a small set of props and checks what each one
 * switches, plays or asks for. SetUp spawns the props below the table under the paths that kRefs
 * binds, and replaces the vibration and sound callbacks with Lua functions that write to the
 * shared asked list. The single test then walks the clock through the clips' starts at 0, 0.1,
 * 0.2, 0.3 and 0.4, reading objects directly and callbacks through HeardAfter. Some clips are
 * wrong on purpose, and their errors are compared at the end.
 */
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/events/graphic_raycaster.h"
#include "step_table.h"
#include "support/sound/wave.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;

// The asset text is given without its outer braces: {{{2}}} is an escaped brace on either side of
// argument 2. Clip(0.2f, 0.1f, R"("type": "X")") gives [0.2, 0.1, {"type": "X"}].
std::string Clip(float start, float length, std::string_view asset) {
    return Format(R"([{0}, {1}, {{{2}}}])", start, length, asset);
}

// Pairs of binding key and node path under the table. A clip's BindObject is one of these keys, so
// a prop renamed in SetUp must be renamed here too.
constexpr std::string_view kRefs = R"(["Anim", "Props/Anim"], ["Ctl", "Props"], ["Btn", "Props/Btn"],
                                      ["Ray", "Props/Ray"], ["Box", "Props/Box"], ["Fish", "Props/Fish"])";

ContentFiles Timelines() {
    const auto effects = [](std::string_view clips) { return StepTable::Timeline("GroupEffectTrack", clips, kRefs); };
    return {
        {"Assets/Res/Sound/Ding.wav", kiln::test::WaveFile(0.2f)},
        {"Assets/Res/Steps/Switches.asset",
         effects(Clip(0, 0.1f, R"("type": "AnimationPlayFrameAsset", "BindObject": "Anim", "AnimName": "Spin")") + "," +
                 Clip(0.1f, 0.1f, R"("type": "AnimationPlayFrameAsset", "BindObject": "Anim",
                                          "AutoStop": true)") +
                 "," + Clip(0, 0.1f, R"("type": "AnimationPlayFrameAsset", "BindObject": "Box")") + "," +
                 Clip(0.1f, 0.1f, R"("type": "AnimatorControlFrameAsset", "BindObject": "Ctl",
                                          "ObjPath": "Ctl", "ValueType": 1, "State": "Speed", "Value": "0.5")") +
                 "," + Clip(0.1f, 0.1f, R"("type": "AnimatorControlFrameAsset", "BindObject": "Ctl",
                                          "ObjPath": "Ctl", "ValueType": 2, "State": "Count", "Value": " 3")") +
                 "," + Clip(0.1f, 0.1f, R"("type": "AnimatorControlFrameAsset", "BindObject": "Ctl",
                                          "ObjPath": "Ctl", "ValueType": 0, "State": "Open", "Value": "TRUE")") +
                 "," + Clip(0.1f, 0.1f, R"("type": "AnimatorControlFrameAsset", "BindObject": "Ctl",
                                          "ObjPath": "Ctl", "ValueType": 3, "State": "Hit", "Value": "x")") +
                 "," + Clip(0.1f, 0.1f, R"("type": "AnimatorControlFrameAsset", "BindObject": "Ctl",
                                          "ObjPath": "Ctl", "ValueType": 2, "State": "Count", "Value": "3.5")") +
                 "," + Clip(0.2f, 0.1f, R"("type": "SetActiveFrameAsset", "BindObject": "Box", "ObjPath": "Lid")") +
                 "," + Clip(0.2f, 0.1f, R"("type": "SetBtnEnableFrameAsset", "BindObject": "Btn")") + "," +
                 Clip(0.2f, 0.1f, R"("type": "SetRaycastEnableFrameAsset", "BindObject": "Ray")") + "," +
                 Clip(0.2f, 0.1f, R"("type": "SetBtnEnableFrameAsset", "BindObject": "Box")") + "," +
                 Clip(0.3f, 0.1f, R"("type": "VibrateEffectFrameAsset", "VibrateType": 3, "Count": 2)") + "," +
                 Clip(0.3f, 0.1f, R"("type": "SequenceVibrateEffectFrameAsset", "SequenceString": "1,0.5")") + "," +
                 Clip(0.3f, 0.1f, R"("type": "SequenceVibrateEffectFrameAsset")") + "," +
                 Clip(0.4f, 0.3f, R"("type": "PlaySoundFrameAsset", "SoundPath": "Assets/Res/Sound/Ding.wav",
                                          "IsLoop": true, "Volume": 1, "AutoDestroy": true)") +
                 "," + Clip(0.4f, 0.3f, R"("type": "PlaySoundFrameAsset", "SoundPath": "Assets/Res/Sound/Ding.wav",
                                          "Volume": 1)") +
                 "," + Clip(0.4f, 0.1f, R"("type": "SpineSGPlayAnimFrameAsset", "BindObject": "Ctl",
                                          "ObjPath": "Fish", "AnimationName": "Swim", "IsLoop": true)"))},
    };
}

class SwitchStepsTest : public StepTableTest {
protected:
    // The handle comes from the Lua function place, so paths are written as in the scripts, from
    // below the table.
    Handle<GameObject> Object(std::string_view path) {
        return Lua(Format("return place('{0}').gameObject", path)).As<Handle<GameObject>>();
    }

    void SetUp() override {
        // Open has to come first: the props are spawned under tableObject, and the Lua below looks
        // them up through place.
        Open(Timelines());
        Spawn(R"({"components": [{"type": "SoundManager"}]})");
        // playAutomatically is false so that a playing clip can only be the work of a step. The
        // default clip Idle differs from Spin, which lets the test tell a step with a name from
        // one without.
        Spawn(R"({"name": "Props", "children": [
            {"name": "Anim", "components": [{"type": "Animation", "playAutomatically": false,
                                              "clip": {"name": "Idle", "length": 5},
                                              "clips": [{"name": "Idle", "length": 5}, {"name": "Spin", "length": 5}]}]},
            {"name": "Ctl", "components": [{"type": "Animator", "controller": {
                "parameters": [["Open", "Bool"], ["Speed", "Float"], ["Count", "Int"], ["Hit", "Trigger"]],
                "layers": [{"states": [{"name": "Idle"}]}]}}]},
            {"name": "Btn", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "Ray", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
            {"name": "Box", "children": [{"name": "Lid"}]},
            {"name": "Fish", "rect": {}, "components": [{"type": "SkeletonGraphic", "skeletonDataAsset": {
                "type": "SkeletonDataAsset", "bones": [{"name": "body"}],
                "slots": [{"name": "fin", "bone": "body", "attachment": "fin"}],
                "skins": [{"name": "default", "attachments": [{"slot": "fin", "name": "fin"}]}],
                "animations": [{"name": "Idle", "duration": 1}, {"name": "Swim", "duration": 1}]}}]}]})",
              tableObject->GetTransform());
        Lua(R"(g_VibrateTrigFunc = function(...) asked[#asked + 1] = 'vibrate:' .. table.concat({...}, ':') end
               g_SequenceVibrateTrigFunc = function(text) asked[#asked + 1] = 'sequence:' .. text end
               SoundManager_NotifySoundPlayEnd = function() asked[#asked + 1] = 'sound end' end
               SoundManager.RegLuaGlobalFunctions()
               anim = place('Props/Anim'):GetComponent(Animation)
               ctl = place('Props/Ctl'):GetComponent(Animator))");
    }
};

TEST_F(SwitchStepsTest, EachStepFiresItsOneThingAndOnlyAnimationAndSoundUndo) {
    Play("Steps/Switches");
    // One frame is enough to begin the clips that start at 0, before the second animation clip at
    // 0.1 takes over from Spin.
    Step();
    EXPECT_TRUE(Lua("return anim:IsPlaying('Spin')").As<bool>());
    // At about 0.15 the clips from 0.1 are running. The animation clip among them has no AnimName
    // and so plays the component's default.
    StepSeconds(0.15f);
    EXPECT_TRUE(Lua("return anim:IsPlaying('Idle') and not anim:IsPlaying('Spin')").As<bool>()) << "the default clip";
    EXPECT_FLOAT_EQ(Lua("return ctl:GetFloat('Speed')").As<float>(), 0.5f);
    EXPECT_EQ(Lua("return ctl:GetInteger('Count')").As<int>(), 3) << "a value that is no integer leaves it";
    // Hit is a trigger but is read with GetBool. The controller has a single state and no
    // transitions, so nothing uses the trigger up before it is read.
    EXPECT_TRUE(Lua("return ctl:GetBool('Open') and ctl:GetBool('Hit')").As<bool>());

    // At about 0.25 the AutoStop clip, which ran from 0.1 to 0.2, is over, and the switch clips
    // from 0.2 have run. None of those carries a value, so switching off is what they do by
    // default.
    StepSeconds(0.1f);
    EXPECT_FALSE(Lua("return anim.isPlaying").As<bool>()) << "the step with AutoStop undoes after its own play";
    EXPECT_FALSE(Object("Props/Box/Lid")->ActiveSelf());
    EXPECT_FALSE(Object("Props/Btn")->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(Object("Props/Ray")->GetComponent<GraphicRaycaster>()->Enabled());

    // 3 and 2 are the clip's VibrateType and Count; 100 and 0 are not in the asset and are the
    // step's defaults.
    EXPECT_EQ(HeardAfter(0.1f), "vibrate:3:2:100:0 sequence:1,0.5") << "an empty sequence asks nothing";
    StepSeconds(0.1f);
    // At about 0.45 the sound and skeleton clips from 0.4 have begun, and their loads must finish
    // before the results are read.
    content.FinishLoads();
    EXPECT_EQ(
        Lua("return place('Props/Fish'):GetComponent(SkeletonGraphic).player:GetCurrent(0).animationName").ToString(),
        "Swim");
    // The wave lasts 0.2 seconds, so the plain sound ends by itself before its clip does at 0.7.
    // The looping one is still running and adds no entry yet.
    EXPECT_EQ(HeardAfter(0.2f), "sound end") << "the sound without a loop has ended";
    EXPECT_EQ(HeardAfter(0.2f), "sound end done") << "the loop stops with its clip, the last one";
    // The order is that of the clips' starts: Box without an Animation at 0, the "3.5" at 0.1 and
    // Box without a Button at 0.2. ElementsAre also fails on an error from any other clip.
    EXPECT_THAT(TakeErrors(), ElementsAre("[AnimationPlayFrame] BindAnim is null!",
                                          "[AnimatorControlFrame] Error: Value \"3.5\" is not a Int!",
                                          "UISetInteractable selectableObj is null!"));
    // The number after Start is the clip's length and not its start: the sound clips start at 0.4
    // and log 0.3. Other steps log as well, so only these lines are required.
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"[AnimatorControlFrame] Start 0.1", "[SetActiveFrame] Start 0.1",
                                                 "[PlaySoundFrame] Start 0.3", "[SpineSGPlayAnimFrame] Start 0.1"}));
}

}  // namespace
}  // namespace zib::test
