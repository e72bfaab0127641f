/*
 * Starts the card table's effect sequences: most plays write their arguments to one shared
 * blackboard, _effectArgsCache, and then play a timeline on a host object. The arguments go in
 * before the timeline starts, and a value stays on the board until a later play overwrites it or
 * ClearAllEffect empties it. Several kinds of play share a host, so stopping or clearing one host
 * can affect more than one kind. Card lists, buffs and hand changes go through the seat's
 * PlayerTable, while delayed plays and flights run as routines that look up hands, cards and views
 * again after their wait.
 */
#include "table/card_effect.h"

#include <algorithm>

#include "effects/fx/fx_effect_manager.h"
#include "effects/movers/bezier_move.h"
#include "effects/timeline/timeline_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "resources/resource_manager.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/player_view.h"
#include "table/template_fields.h"

namespace zib {

using namespace kiln;

namespace {

using Name = EffectArgName;

/// A buff's wait that is not longer than this is not waited.
constexpr float kBuffWaitLeast = 0.05f;
// The time handed to ArrangeCards once a card has left the hand through a buff.
constexpr float kBuffLayoutTime = 0.2f;

// Seats count from 1, so seat 1 reads entry 0. A seat outside the list gives an empty path, held
// in a static string because the function returns a reference.
const std::string& PathAt(const std::vector<std::string>& paths, int seat) {
    static const std::string kNone;
    return seat >= 1 && seat <= static_cast<int>(paths.size()) ? paths[static_cast<size_t>(seat - 1)] : kNone;
}

// The animator's integer parameter for the seat that the ice-cream effect skips to.
constexpr AnimatorId kSkipSiteId = "SkipSiteID";
// Seconds between the animator's trigger and the start of the flight.
constexpr float kIceCreamSkipWait = 0.6f;
constexpr float kIceCreamFlight = 466;

/// The hand of a registered seat.
PlayerTable& SeatHand(int seat) {
    // Throws for a seat without a hand, so callers can use the reference at once. CollectCards and
    // ShowBuffEff look the hand up themselves, because for them a missing hand is no error.
    const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(seat);
    if (!hand) throw ArgumentError("seat {0} is not registered", seat);
    return *hand;
}

}  // namespace

// Must run before the arrow setters have an effect, since it finds the arrow's animator. Without a
// DirectArrow the animator stays null and those setters do nothing.
void CardEffect::OnWake() {
    _preLoadEffFinish = false;
    if (DirectArrow) _directArrowAnimator = DirectArrow->GetComponent<Animator>();
    // The parentheses matter: each list gets four zeros, not a single 4.
    CardTableMgr::SetTimelineArg(Name::PlayClownEffectFrame_EffectIns, std::make_shared<std::vector<int>>(4));
    CardTableMgr::SetTimelineArg(Name::PipeTrapCt, std::make_shared<std::vector<int>>(4));
}

// Turns card uids into the cards of one seat's hand. The result is null for no list, an empty
// list, an unregistered seat or no matching card, so a list that is not null holds at least one
// card. Uids that the hand does not know are left out without an error.
TableBlackboard::CardList CardEffect::CollectCards(int seat, const Table& cardUidList) {
    if (!cardUidList || cardUidList.Length() == 0) return nullptr;
    const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(seat);
    auto cards = std::make_shared<std::vector<Handle<Card>>>();
    for (const Value& uid : cardUidList.Items()) {
        if (!hand) break;
        if (Handle<Card> card = hand->PeekCard(uid.As<int>())) cards->push_back(std::move(card));
    }
    if (cards->empty()) return nullptr;
    // Sorts by the key from CardInfo::SetType, not by the raw type: types 302, 315 and 304 come
    // out as 315, 302, 304, because their keys are 322, 315 and 324. Being stable, the sort keeps
    // cards of the same type in the order they were listed.
    std::ranges::stable_sort(*cards, {}, [](const Handle<Card>& card) { return card->Info().CardSort; });
    return cards;
}

// Gives a list even for nil or an empty table, so what it puts on the blackboard is never null.
// ReadValues differs in just that point.
TableBlackboard::IntList CardEffect::ReadList(const Table& list) {
    auto values = std::make_shared<std::vector<int>>();
    if (!list) return values;
    // Script tables count from 1. Walking the keys in turn keeps the script's order, so an entry's
    // place in the list can carry meaning.
    for (size_t key = 1, length = list.Length(); key <= length; ++key) {
        values->push_back(list[static_cast<int64_t>(key)].As<int>());
    }
    return values;
}

// Gives null both for nil and for a table without values, so a reader of the blackboard has one
// case for "no list". Use ReadList where an empty list is wanted instead.
TableBlackboard::IntList CardEffect::ReadValues(const Table& list) {
    if (!list) return nullptr;
    auto values = std::make_shared<std::vector<int>>();
    for (const Value& value : list.Items()) values->push_back(value.As<int>());
    return values->empty() ? nullptr : values;
}

// The timelines played in this class start here, so they share the same OWNER.
void CardEffect::Play(const Handle<GameObject>& host, const std::string& path) {
    TimelineManager::PlayTimeline(host, OWNER, path);
}

// Host and path are taken by value because the routine outlives the call that started it;
// references could dangle after the wait. A wait of 0 or less is skipped.
Routine CardEffect::PlayAfter(float waitTime, Handle<GameObject> host, std::string path) {
    if (waitTime > 0) co_await Seconds(waitTime);
    Play(host, path);
}

// Returns false, with the blackboard untouched, when the card type has no entry or no timeline for
// this kind of play. True means that the play was scheduled, not that the timeline has started.
bool CardEffect::PlayDiscardEffect(int cardUId, int cardType, int cardColor, int curPlayerIdx, int nextPlayerIdx,
                                   bool isClockwise, bool isStacking, int stackingCt, const Table& cardUidList,
                                   const std::string& timelinePath, float waitTime, const Table& alivePlayer) {
    const auto found = EffectRefMap.find(cardType);
    if (found == EffectRefMap.end()) return false;
    // The map's path must be there even when the caller brings a timelinePath. A stacked play
    // needs DiscardOnStackingTimelinePath and does not fall back to DiscardTimelinePath.
    std::string path = isStacking ? found->second.DiscardOnStackingTimelinePath : found->second.DiscardTimelinePath;
    if (path.empty()) return false;
    auto& board = _effectArgsCache;
    board.Set(Name::CardUID, cardUId);
    board.Set(Name::CurPlayerIdx, curPlayerIdx);
    board.Set(Name::NextPlayerIdx, nextPlayerIdx);
    // The same seat is stored under two names. PlayForceAddCardEffect later overwrites
    // NextPlayerIdx with the drawing seat but leaves NextTurnPlayerIdx alone.
    board.Set(Name::NextTurnPlayerIdx, nextPlayerIdx);
    board.Set(Name::ColorType, cardColor);
    board.Set(Name::Direction, isClockwise);
    board.Set(Name::IsStacking, isStacking);
    board.Set(Name::StackCount, stackingCt);
    // Set even when no card is found, so that the null replaces the list of an earlier play.
    board.Set(Name::CardObjectList, CollectCards(curPlayerIdx, cardUidList));
    board.Set(Name::AlivePlayerIdxList, ReadValues(alivePlayer));
    if (!timelinePath.empty()) path = timelinePath;
    // The arguments are already on the board at this point; waitTime delays the timeline alone.
    StartRoutine(PlayAfter(waitTime, DiscardTimelineObject, std::move(path)));
    return true;
}

// Picks the timeline by cause: the two trap causes take the clown card's, eDrawCards the draw
// card's, and the rest the normal one. So a draw after eBeChallengedZib plays
// AddCardEffectPath_Normal.
void CardEffect::PlayForceAddCardEffect(int siteId, int addCardCount, int cause, int colorType) {
    _effectArgsCache.Set(Name::AddCardPlayerIdx, siteId);
    _effectArgsCache.Set(Name::AddCardCount, addCardCount);
    _effectArgsCache.Set(Name::ColorType, colorType);
    // The drawing seat also stands as the next player, in place of the one that the last discard
    // stored.
    _effectArgsCache.Set(Name::NextPlayerIdx, siteId);
    // The cast checks nothing, but a number outside the enum matches neither test below and gets
    // the normal timeline.
    const auto reason = static_cast<EnumCatchCardCause>(cause);
    const std::string& path =
        reason == EnumCatchCardCause::eNormalTrigTrap || reason == EnumCatchCardCause::eDrawCardsTrigTrap
            ? AddCardEffectPath_ClownCard
        : reason == EnumCatchCardCause::eDrawCards ? AddCardEffectPath_DrawCard
                                                   : AddCardEffectPath_Normal;
    Play(ForceAddCardTimelineObject, path);
}

void CardEffect::PlayPropAddCardEffect(int siteId, const Table& cardUids) {
    // Here CardUID holds a list, while PlayDiscardEffect and PlayChangeCardTypeEffect store a
    // single int under the same name. A timeline that reads it must expect the kind that its own
    // play writes.
    _effectArgsCache.Set(Name::CardUID, ReadList(cardUids));
    _effectArgsCache.Set(Name::CurPlayerIdx, siteId);
    Play(ForceAddCardTimelineObject, AddCardEffectPath_Prop);
}

// Plays on the host of the end of the game, so StopFinishTimeLine acts on this effect as well.
void CardEffect::PlayChangeCardTypeEffect(int siteId, int cardUid, int cardType, const Table& buffFlag) {
    _effectArgsCache.Set(Name::CardUID, cardUid);
    _effectArgsCache.Set(Name::CardType, cardType);
    _effectArgsCache.Set(Name::CurPlayerIdx, siteId);
    // Stored as a list of EnumBuff, not of int like the lists from ReadList and ReadValues.
    // ConvertBuffInfo makes it from the script's table.
    _effectArgsCache.Set(Name::BuffList,
                         std::make_shared<std::vector<EnumBuff>>(PlayerTable::ConvertBuffInfo(buffFlag)));
    Play(FinishEffectTimelineObject, ChangeCardEffectPath);
}

// Writes no arguments, so the blackboard still holds what earlier plays left there.
void CardEffect::PlayBossSkillEff(const std::string& skillTimeline) {
    Play(BossSkillEffTimelineObject, skillTimeline);
}

// Stores the colour and the direction first, then plays. ColorType stays on the board afterwards,
// where ChooseWildCardColor can pick it up.
void CardEffect::PlayChangeColorEffect(int colorType, bool isClockwise) {
    _effectArgsCache.Set(Name::ColorType, colorType);
    _effectArgsCache.Set(Name::Direction, isClockwise);
    Play(ChangeColorTimelineObject, ChangeColorEffectPath);
}

// Unlike PlayDiscardEffect, this logs an error when the card type has no timeline, and it starts
// the timeline without a delay. On failure the blackboard keeps its earlier values, since the
// check comes before the first write.
bool CardEffect::PlayChooseColorEffect(int colorType, int cardType, int curPlayIdx, bool isStacking, int stackingCt,
                                       const Table& cardUidList, const Table& alivePlayer) {
    const auto found = EffectRefMap.find(cardType);
    if (found == EffectRefMap.end() || found->second.ChooseColorTimelinePath.empty()) {
        Log::Error("[PlayChooseColorEffect] fail: cant get timeline, cardType={0}", cardType);
        return false;
    }
    auto& board = _effectArgsCache;
    board.Set(Name::ColorType, colorType);
    // The choice is stored under ChooseColor as well as ColorType. Other plays overwrite
    // ColorType, as a forced draw does, but in this class nothing else writes ChooseColor.
    board.Set(Name::ChooseColor, colorType);
    board.Set(Name::IsStacking, isStacking);
    board.Set(Name::StackCount, stackingCt);
    board.Set(Name::CurPlayerIdx, curPlayIdx);
    board.Set(Name::CardObjectList, CollectCards(curPlayIdx, cardUidList));
    board.Set(Name::AlivePlayerIdxList, ReadValues(alivePlayer));
    Play(ChooseColorTimelineObject, found->second.ChooseColorTimelinePath);
    return true;
}

void CardEffect::PlayDeclareZibEffect(int curPlayerIdx) {
    _effectArgsCache.Set(Name::CurPlayerIdx, curPlayerIdx);
    // Each seat has its own timeline, so DeclareZibEffectPath needs one entry a seat, in seat
    // order.
    Play(ZibStateTimelineObject, PathAt(DeclareZibEffectPath, curPlayerIdx));
}

void CardEffect::PlayGrabCardEffect(int curPlayerIdx) {
    _effectArgsCache.Set(Name::CurPlayerIdx, curPlayerIdx);
    // Grabs use the host of the draws but have one timeline a seat, chosen by PathAt.
    Play(ForceAddCardTimelineObject, PathAt(GrabCardEffectPath, curPlayerIdx));
}

void CardEffect::PlayScoutCardEffect(int curPlayerIdx) {
    _effectArgsCache.Set(Name::CurPlayerIdx, curPlayerIdx);
    // One seat goes in under two names, as the current player and as the scout's choice.
    _effectArgsCache.Set(Name::ScoutChooseIdx, curPlayerIdx);
    // Shares the host of the colour choices, which ClearAllEffect does not clear.
    Play(ChooseColorTimelineObject, ScoutCardChooseDoneEffectPath);
}

// Stores the whole outcome before playing. The three lists come from ReadList, so a nil table from
// the script turns into an empty list: a game with no losers given still has a FailSiteIdxes list.
void CardEffect::PlayFinishEffect(const Table& winPlayerIdxes, const Table& failPlayerIdxes, int lastPlayerIdx,
                                  bool selfWin, bool myTeamWin, bool isBon, bool lastBon, bool isPvpveType,
                                  const Table& statistics) {
    auto& board = _effectArgsCache;
    board.Set(Name::WinSiteIdxes, ReadList(winPlayerIdxes));
    board.Set(Name::FailSiteIdxes, ReadList(failPlayerIdxes));
    board.Set(Name::IsBon, isBon);
    board.Set(Name::LastBon, lastBon);
    board.Set(Name::SelfWin, selfWin);
    board.Set(Name::MyTeamWin, myTeamWin);
    board.Set(Name::LastPlaySiteIdx, lastPlayerIdx);
    board.Set(Name::IsPvpveType, isPvpveType);
    board.Set(Name::Statistics, ReadList(statistics));
    Play(FinishEffectTimelineObject, FinishEffectPath);
}

void CardEffect::PlayPassColorMoveEndAnim(int fromPlayerIdx, int toPlayerIdx, const std::string& timelinePath,
                                          const Table& cardUids, bool playerCrapState) {
    _effectArgsCache.Set(Name::PassColorCardList, ReadList(cardUids));
    // The receiving seat is the current player and the giving seat goes into LastPlaySiteIdx, the
    // name under which PlayFinishEffect stores the last player. Swapping the two would turn the
    // pass round.
    _effectArgsCache.Set(Name::CurPlayerIdx, toPlayerIdx);
    _effectArgsCache.Set(Name::LastPlaySiteIdx, fromPlayerIdx);
    _effectArgsCache.Set(Name::PlayerCrapState, playerCrapState);
    Play(BossSkillEffTimelineObject, timelinePath);
}

// Sets the current seat alone. The card list and the other arguments of a pass are written later,
// by PlayPassColorMoveEndAnim, on the same host.
void CardEffect::PlayPassColorEnterAnim(int curPlayerIdx, const std::string& timelinePath) {
    _effectArgsCache.Set(Name::CurPlayerIdx, curPlayerIdx);
    Play(BossSkillEffTimelineObject, timelinePath);
}

// Changes the hand directly, with no timeline or blackboard, and throws when the seat is not
// registered.
void CardEffect::PlayBossInkSkillChangeCard(int curPlayerIdx, int cardUid, int changeCardType) {
    SeatHand(curPlayerIdx).InkSkillChangeCard(curPlayerIdx, cardUid, changeCardType);
}

// Each type belongs with the uid in the same place: firCardType with firstCardUid, secCardType
// with secCardUid. As with the ink skill, an unregistered seat throws.
void CardEffect::PlayBossSeagullsSkillAddCard(int curPlayerIdx, int firCardType, int secCardType, int firstCardUid,
                                              int secCardUid) {
    SeatHand(curPlayerIdx).SeagullsSkillAddCard(curPlayerIdx, firCardType, secCardType, firstCardUid, secCardUid);
}

// A seat out of range throws, because it would index the control points wrongly. An fxId without a
// living effect just ends the call, as the effect may be gone already.
void CardEffect::PlayIceCreamSkipMoveAnim(const std::string& aniName, int playerIdx, int fxId) {
    if (playerIdx < 1 || playerIdx > PlayerTable::SEAT_COUNT) {
        throw ArgumentError("seat {0} is not one of 1 to {1}", playerIdx, PlayerTable::SEAT_COUNT);
    }
    const Ref<FXInstance> instance = FXEffectManager::Instance().GetFXInstance(fxId);
    const Handle<GameObject> effect = instance ? instance->FXObject : Handle<GameObject>();
    if (!effect) return;
    Transform& root = effect->GetTransform();
    if (root.ChildCount() > 0) {
        // The animator is looked for on the effect's first child. Without one the effect still
        // flies, just without the animation.
        if (const Handle<Animator> animator = root.Child(0).GetComponent<Animator>()) {
            // The seat is set next to the trigger, so the state that the trigger starts can choose
            // by seat.
            animator->SetInteger(kSkipSiteId, playerIdx);
            animator->SetTrigger(aniName);
        }
    }
    StartRoutine(FlyIceCream(effect, playerIdx));
}

// Holds the effect by value across the wait. The seat's view is fetched after the wait, so the
// flight ends where the pivot is at that moment.
Routine CardEffect::FlyIceCream(Handle<GameObject> effect, int playerIdx) {
    co_await Seconds(kIceCreamSkipWait);
    // The effect may have been unloaded meanwhile.
    if (!effect) co_return;
    const Handle<PlayerView> view = PlayerView::GetPlayerViewBySiteId(playerIdx);
    if (!view) throw NullReferenceError("seat {0} has no player view", playerIdx);
    const GameObject& end = Need(view->IceCreamEndPointPivot, *view, "IceCreamEndPointPivot");
    Transform& transform = effect->GetTransform();
    const Handle<BezierMove> mover = effect->GetComponent<BezierMove>();
    // The mover must sit on the effect object itself; its absence is reported as faulty content
    // rather than passed over.
    if (!mover) throw ContentError("{0}: there is no BezierMove", effect->Path());
    // Checks the upper bound alone. The lower one holds because the caller has made sure that
    // playerIdx is at least 1, which makes the smallest index 0.
    const auto point = [&](int index) {
        if (index >= static_cast<int>(IceCreamMoveControlPoints.size())) {
            throw ContentError("{0}: IceCreamMoveControlPoints has no entry {1}", GetGameObject().Path(), index);
        }
        return IceCreamMoveControlPoints[static_cast<size_t>(index)];
    };
    // Each seat owns two entries in a row: seat 1 uses 0 and 1, seat 3 uses 4 and 5. Four seats
    // therefore need eight points.
    mover->SetCtrlPoints(point(2 * playerIdx - 2), point(2 * playerIdx - 1));
    // The end is taken in the effect's own space, as the effects' paths are authored.
    mover->StartMove(transform.LocalPosition(), transform.InverseTransformPoint(end.GetTransform().Position()),
                     kIceCreamFlight, false);
}

// Chooses between ClearTimeline and StopTimeline on the finish host, whichever effect was last
// played there.
void CardEffect::StopFinishTimeLine(bool clear) {
    if (clear) {
        TimelineManager::ClearTimeline(FinishEffectTimelineObject);
    } else {
        TimelineManager::StopTimeline(FinishEffectTimelineObject);
    }
}

// Sets an animator parameter and turns nothing itself; the animator's states show the direction.
void CardEffect::SetDirectArrowRotation(bool isClockwise) {
    if (_directArrowAnimator) _directArrowAnimator->SetBool(AnimatorParam_Direction, isClockwise);
}

void CardEffect::SetDirectArrowColor(int color) {
    if (_directArrowAnimator) _directArrowAnimator->SetInteger(AnimatorParam_Color, color);
}

// Does nothing until some play has stored a ColorType, or when there is no last card. The value is
// read as an int, so writers of ColorType must store an int. The card's own type is not tested
// here.
void CardEffect::ChooseWildCardColor() {
    if (!_effectArgsCache.Has(Name::ColorType)) return;
    if (const Handle<Card> card = GetLastPlayCard()) card->DrawColor(_effectArgsCache.Get<int>(Name::ColorType));
}

// Gives null, and plays nothing, for a buff without an entry. Otherwise the pointer leads into
// BuffEffMap, so do not keep it across a wait or a change of the map.
const BuffEffectRef* CardEffect::ShowBuffTimeLine(EnumBuff buff, bool start) {
    const auto found = BuffEffMap.find(buff);
    if (found == BuffEffMap.end()) return nullptr;
    Play(BuffEffTimeLineObject, start ? found->second.StartTimelinePath : found->second.EndTimeLinePath);
    return &found->second;
}

// Starts the routine and returns at once; the caller learns nothing about whether the card was
// found.
void CardEffect::PlayBuffEffect(int siteId, int cardUid, EnumBuff buff, bool start, float delay) {
    StartRoutine(ShowBuffEff(siteId, cardUid, buff, start, delay));
}

Routine CardEffect::ShowBuffEff(int siteId, int cardUid, EnumBuff buff, bool start, float delay) {
    // A delay of exactly 0.05 is not waited, one of 0.1 is.
    if (delay > kBuffWaitLeast) co_await Seconds(delay);
    // The timeline is played before the seat and card are tested, so a siteId or cardUid of 0
    // gives the buff's effect with no card flying.
    const BuffEffectRef* const timeline = ShowBuffTimeLine(buff, start);
    if (siteId <= 0 || cardUid <= 0) co_return;
    const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(siteId);
    const Handle<Card> card = hand ? hand->PeekCard(cardUid) : nullptr;
    // The card is looked up after the delay, as it may have left the hand in the meantime. If so,
    // the routine ends here with the timeline already playing.
    if (!card) co_return;
    card->SetTopLayer(false, "Dialog", -8888);
    // This flag and the end event are set before DiscardSelf, so that they are in place when the
    // flight begins.
    card->DiscardDestory = true;
    card->SetCardPlayAnimEndEvent(true);
    // A buff without an entry still lets the card go, with a duration of 0 and no curve. The
    // pointer is still good here, since no wait lies between the lookup and this use.
    card->DiscardSelf(false, false, timeline ? timeline->PlayCardDuration : 0, true, false,
                      timeline ? timeline->PlayCardCure : std::nullopt, 0, buff);
    // Comes after DiscardSelf, so the hand is laid out with the card already on its way. The hand
    // cannot be null here, because the card came from it.
    hand->ArrangeCards(kBuffLayoutTime, false, false, nullptr, false);
}

// Asks once and ignores repeated calls until UnloadPreLoadEffs resets the flag.
void CardEffect::PreLoadEffs() {
    if (_preLoadEffFinish) return;
    for (const std::string& path : PreLoadEffPaths) {
        // The callback is empty because the loaded object is not needed yet. The request is made
        // under OWNER, and the release has to name the same path and owner.
        ResourceManager::Instance().GetAsset<GameObject>(path, OWNER, [](const Ref<GameObject>&) {});
    }
    // True means that the effects were asked for, not that they have arrived.
    _preLoadEffFinish = true;
}

// Does nothing unless a preload was asked for, so each round of requests is released once. Both
// use PreLoadEffPaths, so the list must not change in between.
void CardEffect::UnloadPreLoadEffs() {
    if (!_preLoadEffFinish) return;
    _preLoadEffFinish = false;
    // Covers both states that a request may be in: a loaded asset is released, a pending one is
    // cancelled.
    for (const std::string& path : PreLoadEffPaths) ResourceManager::Instance().DestroyOrCancelAsset(path, OWNER);
}

// Stops the timelines first, then unloads the effects by the object that owns them, and empties
// the blackboard last. A new effect pivot or timeline host has to be added to the lists here, or
// its effects outlive the call.
void CardEffect::ClearAllEffect() {
    for (const Handle<GameObject>& host :
         {DiscardTimelineObject, ForceAddCardTimelineObject, ChangeColorTimelineObject, ZibStateTimelineObject,
          FinishEffectTimelineObject, BuffEffTimeLineObject, BossSkillEffTimelineObject}) {
        TimelineManager::ClearTimeline(host);
    }
    FXEffectManager& effects = FXEffectManager::Instance();
    // The table manager may be gone already, for instance while the table closes. Then the piles'
    // effects are skipped and the rest is still cleared.
    if (const Handle<CardTableMgr> table = CardTableMgr::Instance()) {
        effects.UnloadFXByOwner(Value(table->CardPipePivot));
        for (const auto& pile : table->CardDivePipeList) effects.UnloadFXByOwner(Value(pile));
    }
    for (const Handle<GameObject>& owner :
         {ChooseColorFxPivot, TriangleFxPivot, BossSkillFxPivot, DiscardEffectPivot}) {
        effects.UnloadFXByOwner(Value(owner));
    }
    for (const Handle<GameObject>& owner : PlayerHeadFxPivots) effects.UnloadFXByOwner(Value(owner));
    // Lets a later PreLoadEffs ask for the effects again. It returns at once when nothing was
    // preloaded.
    UnloadPreLoadEffs();
    _effectArgsCache.Clear();
}

// An empty path counts as missing: PlayDiscardEffect then returns false, and PlayChooseColorEffect
// logs an error and returns false.
void CardEffectRef::Describe(Class<CardEffectRef>& type) {
    type.Summary("The timelines that a card type plays when it is discarded or chooses a colour.")
        .StoredField("DiscardTimelinePath", &CardEffectRef::DiscardTimelinePath)
        .Doc("The timeline of the card type's play.")
        .StoredField("DiscardOnStackingTimelinePath", &CardEffectRef::DiscardOnStackingTimelinePath)
        .Doc("The timeline of the card type's play onto a stack.")
        .StoredField("ChooseColorTimelinePath", &CardEffectRef::ChooseColorTimelinePath)
        .Doc("The timeline of the card type's colour choice.");
}

// Makes the class known to the scripts. The parameter names after each method's text follow the
// C++ order, so keep both in step when a signature changes.
void CardEffect::Describe(Class<CardEffect>& type) {
    using C = CardEffect;
    type.Summary("Plays the card table's effect sequences, next to the table manager on the table's root object.")
        .StoredField("EffectRefMap", &C::EffectRefMap)
        .Doc("By card type, the timeline assets of its play and of its colour choice.")
        .StoredField("BuffEffMap", &C::BuffEffMap)
        .Doc("By `EnumBuff`, the buff's timelines and the flight of a card played through it.")
        .StoredField("AddCardEffectPath_DrawCard", &C::AddCardEffectPath_DrawCard)
        .Doc("The timeline of a draw that a draw card forces.")
        .StoredField("AddCardEffectPath_Normal", &C::AddCardEffectPath_Normal)
        .Doc("The timeline of any other draw.")
        .StoredField("AddCardEffectPath_ClownCard", &C::AddCardEffectPath_ClownCard)
        .Doc("The timeline of a draw set off by a trap.")
        .StoredField("AddCardEffectPath_Prop", &C::AddCardEffectPath_Prop)
        .Doc("The timeline of the cards that an item adds.")
        .StoredField("ChangeColorEffectPath", &C::ChangeColorEffectPath)
        .Doc("The timeline of a change of colour.")
        .StoredField("DeclareZibEffectPath", &C::DeclareZibEffectPath)
        .Doc("The timelines of a call of the last card, one a seat.")
        .StoredField("FinishEffectPath", &C::FinishEffectPath)
        .Doc("The timeline of the end of a game.")
        .StoredField("ChangeCardEffectPath", &C::ChangeCardEffectPath)
        .Doc("The timeline of a card's change of type.")
        .StoredField("PreLoadEffPaths", &C::PreLoadEffPaths)
        .Doc("Effects loaded when the table opens.")
        .StoredField("GrabCardEffectPath", &C::GrabCardEffectPath)
        .Doc("The timelines of a grab, one a seat.")
        .StoredField("ScoutCardChooseDoneEffectPath", &C::ScoutCardChooseDoneEffectPath)
        .Doc("The timeline of the scout's choice.")
        .StoredField("DiscardTimelineObject", &C::DiscardTimelineObject)
        .Doc("Plays the timelines of plays.")
        .StoredField("ForceAddCardTimelineObject", &C::ForceAddCardTimelineObject)
        .Doc("Plays the timelines of draws.")
        .StoredField("ChangeColorTimelineObject", &C::ChangeColorTimelineObject)
        .Doc("Plays the timelines of changes of colour.")
        .StoredField("ChooseColorTimelineObject", &C::ChooseColorTimelineObject)
        .Doc("Plays the timelines of colour choices.")
        .StoredField("ZibStateTimelineObject", &C::ZibStateTimelineObject)
        .Doc("Plays the timelines of last-card calls.")
        .StoredField("FinishEffectTimelineObject", &C::FinishEffectTimelineObject)
        .Doc("Plays the end of the game.")
        .StoredField("BuffEffTimeLineObject", &C::BuffEffTimeLineObject)
        .Doc("Plays the buffs' timelines.")
        .StoredField("BossSkillEffTimelineObject", &C::BossSkillEffTimelineObject)
        .Doc("Plays the bosses' skills.")
        .StoredField("TriangleFxPath", &C::TriangleFxPath)
        .Doc("The turn indicator's effects, one a colour.")
        .StoredField("TriangleFxPivot", &C::TriangleFxPivot)
        .Doc("Where the turn indicator shows.")
        .StoredField("PlayerHeadFxPivots", &C::PlayerHeadFxPivots)
        .Doc("Where the seats' portrait effects show, one a seat.")
        .StoredField("DirectArrow", &C::DirectArrow)
        .Doc("The arrow of the play's direction; its animator shows the direction and the colour.")
        .StoredField("ChooseColorFxPivot", &C::ChooseColorFxPivot)
        .Doc("Where the colour chooser's effect shows.")
        .StoredField("PlayerHeadAnimPivots", &C::PlayerHeadAnimPivots)
        .Doc("Where the seats' portrait animations show, one a seat.")
        .StoredField("BossSkillFxPivot", &C::BossSkillFxPivot)
        .Doc("Where the bosses' skill effects show.")
        .StoredField("DiscardEffectPivot", &C::DiscardEffectPivot)
        .Doc("Where a play's effect shows.")
        .StoredField("IceCreamMoveControlPoints", &C::IceCreamMoveControlPoints)
        .Doc("The control points of the ice-cream effect's flight, two a seat in seat order.")
        .Method("PlayDiscardEffect", &C::PlayDiscardEffect)
        .Doc(
            "Plays a play's timeline: the card type's `DiscardTimelinePath` of `EffectRefMap`, the turn marker's move "
            "and the colour in play.",
            {"cardUId", "cardType", "cardColor", "curPlayerIdx", "nextPlayerIdx", "isClockwise", "isStacking",
             "stackingCt", "cardUidList", "timelinePath", "waitTime", "alivePlayer"})
        .Method("PlayForceAddCardEffect", &C::PlayForceAddCardEffect)
        .Doc("Plays a draw's timeline for a seat.", {"siteId", "addCardCount", "cause", "colorType"})
        .Method("PlayPropAddCardEffect", &C::PlayPropAddCardEffect)
        .Doc("Plays the cards that an item adds.", {"siteId", "cardUids"})
        .Method("PlayChangeCardTypeEffect", &C::PlayChangeCardTypeEffect)
        .Doc("Plays a card's change of type.", {"siteId", "cardUid", "cardType", "buffFlag"})
        .Method("PlayBossSkillEff", &C::PlayBossSkillEff)
        .Doc("Plays a boss skill's timeline.", {"skillTimeline"})
        .Method("PlayChangeColorEffect", &C::PlayChangeColorEffect)
        .Doc("Plays the timeline of a change of colour.", {"colorType", "isClockwise"})
        .Method("PlayChooseColorEffect", &C::PlayChooseColorEffect)
        .Doc("Plays the timeline of a colour choice.",
             {"colorType", "cardType", "curPlayIdx", "isStacking", "stackingCt", "cardUidList", "alivePlayer"})
        .Method("PlayDeclareZibEffect", &C::PlayDeclareZibEffect)
        .Doc("Plays a seat's call of its last card.", {"curPlayerIdx"})
        .Method("PlayGrabCardEffect", &C::PlayGrabCardEffect)
        .Doc("Plays a grab.", {"curPlayerIdx"})
        .Method("PlayScoutCardEffect", &C::PlayScoutCardEffect)
        .Doc("Plays the scout's choice.", {"curPlayerIdx"})
        .Method("PlayFinishEffect", &C::PlayFinishEffect)
        .Doc("Plays the end of the game: the winners, the losers and the local player's outcome.",
             {"winPlayerIdxes", "failPlayerIdxes", "lastPlayerIdx", "selfWin", "myTeamWin", "isBon", "lastBon",
              "isPvpveType", "statistics"})
        .Method("PlayPassColorMoveEndAnim", &C::PlayPassColorMoveEndAnim)
        .Doc("Plays the timeline of a pass of colours' end, with the cards passed from one seat to the other.",
             {"fromPlayerIdx", "toPlayerIdx", "timelinePath", "cardUids", "playerCrapState"})
        .Method("PlayPassColorEnterAnim", &C::PlayPassColorEnterAnim)
        .Doc("Plays the timeline of a pass of colours' start on seat `curPlayerIdx`.", {"curPlayerIdx", "timelinePath"})
        .Method("PlayBossInkSkillChangeCard", &C::PlayBossInkSkillChangeCard)
        .Doc("The boss skills that change a seat's hand, on seat `curPlayerIdx`.",
             {"curPlayerIdx", "cardUid", "changeCardType"})
        .Method("PlayBossSeagullsSkillAddCard", &C::PlayBossSeagullsSkillAddCard)
        .Doc("Adds two cards to seat `curPlayerIdx`'s hand, for the seagulls boss's skill.",
             {"curPlayerIdx", "firCardType", "secCardType", "firstCardUid", "secCardUid"})
        .Method("PlayIceCreamSkipMoveAnim", &C::PlayIceCreamSkipMoveAnim)
        .Doc("Tells the ice-cream effect which seat it skips to, and after a moment flies it there.",
             {"aniName", "playerIdx", "fxId"})
        .Method("StopFinishTimeLine", &C::StopFinishTimeLine)
        .Doc("Stops the end of the game's timeline.", {"clear"})
        .Method("SetDirectArrowRotation", &C::SetDirectArrowRotation)
        .Doc("Turns the arrow of the play's direction clockwise or against it.", {"isClockwise"})
        .Method("SetDirectArrowColor", &C::SetDirectArrowColor)
        .Doc("Colours the arrow of the play's direction; `color` is a card colour.", {"color"})
        .Method("ChooseWildCardColor", &C::ChooseWildCardColor)
        .Doc("Colours the last played card with the blackboard's colour, when both are there.")
        .Method("ShowBuffTimeLine",
                [](C& self, EnumBuff buff, bool start) {
                    // Scripts get a copy of the entry, because the C++ method returns a pointer
                    // into BuffEffMap. A buff without an entry becomes an empty optional.
                    const BuffEffectRef* const played = self.ShowBuffTimeLine(buff, start);
                    return played ? std::optional(*played) : std::nullopt;
                })
        .Doc("Plays a buff's timeline.", {"buff", "start"})
        .Method("PlayBuffEffect", &C::PlayBuffEffect)
        .Doc(
            "Plays the buff's timeline after `delay`, and then, for a seat and a card, plays that card through the "
            "buff: it flies to the pile, is destroyed when it lands, and reports \"OnStateAnimEnd\" (1).",
            {"siteId", "cardUid", "buff", "start", "delay"})
        .Method("PreLoadEffs", &C::PreLoadEffs)
        .Doc("Asks for the preloaded effects once, without waiting for them.")
        .Method("UnloadPreLoadEffs", &C::UnloadPreLoadEffs)
        .Doc("Unloads the effects loaded ahead.")
        .Method("ClearAllEffect", &C::ClearAllEffect)
        .Doc(
            "Clears the timelines, the table's effects, the preloads and the blackboard. The choose-colour host is "
            "left playing.");
}

KILN_CLASS(CardEffectRef);
// Scripts pass a cause to PlayForceAddCardEffect as a plain int, which is cast to this enum, so a
// changed value would select another timeline for the same draw.
KILN_ENUM(CardEffect::EnumCatchCardCause, eNormal, eTimeout, eDrawCards, eBeChallengedFourCards,
          eBeChallengedFourCardsFail, eBeChallengedZib, eNormalTrigTrap, eDrawCardsTrigTrap, eBossPiracyBombSkill);
KILN_ENUM_SUMMARY(
    CardEffect::EnumCatchCardCause,
    "Why a seat draws. The scripts pass it with a draw and hear it again when the draw has ended; a forced draw's "
    "effect is picked by it.",
    "eNormal: A draw of the seat's own choice on its turn.", "eTimeout: The seat's time ran out.",
    "eDrawCards: A draw two or a draw four made it draw; the draw cards' effect plays.",
    "eBeChallengedFourCards: A wild draw four was challenged, and the challenge held.",
    "eBeChallengedFourCardsFail: A wild draw four was challenged, and the challenge failed.",
    "eBeChallengedZib: The seat was caught not calling on its last card.",
    "eNormalTrigTrap: An ordinary draw set off a trap; the clown card's effect plays.",
    "eDrawCardsTrigTrap: A draw forced by a draw card set off a trap; the clown card's effect plays.",
    "eBossPiracyBombSkill: The boss's pirate bomb made the seat draw.");
KILN_CLASS(CardEffect, Behaviour);

}  // namespace zib
