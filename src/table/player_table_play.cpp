/*
 * A single play starts in PlayCard, which finds the card by uid, sends it flying and closes the
 * gap in the hand; OnCardPlay takes the card out of the hand and gives it to the table.
 * Discard-all is collected first: FillDiscardAll adds cards to _DiscardAllCards, then
 * FillDiscardAllEnd orders them and starts DoDiscardAllTimeline, which awaits the rise, a pause
 * and the fall. That list and discardRoutine are the shared state: a running routine blocks a
 * second start, and the fall empties the list at its end. The effect player's last played card
 * links both halves, since it leads the discard-all.
 */
#include <algorithm>
#include <numeric>

#include "effects/vibrate_effect_proxy.h"
#include "platform/base/log.h"
#include "platform/base/math/random.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/template_fields.h"

// How cards leave a seat's hand onto the table: the play of one card, with its pre-play and the last card's flight,
// and discard-all, in which a group of cards rises one by one to the middle, pauses, and falls one by one onto the
// pile with gaps that shrink from card to card.
//
// The rise and the fall walk the list they are given, as it was when they started; cards destroyed meanwhile are
// passed over.

namespace zib {

using namespace kiln;

namespace {

constexpr float kLayoutTime = 0.2f;
constexpr float kRowY = 150;
// The scale, a fifth of full size, to which a card shrinks during a fall with IsNumDis set.
constexpr float kNumberedShrink = 0.2f;
constexpr float kVibrationBase = 50;
constexpr int kOwnOrder = -8888;

/// The gap before the next card: it shrinks to its least.
float Shrunk(float interval, float decrease, float least) {
    // With interval 0.3, decrease 0.1 and least 0.15 the gaps run 0.3, 0.2, 0.15, 0.15. Only the
    // following gaps are bounded: a first interval below the least is used as it is, and the next
    // one rises to the least.
    return std::max(interval - decrease, least);
}

// May be null, so callers test the result before they use it.
CardEffect* EffectPlayer() {
    const Handle<CardEffect> effects = CardTableMgr::GetCardEffectIns();
    return effects.Get();
}

}  // namespace

// Playing one card.

void PlayerTable::PrePlayCard(int cardUid, bool isFunctionCard, bool showLastCardEff) {
    const Handle<Card> card = FirstCardWithUid(cardUid);
    if (!card) return;
    // Layer and state are set before PreDiscardSelf starts the movement. The hand is not laid out
    // again here, so the card's place in the row stays open until PlayCard or another call
    // arranges the cards.
    card->SetTopLayer(true, "Dialog", kOwnOrder);
    if (showLastCardEff) card->SetCardState(EnumCardState::LastCardPlay);
    card->PreDiscardSelf(false, isFunctionCard, 0);
}

// A uid without a card is ignored. The layer, the landing report and the state are settled before
// DiscardSelf, because that call starts the flight. Pass hasPrePlayed when PrePlayCard has already
// run for this card; it goes straight through to DiscardSelf.
void PlayerTable::PlayCard(int cardUid, bool isFunctionCard, bool realDespawn, bool hasPrePlayed, bool showLastCardEff,
                           bool showTimeLine) {
    const Handle<Card> card = FirstCardWithUid(cardUid);
    if (!card) return;
    card->SetTopLayer(true, "Dialog", kOwnOrder);
    // Shown without a timeline, the card itself reports when it lands.
    card->SetCardPlayAnimEndEvent(!showTimeLine);
    if (showLastCardEff) card->SetCardState(EnumCardState::LastCardPlay);
    card->DiscardSelf(false, isFunctionCard, 0, realDespawn, hasPrePlayed, std::nullopt, 0, EnumBuff::None);
    ArrangeCards(kLayoutTime, false, false, nullptr, false);
}

float PlayerTable::GetLastCardMoveOffsetTime(int cardUid, bool isFunctionCard) const {
    const Handle<Card> card = FirstCardWithUid(cardUid);
    return card ? card->GetLastCardMoveOffsetTime(isFunctionCard) : 0;
}

void PlayerTable::OnCardPlay(const Handle<Card>& card, bool realDespawn) {
    if (!card) return;
    RemoveOnHnadCard(card);
    CardTableMgr& table = CardTableMgr::Current();
    // Only a real despawn of a card without DiscardDestory goes to DespawnCard; in the other cases
    // the table takes the card as a temporary one.
    if (!realDespawn || card->DiscardDestory) {
        table.DespawnTmpCard(card);
    } else {
        table.DespawnCard(card);
    }
    if (CardEffect* const effects = EffectPlayer()) effects->SetLastPlayCard(card);
}

void PlayerTable::RemoveOnHnadCard(const Handle<Card>& card) {
    // Compares handles, not uids, and erases at most one entry without a new layout. A card that
    // is no longer in the hand is a harmless case, so OnCardPlay can follow a rise that has
    // already taken the card out.
    if (const auto held = std::ranges::find(_handCards, card); held != _handCards.end()) _handCards.erase(held);
}

// Discard-all.

void PlayerTable::FillDiscardAll(int cardUid) {
    Log::Info("[DiscardAllTest] FillDiscardAll start");
    if (const Handle<Card> card = FirstCardWithUid(cardUid)) {
        card->SetTopLayer(true, "Dialog", kOwnOrder);
        // Only the first card of a collection becomes the last played card. Collecting uids 11, 12
        // and 13 marks 11, which FillDiscardAllEnd then puts in front unless another play has
        // replaced it. The test must come before AddDiscard, after which the list is no longer
        // empty.
        if (_DiscardAllCards.empty()) {
            if (CardEffect* const effects = EffectPlayer()) effects->SetLastPlayCard(card);
        }
        Log::Info("[DiscardAllTest] _DiscardAllCards.Add{0}", card->Info().CardType);
        AddDiscard(card);
    }
    Log::Info("[DiscardAllTest] FillDiscardAll end");
}

void PlayerTable::AddDiscard(const Handle<Card>& card) {
    // Null cards and repeats are dropped, so a uid that is filled twice still rises and falls
    // once.
    if (card && std::ranges::find(_DiscardAllCards, card) == _DiscardAllCards.end()) _DiscardAllCards.push_back(card);
}

void PlayerTable::FillDiscardAllEnd(int reason) {
    // A call during a running discard-all returns before it touches the list, so the cards stay as
    // they were collected.
    if (discardRoutine.IsRunning()) return;
    Log::Info("[DiscardAllTest] FillDiscardAllEnd start {0}", _DiscardAllCards.size());
    // Destroyed cards must go before the sort, whose projection reads Info() through the handle.
    std::erase_if(_DiscardAllCards, [](const Handle<Card>& card) { return !card; });
    // The last played card leads, the rest follow by sort key.
    const Handle<Card> last = CardTableMgr::Current().GetCardEffectIns()->GetLastPlayCard();
    // Taken out and put back in front, so it appears once. With sort keys 30 (last played), 45 and
    // 12 the result is 30, 12, 45; equal keys keep the order in which they were collected. A last
    // played card that was never collected is put in front as well.
    std::erase(_DiscardAllCards, last);
    std::ranges::stable_sort(_DiscardAllCards, {}, [](const Handle<Card>& card) { return card->Info().CardSort; });
    if (last) _DiscardAllCards.insert(_DiscardAllCards.begin(), last);
    discardRoutine = StepRunner::Start(DoDiscardAllTimeline(reason));
}

Routine PlayerTable::DoDiscardAllTimeline(int reason) {
    // A copy, so that rise and fall use the same timing even if the member changes during the
    // waits.
    const DiscardAllMoveConfigData timing = DiscardAllMove2Center;
    co_await DoDiscardAllMoveUp(_DiscardAllCards, timing.MoveTime, timing.Interval_Init, timing.Interval_Decrease,
                                timing.Interval_Min, false, kRowY, 1, std::nullopt, "", false);
    co_await Seconds(DiscardAllFallDelay);
    // The list is copied again here, after the rise and the pause. A card added in the meantime
    // therefore falls with the others although it never rose.
    co_await DoDiscardAllFall(_DiscardAllCards, timing.MoveTime, timing.Interval_Init, timing.Interval_Decrease,
                              timing.Interval_Min, false, false, reason);
    discardRoutine = {};
}

// List, curve and trigger are taken by value because the routine outlives the call: a reference
// could dangle or change across a co_await. An empty list ends at once, without a layout.
Routine PlayerTable::DoDiscardAllMoveUp(std::vector<Handle<Card>> discardAllCardList, float moveTime, float interval,
                                        float intervalDecrease, float intervalMin, bool isRandomIndex, float posY,
                                        float targetScale, std::optional<Curve> curve, std::string endAnimTrigger,
                                        bool reverseArrange) {
    const int n = static_cast<int>(discardAllCardList.size());
    if (n == 0) co_return;
    const bool vibrates = n > 1;
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    if (isRandomIndex) {
        Random random;
        // Keys are drawn once before sorting, so that comparisons stay consistent. Keys 0.7, 0.1
        // and 0.4 give the order 1, 2, 0. This changes when a card rises, not its place in the
        // row.
        std::vector<double> keys(order.size());
        for (double& key : keys) key = random.NextDouble();
        std::ranges::stable_sort(order, {}, [&](int index) { return keys[static_cast<size_t>(index)]; });
    }
    RectTransform& pivot = Need(CardTableMgr::Current().DiscardAllPivot, CardTableMgr::Current(), "DiscardAllPivot");
    // The cards change parent and leave the hand before the first wait, so none of them is still a
    // hand card while others rise. Running tweens are stopped first, since they would go on moving
    // a card that now belongs to the pivot.
    for (int i = n - 1; i >= 0; --i) {
        const Handle<Card>& card = discardAllCardList[static_cast<size_t>(i)];
        if (!card) continue;
        Tween::KillAllOf(card->GetTransform());
        card->GetTransform().SetParent(pivot, true);
        RemoveOnHnadCard(card);
    }
    for (const int o : order) {
        if (const Handle<Card>& card = discardAllCardList[static_cast<size_t>(o)]) {
            // With four cards and reverseArrange, card 0 takes place 3 and card 3 takes place 0;
            // the starting order is unaffected.
            card->DiscardAllMove2Center(reverseArrange ? n - 1 - o : o, n, DiscardAllCenterScale, moveTime, posY,
                                        targetScale, curve, endAnimTrigger);
        }
        if (vibrates) {
            VibrateEffectProxy::Vibrate(static_cast<int>(VibrateEffectProxy::EnumVibrateType::Light), 1, 0,
                                        static_cast<int>(std::max(0.0f, kVibrationBase - interval)));
        }
        // The gap is awaited for a destroyed card too, which keeps the rhythm of the rest.
        co_await Seconds(interval);
        interval = Shrunk(interval, intervalDecrease, intervalMin);
    }
    ArrangeCards(kLayoutTime, false, false, nullptr, false);
}

Routine PlayerTable::DoDiscardAllFall(std::vector<Handle<Card>> discardAllCardList, float moveTime, float interval,
                                      float intervalDecrease, float intervalMin, bool lastPlayCardFloating,
                                      bool IsNumDis, int reason) {
    CardTableMgr& table = CardTableMgr::Current();
    Handle<Card> last;
    if (lastPlayCardFloating) {
        last = table.GetCardEffectIns()->GetLastPlayCard();
        if (last) last->GetTransform().SetParent(Need(table.DiscardAllPivot, table, "DiscardAllPivot"), true);
    }
    // Runs from back to front, against the unshuffled rise. For the list 30, 12, 45 the fall
    // starts with 45 and ends with 30, so the last played card goes down last.
    for (int i = static_cast<int>(discardAllCardList.size()) - 1; i >= 0; --i) {
        const Handle<Card> card = discardAllCardList[static_cast<size_t>(i)];
        if (card && !card->IsInPool()) {
            card->SetCardPlayAnimEndEvent(false);
            if (IsNumDis) {
                // The chain's seed flies from where the card was; the card shrinks away as a temporary one.
                if (card->CheckBuff(EnumBuff::Chain, true)) card->StartRoutine(card->DoChainFly(moveTime));
                card->DiscardSelf(true, false, moveTime, false, false, std::nullopt, i, EnumBuff::None);
                // The uid is read now and captured instead of the card, since the card may be gone
                // when the tween completes. The table is looked up again then for the same reason.
                const int uid = card->Info().CardUid;
                TweenScale(card->GetTransform(), Vector3(kNumberedShrink), moveTime).OnComplete([uid] {
                    if (const Handle<CardTableMgr> current = CardTableMgr::Instance()) current->DestoryTmpCard(uid);
                });
            } else {
                card->DiscardSelf(true, false, moveTime, true, false, std::nullopt, i, EnumBuff::None);
            }
        }
        co_await Seconds(interval);
        interval = Shrunk(interval, intervalDecrease, intervalMin);
    }
    // Gives the last card time for its whole flight before the end is reported. Three cards with
    // gaps 0.3, 0.2, 0.1 and a moveTime of 0.5 take 1.1 seconds in total.
    co_await Seconds(moveTime);
    if (last) last->OnDiscardFloatingEnd();
    // Emptied before the scripts are told, so that a collection started in answer begins with an
    // empty list.
    _DiscardAllCards.clear();
    if (IsNumDis) ArrangeCards(kLayoutTime, false, false, nullptr, false);
    // A negative reason ends the discard-all without a report to the scripts.
    if (reason >= 0) {
        CardTableMgr::CallLuaGameplayInterface("OnStateAnimEnd",
                                               static_cast<int>(CardTableMgr::EnumRoomAnimType::eDisCardAll), reason);
    }
}

void PlayerTable::DescribePlaying(Class<PlayerTable>& type) {
    using P = PlayerTable;
    // The strings are the names under which the methods are registered, so their spelling must
    // survive a rename of the C++ method. Parameter names follow the order of the C++ parameters.
    type.Method("PrePlayCard", &P::PrePlayCard)
        .Doc("Starts a hand card's flight to the pile before the play is confirmed; it stays in the hand.",
             {"cardUid", "isFunctionCard", "showLastCardEff"})
        .Method("PlayCard", &P::PlayCard)
        .Doc(
            "Flies a hand card to the pile; its landing is reported as `OnStateAnimEnd(ePlayCard)` when no timeline "
            "shows the play.",
            {"cardUid", "isFunctionCard", "realDespawn", "hasPrePlayed", "showLastCardEff", "showTimeLine"})
        .Method("GetLastCardMoveOffsetTime", &P::GetLastCardMoveOffsetTime)
        .Doc("0 for a uid that is not in the hand.", {"cardUid", "isFunctionCard"})
        .Method("OnCardPlay", &P::OnCardPlay)
        .Doc("A card's flight to the pile has begun: it leaves the hand, and the pile takes it.",
             {"card", "realDespawn"})
        .Method("RemoveOnHnadCard", &P::RemoveOnHnadCard)
        .Doc("Takes a card out of the hand, and destroys it.", {"card"})
        .Method("FillDiscardAll", &P::FillDiscardAll)
        .Doc("Adds the hand's card of that uid to the discard-all that is being collected.", {"cardUid"})
        .Method("AddDiscard", &P::AddDiscard)
        .Doc("Puts a card on the played pile without a flight.", {"card"})
        .Method("FillDiscardAllEnd", &P::FillDiscardAllEnd)
        .Doc("Orders the collected cards, the last played one first, and runs discard-all; nothing while one runs.",
             {"reason"})
        .Method("DoDiscardAllMoveUp", &P::DoDiscardAllMoveUp)
        .Doc("The rise of discard-all, for the caller to start.",
             {"discardAllCardList", "moveTime", "interval", "intervalDecrease", "intervalMin", "isRandomIndex", "posY",
              "targetScale", "curve", "endAnimTrigger", "reverseArrange"});
}

}  // namespace zib
