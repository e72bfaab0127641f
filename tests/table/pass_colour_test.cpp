/*
 * Lua chunks start passes, item choices, pile returns and score effects on an opened table, and
 * C++ steps the clock between them to check the uids a hand lists, the place of its cards and the
 * ends that were reported. Reading the reports empties the record, so a check covers the time
 * since the previous one, and the order of steps and checks is part of each test. Lua globals set
 * in one chunk, such as old23 or score, carry objects to later chunks, because a chunk's locals
 * end with it.
 */
#include "support/table/table.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using testing::HasSubstr;

/// Passes of colour between seats, item cards, cards returned from the pile and the score, driven from Lua. The scripts
/// hear each sequence's end as "OnStateAnimEnd".
class PassTest : public TableTest {
protected:
    // The helpers are globals so that later chunks can call them. The Lua Reports drops whatever
    // else Asked returned, so a test that wants another query, such as CrapRemoveAddCard, has to
    // call Asked itself before it asks for reports.
    void SetUp() override {
        OpenTable();
        Lua(R"(
            function Uids(hand)
                local uids = {}
                for i, card in ipairs(hand:GetHandCard()) do uids[i] = card.CardInfo.CardUid end
                return table.concat(uids, ' ')
            end
            function InHand(hand, uid)
                for _, card in ipairs(hand:GetHandCard()) do if card.CardInfo.CardUid == uid then return card end end
            end
            function Near(actual, expected, what)
                assert(math.abs(actual - expected) < 0.05, (what or '') .. ': ' .. actual .. ' is not ' .. expected)
            end
            -- The end reports among the queries asked since the last call.
            function Reports()
                local ends = {}
                for entry in Asked():gmatch('%S+') do
                    if entry:find('^OnStateAnimEnd') then ends[#ends + 1] = entry end
                end
                return table.concat(ends, ' ')
            end
        )");
    }

    // Entries are joined by blanks, so equality with a single entry also proves that the end was
    // reported once.
    std::string Reports() { return Lua("return Reports()").ToString(); }
};

// Seat 2 holds uids 1 to 5, and 77 is in no hand, so three cards travel. The expected length is
// 0.15 + 0.5 + 0.4 + 0.3 + 0.3 = 1.65 s: nothing may be reported after 1.5 s, and the end has to
// be there 0.3 s later.
TEST_F(PassTest, AnOutgoingPassRisesToTheMiddleGathersAndReportsOnce) {
    Deal(2, {110, 202, 301, 312, 410}, 1);
    Deal(3, {111}, 30);
    Lua(R"(
        hands[2]:DoPassColorOpt(3, 0.5, {[2] = true, [4] = true, [5] = true, [77] = true})
        assert(Uids(hands[2]) == '1 2 3 4 5', 'the rise starts on the next frame')
    )");
    Step();
    Lua(R"(
        -- Taken over from the last card to the first.
        assert(Uids(hands[2]) == '1 3' and Uids(hands[3]) == '30 5 4 2', Uids(hands[3]))
        local passed = InHand(hands[3], 4)
        assert(passed.PlayerTable == hands[3] and passed.CardInfo.PlayerIdx == 3 and passed.IsBack)
        assert(passed.transform.parent == mgr.PassColorPivot.transform, 'the cards rise under the pass pivot')
        Near(passed.DefSize.x, 148 * 0.6, 'the receiver sizes them')
        -- Another pass while this one runs only refills the list.
        hands[2]:DoPassColorOpt(3, 0, {[1] = true})
    )");
    // Rise 3 x 0.05 s, then 0.5 s, then the gathering: 0.3 s + 0.05 + 0 + 0.05 s of stagger, 0.3 s, 0.3 s.
    StepSeconds(1.5f);
    EXPECT_EQ(Reports(), "");
    Lua(R"(Near(InHand(hands[3], 2).gameObject:GetComponent(RectTransform).anchoredPosition.x, 0,
                'the cards gather at the centre'))");
    StepSeconds(0.3f);
    EXPECT_EQ(Reports(), "OnStateAnimEnd");
    EXPECT_EQ(Lua("return Uids(hands[2])").ToString(), "1 3") << "the refill passed nothing";
    StepSeconds(2);
    EXPECT_EQ(Reports(), "");

    // With no cards there is no rise and no stagger, which leaves 3 x 0.3 = 0.9 s; the checks at
    // 0.8 s and 1.0 s lie on either side of it.
    Lua("hands[2]:DoPassColorOpt(3, 0, {})");
    StepSeconds(0.8f);
    EXPECT_EQ(Reports(), "") << "a pass of no cards still gathers for three times 0.3 s";
    StepSeconds(0.2f);
    EXPECT_EQ(Reports(), "OnStateAnimEnd");
    EXPECT_THAT(LuaError("hands[2]:DoPassColorOpt(7, 0, {[1] = true})"), HasSubstr("not registered"));
}

TEST_F(PassTest, PassedCardsEnterTheHandAsNewCardsAndOnlyThoseTheQueueHeld) {
    Deal(2, {110, 202, 301, 312}, 20);
    const auto old23 = Lua("return InHand(hands[2], 23)").As<kiln::Handle<Card>>();
    // The old objects are kept because the new cards bear the same uids, so only identity shows
    // the exchange. Uid 23 stands third in the list of four and is laid at index 2 of 4: the
    // unmatched 98 and 99 still count for the layout.
    Lua(R"(
        old22, old23 = InHand(hands[2], 22), InHand(hands[2], 23)
        -- Two uids match nothing: the hand loses no other card for them.
        hands[2]:DoPassColorCardEnter2Hand({22, 98, 23, 99}, false)
        assert(old23.transform.parent == views[2].PassColorCardPivot.transform, 'laid on the seat head')
        Near(old23.transform.localPosition.x, CardTableMgr.CalcHeadCardTransform(148, 2, 4).x, 'at its own position')
    )");
    // The first wait: 0.3 s + 2 x 0.05 s; then a card each 0.05 + 0.1 s, each flying 0.3 s.
    StepSeconds(0.35f);
    // The wait is 0.3 + 0.1 = 0.4 s. At 0.35 s the hand still lists the old objects; at 0.55 s
    // they are gone and one new card is in.
    EXPECT_EQ(Lua("return Uids(hands[2])").ToString(), "20 21 22 23");
    StepSeconds(0.2f);
    Lua(R"(
        assert(Uids(hands[2]) == '20 21 22', 'the old cards left; the first new one is in')
        assert(InHand(hands[2], 22) ~= old22)
    )");
    EXPECT_EQ(Reports(), "");
    StepSeconds(0.5f);
    EXPECT_EQ(Lua("return Uids(hands[2])").ToString(), "20 21 22 23");
    EXPECT_EQ(Reports(), "OnStateAnimEnd");
    Lua(R"(
        local last = InHand(hands[2], 23)
        assert(last ~= old23 and not last.ShowPassColorTxtAnim, 'the last fired its count when it landed')
        assert(last.gameObject.transform:Find('Count').gameObject.activeSelf, 'and the hand shows its size')
    )");
    Step();
    EXPECT_FALSE(old23) << "the old card is destroyed";

    // A pass that comes while one enters plays the crab's timeline; its cards join the running one.
    Lua(R"(hands[2]:DoPassColorCardEnter2Hand({20}, false)
           hands[2]:DoPassColorCardEnter2Hand({21}, false))");
    StepSeconds(1.2f);
    // Uids 20 and 21 left the front of the hand and return behind 22 and 23, in the order of the
    // two calls, which share one report.
    EXPECT_EQ(Lua("return Uids(hands[2])").ToString(), "22 23 20 21");
    EXPECT_EQ(Reports(), "OnStateAnimEnd");
}

// With true as the second argument the cards leave the hand within the call, before a frame is
// stepped, and a CrapRemoveAddCard query with seat and uid is asked for each. The second half
// makes an entry stop early and then shows that the next one can start.
TEST_F(PassTest, UnderTheForbidPassedCardsAreDestroyedAndAMissingTimingEndsTheEntry) {
    Deal(2, {110, 202, 301}, 20);
    Lua(R"(
        hands[2]:DoPassColorCardEnter2Hand({21, 22}, true)
        assert(Uids(hands[2]) == '20')
        local asked = Asked()
        assert(asked:find('CrapRemoveAddCard:2:21') and asked:find('CrapRemoveAddCard:2:22'), asked)
    )");
    content.FinishLoads();
    EXPECT_EQ(Lua(R"(local director = window.transform:Find('Hosts/Boss'):GetComponent(PlayableDirector)
                     return director.playableAsset.duration)")
                  .As<float>(),
              3)
        << "the crab's timeline for a pass plays";
    StepSeconds(1);
    EXPECT_EQ(Reports(), "");

    Deal(4, {110, 202}, 40);
    // The hand gets a new empty table instead of having its map cleared, and restore later lends
    // it the map of seat 3. Uid 41 stays queued meanwhile, which is why it comes in ahead of 40.
    Lua(R"(
        hands[4].cacthTimeMap = {}
        hands[4]:DoPassColorCardEnter2Hand({41}, false)
        restore = function() hands[4].cacthTimeMap = hands[3].cacthTimeMap end
    )");
    StepSeconds(1);
    EXPECT_EQ(Reports(), "") << "no timing, no report";
    Lua("restore()  hands[4]:DoPassColorCardEnter2Hand({40}, false)");
    StepSeconds(1);
    EXPECT_EQ(Reports(), "OnStateAnimEnd") << "the failed entry left no handle behind";
    EXPECT_EQ(Lua("return Uids(hands[4])").ToString(), "41 40") << "and the card it left queued came in too";
}

TEST_F(PassTest, ItemCardsAreChosenLiftedAndPutBack) {
    // Three cards spread from the middle in order of their index, at 0, -200 and 200; two cards
    // have no middle one and stand at -120 and 120.
    Lua(R"(
        for i = 1, 3 do hands[1]:CatchOnePropCard2Hand(110 + i, 1, 90 + i, {}, i, 3) end
        for i = 1, 2 do hands[3]:CatchOnePropCard2Hand(110 + i, 3, 95 + i, {}, i, 2) end
        local function x(hand, uid) return InHand(hand, uid).transform.localPosition.x end
        Near(x(hands[1], 91), 0) Near(x(hands[1], 92), -200) Near(x(hands[1], 93), 200)
        Near(x(hands[3], 96), -120) Near(x(hands[3], 97), 120)
        Near(InHand(hands[3], 96).transform.localPosition.y, 310)
    )");
    Deal(2, {110, 202, 301, 312}, 20);
    // Uid 23 was the fourth card, and after both thefts just 22 is left, so its former index is
    // past the end. The repeated cancel finds no card held out; a second copy would show in the
    // uid lists that follow. Types then decide the order: 23 as 101 sorts before 22, which is
    // still 301, and 22 as 102 stays behind it.
    Lua(R"(
        local hand = hands[2]
        hand:SetSelectCardState({[21] = true, [23] = true}, {[20] = true}, 2)
        assert(InHand(hand, 21).propState == EnumPropState.ChangeCard and not InHand(hand, 20).CanUse)
        Asked()
        hand:SetSelectCardState({[22] = true, [23] = true}, {}, 1)
        assert(Asked():find('TryPropCardSelect:2:22'), 'the first that may be chosen is chosen at once')

        Near(hand:SetSelectCardUseState(22), 0.2)
        assert(Uids(hand) == '20 21 23' and hand:PeekCard(22) ~= nil, 'held out of the hand')
        hand:AddIceCreamStateByCardUID(22, 'Drip')
        assert(hand:PeekCard(22).RecordCurIceCreamAnimName == 'Drip', 'a chosen card is reached too')
        hand:CancelSelectCard(22, false, true)
        assert(Uids(hand) == '20 21 22 23', 'back at its former index')

        -- The hand shrinks while the card is out: it goes back at the end.
        hand:SetSelectCardUseState(23)
        hand:DoCrapStealCardSkill(1, 20)
        hand:DoCrapStealCardSkill(1, 21)
        hand:CancelSelectCard(23, true, false)
        assert(Uids(hand) == '22 23', Uids(hand))
        hand:CancelSelectCard(23, true, false)

        hand:SetSelectCardUseState(23)
        hand:ChangeCardTypeByItem(23, 101, {EnumBuff.Chain})
        assert(Uids(hand) == '23 22' and InHand(hand, 23).CardInfo.CardType == 101, 'changed, back and sorted')
        hand:ChangeCardTypeByItem(22, 102, {})
        assert(Uids(hand) == '23 22', 'a card still in the hand keeps its one place')
        hand:ChangeCardTypeWithBuff(22, 412, {})
        assert(InHand(hand, 22).CardInfo.CardType == 412)
    )");
}

TEST_F(PassTest, ReturnedCardsComeBackFromThePileOrAnEmptyPileReportsAtOnce) {
    // No frame runs before the check: with an empty pile the report is made within the call, and
    // it carries the seat and the request's reason.
    Lua("hands[2]:DoBackCards(0, false, 7)");
    EXPECT_EQ(Reports(), "OnStateAnimEnd:2:7") << "nothing to return";

    // Cards 61 to 64 go on the pile in turn, so 64 is on top. The thinning keeps 62 and 63 because
    // they are named and 64 because it is the top card; the two named ones are those that return.
    Lua(R"(
        for i, type in ipairs({110, 202, 301, 312}) do
            local card = hands[3]:SpawnCard(Card(type, 60 + i, 3), true, false)
            mgr:DespawnCard(card)
        end
        mgr:CheckUnUsedCards({62, 63})
        hands[2]:DoBackCards(0, false, 5)
        hands[2]:DoBackCards(0, false, 6)
    )");
    Step();
    EXPECT_EQ(Lua("return CardTableMgr.GetDiscardStackCt()").As<int>(), 1) << "61 was thinned away, 64 stays";
    EXPECT_EQ(Lua("return Uids(hands[2])").ToString(), "63") << "the pile's top card comes first";
    StepSeconds(0.5f);
    EXPECT_EQ(Lua("return Uids(hands[2])").ToString(), "63 62");
    StepSeconds(3);
    EXPECT_EQ(Reports(), "OnStateAnimEnd:2:5") << "the draw reports once, with the first request's reason";
    Lua(R"(assert(mgr:PeekCardOnTop().transform.parent == mgr.DiscardPivot.transform, 'the top goes back on the pile')
           assert(InHand(hands[2], 62).PlayerTable == hands[2]))");
}

TEST_F(PassTest, ReturnedCardsRefuseASecondStartUntilTheirDrawHasReported) {
    Lua(R"(
        for i, type in ipairs({110, 202, 301}) do mgr:DespawnCard(hands[3]:SpawnCard(Card(type, 60 + i, 3), true, false)) end
        mgr:CheckUnUsedCards({62, 63})
        hands[2]:DoBackCards(0, false, 5)
    )");
    // Asked again and again while the cards come back and fly into the hand: the sequence holds until its report.
    std::string reports;
    // The limit of 100 turns of 0.05 s, 5 s in all, lets the test fail on an empty string instead
    // of looping on when no end comes. The repeated requests bear reason 6, so a report with 5
    // belongs to the first.
    for (int frame = 0; frame < 100 && reports.empty(); ++frame) {
        Lua("hands[2]:DoBackCards(0, false, 6)");
        StepSeconds(0.05f);
        reports = Reports();
    }
    EXPECT_EQ(reports, "OnStateAnimEnd:2:5");

    // Cards given back to the pool while they come back leave no draw to report: the sequence reports itself.
    Lua(R"(
        for i, type in ipairs({110, 202}) do mgr:DespawnCard(hands[3]:SpawnCard(Card(type, 70 + i, 3), true, false)) end
        mgr:CheckUnUsedCards({71, 72})
        hands[2]:DoBackCards(0, false, 8)
    )");
    StepSeconds(0.1f);
    Lua("for _, uid in ipairs({71, 72}) do mgr:DestroyCard(InHand(hands[2], uid)) end");
    StepSeconds(2);
    EXPECT_EQ(Reports(), "OnStateAnimEnd:2:8");
    // This report comes without a step, as for an empty pile; a sequence still held from before
    // would have refused the request.
    Lua("hands[2]:DoBackCards(0, false, 9)");
    EXPECT_EQ(Reports(), "OnStateAnimEnd:2:9") << "the seat can take cards back again";
}

// The turn-over follows the end of loading, whether that brought an effect or failed, and does not
// wait for the count: IsBack is already false while the text still reads 0.
TEST_F(PassTest, TheScoreCountsUpAndTheSeatTurnsOverEvenWithoutItsEffect) {
    Deal(3, {110, 202}, 30);
    Lua("hands[3]:PlayChangeScore(12)");
    content.FinishLoads();
    Lua(R"(
        local pivot = views[3].transform:Find('Catch')
        score = pivot:GetChild(0)
        Near(score.localPosition.y, 40)
        assert(score:GetChild(1):GetComponent(UIText).text == '0')
        assert(not hands[3].IsBack, 'the seat turns over')
    )");
    StepSeconds(2.1f);
    EXPECT_EQ(Lua("return score:GetChild(1):GetComponent(UIText).text").ToString(), "12");

    Lua("hands[4].ChangeScoreEffPath = 'Assets/Res/Fx/Seat/NoSuchScore.prefab'  hands[4]:PlayChangeScore(3)");
    content.FinishLoads();
    TakeErrors();
    EXPECT_FALSE(Lua("return hands[4].IsBack").As<bool>()) << "a failed effect still turns the seat over";
}

}  // namespace
}  // namespace zib::test
