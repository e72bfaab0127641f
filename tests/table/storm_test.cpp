#include "support/table/storm.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/toolkit/events/event_system.h"
#include "table/storm/storm_card.h"
#include "table/storm/storm_card_mgr.h"
#include "table/storm/storm_line.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StormCourseTest : public StormTest {
protected:
    StormCourseTest() { OpenStorm(); }

    StormCardMgr& Manager() { return *StormCardMgr::Instance(); }
    StormCard& CardOf(int uid) { return *Manager().FindCard(uid); }
    float YOf(int uid) { return CardOf(uid).GetTransform().LocalPosition().y; }

    /// Steps frames until the card has crossed the show line.
    void ScrollUntilShown(int uid) {
        for (int frame = 0; frame < 2000 && !CardOf(uid).IsShow; ++frame) Step();
        ASSERT_TRUE(CardOf(uid).IsShow) << uid;
    }

    /// The clips of the tap sounds that play, by name.
    static std::vector<std::string> SoundsPlaying() {
        std::vector<std::string> names;
        for (const Handle<AudioSource>& source : World::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->Name());
        }
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(StormCourseTest, ARoundSpawnsScrollsTakesTapsCountsCombosGuaranteesItsWildAndEnds) {
    // Against a red 0: the yellow 1 and 2 and the blue 3 and 4 of the first three lines cannot cover it.
    StartGame(110, 2, 4, 1);
    Lua(R"(Course({{211, 0, 0, 0, 0}, {212, 0, 0, 0, 0}, {413, 414, 0, 0, 0}, {215, 0, 0, 0, 0}}, {'Stage 1'}))");
    Step();
    // Each answer spawns a row, until the cursor is 1800 below the board.
    EXPECT_EQ(Lua("return storm.CurActiveCard"), 4);
    EXPECT_EQ(StormAsked(), "TrySpawnCard:0 TrySpawnCard:5 TrySpawnCard:10");
    // The stage line took its gap: the first row begins 120 lower, and each row is 277 below the last. The cursor rode
    // up a frame's scroll before they spawned, and the cards scrolled one since.
    EXPECT_EQ(CardOf(1).GetTransform().LocalPosition(), Vector3(-398, -1210, 0));
    EXPECT_EQ(CardOf(2).GetTransform().LocalPosition(), Vector3(-398, -1487, 0));
    EXPECT_EQ(CardOf(4).GetTransform().LocalPosition(), Vector3(-199, -1764, 0));
    EXPECT_EQ(Lua("return storm:FindCard(4).CardType"), 414);

    // The board scrolls at the set-up speed, until a card's stage takes over.
    const float before = YOf(1);
    Step(30);
    EXPECT_NEAR(YOf(1) - before, 150, 1);
    ScrollUntilShown(1);
    EXPECT_EQ(Lua("return storm.ScrollMoveSpeed"), 300);
    EXPECT_EQ(Lua("return storm.CurStageLine"), 1);

    // Two lines that cannot cover, then the third line shows: one of its cards turns wild, never the last candidate.
    ScrollUntilShown(3);
    EXPECT_EQ(Lua("return storm:FindCard(3).CardType"), 2);
    EXPECT_EQ(Lua("return storm:FindCard(4).CardType"), 414);
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("[StormCardMgr] ChangeOneCardToWild succ")));
    EXPECT_EQ(Lua("return storm.CurActiveCard"), 5);

    // A tap that cannot cover fails, with its sound, and the card stays. In `Guide` the board stands still.
    Lua("storm:ChangeToPauseState(true)");
    Tap(1);
    content.FinishLoads();
    EXPECT_EQ(Lua("return storm.CurContinueClickNum"), 0);
    EXPECT_THAT(SoundsPlaying(), ElementsAre("Fail"));
    EXPECT_FALSE(CardOf(1).IsClickHide);

    // The wild covers: the card flies onto the top card, which takes its type, and it is cleared.
    Tap(3);
    EXPECT_TRUE(CardOf(3).IsClickHide);
    EXPECT_FALSE(CardOf(3).GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_EQ(Lua("return storm.CurTopCardType"), 2);
    StepSeconds(0.3f);
    content.FinishLoads();
    EXPECT_FALSE(CardOf(3).GetGameObject().ActiveSelf());
    EXPECT_EQ(Lua("return storm.CurActiveCard"), 4);
    EXPECT_EQ(Lua("return storm.CurContinueClickNum"), 1);
    EXPECT_THAT(SoundsPlaying(), ElementsAre("Click1", "Fail"));
    // A taken card takes no second tap: its collider is off.
    Tap(3);
    EXPECT_EQ(Lua("return storm.CurContinueClickNum"), 1);

    // Yellow on the wild, and yellow on yellow: the third good tap in a row shows the combo.
    Tap(1);
    Tap(2);
    EXPECT_EQ(Lua("return storm.CurContinueClickNum"), 3);
    EXPECT_EQ(Lua("return storm.ComboTxt.text"), "3");
    content.FinishLoads();
    EXPECT_THAT(SoundsPlaying(), ElementsAre("Click3", "Fail"));
    StepSeconds(0.3f);
    EXPECT_EQ(Lua("return storm.CurTopCardType"), 212);
    EXPECT_EQ(Lua("return storm.CurActiveCard"), 2);

    // The last line comes into view. A good tap that leaves no shown card able to cover adds three wilds below.
    Lua("storm:ChangeToPauseState(false)");
    ScrollUntilShown(5);
    EXPECT_EQ(Lua("return storm.CurStageLine"), 4);
    Lua("storm:ChangeToPauseState(true)");
    Tap(5);
    EXPECT_EQ(Lua("return storm.CurActiveCard"), 5);
    for (const int uid : {6, 7, 8}) EXPECT_EQ(CardOf(uid).CardType, 2) << uid;
    EXPECT_EQ(CardOf(6).GetTransform().LocalPosition().x, -398);
    EXPECT_EQ(CardOf(7).GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(CardOf(8).GetTransform().LocalPosition().x, 398);
    StepSeconds(0.3f);
    EXPECT_EQ(Lua("return storm.CurActiveCard"), 4);

    // The wilds scroll into view and are taken, and after them the last card: the game is won.
    Lua("storm:ChangeToPauseState(false)");
    ScrollUntilShown(6);
    Lua("storm:ChangeToPauseState(true)");
    EXPECT_EQ(Played(), "Start");
    for (const int uid : {6, 7, 8, 4}) {
        Tap(uid);
        StepSeconds(0.3f);
    }
    EXPECT_EQ(Lua("return storm.CurActiveCard"), 0);
    content.FinishLoads();
    Step(10);
    EXPECT_EQ(Played(), "Win");
}

}  // namespace
}  // namespace zib::test
