/*
 * Plays clown and card-effect timelines through the table fixture and checks what they leave
 * behind: effects under nodes, published ids, marker texts and logged errors. SetUp registers
 * small timelines; a test sets the facts they read (seat, trap counts, diving course), plays one
 * and steps time to a point inside a chosen clip. Separate clips work together through published
 * ids: a spawn step writes an id or a list of ids, and the animation steps find their effect by
 * it. A fact therefore has to be set before the clip that reads it.
 */
#include "effects/fx/fx_effect_manager.h"
#include "platform/toolkit/graphics/text.h"
#include "table_steps.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::IsEmpty;
using Name = EffectArgName;

class ClownStepsTest : public TableStepsTest {
protected:
    // Each clip reads [start, length, asset], so the four clips of Clown.asset meet at 0.2, 0.7
    // and 1 and finish at 1.1 s. The extra Timeline argument binds the name "Place" to the node
    // "Discard". The asset keys must keep their spelling: the clown step takes AutoDestroy and the
    // spine step AutoDestory, and the removal checks depend on both.
    void SetUp() override {
        OpenSteps({
            {"Assets/Res/Steps/Clown.asset", Timeline(R"(
                [0, 0.2, {"type": "SpawnClownEffectFrameAsset", "BindObject": "Place",
                          "EffectPath": "Assets/Res/Fx/Steps/Clown.prefab"}],
                [0.2, 0.5, {"type": "MoveClownEffect2PipeFrameAsset",
                            "TargetPos": [[10, 20, 0], [30, 40, 0], [50, 60, 0], [70, 80, 0]]}],
                [0.7, 0.3, {"type": "PlayClownEffectAnimFrameAsset", "AnimationName": "Laugh", "IsLoop": true}],
                [1, 0.1, {"type": "UpdateClownStackCtFrameAsset"}])",
                                                      R"(["Place", "Discard"])")},
            {"Assets/Res/Steps/Spring.asset", Timeline(R"(
                [0, 0.5, {"type": "PlayClownEffectAnimFrameAsset", "AnimationName": "Jump", "AutoDestroy": true}])")},
            {"Assets/Res/Steps/Marker.asset", Timeline(R"(
                [0, 0.1, {"type": "UpdateClownStackCtFrameAsset", "ClownTrapCt": 3}],
                [0.1, 0.1, {"type": "UpdateClownStackCtFrameAsset", "ClownTrapCt": 0}],
                [0.2, 0.1, {"type": "UpdateClownStackCtFrameAsset", "ForceHide": true}])")},
            {"Assets/Res/Steps/Draw.asset", Timeline(R"(
                [0, 1, {"type": "PlayEffectSpineAnimFrameAsset", "AnimationName": "Spin"}],
                [0, 1, {"type": "PlayEffectSpineAnimFrameAsset", "AnimationName": "Burst",
                        "FxWithAnimPath": "Pivot/Other"}])")},
            {"Assets/Res/Steps/Catch.asset", Timeline(R"(
                [0, 0.5, {"type": "PlayClownAddCardEffectFrameAsset", "FxPath": "Assets/Res/Fx/Steps/Plain.prefab",
                          "NeedCachFxID": true, "Layer": {"_layer": 8}, "Scale": [2, 2, 2]}],
                [0.6, 0.1, {"type": "PlayEffectSpineAnimFrameAsset", "AnimationName": "Spin"}])")},
            {"Assets/Res/Steps/CatchAndClear.asset", Timeline(R"(
                [0, 0.5, {"type": "PlayClownAddCardEffectFrameAsset", "FxPath": "Assets/Res/Fx/Steps/Plain.prefab",
                          "NeedCachFxID": true, "PauseClearCache": true}])")},
            {"Assets/Res/Steps/Spin.asset", Timeline(R"(
                [0, 0.5, {"type": "PlayEffectSpineAnimFrameAsset", "AnimationName": "Spin", "AutoDestory": true}])")},
        });
    }

    // One effect id per pile, pile n at index n - 1, with 0 for a pile without a clown. A spawn
    // step has to have published the list before this is called, since the result is dereferenced
    // at once.
    std::vector<int> Clowns() { return *Get<TableBlackboard::IntList>(Name::PlayClownEffectFrame_EffectIns); }
    // Joins the marker's x scale and its text: "1 X2" is shown, "0 X2" is hidden. Hiding works
    // through the scale and can leave an old text in place, so checks on visibility alone compare
    // just the first character.
    static std::string Marker(int pile) {
        return Format("{0} {1}", CardTableMgr::Current().GetCardDiveClownGo(pile)->GetTransform().LocalScale().x,
                      CardTableMgr::Current().GetCardDiveClownTxt(pile)->GetText());
    }
};

// Seat 3 is named, yet without the diving course the clown hangs under PilePivot, its id goes to
// index 0 and the first TargetPos, (10, 20), applies. The plays build on each other: a spawn, a
// spawn over it, a clip that removes the clown, and the same clip with nothing left to act on.
TEST_F(ClownStepsTest, OutsideTheDivingCourseTheClownIsOnTheCommonPile) {
    Set(Name::NextPlayerIdx, 3);
    Set(Name::PipeTrapCt, Ints({7, 0, 0, 0}));
    Play("AddCard", "Assets/Res/Steps/Clown.asset");
    // 0.1 s is inside the spawn clip and before the move at 0.2, so the position compared below is
    // still the one given at the spawn.
    EXPECT_EQ(AskedAfter(0.1f), "");
    EXPECT_EQ(EffectsAt("PilePivot"), "Clown");
    const int clown = Clowns()[0];
    EXPECT_EQ(Effect(clown)->GetTransform().Position(), Node("Discard")->GetTransform().Position())
        << "placed where its object is";
    EXPECT_EQ(Effect(clown)->GetTransform().LocalScale(), Vector3(1));
    EXPECT_EQ(AskedAfter(1.2f), "done");
    EXPECT_EQ(Vector2(Effect(clown)->FindRectTransform()->AnchoredPosition()), Vector2(10, 20));
    EXPECT_EQ(Animation(Effect(clown)), "Laugh");
    EXPECT_EQ(Marker(1), "1 X2") << "7 traps of 3 show two steps";

    Play("AddCard", "Assets/Res/Steps/Clown.asset");
    StepSeconds(0.1f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("PilePivot"), "Clown") << "a new clown replaces the one there";
    // The name under PilePivot is the same for both clowns; the changed id is what proves the
    // replacement.
    EXPECT_NE(Clowns()[0], clown);

    Play("AddCard", "Assets/Res/Steps/Spring.asset");
    Step();
    EXPECT_EQ(Animation(Effect(Clowns()[0])), "Jump");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_THAT(Clowns(), ElementsAre(0, 0, 0, 0)) << "AutoDestroy takes the clown away with the clip";
    EXPECT_EQ(EffectsAt("PilePivot"), "");
    Play("AddCard", "Assets/Res/Steps/Spring.asset");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlayClownEffectAnimFrame]error: cannot found clown effect"));
}

// Pile 3 takes the third TargetPos, (50, 60), and a scale of 0.8. Pile 1 keeps scale 1 and lands
// on (-43, 86) instead of its entry (10, 20). Six traps are the fewest that make two steps of
// three, so pile 3 sits right at the limit for showing its marker.
TEST_F(ClownStepsTest, InTheDivingCourseEachSeatHasItsPileAndANumberOfNoPileIsSkipped) {
    CardTableMgr::Current().IsDiveCourse = true;
    Set(Name::PipeTrapCt, Ints({0, 0, 6, 0}));
    for (const int pile : {3, 1}) {
        Set(Name::NextPlayerIdx, pile);
        Play("AddCard", "Assets/Res/Steps/Clown.asset");
        EXPECT_EQ(AskedAfter(1.2f), "done");
        const std::string pileName = Format("Dive/Pile{0}", pile);
        EXPECT_EQ(EffectsAt(pileName), "Clown") << pile;
        const Handle<GameObject> clown = Effect(Clowns()[static_cast<size_t>(pile - 1)]);
        EXPECT_EQ(clown->GetTransform().LocalScale(), Vector3(pile == 1 ? 1 : 0.8f));
        EXPECT_EQ(Vector2(clown->FindRectTransform()->AnchoredPosition()),
                  pile == 1 ? Vector2(-43, 86) : Vector2(50, 60))
            << "pile 1 of the diving course has its own place";
    }
    // Read after pile 1's timeline has run too, so it also shows that updating one pile's marker
    // leaves the other's alone.
    EXPECT_EQ(Marker(3), "1 X2");
    EXPECT_EQ(Marker(1).substr(0, 1), "0") << "no traps there";

    // Piles count from 1, so 0 has no entry. The steps log this and the timeline runs on; Each
    // checks the wording of every message and leaves their number open.
    Set(Name::NextPlayerIdx, 0);
    Play("AddCard", "Assets/Res/Steps/Clown.asset");
    EXPECT_EQ(AskedAfter(1.2f), "done") << "the timeline goes on";
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Error: pile 0 is out of range!")));
}

TEST_F(ClownStepsTest, TheMarkerShowsFromTwoStepsOfTraps) {
    // Steps are whole threes: 7 / 3 = 2 shows the marker, 5 / 3 = 1 hides it. The hidden case
    // still expects X2, the text left by the round before, so the order of the pairs matters. The
    // first pair names its type because the list's element type is deduced from it.
    for (const auto& [traps, shown] : {std::pair(7, "1 X2"), {5, "0 X2"}}) {
        Set(Name::PipeTrapCt, Ints({traps}));
        Play("AddCard", "Assets/Res/Steps/Marker.asset");
        // The three waits end at 0.05, 0.15 and 0.25 s, in the middle of each of the three clips.
        StepSeconds(0.05f);
        EXPECT_EQ(Marker(1), shown) << traps;
        StepSeconds(0.1f);
        EXPECT_EQ(Marker(1).substr(0, 1), "0") << "no steps of 0 traps";
        // The clip of 0 traps has already hidden the marker. Unless it is shown again by hand, the
        // ForceHide check would hold even if that clip did nothing.
        CardTableMgr::Current().GetCardDiveClownGo(1)->GetTransform().SetLocalScale(Vector3(1));
        StepSeconds(0.1f);
        EXPECT_EQ(Marker(1).substr(0, 1), "0") << "ForceHide";
    }
}

TEST_F(ClownStepsTest, TheSpineStepsAnimateThePublishedEffectAndOneMayTakeItAway) {
    FXEffectManager::Instance().LoadFX(100, "Assets/Res/Fx/Steps/Spine.prefab", Value(Node("Pile/Anchor")), Vector3(0),
                                       Vector3(0), Vector3(1));
    content.FinishLoads();
    // The spine steps find their effect by this id. The effect was loaded straight through the
    // manager, so no spawn step has published it.
    Set(Name::PlayEffectFrame_EffectIns, 100);
    Play("AddCard", "Assets/Res/Steps/Draw.asset");
    StepSeconds(0.05f);
    EXPECT_EQ(Animation(Effect(100)->FindChild("Pivot/Spine")), "Spin") << "the skeleton of the default child";
    EXPECT_EQ(Animation(Effect(100)->FindChild("Pivot/Other")), "Burst");
    EXPECT_EQ(AskedAfter(1.5f), "done");
    EXPECT_EQ(EffectsAt("Pile/Anchor"), "Spine") << "it stays without AutoDestory";

    Play("AddCard", "Assets/Res/Steps/Spin.asset");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsAt("Pile/Anchor"), "");
    EXPECT_EQ(Get<int>(Name::PlayEffectFrame_EffectIns), 0);
    // The id is 0 by now, which the step treats as no effect at all. An id whose effect is gone
    // gives a different error, as the next test shows.
    Play("AddCard", "Assets/Res/Steps/Spin.asset");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlayEffectSpineAnimFrame]error: cannot found spine effect"));
}

// In Catch.asset the effect goes at 0.5 s and the spine clip starts at 0.6, so that clip meets an
// id without an effect. CatchAndClear.asset adds PauseClearCache, which sets the id back to 0 when
// the clip ends.
TEST_F(ClownStepsTest, ADrawEffectAtThePilesAnchorIsPublishedAndItsIdOutlivesItUnlessCleared) {
    Set(Name::NextPlayerIdx, 2);
    Play("AddCard", "Assets/Res/Steps/Catch.asset");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("Pile/Anchor"), "Plain") << "outside the diving course the common anchor";
    const int id = Get<int>(Name::PlayEffectFrame_EffectIns);
    ASSERT_TRUE(Effect(id));
    EXPECT_EQ(Effect(id)->Layer(), 8);
    EXPECT_EQ(Effect(id)->GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(EffectsAt("Pile/Anchor"), "") << "AutoDestroy is on by default";
    EXPECT_EQ(Get<int>(Name::PlayEffectFrame_EffectIns), id) << "the id stays published";
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("GetFXInstance Error")))
        << "so a later spine step asks the manager for it in vain";

    CardTableMgr::Current().IsDiveCourse = true;
    Play("AddCard", "Assets/Res/Steps/CatchAndClear.asset");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(EffectsAt("Dive/Pile2/Anchor"), "Plain");
    EXPECT_EQ(AskedAfter(1), "done");
    EXPECT_EQ(Get<int>(Name::PlayEffectFrame_EffectIns), 0);
}

}  // namespace
}  // namespace zib::test
