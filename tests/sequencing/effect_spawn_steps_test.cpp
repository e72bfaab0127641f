/*
 * Builds effect timelines as text and checks where their spawn steps put effects, what they ask
 * the scripts and what they undo. The script answers have to be in place before Play, because the
 * steps ask for them while the timeline is built. A test then steps time into a clip, finishes the
 * pending loads and looks at the children of Pile or Discard. Looping timelines run the same clip
 * several times, which shows whether one play leaves something behind that spoils the next.
 */
#include "platform/skeleton/skeleton_host.h"
#include "step_table.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using Name = EffectArgName;

constexpr std::string_view kRefs = R"(["Pile", "Pile"], ["Discard", "Discard"])";

// Doubled braces come out as single ones, so the third argument is wrapped into an object: Clip(0,
// 0.5f, R"("type": "X")") gives [0, 0.5, {"type": "X"}]. The asset text must therefore be the bare
// members, without braces of their own.
std::string Clip(float start, float length, std::string_view asset) {
    return Format(R"([{0}, {1}, {{{2}}}])", start, length, asset);
}

// Clip writes no separators, so the commas between clips are added by hand. The shark's two skins
// differ just in the fin, which "tall" moves by (0, 5), so a test can tell from the geometry which
// skin is on. In Spawn.asset the clips overlap on purpose of the first test: at 0.3 s three spawns
// are active, while the two failing ones start at 0.5 and 0.6.
ContentFiles Timelines() {
    // With "None" the timeline plays once and ends; "Loop" starts it again at its end, which the
    // replay tests need.
    const auto effects = [](std::string_view clips, std::string_view wrap = "None") {
        return StepTable::Timeline("GroupEffectTrack", clips, kRefs, wrap);
    };
    return {
        {"Assets/Res/Fx/Steps/Shark.prefab",
         R"({"rect": {}, "components": [{"type": "SkeletonGraphic", "skeletonDataAsset": {"type": "SkeletonDataAsset",
              "bones": [{"name": "body"}], "slots": [{"name": "fin", "bone": "body", "attachment": "fin"}],
              "skins": [{"name": "default", "attachments": [{"slot": "fin", "name": "fin"}]},
                        {"name": "tall", "attachments": [{"slot": "fin", "name": "fin", "position": [0, 5]}]}],
              "animations": [{"name": "Idle", "duration": 1}, {"name": "Swim", "duration": 1}]}}]})"},
        {"Assets/Res/Steps/Spawn.asset",
         effects(Clip(0, 0.5f, R"("type": "SpawnFxEffectFrameAsset", "BindObject": "Pile", "ObjPath": "Anchor",
                                  "FxPath": "Assets/Res/Fx/Card/Marker.prefab", "NeedCachFxID": true,
                                  "PauseClearCache": true, "Layer": {"_layer": 5})") +
                 "," + Clip(0, 1, R"("type": "SpawnFxEffectDynamicAsset", "BindObject": "Discard", "SiteId": 3,
                               "AutoDestroy": false)") +
                 "," + Clip(0.25f, 0.5f, R"("type": "SpawnFxEffectMutiAsset", "BindObject": "Discard",
                                      "FxPaths": ["", "Assets/Res/Fx/Steps/Shark.prefab"], "AutoPlaySpine": true,
                                      "SpineAnimName": "Swim")") +
                 "," + Clip(0.5f, 0.25f, R"("type": "SpawnFxEffectFrameAsset", "BindObject": "Pile",
                                            "ObjPath": "Nowhere")") +
                 "," + Clip(0.6f, 0.1f, R"("type": "SpawnFxEffectFrameAsset")"))},
        {"Assets/Res/Steps/Loop.asset",
         effects(Clip(0, 0.5f, R"("type": "SpawnFxEffectFrameAsset", "BindObject": "Pile", "ObjPath": "Anchor",
                                  "FxPath": "Assets/Res/Fx/Card/Marker.prefab")"),
                 "Loop")},
        {"Assets/Res/Steps/Muti.asset",
         effects(Clip(0, 1, R"("type": "SpawnFxEffectMutiAsset", "BindObject": "Discard", "FrameType": 4,
                               "FxPaths": ["Assets/Res/Fx/Card/Marker.prefab", "Assets/Res/Fx/Card/Lucky.prefab",
                                           "Assets/Res/Fx/Steps/Shark.prefab"])"))},
        {"Assets/Res/Steps/PassColor.asset",
         effects(Clip(0, 0.5f, R"("type": "PassColorSpineLoadFrameAsset", "BindObject": "Discard",
                                  "FxPath": "Assets/Res/Fx/Steps/Shark.prefab", "Scale": [1.5, 1, 1],
                                  "SpineSkin": ["", "", "tall", "", ""], "AutoPlaySpine": true,
                                  "SpineAnimName": "Swim")"),
                 "Loop")},
        {"Assets/Res/Steps/Remove.asset",
         effects(Clip(0, 0.2f, R"("type": "SpawnFxEffectFrameAsset", "BindObject": "Discard", "AutoDestroy": false,
                                  "FxPath": "Assets/Res/Fx/Card/Marker.prefab")") +
                 "," + Clip(0, 0.1f, R"("type": "ChangeObjLayerFrameAsset", "BindObject": "Pile", "LayerName": "Top",
                                        "SortOrder": 5)") +
                 "," + Clip(0.2f, 0.1f, R"("type": "ChangeObjLayerFrameAsset", "BindObject": "Pile")") + "," +
                 Clip(0.3f, 0.1f, R"("type": "ChangeObjLayerFrameAsset", "BindObject": "Pile",
                                          "IsRemove": true)") +
                 "," + Clip(0.6f, 0.1f, R"("type": "DespawnFxEffectFrameAsset", "BindObject": "Discard")") + "," +
                 Clip(0.7f, 0.1f, R"("type": "DespawnFxEffectFrameAsset")") + "," +
                 Clip(0.7f, 0.1f, R"("type": "DestoryOwnerEffFrameAsset")"))},
    };
}

class EffectSpawnStepsTest : public StepTableTest {
protected:
    void SetUp() override { Open(Timelines()); }

    /// The animation that the skeleton of that effect under the object plays.
    std::string SkeletonAt(std::string_view path, int child = 0) {
        // The child index counts from 0 in spawn order, and 0 in GetCurrent is the animation
        // track. The effect has to be loaded by then, so call this after FinishLoads.
        return Lua(Format("return place('{0}'):GetChild({1}):GetComponent(SkeletonGraphic).player:GetCurrent(0)"
                          ".animationName",
                          path, child))
            .ToString();
    }
};

// The answer ' 2 ' is read as 2 despite its blanks and picks the second of FxPaths, the shark; the
// first entry is empty. Of the three effects, the marker and the shark leave with their clips,
// while Lucky stays because its clip sets AutoDestroy to false.
TEST_F(EffectSpawnStepsTest, SpawnsAskTheScriptsWhenBuiltAndUndoOnlyWhatTheySpawned) {
    Lua(R"(answers.GetZIBEffectPath = 'Assets/Res/Fx/Card/Lucky.prefab'
           answers.GetFrameResIndex = ' 2 ')");
    // Heard is read before any time passes, so both questions must come from the build. The
    // shark's clip does not start until 0.25 s.
    Play("Steps/Spawn");
    EXPECT_EQ(Heard(), "GetZIBEffectPath:3 GetFrameResIndex:7") << "both paths are fixed when the timeline is built";
    // 0.3 s is past the shark's start at 0.25 and before the marker's end at 0.5, so all three
    // effects are present together.
    StepSeconds(0.3f);
    content.FinishLoads();
    EXPECT_EQ(ChildrenOf("Pile/Anchor"), "Marker") << "the path is looked up under the bound object";
    EXPECT_EQ(Lua("return place('Pile/Anchor'):GetChild(0).gameObject.layer").As<int>(), 5);
    EXPECT_EQ(ChildrenOf("Discard"), "Lucky Shark");
    EXPECT_EQ(SkeletonAt("Discard", 1), "Swim");
    const int id = Arg<int>(Name::PlayEffectFrame_EffectIns);
    EXPECT_NE(id, 0) << "the first spawn publishes its id";

    EXPECT_EQ(HeardAfter(1), "done");
    EXPECT_EQ(ChildrenOf("Pile/Anchor"), "");
    EXPECT_EQ(Arg<int>(Name::PlayEffectFrame_EffectIns), 0) << "and its undo clears it";
    EXPECT_EQ(ChildrenOf("Discard"), "Lucky") << "an effect without AutoDestroy outlives the timeline";
    // The clips at 0.5 and 0.6 s each log one error and spawn nothing, and the timeline still
    // reaches its end.
    EXPECT_THAT(TakeErrors(), ElementsAre("[SpawnFxEffectFrame] Error: ObjPath Nowhere is not found under Pile!",
                                          "[SpawnFxEffectFrame] Error: BindObject is null!"));
    EXPECT_THAT(Logged(), testing::Contains("[SpawnFxEffectFrame] Start 0.5"));
}

// The clip binds Pile and looks up Anchor below it. If a play kept the anchor as its starting
// point, the next would search for Anchor under Anchor and log an error. A spawn that was not
// undone would show up as a second Marker.
TEST_F(EffectSpawnStepsTest, AReplayFindsTheSameChild) {
    Play("Steps/Loop");
    // The samples fall at 0.3, 0.8 and 1.3 s, each 0.3 s into its own round of the 0.5 s loop.
    for (int round = 0; round < 3; ++round) {
        StepSeconds(0.3f);
        content.FinishLoads();
        EXPECT_EQ(ChildrenOf("Pile/Anchor"), "Marker") << round;
        StepSeconds(0.2f);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

// The answer counts from 1: "3" gives the third path. "0", a negative number, an empty answer and
// one that is no number fall back to the first path. "4" is beyond the three paths, and the error
// names it as 3, the index counted from 0.
TEST_F(EffectSpawnStepsTest, TheScriptsIndexPicksFromTheListAndOneTooFarPicksNothing) {
    for (const auto& [answer, spawned] : {std::pair("3", "Shark"),
                                          {"2", "Lucky"},
                                          {"0", "Marker"},
                                          {"", "Marker"},
                                          {"x", "Marker"},
                                          {"-4", "Marker"},
                                          {"4", ""}}) {
        SetGlobal("answer", answer);
        // Set anew before each Play, since the question is asked during the build and a later
        // change would not reach that timeline.
        Lua("answers.GetFrameResIndex = answer");
        Play("Steps/Muti");
        EXPECT_EQ(Heard(), "GetFrameResIndex:4");
        StepSeconds(0.1f);
        content.FinishLoads();
        EXPECT_EQ(ChildrenOf("Discard"), spawned) << answer;
        EXPECT_EQ(HeardAfter(1), "done") << "the timeline goes on";
        EXPECT_EQ(ChildrenOf("Discard"), "");
    }
    EXPECT_THAT(TakeErrors(), testing::Contains("[SpawnFxEffectFrame] Error: GetFrameResIndex 3 is out of range!"));
}

// The room colour indexes SpineSkin from 0, so '2' selects "tall", the third entry. Seat 2 turns
// the x scale of 1.5 into -1.5. The second round guards against flipping a stored scale on each
// play, which would bring it back to 1.5.
TEST_F(EffectSpawnStepsTest, ThePassColourSkeletonTakesTheRoomsSkinAndIsMirroredForSeatTwoOnEveryPlay) {
    Lua("answers.GetRoomColor = '2'");
    CardTableMgr::SetTimelineArg(Name::CurPlayerIdx, 2);
    Play("Steps/PassColor");
    EXPECT_EQ(Heard(), "GetRoomColor:0");
    for (int round = 0; round < 2; ++round) {
        StepSeconds(0.2f);
        content.FinishLoads();
        EXPECT_EQ(Lua("return place('Discard'):GetChild(0).localScale.x").As<float>(), -1.5f) << round;
        EXPECT_EQ(SkeletonAt("Discard"), "Swim");
        const auto shark = Lua("return place('Discard'):GetChild(0).gameObject").As<Handle<GameObject>>();
        const auto& corners = shark->GetComponent<SkeletonHost>()->GetSkeleton()->Quads()[0].corners;
        // The midpoint of two opposite corners is the fin's centre. It lies at y = 5 with the tall
        // skin; the default skin gives the fin no offset.
        EXPECT_FLOAT_EQ(((corners[0] + corners[2]) / 2.0f).y, 5) << "the tall skin";
        StepSeconds(0.3f);
    }
    // The loop is at about 1 s, the end of its second round, so the next round reads the changed
    // fact. The old skeleton has gone with its clip and no new one takes its place.
    CardTableMgr::SetTimelineArg(Name::CurPlayerIdx, true);
    StepSeconds(0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CurPlayerIdx"))) << "a fact of the wrong kind skips the step";
    EXPECT_EQ(ChildrenOf("Discard"), "");
}

// Two sorting requests are made on Pile, at 0 and 0.2 s, and the one clip with IsRemove at 0.3 s
// ends both. The marker outlives its own clip, which ends at 0.2 s without AutoDestroy, until the
// later steps clear Discard.
TEST_F(EffectSpawnStepsTest, RemovalAndSortingSteps) {
    Play("Steps/Remove");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_EQ(ChildrenOf("Discard"), "Marker");
    EXPECT_EQ(Lua("return place('Pile'):GetComponent(Canvas).sortingOrder").As<int>(), 5);
    // Now at 0.35 s, inside the IsRemove clip and before the first despawn at 0.6, so the marker
    // must still be there.
    StepSeconds(0.3f);
    EXPECT_TRUE(Lua("return place('Pile'):GetComponent(Canvas) == nil").As<bool>())
        << "a forced release drops the two requests at once";
    EXPECT_EQ(ChildrenOf("Discard"), "Marker");
    EXPECT_EQ(HeardAfter(1), "done");
    EXPECT_EQ(ChildrenOf("Discard"), "") << "the owner's effects are gone";
    EXPECT_THAT(TakeErrors(), ElementsAre("[DespawnFxEffectFrame] Error: BindObject is null!"));
}

}  // namespace
}  // namespace zib::test
