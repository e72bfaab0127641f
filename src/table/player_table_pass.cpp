/*
 * Animates four things for one seat's hand: passing cards to another seat, choosing cards for an
 * item, taking cards back from the pile, and counting up a score. A pass has two halves.
 * DoPassColorOpt lifts the cards, gives them to the receiving seat and gathers them in the middle;
 * DoPassColorCardEnter2Hand, called on the seat that then holds them, rebuilds them in its hand.
 * The timed parts are coroutines that hold a handle to the seat and test it after a wait, since
 * the seat may be gone by then. Cards chosen for an item are parked in _tempCardMap until the
 * choice is cancelled or the card is changed.
 */
#include <algorithm>
#include <cmath>

#include "core/config/build_config.h"
#include "effects/fx/effect_auto_destroy.h"
#include "effects/fx/fx_effect_manager.h"
#include "effects/sound/sound_group.h"
#include "effects/sound/sound_manager.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/tween/transform_tweens.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/template_fields.h"
#include "widgets/text/ui_text.h"
#include "widgets/tween/twyn_ext.h"

namespace zib {

using namespace kiln;

namespace {

// Event name sent to the Lua gameplay interface when a sequence ends. Report sends it alone; the
// returned cards add the room animation type and the reason.
constexpr const char* kStateAnimEnd = "OnStateAnimEnd";
constexpr const char* kCrabPassTimeline = "Assets/Res/Timeline/ZibPlay/BossSkill/CrapSkill2_Xiaomifeng.asset";
constexpr const char* kReturnCardsSound = "Assets/Res/Sound/SFX/SFX_ReturnCards.ogg";
constexpr const char* kPassColorSpineAnim = "YouPai01";
constexpr float kLayoutDuration = 0.2f;
/// The outgoing pass: the rise of each card, and the row it rises to.
constexpr float kRiseStep = 0.05f;
constexpr float kRiseTime = 0.1f;
constexpr float kRiseRowY = 100;
/// Each step of the gathering in the middle.
constexpr float kGatherStep = 0.3f;
/// Cards gather in the middle from the centre out, one stagger for each card of distance.
constexpr float kGatherStagger = 0.05f;
// Takes the place of the expand time after each card once a batch reaches
// CacthTimeInfo::QUICK_BATCH, so big batches enter at a fixed pace.
constexpr float kQuickPassWait = 0.2f;
constexpr float kItemCardY = 310;
// The two spacings differ in sign, so odd places go to the right of the middle when the number of
// cards is odd, and to the left when it is even.
constexpr float kItemSpacingOdd = 200;
constexpr float kItemSpacingEven = -120;
constexpr float kSelectTime = 0.2f;
/// Returned cards rise this much above their row before they settle into it.
constexpr float kReturnRise = 50;
// Subtracted from the child count of the discard fly pivot to get a returning card's sibling
// index, with 0 as the lowest result.
constexpr int kReturnSiblingFromEnd = 2;
constexpr float kReturnSettleWait = 0.4f;
constexpr float kScoreCountTime = 2;

// A null card or one without info matches no uid, so callers can pass entries of the hand
// unchecked.
bool HasUid(const Handle<Card>& card, int uid) {
    return card && card->GetCardInfo() && card->GetCardInfo()->CardUid == uid;
}

bool IsListed(const std::vector<int>& uids, const Handle<Card>& card) {
    return card && card->GetCardInfo() && std::ranges::find(uids, card->GetCardInfo()->CardUid) != uids.end();
}

/// Whether the card is still one of the table's, in the use that a routine began with.
bool IsLive(const Handle<Card>& card) {
    return card && !card->IsInPool() && card->GetCardInfo();
}

void Report() {
    CardTableMgr::CallLuaGameplayInterface(kStateAnimEnd);
}

/// The score effect has come: it counts up to the score on its second child's text.
void ShowScore(int id, GameObject& effect, Vector2 offset, int score) {
    Transform& root = effect.GetTransform();
    root.SetLocalPosition({offset.x, offset.y, 0});
    // The timer gets the effect's id before the text is looked for, so an effect without a usable
    // text is still handed to its timer.
    if (const Handle<EffectAutoDestroy> timer = effect.GetComponent<EffectAutoDestroy>()) timer->InitData(id);
    if (root.ChildCount() < 2) return;
    const Handle<UIText> text = root.Child(1).GetComponent<UIText>();
    if (!text) return;
    // The text is set first because the count starts from the number read back out of it, which is
    // therefore 0.
    text->SetText("0");
    const Handle<UIText> target = text;
    // The count runs for two seconds, during which the text may be destroyed. The callback
    // therefore tests its own handle on every value, and the tween is bound to the text as its
    // subject.
    Tween::Count(std::atoi(text->GetText().c_str()), score, kScoreCountTime, [target](int value) {
        if (target) target->SetText(std::to_string(value));
    }).SetSubject(text);
}

}  // namespace

// Pass colour.

float PlayerTable::GatherDelay(int index, int count) {
    // The centre of a row is count / 2 - 0.5, and the distance to it is rounded down. With 5 cards
    // the centre is 2 and the delays are 0.1, 0.05, 0, 0.05, 0.1; with 4 it is 1.5 and they are
    // 0.05, 0, 0, 0.05.
    return std::floor(std::abs(static_cast<float>(index) - (static_cast<float>(count) / 2 - 0.5f))) * kGatherStagger;
}

float PlayerTable::GatherTime(int count) const {
    // One tween plus the longest stagger. For 5 cards that adds 0.1, exactly the delay of the
    // outermost card; for 4 it also adds 0.1, one stagger more than the outermost card's 0.05.
    return DrawColorTime + std::floor(static_cast<float>(count) * 0.5f) * kGatherStagger;
}

// Only x goes to 0, while y keeps the row the card is on. The scale tween runs beside the movement
// with the same delay and length, so the returned position tween stands for the end of both.
Tween PlayerTable::GatherToMiddle(Card& card, float delay) const {
    RectTransform& rect = Need(card.RtSelf, card, "RtSelf");
    TweenScale(rect, Vector3(1), DrawColorTime).SetEase(Ease::InOutBack).SetDelay(delay);
    return TweenAnchoredPosition(rect, {0, rect.AnchoredPosition().y}, DrawColorTime)
        .SetEase(Ease::InBack)
        .SetDelay(delay);
}

void PlayerTable::DoPassColorOpt(int toPlayerSiteId, float delay, const Table& cardList) {
    // Tested before the list is cleared, so a refused pass leaves the earlier list as it was.
    if (!GetPlayerTabBySiteId(toPlayerSiteId)) {
        throw ArgumentError("seat {0} takes no pass: it is not registered", toPlayerSiteId);
    }
    const std::vector<int> uids = UidKeys(cardList);
    _PassColorAllCards.clear();
    // The list follows the order of the hand, not that of the table's keys, and a uid that is not
    // in the hand is passed over without notice.
    for (const Handle<Card>& card : _handCards) {
        if (IsListed(uids, card)) _PassColorAllCards.push_back(card);
    }
    if (passColorRoutine.IsRunning()) return;
    passColorRoutine = StepRunner::Start(DoPassColorMove2Mid(toPlayerSiteId, delay));
}

void PlayerTable::AddPassColorCard(const Handle<Card>& card) {
    if (card && std::ranges::find(_PassColorAllCards, card) == _PassColorAllCards.end()) {
        _PassColorAllCards.push_back(card);
    }
}

// Runs the sending half in order: rise, pause of `delay`, gathering and flight, then the report to
// Lua. The handle is cleared only at the end.
Routine PlayerTable::DoPassColorMove2Mid(int toPlayerSiteId, float delay) {
    const Handle<PlayerTable> self = this;
    // Its own list: a later pass only refills the seat's.
    std::vector<Handle<Card>> cards = _PassColorAllCards;
    co_await DoPassColorAllMoveUp(toPlayerSiteId, cards);
    if (!self) co_return;
    co_await Seconds(delay);
    if (!self) co_return;
    co_await DoPassColorMoveCenter(toPlayerSiteId, cards);
    if (!self) co_return;
    Report();
    passColorRoutine = {};
}

// The list comes by value, so dropping dead cards here does not shorten the caller's copy; the
// gathering that follows has to test each card again.
Routine PlayerTable::DoPassColorAllMoveUp(int toPlayerSiteId, std::vector<Handle<Card>> passColorAllCards) {
    const Handle<PlayerTable> self = this;
    std::erase_if(passColorAllCards, [](const Handle<Card>& card) { return !IsLive(card); });
    const int n = static_cast<int>(passColorAllCards.size());
    if (n == 0) co_return;
    CardTableMgr& table = CardTableMgr::Current();
    table.ResetPassColorPivotDefault();
    RectTransform& pivot = Need(table.PassColorPivot, table, "PassColorPivot");
    const Handle<PlayerTable> receiver = GetPlayerTabBySiteId(toPlayerSiteId);
    // All cards change hands in this loop, before the first wait, so no card is left between two
    // seats while the rise plays. The walk is from last to first, so the receiving hand gets them
    // in reverse: A, B, C are appended as C, B, A.
    for (auto card = passColorAllCards.rbegin(); card != passColorAllCards.rend(); ++card) {
        // Tweens still running from the old hand would go on moving the card under its new parent.
        Tween::KillAllOf((*card)->GetTransform());
        (*card)->GetTransform().SetParent(pivot, true);
        // Must come before the receiver takes the card, since PassColorAddCard changes the owner
        // and player index that the card carries.
        TakeOutOfHand(**card);
        if (receiver) receiver->PassColorAddCard(*card);
    }
    for (int k = 0; k < n; ++k) {
        const Handle<Card>& card = passColorAllCards[static_cast<size_t>(k)];
        // Tested anew because each turn of the loop waits, and a card may return to the pool in
        // between. The wait is kept even for a skipped card, so the rhythm of the others does not
        // change.
        if (IsLive(card)) {
            card->PassColorAllMove2Center(k, n, DiscardAllCenterScale, kRiseTime, kRiseRowY, DiscardAllCenterScale,
                                          std::nullopt, "");
            card->DrawBack(false, false);
        }
        co_await Seconds(kRiseStep);
        if (!self) co_return;
    }
    // Closes the gaps that the passed cards left in this hand.
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
}

void PlayerTable::PassColorAddCard(const Handle<Card>& card) {
    if (!IsLive(card)) return;
    card->PlayerTable = this;
    card->Info().PlayerIdx = _CurSiteIdx;
    // The size is worked out afresh from the card template and this seat's CardScale, because the
    // card arrives with the size it had at the seat that passed it. DefSize is set to the same
    // value so that both agree.
    const Card& model = Need(CardTableMgr::Current().CardTemplate, CardTableMgr::Current(), "CardTemplate");
    const Vector2 size = Need(model.RtSelf, model, "RtSelf").SizeDelta() * CardScale;
    Need(card->RtSelf, *card, "RtSelf").SetSizeDelta(size);
    card->DefSize = size;
    card->IsBack = IsBack;
    _handCards.push_back(card);
}

Routine PlayerTable::DoPassColorMoveCenter(int toPlayerSiteId, std::vector<Handle<Card>> passColorAllCards) {
    const Handle<PlayerTable> self = this;
    const int n = static_cast<int>(passColorAllCards.size());
    float delays = 0;
    for (int k = 0; k < n; ++k) {
        const float delay = GatherDelay(k, n);
        // Delays are added up before the live test, so a card that has gone still counts towards
        // the wait and keeps its place in the row.
        delays += delay;
        const Handle<Card>& card = passColorAllCards[static_cast<size_t>(k)];
        if (!IsLive(card)) continue;
        card->ReadyRes(false);
        card->DrawBack(false, false);
        GatherToMiddle(*card, delay);
    }
    // Waits for the sum of the delays, not the longest one. With 5 cards the sum is 0.1 + 0.05 + 0
    // + 0.05 + 0.1 = 0.3, which makes the wait 0.6 seconds.
    co_await Seconds(kGatherStep + delays);
    if (!self) co_return;
    CardTableMgr::Current().PlayPassColorPivotMoveAnim(toPlayerSiteId);
    co_await Seconds(kGatherStep);
    if (!self) co_return;
    CardTableMgr::Current().PlayPassColorSpineAnim(kPassColorSpineAnim);
    co_await Seconds(kGatherStep);
}

// Works on cards that PassColorAddCard has already put in this hand; uids that are not found there
// are skipped. Otherwise each card is queued and laid out at its place `p` in the middle, from
// where PassColorWaitToSiteExpand brings it in.
void PlayerTable::DoPassColorCardEnter2Hand(const std::vector<int>& cardUids, bool playerCrapState) {
    CardTableMgr::Current().ResetPassColorPivotScale();
    const int count = static_cast<int>(cardUids.size());
    for (int p = 0; p < count; ++p) {
        const Handle<Card> card = HandCardOf(cardUids[static_cast<size_t>(p)]);
        if (!card) continue;
        if (playerCrapState) {
            // Lua's side of the card is removed before the card itself is destroyed, while the
            // handle still leads to it.
            RemoveLuaOnHandCard(card);
            RemoveAndDestroyOnHandCard(card, false);
            continue;
        }
        waittingInsertQueue.push_back(card);
        card->IsBack = IsBack;
        card->ReadyRes(IsShowOtherBack);
        card->DrawBack(IsBack, !IsBack);
        card->Set2PlayHeadTable(p, count);
    }
    if (passColorCardEnterRoutine.IsRunning() || playerCrapState) {
        CardTableMgr::GetCardEffectIns()->PlayBossSkillEff(kCrabPassTimeline);
        return;
    }
    passColorCardEnterRoutine = StepRunner::Start(PassColorWaitToSiteExpand(count));
}

// Waits for the gathering, then replaces the queued cards one by one with newly spawned ones that
// move to their places in the hand. It goes on until the queue is empty, so cards queued meanwhile
// are taken in too, at the pace of the first batch.
Routine PlayerTable::PassColorWaitToSiteExpand(int curBatchCount) {
    const Handle<PlayerTable> self = this;
    const CacthTimeInfo* const timing = FindIn(cacthTimeMap, MoveToTableType::MidToHand);
    if (timing == nullptr) {
        // Left set, the handle would keep every later pass from entering the hand.
        passColorCardEnterRoutine = {};
        co_return;
    }
    // Copied so that no pointer into the map is held across the waits.
    const CacthTimeInfo times = *timing;
    co_await Seconds(GatherTime(curBatchCount));
    if (!self) co_return;
    // The queued cards come back as new ones; the hand holds none of the old.
    for (const Handle<Card>& old : waittingInsertQueue) {
        if (old) TakeOutOfHand(*old);
    }
    const float tween = times.tweenTime;
    const float expand = times.GetExpandTime(curBatchCount);
    const float cross = times.GetCrossExpandTime(curBatchCount);
    while (!waittingInsertQueue.empty()) {
        const Handle<Card> old = waittingInsertQueue.front();
        // Removed before the emptiness test, so that `isLast` is true for the card that leaves the
        // queue empty. It can be true more than once if another pass adds cards during the wait.
        waittingInsertQueue.erase(waittingInsertQueue.begin());
        const bool isLast = waittingInsertQueue.empty();
        if (!IsLive(old)) continue;
        // Queued after the wait above, by a pass that came meanwhile.
        TakeOutOfHand(*old);
        // The new card is built from the old one's info and so keeps its uid and type. The old
        // object must live until this is done, which is why it is destroyed afterwards.
        const Handle<Card> card = SpawnCard(old->GetCardInfo(), true, true);
        card->ReadyRes(IsShowOtherBack);
        card->DrawBack(IsBack, false);
        card->ShowPassColorTxtAnim = isLast;
        Destroy(old->GetGameObject());
        card->InitAnimatorParam(true);
        card->GetTransform().SetParent(GetTransform(), true);
        card->SetTopLayer(false, "Dialog", -8888);
        // A sorting seat gives the card its sorted place; otherwise it goes to the end and is
        // drawn as the last sibling.
        if (NeedSort) {
            Card2SortedSite(card, tween, true, MoveToTableType::MidToHand, isLast, false);
        } else {
            Card2LatestSite(card, -1, -1, tween, true, MoveToTableType::MidToHand, isLast, 0, false);
            card->GetTransform().SetAsLastSibling();
        }
        ArrangeCards(tween, false, true, nullptr, false);
        co_await Seconds(cross + (curBatchCount >= CacthTimeInfo::QUICK_BATCH ? kQuickPassWait : expand));
        if (!self) co_return;
    }
    ShowHandSize();
    // Cleared before the report, so a pass that Lua sends in answer can start a new routine.
    passColorCardEnterRoutine = {};
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
    Report();
}

// Item use.

void PlayerTable::CatchOnePropCard2Hand(int cardType, int playerIdx, int cardUid, const Table& buffFlag, int curIdx,
                                        int AllCt) {
    const Handle<Card> card =
        SpawnCard(Make<CardInfo>(cardType, ConvertBuffInfo(buffFlag), cardUid, playerIdx), false, true);
    card->DrawBack(false, false);
    // Places alternate around the middle. With 3 cards, places 1, 2, 3 get x = 0, -200, 200; with
    // 4 cards, places 1 to 4 get -120, 120, -240, 240. Counting from 1 is what puts the first of
    // an odd number in the middle.
    const float side = curIdx % 2 != 0 ? 1.0f : -1.0f;
    const float half = static_cast<float>(curIdx) / 2;
    const float x =
        AllCt % 2 != 0 ? side * std::floor(half) * kItemSpacingOdd : side * std::ceil(half) * kItemSpacingEven;
    card->GetTransform().SetLocalPosition({x, kItemCardY, 0});
}

void PlayerTable::PropCard2LatestSite(const std::vector<Handle<Card>>& cardList) {
    InitArrangeCards(kLayoutDuration);
    for (const Handle<Card>& card : cardList) {
        if (card) card->SetCardState(EnumCardState::InHand);
    }
}

void PlayerTable::SetSelectCardState(const Table& waitSelectList, const Table& disList, int tarCt) {
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
    const std::vector<int> waiting = UidKeys(waitSelectList);
    const std::vector<int> refused = UidKeys(disList);
    bool walkedAll = true;
    // Walks a copy, since the calls on the cards may lead to changes of the hand.
    for (const Handle<Card>& card : std::vector(_handCards)) {
        if (!card) continue;
        card->SetTopLayer(false, "Dialog", -8888);
        card->SetIsHighlight(false);
        // With one target, the first waiting card is chosen and the loop stops there, so cards
        // after it keep their layer, highlight and use state. If no card matches, the walk ends
        // normally and the hand jumps as it does for several targets.
        if (tarCt == 1) {
            if (!IsListed(waiting, card)) continue;
            card->SetUseState(true);
            card->TryPropCardSelect();
            walkedAll = false;
            break;
        }
        if (IsListed(waiting, card)) {
            card->SetUseState(true);
            card->propState = EnumPropState::ChangeCard;
        }
        // Comes after the waiting test, so for a uid in both lists the refusal decides the use
        // state.
        if (IsListed(refused, card)) card->SetUseState(false);
    }
    if (walkedAll) SetCardJumpAnim(true);
}

float PlayerTable::SetSelectCardUseState(int cardUId) {
    const Vector3 pivot = CatchCardPivot ? CatchCardPivot->Position() : Vector3();
    // Goes backwards so that erasing a card does not shift those still to be visited. The index is
    // stored with the card for CancelSelectCard to use.
    for (int i = GetHandCardCt() - 1; i >= 0; --i) {
        const Handle<Card> card = _handCards[static_cast<size_t>(i)];
        if (!card) continue;
        if (HasUid(card, cardUId)) {
            card->PlayCardSelAnim(true, kSelectTime, pivot);
            _tempCardMap.emplace_back(card, i);
            _handCards.erase(_handCards.begin() + i);
        } else {
            card->PlayCardSelAnim(false, kSelectTime, Vector3());
        }
    }
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
    // The time is the same whether or not a card matched.
    return kSelectTime;
}

void PlayerTable::CancelSelectCard(int cardUid, bool isBack, bool resetLayer) {
    const auto chosen =
        std::ranges::find_if(_tempCardMap, [cardUid](const auto& entry) { return HasUid(entry.first, cardUid); });
    if (chosen == _tempCardMap.end()) return;
    // Card and index are copied out because erasing the entry makes `chosen` invalid. A card taken
    // from index 5 goes to index 3 if only 3 cards are left.
    const Handle<Card> card = chosen->first;
    // The hand may have lost cards since the card was taken out of it.
    const int index = std::clamp(chosen->second, 0, GetHandCardCt());
    _tempCardMap.erase(chosen);
    _handCards.insert(_handCards.begin() + index, card);
    if (resetLayer) card->SetTopLayer(true, "Dialog", -8888);
    card->SetCardState(EnumCardState::InHand);
    if (!isBack) card->PlayCardConfirm2Hand();
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
}

void PlayerTable::ChangeCardTypeByItem(int cardUid, int cardType, std::vector<EnumBuff> buffList) {
    const Handle<Card> card = PeekCard(cardUid);
    if (!card) return;
    card->Info().SetType(cardType);
    card->ReadyRes(IsShowOtherBack);
    card->UpdateBuffEffect(std::move(buffList));
    // A card that is still in the hand keeps its one place there.
    if (IndexOf(*card) < 0) _handCards.push_back(card);
    // The parked entry must go as well, or a later CancelSelectCard would insert the card into the
    // hand a second time.
    std::erase_if(_tempCardMap, [&](const auto& entry) { return entry.first == card; });
    SortCards();
}

void PlayerTable::ChangeCardTypeWithBuff(int cardUid, int cardType, const Table& buffFlag) {
    std::vector<EnumBuff> buffs = ConvertBuffInfo(buffFlag);
    if (const Handle<Card> card = PeekCard(cardUid)) {
        card->Info().SetType(cardType);
        card->ReadyRes(IsShowOtherBack);
        card->UpdateBuffEffect(std::move(buffs));
    }
    // Sorting and layout also run when the uid is not found. Unlike ChangeCardTypeByItem, this
    // neither adds the card to the hand nor clears its parked entry.
    SortCards();
    SimpleArrangeCards(false);
}

// Returned cards.

void PlayerTable::DoBackCards(int roomCol, bool forbidState, int addReason) {
    // The handle stays set after the routine itself, until the draw it hands its cards to has reported.
    if (backCardRoutine.State()) return;
    // An empty pile gives back nothing.
    std::vector<Handle<Card>> cards = CardTableMgr::Current().GetCanBackCardList();
    if (cards.empty()) {
        CardTableMgr::CallLuaGameplayInterface(kStateAnimEnd,
                                               static_cast<int>(CardTableMgr::EnumRoomAnimType::eAddCard), addReason);
        return;
    }
    backCardRoutine = StepRunner::Start(_DoBackCards(std::move(cards), roomCol, forbidState, addReason));
}

// Brings the cards back strictly one after another: rise, settle, play the card's own animation,
// pause. Only when all are through does the draw take them over with CatchOneCard2Hands, in one
// batch.
Routine PlayerTable::_DoBackCards(std::vector<Handle<Card>> cardList, int roomCol, bool forbidState, int addReason) {
    const Handle<PlayerTable> self = this;
    CardTableMgr& table = CardTableMgr::Current();
    const BackAnimInfo anim = table.backAnimInfo;
    const int children = static_cast<int>(Need(table.DiscardFlyPivot, table, "DiscardFlyPivot").ChildCount());
    const int n = static_cast<int>(cardList.size());
    for (int i = 0; i < n; ++i) {
        const Handle<Card>& card = cardList[static_cast<size_t>(i)];
        if (!IsLive(card)) continue;
        card->OnBackCard(roomCol);
        // Played from any seat, it is this seat's card now: its flights, layouts and input go by its hand.
        card->PlayerTable = this;
        _handCards.push_back(card);
        RectTransform& rect = Need(card->RtSelf, *card, "RtSelf");
        Vector3 target = CardTableMgr::CalcMidCardTransform(rect.GetRect().width, i + 1, n);
        // The first flight ends 50 above the row and the second takes exactly that off again. A
        // row at y = 0 with an offset of 30 gives 80, then 30.
        target.y += anim.offestY + kReturnRise;
        rect.SetSiblingIndex(std::max(children - kReturnSiblingFromEnd, 0));
        TweenLocalRotation(rect, Vector3(), anim.upTime, RotateMode::Fast);
        Tween rise = TwynExt::DOAnchorMove(rect, {target.x, target.y}, anim.upTime);
        if (anim.backUpCure) rise.SetEase(*anim.backUpCure);
        if (SoundManager::Inst) SoundManager::freeSoundGroup().PlayOneShot2DSound(kReturnCardsSound, 1, {}, 1);
        co_await Seconds(anim.upTime);
        if (!self) co_return;
        target.y -= kReturnRise;
        // The card may have been pooled during the wait; the later steps are skipped for it, but
        // the waits go on as before.
        if (IsLive(card)) TwynExt::DOAnchorMove(rect, {target.x, target.y}, anim.downTime);
        co_await Seconds(anim.downTime);
        if (!self) co_return;
        if (IsLive(card)) card->PlayBackCardAnim(i);
        co_await Seconds(anim.animTime);
        if (!self) co_return;
        // The pause falls between cards, not after the last: 3 cards have 2 pauses.
        if (i + 1 < n && anim.nextStep > 0) {
            co_await Seconds(anim.nextStep);
            if (!self) co_return;
        }
    }
    if (anim.gatherWait > 0) {
        co_await Seconds(anim.gatherWait);
        if (!self) co_return;
    }
    // Dead cards are removed before counting, so that the batch size and the mark on the last card
    // fit what is really drawn. Otherwise a dead card at the end would leave the batch without its
    // last.
    std::erase_if(cardList, [](const Handle<Card>& card) { return !IsLive(card); });
    const int count = static_cast<int>(cardList.size());
    if (count == 0) {
        // No card is left for the draw, which would have reported and cleared the handle.
        backCardRoutine = {};
        CardTableMgr::CallLuaGameplayInterface(kStateAnimEnd,
                                               static_cast<int>(CardTableMgr::EnumRoomAnimType::eAddCard), addReason);
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        const CardInfo& info = cardList[static_cast<size_t>(i)]->Info();
        CatchOneCard2Hands(info.CardType, 0, info.PlayerIdx, Table(), info.CardUid, count, i == count - 1,
                           static_cast<int>(MoveToTableType::MidToHand), "", 0, anim.offestY, forbidState, addReason,
                           true);
    }
    co_await Seconds(kReturnSettleWait);
    if (!self) co_return;
    // After the draw has had time to settle, the card now on top of the pile is moved under the
    // discard pivot.
    if (const Handle<Card> top = CardTableMgr::Current().PeekCardOnTop()) {
        top->GetTransform().SetParent(Need(table.DiscardPivot, table, "DiscardPivot"), true);
    }
}

// The score.

void PlayerTable::PlayChangeScore(int score) {
    FXEffectManager& effects = FXEffectManager::Instance();
    const Handle<PlayerTable> self = this;
    const Handle<RectTransform> pivot = &Need(CatchCardPivot, *this, "CatchCardPivot");
    effects.LoadFX(effects.GetNewInstanceId(), ChangeScoreEffPath, Value(pivot), Vector3(), Vector3(), Vector3(1),
                   LayerDefine::UI, [self, score](int id, const Handle<GameObject>& effect) {
                       if (!self) return;
                       // A failed load has no object to show the score on; the seat still turns over.
                       if (effect) ShowScore(id, *effect, self->ChangeScoreOffset, score);
                       self->SetCardFlipOver();
                   });
}

// Registers the methods that can be called by name, with their help texts. The parameter names
// follow the order of each signature, so a changed signature needs its list changed too. Helpers
// such as DoPassColorMove2Mid and _DoBackCards are not registered here.
void PlayerTable::DescribePasses(Class<PlayerTable>& type) {
    using P = PlayerTable;
    type.Method("DoPassColorOpt", &P::DoPassColorOpt)
        .Doc(
            "The keys of `cardList` are the uids of the cards to pass. Seat `toPlayerSiteId` must be registered. While "
            "a pass runs, this only refills the list of cards to pass.",
            {"toPlayerSiteId", "delay", "cardList"})
        .Method("AddPassColorCard", &P::AddPassColorCard)
        .Doc("Adds the card to those that the next pass of colours gathers, once.", {"card"})
        .Method("DoPassColorAllMoveUp", &P::DoPassColorAllMoveUp)
        .Doc("The cards rise out of this hand, and the receiving seat takes them over.",
             {"toPlayerSiteId", "passColorAllCards"})
        .Method("DoPassColorMoveCenter", &P::DoPassColorMoveCenter)
        .Doc("Gathers the passed cards face up in the middle, then moves them towards seat `toPlayerSiteId`.",
             {"toPlayerSiteId", "passColorAllCards"})
        .Method("PassColorAddCard", &P::PassColorAddCard)
        .Doc("Takes a passed card over into this hand, where it is, without moving it.", {"card"})
        .Method("DoPassColorCardEnter2Hand", &P::DoPassColorCardEnter2Hand)
        .Doc("The passed cards enter the hand; under the crab's forbid they are destroyed instead.",
             {"cardUids", "playerCrapState"})
        .Method("CatchOnePropCard2Hand", &P::CatchOnePropCard2Hand)
        .Doc("An item card, face up above the hand at place `curIdx` (from 1) of `AllCt`.",
             {"cardType", "playerIdx", "cardUid", "buffFlag", "curIdx", "AllCt"})
        .Method("PropCard2LatestSite", &P::PropCard2LatestSite)
        .Doc("Lays out the hand again and puts the item's cards back in it.", {"cardList"})
        .Method("SetSelectCardState", &P::SetSelectCardState)
        .Doc(
            "The keys of both lists are card uids. With `tarCt` 1 the first card that may be chosen is chosen at once.",
            {"waitSelectList", "disList", "tarCt"})
        .Method("SetSelectCardUseState", &P::SetSelectCardUseState)
        .Doc("Lifts the chosen card out of the hand to the catch pivot; the answer is the time that takes.",
             {"cardUId"})
        .Method("CancelSelectCard", &P::CancelSelectCard)
        .Doc("Puts a chosen card back where it was, or at the end of a hand that has shrunk meanwhile.",
             {"cardUid", "isBack", "resetLayer"})
        .Method("ChangeCardTypeByItem", &P::ChangeCardTypeByItem)
        .Doc(
            "Changes a card's type and buffs and puts it back into the hand, where a card still in it keeps its one "
            "place.",
            {"cardUid", "cardType", "buffList"})
        .Method("ChangeCardTypeWithBuff", &P::ChangeCardTypeWithBuff)
        .Doc(
            "Turns the card of that uid into `cardType` with the buffs that `buffFlag` lists, then sorts and lays out "
            "the hand.",
            {"cardUid", "cardType", "buffFlag"})
        .Method("DoBackCards", &P::DoBackCards)
        .Doc("The pile's returnable cards come back to this hand; an empty pile reports at once.",
             {"roomCol", "forbidState", "addReason"})
        .Method("PlayChangeScore", &P::PlayChangeScore)
        .Doc("Shows the score counting up, then turns the seat's cards over.", {"score"});
}

}  // namespace zib
