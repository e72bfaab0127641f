/*
 * Runs the table manager through the life of its cards: made from a pool, moved to the discard
 * pile, thinned out, cleared, and restored when a game resumes. Further tests cover its lookups by
 * seat, the query channel that carries questions to the scripts and their answers back, and the
 * effects on a player's view. Landings, flights and effects take time, so those tests start an
 * action, let enough seconds pass and then look. The manager is reached both from Lua as mgr and
 * from C++ through CardTableMgr::Instance().
 */
#include "platform/scene/world.h"
#include "support/table/table.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/player_view.h"

namespace zib::test {
namespace {

using kiln::Vector3;
using kiln::test::IsNear;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TableMgrTest : public TableTest {
protected:
    void SetUp() override { OpenTable(); }

    /// Puts cards of these uids on the pile, bottom first.
    void Pile(int count) {
        // The Lua chunk takes no arguments, so the number travels as a global.
        SetGlobal("count", count);
        Lua(R"(for uid = 1, count do
                   local card = mgr:InstantiateCard(Card(110, uid, 0), false)
                   mgr:DespawnCard(card)
               end)");
    }

    // Lists uids 1 to 10 by position, with the card's state as a number, or '-' where the manager
    // finds no card of that uid.
    std::string States() {
        return Lua(R"(local states = {}
                      for uid = 1, 10 do
                          local card = mgr:PeekCard(uid)
                          states[#states + 1] = card and tostring(card.CardState) or '-'
                      end
                      return table.concat(states, ' '))")
            .ToString();
    }
};

TEST_F(TableMgrTest, ThinningThePileKeepsThreeCardsAndMarksThoseInUse) {
    Pile(5);
    // Of the five cards, 2 and 4 are named as in use and 5 is on top, so these three stay while 1
    // and 3 go.
    Lua("mgr:CheckUnUsedCards({2, 4})");
    Step();
    // The two cards in use read 10, and the one still on the pile reads 11.
    EXPECT_EQ(States(), "- 10 - 10 11 - - - - -");
    const auto& back = CardTableMgr::Instance()->GetCanBackCardList();
    // An assertion that stops the test, because back[0] is read next.
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0]->Info().CardUid, 4) << "from the top down";
    // Just card 5: cards 2 and 4 have moved to the list of cards that can go back and no longer
    // count as part of the pile.
    EXPECT_EQ(CardTableMgr::GetDiscardStackCt(), 1);
    // Pile numbers its cards from 1 again, so the old ones must be gone first or two cards would
    // share a uid.
    Lua("CardTableMgr.ClearDiscardPipe()");
    Pile(3);
    // Three cards are no more than the pile keeps, so nothing is removed although none is in use.
    Lua("mgr:CheckUnUsedCards({})");
    EXPECT_EQ(States(), "11 11 11 - - - - - - -");
}

TEST_F(TableMgrTest, ThePoolHandsOutLiveCardsAndHoldsThirty) {
    const auto table = CardTableMgr::Instance();
    // The card is in the pool when its object is destroyed from outside, which leaves the pool
    // with a dead entry.
    Lua(R"(local card = mgr:InstantiateCard(Card(110, 1, 0), false)
           mgr:DestroyCard(card)
           mgr:DestroyCard(card)
           Object.Destroy(card.gameObject))");
    EXPECT_EQ(table->PooledCardCount(), 1) << "a card given back twice is held once";
    // Lets the destruction take effect. The next card asked for must then be a live one and not
    // the dead entry.
    Step();
    Lua(R"(local fresh = mgr:InstantiateCard(Card(110, 2, 0), false)
           assert(fresh ~= nil and fresh.gameObject.activeSelf and fresh.CardInfo.CardUid == 2)
           CardTableMgr.PreCreateCardInst(50))");
    // Fifty were asked for, but the pool stops at its limit of 30.
    EXPECT_EQ(table->PooledCardCount(), 30);
}

TEST_F(TableMgrTest, TheFirstCardLandsAndTellsTheScriptsOnce) {
    // Both cards are put down in one chunk, before either timer has run. The closing Asked() drops
    // what was noted up to then.
    Lua("mgr:RandomCard2Table(312) mgr:RandomCard2Table(410) Asked()");
    StepSeconds(0.6f);
    EXPECT_EQ(Lua("return Asked()").ToString(), "OnStateAnimEnd OnStateAnimEnd") << "both timers fire";
    // The second card, 410, lies on top and tilts by 10 degrees. The assert passes z as its
    // message, so a failure shows the real angle.
    Lua(R"(local top = mgr:PeekCardOnTop()
           assert(top.CardInfo.CardType == 410 and mgr.GameStart and not top.IsBack)
           local z = top.transform.localEulerAngles.z
           assert(math.abs(z - 10) < 0.01, z))");
    // The clearing comes before time moves on, while the landing is still pending. A timer that
    // survived it would leave OnStateAnimEnd in the record.
    Lua("mgr:RandomCard2Table(110) CardTableMgr.ClearDiscardPipe() Asked()");
    StepSeconds(0.6f);
    EXPECT_EQ(Lua("return Asked()").ToString(), "") << "clearing the piles cancels the pending first card";
}

TEST_F(TableMgrTest, AResumedPileTiltsItsCardsInTurnAndMirrorsOnlyTheTop) {
    for (int idx = 1; idx <= 3; ++idx) {
        // The index fills two places, so the card's uid and its position in the pile agree: card 3
        // of 3 is the top. All three calls pass the mirror type 312, yet just the top card may
        // take it.
        Lua(kiln::Format("mgr:RecoverDiscard(2, 2, {0}, 3, {0}, {1}, 312, 0, false, false)", idx, idx == 1 ? 110 : 8));
    }
    // Euler angles read from 0 to 360, so a tilt of -10 comes back as 350, and tilt() turns it
    // into 350 - 360 = -10.
    Lua(R"(local function tilt(uid)
               local z = mgr:PeekCard(uid).transform.localEulerAngles.z
               return z > 180 and z - 360 or z
           end
           assert(math.abs(tilt(1) + 10) < 0.01 and math.abs(tilt(2) - 10) < 0.01)
           assert(mgr:PeekCard(3).CardInfo.CardMirrorType == 312 and mgr:PeekCard(2).CardInfo.CardMirrorType == 0)
           assert(mgr:PeekCard(2).PlayerTable == hands[2] and mgr.GameStart))");
}

TEST_F(TableMgrTest, SeatAnchorsOfTheDivingCourseTakeSeatsOneToFour) {
    // Seat 2 gets the second of the four anchors. Seats 0 and 7 lie outside 1 to 4 and fall back
    // to the common anchor instead of failing.
    Lua(R"(mgr.IsDiveCourse = true
           mgr.CardDivePipeAnchorList = {mgr.DiscardPivot, mgr.DiscardAllPivot, mgr.DiscardFlyPivot, mgr.DrawColorPivot}
           assert(mgr:GetCardPipeAnchorTrans(2) == mgr.DiscardAllPivot)
           assert(mgr:GetCardPipeAnchorTrans(0) == mgr.CardPipeAnchor and mgr:GetCardPipeAnchorTrans(7) == mgr.CardPipeAnchor)
           mgr.CardDiveClownList = {mgr.gameObject})");
    // Messages count entries from zero: seat 3 looks for entry 2, and the list holds just entry 0.
    EXPECT_THAT(LuaError("mgr:GetCardDiveClownGo(3)"), HasSubstr("CardDiveClownList has no entry 2"));
    EXPECT_THAT(LuaError("mgr:GetCardDivePipeTrans(1)"), HasSubstr("Table: CardDivePipeList has no entry 0"));
    // Unlike seat 3, which is a real seat without an entry, seat 7 is out of range and gets an
    // answer without an error.
    Lua("assert(mgr:GetCardDiveClownGo(7) == mgr.gameObject)");
    // Clears two references, to show that a missing one is reported by its name when it is first
    // needed.
    Lua("mgr.DiscardPivot = nil  mgr.BgAnimation = nil");
    EXPECT_THAT(LuaError("mgr:InstantiateCard(Card(110, 1, 0), false)"), HasSubstr("Table: DiscardPivot is not set"));
    EXPECT_THAT(LuaError("mgr:PlayBgAnim('Shake')"), HasSubstr("Table: BgAnimation is not set"));
}

TEST_F(TableMgrTest, ThePilesClearAndTheGameEndsWithoutAManager) {
    Pile(2);
    Lua("mgr:RandomCard2Table(110) Asked()");
    // The manager must be gone before the next chunk runs, so it is destroyed on the spot, with a
    // first card still on its way.
    kiln::DestroyImmediate(tableObject);
    // These are static calls and have to work while Instance is nil.
    Lua(R"(CardTableMgr.ClearDiscardPipe()
           CardTableMgr.OnGameEnd()
           assert(CardTableMgr.GetDiscardStackCt() == 0 and CardTableMgr.Instance == nil))");
    StepSeconds(0.5f);
    EXPECT_EQ(Lua("return Asked()").ToString(), "");
}

TEST_F(TableMgrTest, AFlightWithControlPointsLandsOnItsTargetInTheParentsSpace) {
    // The card is a global because its position is read in a later chunk, after the flight.
    Lua(R"(card = mgr:InstantiateCard(Card(110, 1, 0), false)
           CardTableMgr.CardRandomMove2Table(card.RtSelf, mgr.CardPipe, 0.4, CardBezierFlyCtrlData(), 0, 5))");
    StepSeconds(0.6f);
    const auto table = CardTableMgr::Instance();
    // Both positions are in world space, so a flight that mixed up the parent's space and the
    // world's would end visibly off target.
    EXPECT_THAT(Lua("return card.transform.position").As<Vector3>(), IsNear(table->CardPipe->Position()));
}

TEST_F(TableMgrTest, TheQueryChannelAnswersByDefaultAndPassesScriptErrorsOn) {
    Deal(1, {110}, 1);
    // An answer may be a function as well as a plain value. Its error has to travel through the
    // channel and out of OnClick with its text intact.
    Lua("answers.IsPlayerTurn = function() error('turn lost') end");
    EXPECT_THAT(LuaError("hands[1]:GetHandCard()[1]:OnClick()"), HasSubstr("turn lost"));
    Lua("answers.IsPlayerTurn = true answers.CanPlayCard = true answers.TryPlayCard = true");
    Lua("hands[1]:GetHandCard()[1]:OnClick() assert(Asked():find('TryPlayCard:1:1'))");

    // With no gateway registered, a yes-or-no question gets false and a text question gets an
    // empty string.
    Lua("CardTableMgr.RegistLuaGameplayInterface(nil)");
    EXPECT_FALSE(CardTableMgr::CallLuaGameplayInterface("TryPlayCard", 1, 2));
    EXPECT_EQ(CardTableMgr::CallLuaGameplayInterfaceAndRet("GetZIBEffectPath", 1), "");
    Lua(R"(CardTableMgr.RegistLuaGameplayInterface(function(name, a, b, c)
               if name == 'Boom' then error('no rule for that') end
               if name == 'DoPopGameChatMessage' then return a == 2 and b == 500 and c == 'hi' end
               return name .. ':' .. tostring(a) .. ':' .. tostring(b) .. ':' .. tostring(c)
           end))");
    // The question has two arguments, so the third parameter arrives as nil and prints as 'nil'.
    EXPECT_EQ(CardTableMgr::CallLuaGameplayInterfaceAndRet("GetBingoId", 3, 9), "GetBingoId:3:9:nil");
    // The comparisons in the gateway are strict: 500 passed on as a text would not equal the
    // number, and the answer would be false.
    EXPECT_TRUE(Lua("return CardTableMgr.CallLuaGameplayInterface('DoPopGameChatMessage', 2, 500, 'hi')").IsTruthy());
    EXPECT_THAT(LuaError("CardTableMgr.CallLuaGameplayInterface('Boom', 1)"), HasSubstr("no rule for that"));
}

TEST_F(TableMgrTest, AGatewayThatKeepsItsArgumentsOwnsThem) {
    // The name and texts are lent for the call: a host function that keeps them must get copies of its own.
    class Keeper final : public kiln::Callable {
    public:
        void Invoke(kiln::Arguments arguments, kiln::Values&) override {
            kept.assign(arguments.begin(), arguments.end());
        }
        std::vector<kiln::Value> kept;
    };
    const auto keeper = kiln::Make<Keeper>();
    CardTableMgr::RegistLuaGameplayInterface(kiln::Function(keeper));
    // Both texts live on the heap and are too long for a string's inner buffer, so resetting the
    // pointers frees the very memory that was lent.
    auto name = std::make_unique<std::string>("DoPopGameChatMessageWithALongName");
    auto key = std::make_unique<std::string>("a message key longer than a short text");
    CardTableMgr::CallLuaGameplayInterface(*name, 2, 500, *key);
    name.reset();
    key.reset();
    // The name comes first, then the three arguments. The check stops the test on a mismatch,
    // because index 3 is read below.
    ASSERT_EQ(keeper->kept.size(), 4u);
    EXPECT_EQ(keeper->kept[0].Text(), "DoPopGameChatMessageWithALongName");
    EXPECT_EQ(keeper->kept[3].Text(), "a message key longer than a short text");
    // The gateway is static, so it is emptied here to let go of the keeper before the test ends.
    CardTableMgr::RegistLuaGameplayInterface({});
}

TEST_F(TableMgrTest, AnAnswerOfTheWrongKindIsNoAndEmpty) {
    // Scripts that answer a table to every question: nobody's turn, so a clicked card stays where it is.
    Deal(1, {110}, 1);
    Lua("setmetatable(answers, {__index = function() return {} end}) Asked()");
    Lua("hands[1]:GetHandCard()[1]:OnClick()");
    // The click did ask whose turn it is, but the table it got back did not count as a yes, so the
    // play was never offered.
    EXPECT_THAT(Lua("return Asked()").ToString(), AllOf(HasSubstr("IsPlayerTurn"), Not(HasSubstr("TryPlayCard"))));
    EXPECT_EQ(Lua("return #hands[1]:GetHandCard()"), 1);

    // A flag is only a flag when it is true, and a text only when it is a text.
    for (const char* answer : {"nil", "7", "{}", "'yes'", "function() end"}) {
        // Each answer is Lua source pasted into the chunk. The gateway reads the global when it is
        // called, after this line has set it.
        Lua(std::string("wrong = ") + answer);
        Lua("CardTableMgr.RegistLuaGameplayInterface(function() return wrong end)");
        // Lua itself treats 7, {} and 'yes' as true, so the channel must compare with true and not
        // merely test the value.
        EXPECT_FALSE(Lua("return CardTableMgr.CallLuaGameplayInterface('IsPlayerTurn', 1)").IsTruthy()) << answer;
        EXPECT_FALSE(CardTableMgr::CallLuaGameplayInterface("TryPlayCard", 1, 2)) << answer;
    }
    for (const char* answer : {"nil", "7", "{}", "true", "function() end"}) {
        Lua(std::string("wrong = ") + answer);
        Lua("CardTableMgr.RegistLuaGameplayInterface(function() return wrong end)");
        // Lua readily turns numbers into text, but a 7 must come back as "" and not as "7".
        EXPECT_EQ(Lua("return CardTableMgr.CallLuaGameplayInterfaceAndRet('GetBingoId', 1, 2)"), "") << answer;
    }
}

TEST_F(TableMgrTest, SeatIndicesFromScriptsAreChecked) {
    EXPECT_THAT(LuaError("hands[1]:RegistPlayerTab(5)"), HasSubstr("seat 5 is not one of 1 to 4"));
    // Zero checks the lower bound, as 5 does the upper one above.
    EXPECT_THAT(LuaError("mgr:PlayPassColorSpineNodeMoveAnim(0)"), HasSubstr("seat 0 is not one of 1 to 4"));
    Deal(1, {510}, 1);
    // Colour 3 works on this card, so the failure for 5 comes from the range and not from the
    // card.
    Lua("assert(hands[1]:GetHandCard()[1]:ChangeJellyfishCardEffect(3))");
    EXPECT_THAT(LuaError("hands[1]:GetHandCard()[1]:ChangeJellyfishCardEffect(5)"),
                HasSubstr("jellyfish colour 5 is not one of 1 to 4"));
}

class ViewTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        view = PlayerView::GetPlayerViewBySiteId(2);
    }

    // Counts the effects as children of their pivot, so one that has been replaced but not yet
    // removed would count too.
    int Effects() { return view->ZibStateFxPivot->GetTransform().ChildCount(); }

    kiln::Handle<PlayerView> view;
};

TEST_F(ViewTest, AnOutcomeRemovesOnlyItsOwnChallengeEffect) {
    Lua("views[2]:EnterBeChallengeZib()");
    content.FinishLoads();
    // The outcome removes the effect after a delay. By the check below 1 + 2.5 = 3.5 seconds have
    // passed, longer than the 3.2 that suffice at the end of the test, so this removal has had its
    // chance to hit the newer effect.
    Lua("views[2]:SetBeChallengeZibAnim('Win')");
    StepSeconds(1);
    Lua("views[2]:EnterBeChallengeZib()");
    content.FinishLoads();
    StepSeconds(2.5f);
    EXPECT_EQ(Effects(), 1) << "the first outcome's tick removed the newer effect";
    Lua("views[2]:SetBeChallengeZibAnim('Win')");
    StepSeconds(3.2f);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(ViewTest, DeclaringReplacesItsEffectAndTheRectScales) {
    // The second call comes before the first effect has loaded. Once the loads finish, one effect
    // may remain, not two.
    Lua("views[2]:EnterZibState() views[2]:EnterZibState()");
    content.FinishLoads();
    Step();
    EXPECT_EQ(Effects(), 1);
    Lua("views[2]:LeaveZibState() assert(not views[2]:IsZibStated())");
    // The scale is 2 on all axes, and the 386 expected below is 2 times 193.
    view->GetTransform().SetLocalScale(Vector3(2));
    const kiln::Vector4 rect = view->GetPlayerRect();
    EXPECT_FLOAT_EQ(rect.z, 386);
    EXPECT_FLOAT_EQ(rect.w, 386);
}

}  // namespace
}  // namespace zib::test
