/*
 * Follows cards through their movements: plays onto the pile, pre-played cards, rows in the
 * middle, flights into a hand, and effects that leave a card. A test deals a hand, starts a
 * movement from Lua and steps the clock to just before and just after the expected moment. The
 * outcome is read from the card's state and position, from the calls recorded in Asked(), and from
 * the number of live effects under a pivot. Effects are loaded, so FinishLoads has to come before
 * the counts that expect them.
 */
#include "support/table/table.h"
#include "table/card.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class FlightTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        // These are static members of Card and outlive a test. Without the reset, the direction of
        // the first tilt would depend on the tests that ran before; with true it is -10.
        Card::s_DiscardNegativeAngle = true;
        Card::_MoveCard2TableNum = 0;
        // Turn makes the angle signed, so a tilt of -10 that reads as 350 comes out as -10 again.
        // Effects counts only direct children that are active. Play fills in the arguments of
        // DiscardSelf that a test leaves out.
        Lua(R"(
            function Near(actual, expected, what)
                assert(math.abs(actual - expected) < 0.05, (what or '') .. ': ' .. actual .. ' is not ' .. expected)
            end
            function Turn(card)
                local z = card.transform.eulerAngles.z
                if z > 180 then z = z - 360 end
                return z
            end
            function Rect(card) return card.gameObject:GetComponent(RectTransform) end
            function Play(card, options)
                options = options or {}
                card:DiscardSelf(options.all or false, options.fn or false, options.fix or 0, true,
                                 options.prePlayed or false, nil, options.index or 0, EnumBuff.None)
            end
            -- The number of live effects under an object.
            function Effects(path)
                local pivot = window.transform:Find(path)
                local count = 0
                for i = 0, pivot.childCount - 1 do
                    if pivot:GetChild(i).gameObject.activeSelf then count = count + 1 end
                end
                return count
            end
        )");
    }

    /// Deals the cards to seat 1 and names them c1, c2, ... in hand order.
    void Hand(const std::vector<int>& types) {
        // Uids start at 1, so c1 has uid 1. The names are taken from the hand now and still refer
        // to the same cards after these have left it.
        Deal(1, types, 1);
        Lua("for i, card in ipairs(hands[1]:GetHandCard()) do _G['c' .. i] = card end");
    }

    bool Landed(int uid) { return Asked().find("DropCollectionPack:" + std::to_string(uid)) != std::string::npos; }
    std::string Asked() { return Lua("return Asked()").ToString(); }
};

TEST_F(FlightTest, PlaysTiltEachWayInTurnAndADestroyedCardGivesItsTiltBack) {
    Hand({110, 111, 112, 113});
    Lua("Play(c1)  Near(c1.discardAngle.z, -10)  Play(c2)  Near(c2.discardAngle.z, 10)");
    // The tilt is chosen as the card sets out and changes sign each time. c3 takes the turn of -10
    // but is destroyed, which hands that turn back, so c4 gets -10 and not 10.
    Lua("c3.DiscardDestory = true  c3.CardPlayAnimEndEvent = true  Play(c3)  Near(c3.discardAngle.z, -10)");
    EXPECT_EQ(Lua("return hands[1]:GetHandCardCt()").As<int>(), 1) << "a card leaves the hand as it sets out";
    StepSeconds(0.6f);
    const std::string asked = Asked();
    EXPECT_THAT(asked, HasSubstr("DropCollectionPack:1"));
    EXPECT_THAT(asked, HasSubstr("DoPlayCardEffect:1:0"));
    EXPECT_THAT(asked, Not(HasSubstr("DropCollectionPack:3"))) << "a destroyed card is not collected";
    EXPECT_THAT(asked, HasSubstr("OnStateAnimEnd:1"));
    // Three cards set out, but the pile counts only the two that landed. Their tilts were settled
    // at the start and still hold on the pile.
    Lua(R"(
        assert(c3.CardInfo == nil, 'the temporary card went back to the pool')
        assert(CardTableMgr.GetDiscardStackCt() == 2)
        assert(c1.transform.parent == mgr.DiscardPivot.transform, 'landed on the pile')
        assert(c1.CardState == EnumCardState.Discarded)
        Near(Turn(c1), -10)  Near(Turn(c2), 10)
        Near(Rect(c1).anchoredPosition.x, 0)  Near(Rect(c1).anchoredPosition.y, 0)
        Play(c4)  Near(c4.discardAngle.z, -10, 'the tilt of the destroyed card')
    )");
    StepSeconds(0.6f);
}

TEST_F(FlightTest, APlayFliesForTheTimeOfItsKindDividedByTheTablesSpeed) {
    struct Row {
        const char* setUp;
        const char* options;
        float seconds;
    };
    // The kind of play sets the time: 0.5 s normally, 0.6 with fn, 0.2 for a dragged card and 0.3
    // from InCatch2See. A time passed as an argument replaces it. The table's speed divides the
    // result either way: 0.5 / 2 = 0.25 and 0.4 / 2 = 0.2.
    const Row rows[] = {
        {"", "{}", 0.5f},
        {"", "{fn = true}", 0.6f},
        {"card.CardState = EnumCardState.Dragging", "{}", 0.2f},
        {"card.CardState = EnumCardState.InCatch2See", "{}", 0.3f},
        {"", "{fix = 0.4}", 0.4f},
        {"mgr.PlayCardSpeed = 2", "{}", 0.25f},
        {"mgr.PlayCardSpeed = 2", "{all = true, fix = 0.4}", 0.2f},
    };
    // A new uid for each row keeps the recorded landing of an earlier card from passing for this
    // one.
    int uid = 100;
    for (const Row& row : rows) {
        Deal(1, {210}, ++uid);
        // The speed goes back to 1 before the row's own set-up, because an earlier row may have
        // left it at 2.
        Lua(kiln::Format("mgr.PlayCardSpeed = 1  card = hands[1]:GetHandCard()[1]  {0}  Play(card, {1})", row.setUp,
                         row.options));
        // The landing has to fall within 0.05 s on either side of the expected time.
        StepSeconds(row.seconds - 0.05f);
        EXPECT_FALSE(Landed(uid)) << row.options << " " << row.setUp;
        StepSeconds(0.1f);
        EXPECT_TRUE(Landed(uid)) << row.options << " " << row.setUp;
    }
    // A discard-all flies straight, a play from the hand along its curve.
    Deal(1, {210, 211}, 200);
    Lua(R"(
        local straight, curved = hands[1]:GetHandCard()[1], hands[1]:GetHandCard()[2]
        Play(straight, {all = true, fix = 0.3})  Play(curved)
        local mover = curved.gameObject:GetComponent(BezierMove)
        assert(mover:IsMoving() and not straight.gameObject:GetComponent(BezierMove):IsMoving())
    )");
    StepSeconds(0.6f);
}

TEST_F(FlightTest, APrePlayedCardLandsWhenItsFlightWouldHaveEnded) {
    Hand({110, 111});
    Lua("c1:PreDiscardSelf(false, false, 0)  c2:PreDiscardSelf(false, false, 0)");
    EXPECT_TRUE(Lua("return c1.CardState == EnumCardState.PreDiscarded").As<bool>());
    EXPECT_EQ(Lua("return hands[1]:GetHandCardCt()").As<int>(), 2) << "a pre-played card stays in the hand";
    StepSeconds(0.35f);
    // The play starts no new flight but uses up the rest of the 0.5 s begun by PreDiscardSelf.
    // 0.35 + 0.1 = 0.45 s is still too early; another 0.07 makes 0.52 s and is past the end.
    Lua("Play(c1, {prePlayed = true})");
    StepSeconds(0.1f);
    EXPECT_FALSE(Landed(1)) << "150 ms were left";
    StepSeconds(0.07f);
    EXPECT_TRUE(Landed(1));
    StepSeconds(0.1f);
    // 0.62 s have gone by since c2 set out, so there is nothing left to wait for and it lands
    // within the call, without a step.
    Lua("Play(c2, {prePlayed = true})");
    EXPECT_TRUE(Landed(2)) << "its flight is over: it lands at once";
    EXPECT_EQ(Lua("return hands[1]:GetHandCardCt()").As<int>(), 0);
}

TEST_F(FlightTest, TheLastCardFliesLongerAndLightsTheTable) {
    Hand({110});
    EXPECT_FLOAT_EQ(Lua("return c1:GetLastCardMoveOffsetTime(false)").As<float>(), 0.5f);
    Lua("hands[1].LastCardMoveCfg.moveRunTime = 1");
    EXPECT_FLOAT_EQ(Lua("return c1:GetLastCardMoveOffsetTime(false)").As<float>(), 1.0f) << "1 - 0.5 + 0.5";
    // In the state LastCardPlay the configured 0.4 s replaces the usual 0.5, so the landing
    // already shows at 0.45 s.
    Lua("hands[1].LastCardMoveCfg.moveRunTime = 0.4  c1.CardState = EnumCardState.LastCardPlay  Play(c1)");
    StepSeconds(0.45f);
    EXPECT_TRUE(Landed(1)) << "after the last card's move time";
    StepSeconds(0.2f);
    content.FinishLoads();
    EXPECT_EQ(Lua("return Effects('PlayEffects')").As<int>(), 1) << "the feedback after 0.6 s";
    // The clock reaches 1.4 s here; the feedback started at 0.6 and ended at 1.3.
    StepSeconds(0.75f);
    EXPECT_EQ(Lua("return Effects('PlayEffects')").As<int>(), 0) << "gone 0.7 s later";
}

TEST_F(FlightTest, ARowStandsCentredAndNarrowsToFitTheScreen) {
    std::vector<int> twenty(20, 110);
    Hand(twenty);
    // The first two arguments are the slot, counted from 0, and the number of slots in the row.
    // The second loop fills only 15 of its 20 slots, but the places are worked out for all 20.
    Lua(R"(
        for i = 1, 5 do _G['c' .. i]:DiscardAllMove2Center(i - 1, 5, 1.5, 0.2, 150, 1, nil, '') end
        for i = 6, 20 do _G['c' .. i]:PassColorAllMove2Center(i - 6, 20, 1, 0.2, -100, 1, nil, '') end
    )");
    StepSeconds(0.3f);
    // With five slots the middle one, i = 3, stands at 0 and the ends at -160 and 160. The scale
    // of 1.5 widens the card to 222 but leaves the spacing at 80. In the row of twenty the spacing
    // drops to 1080 / 20 = 54, which puts the first card at -513. An inactive card takes on the
    // new state without being switched on.
    Lua(R"(
        for i = 1, 5 do
            Near(Rect(_G['c' .. i]).anchoredPosition.x, 80 * (i - 3), 'slot ' .. i)
            Near(Rect(_G['c' .. i]).anchoredPosition.y, 150)
            Near(Rect(_G['c' .. i]).sizeDelta.x, 148 * 1.5)
        end
        assert(c1.CardState == EnumCardState.Discarded and c6.CardState == EnumCardState.Dicard2Mid)
        -- Twenty cards of 80 would be 1600 wide: they share the 1080 of the screen.
        Near(Rect(c6).anchoredPosition.x, 54 * (0 - 9.5))
        c7.gameObject:SetActive(false)
        c7:PassColorAllMove2Center(0, 1, 1, 0.2, 0, 1, nil, '')
        assert(not c7.gameObject.activeSelf and c7.CardState == EnumCardState.Dicard2Mid)
    )");
}

TEST_F(FlightTest, AFlightIntoTheHandBendsToANewPlaceAndArrivesInTheHand) {
    Hand({110, 111});
    // ArrangeSelf reaches c1 in mid-flight. It does not cut the flight short but moves its end to
    // (50, 20), and the card still becomes InHand on arrival. The card bound for the middle
    // changes its parent as it sets out.
    Lua(R"(
        c1:Move2PlayerTable(0, 2, 0.3, false, MoveToTableType.PipeToHand, 0, false, false)
        assert(c1.CardState == EnumCardState.Tween2Table)
        assert(c1.gameObject:GetComponent(BezierMove):IsMoving(), 'along the seat curve')
        c1:ArrangeSelf(Vector3(0, 0, 5), Vector3(50, 20, 0), 0.2, true)
        c2:Move2PlayerTable(2, 2, 0.3, false, MoveToTableType.PipeToMid, 0, true, false)
        assert(c2.transform.parent == mgr.DrawColorPivot.transform)
    )");
    StepSeconds(0.4f);
    Lua(R"(
        Near(Rect(c1).anchoredPosition.x, 50)  Near(Rect(c1).anchoredPosition.y, 20)
        assert(c1.CardState == EnumCardState.InHand and c2.CardState == EnumCardState.InHand)
        Near(c1.transform.localScale.x, 1)
        Near(Rect(c2).anchoredPosition.x, 64, 'the second of two in the middle')
        assert(c1.transform:Find('Front').gameObject.activeSelf, 'seat 1 shows its faces')
    )");
}

TEST_F(FlightTest, ACrabForbidCollectsEachCardInTurnAndGivesItBack) {
    Hand({110, 111, 112});
    Lua(R"(
        for i = 1, 3 do
            _G['c' .. i]:Move2PlayerTable(i - 1, 3, 0.4, true, MoveToTableType.MidToHand, 0, i == 3, true)
        end
    )");
    // No time has passed yet, so the removals are reported when the flights start, not when the
    // crab collects the cards.
    const std::string asked = Asked();
    EXPECT_THAT(asked, HasSubstr("CrapRemoveAddCard:1:1"));
    EXPECT_THAT(asked, HasSubstr("CrapRemoveAddCard:1:3"));
    // Collected at half the flight, 0.2 s, and then at the crab's interval of 0.3 s for each earlier card.
    const std::pair<float, int> collected[] = {{0.25f, 1}, {0.3f, 2}, {0.3f, 3}};
    for (const auto& [seconds, count] : collected) {
        StepSeconds(seconds);
        content.FinishLoads();
        EXPECT_EQ(Lua("return Effects('View1/Boss')").As<int>(), count);
    }
    Lua(R"(
        for i = 1, 3 do assert(_G['c' .. i].CardInfo == nil, 'taken on arrival') end
        assert(hands[1]:GetHandCardCt() == 0)
    )");
    StepSeconds(0.4f);
    EXPECT_EQ(Lua("return Effects('View1/Boss')").As<int>(), 0) << "the crab's return clears its cards";
}

TEST_F(FlightTest, ACardTurnsIntoCoinsAndItsEffectsGoByThemselves) {
    Hand({110});
    // Seat1 may already have active children, so the effects are counted against a base taken
    // before the conversion. The localised word has to be in place first, as the label is put
    // together from it and the count: "Coins x3".
    Lua(R"(
        base = Effects('Seat1')
        CSLocalize.DictLocalize = {EN = {WIN_CARDS_TO_COIN = 'Coins'}}
        c1:CardConvertCoin(3, true, 0)
    )");
    content.FinishLoads();
    Lua(R"(
        local shown = {}
        for _, text in ipairs(window.transform:Find('Seat1'):GetComponentsInChildren(Text, true)) do
            shown[#shown + 1] = text.text
        end
        shown = table.concat(shown, '|')
        assert(shown:find('Coins x3', 1, true), shown)
        assert(Effects('Seat1') == base + 2, 'its label and its coins')
    )");
    StepSeconds(1.1f);
    EXPECT_TRUE(Lua("return Effects('Seat1') == base").As<bool>()) << "both effects unloaded themselves";

    // A failed load places nothing and keeps nothing.
    Lua("c1.ConvertCoinTxt = 'Assets/Res/Fx/Card/Missing.prefab'  c1:CardConvertCoin(2, false, 0)");
    // The error names the path in lower case, although it was set with a capital.
    content.FinishLoads();
    Step();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("missing.prefab")));
}

TEST_F(FlightTest, AChainSeedFliesOffTheCardAndGoesByItself) {
    Deal(1, {110}, 1);
    Lua(R"(
        c1 = hands[1]:GetHandCard()[1]
        c1:UpdateBuffEffect({EnumBuff.Chain})
    )");
    content.FinishLoads();
    // The chain's own effect is loaded before the base is taken, so only the flying seed adds to
    // the count. With a delay of 0.1 s it is absent at 0.05 s and there at 0.15 s.
    Lua("assert(c1:CheckBuff(EnumBuff.Chain, true))  base = Effects('Seat1')  c1:DoChainFly(0.1)");
    StepSeconds(0.05f);
    content.FinishLoads();
    EXPECT_TRUE(Lua("return Effects('Seat1') == base").As<bool>()) << "not before its delay";
    StepSeconds(0.1f);
    content.FinishLoads();
    EXPECT_TRUE(Lua("return Effects('Seat1') == base + 1").As<bool>());
    StepSeconds(1.1f);
    EXPECT_TRUE(Lua("return Effects('Seat1') == base").As<bool>());
}

}  // namespace
}  // namespace zib::test
