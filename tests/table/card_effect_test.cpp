/*
 * Drives the table's effect player and checks what a call leaves behind: the facts on the
 * blackboard, the host object that received a timeline, and the errors logged. A successful play
 * writes its facts at once, but its timeline shows up only after any wait and once the content
 * loads are done. Calls made through Lua and through CardTableMgr reach the same CardEffect, so
 * facts stay on the board from one call to the next until ClearAllEffect or the end of the game
 * empties it.
 */
#include "table/card_effect.h"

#include "support/table/table.h"
#include "table/card_table_mgr.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Name = EffectArgName;

class CardEffectTest : public TableTest {
protected:
    // The table has to be open before the effect instance is fetched. host() searches below the
    // window at each call, and playing() asks only whether the director has a playable asset, not
    // whether it has advanced.
    void SetUp() override {
        OpenTable();
        Lua(R"(effect = CardTableMgr.GetCardEffectIns()
               function host(name) return window.transform:Find('Hosts/' .. name).gameObject end
               function playing(name)
                   local director = host(name):GetComponent(PlayableDirector)
                   return director ~= nil and director.playableAsset ~= nil
               end)");
    }

    CardEffect& Effect() { return *CardTableMgr::GetCardEffectIns(); }
    const TableBlackboard& Board() { return Effect().Blackboard(); }

    /// Which hosts have a timeline, once the loads are done.
    std::string Playing() {
        content.FinishLoads();
        // The names come back in the order of this list, not in the order of play. An empty string
        // means that none of these hosts has a timeline.
        return Lua(R"(local names = {}
                      for _, name in ipairs({'Discard', 'AddCard', 'ChangeColor', 'ChooseColor', 'Zib', 'Finish',
                                             'Buff', 'Boss'}) do
                          if playing(name) then names[#names + 1] = name end
                      end
                      return table.concat(names, ' '))")
            .ToString();
    }

    std::vector<int> Ints(std::string_view key) {
        const auto list = Board().Get<TableBlackboard::IntList>(key);
        // Where the board has no list, {-1} makes the comparison fail with a readable value
        // instead of dereferencing null.
        return list ? *list : std::vector<int>{-1};
    }
};

TEST_F(CardEffectTest, WakingLaysOutTheTrapAndClownCounts) {
    EXPECT_THAT(Ints(Name::PipeTrapCt), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Ints(Name::PlayClownEffectFrame_EffectIns), ElementsAre(0, 0, 0, 0));
    // Both lists hold four zeros, so this compares the pointers. UpdatePipeTrapCt changes its list
    // in place, and with a shared list the trap count would show up in the clown count too.
    EXPECT_NE(Board().Get<TableBlackboard::IntList>(Name::PipeTrapCt),
              Board().Get<TableBlackboard::IntList>(Name::PlayClownEffectFrame_EffectIns));
}

TEST_F(CardEffectTest, TheTrapCountGoesToTheSeatOnlyInTheDivingCourse) {
    Lua("CardTableMgr.OnGameEnd()");
    EXPECT_FALSE(Board().Has(Name::PipeTrapCt)) << "the game's end empties the board";
    // The board was just emptied, so this call has to lay out the four slots again. Outside the
    // diving course the count 2 goes to the first slot although the seat is 3.
    Lua("mgr:UpdatePipeTrapCt(3, 0, 2)");
    EXPECT_THAT(Ints(Name::PipeTrapCt), ElementsAre(2, 0, 0, 0));
    // Now the seat counts, starting from 1: the 5 for seat 3 lands at index 2, and the 2 of the
    // earlier call stays at index 0.
    Lua("mgr.IsDiveCourse = true  mgr:UpdatePipeTrapCt(3, 0, 5)");
    EXPECT_THAT(Ints(Name::PipeTrapCt), ElementsAre(2, 0, 5, 0)) << "the stored list is changed in place";
    // Four slots take seats 1 to 4; seat 5 raises a Lua error and does not lengthen the list.
    EXPECT_THAT(LuaError("mgr:UpdatePipeTrapCt(5, 0, 1)"), HasSubstr("outside"));
}

TEST_F(CardEffectTest, ADiscardWritesItsFactsAndPlaysAfterItsWait) {
    // Uids run up from the last argument, so the cards are 40, 41 and 42. Dropping the errors
    // logged so far lets the later check demand exactly one.
    Deal(2, {110, 202, 301}, 40);
    TakeErrors();
    EXPECT_FALSE(Lua("return effect:PlayDiscardEffect(7, 999, 1, 2, 3, true, false, 0, {}, '', 0, nil)").As<bool>());
    EXPECT_FALSE(Board().Has(Name::CardUID)) << "an unknown card type writes nothing";
    EXPECT_FALSE(Lua("return effect:PlayDiscardEffect(7, 111, 1, 2, 3, true, true, 2, {}, '', 0, nil)").As<bool>())
        << "the type has no stacking timeline";

    // The play gets the uids 42, 99 and 40. It skips 99 with one logged error and sorts the rest,
    // so 40 (type 110) comes before 42 (type 301). The 0.5 is the wait in seconds, which holds
    // back the timeline but not the facts.
    EXPECT_TRUE(Lua("return effect:PlayDiscardEffect(41, 110, 2, 2, 3, false, false, 0, {42, 99, 40}, '', 0.5, {4, 1})")
                    .As<bool>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PeekCard"))) << "uid 99 is not in the hand";
    EXPECT_EQ(Board().Get<int>(Name::CardUID), 41);
    EXPECT_EQ(Board().Get<int>(Name::NextTurnPlayerIdx), 3);
    EXPECT_EQ(Board().Get<int>(Name::ColorType), 2);
    EXPECT_FALSE(Board().Get<bool>(Name::Direction));
    const auto cards = Board().Get<TableBlackboard::CardList>(Name::CardObjectList);
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->size(), 2);
    EXPECT_EQ((*cards)[0]->Info().CardUid, 40) << "by sort key";
    EXPECT_EQ((*cards)[1]->Info().CardUid, 42);
    EXPECT_THAT(Ints(Name::AlivePlayerIdxList), ElementsAre(4, 1));
    EXPECT_EQ(Playing(), "") << "it waits half a second";
    StepSeconds(0.6f);
    EXPECT_EQ(Playing(), "Discard");

    // The lists of the previous play are still on the board here. An empty argument must therefore
    // overwrite them with none; leaving the keys alone would hand the old cards to the new play.
    Lua("effect:PlayDiscardEffect(41, 110, 2, 2, 3, false, false, 0, {}, '', 0, {})");
    EXPECT_TRUE(Board().HoldsNone(Name::CardObjectList)) << "an empty list is stored as none";
    EXPECT_TRUE(Board().HoldsNone(Name::AlivePlayerIdxList));
}

TEST_F(CardEffectTest, EachPlayWritesItsKeysAndUsesItsHost) {
    struct Row {
        std::string_view play;
        std::string_view host;
    };
    // Each row pairs a call with the one host that may have a timeline afterwards. The order
    // matters at the end, because the checks after the loop read the facts of the last row.
    const Row rows[] = {
        {"effect:PlayForceAddCardEffect(2, 4, 8, 3)", "AddCard"},
        {"effect:PlayPropAddCardEffect(3, {12, 11})", "AddCard"},
        {"effect:PlayChangeCardTypeEffect(1, 9, 205, {[2] = true, [3] = false})", "Finish"},
        {"CardTableMgr.PlayChangeColorEffect(4, true)", "ChangeColor"},
        {"effect:PlayDeclareZibEffect(2)", "Zib"},
        {"CardTableMgr.PlayScoutCardEffectInst(4)", "ChooseColor"},
        {"effect:PlayFinishEffect({1, 3}, {2, 4}, 3, true, false, true, false, true, {5, 6, 7})", "Finish"},
        {"effect:PlayPassColorMoveEndAnim(1, 2, 'Assets/Res/Fx/Table/Play.asset', {8, 9}, true)", "Boss"},
    };
    for (const Row& row : rows) {
        // ClearAllEffect leaves the colour chooser playing, so its host is cleared by hand.
        // Otherwise ChooseColor would turn up in the rows after PlayScoutCardEffectInst.
        Lua("effect:ClearAllEffect()  host('ChooseColor'):ClearTimeline()");
        Lua(row.play);
        EXPECT_EQ(Playing(), row.host) << row.play;
    }
    // What the last rows left.
    EXPECT_THAT(Ints(Name::PassColorCardList), ElementsAre(8, 9));
    // The first two arguments of the last row were 1 and 2: the first ends up as LastPlaySiteIdx
    // and the second as CurPlayerIdx.
    EXPECT_EQ(Board().Get<int>(Name::CurPlayerIdx), 2);
    EXPECT_EQ(Board().Get<int>(Name::LastPlaySiteIdx), 1);
    EXPECT_TRUE(Board().Get<bool>(Name::PlayerCrapState));
    EXPECT_FALSE(Board().Has(Name::WinSiteIdxes)) << "cleared before the last row";

    Lua("effect:PlayFinishEffect({1, 3}, {2, 4}, 3, true, false, true, false, true, {5, 6, 7})");
    EXPECT_THAT(Ints(Name::WinSiteIdxes), ElementsAre(1, 3));
    EXPECT_THAT(Ints(Name::FailSiteIdxes), ElementsAre(2, 4));
    EXPECT_THAT(Ints(Name::Statistics), ElementsAre(5, 6, 7));
    EXPECT_TRUE(Board().Get<bool>(Name::IsBon));
    Lua("effect:PlayPropAddCardEffect(3, {12, 11})");
    // This play stores a list under CardUID, while PlayDiscardEffect stores a single int under the
    // same key. The value has the type of its last writer, and asking for another one throws
    // instead of converting.
    EXPECT_THAT(Ints(Name::CardUID), ElementsAre(12, 11));
    EXPECT_THROW(Board().Get<int>(Name::CardUID), kiln::ArgumentError);
    // The Lua table maps buff numbers to flags, and only the true ones are taken: 2 arrives as
    // EnumBuff::Mirror, 3 is left out.
    Lua("effect:PlayChangeCardTypeEffect(1, 9, 205, {[2] = true, [3] = false})");
    EXPECT_THAT(*Board().Get<TableBlackboard::BuffList>(Name::BuffList), ElementsAre(EnumBuff::Mirror));
}

TEST_F(CardEffectTest, ForcedDrawsPickTheirTimelineByCause) {
    // Only the clown timeline exists, so only that one plays.
    for (const auto& [cause, host] : {std::pair{8, "AddCard"}, {7, "AddCard"}, {3, ""}, {2, ""}}) {
        Lua("effect:ClearAllEffect()");
        SetGlobal("cause", cause);
        // Causes 8 and 7 share the clown timeline. For 3 and 2 the host stays empty, and whatever
        // they log is dropped before the next round.
        Lua("effect:PlayForceAddCardEffect(2, 4, cause, 3)");
        EXPECT_EQ(Playing(), host) << cause;
        TakeErrors();
    }
    // These facts come from the last round, since each round starts by clearing the board. Its
    // cause, 2, played nothing, so the board is written even when no timeline is found.
    EXPECT_EQ(Board().Get<int>(Name::AddCardPlayerIdx), 2);
    EXPECT_EQ(Board().Get<int>(Name::NextPlayerIdx), 2);
    EXPECT_EQ(Board().Get<int>(Name::AddCardCount), 4);
}

TEST_F(CardEffectTest, ChoosingAColourNeedsItsTimeline) {
    // Unlike a forced draw, this play gives up before it writes anything when the type has no
    // timeline. Type 1 below has one, and there 3 is stored as the colour and 2 as the stack
    // count.
    EXPECT_FALSE(Lua("return effect:PlayChooseColorEffect(3, 110, 1, false, 0, {}, nil)").As<bool>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[PlayChooseColorEffect] fail: cant get timeline, cardType=110")));
    EXPECT_FALSE(Board().Has(Name::ChooseColor));
    EXPECT_TRUE(Lua("return effect:PlayChooseColorEffect(3, 1, 1, true, 2, {}, {2})").As<bool>());
    EXPECT_EQ(Board().Get<int>(Name::ChooseColor), 3);
    EXPECT_EQ(Board().Get<int>(Name::StackCount), 2);
    EXPECT_EQ(Playing(), "ChooseColor");

    // The board is emptied while the chooser keeps its timeline, so that timeline cannot count on
    // finding its facts after a clear.
    Lua("effect:PlayChangeColorEffect(4, true)  effect:ClearAllEffect()");
    EXPECT_EQ(Playing(), "ChooseColor") << "clearing leaves the colour chooser playing";
    EXPECT_EQ(Board().Size(), 0);
}

TEST_F(CardEffectTest, TheWildCardTakesTheBoardsColour) {
    Deal(1, {1}, 60);
    Lua("effect:ClearAllEffect()");
    // ChooseWildCardColor first needs a colour on the board and then a last played card. The three
    // calls of this test fail at the first condition, fail at the second, and pass both.
    Lua("effect:ChooseWildCardColor()");
    EXPECT_THAT(TakeErrors(), ElementsAre()) << "no colour: nothing, not even the card's lookup";
    Lua("effect:PlayChangeColorEffect(4, true)  effect:ChooseWildCardColor()");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[GetLastPlayCard]Fail: cannt find card!")));

    Lua("card = hands[1]:PeekCard(60)  before = card.ImgFront.sprite");
    Effect().SetLastPlayCard(Lua("return card").As<kiln::Handle<Card>>());
    Lua("effect:ChooseWildCardColor()");
    // The new face arrives through a load, so the sprite is compared only after the load and one
    // step.
    content.FinishLoads();
    Step();
    EXPECT_TRUE(Lua("return card.ImgFront.sprite ~= before").As<bool>());
}

TEST_F(CardEffectTest, TheColourChoosersPartsAreFoundBelowItsFirstEffect) {
    EXPECT_TRUE(Lua("return mgr:GetChooseColorFxPivot(0) == nil and mgr:GetDiscardEffectFxPivot() == nil").As<bool>());
    CardTableMgr::ShowChooseColorTimeoutTip(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ShowChooseColorTimeoutTip]Fail: cannt find animator!")));

    // This builds the tree the lookups walk: the ChooseColor host holds Chooser, which holds Wild,
    // which holds wild03, and the Discard host holds Spark.
    Lua(R"(effect.ChooseColorFxPivot = host('ChooseColor')
           effect.DiscardEffectPivot = host('Discard')
           chooser = GameObject('Chooser')
           chooser.transform:SetParent(host('ChooseColor').transform)
           wild = GameObject('wild03')
           wild.transform:SetParent(GameObject('Wild').transform)
           wild.transform.parent:SetParent(chooser.transform)
           GameObject('Spark').transform:SetParent(host('Discard').transform))");
    // 0 asks for the host's first effect itself, 3 finds wild03 two levels below it, and 4, for
    // which no object was made, gives nil.
    EXPECT_TRUE(
        Lua("return mgr:GetChooseColorFxPivot(0) == chooser and mgr:GetChooseColorFxPivot(3) == wild").As<bool>());
    EXPECT_EQ(Lua("return mgr:GetDiscardEffectFxPivot().name").ToString(), "Spark");
    EXPECT_TRUE(Lua("return mgr:GetChooseColorFxPivot(4) == nil").As<bool>());
    TakeErrors();
}

TEST_F(CardEffectTest, EffectsOfTheShutoutAndTheTeamFlightNeedTheirInstances) {
    // Instances 71 and 72 are loaded, 73 is not. The calls that name 73 therefore take their
    // failure path, and for ShutoutCloseAnim one absent instance out of three is enough.
    Lua(R"(fx = FXEffectManager.Instance
           for id = 71, 72 do
               fx:LoadFX(id, 'Assets/Res/Fx/Card/Marker.prefab', host('Boss'), Vector3(300, 0, 0), Vector3(0, 0, 0),
                         Vector3(1, 1, 1))
           end)");
    content.FinishLoads();
    Step();
    CardTableMgr::ShutoutCloseAnim("Hit", 71, 72, 73);
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("ShutoutCloseAnim fx instance has been destroyed!")));
    TakeErrors();
    CardTableMgr::GoTeamDoFlyHand(73, 0.2f);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("[CardTableMgr]GoTeamDoFlyHand can not find fx instance!")));

    CardTableMgr::ShutoutSetTitle(72);
    EXPECT_NEAR(Lua("return fx:GetFXInstance(72).FXObject.transform:GetChild(0).rect.width").As<float>(), 840, 0.01)
        << "from seat 2's view to seat 4's";

    // The object goes under DiscardPivot at once and only then flies to the pivot's centre in 0.2
    // s, so its parent can be checked before any step.
    CardTableMgr::GoTeamDoFlyHand(71, 0.2f);
    Lua("flying = fx:GetFXInstance(71).FXObject");
    EXPECT_TRUE(Lua("return flying.transform.parent == mgr.DiscardPivot").As<bool>());
    StepSeconds(0.3f);
    EXPECT_EQ(Lua("return flying:GetComponent(RectTransform).anchoredPosition").As<kiln::Vector2>(), kiln::Vector2(0));
}

TEST_F(CardEffectTest, TheIceCreamSkipsToItsSeatAfterAMomentAndTheSkillsReachTheirSeats) {
    Lua(R"(fx = FXEffectManager.Instance
           for id = 81, 82 do
               fx:LoadFX(id, 'Assets/Res/Fx/Table/IceCreamSkip.prefab', host('Boss'), Vector3(100, 50, 0),
                         Vector3(0, 0, 0), Vector3(1, 1, 1))
           end)");
    content.FinishLoads();
    // The target has to be worked out before the move, because it is the end point in the cone's
    // own space and changes as the cone moves. Instance 82 is unloaded during its wait, so the
    // steps below also pass the moment its move was due with the object gone. The animator gets
    // its seat at once, without waiting.
    Lua(R"(cone = fx:GetFXInstance(81).FXObject
           start = cone.transform.localPosition
           target = cone.transform:InverseTransformPoint(views[3].IceCreamEndPointPivot.transform.position)
           CardTableMgr.PlayIceCreamSkipMoveAnim('Skip', 3, 81)
           CardTableMgr.PlayIceCreamSkipMoveAnim('Skip', 2, 82)
           fx:UnloadFX(82)
           assert(cone.transform:GetChild(0):GetComponent(Animator):GetInteger('SkipSiteID') == 3))");
    StepSeconds(0.5f);
    EXPECT_TRUE(Lua("return cone.transform.localPosition == start").As<bool>()) << "it waits 0.6 s";
    // That makes 1.1 s in all, so the move itself must be over within 0.5 s of the end of the
    // wait.
    StepSeconds(0.6f);
    EXPECT_TRUE(Lua("return (cone.transform.localPosition - target).magnitude < 0.01").As<bool>())
        << "it ends at the seat's end point, taken in its own space";

    // Uid 61 is the second card dealt, a 202, and the ink skill turns it into a 410 while it stays
    // in the hand.
    Deal(2, {110, 202}, 60);
    Lua(R"(CardTableMgr.PlayBossInkSkillChangeCard(2, 61, 410)
           CardTableMgr.PlayBossSeagullsSkillAddCard(3, 101, 102, 70, 71))");
    EXPECT_EQ(Lua("return hands[2]:PeekCard(61).CardInfo.CardType").As<int>(), 410);
    const auto added = Board().Get<TableBlackboard::SeagullRecords>(Name::BossSkillTimeline_SeagullsAddCard);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->at(0).PlayerIdx, 3);
    EXPECT_EQ(added->at(0).SecCardUid, 71);
    // No hand is registered for seat 7, so the call raises an error before any card is looked up.
    EXPECT_THAT(LuaError("CardTableMgr.PlayBossInkSkillChangeCard(7, 61, 410)"), HasSubstr("not registered"));
}

}  // namespace
}  // namespace zib::test
