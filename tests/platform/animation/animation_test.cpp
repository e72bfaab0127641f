/*
 * Checks how clips and state machines written as JSON move an object, frame by frame. A test
 * spawns the object with Make, which also sets the script global go, then steers the player from
 * Lua or C++ and steps time by hand. The pose is read from the object's local x, and clip events
 * reach a Listener on the same object, which keeps them until Heard takes them. Make has to come
 * first, since X and Heard read the object it stored.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/reflect/class.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Clip events call these methods by name: Say gets the event's text, and Whole gets the event
// itself and notes the clip's name.
class Listener final : public Behaviour {
public:
    static void Describe(Class<Listener>& type) {
        type.Method("Say", [](Listener& self, const std::string& text) { self.heard.push_back(text); })
            .Method("Whole", [](Listener& self, const AnimationEvent& event) { self.heard.push_back(event.clipName); });
    }

    std::vector<std::string> heard;
};

KILN_CLASS(Listener, Behaviour);

class AnimationTest : public test::EngineTest {
protected:
    void Make(std::string_view player) {
        object = Spawn(
            Format(R"({{"components": [{{"type": "Listener"}}, {0}], "children": [{{"name": "Dot"}}]}})", player));
        SetGlobal("go", object);
    }

    void Advance(float seconds) { Step(1, seconds); }
    float X() const { return object->GetTransform().LocalPosition().x; }
    // Empties the list as it reads it, so each call returns only what came since the last one.
    std::vector<std::string> Heard() const { return std::exchange(object->GetComponent<Listener>()->heard, {}); }

    Handle<GameObject> object;
};

// A key is a time and a value, here and there with two slopes. From 0 to 10 in one second with
// slopes of 10 is a straight line, so x is 10 times the clip's time. The path Missing and the
// class Typo name nothing that exists.
constexpr std::string_view kLegacy = R"({"type": "Animation", "clips": [
    {"name": "Slide", "tracks": [{"field": "localPosition.x", "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]},
                                 {"path": "Dot", "field": "active", "keys": [[0, 1], [1, 0]]},
                                 {"path": "Missing", "field": "active", "keys": [[0, 1]]}],
     "events": [[0, "Say", "begin"], [1, "Whole"]]},
    {"name": "Spin", "wrapMode": "Loop", "length": 1, "events": [[0.5, "Say", "turn"]]},
    {"name": "Sway", "wrapMode": "PingPong", "events": [[0, "Say", "near"], [0.5, "Say", "-"], [1, "Say", "far"]]},
    {"name": "Swing", "wrapMode": "PingPong", "tracks": [{"field": "localPosition.x", "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}]},
    {"name": "Wrong", "tracks": [{"field": "name", "keys": [[0, 1]]}, {"component": "Typo"}]}]})";

TEST_F(AnimationTest, ALegacyClipPlaysOnceInEitherDirection) {
    Make(kLegacy);
    Lua("animation = go:GetComponent(Animation) animation:Play('Slide')");
    Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Advance(5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(object->FindChild("Dot")->ActiveSelf());
    EXPECT_THAT(Heard(), ElementsAre("begin", "Slide"));

    // A finished clip is back at time 0, so playing it backwards needs its time set to the end
    // first. At speed -2 a quarter of a second leads from 1 to 0.5, where x is 5, and the events
    // come in reverse.
    Lua(R"(local state = animation:GetState('Slide')
           assert(not animation.isPlaying and state.time == 0)
           state.time, state.speed = state.length, -2
           animation:Play('Slide'))");
    Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 5);
    Advance(5);
    EXPECT_THAT(Heard(), ElementsAre("Slide", "begin"));
}

TEST_F(AnimationTest, ALoopSendsItsEventEachTurnAndBadNamesAreReported) {
    Make(kLegacy);
    const auto animation = object->GetComponent<Animation>();
    animation->Play("Spin");
    // The time goes to 0.5, 0.75 and 2.75. The last step passes both 1.5 and 2.5, so it alone
    // sends two of the three events.
    for (float seconds : {0.5f, 0.25f, 2.0f}) Advance(seconds);
    EXPECT_THAT(Heard(), ElementsAre("turn", "turn", "turn"));
    animation->Play("Sway");
    // The steps reach 0.4, 0.8, 1.2, 1.6, 2.0 and 2.4. On the way back the middle event is due at
    // 1.5, and "near" comes again at 2.0.
    Step(6, 0.4f);
    EXPECT_THAT(Heard(), ElementsAre("near", "-", "far", "-", "near"));

    EXPECT_FALSE(animation->Play("Nothing"));
    animation->Play("Wrong");
    // Two frames, yet one error for each bad track: a bad name is not reported again on every
    // frame.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip \"Nothing\""), HasSubstr("no number \"name\""),
                                          HasSubstr("no class \"Typo\"")));
}

TEST_F(AnimationTest, ACopyPlaysItsOwnClipsOnceTheTemplateIsGone) {
    Make(kLegacy);
    const Handle<GameObject> copy = Instantiate(*object);
    const auto animation = copy->GetComponent<Animation>();
    animation->Play("Slide");
    Advance(0.25f);
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalPosition().x, 2.5f);
    EXPECT_EQ(X(), 0);

    // The copy must not depend on clips owned by the template. From here on the pose is read from
    // copy, as X() would read the destroyed object.
    DestroyImmediate(object);
    Step();
    animation->Stop();
    animation->AddClip(animation->State("Spin").clip, "Turn");
    EXPECT_TRUE(animation->Play("Swing"));
    Advance(1.25f);
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalPosition().x, 7.5f);
    EXPECT_TRUE(animation->Play("Turn"));
}

TEST_F(AnimationTest, APingPongClipPosesOnItsWayBack) {
    Make(kLegacy);
    Lua("go:GetComponent(Animation):Play('Swing')");
    // 1.25 s is 0.25 s into the way back, so x is 10 * 0.75 = 7.5. The clip is then at 0.25 twice,
    // going back at 1.75 s and forward at 2.25 s.
    Advance(1.25f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsTransitionsAndStartsOverWhenReactivated) {
    Make(
        R"({"type": "Animator", "controller": {"parameters": [["Go", "Trigger"], ["Seat", "Int", 1]], "layers": [{"states": [
        {"name": "Idle", "clip": {"length": 1, "tracks": [{"field": "localPosition.x", "keys": [[0, 0]]}]},
         "transitions": [{"to": "Far", "conditions": [["Go"], ["Seat", "Equals", 2]], "duration": 1}]},
        {"name": "Far", "clip": {"length": 2, "tracks": [{"field": "localPosition.x", "keys": [[0, 8]]}]},
         "transitions": [{"to": "Idle", "exitTime": 1}]}]}]}})");
    const auto animator = object->GetComponent<Animator>();
    Lua("a = go:GetComponent(Animator) a:SetTrigger(Animator.StringToHash('Go')) a:SetBool('Unknown', true)");
    // Seat is still 1 and both conditions must hold, so Idle runs on past its one-second length
    // and the trigger stays set.
    Advance(1.5f);
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 1.5f);

    Lua("a:SetInteger('Seat', 2)");
    Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 2);
    Advance(2);
    Lua("assert(a:GetCurrentStateInfo():IsName('Far') and a:GetCurrentClip().name == 'Far' and not a:GetBool('Go'))");
    // Far has run 2.25 s, past its exit time of 1, which is its full length of 2 s, so the next
    // frames lead back to Idle.
    Step(2);
    EXPECT_EQ(X(), 0);

    animator->Play("Far", Animator::kAnyLayer, 0.5f);
    // An update by no time still applies the pose.
    animator->Update(0);
    EXPECT_EQ(X(), 8);
    // Going inactive drops the state and the parameters: Seat was 2 and is back at its default of
    // 1.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(animator->CurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(animator->GetInteger("Seat"), 1);
}

// An animator's lists come from memory that a gone animator gave back: what that one had set must not show.
TEST_F(AnimationTest, AnAnimatorStartsFromTheDefaultsWhereAnotherOneWas) {
    // A leftover Go or Late would open the way to Gone, and a leftover Seat, Ready or Pace would
    // block the way to Seated.
    constexpr std::string_view kSeated = R"({"type": "Animator", "controller": {"parameters": [["Go", "Trigger"],
        ["Seat", "Int", 3], ["Ready", "Bool", 1], ["Pace", "Float", 0.5], ["Late", "Bool"]], "layers": [{"states": [
        {"name": "Idle", "transitions": [{"to": "Gone", "conditions": [["Go"]]}, {"to": "Gone", "conditions": [["Late"]]},
            {"to": "Seated", "conditions": [["Seat", "Equals", 3], ["Ready"], ["Pace", "Less", 1]]}]},
        {"name": "Seated"}, {"name": "Gone"}]}, {"states": [{"name": "Still"}]}]}})";
    for (int round = 0; round < 2; ++round) {
        Make(kSeated);
        const auto animator = object->GetComponent<Animator>();
        Step();
        EXPECT_TRUE(animator->CurrentStateInfo().IsName("Seated")) << round;
        EXPECT_TRUE(animator->CurrentStateInfo(1).IsName("Still")) << round;
        EXPECT_EQ(animator->GetInteger("Seat"), 3);
        EXPECT_FLOAT_EQ(animator->GetFloat("Pace"), 0.5f);
        animator->SetTrigger("Go");
        animator->SetInteger("Seat", 7);
        animator->SetBool("Ready", false);
        animator->SetFloat("Pace", 9);
        animator->SetBool("Late", true);
        DestroyImmediate(object);
    }
}

// Idle and Turn have no clip and count as one second long, so their normalized time equals seconds
// at speed 1.
constexpr std::string_view kRestless = R"({"type": "Animator", "controller": {
    "parameters": [["Go", "Trigger"], ["Ready", "Bool"], ["Seat", "Int", 1]], "layers": [{"states": [
    {"name": "Idle", "transitions": [{"to": "Turn", "conditions": [["Go"]]},
                                     {"to": "Slide", "conditions": [["Seat", "Equals", 2]]}]},
    {"name": "Turn", "transitions": [{"to": "Idle", "conditions": [["Ready"]], "exitTime": 2}]},
    {"name": "Slide", "clip": {"length": 1, "tracks": [{"field": "localPosition.x", "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}]},
     "transitions": [{"to": "Idle", "conditions": [["Seat", "NotEqual", 2]]}]}]}]}})";

TEST_F(AnimationTest, AnIdleAnimatorRestsYetSeesEveryChangeInTime) {
    Make(kRestless);
    const auto animator = object->GetComponent<Animator>();
    Lua("a = go:GetComponent(Animator)");
    const auto expectAt = [&](std::string_view state, float normalizedTime, bool resting) {
        const AnimatorStateInfo info = animator->CurrentStateInfo();
        EXPECT_TRUE(info.IsName(state)) << state;
        EXPECT_NEAR(info.normalizedTime, normalizedTime, 1e-5f) << state;
        EXPECT_EQ(animator->IsResting(), resting) << state;
    };
    Advance(0.5f);
    expectAt("Idle", 0.5f, true);
    // Time still counts at rest: 0.5 + 4 * 0.25 = 1.5.
    Step(4, 0.25f);
    expectAt("Idle", 1.5f, true);

    // A trigger from a script fires on the next frame, and a state with nothing to do rests again.
    Lua("a:SetTrigger('Go')");
    EXPECT_FALSE(animator->IsResting());
    Advance(0.25f);
    expectAt("Turn", 0.25f, true);
    // The condition holds before the exit time: the animator waits for it, awake.
    Lua("a:SetBool('Ready', true)");
    Advance(0.5f);
    expectAt("Turn", 0.75f, false);
    Step(2, 0.6f);
    expectAt("Turn", 1.95f, false);
    // Transitions are tried before the frame's time is added. At 1.95 the exit time of 2 is not
    // reached, so this frame ends at 2.05 in Turn, and the next one switches and gives its 0.1 s
    // to Idle.
    Advance(0.1f);
    expectAt("Turn", 2.05f, false);
    Advance(0.1f);
    expectAt("Idle", 0.1f, true);

    // Time while disabled does not count, and a new speed applies from when it is set.
    Lua("a.enabled = false");
    Advance(1);
    Lua("a.enabled = true");
    Advance(0.5f);
    expectAt("Idle", 0.6f, true);
    Advance(0.4f);
    Lua("a.speed = 2");
    // 0.6 + 0.4 at speed 1 and then 0.5 s at speed 2 make 2. Applying the new speed to time
    // already rested would give more.
    Advance(0.5f);
    expectAt("Idle", 2, true);

    // A playing clip keeps it awake.
    Lua("a:SetInteger('Seat', 2)");
    Advance(0.25f);
    expectAt("Slide", 0.5f, false);
    EXPECT_FLOAT_EQ(X(), 5);
    Step(3, 0.5f);
    EXPECT_EQ(X(), 10);
    Lua("a:SetInteger('Seat', 1)");
    Advance(0.25f);
    expectAt("Idle", 0.5f, true);
    animator->Play("Turn");
    EXPECT_FALSE(animator->IsResting());
    expectAt("Turn", 0, false);
}

TEST_F(AnimationTest, ACrossFadeTakesAShareOfTheStateOrAFixedTime) {
    Make(R"({"type": "Animator", "controller": {"layers": [{"states": [
        {"name": "Idle", "clip": {"length": 4, "tracks": [{"field": "localPosition.x", "keys": [[0, 0]]}]}},
        {"name": "Far", "clip": {"length": 1, "tracks": [{"field": "localPosition.x", "keys": [[0, 8]]}]}}]}]}})");
    const auto animator = object->GetComponent<Animator>();
    Advance(0.1f);
    Lua("go:GetComponent(Animator):CrossFadeInFixedTime('Far', 0.5)");
    Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 4);
    Advance(0.3f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(X(), 8);

    animator->CrossFade("Idle", 0.5f);
    // Far, the state being left, lasts one second, so the fade takes 0.5 s. As a share of Idle's
    // four seconds it would take 2 s, and x would be 7 here.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 4) << "half of the one-second state is half a second";
    // A name that no state has must not disturb the running fade, which is over after 0.25 + 0.3 s
    // with x at 0.
    animator->CrossFadeInFixedTime("Missing", 1);
    Advance(0.3f);
    EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace kiln
