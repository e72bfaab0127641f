/*
 * Drives the hands' boss skills from Lua and checks the result in the hands, on the effect's
 * blackboard and in the queries sent to the gateway. `SetUp` opens the table, defines the Lua
 * helpers and loads the timelines beforehand. The tests of the forbid also follow the clock, as
 * collects and the crab's return come at set delays.
 */
#include "support/table/table.h"
#include "table/blackboard.h"
#include "table/card_table_mgr.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Name = EffectArgName;

/// The seats' hands under the boss skills, and the special cards' effects, driven from Lua.
class BossSkillTest : public TableTest {
protected:
    // `Uids` lists a hand in its order, and `InHand` gives nil for a uid that is not there. `Boss`
    // rounds the playing asset's length to whole seconds and takes that as an index: a length of 2
    // s reads as 'CrapSkill2_Hui', and no asset as an empty string.
    void SetUp() override {
        OpenTable();
        Lua(R"(
            fx = FXEffectManager.Instance
            function Uids(hand)
                local uids = {}
                for i, card in ipairs(hand:GetHandCard()) do uids[i] = card.CardInfo.CardUid end
                return table.concat(uids, ' ')
            end
            function InHand(hand, uid)
                for _, card in ipairs(hand:GetHandCard()) do if card.CardInfo.CardUid == uid then return card end end
            end
            -- The crab timeline that the boss-skill host plays, known by its length.
            function Boss()
                local host = window.transform:Find('Hosts/Boss').gameObject
                local director = host:GetComponent(PlayableDirector)
                local asset = director and director.playableAsset
                local names = {'CrapSkill2_ShouJi', 'CrapSkill2_Hui', 'CrapSkill2_Xiaomifeng'}
                return asset and names[math.floor(asset.duration + 0.5)] or ''
            end
            -- Held, so that later loads of them arrive at once.
            for _, name in ipairs({'CrapSkill2_ShouJi', 'CrapSkill2_Hui', 'CrapSkill2_Xiaomifeng'}) do
                ResourceManager.Instance:GetAsset('Assets/Res/Timeline/ZibPlay/BossSkill/' .. name .. '.asset', 'test',
                                                  function() end)
            end
            ResourceManager.Instance:GetAsset('Assets/Res/Fx/Spine/Boss/JiJuXie/FeiPai/FeiPai.prefab', 'test',
                                              function() end)
            -- The effects under seat 2's boss-skill pivot.
            function CrabEffects() return views[2].BossSkillPivot.transform.childCount end
        )");
        // Ends the loads requested above, so a test starts with these assets already held.
        content.FinishLoads();
    }

    const TableBlackboard& Board() { return CardTableMgr::GetCardEffectIns()->Blackboard(); }
};

// Uids 20, 21 and 22 are dealt. The repeated 21 and the unknown 99 must add nothing to what the
// skill's end removes, and a second end with nothing left to remove must do no harm. Seat 1 starts
// empty and gets type 312 as uid 40 and type 110 as uid 41; sorting puts 110 first, hence '41 40'.
TEST_F(BossSkillTest, TheSeagullTakesACardOnceAndAddsTwoThatAreSorted) {
    Deal(2, {110, 202, 301}, 20);
    Lua(R"(
        local hand = hands[2]
        local taken = InHand(hand, 21)
        hand:DoSeaGullSkill(21)
        hand:DoSeaGullSkill(21)
        hand:DoSeaGullSkill(99)
        assert(Uids(hand) == '20 21 22', 'the card stays until the skill ends')
        hand:DoSeaGullSkillEnd()
        assert(Uids(hand) == '20 22', Uids(hand))
        assert(taken.CardInfo == nil and mgr:PeekCard(21) == nil, 'listed once, given back once')
        hand:DoSeaGullSkillEnd()

        hand:SeagullsSkillAddCard(2, 110, 312, 30, 31)
        hand:SeagullsSkillAddCard(3, 101, 102, 32, 33)
        hands[1]:SeagullsSkillAddAndSortCard(1, 312, 110, 40, 41)
        assert(Uids(hands[1]) == '41 40', Uids(hands[1]))
        for _, card in ipairs(hands[1]:GetHandCard()) do
            assert(not card.IsBack and card.CardState == EnumCardState.InHand)
        end
    )");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("[DoSeaGullSkill] DoSeaGullSkill start")));
    const auto added = Board().Get<TableBlackboard::SeagullRecords>(Name::BossSkillTimeline_SeagullsAddCard);
    ASSERT_NE(added, nullptr);
    // An assertion that stops the test, since the lines below index both records.
    ASSERT_EQ(added->size(), 2) << "the second record joins the first list";
    EXPECT_EQ((*added)[0].SecCardType, 312);
    EXPECT_EQ((*added)[1].FirCardUid, 32);
}

// Unlike the seagull's card, the stolen uid 31 leaves the hand with the first call, and its end
// only gives the card back. Inking changes uid 32 from type 301 to 410 where it lies, while the
// record keeps the new type next to a separate card that still shows 301.
TEST_F(BossSkillTest, TheCrabStealsACardOnceAndTheOctopusInksAPlainCopy) {
    Deal(3, {110, 202, 301}, 30);
    Lua(R"(
        local hand = hands[3]
        hand:DoCrapStealCardSkill(1, 31)
        hand:DoCrapStealCardSkill(1, 31)
        assert(Uids(hand) == '30 32', 'the stolen card leaves at once')
        hand:DoCrapStealCardSkillEnd()
        assert(mgr:PeekCard(31) == nil)

        hand:InkSkillChangeCard(4, 32, 410)
        hand:InkSkillChangeCard(4, 77, 410)
        local inked = InHand(hand, 32)
        assert(inked.CardInfo.CardType == 410 and Uids(hand) == '30 32', 'inked in its place')
    )");
    const auto stolen = Board().Get<TableBlackboard::OctopusRecords>(Name::BossSkillTimeline_CrapsStealCard);
    ASSERT_NE(stolen, nullptr);
    // Two calls for the same uid leave one record; its `PlayerIdx` is the first argument of the
    // call, not the seat that lost the card.
    ASSERT_EQ(stolen->size(), 1);
    EXPECT_EQ((*stolen)[0].CardUid, 31);
    EXPECT_EQ((*stolen)[0].PlayerIdx, 1);

    const auto inked = Board().Get<TableBlackboard::OctopusRecords>(Name::BossSkillTimeline_OctopusesChangeCard);
    ASSERT_NE(inked, nullptr);
    ASSERT_EQ(inked->size(), 1) << "an unknown uid makes no copy";
    const OctopusesSkillTimelineInfo& record = (*inked)[0];
    EXPECT_EQ(record.CardType, 410);
    ASSERT_TRUE(record.Card);
    EXPECT_EQ(record.Card->Info().CardType, 301) << "the copy keeps the type it had";
    EXPECT_FALSE(record.Card->IsBack);
    EXPECT_EQ(record.Card->GetTransform().LocalPosition(), kiln::Vector3());
    // Keeps a handle of its own, which must read as empty once the hand has left play and a frame
    // has passed.
    const kiln::Handle<Card> copy = record.Card;
    Lua("hands[3]:LeavePlay()");
    Step();
    EXPECT_FALSE(copy) << "leaving play destroys the copies";
}

// Three of four cards are taken, with collects due at 0.1, 0.2 and 0.3 s and the third marked as
// the last. The stranger is spawned before `Asked()` empties the notes, so nothing from its
// spawning mixes with the three expected queries.
TEST_F(BossSkillTest, UnderTheForbidEachDrawnCardIsTakenAndTheCrabReturnsOnce) {
    Deal(2, {110, 202, 301, 312}, 20);
    Lua(R"(
        local hand = hands[2]
        local stranger = hands[3]:SpawnCard(Card(101, 50, 3), false, false)
        Asked()
        for i, uid in ipairs({21, 22, 23}) do
            local card = InHand(hand, uid)
            hand:RemoveLuaOnHandCard(card)
            hand:DelayToShow(0.1 * i, i == 3)
        end
        hand:RemoveLuaOnHandCard(stranger)
        assert(Asked() == 'CrapRemoveAddCard:2:21 CrapRemoveAddCard:2:22 CrapRemoveAddCard:2:23',
               'a card of another hand is not told')
    )");
    // At 0.15 s only the first collect is due, so there is one effect.
    StepSeconds(0.15f);
    content.FinishLoads();
    EXPECT_EQ(Lua("return Boss()").ToString(), "CrapSkill2_ShouJi");
    EXPECT_EQ(Lua("return CrabEffects()").As<int>(), 1);
    // Only the third removal carries the flag for the last card, and it plays the return at once,
    // apart from the delayed one that follows the collects.
    Lua(R"(
        local hand = hands[2]
        hand:RemoveAndDestroyOnHandCard(InHand(hand, 21), false)
        hand:RemoveAndDestroyOnHandCard(InHand(hand, 22), false)
        hand:RemoveAndDestroyOnHandCard(InHand(hand, 23), true)
        assert(Uids(hand) == '20')
        local last = hand:GetHandCard()[1]
        assert(last.gameObject.transform:Find('Count').gameObject.activeSelf, 'the last card shows the hand size')
    )");
    content.FinishLoads();
    EXPECT_EQ(Lua("return Boss()").ToString(), "CrapSkill2_Hui") << "the last card's end plays the return";
    // Now at 0.35 s, past the collects at 0.2 and 0.3 s. They put the collect timeline back on,
    // and the first effect still counts among the three.
    StepSeconds(0.2f);
    content.FinishLoads();
    EXPECT_EQ(Lua("return Boss()").ToString(), "CrapSkill2_ShouJi");
    EXPECT_EQ(Lua("return CrabEffects()").As<int>(), 3) << "one flying card per collect";
    // At 0.55 s the return, due at 0.3 + 0.3 = 0.6 s, has not come yet; the next 0.15 s carry the
    // clock past it.
    StepSeconds(0.2f);
    EXPECT_EQ(Lua("return CrabEffects()").As<int>(), 3) << "the return waits 0.3 s after the last collect";
    StepSeconds(0.15f);
    content.FinishLoads();
    EXPECT_EQ(Lua("return Boss()").ToString(), "CrapSkill2_Hui");
    // The effects are counted a frame after the return has begun.
    Step();
    EXPECT_EQ(Lua("return CrabEffects()").As<int>(), 0) << "the return unloads the three together";
}

// The same skill through the whole path of a draw: uids 81 to 83 fly to seat 2, and only the third
// is marked as the last. `Asked()` drops what the calls themselves noted, so the later check sees
// the flights alone.
TEST_F(BossSkillTest, ADrawUnderTheForbidEndsWithAnEmptyHandAndOneReturnOfTheCrab) {
    Lua(R"(
        for i, type in ipairs({110, 202, 301}) do
            hands[2]:CatchOneCard2Hands(type, 0, 2, {}, 80 + i, 3, i == 3, 1, '', 0, 0, true, 1, false)
        end
        Asked()
    )");
    // The cards set out 0.15 s apart and are collected halfway through their 0.3 s flights; the crab returns 0.3 s
    // after the last collect.
    StepSeconds(0.6f);
    // Counted from the first card's start, the collects fall at 0.15, 0.3 and 0.45 s and the
    // return at 0.75 s, so at 0.6 s all three effects are there and none is unloaded.
    EXPECT_EQ(Lua("return CrabEffects()").As<int>(), 3) << "one flying card per collect";
    StepSeconds(1.4f);
    content.FinishLoads();
    // The queries are taken once into `asked`, as a second call would find the notes empty. The
    // uids are looked for one by one, in no set order.
    Lua(R"(
        local asked = Asked()
        for uid = 81, 83 do assert(asked:find('CrapRemoveAddCard:2:' .. uid), asked) end
        assert(asked:find('OnStateAnimEnd:2:1'), 'the draw still reports its end')
        assert(hands[2]:GetHandCardCt() == 0, 'every drawn card was taken as it landed')
        assert(Boss() == 'CrapSkill2_Hui')
    )");
    Step();
    EXPECT_EQ(Lua("return CrabEffects()").As<int>(), 0) << "the return unloaded the flying cards";
}

// Uids 10 to 13 hold types 110, 515, 8 and 301. The ice cream calls take a set with uids as keys:
// 10 and 13 are named and change, 11 is not and keeps its empty name. Clearing by the set and
// clearing by a single uid must both bring the name back to empty.
TEST_F(BossSkillTest, IceCreamJellyfishAndMirrorReachTheHandAndTheChosenCards) {
    Deal(1, {110, 515, 8, 301}, 10);
    Lua(R"(
        local hand = hands[1]
        hand:UpdateIceCreamCardState(true, 'Melt', {[10] = true, [13] = true})
        assert(InHand(hand, 10).RecordCurIceCreamAnimName == 'Melt' and InHand(hand, 13).RecordCurIceCreamAnimName == 'Melt')
        assert(InHand(hand, 11).RecordCurIceCreamAnimName == '')
        hand:UpdateIceCreamCardState(false, '', {[13] = true})
        assert(InHand(hand, 13).RecordCurIceCreamAnimName == '')

        hand:AddIceCreamStateByCardUID(13, 'Drip')
        assert(InHand(hand, 13).RecordCurIceCreamAnimName == 'Drip')
        hand:RemoveIceCreamStateByCardUID(13, '')
        assert(InHand(hand, 13).RecordCurIceCreamAnimName == '')

        hand:ChangeCardMirrorType(12, 202, '')
        assert(InHand(hand, 12).CardInfo.CardMirrorType == 202)
        hand:ShowMirrorCardCenterHint()
    )");
    // Lets the effects requested so far arrive before the second half changes and removes them.
    content.FinishLoads();
    Lua(R"(
        local hand = hands[1]
        local jelly = InHand(hand, 11)
        hand:UpdateJellyFishNumCardChange(1, 3, '', {[11] = true})
        assert(jelly.CardInfo.CardJellyColor == 3)
        hand:RemoveJellyFishFxByCardUID(11)
        -- The mirror hint goes on the top card of the pile only.
        local top = hands[2]:SpawnCard(Card(110, 90, 2), true, false)
        mgr:DespawnCard(top)
        hand:ShowMirrorCardCenterHint()
        hand:LeavePlay()
    )");
    // Loads still under way end after seat 1 has left play, so their arrival must cope with that.
    content.FinishLoads();
    EXPECT_TRUE(Lua("return mgr:PeekCardOnTop().transform.childCount").As<int>() > 0);
}

}  // namespace
}  // namespace zib::test
