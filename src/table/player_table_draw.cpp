/*
 * Runs two queues of incoming cards, each emptied by a coroutine that is started only while none
 * is running. A draw spawns its cards at once, or picks them out of the hand when they lie in the
 * middle row, and queues their handles; the deal queues card data and spawns each card when its
 * turn comes. A card joins the hand before it is given its place, so the slot and the layout can
 * count it. Both coroutines suspend between cards and clear their routine handle at the end, which
 * lets the next run start. Cards drawn to be seen and recovered cards skip the queues.
 */
#include <algorithm>
#include <cmath>

#include "core/config/build_config.h"
#include "effects/fx/fx_effect_manager.h"
#include "effects/vibrate_effect_proxy.h"
#include "platform/animation/animation.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/controls/button.h"
#include "platform/tween/transform_tweens.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/template_fields.h"

// How cards come into a seat's hand: the deal, draws from the pile (to the hand, or through the middle row), the card
// drawn to be seen, the rebuilt hand of a resumed game, and the report that a draw has ended.
//
// The draw and the deal run on the global runner and keep their handles on the seat, which clear them on every way
// out. Their queues and the hand change while they wait, so each step takes what is queued at that moment.

namespace zib {

using namespace kiln;

namespace {

using MoveType = MoveToTableType;

// Much shorter than a card's flight, so flights overlap: with the default CardInitTime of 0.5 s,
// about ten cards are in the air at once.
constexpr float kDealInterval = 0.05f;
constexpr float kDealAngle = 10;
constexpr float kDealSettle = 0.1f;
// Stands in for the batch's expand time between cards once a batch reaches QUICK_BATCH, except on
// the way to the middle row.
constexpr float kQuickBatchWait = 0.1f;
constexpr float kSeeAngle = -10;
constexpr float kConfirmTime = 0.5f;
constexpr float kConfirmLayoutTime = 0.7f;
constexpr float kLayoutTime = 0.2f;
constexpr float kCheckMarkRise = 0.2f;
constexpr float kCheckMarkShow = 0.5f;
const Vector3 kCheckMarkOffset{0, -200, 0};
// Passed as the seat of the animation from the middle row to the hand, whichever seat draws.
constexpr int kMiddleSeat = 3;
// Passed instead of SiteIdx when cards go to the middle row, so the catch animation gets the same
// seat number whoever draws.
constexpr int kLocalCatchSeat = 1;

int LightVibration() {
    return static_cast<int>(VibrateEffectProxy::EnumVibrateType::Light);
}

// False for a destroyed card and for one without info, so callers can search a hand that still
// holds stale handles.
bool HasUid(const Handle<Card>& card, int uid) {
    return card && card->GetCardInfo() && card->GetCardInfo()->CardUid == uid;
}

/// Puts the card at the world position of the seat's draw-pile anchor.
void PlaceAtPile(Card& card, int seat) {
    // Without an anchor for the seat the card keeps the position it has.
    if (const Handle<RectTransform> anchor = CardTableMgr::Current().GetCardPipeAnchorTrans(seat)) {
        card.GetTransform().SetPosition(anchor->Position());
    }
}

}  // namespace

// The buff table is converted here, at the time of the call, so a queued card no longer depends on
// the script's table.
Ref<CardInfo> PlayerTable::MakeCardInfo(int cardType, int playerIdx, const Table& buffFlag, int cardUid) const {
    return Make<CardInfo>(cardType, ConvertBuffInfo(buffFlag), cardUid, playerIdx);
}

// Stale handles are passed over, and the first match wins if a uid occurs twice. The handle is
// returned by value, so it stays usable when the hand changes afterwards.
Handle<Card> PlayerTable::FirstCardWithUid(int cardUid) const {
    const auto found =
        std::ranges::find_if(_handCards, [cardUid](const Handle<Card>& card) { return HasUid(card, cardUid); });
    return found == _handCards.end() ? nullptr : *found;
}

// A draw.

void PlayerTable::CatchOneCard2Hands(int cardType, int cardMirrorType, int playerIdx, const Table& buffFlag,
                                     int cardUid, int curBatchCount, bool starMove, int moveTyp,
                                     const std::string& iceCreamAnimName, int roomColor, float offestY,
                                     bool forbidState, int addReason, bool showDrawColorAnim) {
    // MidToHand reuses a card that is already in the hand; the other kinds spawn a new one. Either
    // way the card ends in waittingInsertQueue, and the coroutine does the rest.
    const auto moveType = static_cast<MoveType>(moveTyp);
    if (moveType == MoveType::MidToHand) {
        // The card lies in the middle row and in the hand already: it gathers at x = 0, the middle ones first.
        std::erase_if(_handCards, [](const Handle<Card>& card) { return !card; });
        // Counted after the stale handles are dropped: the batch's start is measured back from the
        // end of the hand, and a dead entry among the last cards would shift it.
        const int n = GetHandCardCt();
        // The batch is the last `curBatchCount` cards of the hand.
        const int first = n - curBatchCount;
        // The delay needs the card's index within the batch. With 10 cards in the hand and a batch
        // of 3, `first` is 7, so the card at index 8 has batch index 1, the middle one, and
        // gathers first.
        for (int i = 0; i < n; ++i) {
            const Handle<Card> card = _handCards[static_cast<size_t>(i)];
            if (!HasUid(card, cardUid)) continue;
            waittingInsertQueue.push_back(card);
            card->ReadyRes(false);
            CardMove2HandsCenter(card, GatherDelay(i - first, curBatchCount), iceCreamAnimName, roomColor);
            break;
        }
    } else {
        const Ref<CardInfo> info = MakeCardInfo(cardType, playerIdx, buffFlag, cardUid);
        info->CardMirrorType = cardMirrorType;
        info->CardJellyColor = roomColor;
        // Not added to the hand yet: the coroutine appends the card when its turn comes, so the
        // hand grows one card at a time.
        const Handle<Card> card = SpawnCard(info, false, false);
        // Set before the card is queued, so the values are in place when the coroutine later calls
        // DelayShowCardEffect on it.
        card->SetDelayShowIceCreamAnimName(iceCreamAnimName);
        card->SetDelayShowJellyFishAnim(roomColor);
        waittingInsertQueue.push_back(card);
    }
    // A later batch joins the draw that runs, with its kind and timing.
    if (starMove && !catchRoutine.IsRunning()) {
        // The report settings are bound here as well: batches that join share one OnStateAnimEnd,
        // which carries the `addReason` of the batch that started the draw.
        catchRoutine = StepRunner::Start(
            WaitToSiteExpand(curBatchCount, moveType, offestY, forbidState, addReason, showDrawColorAnim));
    }
}

void PlayerTable::CardMove2HandsCenter(const Handle<Card>& card, float delay, const std::string& iceCreamAnimName,
                                       int roomColor) {
    // Dereferences the card, so the caller must have checked it. The seat is captured as a handle
    // and tested in the callback, because it may be gone when the tween completes. Only a seat
    // that does not sort turns the card to its back here and plays the animation; the jellyfish
    // colour is set in both cases.
    GatherToMiddle(*card, delay)
        .OnComplete(Bind(card.Get(), [seat = Handle<PlayerTable>(this), iceCreamAnimName, roomColor](Card& self) {
            if (seat && !seat->NeedSort) {
                self.IsBack = true;
                self.DrawBack(true, false);
                self.PlayCardMid2HandAnim(kMiddleSeat);
                self.SetDelayShowIceCreamAnimName(iceCreamAnimName);
            }
            self.SetDelayShowJellyFishAnim(roomColor);
        }));
}

Routine PlayerTable::WaitToSiteExpand(int curBatchCount, MoveType moveType, float offestY, bool forbidState,
                                      int addReason, bool showDrawColorAnim) {
    // One run uses one timing entry, chosen by the kind of the draw that started it.
    const CacthTimeInfo* const found = FindIn(cacthTimeMap, moveType);
    if (!found) {
        Log::Error("WaitToSiteExpand error, not find catch time info of moveType - {0}", moveType);
        // No report, but the seat can draw again.
        catchRoutine = {};
        backCardRoutine = {};
        co_return;
    }
    // Copied, because the routine suspends below while cacthTimeMap is a public member: a pointer
    // into the map would dangle if its entry were removed during a wait.
    const CacthTimeInfo timing = *found;
    if (moveType == MoveType::MidToHand) {
        // Lets the gathering finish before the cards are detached; the tweens were started when
        // the cards were queued.
        co_await Seconds(GatherTime(curBatchCount));
        // The queued cards leave the hand, and come back one by one; no other card does.
        for (const Handle<Card>& card : waittingInsertQueue) {
            // Without this removal the loop below would append a card that is already in the hand,
            // which would then hold it twice and count it twice.
            const auto held = std::ranges::find(_handCards, card);
            // A destroyed card has nothing to reparent; its handle stays in the hand until the
            // purge after the loop.
            if (!card || held == _handCards.end()) continue;
            _handCards.erase(held);
            card->GetTransform().SetParent(GetTransform(), true);
        }
    }
    const float tween = timing.tweenTime;
    // Worked out from the size of the batch that started the draw; cards that join later keep the
    // same rhythm.
    const float expand = timing.GetExpandTime(curBatchCount);
    const float cross = timing.GetCrossExpandTime(curBatchCount);
    const bool quick = curBatchCount >= CacthTimeInfo::QUICK_BATCH;
    const bool vibrates = curBatchCount >= 2;
    CardTableMgr& table = CardTableMgr::Current();

    // The queue is tested again after each wait, so cards queued in the meantime are taken by the
    // same run.
    while (!waittingInsertQueue.empty()) {
        const Handle<Card> card = waittingInsertQueue.front();
        waittingInsertQueue.erase(waittingInsertQueue.begin());
        // A card that was destroyed or went back to the pool while it waited is dropped, and costs
        // no pause since the wait below is skipped.
        if (!card || card->IsInPool()) continue;
        card->InitAnimatorParam(true);
        // Must come before the placing: Card2SortedSite looks the card up in the hand, and
        // Card2LatestSite by default takes the last index of the hand's size.
        _handCards.push_back(card);
        // True whenever the queue is empty at this moment. If another batch joins during the wait
        // that follows, a later card of the same run is last again.
        const bool isLast = waittingInsertQueue.empty();
        if (moveType == MoveType::MidToHand) {
            const Vector3 pivot = Need(table.DrawColorPivot, table, "DrawColorPivot").Position();
            // Takes x and z from the pivot but keeps the card's own height, so the queued cards
            // set out from one column.
            card->GetTransform().SetPosition({pivot.x, card->GetTransform().Position().y, pivot.z});
            card->ReadyRes(false);
            if (NeedSort) {
                Card2SortedSite(card, tween, true, moveType, isLast, forbidState);
            } else {
                Card2LatestSite(card, -1, -1, tween, false, moveType, isLast, offestY, forbidState);
                card->GetTransform().SetAsLastSibling();
            }
            // The hand's number is kept hidden while cards are arriving; the end of the draw shows
            // it once, with the final count.
            ArrangeCards(tween, false, true, nullptr, false);
            card->PlayCardMid2HandAnim(kMiddleSeat);
            // The tween time goes in as whole milliseconds, so 0.25 s gives 250; cards from the
            // pile pass 0 instead.
            if (vibrates) VibrateEffectProxy::Vibrate(LightVibration(), 1, 0, static_cast<int>(tween * 1000));
        } else {
            PlaceAtPile(*card, SiteIdx);
            card->ReadyRes(false);
            int catchSeat = SiteIdx;
            if (moveType == MoveType::PipeToMid) {
                card->DrawBack(false, true);
                // The card's place in the row, counted from 1. In a batch of 3 that is fully
                // queued, 2 cards remain after the first is taken, which gives slot 1, then 2 and
                // 3. It also serves as the row's size, so the row is laid out anew as it grows.
                const int slot = curBatchCount - static_cast<int>(waittingInsertQueue.size());
                Card2LatestSite(card, slot, slot, tween, false, moveType, isLast, 0, forbidState);
                ArrangeMidCards(slot, expand);
                catchSeat = kLocalCatchSeat;
            } else {
                // Here the seat's own IsBack decides which way the card is drawn; a card for the
                // middle row ignores it.
                card->DrawBack(IsBack, !IsBack);
                if (NeedSort) {
                    Card2SortedSite(card, tween, false, moveType, isLast, forbidState);
                } else {
                    Card2LatestSite(card, -1, -1, tween, false, moveType, isLast, 0, forbidState);
                }
                ArrangeCards(expand, false, true, nullptr, false);
            }
            if (card) card->PlayCardCatchAnim(CardTableMgr::IsInForceCatchState(), curBatchCount, catchSeat);
            if (vibrates) VibrateEffectProxy::Vibrate(LightVibration(), 1, 0, 0);
        }
        // Also waited after the last card. With a cross time of 0.05 s and an expand time of 0.3
        // s, a small batch takes 0.35 s per card and a quick one 0.15 s.
        co_await Seconds(cross + (quick && moveType != MoveType::PipeToMid ? kQuickBatchWait : expand));
    }

    // The uses of back() below need a live card at the end of the hand, so handles that died
    // during the waits go first.
    std::erase_if(_handCards, [](const Handle<Card>& card) { return !card; });
    if (moveType != MoveType::PipeToMid) {
        if (!_handCards.empty() && IsShowCardsNum) _handCards.back()->SetCardsNum(true, GetHandCardCt(), false);
    } else if (showDrawColorAnim && !_handCards.empty()) {
        // Awaited, so the report to the scripts comes about 1.2 s later: 0.2 s before the mark,
        // then twice 0.5 s.
        co_await ShowDrawColSucc(_handCards.back());
    }
    // Cleared before the report, so that a script which answers it with another draw finds no
    // running routine and can start one.
    catchRoutine = {};
    backCardRoutine = {};
    CardTableMgr::CallLuaGameplayInterface("OnStateAnimEnd", static_cast<int>(CardTableMgr::EnumRoomAnimType::eAddCard),
                                           addReason);
}

// The card must already be in the hand; if it is not, the hand is still sorted but the card is
// neither moved nor given its effects.
void PlayerTable::Card2SortedSite(const Handle<Card>& card, float duration, bool isConfirmKeep, MoveType moveType,
                                  bool isLast, bool forbidState) {
    if (!card) return;
    // Sorted before the index is taken, since sorting moves the card to its final place.
    SortCards();
    const int ct = GetHandCardCt();
    // By identity: a card never compares equal to itself, so a search by the order would not find it.
    const int idx = IndexOf(*card);
    if (idx < 0) return;
    card->Move2PlayerTable(idx, ct, duration, isConfirmKeep, moveType, 0, isLast, forbidState);
    CheckBuffAnim(card, EnumBuff::Devour, duration, BuffAnimTyp::Active, true);
    // Chain is shown once per run of cards, on the last one, and after Devour. With the default
    // BuffInitDuration of 0.3 s and a move of 0.5 s, Devour is due at 0.5 s and Chain at 0.8 s.
    if (isLast) CheckBuffAnim(card, EnumBuff::Chain, BuffInitDuration + duration, BuffAnimTyp::Active, true);
    card->DelayShowCardEffect();
}

void PlayerTable::Card2LatestSite(const Handle<Card>& card, int idx, int ct, float duration, bool isConfirmKeep,
                                  MoveType moveType, bool isLast, float offestY, bool forbidState) {
    if (!card) return;
    // The size is settled first because the default index derives from it: in a hand of 7 the card
    // goes to index 6. The card itself must be counted already, as the draw does by appending it
    // first.
    if (ct < 0) ct = GetHandCardCt();
    if (idx < 0) idx = ct - 1;
    card->Move2PlayerTable(idx, ct, duration, isConfirmKeep, moveType, offestY, isLast, forbidState);
    CheckBuffAnim(card, EnumBuff::Devour, duration, BuffAnimTyp::Active, true);
    // Unlike the sorted placing, a card coming from the middle row does not show Chain here.
    if (isLast && moveType != MoveType::MidToHand) {
        CheckBuffAnim(card, EnumBuff::Chain, BuffInitDuration + duration, BuffAnimTyp::Active, true);
    }
    card->DelayShowCardEffect();
}

// The draw-colour check mark.

Routine PlayerTable::ShowDrawColSucc(Handle<Card> card) {
    // The handle is a by-value parameter, so it lives in the coroutine's frame across the waits;
    // it is tested again before each use because the card may be destroyed meanwhile.
    if (!card) co_return;
    card->PlayDrawColAnim(true);
    card->ReadyHightRes(true);
    card->SetIsHighlight(true);
    co_await Seconds(kCheckMarkRise);
    if (card) SetDrawColEff(true, card->GetGameObject());
    co_await Seconds(kCheckMarkShow);
    if (card) {
        card->PlayDrawColAnim(false);
        card->ReadyHightRes(false);
        card->SetIsHighlight(false);
        SetDrawColEff(false, card->GetGameObject());
    }
    // Leaves time for the closing animation before the effect is unloaded.
    co_await Seconds(kCheckMarkShow);
    // Runs even if the card is gone, so the effect id is released in either case.
    SetDrawColEff(false, nullptr);
}

// Holds at most one effect, through drawColEffId. The parent is used only when the effect is
// loaded: a call with another parent while one is held plays the animation but does not move the
// mark.
void PlayerTable::SetDrawColEff(bool isOpen, const Handle<GameObject>& parent) {
    FXEffectManager& effects = FXEffectManager::Instance();
    if (!parent) {
        // The id is reset before the unload, so the seat no longer refers to the effect while it
        // is being removed.
        if (const int id = std::exchange(drawColEffId, 0); id > 0) effects.UnloadFX(id);
        return;
    }
    if (drawColEffId <= 0) {
        const int id = effects.GetNewInstanceId();
        if (id <= 0) return;
        // Stored before loading, because the callback compares against it and may run before
        // LoadFX returns.
        drawColEffId = id;
        // A failed load frees its id, which the seat must not keep.
        const auto forget = Bind(this, [](PlayerTable& self, int loaded, const Handle<GameObject>& effect) {
            // The id is compared so that the late failure of an earlier load does not wipe the id
            // of a newer one.
            if (!effect && self.drawColEffId == loaded) self.drawColEffId = 0;
        });
        // A result of 0 counts as a failed load. The id is compared again because the callback may
        // have cleared or replaced it during the call.
        if (effects.LoadFX(id, drawColEffPath, Value(parent), kCheckMarkOffset, Vector3(), Vector3(1),
                           LayerDefine::UIFX, forget) == 0 &&
            drawColEffId == id) {
            drawColEffId = 0;
        }
    }
    // Tested a second time, since the load just above may have reset the id.
    if (drawColEffId <= 0) return;
    const Ref<FXInstance> instance = effects.GetFXInstance(drawColEffId);
    // While the effect's object does not exist, the call ends without playing anything.
    if (!instance || !instance->FXObject) return;
    if (const Handle<Animation> mark = instance->FXObject->GetComponentInChildren<Animation>(true)) {
        mark->Play(isOpen ? "CheckMark_In" : "CheckMark_Out");
    }
}

// The deal.

void PlayerTable::InitOneCard2Table(int cardType, int playerIdx, const Table& buffFlag, int cardUid) {
    // Only the data is queued; the card object is created when it is dealt.
    waittingInitQueue.push_back(MakeCardInfo(cardType, playerIdx, buffFlag, cardUid));
    if (!shuffleRoutine.IsRunning()) shuffleRoutine = StepRunner::Start(WaitToExpand());
}

// With the default CardInitTime, 5 cards take about 0.85 s before the layout: 5 times 0.05 s
// between cards, then 0.5 s for the last flight and 0.1 s to settle.
Routine PlayerTable::WaitToExpand() {
    do {
        while (!waittingInitQueue.empty()) co_await FlyTween(kDealInterval);
        co_await Seconds(CardInitTime + kDealSettle);
        // Cards queued during the wait are dealt before the hand is laid out.
    } while (!waittingInitQueue.empty());
    InitArrangeCards(kLayoutTime);
    shuffleRoutine = {};
}

// The queue must not be empty, which the caller's loop checks. It waits only for the interval, not
// for the flight to end.
Routine PlayerTable::FlyTween(float intervalTime) {
    const Ref<CardInfo> info = waittingInitQueue.front();
    waittingInitQueue.erase(waittingInitQueue.begin());
    // Joins the hand at once, although it first flies to the table; the layout after the deal
    // relies on that.
    const Handle<Card> card = SpawnCard(info, true, true);
    PlaceAtPile(*card, info->PlayerIdx);
    // Without a pivot the flight is skipped, and the card stays at the pile until the hand is laid
    // out.
    if (const Handle<Transform> pivot = _fly2HandPivot; pivot && pivot->GetGameObject().FindRectTransform()) {
        CardTableMgr::CardRandomMove2Table(Need(card->RtSelf, *card, "RtSelf"),
                                           *pivot->GetGameObject().FindRectTransform(), CardInitTime, nullptr,
                                           kDealAngle, 0);
    }
    card->PlayCardInit();
    co_await Seconds(intervalTime);
}

// Single cards.

void PlayerTable::CatchCard2See(int cardType, int cardMirrorType, int playerIdx, const Table& buffFlag, int cardUid,
                                const std::string& iceCreamAnimName, int roomColor) {
    // The card belongs to the hand from here on, even while it is shown large; the confirm methods
    // find it there by its uid.
    const Ref<CardInfo> info = MakeCardInfo(cardType, playerIdx, buffFlag, cardUid);
    const Handle<Card> card = SpawnCard(info, true, true);
    PlaceAtPile(*card, playerIdx);
    // ConfirmCard2Hand undoes this with the same layer name and number, so change both calls
    // together.
    card->SetTopLayer(false, "Dialog", -8888);
    card->SetCardState(EnumCardState::InCatch2See);
    card->DrawBack(IsBack, false);
    card->ShowIceCreamEffect(iceCreamAnimName);
    CardTableMgr::CardMove2Table(*card, Need(CatchCardPivot, *this, "CatchCardPivot"), CardInitTime, kSeeAngle,
                                 cardMirrorType, IsShowOtherBack, iceCreamAnimName, roomColor);
    card->PlayCardCatchAnim(CardTableMgr::IsInForceCatchState(), 1, SiteIdx);
}

void PlayerTable::ConfirmCard2Hand(int cardUid) {
    // An unknown uid is ignored silently, whereas ConfirmCard2Table logs an error for it.
    const Handle<Card> card = FirstCardWithUid(cardUid);
    if (!card) return;
    if (card->RealButton) card->RealButton->SetInteractable(true);
    card->SetTopLayer(true, "Dialog", -8888);
    // Looked up after the button and layer are restored: with no timing the card becomes usable
    // again but is not moved.
    const CacthTimeInfo* const timing = FindIn(cacthTimeMap, MoveType::PipeToHand);
    if (!timing) {
        Log::Error("ConfirmCard2Hand error, not find catch time info of moveType - {0}", MoveType::PipeToHand);
        return;
    }
    Card2SortedSite(card, timing->tweenTime, true, MoveType::PipeToHand, true, false);
    card->PlayCardConfirm2Hand();
    ArrangeCards(kLayoutTime, false, false, nullptr, false);
}

// The card goes to its sorted place in the hand, as in ConfirmCard2Hand, but with fixed times, so
// no timing entry is needed. The button and the layer are left as they are.
void PlayerTable::ConfirmCard2Table(int cardUid) {
    const Handle<Card> card = FirstCardWithUid(cardUid);
    if (!card) {
        Log::Error("no card in confirm ConfirmCard2Table");
        return;
    }
    Card2SortedSite(card, kConfirmTime, true, MoveType::PipeToHand, true, false);
    ArrangeCards(kConfirmLayoutTime, false, false, nullptr, false);
}

// No pile position and no flight. Pass `finish` only with the last card, so the hand is laid out
// once, with a duration of 0; `col` matters only for jellyfish cards.
void PlayerTable::RecoverOneCard(int cardType, int playerIdx, const Table& buffFlag, int cardUid, bool finish,
                                 int col) {
    const Ref<CardInfo> info = MakeCardInfo(cardType, playerIdx, buffFlag, cardUid);
    const Handle<Card> card = SpawnCard(info, true, true);
    if (info->CheckIsJellyFishCard()) card->SetDelayShowJellyFishAnim(col);
    if (finish) InitArrangeCards(0);
}

// Only the uid decides; the other parameters keep the signature the scripts call.
bool PlayerTable::TryAddCardUI(int /*cardType*/, int /*playerIdx*/, const Table& /*buffFlag*/, int cardUid) const {
    return !FirstCardWithUid(cardUid);
}

void PlayerTable::TryRemoveCardUI(int lastPlayerIdx, int lastCardType, const std::vector<int>& uids) const {
    for (auto card = _handCards.rbegin(); card != _handCards.rend(); ++card) {
        // A destroyed card or one without info has no uid to compare, so it is not logged.
        if (!*card || !(*card)->GetCardInfo()) continue;
        const CardInfo& info = *(*card)->GetCardInfo();
        if (std::ranges::find(uids, info.CardUid) != uids.end()) continue;
        Log::Error(
            "[CGameDeckWnd] CorrectionCardData, Remove Card UI; playerIdx:{0}, cardUid:{1}, "
            "cardType:{2}, lastPlayerIdx:{3}, lastCardType:{4}",
            info.PlayerIdx, info.CardUid, info.CardType, lastPlayerIdx, lastCardType);
    }
}

// The pointer refers into the seat's map, so use it at once and do not keep it across changes to
// flyToHandCtrlMap.
const CardBezierFlyCtrlData* PlayerTable::GetBezierInfo(MoveToTableType moveType) const {
    if (const auto found = flyToHandCtrlMap.find(moveType); found != flyToHandCtrlMap.end()) return &found->second;
    Log::Error("GetBezierInfo error, not find catch time info of moveType - {0}", moveType);
    return nullptr;
}

void PlayerTable::DescribeDrawing(Class<PlayerTable>& type) {
    using P = PlayerTable;
    // The parameter names are listed in the order of the C++ parameters; keep the two in step when
    // a signature changes.
    type.Method("CatchOneCard2Hands", &P::CatchOneCard2Hands)
        .Doc(
            "Queues one card of a draw; the call whose `starMove` is true starts the draw, whose end is reported as "
            "`OnStateAnimEnd(eAddCard, addReason)`.",
            {"cardType", "cardMirrorType", "playerIdx", "buffFlag", "cardUid", "curBatchCount", "starMove", "moveTyp",
             "iceCreamAnimName", "roomColor", "offestY", "forbidState", "addReason", "showDrawColorAnim"})
        .Method("InitOneCard2Table", &P::InitOneCard2Table)
        .Doc("Queues one card of the deal, and deals while cards are queued.",
             {"cardType", "playerIdx", "buffFlag", "cardUid"})
        .Method("CatchCard2See", &P::CatchCard2See)
        .Doc("Draws one card into the hand and shows it large at the catch pivot.",
             {"cardType", "cardMirrorType", "playerIdx", "buffFlag", "cardUid", "iceCreamAnimName", "roomColor"})
        .Method("ConfirmCard2Hand", &P::ConfirmCard2Hand)
        .Doc("Takes a card shown large into the hand.", {"cardUid"})
        .Method("ConfirmCard2Table", &P::ConfirmCard2Table)
        .Doc("Puts a card shown large on the table.", {"cardUid"})
        .Method("RecoverOneCard", &P::RecoverOneCard)
        .Doc("Puts a card straight into the hand; the last one lays the hand out.",
             {"cardType", "playerIdx", "buffFlag", "cardUid", "finish", "col"})
        .Method("TryAddCardUI", &P::TryAddCardUI)
        .Doc("True when no hand card has the uid.", {"cardType", "playerIdx", "buffFlag", "cardUid"})
        .Method("TryRemoveCardUI", &P::TryRemoveCardUI)
        .Doc("Logs each hand card whose uid is not listed; changes nothing.", {"lastPlayerIdx", "lastCardType", "uids"})
        .Method("GetBezierInfo",
                [](const P& self, MoveToTableType moveType) {
                    // Scripts receive a copy or nil instead of the pointer, so they hold nothing
                    // that depends on the lifetime of the map entry.
                    const CardBezierFlyCtrlData* const found = self.GetBezierInfo(moveType);
                    return found ? std::optional(*found) : std::nullopt;
                })
        .Doc("The control points of a flight of that kind into the hand; nil, with an error, when the seat has none.",
             {"moveType"});
}

}  // namespace zib
