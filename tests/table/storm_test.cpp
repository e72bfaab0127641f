#include "support/table/storm.h"

#include "effects/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/graphics/image.h"
#include "resources/resource_manager.h"
#include "support/pixels/pixels.h"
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
        for (int frame = 0; frame < 2000 && !(Manager().FindCard(uid) && CardOf(uid).IsShow); ++frame) Step();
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

TEST_F(StormCourseTest, TheWarningShowsExactlyWhileAnUntakenCardIsInItsZoneAndEachUntakenCardAtTheLoseLineLoses) {
    StartGame(110);
    Lua(R"(Course({{115, 211, 0, 0, 0}, {0, 0, 312, 0, 0}}, {'Stage 1'}))");
    Step();
    // Both cards of the first row are in the zone, and the stage line above them has left it again.
    for (int frame = 0; frame < 2000 && YOf(1) < 400; ++frame) Step();
    Lua("storm:ChangeToPauseState(true)");
    const Handle<GameObject> warning = Manager().WarningPanel;
    const auto zone = board->FindChild("WarningLine")->GetComponent<StormWarningLineTrigger>();
    EXPECT_TRUE(warning->ActiveSelf());
    EXPECT_EQ(zone->TirggerWarningNum, 2);
    // The taken card leaves the set as its collider goes off; the other one keeps the warning on.
    Tap(1);
    EXPECT_EQ(zone->TirggerWarningNum, 1);
    EXPECT_TRUE(warning->ActiveSelf());
    StepSeconds(0.3f);
    Played();

    // The untaken card reaches the lose line and loses; as it leaves the zone the next row's card is inside.
    Lua("storm:ChangeToPauseState(false)");
    for (int frame = 0; frame < 2000 && YOf(2) < Storm::kLoseLine; ++frame) Step();
    content.FinishLoads();
    EXPECT_EQ(Played(), "Lose");
    for (int frame = 0; frame < 2000 && YOf(2) < 700; ++frame) Step();
    EXPECT_TRUE(warning->ActiveSelf());
    EXPECT_EQ(zone->TirggerWarningNum, 1);
    // Winning and losing leave the state alone, so the next untaken card loses again; once it has left the zone too,
    // the warning goes off.
    EXPECT_EQ(Manager().State(), StormState::Play);
    for (int frame = 0; frame < 2000 && YOf(3) < 700; ++frame) Step();
    content.FinishLoads();
    EXPECT_EQ(Played(), "Lose");
    EXPECT_FALSE(warning->ActiveSelf());
    EXPECT_EQ(zone->TirggerWarningNum, 0);

    // The reset clears the board, and the cards' uids begin again at 1.
    Lua("StormCardMgr.OnGameEnd()");
    EXPECT_EQ(Manager().State(), StormState::End);
    EXPECT_EQ(Manager().CurActiveCard(), 0);
    EXPECT_FALSE(Manager().FindCard(1));
    Step();
    EXPECT_EQ(board->FindChild("Board")->GetTransform().ChildCount(), 1);
}

TEST_F(StormCourseTest, AnAnswerThatSpawnsNothingIsAskedOncePerFrame) {
    StartGame(110);
    Lua("stormAnswers.TrySpawnCard = true");
    Step(3);
    EXPECT_EQ(StormAsked(), "TrySpawnCard:0 TrySpawnCard:0 TrySpawnCard:0");
    // A stage line alone is an answer that moved something, even with no gap below it.
    Lua(R"(Manager = storm
           storm.StormLineOffsetY = 0
           local lines = 0
           stormAnswers.TrySpawnCard = function()
               lines = lines + 1
               if lines > 2 then return false end
               storm:GenerateLineTips('Line ' .. lines)
               return true
           end)");
    Step();
    EXPECT_EQ(StormAsked(), "TrySpawnCard:0 TrySpawnCard:0 TrySpawnCard:0");
    Step();
    EXPECT_EQ(StormAsked(), "");
}

TEST_F(StormCourseTest, ClearingTheStageLinesDestroysThoseShownAndLeavesLaterOnesToTheNextClearing) {
    StartGame(110);
    const auto lines = [] { return World::FindAll<StormLine>().size(); };
    Lua("storm:GenerateLineTips('Stage 1') storm:GenerateLineTips('Stage 2')");
    EXPECT_EQ(lines(), 2);
    Lua("storm:DespawnAllStormLine()");
    Step();
    EXPECT_EQ(lines(), 0);
    Lua("storm:GenerateLineTips('Stage 3')");
    Lua("storm:DespawnAllStormLine() storm:GenerateLineTips('Stage 4')");
    Step();
    EXPECT_EQ(lines(), 1);
    Lua("storm:DespawnAllStormLine()");
    Step();
    EXPECT_EQ(lines(), 0);
}

TEST_F(StormCourseTest, ACardIsCountedOnlyAtItsFirstClearing) {
    StartGame(110);
    Lua(R"(storm:ChangeToState(StormState.Init)
           for i = 1, 5 do storm:SpawnCard(110 + i, 1, 300, 0, 1) end)");
    // A second clearing counts nothing and wins nothing, but still destroys the object when asked to.
    Lua("storm:DespawnCard(1, false, false) storm:DespawnCard(1, false, false) storm:DespawnCard(1, false, true)");
    EXPECT_EQ(Manager().CurActiveCard(), 4);
    EXPECT_TRUE(CardOf(1).IsClickHide);
    Step();
    EXPECT_FALSE(Manager().FindCard(1));
    for (const int uid : {2, 3, 4}) Lua(Format("storm:DespawnCard({0}, false, false)", uid));
    Lua("storm:DespawnCard(4, false, false)");
    content.FinishLoads();
    EXPECT_EQ(Played(), "Start");
    Lua("storm:DespawnCard(5, false, false)");
    content.FinishLoads();
    Step(5);
    EXPECT_EQ(Played(), "Win");
    // Clearing them all once more from a script leaves the count at nought.
    Lua("storm:DespawnAllCard()");
    EXPECT_EQ(Manager().CurActiveCard(), 0);
    Lua("storm:DespawnCard(99, false, false)");
}

TEST_F(StormCourseTest, TheTopCardEffectIsLoadedOnceWhateverTheRefreshesAndAgainAfterAFailure) {
    StartGame(110);
    const Handle<GameObject> glow = Manager().TopCardFxGo;
    // Refreshed while it loads: still one effect.
    Lua("storm:UpdateTopCard(211, false) storm:UpdateViewTopCard()");
    content.FinishLoads();
    EXPECT_EQ(glow->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(glow->ActiveSelf());
    Lua("storm:UpdateViewTopCard()");
    content.FinishLoads();
    EXPECT_EQ(glow->GetTransform().ChildCount(), 1);
    Lua("storm:ClearTopCardFx()");
    Step();
    EXPECT_EQ(glow->GetTransform().ChildCount(), 0);

    // A load that fails leaves no effect recorded, so the next refresh asks again.
    Lua("storm.TopCardEffectPath = 'Assets/Res/Fx/Storm/Missing.prefab' storm:UpdateViewTopCard()");
    content.FinishLoads();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("missing.prefab")));
    Lua("storm.TopCardEffectPath = 'Assets/Res/Fx/Storm/TopCard.prefab' storm:UpdateViewTopCard()");
    content.FinishLoads();
    EXPECT_EQ(glow->GetTransform().ChildCount(), 1);
}

TEST_F(StormCourseTest, TapSoundsFollowTheComboAndACountBelowOneIsRefused) {
    StartGame(110);
    const auto sounds = [this](std::string_view script) {
        Lua(script);
        content.FinishLoads();
        return SoundsPlaying();
    };
    EXPECT_EQ(Lua("return storm._StormAudio._CurClickSucSoundHandle"), -1);
    EXPECT_THAT(sounds("storm:TryCoverTopCard(111, Vector3(0, 0, 0))"), ElementsAre("Click1"));
    EXPECT_GE(Lua("return storm._StormAudio._CurClickSucSoundHandle").Number(), 0);
    EXPECT_EQ(Lua("return storm._StormAudio._CurClickFailSoundHandle"), -1);
    EXPECT_THAT(sounds("storm:TryCoverTopCard(112, Vector3(0, 0, 0))"), ElementsAre("Click2"));
    EXPECT_THAT(sounds("storm:TryCoverTopCard(113, Vector3(0, 0, 0))"), ElementsAre("Click3"));
    EXPECT_THAT(sounds("storm:TryCoverTopCard(114, Vector3(0, 0, 0))"), ElementsAre("Click3"));
    // The combo shows from the third tap on, 140 above the tap, in its tier's look.
    EXPECT_EQ(Lua("return storm.ComboTxt.text"), "4");
    EXPECT_EQ(Lua("return storm.ComboImg.material.name"), "STREAK_X_b");
    EXPECT_THAT(sounds("storm:TryCoverTopCard(415, Vector3(0, 0, 0))"), ElementsAre("Click3", "Fail"));
    EXPECT_EQ(Manager().CurContinueClickNum(), 0);
    EXPECT_THAT(sounds("storm:TryCoverTopCard(116, Vector3(0, 0, 0))"), ElementsAre("Click1", "Fail"));
    // The discard-all card covers, but the top card stays.
    Lua("storm:TryCoverTopCard(6, Vector3(0, 0, 0))");
    EXPECT_EQ(Manager().CurTopCardType(), 116);

    Lua("storm:ChangeToState(StormState.Init) StormCardMgr.OnGameEnd() storm:TryShowContinueText(Vector3(0, 0, 0))");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a click count of 0")));

    // Without a sound manager taps are silent, and count as before.
    Destroy(SoundManager::Inst->GetGameObject());
    Step();
    EXPECT_TRUE(Lua("return storm:TryCoverTopCard(111, Vector3(0, 0, 0))").IsTruthy());
    EXPECT_EQ(Manager().CurContinueClickNum(), 1);
    EXPECT_FALSE(Lua("return storm:TryCoverTopCard(415, Vector3(0, 0, 0))").IsTruthy());
    EXPECT_EQ(Manager().CurContinueClickNum(), 0);
}

TEST_F(StormCourseTest, ATapSoundStaysLoadedBetweenTapsUntilTheBoardGoes) {
    StartGame(110);
    const auto soundBundles = [] {
        std::vector<std::string> names;
        for (const std::string& name : Content::LoadedBundles()) {
            if (name.find("sound") != std::string::npos) names.push_back(name);
        }
        return names;
    };
    Lua("storm:TryCoverTopCard(111, Vector3(0, 0, 0)) storm:TryCoverTopCard(415, Vector3(0, 0, 0))");
    content.FinishLoads();
    ASSERT_THAT(SoundsPlaying(), ElementsAre("Click1", "Fail"));
    const std::vector<std::string> held = soundBundles();
    ASSERT_THAT(held, ElementsAre(HasSubstr("click1"), HasSubstr("fail")));
    // Both sounds have ended; the next taps find their clips loaded.
    StepSeconds(1);
    EXPECT_THAT(SoundsPlaying(), IsEmpty());
    EXPECT_EQ(soundBundles(), held);
    Lua("storm:TryCoverTopCard(111, Vector3(0, 0, 0))");
    Step();
    EXPECT_THAT(SoundsPlaying(), ElementsAre("Click1"));

    board->SetActive(false);
    StepSeconds(1);
    EXPECT_THAT(soundBundles(), IsEmpty());
    // The reset of the board's going restarted the combo.
    board->SetActive(true);
    Lua("storm:TryCoverTopCard(112, Vector3(0, 0, 0))");
    content.FinishLoads();
    EXPECT_THAT(SoundsPlaying(), ElementsAre("Click1"));
    StepSeconds(1);
    EXPECT_THAT(soundBundles(), ElementsAre(HasSubstr("click1")));
}

TEST_F(StormCourseTest, TheTopCardAndTheComboLoadOnlyWhatTheyDoNotShowAlready) {
    StartGame(110);
    content.FinishLoads();
    const auto heldBy = [](const Owner& owner) {
        size_t references = 0;
        for (const auto& [bundle, held] : ResourceManager::Instance().GetReferenceDict()) {
            references += std::ranges::count(held, owner, &OwnerReference::owner);
        }
        return references;
    };
    const Owner manager{Handle<StormCardMgr>(&Manager())};
    const auto front = [this] { return Manager().FirstCardFront->GetSprite()->Name(); };
    const auto shownAfter = [&](std::string_view script) {
        Lua(script);
        content.FinishLoads();
        return heldBy(manager);
    };
    const size_t first = heldBy(manager);
    ASSERT_GT(first, 0u);
    EXPECT_THAT(front(), HasSubstr("card_front_bg_1"));
    // The same card again asks for nothing; a yellow 0 asks only for its background.
    EXPECT_EQ(shownAfter("storm:UpdateTopCard(110, false)"), first);
    EXPECT_EQ(shownAfter("storm:UpdateTopCard(210, false)"), first + 1);
    EXPECT_THAT(front(), HasSubstr("card_front_bg_2"));
    EXPECT_EQ(shownAfter("storm:UpdateViewTopCard()"), first + 1);
    // What the scripts put in its place since is replaced, and an image they switched off is shown again.
    Lua("UIManagerHelper.UGUIImageLoadSprite(storm.FirstCardFront, "
        "'Assets/Res/UI/UIAtlas/Atlas_CardFront_0/card_front_bg_3.png', 'script')");
    content.FinishLoads();
    EXPECT_THAT(front(), HasSubstr("card_front_bg_3"));
    EXPECT_EQ(shownAfter("storm:UpdateTopCard(210, false)"), first + 2);
    EXPECT_THAT(front(), HasSubstr("card_front_bg_2"));
    EXPECT_EQ(shownAfter("storm.FirstCardFront.enabled = false storm:UpdateTopCard(210, false)"), first + 3);
    EXPECT_TRUE(Manager().FirstCardFront->Enabled());

    // The combo asks for its tier's look once, and again when the tier changes.
    const Owner combo("StormCard");
    for (int tap = 1; tap <= 3; ++tap) Lua("storm:TryCoverTopCard(211, Vector3(0, 0, 0))");
    content.FinishLoads();
    const size_t tier = heldBy(combo);
    EXPECT_EQ(tier, 2u);
    EXPECT_EQ(shownAfter("storm:TryCoverTopCard(211, Vector3(0, 0, 0))"), first + 3);
    EXPECT_EQ(heldBy(combo), tier);
    Lua("for tap = 5, 6 do storm:TryCoverTopCard(211, Vector3(0, 0, 0)) end");
    content.FinishLoads();
    EXPECT_EQ(heldBy(combo), tier + 2);
    EXPECT_EQ(Lua("return storm.ComboImg.material.name"), "STREAK_X_z");

    // The faces follow the corner size that the scripts ask for; a type without a face is reported each time.
    Lua("storm.IsBigState = true storm:UpdateTopCard(210, false)");
    content.FinishLoads();
    EXPECT_THAT(Manager().FirstCardCornel->GetSprite()->Name(), HasSubstr("card_0_2.png"));
    TakeErrors();
    Lua("storm:UpdateTopCard(105, false) storm:UpdateTopCard(105, false)");
    content.FinishLoads();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("GetCardFrontRes Error: 105")).Times(4));
}

TEST_F(StormCourseTest, StageSpeedsAreLoweredByTheGuaranteeAndRampOnTheWallClock) {
    StartGame(110);
    Lua("storm.GuaranteeVec = 4 storm.MinGuaranteeVec = 8 storm:ChangeMoveSpeed(10, 1, 0, false)");
    EXPECT_EQ(Manager().ScrollMoveSpeed(), 8);
    Lua("storm:ChangeMoveSpeed(20, 2, 0, false)");
    EXPECT_EQ(Manager().ScrollMoveSpeed(), 16);
    Lua("storm:ChangeMoveSpeed(90, 2, 0, false)");
    EXPECT_EQ(Manager().ScrollMoveSpeed(), 16);
    // Over two seconds, half way after one; time outside play counts.
    Lua("storm:ChangeMoveSpeed(116, 3, 2, false)");
    StepSeconds(1);
    EXPECT_NEAR(Manager().ScrollMoveSpeed(), 66, 3);
    Lua("storm:ChangeToEndState()");
    StepSeconds(1.5f);
    EXPECT_NEAR(Manager().ScrollMoveSpeed(), 66, 3);
    Lua("storm:ChangeToState(StormState.Play)");
    Step();
    EXPECT_EQ(Manager().ScrollMoveSpeed(), 112);

    // With no shown card left, a speed of 100 or less ramps to 100 over two seconds; a faster one stays.
    Lua("storm:TryChangeSpeed()");
    EXPECT_EQ(Manager().ScrollMoveSpeed(), 112);
    Lua("storm:ChangeMoveSpeed(54, 4, 0, true) storm:TryChangeSpeed()");
    StepSeconds(1);
    EXPECT_NEAR(Manager().ScrollMoveSpeed(), 77, 3);
    StepSeconds(1.1f);
    EXPECT_EQ(Manager().ScrollMoveSpeed(), 100);

    // The progress bar shows the share of the track: 277 for each line, 100 for each stage past the first, and 1000.
    Lua("storm:InitRuleInfo(0, 10, 3)");
    EXPECT_EQ(Lua("return storm.StormProgressBar.Progress"), 0);
    const double start = Lua("return storm.ScrollMoveSpeed").Number();
    Step();
    const double travelled = Lua("return storm.StormProgressBar.Progress").Number() * 3970;
    Step(60);
    EXPECT_NEAR(Lua("return storm.StormProgressBar.Progress").Number() * 3970 - travelled, start, 2);
}

TEST_F(StormCourseTest, ASweepSendsTheShownCardsOffOneByOneAndTheDiscardAllCardStopsTheBoard) {
    EXPECT_FLOAT_EQ(StormCard::SweepDelay(1), 1.09f);
    EXPECT_FLOAT_EQ(StormCard::SweepDelay(2), 1.131f);
    EXPECT_NEAR(StormCard::SweepDelay(5), 1.259f, 1e-3);
    StartGame(110);
    Lua(R"(Course({{111, 112, 6, 114, 0}}))");
    ScrollUntilShown(4);
    Lua("storm:ChangeToPauseState(true)");

    // The discard-all card flies to the middle, stops the board and plays its timeline; the top card stays.
    Tap(3);
    EXPECT_EQ(Manager().State(), StormState::Pause);
    EXPECT_EQ(Manager().CurTopCardType(), 110);
    StepSeconds(0.3f);
    content.FinishLoads();
    EXPECT_EQ(Played(), "Start Discard");
    EXPECT_EQ(CardOf(3).GetTransform().Position(), Manager().MiddleDiscardAllTrans->Position());
    StepSeconds(2.1f);
    EXPECT_FALSE(CardOf(3).GetGameObject().ActiveSelf());

    // The clear: each shown card that is left goes to the middle after its delay, and the last one wins.
    Lua("StormCardMgr.TimelineClearAllShowCard()");
    for (const int uid : {1, 2, 4}) EXPECT_TRUE(CardOf(uid).IsClickHide);
    StepSeconds(1.2f);
    EXPECT_EQ(Manager().CurActiveCard(), 3);
    StepSeconds(0.4f);
    EXPECT_EQ(Manager().CurActiveCard(), 0);
    content.FinishLoads();
    Step(5);
    EXPECT_EQ(Played(), "Win");
}

TEST_F(StormCourseTest, TheItemClearSendsCardsDownWithoutStoppingTheBoard) {
    StartGame(110);
    Lua(R"(Course({{111, 112, 0, 0, 0}}))");
    ScrollUntilShown(2);
    Lua("StormCardMgr.TimelinePropClearAllShowCard()");
    EXPECT_EQ(Manager().State(), StormState::Play);
    Lua("storm:ChangeToPauseState(true)");
    StepSeconds(1.4f);
    EXPECT_EQ(Manager().CurActiveCard(), 0);
    EXPECT_NEAR(CardOf(1).GetTransform().Position().y, Manager().PropDiscardAllTrans->Position().y, 1e-3);
    Lua("storm:DoUsePropWinGameOption()");
    EXPECT_EQ(Manager().State(), StormState::End);
    Step();
    EXPECT_THAT(Played(), HasSubstr("PropEnd"));
}

TEST_F(StormCourseTest, TheGuaranteeTurnsOnlyWhatItShould) {
    // Built by hand, standing still: line 1 holds two blue cards, line 2 one, line 3 a wild and a yellow.
    StartGame(110, 2, 5);
    Lua(R"(storm:ChangeToState(StormState.Init)
           local function row(types, line) for _, t in ipairs(types) do storm:SpawnCard(t, 1, 300, 0, line) end
                                            for _ = #types + 1, 5 do storm:SpawnCard(0, 1, 300, 0, line) end end
           row({411, 412}, 1) row({413}, 2) row({2, 214}, 3) row({215, 216}, 4))");
    // One line that cannot cover changes nothing.
    Lua("storm:ChangeCurStageLine(1) storm:ChangeCurStageLine(2)");
    EXPECT_EQ(CardOf(3).CardType, 413);
    // Two lines: the single candidate of the next line turns, although the line after holds two.
    Lua("storm:ChangeCurStageLine(3)");
    EXPECT_EQ(CardOf(5).CardType, 2);
    EXPECT_EQ(CardOf(6).CardType, 215);
    // A coverable card among those seen stops the check.
    Lua("stormAnswers.CheckCanCover = function(top, candidate) return candidate == 413 end storm:TriggerRule()");
    EXPECT_EQ(CardOf(6).CardType, 215);
    // Turned off, the guarantee changes nothing and adds nothing.
    Lua(R"(stormAnswers.CheckCanCover = false
           storm.GuaranteeType = 1
           storm:DoWildRuleCheck() storm:ChangeCurStageLine(5) storm:DoLastCardCheck())");
    EXPECT_EQ(CardOf(6).CardType, 215);
    EXPECT_EQ(Manager().CurActiveCard(), 7);
    // On the last line, with no shown card that may cover, three wilds join the board.
    Lua("storm.GuaranteeType = 2 storm:FindCard(1).IsShow = true storm:DoLastCardCheck()");
    EXPECT_EQ(Manager().CurActiveCard(), 10);
    // Without a shown card, nothing.
    Lua("storm:FindCard(1).IsShow = false storm:DoLastCardCheck()");
    EXPECT_EQ(Manager().CurActiveCard(), 10);
}

TEST_F(StormTest, InstanceNeverMakesAManagerAndTheNextBoardClaimsTheSlotOnceTheOldOneIsGone) {
    EXPECT_TRUE(Lua("return StormCardMgr.Instance == nil").IsTruthy());
    Lua("StormCardMgr.TimelineChangeGameState(StormState.Play)");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("there is no Storm manager")));
    EXPECT_TRUE(Lua("return StormCardMgr.Instance == nil").IsTruthy());
    // With no gateway, every question answers false or nothing.
    EXPECT_FALSE(Lua("return StormCardMgr.CallLuaGameplayInterface('CheckCanCover', 1, 2, true)").IsTruthy());
    EXPECT_EQ(Lua("return StormCardMgr.CallLuaGameplayInterfaceAndRet('Name', 1)"), "");

    OpenStorm();
    const Handle<StormCardMgr> first = StormCardMgr::Instance();
    const Handle<GameObject> second =
        Spawn(R"({"name": "Second", "components": [{"type": "StormCardMgr"}, {"type": "StormEffect"}]})");
    EXPECT_EQ(StormCardMgr::Instance(), first);
    Destroy(board);
    Step();
    EXPECT_FALSE(StormCardMgr::Instance());
    const Handle<GameObject> third = Spawn(R"({"name": "Third", "components": [{"type": "StormCardMgr"}]})");
    EXPECT_EQ(StormCardMgr::Instance(), third->GetComponent<StormCardMgr>());

    // The gateway is the manager's own: the table's keeps its function, and the forms carry their arguments.
    Lua(R"(StormCardMgr.RegistLuaGameplayInterface(function(...)
               local words = table.concat({...}, ',')
               return words == 'Ask,1,2,x' or words
           end))");
    EXPECT_EQ(Lua("return StormCardMgr.CallLuaGameplayInterfaceAndRet('Name', 4)"), "Name,4");
    EXPECT_TRUE(Lua("return StormCardMgr.CallLuaGameplayInterface('Ask', 1, 2, 'x')").IsTruthy());
    EXPECT_EQ(Lua("return CardTableMgr.CallLuaGameplayInterface('Other')"), true);
    EXPECT_EQ(Played(), "Other");
    Destroy(second);
}

TEST_F(StormCourseTest, TheBoardIsDrawnInTheCamerasWorldWithItsCardsStageLineAndTopCard) {
    StartGame(110);
    Lua(R"(Course({{111, 212, 313, 414, 115}, {216, 0, 317, 0, 118}, {419, 0, 6, 0, 2}, {110, 211, 312, 413, 114}},
                  {'Stage 1', nil, 'Stage 2'}))");
    Step();
    for (int frame = 0; frame < 2000 && YOf(1) < 350; ++frame) Step();
    Lua("storm:ChangeToPauseState(true)");
    content.FinishLoads();
    Step();
    const kiln::test::Pixels picture = kiln::test::Pixels::OfScreen();
    // The yellow face of the second card of the first row, and the red of the top card, where the camera puts them.
    const Vector2 yellow = ScreenPointOf(CardOf(2).GetTransform());
    EXPECT_THAT(picture.At(static_cast<int>(yellow.x), static_cast<int>(yellow.y) - 100),
                kiln::test::IsColor(Color32{240, 196, 25, 255}));
    const Vector2 top = ScreenPointOf(Manager().FirstCardFront->GetTransform());
    EXPECT_THAT(picture.At(static_cast<int>(top.x), static_cast<int>(top.y) - 100),
                kiln::test::IsColor(Color32{214, 48, 49, 255}));
}

}  // namespace
}  // namespace zib::test
