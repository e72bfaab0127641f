/*
 * Plays one timeline of storm clips on the board's click effect host and follows it clip by clip.
 * The fixture's constructor opens the table with that timeline and binds its host; the test then
 * brings the game to a running board, starts the timeline and moves time on in small slices, each
 * landing inside the next clip. The checks depend on that running clock, so changing a clip's
 * start or a step's length shifts every check after it.
 */
#include "platform/scene/transform.h"
#include "support/table/storm.h"
#include "table/storm/storm_card.h"
#include "table/storm/storm_card_mgr.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::HasSubstr;

/// A Storm timeline on a track of its own, whose clips name the board's objects by their paths below the board.
std::string StormTimeline(std::string_view clips) {
    // Doubled braces come out as single ones, since Format reads the text; only {0} is filled in.
    // The clips go in as an argument, so their own braces stay single.
    return Format(R"({{"type": "TimelineScriptObject", "m_WrapMode": "None",
        "m_ExpLst": [["Warning", "Warning"], ["Top", "TopCard"], ["Sky", "Sky"], ["Hosts", "Hosts"]],
        "m_Playable": {{"tracks": [{{"type": "StormPlayTrack", "name": "Steps", "clips": [{0}]}}]}}}})",
                  clips);
}

class StormStepsTest : public StormTest {
protected:
    StormStepsTest() {
        OpenStorm({
            {"Assets/Res/Storm/Steps.asset", StormTimeline(R"(
                [0, 0.1, {"type": "StormCallLuaFrameAsset", "LuaInterfaceName": "OnStep", "ComParams": [
                    {"Type": 5, "LuaKey": "at", "LuaVector3Value": [1, 2, 3]}, {"Type": 2, "LuaKey": "n", "LuaIntValue": 4}]}],
                [0, 0.1, {"type": "StormCallLuaFrameAsset"}],
                [0.1, 0.1, {"type": "StormChangeGameStateAsset", "State": 3}],
                [0.2, 0.1, {"type": "StormChangeGoStateAsset", "BindObject": "Warning", "State": true}],
                [0.3, 0.1, {"type": "StormPlayGoAnimatorAsset", "BindObject": "Top", "AnimName": "Change"}],
                [0.3, 0.1, {"type": "StormPlayGoAnimatorAsset", "BindObject": "Sky", "AnimName": "Change"}],
                [0.4, 0.4, {"type": "StormSpawnFxFrameAsset", "BindObject": "Hosts", "ObjPath": "Click",
                            "FxPath": "Assets/Res/Fx/Storm/TopCard.prefab"}],
                [0.9, 0.1, {"type": "StormPropClearAllShowCardAsset"}],
                [1.0, 0.1, {"type": "StormClearAllShowCardAsset"}])")},
        });
        // BindRoot makes the board the root for the m_ExpLst paths, so "Warning" is looked up
        // below the storm object and not below the host.
        Lua(R"(host = storm._StormEffect.ClickCardFXGo
               host:AddComponent(PlayableDirectorListener).BindRoot = storm.transform)");
    }
};

TEST_F(StormStepsTest, AStormTimelineCallsTheStormScriptsSetsTheStateShowsFiresSpawnsAndClears) {
    StartGame(110);
    Lua(R"(Course({{111, 112, 0, 0, 0}}))");
    // Steps until card 2 exists and is shown, as the clear steps are later judged by cards 1 and
    // 2. The limit of 2000 frames ends the loop if it never shows.
    for (int frame = 0;
         frame < 2000 && !(StormCardMgr::Instance()->FindCard(2) && StormCardMgr::Instance()->FindCard(2)->IsShow);
         ++frame) {
        Step();
    }
    // The board is taken out of Play first, so that the Play state found later can only come from
    // the state clip. OnStep keeps its arguments in the global got for the check below.
    Lua(R"(storm:ChangeToPauseState(true)
           stormAnswers.OnStep = function(arguments) got = arguments return true end
           host:PlayTimeline('StormEffect', 'Assets/Res/Storm/Steps.asset'))");
    content.FinishLoads();
    // A call without a name is left out when the timeline is built.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("LuaInterfaceName is null or empty")));
    StepSeconds(0.05f);
    EXPECT_TRUE(Lua("return got.at == Vector3(1, 2, 3) and got.n == 4").IsTruthy());
    // The clock is now near 0.15, inside the state clip that starts at 0.1.
    StepSeconds(0.1f);
    EXPECT_EQ(StormCardMgr::Instance()->State(), StormState::Play);
    EXPECT_THAT(Logged(), Contains(HasSubstr("[StormChangeGameState] Start: 0.1 State: Play")));
    Lua("storm:ChangeToPauseState(true)");
    StepSeconds(0.1f);
    EXPECT_TRUE(board->FindChild("Warning")->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_THAT(Logged(), Contains(HasSubstr("[StormPlayGoAnimator] Start: 0.1 AnimName: Change")));
    // Two animator clips start at 0.3 and exactly one error comes of them. The match is exact, so
    // the errors taken earlier are gone and the steps between raised none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("[StormPlayGoAnimator] Error: Animator is null!")));
    // The effect spawns under the child named by its path, and goes again at its clip's end.
    StepSeconds(0.1f);
    content.FinishLoads();
    const Transform& click = board->FindChild("Hosts/Click")->GetTransform();
    EXPECT_EQ(click.ChildCount(), 1);
    // From about 0.45 this reaches 0.9, past the effect's end at 0.8 and up to the item clear; the
    // extra frame makes sure that clip has begun.
    StepSeconds(0.45f);
    Step();
    EXPECT_EQ(click.ChildCount(), 0);
    // The item clear leaves the state alone and takes the shown cards; the clear-all stops the board.
    EXPECT_TRUE(Lua("return storm:FindCard(1).IsClickHide and storm:FindCard(2).IsClickHide").IsTruthy());
    EXPECT_EQ(StormCardMgr::Instance()->State(), StormState::Guide);
    StepSeconds(0.1f);
    EXPECT_EQ(StormCardMgr::Instance()->State(), StormState::Pause);
}

}  // namespace
}  // namespace zib::test
