/*
 * Deals hands to the four seats and checks where the cards lie, how they react to clicks and
 * drags, and what the finished table looks like. Positions are checked against a fan worked out in
 * Lua, questions to the scripts against the record that Asked() returns and empties, and one pixel
 * against a card's colour. Cards glide to their places, so tests that rearrange a hand let time
 * pass before they measure. The table called answers holds the replies the scripts give, and a
 * test sets it before the input that needs them.
 */
#include "support/table/table.h"

#include "support/pixels/pixels.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using kiln::Vector2;
using kiln::test::IsColor;
using kiln::test::Pixels;
using testing::ElementsAre;
using testing::HasSubstr;

class HandTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        // The functions are globals, so later chunks can call them. The centre of the fan lies one
        // radius below the hand's origin: at theta -12 and radius 1500 a card is expected at x =
        // -311.9, y = -32.8 and turned by 12. A rise pushes it outwards along the same ray.
        Lua(R"(
            function Near(actual, expected, what)
                assert(math.abs(actual - expected) < 0.05, (what or '') .. ': ' .. actual .. ' is not ' .. expected)
            end
            -- Where a card lies: its anchored position and the turn about z, between -180 and 180.
            function Place(card)
                local rect = card.gameObject:GetComponent(RectTransform)
                local z = card.transform.localEulerAngles.z
                if z > 180 then z = z - 360 end
                return rect.anchoredPosition.x, rect.anchoredPosition.y, z
            end
            -- A fan of radius r and angle theta, as the card at theta lies on it.
            function ExpectFan(card, theta, radius, rise)
                local x, y, z = Place(card)
                local outer = radius + (rise or 0)
                Near(x, outer * math.sin(math.rad(theta)), 'x')
                Near(y, outer * math.cos(math.rad(theta)) - radius, 'y')
                Near(z, -theta, 'z')
            end
            function Types(hand)
                local types = {}
                for i, card in ipairs(hand:GetHandCard()) do types[i] = card.CardInfo.CardType end
                return table.concat(types, ' ')
            end
        )");
    }
};

TEST_F(HandTest, FourHandsLieOnTheirFansInSortOrder) {
    // The last argument is the first uid. The hands take 1 to 5, 11 to 25, 31 to 32 and 41, so no
    // uid occurs twice.
    Deal(1, {312, 110, 13, 410, 215}, 1);
    Deal(2, std::vector<int>(15, 111), 11);
    Deal(3, {101, 102}, 31);
    Deal(4, {412}, 41);
    // Five cards lie 6 degrees apart, from -12 to 12. Fifteen would need 14 * 6 = 84 degrees, more
    // than the fan's 45, so the step shrinks to 45 / 14, about 3.2. A single card sits at 0.
    Lua(R"(
        -- Sorted: the pass-colour card's key comes from the table's sort map, and action cards follow numbers.
        assert(Types(hands[1]) == '110 215 312 410 13', Types(hands[1]))
        for i, card in ipairs(hands[1]:GetHandCard()) do ExpectFan(card, 6 * (i - 1) - 12, 1500) end
        -- Fifteen cards spread over the widest fan, 45 degrees.
        local fifteen = hands[2]:GetHandCard()
        for i, card in ipairs(fifteen) do ExpectFan(card, (i - 1) * 45 / 14 - 22.5, 1500) end
        assert(Types(hands[3]) == '101 102', 'the other seats keep the order of dealing')
        ExpectFan(hands[4]:GetHandCard()[1], 0, 1500)
        assert(hands[2]:GetHandCard()[15].gameObject.transform:Find('Count').gameObject.activeSelf)
        assert(hands[1]:GetHandCard()[1].IsBack == false and hands[2]:GetHandCard()[1].IsBack)
    )");
    Lua("Near(CardTableMgr.CalcCardTransform(7, 9, 6, 45, 1500, 3, true, false).z, -6)");
}

TEST_F(HandTest, RunsOfOneColourCollapseAndTheWindowPagesThroughTheHand) {
    // Red 0 to 7, then yellow 0 to 7: two runs of eight.
    std::vector<int> types;
    for (int colour : {1, 2}) {
        // The colour gives the hundreds, so the hand holds 110 to 117 and 210 to 217. That is
        // already the sorted order, which makes uid and Lua index equal: 1 to 8 are red, 9 to 16
        // yellow.
        for (int face = 10; face < 18; ++face) types.push_back(colour * 100 + face);
    }
    Deal(1, types, 1);
    // The keys are uids, so 5 means the fifth card, type 114.
    Lua(R"(
        local hand, cards = hands[1], hands[1]:GetHandCard()
        hand:HighlightCard({[5] = true}, false)
    )");
    // Places may be read only once the cards have stopped moving.
    StepSeconds(0.3f);
    // Cards 2 and 4 both sit 10 to the right of card 1, so stacked cards share one offset and
    // don't step further out. The last call switches to the paged view, which the next checks look
    // at.
    Lua(R"(
        local cards = hands[1]:GetHandCard()
        -- Red 0 heads its run; red 1 to 3 stack on it; red 4 is highlighted and so is placed, and so is red 5 after it.
        local x1, y1 = Place(cards[1])
        local x2, y2 = Place(cards[2])
        local x4, y4 = Place(cards[4])
        Near(x2, x1 + 10) Near(y2, y1 + 10) Near(x4, x1 + 10)
        local _, y5 = Place(cards[5])
        assert(y5 > y1 + 100, 'the highlighted card rises')
        -- Slots: red 0, red 4, red 5, yellow 0: four; the highlight adds one space.
        local x6, _, z6 = Place(cards[6])
        local x9, _, z9 = Place(cards[9])
        assert(z6 < 0 and z9 < z6 and x9 > x6)

        mgr:ChangeCardContractState()
    )");
    StepSeconds(0.3f);
    // The window holds ten cards. It counts from zero and leaves out its upper end, so the Lua
    // cards 1 to 10 are shown and 11 is hidden.
    EXPECT_EQ(Lua("return hands[1].CurCardMinIdx .. '-' .. hands[1].CurCardMaxIdx").ToString(), "0-10");
    Lua(R"(
        local cards = hands[1]:GetHandCard()
        assert(cards[10].gameObject.activeSelf and not cards[11].gameObject.activeSelf)
        assert(cards[10].CardContractType == EnumCardContractType.Right and Asked():find('TryShowCardExpandTip'))
        mgr:OnCardBtnRightClick()
    )");
    StepSeconds(0.3f);
    // Paging right stops at the end of the hand with a full window: 16 - 10 = 6. Lua card 7 is now
    // the first one shown, so it carries the Left mark.
    EXPECT_EQ(Lua("return hands[1].CurCardMinIdx .. '-' .. hands[1].CurCardMaxIdx").ToString(), "6-16");
    Lua(R"(
        local cards = hands[1]:GetHandCard()
        assert(not cards[6].gameObject.activeSelf and cards[7].CardContractType == EnumCardContractType.Left)
        hands[1]:ArrangeCards(0, false, false, nil, false)
        assert(not mgr.CardExpandState)
    )");
}

TEST_F(HandTest, AnotherSeatsCardIsLiftedByIdentityInAHandThatIsNotSorted) {
    // Seat 3 keeps its cards as dealt: a search by the sort order would miss the card.
    Deal(3, {410, 110, 312, 215, 101}, 31);
    // IsPlayerTurn has no yes in answers, so the click can't play the card. The team question
    // comes last, and its yes is what selects the hand.
    Lua(R"(
        answers.IsSameTeam = true
        local cards = hands[3]:GetHandCard()
        cards[4]:OnClick()
        assert(Asked() == 'IsPlayerTurn:3 CheckPlayerIsInGrab:3 IsSameTeam:3')
        assert(hands[3]:GetSelectedState() and mgr.SelectPlayerTableIdx == 3)
    )");
    Step(30);
    // Card 5 is one place from the chosen card and card 1 is three away, so the heights must fall
    // in that order. The second click gets a no for the team, and the record shows that nothing is
    // asked beyond it.
    Lua(R"(
        -- Five cards, five spaces added: every card is within two of the fourth.
        local cards = hands[3]:GetHandCard()
        local _, chosen = Place(cards[4])
        local _, neighbour = Place(cards[5])
        local _, far = Place(cards[1])
        assert(chosen > neighbour + 30 and neighbour > far, chosen .. ' ' .. neighbour .. ' ' .. far)
        answers.IsSameTeam = false
        cards[2]:OnClick()
        assert(Asked() == 'IsPlayerTurn:3 CheckPlayerIsInGrab:3 IsSameTeam:3')
        -- A layout over one that has just begun: the first must not take the cards back when the second ends.
        hands[3]:ArrangeSelectCard(cards[1], 0.5)
        hands[3]:ArrangeCards(0, false, false, nil, false)
    )");
    // Longer than the 0.5 seconds given to the first layout, so its end would have come by now had
    // it not been dropped.
    StepSeconds(0.6f);
    Lua(R"(for i, card in ipairs(hands[3]:GetHandCard()) do ExpectFan(card, 6 * (i - 1) - 12, 1500) end)");
}

TEST_F(HandTest, ACardDraggedHighEnoughIsOfferedToTheScriptsWhichMayRefuseIt) {
    Deal(1, {110, 111, 112}, 1);
    // TryPlayCard is left unset for now, because the first drag must not get as far as asking it.
    Lua("mgr.GameStart = true answers.IsPlayerTurn = true answers.CanPlayCard = true");
    // C++ counts from zero, so this is the second card, with uid 2. It appears as the 2 in
    // TryPlayCard:1:2, after the seat.
    const auto card = PlayerTable::GetPlayerTabBySiteId(1)->GetHandCard()[1];
    // Measured once, while the card is at rest. Later drags press the same point, so they rely on
    // the card having come back.
    const Vector2 start = kiln::test::ScreenCenterOf(card->GetGameObject());
    const auto dragUp = [&](float pixels) {
        finger.Press(start);
        finger.MoveTo(start + Vector2(0, pixels), 12);
        finger.Release();
    };

    // The height that counts as playing lies between this drag of 100 pixels and the 600 used
    // below.
    dragUp(100);
    EXPECT_EQ(Lua("return Asked()").ToString(), "") << "not high enough: it goes back without asking";
    // Gives the card time to glide back before its place is compared, to within a pixel.
    StepSeconds(0.3f);
    EXPECT_NEAR(kiln::test::ScreenCenterOf(card->GetGameObject()).y, start.y, 1);

    Lua("answers.TryPlayCard = false");
    dragUp(600);
    EXPECT_EQ(Lua("return Asked()").ToString(), "IsPlayerTurn:1 CanPlayCard:1:2 TryPlayCard:1:2");
    StepSeconds(0.3f);
    EXPECT_NEAR(kiln::test::ScreenCenterOf(card->GetGameObject()).y, start.y, 1) << "refused: back in the hand";
    EXPECT_EQ(card->GetCardState(), EnumCardState::InHand);

    Lua("answers.TryPlayCard = true");
    dragUp(600);
    EXPECT_EQ(Lua("return Asked()").ToString(), "IsPlayerTurn:1 CanPlayCard:1:2 TryPlayCard:1:2");
    // After a yes the card does not change its own state. It stays as the drag left it.
    EXPECT_EQ(card->GetCardState(), EnumCardState::Dragging) << "the scripts play it now";
}

TEST_F(HandTest, ATableWithBuffsShowsItself) {
    // Uids are the seat times 100 plus the place, so 102 is the 213 with Devour and 105 the 318
    // with Mirror. Places beyond the end of buffs pass nil.
    Lua(R"(
        local function deal(seat, types, buffs)
            for i, type in ipairs(types) do
                hands[seat]:SpawnCard(Card(type, seat * 100 + i, seat, buffs[i]), true, true)
            end
        end
        deal(1, {110, 213, 215, 312, 318, 410, 8, 13}, {{}, {EnumBuff.Devour}, {}, {}, {EnumBuff.Mirror}})
        for seat = 2, 4 do deal(seat, {110, 110, 110, 110, 110, 110, 110}, {}) end
    )");
    for (int seat = 1; seat <= 4; ++seat) PlayerTable::GetPlayerTabBySiteId(seat)->InitArrangeCards(0);
    // The highlighted uids 104 and 106 are the cards 312 and 410.
    Lua("mgr:RandomCard2Table(215) hands[1]:HighlightCard({[104] = true, [106] = true}, false)");
    // The loads must be finished before the second passes and the picture is taken, or pictures
    // could still be missing.
    content.FinishLoads();
    StepSeconds(1);
    Lua(R"(
        local cards = hands[1]:GetHandCard()
        local devoured = hands[1]:PeekCard(102)
        assert(devoured:CheckBuff(EnumBuff.Devour, true) and hands[1]:PeekCard(105):CheckBuff(EnumBuff.Mirror, true))
        assert(devoured.transform:Find('Buffs').childCount == 1)
        assert(mgr.GameStart and CardTableMgr.GetDiscardStackCt() == 1 and Asked():find('OnStateAnimEnd'))
    )");
    // Taken last, when the landing and the highlights have had a second to settle.
    const Pixels shot = Pixels::OfScreen();
    const Vector2 red =
        kiln::test::ScreenCenterOf(PlayerTable::GetPlayerTabBySiteId(1)->PeekCard(101)->GetGameObject());
    // Card 101 is a red 110, and the point 100 pixels above its centre must show 214, 48, 49,
    // which is #D63031 in hex.
    EXPECT_THAT(shot.At(static_cast<int>(red.x), static_cast<int>(red.y) + 100),
                IsColor(kiln::Color32{214, 48, 49, 255}));
}

}  // namespace
}  // namespace zib::test
