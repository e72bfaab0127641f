/*
 * Drives one card of seat 1 through its script interface and checks its highlight timer, its
 * effects and buffs, its pictures and its return to the pool. Each test calls the card from Lua,
 * lets pending loads arrive with content.FinishLoads, moves the clock with Step or StepSeconds,
 * and then reads the hierarchy or the animator back. That order matters, because a late effect has
 * no object to count until its load has finished. The card is also a script global, so C++ and Lua
 * look at the same object.
 */
#include "platform/toolkit/canvas/canvas.h"
#include "platform/tween/transform_tweens.h"
#include "resources/resource_manager.h"
#include "support/table/table.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One card of the local hand, as `card` for the scripts.
class CardTest : public TableTest {
protected:
    void SetUp() override {
        OpenTable();
        Deal(1, {212}, 7);
        card = PlayerTable::GetPlayerTabBySiteId(1)->GetHandCard()[0];
        SetGlobal("card", card);
        Lua(R"(
            function Children(path) return card.transform:Find(path).childCount end
            -- The hint clears this, which leaving the highlight sets.
            function Tip() return not card:GetComponent(Animator):GetBool('LeavePlayCardTimeoutTip') end
        )");
    }

    kiln::Handle<Card> card;
};

// The highlight starts at 0 s, is repeated at 3 s and ends at 4 s. If the repeat started a second
// timer and lost the first, ending the highlight would stop only the newer one, and the older
// would fire at 5 s, within the 4 s stepped afterwards.
TEST_F(CardTest, AHighlightHintsOnceAfterFiveSecondsAndARepeatDoesNotOrphanItsTimer) {
    Lua("card.IsHighlight = false card.IsHighlight = true");
    StepSeconds(3);
    Lua("card.IsHighlight = true");
    StepSeconds(1);
    Lua("card.IsHighlight = false");
    StepSeconds(4);
    EXPECT_FALSE(Lua("return Tip()").IsTruthy()) << "the first timer fired on a card no longer highlighted";

    Lua("card.IsHighlight = true");
    StepSeconds(5.5f);
    EXPECT_TRUE(Lua("return Tip()").IsTruthy());
    // Turning off a highlight that was never on must not touch the animator, so the flag of a
    // newly spawned card stays false.
    Lua(R"(local other = hands[2]:SpawnCard(Card(110, 99, 2), true, true)
           other.IsHighlight = false
           assert(not other:GetComponent(Animator):GetBool('LeavePlayCardTimeoutTip')))");
}

TEST_F(CardTest, RepeatedRequestsForAMarkerOrAnIceCreamLoadOneEffect) {
    Lua(R"(card.IceCreamBuffFx = 'Assets/Res/Fx/Card/Late/IceCream.prefab'
           card:ShowLeftCardContractFx() card:ShowLeftCardContractFx()
           assert(Children('LeftMark') == 1, 'a marker on local storage comes inside the call')
           card:ShowIceCreamEffect('A') card:ShowIceCreamEffect('B'))");
    content.FinishLoads();
    // The front has two children without the ice cream, so 3 means that the two requests brought
    // one effect.
    EXPECT_EQ(Lua("return Children('LeftMark') .. ' ' .. Children('Front')").ToString(), "1 3");

    // The second hide comes while the effect for 'C' is still loading. The arrival has to respect
    // it, or the front would go back to three children.
    Lua("card:HideIceCreamEffect('') card:ShowIceCreamEffect('C') card:HideIceCreamEffect('')");
    content.FinishLoads();
    Step();
    EXPECT_EQ(Lua("return Children('Front')").ToString(), "2") << "a hide before the arrival is kept";
}

// The second request finds the first still loading. It must neither load another effect nor lose
// the loop, which is read after 1.2 s, once the effect has had time to start.
TEST_F(CardTest, AFlagAskedForTwiceBeforeItArrivesStillLoops) {
    Lua("card.LuckyEff = 'Assets/Res/Fx/Card/Late/Lucky.prefab' card:SetLuckyFlag(true) card:SetLuckyFlag(true)");
    content.FinishLoads();
    StepSeconds(1.2f);
    Lua(R"(local effect = card.transform:Find('Lucky'):GetChild(0)
           assert(effect:Find('Anim'):GetComponent(Animator):GetBool('Loop')))");
    Lua("card:SetLuckyFlag(false)");
    StepSeconds(0.1f);
    EXPECT_EQ(Lua("return Children('Lucky')").ToString(), "0");
}

TEST_F(CardTest, AFailedEffectLeavesNoIdBehind) {
    Lua("card.LuckyEff = 'Assets/Res/Fx/Card/Missing.prefab' card:SetLuckyFlag(true)");
    // The failure is known only when the load finishes, so the id can be checked only after this.
    content.FinishLoads();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(Lua("return card.LuckEffId").ToString(), "0");
    Lua("card.LuckyEff = 'Assets/Res/Fx/Card/Lucky.prefab' card:SetLuckyFlag(true)");
    content.FinishLoads();
    EXPECT_EQ(Lua("return Children('Lucky')").ToString(), "1") << "a freed id would count as loaded";
}

// The first effect would end at 1 s, and the second, started at 0.5 s with 2000 ms, at 2.5 s. The
// checks at about 1.5 s and 2.7 s lie on either side of the second end, and the earlier one is
// already past the first. The card has 13 children without an effect.
TEST_F(CardTest, AReplacedTimedEffectKeepsItsOwnTime) {
    Lua("card:SpawnCardExFx('Assets/Res/Fx/Card/Marker.prefab', 1000)");
    content.FinishLoads();
    StepSeconds(0.5f);
    Lua("card:SpawnCardExFx('Assets/Res/Fx/Card/Marker.prefab', 2000)");
    content.FinishLoads();
    StepSeconds(1);
    Step();
    EXPECT_EQ(Lua("return card.transform.childCount").ToString(), "14") << "the first timer took the second effect";
    StepSeconds(1.2f);
    Step();
    EXPECT_EQ(Lua("return card.transform.childCount").ToString(), "13");
}

TEST_F(CardTest, AUseEndsWithTheCardsReturnToThePool) {
    // Gives the card one piece of state of each kind that a later use could inherit: plain flags,
    // a buff, a running highlight timer and a canvas of its own.
    Lua(R"(card.DiscardDestory = true
           card.CardPlayAnimEndEvent = true
           card:UpdateBuffEffect({EnumBuff.Mirror})
           card.IsHighlight = false
           card.IsHighlight = true
           card:SetTopLayer(false, 'Dialog', -8888))");
    content.FinishLoads();
    ASSERT_TRUE(card->GetComponent<kiln::Canvas>());
    EXPECT_EQ(card->GetComponent<kiln::Canvas>()->SortingOrder(), 111) << "the second child of its seat";
    // The tween would take a second to reach x = 500, and the card goes back to the pool before
    // any time is stepped, so it is still running at that moment.
    kiln::TweenLocalPosition(card->GetTransform(), {500, 0, 0}, 1);
    // The flag is raised by hand at the end, so Tip becomes true only if something clears it
    // afterwards. The 6 s that follow are longer than the five seconds of the old highlight timer,
    // which would clear it if it had survived.
    Lua(R"(hands[1]:ClearHandsCard()
           again = hands[1]:SpawnCard(Card(110, 8, 1), true, true)
           assert(again == card, 'the pool gives the card back out')
           card:InitAnimatorParam(true)
           card:GetComponent(Animator):SetBool('LeavePlayCardTimeoutTip', true))");
    StepSeconds(6);
    Lua(R"(assert(not card.DiscardDestory and not card.CardPlayAnimEndEvent and not card.IsHighlight)
           assert(not card:CheckBuff(EnumBuff.Mirror, true) and Children('Buffs') == 0)
           assert(not Tip(), 'the highlight timer of the last use fired'))");
    EXPECT_FALSE(card->GetComponent<kiln::Canvas>());
    EXPECT_LT(card->GetTransform().LocalPosition().x, 100) << "a tween of the last use moved the card";
}

TEST_F(CardTest, DrawingTheFrontShowsItsFacesAgainAfterOtherLoadsAndFollowsTheLook) {
    // Counts the references held over all bundles, so a picture loaded twice shows up wherever it
    // is stored.
    const auto references = [] {
        int64_t count = 0;
        for (const auto& [bundle, held] : ResourceManager::Instance().GetReferenceDict()) count += std::ssize(held);
        return count;
    };
    Lua("function Shown(image) return image.sprite and image.sprite.name or '' end");
    content.FinishLoads();
    const std::string front = Lua("return Shown(card.ImgFront)").ToString();
    const std::string corner = Lua("return Shown(card.ImgCorner)").ToString();
    ASSERT_THAT(corner, HasSubstr("_1.png"));
    const int64_t held = references();

    // Another picture loaded into the front by other code: drawing the front brings the face back, once.
    Lua("card.ImgFront:UGUIImageLoadSprite(mgr.CardBackPath, 'elsewhere')");
    content.FinishLoads();
    ASSERT_EQ(Lua("return Shown(card.ImgFront)"), Lua("return mgr.CardBackPath"));
    // The card back adds one reference to those held before. Drawing the front twice after that
    // must leave the total as it is, since the faces already have theirs.
    const int64_t withOther = references();
    Lua("card:DrawFront()");
    content.FinishLoads();
    EXPECT_EQ(Lua("return Shown(card.ImgFront)"), front);
    Lua("card:DrawFront()");
    content.FinishLoads();
    EXPECT_EQ(references(), withOther) << "one reference for each face";
    EXPECT_EQ(withOther, held + 1);

    // The corner follows the table's size, both ways.
    Lua("mgr.IsBigState = true  card:DrawFront()");
    content.FinishLoads();
    EXPECT_THAT(Lua("return Shown(card.ImgCorner)").ToString(), HasSubstr("_2.png"));
    Lua("mgr.IsBigState = false  card:DrawFront()");
    content.FinishLoads();
    // Compares with the name read at the start, so the way back from the big table must end at the
    // very same picture.
    EXPECT_EQ(Lua("return Shown(card.ImgCorner)"), corner);
}

TEST_F(CardTest, SidesAndAnimatorMoves) {
    // Each row holds the two arguments of DrawBack and then whether the back and the front should
    // be active. With false, false only the front shows, with true, false only the back, and with
    // true, true both stay active.
    Lua(R"(
        local back, front = card.transform:Find('Back').gameObject, card.transform:Find('Front').gameObject
        for _, case in ipairs({{true, false, true, false}, {false, false, false, true}, {true, true, true, true}}) do
            card:DrawBack(case[1], case[2])
            assert(back.activeSelf == case[3] and front.activeSelf == case[4])
        end
        local animator = card:GetComponent(Animator)
        card:PlayBackCardAnim(1)
        assert(animator:GetBool('PlayRetrunRotPos3') and not animator:GetBool('PlayRetrunRotPos4'))
        card:PlayBackCardAnim(2)
        assert(animator:GetBool('PlayRetrunRotPos4'))
        card:SetCardsNum(false, 3, true)
        assert(not card.transform:Find('Count').gameObject.activeSelf and animator:GetBool('CardNum'))
        card.CardState = EnumCardState.InCatch2See
        assert(animator:GetBool('IsFromMiddle'))
    )");
}

TEST_F(CardTest, BuffsLoadOnceAndClearByTheirOwnRules) {
    // Mirror is asked for twice, first in the list and then directly while it is still loading,
    // yet it must count once: two buffs, two children.
    Lua("card:UpdateBuffEffect({EnumBuff.Mirror, EnumBuff.Devour}) card:LoadBuffFx(EnumBuff.Mirror)");
    content.FinishLoads();
    EXPECT_EQ(Lua("return Children('Buffs')").ToString(), "2");
    // The new list replaces the old one. Devour stays, Mirror goes and Chain comes, so there are
    // two children again, though not the same two.
    Lua(R"(card:UpdateBuffEffect({EnumBuff.Devour, EnumBuff.Chain}))");
    content.FinishLoads();
    Step();
    // Clearing with EnumBuff.None must leave the list of two alone. The animation name of one and
    // the same buff depends on the last argument, and is empty when that is false.
    Lua(R"(assert(card:CheckBuff(EnumBuff.Chain, true) and not card:CheckBuff(EnumBuff.Mirror, true))
           assert(Children('Buffs') == 2)
           card:ClearBuffFx(EnumBuff.None)
           assert(#card.CardInfo.BuffList == 2)
           assert(card:GetBuffAnimName(EnumBuff.Devour, BuffAnimTyp.Active, false) == '')
           assert(card:GetBuffAnimName(EnumBuff.Devour, BuffAnimTyp.Active, true) == 'Shark_MarkActive'))");
}

}  // namespace
}  // namespace zib::test
