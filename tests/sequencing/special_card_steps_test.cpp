/*
 * Plays the special cards' timelines on a test table and checks the effects, animations and sounds
 * they leave. The tests set facts on the blackboard, play, step a fraction of a second so that the
 * clips begin, and then step past the end to see what goes and what stays. The blackboard also
 * carries results back: the skip-all and rebound steps leave the ids of their effects there, and
 * the second skip-all clip works on the effects that the first one made.
 */
#include "effects/sound/sound_group.h"
#include "effects/sound/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/toolkit/graphics/text.h"
#include "table/player_table.h"
#include "table_steps.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Name = EffectArgName;

class SpecialCardStepsTest : public TableStepsTest {
protected:
    void SetUp() override {
        OpenSteps({
            {"Assets/Res/Steps/SkipAll.asset", Timeline(R"(
                [0, 0.5, {"type": "PlaySkipAllEffectFrameAsset", "EffectPath": "Assets/Res/Fx/Steps/SkipAll.prefab"}],
                [0.5, 1, {"type": "StartChangeSkipAllColorFrameAsset", "TriggerInterval": 200}])")},
            {"Assets/Res/Steps/Rebound.asset", Timeline(R"(
                [0, 1, {"type": "PlayReboundEffectAnimFrameAsset", "BindObject": "Middle",
                        "EffectPath": "Assets/Res/Fx/Steps/Rebound.prefab", "PosOffset": [0, 20, 0]}])",
                                                        R"(["Middle", "Discard"])")},
            {"Assets/Res/Steps/Stacking.asset", Timeline(R"(
                [0, 1, {"type": "PlayStackingEffectFrameAsset", "BindObject": "Middle", "StackingCtZoon": [2, 4, 8],
                        "FxPathesByZoon": ["Assets/Res/Fx/Steps/Plain.prefab", "Assets/Res/Fx/Steps/Stack.prefab",
                                           "Assets/Res/Fx/Steps/Head.prefab"]}],
                [0, 1, {"type": "PlayStackingEffectFrameAsset"}])",
                                                         R"(["Middle", "Discard"])")},
            {"Assets/Res/Steps/Colour.asset", Timeline(R"(
                [0, 1, {"type": "StartChooseColorAnimFrameAsset"}],
                [0, 1, {"type": "PlayChooseColorSoundFrameAsset", "IsLoop": true, "Volume": 0.5, "AutoDestroy": true,
                        "SoundPathByColor": ["Assets/Res/Sound/Red.wav", "Assets/Res/Sound/Yellow.wav",
                                             "Assets/Res/Sound/Green.wav", "Assets/Res/Sound/Blue.wav"]}])")},
            {"Assets/Res/Steps/Devour.asset", Timeline(R"(
                [0, 1, {"type": "DevourMidFrameAsset", "BindObject": "Middle", "FxPath": "Assets/Res/Fx/Steps/Shark.prefab"}],
                [0, 1, {"type": "DevourMidFrameAsset", "BindObject": "Middle", "isWater": true,
                        "FxPath": "Assets/Res/Fx/Steps/Shark.prefab"}])",
                                                       R"(["Middle", "DiscardAll"])")},
        });
    }

    // The id must be of an effect that still exists, so the skip-all test uses this only before
    // its second clip ends.
    static Animator& AnimatorOf(int id) { return *Effect(id)->GetComponent<Animator>(); }
};

TEST_F(SpecialCardStepsTest, SkipAllEffectsFlyToTheLivingSeatsAndTurnOneByOneThenGo) {
    Deal(2, {110}, 40);
    Effects().SetLastPlayCard(PlayerTable::GetPlayerTabBySiteId(2)->PeekCard(40));
    // Seat 7 does not exist. It is reported and left out, so three ids remain in list order: index
    // 0 is seat 1, index 1 is seat 3 and index 2 is seat 4.
    Set(Name::AlivePlayerIdxList, Ints({1, 3, 7, 4}));
    Set(Name::ColorType, 3);
    Play("Discard", "Assets/Res/Steps/SkipAll.asset");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlaySkipAllEffectFrame] Error: seat 7 is out of range!"));
    const auto ids = Get<TableBlackboard::IntList>(Name::PlaySkipAllEffectFrame_EffectInsListKey);
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->size(), 3);
    const Vector3 card = PlayerTable::GetPlayerTabBySiteId(2)->PeekCard(40)->GetGameObject().GetTransform().Position();
    const Vector3 head = Node("View1/HeadFx")->GetTransform().Position();
    // About 0.05 of the clip's 0.5 seconds have passed, so an effect that flies from the card has
    // covered well under half of the way to its head.
    const Vector3 early = Effect(ids->at(0))->GetTransform().Position();
    EXPECT_LT(glm::length(early - card), glm::length(head - card) / 2) << "each starts from the played card";
    EXPECT_EQ(EffectsAt("View1/HeadFx") + EffectsAt("View3/HeadFx") + EffectsAt("View4/HeadFx"),
              "SkipAllSkipAllSkipAll");
    // Moves to about 0.55 seconds, just after the colour clip begins at 0.5.
    StepSeconds(0.5f);

    std::vector<bool> chosen;
    // Reads before each step, at about 0.55, 0.65 and so on to 1.05 seconds. With 200 ms between
    // turns the second effect is due no earlier than 0.7, so the first reading is false and the
    // last true. The loop ends near 1.15, before the clip's end at 1.5 removes the effects.
    for (int frame = 0; frame < 6; ++frame) {
        chosen.push_back(AnimatorOf(ids->at(1)).GetBool("HasChoose"));
        Step(1, 0.1f);
    }
    EXPECT_TRUE(AnimatorOf(ids->at(0)).GetBool("HasChoose"));
    EXPECT_EQ(AnimatorOf(ids->at(0)).GetInteger("Color"), 3);
    EXPECT_FALSE(chosen.front()) << "the second turns no earlier than 200 ms after the first";
    EXPECT_TRUE(chosen.back());
    EXPECT_EQ(Effect(ids->at(2))->GetTransform().Position(), Node("View4/HeadFx")->GetTransform().Position())
        << "and ends at its head";
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsAt("View1/HeadFx") + EffectsAt("View3/HeadFx") + EffectsAt("View4/HeadFx"), "")
        << "the second clip's end removes them";
    // The id list goes with the effects, so no later reader finds ids of objects that are gone.
    EXPECT_TRUE(Effects().Blackboard().HoldsNone(Name::PlaySkipAllEffectFrame_EffectInsListKey));
}

TEST_F(SpecialCardStepsTest, OneReboundAtATimeTurnsTowardTheNextSeat) {
    // One entry has to spell out std::pair, as bare braces give the loop no type to deduce; the
    // others convert to it.
    for (const auto& [seat, animation] : {std::pair(3, "Top"), {0, "Left"}, {1, "Bottom"}}) {
        Set(Name::NextTurnPlayerIdx, seat);
        Play("Discard", "Assets/Res/Steps/Rebound.asset");
        StepSeconds(0.05f);
        content.FinishLoads();
        const int id = Get<int>(Name::PlayReboundEffectFrame_EffectIns);
        EXPECT_EQ(Animation(Effect(id)), animation) << seat;
        EXPECT_EQ(Effect(id)->GetTransform().LocalPosition(), Vector3(0, 20, 0));
        StepSeconds(1.5f);
        // The effect outlives its clip, so the second and third rounds begin with the previous one
        // still there. A single name shows that it was replaced; two would read "Rebound Rebound".
        EXPECT_EQ(EffectsAt("Discard"), "Rebound") << "it stays after its clip, and replaces the one before";
    }
    EXPECT_THAT(Logged(), IsSupersetOf({"[PlayReboundEffectAnimFrame] nextPlayIdx 0"}));
}

TEST_F(SpecialCardStepsTest, TheStackShowsTheEffectOfItsZoneWithItsSize) {
    // The numbers in StackingCtZoon act as upper bounds, themselves included: 3 is above 2 but
    // within 4, so it takes the second path, and 8 takes the third. 9 and 150 lie beyond the last
    // bound and get no effect.
    for (const auto& [count, shown] : {std::pair(3, "Stack"), {150, ""}, {8, "Head"}, {9, ""}}) {
        Set(Name::IsStacking, true);
        Set(Name::StackCount, count);
        Play("Discard", "Assets/Res/Steps/Stacking.asset");
        StepSeconds(0.05f);
        content.FinishLoads();
        EXPECT_EQ(EffectsAt("Discard"), shown) << count;
        if (count == 8) {
            const Handle<GameObject> text = Node("Discard")->GetTransform().Child(0).GetGameObject().FindChild("Text");
            EXPECT_EQ(text->GetComponent<Text>()->GetText(), "+8");
        }
        StepSeconds(1.5f);
        EXPECT_EQ(EffectsAt("Discard"), "") << "the clip's end removes it";
        auto errors = TakeErrors();
        // The second clip has no BindObject and fails in every round, whatever the count. Taking
        // the errors each round keeps them out of the next round's checks.
        EXPECT_THAT(errors, testing::Contains("[PlayStackingEffectFrame] Error: BindObject is null!"));
        if (count > 8) {
            EXPECT_THAT(errors, testing::Contains(Format(
                                    "[PlayStackingEffectFrame] Error: Cannt find fxPath! StackCount={0}", count)));
        }
    }
    Set(Name::IsStacking, false);
    Play("Discard", "Assets/Res/Steps/Stacking.asset");
    EXPECT_EQ(EffectsAt("Discard"), "") << "no stack, no effect";
}

TEST_F(SpecialCardStepsTest, TheColourChoiceAnimatesAndSoundsTheColourForItsClip) {
    Set(Name::ColorType, 2);
    Set(Name::ChooseColor, 4);
    Play("ChooseColor", "Assets/Res/Steps/Colour.asset");
    StepSeconds(0.1f);
    Animator& chooser = *Node("ChooseColorFx/Chooser")->GetComponent<Animator>();
    EXPECT_EQ(chooser.GetInteger("SelectedColor"), 2);
    EXPECT_TRUE(chooser.GetBool("ChooseColor"));
    SoundGroup& sounds = SoundManager::freeSoundGroup();
    const auto playing = [&] {
        int count = 0;
        // The test has no handle of the sound, so it counts how many of the handles 1 to 9 are
        // playing.
        for (int handle = 1; handle < 10; ++handle) count += sounds.IsPlaying(handle) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(playing(), 1);
    EXPECT_EQ(AskedAfter(1.5f), "done");
    EXPECT_EQ(playing(), 0) << "AutoDestroy stops the loop with the clip";

    // This is one past the four sounds. ColorType is still 2, so an error that names 5 shows which
    // fact the sound step reads.
    Set(Name::ChooseColor, 5);
    Play("ChooseColor", "Assets/Res/Steps/Colour.asset");
    StepSeconds(0.1f);
    EXPECT_THAT(TakeErrors(), ElementsAre("PlayChooseColorSoundFrame Error, color:5, cfgLen:4"));
    EXPECT_EQ(playing(), 0);
}

TEST_F(SpecialCardStepsTest, TheSharkSwimsOnOnLandAndLosesOnlyItsSplashInWater) {
    Play("Discard", "Assets/Res/Steps/Devour.asset");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("DiscardAll"), "Shark Shark");
    // The children follow the order of the clips, which use the same prefab: first the one without
    // isWater, then the one with it.
    const Handle<GameObject> land = Node("DiscardAll")->GetTransform().Child(0).GetGameObject();
    const Handle<GameObject> water = Node("DiscardAll")->GetTransform().Child(1).GetGameObject();
    EXPECT_EQ(Animation(land), "SharkFin_In");
    EXPECT_TRUE(water->GetComponent<Animator>()->GetBool("In"));
    const auto splashes = [](const Handle<GameObject>& shark) {
        // Counts what hangs under the pivot's Fx node: on land it is already empty at the first
        // look, in water it holds the splash until the clip ends.
        return shark->FindChild("BaseFxPivot/Fx")->GetTransform().ChildCount();
    };
    EXPECT_EQ(splashes(land), 0);
    EXPECT_EQ(splashes(water), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(Animation(land), "Swim");
    EXPECT_EQ(Animation(water), "") << "in water it has no fin to show";
    EXPECT_EQ(EffectsAt("DiscardAll"), "Shark Shark") << "the sharks stay";
    EXPECT_EQ(splashes(water), 0);
}

}  // namespace
}  // namespace zib::test
