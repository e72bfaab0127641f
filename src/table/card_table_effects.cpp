/*
 * Plays and adjusts the table's effects, and lists for scripts the calls that do so. The methods
 * defined here work on effects that are already loaded: they turn an effect id into its object, or
 * take what hangs under one of the effect player's pivots, and then trigger an animator, resize a
 * title or start a flight. The longer sequences just pass through, as the lambdas in the listing
 * hand their arguments to the effect player. An effect may be gone when a call names it, so a
 * missing object ends the call with or without a log line, while missing seat views throw.
 */
#include <algorithm>

#include "effects/fx/fx_effect_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "table/card_table_mgr.h"
#include "table/player_view.h"
#include "ui/ui_manager_helper.h"
#include "widgets/tween/twyn_ext.h"

namespace zib {

using namespace kiln;

namespace {

/// The first child's object, or null.
Handle<GameObject> FirstChild(const Handle<GameObject>& pivot) {
    // The null test comes first so that callers can pass on a lookup that found nothing. The count
    // is read before child 0 is asked for, so an empty pivot gives null as well.
    if (!pivot || pivot->GetTransform().ChildCount() == 0) return {};
    return pivot->GetTransform().Child(0).GetGameObject();
}

/// The object of a loaded effect, or null.
Handle<GameObject> EffectObject(int fxId) {
    const Ref<FXInstance> instance = FXEffectManager::Instance().GetFXInstance(fxId);
    // An id without an instance and an instance without an object both come out as null, so
    // callers test just the object.
    return instance ? instance->FXObject : Handle<GameObject>();
}

// Looks for the animator on `go` itself, not on its children, so an effect whose animator sits one
// level down has to be passed as that child. A missing object or animator is passed over without a
// log line.
void Trigger(const Handle<GameObject>& go, AnimatorId trigger) {
    if (!go) return;
    if (const Handle<Animator> animator = go->GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

// Starts the effect's own animation and its flight together. An effect without a `RectTransform`
// is still triggered and moved under `DiscardPivot`, but does not fly.
void CardTableMgr::GoTeamDoFlyHand(int fxId, float duration) {
    const Handle<GameObject> effect = EffectObject(fxId);
    if (!effect) {
        Log::Error("[CardTableMgr]GoTeamDoFlyHand can not find fx instance!");
        return;
    }
    Trigger(effect, Fly);
    // The new parent has to be set before the tween, because an anchored position is relative to
    // the parent. Passing true keeps the effect where it is on screen, so the flight starts there
    // and not with a jump.
    effect->GetTransform().SetParent(Current().DiscardPivot, true);
    if (RectTransform* rect = effect->FindRectTransform()) TwynExt::DOAnchorMove(*rect, Vector2(0), duration);
}

// The title is the effect's first child. An effect without a child, or with one that has no
// `RectTransform`, keeps its width.
void CardTableMgr::ShutoutSetTitle(int fxId) {
    const Handle<GameObject> effect = EffectObject(fxId);
    if (!effect) {
        Log::Error("[CardTableMgr]ShuoutSetTitle can not find fx instance!");
        return;
    }
    const Handle<PlayerView> right = PlayerView::GetPlayerViewBySiteId(2);
    const Handle<PlayerView> left = PlayerView::GetPlayerViewBySiteId(4);
    // A missing effect is logged and left at that, but missing views throw: without both seats
    // there is no distance to measure.
    if (!right || !left) throw NullReferenceError("seats 2 and 4 need their views");
    // Seat 4's position is taken into seat 2's local space, where seat 2 is the origin, so its
    // length is the distance between the two in seat 2's own units. With seats 8 world units apart
    // and a scale of 0.01, the width is 800.
    const float width = glm::length(
        right->GetGameObject().GetTransform().InverseTransformPoint(left->GetGameObject().GetTransform().Position()));
    if (const Handle<GameObject> title = FirstChild(effect)) {
        if (RectTransform* rect = title->FindRectTransform())
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    }
}

void CardTableMgr::ShutoutCloseAnim(const std::string& animTrigger, int fxId1, int fxId2, int fxId3) {
    // All three objects are looked up before any trigger is set, so the effects close together or
    // not at all.
    const Handle<GameObject> effects[] = {EffectObject(fxId1), EffectObject(fxId2), EffectObject(fxId3)};
    if (std::ranges::any_of(effects, [](const Handle<GameObject>& effect) { return !effect; })) {
        Log::Warning("[CardTableMgr]ShutoutCloseAnim fx instance has been destroyed!");
        return;
    }
    // An effect that exists but has no animator is skipped here, and the others are still
    // triggered.
    for (const Handle<GameObject>& effect : effects) Trigger(effect, animTrigger);
}

void CardTableMgr::PlayIceCreamSkipAnim(const std::string& animName, int fxId) {
    // The ice-cream effect's animator is on its first child. Each of the nested calls takes null,
    // so an id that has gone does nothing and logs nothing.
    Trigger(FirstChild(EffectObject(fxId)), animName);
}

void CardTableMgr::ShowChooseColorTimeoutTip(int color) {
    const Handle<GameObject>& pivot = EffectPlayer().ChooseColorFxPivot;
    // The animator may sit at any depth under the pivot. A missing pivot and a pivot without an
    // animator both end in the error below.
    const Handle<Animator> animator = pivot ? pivot->GetComponentInChildren<Animator>() : Handle<Animator>();
    if (!animator) {
        Log::Error("[ShowChooseColorTimeoutTip]Fail: cannt find animator!");
        return;
    }
    // The colour goes in before the trigger, so that a transition started by the trigger already
    // finds the new colour.
    animator->SetInteger(AnimatorParam_SelectedColor, color);
    animator->SetTrigger(AnimatorParam_TimeoutTip);
}

Handle<GameObject> CardTableMgr::GetChooseColorFxPivot(int color) const {
    const Handle<GameObject> first = FirstChild(EffectPlayer().ChooseColorFxPivot);
    // Colour 0 stands for the whole effect. A missing effect returns here too, so the search below
    // has an object to start from.
    if (!first || color == 0) return first;
    // Colour 3 looks for the path `Wild/wild03` below the effect's root object.
    return UIManagerHelper::FindDirect(first.Get(), Format("Wild/wild0{0}", color));
}

Handle<GameObject> CardTableMgr::GetDiscardEffectFxPivot() const {
    // Gives the effect under the pivot and not the pivot itself, so the result changes when
    // another effect is loaded there.
    return FirstChild(EffectPlayer().DiscardEffectPivot);
}

// Lists the effect calls for scripts. The lambdas ask for `EffectPlayer()` when they are called
// and not when they are listed, so they hold on to no player. The values in braces after a
// function are the defaults of its last parameters.
void CardTableMgr::DescribeEffects(Class<CardTableMgr>& type) {
    type.Static("PlayDiscardEffect",
                [](int cardUId, int cardType, int cardColor, int curPlayerIdx, int nextPlayerIdx, bool isClockwise,
                   bool isStacking, int stackingCt, const Table& cardUidList, const std::string& timelinePath,
                   float waitTime, const Table& alivePlayer) {
                    // The result is passed on so that a script can tell that no timeline started
                    // and go on without waiting for one.
                    return EffectPlayer().PlayDiscardEffect(cardUId, cardType, cardColor, curPlayerIdx, nextPlayerIdx,
                                                            isClockwise, isStacking, stackingCt, cardUidList,
                                                            timelinePath, waitTime, alivePlayer);
                })
        .Doc("Plays a play's timeline; false, playing nothing, when the card type has none.",
             {"cardUId", "cardType", "cardColor", "curPlayerIdx", "nextPlayerIdx", "isClockwise", "isStacking",
              "stackingCt", "cardUidList", "timelinePath", "waitTime", "alivePlayer"})
        .Static("PlayForceAddCardEffect",
                [](int siteId, int addCardCount, int byDrawCard, int colorType) {
                    // `byDrawCard` is a number that names a cause, not a flag. All four arguments
                    // are ints, so a swapped pair would still compile.
                    EffectPlayer().PlayForceAddCardEffect(siteId, addCardCount, byDrawCard, colorType);
                })
        .Doc("Plays a draw's timeline for a seat; `byDrawCard` is the draw's cause, a `CardEffect.EnumCatchCardCause`.",
             {"siteId", "addCardCount", "byDrawCard", "colorType"})
        .Static("PlayPropAddCardEffect",
                [](int siteId, const Table& cardUids) { EffectPlayer().PlayPropAddCardEffect(siteId, cardUids); })
        .Doc("Plays the cards that an item adds.", {"siteId", "cardUids"})
        .Static("PlayChangeCardTypeEffect",
                [](int siteId, int cardUid, int cardType, const Table& buffFlag) {
                    EffectPlayer().PlayChangeCardTypeEffect(siteId, cardUid, cardType, buffFlag);
                })
        .Doc("Plays a card's change of type.", {"siteId", "cardUid", "cardType", "buffFlag"})
        .Static("PlayBossSkillEff",
                [](const std::string& skillTimeline) { EffectPlayer().PlayBossSkillEff(skillTimeline); })
        .Doc("Plays a boss skill's timeline.", {"skillTimeline"})
        .Static("PlayChangeColorEffect",
                [](int colorType, bool isClockwise) { EffectPlayer().PlayChangeColorEffect(colorType, isClockwise); })
        .Doc("Plays the timeline of a change of colour.", {"colorType", "isClockwise"})
        .Static("PlayChooseColorEffect",
                [](int colorType, int cardType, int curPlayIdx, bool isStacking, int stackingCt,
                   const Table& cardUidList, const Table& alivePlayer) {
                    // Returns the player's answer as `PlayDiscardEffect` does, so a script has to
                    // handle false here too.
                    return EffectPlayer().PlayChooseColorEffect(colorType, cardType, curPlayIdx, isStacking, stackingCt,
                                                                cardUidList, alivePlayer);
                })
        .Doc("Plays the timeline of a colour choice; false, playing nothing, when the card type has none.",
             {"colorType", "cardType", "curPlayIdx", "isStacking", "stackingCt", "cardUidList", "alivePlayer"})
        .Static("PlayDeclareZibEffect", [](int curPlayerIdx) { EffectPlayer().PlayDeclareZibEffect(curPlayerIdx); })
        .Doc("Plays a seat's call of its last card.", {"curPlayerIdx"})
        .Static("PlayGrabCardEffect", [](int curPlayerIdx) { EffectPlayer().PlayGrabCardEffect(curPlayerIdx); })
        .Doc("Plays a grab.", {"curPlayerIdx"})
        .Static("PlayScoutCardEffectInst", [](int curPlayerIdx) { EffectPlayer().PlayScoutCardEffect(curPlayerIdx); })
        .Doc("Plays the scout's choice.", {"curPlayerIdx"})
        .Static("PlayFinishEffect",
                [](const Table& winPlayerIdxes, const Table& failPlayerIdxes, int lastPlayerIdx, bool selfWin,
                   bool myTeamWin, bool isBon, bool lastBon, bool isPvpveType, const Table& statistics) {
                    EffectPlayer().PlayFinishEffect(winPlayerIdxes, failPlayerIdxes, lastPlayerIdx, selfWin, myTeamWin,
                                                    isBon, lastBon, isPvpveType, statistics);
                })
        .Doc("Plays the end of the game: the winners, the losers and the local player's outcome.",
             {"winPlayerIdxes", "failPlayerIdxes", "lastPlayerIdx", "selfWin", "myTeamWin", "isBon", "lastBon",
              "isPvpveType", "statistics"})
        .Static("PlayPassColorMoveEndAnim",
                [](int fromPlayerIdx, int toPlayerIdx, const std::string& timelinePath, const Table& cardUids,
                   bool playerCrapState) {
                    // `playerCrapState` is the one argument that a script may leave out; it is
                    // then false.
                    EffectPlayer().PlayPassColorMoveEndAnim(fromPlayerIdx, toPlayerIdx, timelinePath, cardUids,
                                                            playerCrapState);
                },
                {false})
        .Doc("Plays the timeline of a pass of colours' end, with the cards passed from one seat to the other.",
             {"fromPlayerIdx", "toPlayerIdx", "timelinePath", "cardUids", "playerCrapState"})
        .Static("PlayPassColorEnterAnim",
                [](int curPlayerIdx, const std::string& timelinePath) {
                    EffectPlayer().PlayPassColorEnterAnim(curPlayerIdx, timelinePath);
                })
        .Doc("Plays the timeline of a pass of colours' start on seat `curPlayerIdx`.", {"curPlayerIdx", "timelinePath"})
        .Static("PlayBossInkSkillChangeCard",
                [](int curPlayerIdx, int cardUid, int changeCardType) {
                    EffectPlayer().PlayBossInkSkillChangeCard(curPlayerIdx, cardUid, changeCardType);
                })
        .Doc("Turns a card of seat `curPlayerIdx` into `changeCardType`, for the ink boss's skill.",
             {"curPlayerIdx", "cardUid", "changeCardType"})
        .Static("PlayBossSeagullsSkillAddCard",
                [](int curPlayerIdx, int firCardType, int secCardType, int firstCardUid, int secCardUid) {
                    // Both types come first and then both uids, not type and uid card by card. As
                    // all are ints, keep this order the same in the lambda, the call and the names
                    // below.
                    EffectPlayer().PlayBossSeagullsSkillAddCard(curPlayerIdx, firCardType, secCardType, firstCardUid,
                                                                secCardUid);
                })
        .Doc("Adds two cards to seat `curPlayerIdx`'s hand, for the seagulls boss's skill.",
             {"curPlayerIdx", "firCardType", "secCardType", "firstCardUid", "secCardUid"})
        .Static("PlayIceCreamSkipMoveAnim",
                [](const std::string& aniName, int playerIdx, int fxId) {
                    // This one moves the effect to a seat, whereas `PlayIceCreamSkipAnim` just
                    // sets a trigger on it.
                    EffectPlayer().PlayIceCreamSkipMoveAnim(aniName, playerIdx, fxId);
                })
        .Doc("Tells the ice-cream effect which seat it skips to, and after a moment flies it there.",
             {"aniName", "playerIdx", "fxId"})
        .Static("PreLoadEffs", [] { EffectPlayer().PreLoadEffs(); })
        .Doc("Asks for the preloaded effects once, without waiting for them.")
        .Static("StopFinishTimeLine", [](bool clear) { EffectPlayer().StopFinishTimeLine(clear); })
        .Doc("Stops the end of the game's timeline; with `clear`, clears it too.", {"clear"})
        .Static("SetDirectArrowRotation", [](bool isClockwise) { EffectPlayer().SetDirectArrowRotation(isClockwise); })
        .Doc("Turns the arrow of the play's direction clockwise or against it.", {"isClockwise"})
        .Static("SetDirectArrowColor", [](int color) { EffectPlayer().SetDirectArrowColor(color); })
        .Doc("Colours the arrow of the play's direction; `color` is a card colour.", {"color"})
        .Static("ChooseWildCardColor", [] { EffectPlayer().ChooseWildCardColor(); })
        .Doc("Colours the last played card with the colour chosen, when both are there.")
        .Static("PlayShowDevourEffect",
                [](EnumBuff buff, bool start, int siteId, int cardUid, float delay) {
                    // Scripts name the buff and `start` first, so that seat, card and delay can be
                    // left out, while the player takes seat and card first. Left out, all three
                    // are 0, which plays the buff without a card and without delay.
                    EffectPlayer().PlayBuffEffect(siteId, cardUid, buff, start, delay);
                },
                {0, 0, 0.0f})
        .Doc(
            "Plays the buff's timeline after `delay` seconds; for a seat and a card, plays that card through the buff.",
            {"buff", "start", "siteId", "cardUid", "delay"})
        .Static("ShowChooseColorTimeoutTip", &CardTableMgr::ShowChooseColorTimeoutTip)
        .Doc("Shows the colour chooser's hint that time runs out, on colour `color`.", {"color"})
        .Static("GoTeamDoFlyHand", &CardTableMgr::GoTeamDoFlyHand)
        .Doc("Sends the effect flying into the discard pile.", {"fxId", "duration"})
        .Static("ShutoutSetTitle", &CardTableMgr::ShutoutSetTitle)
        .Doc("Stretches the effect's title across the table, from seat 2 to seat 4.", {"fxId"})
        .Static("ShutoutCloseAnim", &CardTableMgr::ShutoutCloseAnim)
        .Doc("Triggers the three effects, or none of them when one has gone.",
             {"animTrigger", "fxId1", "fxId2", "fxId3"})
        .Static("PlayIceCreamSkipAnim", &CardTableMgr::PlayIceCreamSkipAnim)
        .Doc("Triggers `animName` on the ice-cream effect of that id.", {"animName", "fxId"})
        .Method("GetChooseColorFxPivot", &CardTableMgr::GetChooseColorFxPivot)
        .Doc("The colour chooser's effect for colour 0, else the colour's part of it; nil when it is not there.",
             {"color"})
        .Method("GetDiscardEffectFxPivot", &CardTableMgr::GetDiscardEffectFxPivot)
        .Doc("The play effect loaded under `DiscardEffectPivot`; nil when there is none.");
}

}  // namespace zib
