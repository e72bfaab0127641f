/*
 * Keeps the cards of one seat and works out where each of them lies on the fan. Cards enter
 * through SpawnCard, SortCards orders them, and the arrange methods turn each index into a slot
 * through FanSlot and hand the result to the card. Highlighting, the paged window of the local
 * hand and the look at a single card are variations of that layout, steered by flags on the cards
 * and on the shared CardTableMgr. Most walks run over m_Walk, a scratch copy of _handCards that is
 * refilled before each use. OnWake has to run before cards are spawned, since it sets their holder
 * and records the default settings that LeavePlay restores.
 */
#include "table/player_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/graphics/image.h"
#include "table/card_table_mgr.h"
#include "table/template_fields.h"

namespace zib {

using namespace kiln;

namespace {

/// How far a collapsed card lies from the card it is stacked on.
const Vector3 kStackOffset{10, 10, 0};
/// How far a looked-at card and its neighbours rise, by their distance from it.
constexpr std::array<float, 3> kSelectRise{120, 80, 40};
// Has to stay one less than the size of kSelectRise: distances 0, 1 and 2 index its three entries.
constexpr int kSelectReach = 2;
// Serves as the layout time of a grab and as the delay before ShowGrabAnim, so the grab animation
// starts as the layout ends.
constexpr float kGrabDuration = 0.1f;
constexpr float kLayoutDuration = 0.2f;

// Whole-number division drops the last two digits: types 301 and 305 both give 3, and 412 gives 4.
int ColourOf(const Card& card) {
    return card.Info().CardType / 100;
}

// Dereferences the handle, so it is meant for lists that DropDead has just gone through.
bool IsHighlighted(const Handle<Card>& card) {
    return card->GetIsHighlight();
}

template <class List, class T>
bool Holds(const List& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

// Keeps the order of the remaining cards but shifts their indices, so an index taken earlier no
// longer holds afterwards.
void DropDead(std::vector<Handle<Card>>& cards) {
    std::erase_if(cards, [](const Handle<Card>& card) { return !card; });
}

// Seats count from 1, so 0 is refused as well as anything above SEAT_COUNT.
void RefuseSeat(int site) {
    if (site < 1 || site > PlayerTable::SEAT_COUNT) {
        throw ArgumentError("seat {0} is not one of 1 to {1}", site, PlayerTable::SEAT_COUNT);
    }
}

}  // namespace

// Registry and access.

Handle<PlayerTable> PlayerTable::GetPlayerTabBySiteId(int site) {
    // The seat number is not checked here: one out of range is simply not found and gives a null
    // handle.
    const auto* const found = FindIn(playerTabList, site);
    return found ? *found : nullptr;
}

// The seat is checked before anything is stored, so a refused number leaves the registry as it
// was. A second hand registered for the same seat replaces the first. Only the local seat gets
// _NeedContractCard, without which ArrangeCards neither collapses cards nor shows the window.
void PlayerTable::RegistPlayerTab(int siteIdx) {
    RefuseSeat(siteIdx);
    playerTabList[siteIdx] = this;
    _CurSiteIdx = siteIdx;
    _NeedContractCard = siteIdx == LOCAL_SEAT;
}

// The new card is neither sorted nor laid out here, even when it joins the hand; that takes a
// later call such as InitArrangeCards. With addHand false the caller has to keep the returned
// handle itself.
Handle<Card> PlayerTable::SpawnCard(const Ref<CardInfo>& info, bool defShow, bool addHand) {
    const Handle<Card> card = CardTableMgr::Current().InstantiateCard(info, IsShowOtherBack, _cardHolder);
    card->PlayerTable = this;
    card->ReadyHightRes(false);
    RectTransform& rect = Need(card->RtSelf, *card, "RtSelf");
    // The scale multiplies the size that the card arrives with, and DefSize is read afterwards, so
    // it holds the scaled size. With a CardScale of 0.5, a card of 100 by 150 becomes 50 by 75,
    // and DefSize is the same.
    rect.SetSizeDelta(rect.SizeDelta() * CardScale);
    card->DefSize = rect.SizeDelta();
    card->IsBack = IsBack;
    card->InitAnimatorParam(defShow);
    if (addHand) _handCards.push_back(card);
    return card;
}

// Leaves out the scaling, so DefSize is the size that the card arrives with. The defShow argument
// has no effect: InitAnimatorParam gets false either way.
Handle<Card> PlayerTable::SpawnCardSp(const Ref<CardInfo>& info, bool /*defShow*/) {
    const Handle<Card> card = CardTableMgr::Current().InstantiateCard(info, IsShowOtherBack, _cardHolder);
    card->PlayerTable = this;
    card->ReadyHightRes(false);
    card->DefSize = Need(card->RtSelf, *card, "RtSelf").SizeDelta();
    card->IsBack = false;
    card->InitAnimatorParam(false);
    return card;
}

std::vector<EnumBuff> PlayerTable::ConvertBuffInfo(const Table& buffFlag) {
    std::vector<EnumBuff> buffs;
    if (!buffFlag) return buffs;
    for (const TableEntry& entry : buffFlag.Entries()) {
        // Both tests are needed: the kind check drops truthy values such as a number or a string,
        // and the truth check drops a plain false.
        if (entry.value.IsTruthy() && entry.value.GetKind() == Value::Kind::Bool) {
            buffs.push_back(entry.key.As<EnumBuff>());
        }
    }
    return buffs;
}

// Layout.

int PlayerTable::CompareCard(const Card& a, const Card& b) {
    // Without a table the card's own CardSort is the key, so hands can still be sorted while the
    // table is absent.
    const Handle<CardTableMgr> table = CardTableMgr::Instance();
    const auto sortOf = [&](const Card& card) {
        const zib::CardInfo& info = card.Info();
        return table ? table->GetCardSort(info.CardType, info.CardSort) : info.CardSort;
    };
    const int sa = sortOf(a);
    const int sb = sortOf(b);
    if (sa != sb) return sa < sb ? -1 : 1;
    // Equal keys fall back to the uid, which gives cards of the same kind a fixed order: uid 12
    // comes before uid 20.
    return a.Info().CardUid < b.Info().CardUid ? -1 : 1;
}

// Looks for this very object, not for an equal card, and answers -1 when the hand does not hold
// it.
int PlayerTable::IndexOf(const Card& card) const {
    const auto found = std::ranges::find_if(_handCards, [&](const Handle<Card>& held) { return held == &card; });
    return found == _handCards.end() ? -1 : static_cast<int>(found - _handCards.begin());
}

// Dead handles go first because the comparison dereferences both of its cards.
void PlayerTable::SortCards() {
    DropDead(_handCards);
    if (_handCards.empty()) return;
    // `CompareCard` never answers 0, so only a stable sort keeps it a strict order. Each card is put in its place
    // among those before it, which needs no buffer: all but the newest cards are in order already.
    const auto before = [](const Handle<Card>& a, const Handle<Card>& b) { return CompareCard(*a, *b) < 0; };
    for (auto next = _handCards.begin(); next != _handCards.end(); ++next) {
        // With keys 3, 7, 9 in place and 5 next, upper_bound stops at 7 and the rotation puts 5
        // before it, giving 3, 5, 7, 9.
        std::rotate(std::upper_bound(_handCards.begin(), next, *next, before), next, next + 1);
    }
    // Moving each card to the end in turn leaves the siblings in the order of the hand, with the
    // last card of the hand as the last sibling.
    m_Walk.assign(_handCards.begin(), _handCards.end());
    for (const Handle<Card>& card : m_Walk) {
        if (card) card->GetTransform().SetAsLastSibling();
    }
}

// Adds this hand's arc settings to the slot. The callers read x and y of the result as the place
// and z as the turn of the card in degrees. allRiseUpSpace is the extra room for all raised cards
// together, riseUpCt the number of raised cards before this one, and riseUpRadius how far this
// card itself rises.
Vector3 PlayerTable::FanSlot(int index, int count, float allRiseUpSpace, int riseUpCt, float riseUpRadius) const {
    return CardTableMgr::CalcCardTransform(index, count, CardSpace, CardRangeMax, Radius, MaxDisplayNum, IsSymmetry,
                                           IsCardRevertAngle, allRiseUpSpace, riseUpCt, riseUpRadius);
}

// A card is compared only with the one directly before it. In an unlit run of 301, 305, 307 the
// first card keeps its slot and the other two collapse. A highlighted card breaks the run on both
// sides, so the card after it gets a slot of its own. The first card has nothing to lie on.
bool PlayerTable::IsCollapsed(const std::vector<Handle<Card>>& hand, size_t i) {
    if (i == 0) return false;
    const Card& card = *hand[i];
    const Card& before = *hand[i - 1];
    return !card.GetIsHighlight() && !before.GetIsHighlight() && before.Info().CardType != 0 &&
           ColourOf(card) == ColourOf(before);
}

// Chooses between three layouts: a plain fan, a fan in which runs of one colour collapse, and a
// window that shows one page of the hand. The last two need the local seat and hasHighlightCard,
// and a grab switches both off. The first loop counts slots and extra room, because FanSlot needs
// the totals before it can place any card; the second places the cards. exceptCard is not used.
void PlayerTable::ArrangeCards(float duration, bool hasHighlightCard, bool forceHideNumber,
                               const Handle<Card>& /*exceptCard*/, bool isGrab) {
    DropDead(_handCards);
    const int n = GetHandCardCt();
    if (n == 0) return;
    const Handle<CardTableMgr> table = CardTableMgr::Instance();
    // A layout without highlights also ends the expanded view of the local hand and hides its
    // controls.
    if (!hasHighlightCard && _NeedContractCard && table) {
        table->CardExpandState = false;
        table->SetSelfCardCtrlState(false);
    }
    _SelectedState = false;
    const bool expanded = _NeedContractCard && table && table->CardExpandState;
    const bool collapsing = _NeedContractCard && n > CardContractNum && hasHighlightCard && !isGrab;
    const bool window = hasHighlightCard && expanded && !isGrab;
    // Walked as a copy: a card's callbacks may change the hand.
    m_Walk.assign(_handCards.begin(), _handCards.end());
    // The window takes precedence: while it is open no card collapses, however long the hand is.
    const auto collapsed = [&](size_t i) { return collapsing && !window && IsCollapsed(m_Walk, i); };

    float risenSpace = 0;
    int slots = n;
    if (hasHighlightCard) {
        // The window's upper index is exclusive. Outside the window the last card is left out,
        // since no card follows it that would need room.
        const int lo = window ? _CurCardMinIdx : 0;
        const int hi = window ? _CurCardMaxIdx : n - 1;
        for (int i = 0; i < n; ++i) {
            // Each raised card widens the fan by one CardSpace: three of them with a CardSpace of
            // 5 add 15.
            if (i >= lo && i < hi && IsHighlighted(m_Walk[static_cast<size_t>(i)])) risenSpace += CardSpace;
            // A collapsed card takes no slot, so 12 cards with 4 of them collapsed share 8 slots.
            if (collapsed(static_cast<size_t>(i))) --slots;
        }
        // The arc is divided by the page size and not by the length of the hand, so paging keeps
        // the spacing.
        if (window) slots = CardExpandNum;
    }
    const float rise = isGrab ? RiseUpHight / 2 : RiseUpHight;

    int slot = 0;
    int risen = 0;
    Vector3 last;
    for (int i = 0; i < n; ++i) {
        Card& card = *m_Walk[static_cast<size_t>(i)];
        const bool highlighted = hasHighlightCard && card.GetIsHighlight();
        // Collapsed cards are placed from the last card with a slot, and last does not move on for
        // them, so a whole run shares one place: (110, 60) when that card lies at (100, 50). The
        // offset has a z of 0, which keeps the angle. The first card never collapses, so last is
        // set before it is used.
        Vector3 place = last + kStackOffset;
        bool shown = true;
        EnumCardContractType mark = EnumCardContractType::None;
        const bool placed = !collapsed(static_cast<size_t>(i));
        if (placed) {
            place = FanSlot(slot, slots, risenSpace, risen, highlighted ? rise : 0);
            last = place;
            if (window) {
                // Hidden cards do not advance the slot. With a window from 6 to 12 in a hand of
                // 15, cards 0 to 5 wait at slot 0, cards 6 to 11 take slots 0 to 5, and cards 12
                // to 14 wait at slot 6.
                shown = i >= _CurCardMinIdx && i < _CurCardMaxIdx;
                // The marks tell where the hand goes on beyond the page. In a window from 6 to 12
                // of 15 cards, card 6 gets Left and card 11 gets Right; a window that starts at 0
                // has no Left mark.
                if (i == _CurCardMinIdx && _CurCardMinIdx >= 1) {
                    mark = EnumCardContractType::Left;
                } else if (i == _CurCardMaxIdx - 1 && _CurCardMaxIdx < n) {
                    mark = EnumCardContractType::Right;
                }
            }
            if (shown) ++slot;
        }
        // Written for each card, None included, so marks of an earlier page are cleared.
        card.CardContractType = mark;
        // A card in this state is not moved in this pass, but it keeps its slot and the others
        // leave room for it. The state changes to InInit, so the next layout moves it like the
        // rest.
        if (card.GetCardState() == EnumCardState::Tween2Table) {
            card.SetCardState(EnumCardState::InInit);
        } else {
            card.ArrangeSelf({0, 0, place.z}, place, duration, shown);
        }
        // The count sits on the last card, where i + 1 equals the size of the hand; the other
        // cards get false, which takes it off a card that used to be last.
        card.SetCardsNum(i == n - 1 && !forceHideNumber && IsShowCardsNum, i + 1, false);
        // Counted after the card is placed, because FanSlot wants the raised cards before it and
        // not the card itself.
        if (highlighted && placed) ++risen;
    }
}

// Writes places and angles straight to the rect transforms, without a duration. Each card gets its
// own slot: there is no collapsing, no window and no card count here, and a card's state is not
// looked at.
void PlayerTable::SimpleArrangeCards(bool hasHighlightCard) {
    DropDead(_handCards);
    const int n = GetHandCardCt();
    if (n == 0) return;
    m_Walk.assign(_handCards.begin(), _handCards.end());
    float risenSpace = 0;
    if (hasHighlightCard) {
        for (int i = 0; i < n - 1; ++i) {
            if (IsHighlighted(m_Walk[static_cast<size_t>(i)])) risenSpace += CardSpace;
        }
    }
    int risen = 0;
    for (int i = 0; i < n; ++i) {
        Card& card = *m_Walk[static_cast<size_t>(i)];
        const bool highlighted = hasHighlightCard && card.GetIsHighlight();
        const Vector3 place = FanSlot(i, n, risenSpace, risen, highlighted ? RiseUpHight : 0);
        RectTransform& rect = Need(card.RtSelf, card, "RtSelf");
        rect.SetAnchoredPosition({place.x, place.y});
        rect.SetLocalEulerAngles({0, 0, place.z});
        if (highlighted) ++risen;
    }
    _SelectedState = false;
}

// Raises one card with up to two neighbours on each side. The table and _SelectedState are updated
// before the card is looked up, so a null card or one from another hand still marks this seat as
// selected but moves nothing.
void PlayerTable::ArrangeSelectCard(const Handle<Card>& card, float duration) {
    DropDead(_handCards);
    const int n = GetHandCardCt();
    if (n == 0) return;
    CardTableMgr& table = CardTableMgr::Current();
    // When another seat held the selection, the table is reset before this seat is recorded as the
    // new holder.
    if (table.SelectPlayerTableIdx != SiteIdx) table.ResetCardSelectAloneState();
    table.SelectPlayerTableIdx = SiteIdx;
    _SelectedState = true;
    // By identity: the hand's order may not be the sort order, and a card never compares equal to itself.
    const int chosen = card ? IndexOf(*card) : -1;
    if (chosen < 0) return;
    const auto distance = [chosen](int i) { return std::abs(i - chosen); };
    float risenSpace = 0;
    for (int i = 0; i < n; ++i) {
        // Near an end of the hand fewer neighbours exist, so choosing card 0 adds room for three
        // cards and not five.
        if (distance(i) <= kSelectReach) risenSpace += CardSpace;
    }
    m_Walk.assign(_handCards.begin(), _handCards.end());
    const int first = std::max(chosen - kSelectReach, 0);
    const int last = std::min(chosen + kSelectReach, n);
    for (int i = 0; i < n; ++i) {
        const float rise = distance(i) <= kSelectReach ? kSelectRise[static_cast<size_t>(distance(i))] : 0;
        // Counts the raised cards before card i. With card 4 chosen out of 10, cards 2 to 6 rise
        // by 40, 80, 120, 80 and 40; cards 0 to 2 get 0, card 4 gets 2, and cards 7 to 9 get 5.
        const int risenBefore = std::clamp(i - first, 0, last - first + 1);
        const Vector3 place = FanSlot(i, n, risenSpace, risenBefore, rise);
        m_Walk[static_cast<size_t>(i)]->ArrangeSelf({0, 0, place.z}, place, duration, true);
    }
}

void PlayerTable::ArrangeMidCards(int ct, float duration) {
    // Dead cards are not removed here, so they still count in n and are skipped one by one in the
    // loop. A row of one card or none changes nothing.
    const int n = GetHandCardCt();
    if (ct <= 1) return;
    m_Walk.assign(_handCards.begin(), _handCards.end());
    // Only the last `ct` cards move, and a row longer than the hand keeps its places.
    for (int64_t k = std::max<int64_t>(1, int64_t{ct} - n + 1); k <= ct; ++k) {
        // For 10 cards and a ct of 3, k runs from 1 to 3 and the index from 7 to 9. For 3 cards
        // and a ct of 5, k runs from 3 to 5 and the index from 0 to 2, so places 1 and 2 of the
        // row stay free. The 64-bit arithmetic keeps the start from overflowing.
        const int64_t index = n - ct + k - 1;
        if (!m_Walk[static_cast<size_t>(index)]) continue;
        Card& card = *m_Walk[static_cast<size_t>(index)];
        const Vector3 place = CardTableMgr::CalcMidCardTransform(card.NormalSize.x, static_cast<int>(k), ct);
        card.ArrangeSelf(Vector3(), place, duration, true);
    }
}

// DrawCards has to come last: it sets each card to InHand, and ArrangeCards must first see which
// cards are still in Tween2Table. The layout runs without highlights, so it also closes the local
// hand's window.
void PlayerTable::InitArrangeCards(float duration) {
    if (NeedSort) SortCards();
    ArrangeCards(duration, false, false, nullptr, false);
    DrawCards();
}

void PlayerTable::DrawCards() {
    DropDead(_handCards);
    m_Walk.assign(_handCards.begin(), _handCards.end());
    for (const Handle<Card>& card : m_Walk) {
        // The copied handles are tested again, because drawing one card may end another.
        if (!card) continue;
        card->DrawBack(IsBack, false);
        card->SetCardState(EnumCardState::InHand);
    }
}

// The expand window of the local hand.

void PlayerTable::ShowCardExpandState(bool state, bool uiState) {
    // Only records the state; the cards move at the next ArrangeCards with hasHighlightCard set.
    // The controls stay hidden for a hand of CardContractNum cards or fewer, whatever uiState
    // says.
    CardTableMgr& table = CardTableMgr::Current();
    table.CardExpandState = state;
    table.SetSelfCardCtrlState(uiState && GetHandCardCt() > CardContractNum);
}

void PlayerTable::ChangeCardContractNum(bool isLeft, bool isInit) {
    // Moves the window by one page of CardExpandNum cards; with isLeft the indices grow. Starting
    // over sets both ends to 0 first, so the first page is counted from the start of the hand.
    int base = _CurCardMaxIdx;
    if (isInit) {
        _CurCardMinIdx = 0;
        _CurCardMaxIdx = 0;
        base = 0;
    }
    SetCurCardMaxIdx(isLeft ? base + CardExpandNum : base - CardExpandNum);
    // The lower end follows from the value that is stored after the setter, not from the one asked
    // for. With pages of 8 and a stored 16 it is 8.
    _CurCardMinIdx = _CurCardMaxIdx < 1 ? 0 : _CurCardMaxIdx - CardExpandNum;
    CardTableMgr& table = CardTableMgr::Current();
    // A window from 8 to 16 in a hand of 20 enables both buttons; from 0 to 8 only the right one.
    table.SetCardBtnLeftState(_CurCardMinIdx > 0);
    table.SetCardBtnRightState(_CurCardMaxIdx < GetHandCardCt());
}

// Highlight, layering and card states.

void PlayerTable::HighlightCard(const Table& highlightList, bool isGrab) {
    // Only turns highlights on: cards that are not in the list keep the state they had.
    // SetTrunCardLight with false is what clears them.
    std::vector<int> uids = UidKeys(highlightList);
    m_Walk.assign(_handCards.begin(), _handCards.end());
    for (const Handle<Card>& card : m_Walk) {
        if (card && card->GetCardInfo() && Holds(uids, card->GetCardInfo()->CardUid)) {
            card->SetIsHighlight(true);
        }
    }
    const float duration = isGrab ? kGrabDuration : kLayoutDuration;
    ArrangeCards(duration, true, false, nullptr, isGrab);
    // The uid list is moved away here, so it must not be read after this line. Routines are
    // started only while the object is active in the scene.
    if (isGrab && GetGameObject().ActiveInHierarchy()) StartRoutine(ShowGrabAnim(std::move(uids), kGrabDuration));
    // The null card stands for the whole hand, and the delay equals the layout time, so the buffs
    // show once the cards have arrived.
    StartBuffAnim(nullptr, {EnumBuff::Chain, EnumBuff::Devour}, duration, BuffAnimTyp::Active, false);
}

// The uids are taken by value because the list has to last through the wait. The hand is read
// after it, so a card that has left by then is passed over.
Routine PlayerTable::ShowGrabAnim(std::vector<int> uids, float delay) {
    co_await Seconds(delay);
    for (const Handle<Card>& card : std::vector(_handCards)) {
        if (card && card->GetCardInfo() && Holds(uids, card->GetCardInfo()->CardUid)) {
            card->ShowGrabCardAnim();
        }
    }
}

// With onlyHighlightImg just the picture is switched and the card's highlight flag stays, so later
// layouts do not change. Otherwise the flag itself is set, and cards rise or sink only at the next
// layout.
void PlayerTable::SetTrunCardLight(bool isLight, bool onlyHighlightImg) {
    m_Walk.assign(_handCards.begin(), _handCards.end());
    for (const Handle<Card>& card : m_Walk) {
        if (!card) continue;
        if (!onlyHighlightImg) {
            card->SetIsHighlight(isLight);
        } else if (card->ImgHighlight) {
            card->ImgHighlight->GetGameObject().SetActive(isLight);
        }
    }
}

void PlayerTable::SetCardJumpAnim(bool isJump) {
    m_Walk.assign(_handCards.begin(), _handCards.end());
    for (const Handle<Card>& card : m_Walk) {
        // The filter applies to stopping as well, so CanUse has to stay set until the stop call
        // has been made.
        if (card && card->CanUse) card->PlayCardJumpAnim(isJump);
    }
}

void PlayerTable::SetHandCardTopLayerState(bool isReset) {
    m_Walk.assign(_handCards.begin(), _handCards.end());
    for (const Handle<Card>& card : m_Walk) {
        if (card) card->SetTopLayer(isReset, "Dialog", -8888);
    }
}

void PlayerTable::UpdateCardLuckyState() {
    m_Walk.assign(_handCards.begin(), _handCards.end());
    for (const Handle<Card>& card : m_Walk) {
        if (card) card->CheckLuckyFlag(0);
    }
}

// Devour plays on this card alone, while Chain plays on the whole hand, because a new chain card
// concerns the others too. Other buffs start no animation.
void PlayerTable::CheckBuffAnim(const Handle<Card>& card, EnumBuff buff, float delay, BuffAnimTyp animType,
                                bool isNewCard) {
    if (!card || !card->CheckBuff(buff, false)) return;
    animShowBuffList = {buff};
    if (buff == EnumBuff::Devour) {
        StartBuffAnim(card, animShowBuffList, delay, animType, isNewCard);
    } else if (buff == EnumBuff::Chain) {
        StartBuffAnim(nullptr, animShowBuffList, delay, animType, isNewCard);
    }
}

// A null card means every card of the hand. On an inactive object the request is dropped, not kept
// for later.
void PlayerTable::StartBuffAnim(const Handle<Card>& card, std::vector<EnumBuff> buffs, float delay,
                                BuffAnimTyp animType, bool isNewCard) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(ShowBuffAnimLater(card, std::move(buffs), delay, animType, isNewCard));
}

Routine PlayerTable::ShowBuffAnimLater(Handle<Card> card, std::vector<EnumBuff> buffs, float delay,
                                       BuffAnimTyp animType, bool isNewCard) {
    // A face-down hand shows no buffs. This is read before the wait, so turning the hand over
    // during the delay does not change the outcome.
    if (IsBack) co_return;
    co_await Seconds(delay);
    for (const EnumBuff buff : buffs) {
        // The two tests differ on purpose. A handle that was null from the start asks for the
        // whole hand; one that was set but has died during the wait must not fall through to the
        // whole hand, so the buff is skipped.
        if (!card.IsNull()) {
            if (card) card->ShowBuffAnim(animType, buff, isNewCard);
            continue;
        }
        for (const Handle<Card>& each : std::vector(_handCards)) {
            if (each) each->ShowBuffAnim(animType, buff, isNewCard);
        }
    }
}

// Queries.

Handle<Card> PlayerTable::PeekCard(int cardUid) const {
    // A card may be without its data, so the data is tested before the uid is read.
    const auto hasUid = [cardUid](const Handle<Card>& card) {
        return card && card->GetCardInfo() && card->GetCardInfo()->CardUid == cardUid;
    };
    if (const auto found = std::ranges::find_if(_handCards, hasUid); found != _handCards.end()) return *found;
    // Cards in _tempCardMap are searched after the hand, so a card that has been taken out into
    // that map can still be found.
    for (const auto& [card, index] : _tempCardMap) {
        if (hasUid(card)) return card;
    }
    Log::Error("PeekCard error: no card");
    return nullptr;
}

Handle<GameObject> PlayerTable::PeekCardByIdx(int idx) const {
    // The range is tested before the list is indexed; a dead card at a valid index also counts as
    // none.
    if (idx < 0 || idx >= GetHandCardCt() || !_handCards[static_cast<size_t>(idx)]) {
        Log::Error("PeekCardByIdx error: no card with idx: {0}", idx);
        return nullptr;
    }
    return _handCards[static_cast<size_t>(idx)]->GetGameObject();
}

// Collects every match, first from the hand and then from _tempCardMap. An object that stands in
// both is listed once, and no match gives an empty list without a log.
std::vector<Handle<GameObject>> PlayerTable::PeekCardByType(int cardType) const {
    std::vector<Handle<GameObject>> found;
    const auto add = [&](const Handle<Card>& card) {
        if (!card || !card->GetCardInfo() || card->GetCardInfo()->CardType != cardType) return;
        const Handle<GameObject> object = card->GetGameObject();
        if (!Holds(found, object)) found.push_back(object);
    };
    for (const Handle<Card>& card : _handCards) add(card);
    for (const auto& [card, index] : _tempCardMap) add(card);
    return found;
}

// The member pointer chooses which flag object is looked at, so one walk serves the three Peek
// methods below. A card counts only when it is highlighted and that flag object exists and is
// switched on; the first in hand order wins.
Handle<GameObject> PlayerTable::FirstHighlighted(Handle<GameObject> Card::*flag) const {
    for (const Handle<Card>& card : _handCards) {
        if (!card || !card->GetIsHighlight()) continue;
        const Handle<GameObject>& object = (*card).*flag;
        if (object && object->ActiveSelf()) return card->GetGameObject();
    }
    return nullptr;
}

Handle<GameObject> PlayerTable::PeekLuckyNumberCard() const {
    return FirstHighlighted(&Card::LuckyFlag);
}

Handle<GameObject> PlayerTable::PeekHungrySeagullCard() const {
    return FirstHighlighted(&Card::HungrySeagullFlag);
}

Handle<GameObject> PlayerTable::PeekBingoCard() const {
    return FirstHighlighted(&Card::BingoFlag);
}

// Display settings and the end of play.

FlipOverData PlayerTable::TakeDisplaySet() const {
    // RiseUpHight and the durations are not part of the snapshot, so turning the hand over or
    // resetting it leaves them as they are.
    FlipOverData set;
    set.IsBack = IsBack;
    set.CardScale = CardScale;
    set.IsShowCardsNum = IsShowCardsNum;
    set.CardSpace = CardSpace;
    set.CardRangeMax = CardRangeMax;
    set.Radius = Radius;
    set.MaxDisplayNum = MaxDisplayNum;
    set.IsSymmetry = IsSymmetry;
    set.IsCardRevertAngle = IsCardRevertAngle;
    return set;
}

// Changes settings only: no card moves or is redrawn until a layout such as InitArrangeCards runs.
// CardScale is applied in SpawnCard, so cards already in the hand keep their size.
void PlayerTable::CopyDisplaySet(const FlipOverData& from) {
    IsBack = from.IsBack;
    CardScale = from.CardScale;
    IsShowCardsNum = from.IsShowCardsNum;
    CardSpace = from.CardSpace;
    CardRangeMax = from.CardRangeMax;
    Radius = from.Radius;
    MaxDisplayNum = from.MaxDisplayNum;
    IsCardRevertAngle = from.IsCardRevertAngle;
}

// Called from OnWake, before play can change the settings. A later call would replace what
// ResetCardParamToDefault goes back to.
void PlayerTable::RecordDefaultCardParam() {
    DefaultCardParam = TakeDisplaySet();
}

void PlayerTable::ResetCardParamToDefault() {
    CopyDisplaySet(DefaultCardParam);
}

// Acts only on a hand that is face down. Once flipOverData has set IsBack to false, further calls
// do nothing until the settings are reset. InitArrangeCards then redraws each card with the new
// IsBack.
void PlayerTable::SetCardFlipOver() {
    if (!IsBack) return;
    CopyDisplaySet(flipOverData);
    InitArrangeCards(kLayoutDuration);
}

// Resets the settings, then empties each of the seat's card lists, then stops its routines.
// GameStart belongs to the shared table, so clearing it concerns all seats and not just this one.
void PlayerTable::LeavePlay() {
    ResetCardParamToDefault();
    ClearIceCreamCardFx();
    ClearHandsCard();
    ClearDisCardAll();
    ClearSeaGullCardAll();
    ClearOctopusesSkillCardAll();
    ClearWaittingInitAll();
    // Pointers to the members are listed, not copies, so that ClearRoutine empties the handles
    // themselves.
    for (RoutineHandle* routine : {&shuffleRoutine, &catchRoutine, &backCardRoutine, &discardRoutine, &passColorRoutine,
                                   &passColorCardEnterRoutine}) {
        ClearRoutine(*routine);
    }
    if (const Handle<CardTableMgr> table = CardTableMgr::Instance()) table->GameStart = false;
}

void PlayerTable::ClearHandsCard() {
    // Both lists are emptied before any card is destroyed, so code that runs during the
    // destruction sees an empty hand and not a half-cleared one. They are emptied even when there
    // is no table.
    const auto hand = std::exchange(_handCards, {});
    const auto selected = std::exchange(_tempCardMap, {});
    const Handle<CardTableMgr> table = CardTableMgr::Instance();
    if (!table) return;
    for (const Handle<Card>& card : hand) table->DestroyCard(card);
    for (const auto& [card, index] : selected) table->DestroyCard(card);
}

// Takes the list over first, so cards is already empty while the objects go, and destroys from the
// last card to the first.
void PlayerTable::DestroyAll(std::vector<Handle<Card>>& cards) {
    const auto taken = std::exchange(cards, {});
    for (auto card = taken.rbegin(); card != taken.rend(); ++card) {
        // A card given back to the pool already lives on there.
        if (*card && !(*card)->IsInPool()) Destroy((*card)->GetGameObject());
    }
}

void PlayerTable::ClearWaittingInitAll() {
    // Of this queue only the entries are dropped; the cards that are destroyed come from
    // waittingInsertQueue.
    waittingInitQueue.clear();
    const auto waiting = std::exchange(waittingInsertQueue, {});
    for (const Handle<Card>& card : waiting) {
        if (card && !card->IsInPool()) Destroy(card->GetGameObject());
    }
}

// Stops the routine only while it still runs. The handle is emptied in both cases, so calling this
// twice does no harm.
void PlayerTable::ClearRoutine(RoutineHandle& routine) {
    if (routine.State()) routine.Stop();
    routine = {};
}

void PlayerTable::OnWake() {
    _cardHolder = GetTransform();
    const Handle<Transform> pivot = GetTransform().Find("Pivot");
    // A result that is this transform itself counts as no pivot, so _fly2HandPivot is either a
    // different transform or null.
    _fly2HandPivot = pivot && pivot.Get() != &GetTransform() ? pivot : nullptr;
    playerTabRect = GetGameObject().FindRectTransform();
    RecordDefaultCardParam();
}

// Each name is a string beside its member pointer, so renaming a C++ member does not rename what
// is registered here.
void PlayerTable::Describe(Class<PlayerTable>& type) {
    using P = PlayerTable;
    type.Summary(
            "The hand of one seat: the cards it holds, laid out on a fan arc, kept sorted when asked, with highlighted "
            "cards raised and long runs of the local hand collapsed. Seat 1 is the local player. Seats register under "
            "their number.")
        .Static("GetPlayerTabBySiteId", &P::GetPlayerTabBySiteId)
        .Doc("Nil for a seat that is not registered.", {"site"})
        .Static("ConvertBuffInfo", &P::ConvertBuffInfo)
        .Doc("The keys whose value is true.", {"buffFlag"})
        .Static("CompareCard", &P::CompareCard)
        .Doc("Less than 0 when `a` comes first. Never 0, not even for a card and itself: sort with it stably.",
             {"a", "b"})
        .Stored("CardContractNum", &P::CardContractNum)
        .Stored("CardExpandNum", &P::CardExpandNum)
        .StoredField("SiteIdx", &P::SiteIdx)
        .Doc("The seat, from 1; seat 1 is the local player.")
        .StoredField("CardInitTime", &P::CardInitTime)
        .Doc("The seconds that a dealt card takes to fly to the hand.")
        .StoredField("DrawColorTime", &P::DrawColorTime)
        .Doc("The seconds that the colour check of a draw shows.")
        .StoredField("CatchCardPivot", &P::CatchCardPivot)
        .Doc("Where a drawn card is shown large before it goes into the hand.")
        .StoredField("ArrangeDuration", &P::ArrangeDuration)
        .Doc("The seconds that the hand takes to lay itself out again.")
        .StoredField("BuffInitDuration", &P::BuffInitDuration)
        .Doc("The seconds that a buff takes to appear on a card.")
        .StoredField("BuffUpDuration", &P::BuffUpDuration)
        .Doc("The seconds that a buff's rise takes.")
        .StoredField("IsBack", &P::IsBack)
        .Doc("The hand's cards are face down; true unless the template says false, as the local seat's does.")
        .StoredField("IsShowOtherBack", &P::IsShowOtherBack)
        .Doc("The other seats' cards show their own back.")
        .StoredField("NeedSort", &P::NeedSort)
        .Doc("The hand keeps itself sorted.")
        .StoredField("CardScale", &P::CardScale)
        .Doc("The scale of the hand's cards.")
        .StoredField("Is1V1", &P::Is1V1)
        .Doc("The table has two seats.")
        .StoredField("IsSingleMode", &P::IsSingleMode)
        .Doc("The hand is laid out for a game alone.")
        .StoredField("IsShowCardsNum", &P::IsShowCardsNum)
        .Doc("Shows how many cards the hand holds.")
        .StoredField("CardSpace", &P::CardSpace)
        .Doc("The room between cards, in degrees of the arc.")
        .StoredField("CardRangeMax", &P::CardRangeMax)
        .Doc("The widest arc of the hand, in degrees.")
        .StoredField("Radius", &P::Radius)
        .Doc("The radius of the hand's arc.")
        .StoredField("MaxDisplayNum", &P::MaxDisplayNum)
        .Doc("The most cards shown before a long hand folds.")
        .StoredField("IsSymmetry", &P::IsSymmetry)
        .Doc("The arc is centred on the hand.")
        .StoredField("IsCardRevertAngle", &P::IsCardRevertAngle)
        .Doc("The cards turn the other way along the arc.")
        .StoredField("RiseUpHight", &P::RiseUpHight)
        .Doc("How far a highlighted card rises.")
        .StoredField("ConvertCoinPos", &P::ConvertCoinPos)
        .Doc("Where the coins of a converted card fly.")
        .StoredField("LastCardMoveCfg", &P::LastCardMoveCfg)
        .Doc("The flight of the last card of a hand.")
        .StoredField("MidFly2Hand", &P::MidFly2Hand)
        .Doc("The flight from the middle into the hand.")
        .StoredField("CardMoveConfig", &P::CardMoveConfig)
        .Doc("The flights of a play, one for each kind of move.")
        .StoredField("DirectFly2HandByAngle", &P::DirectFly2HandByAngle)
        .Doc("The flights straight into the hand, by the seat's angle.")
        .StoredField("cacthTimeMap", &P::cacthTimeMap)
        .Doc("The times of a draw's flight, by the kind of move.")
        .StoredField("flyToHandCtrlMap", &P::flyToHandCtrlMap)
        .Doc("The Bezier control data of a draw's flight, by the kind of move.")
        .StoredField("flipOverData", &P::flipOverData)
        .Doc("How a card turns over.")
        .StoredField("ChangeScoreEffPath", &P::ChangeScoreEffPath)
        .Doc("The effect of a change of score.")
        .StoredField("ChangeScoreOffset", &P::ChangeScoreOffset)
        .Doc("Where the change of score shows, from the hand.")
        .Field("DefaultCardParam", &P::DefaultCardParam)
        .Doc("The settings that a new card of this hand starts with.")
        .Field("playerTabRect", &P::playerTabRect)
        .Doc("The hand's rect transform.")
        .StoredField("DiscardAllMove2Center", &P::DiscardAllMove2Center)
        .Doc("The flight of a discarded hand to the middle.")
        .StoredField("DiscardAllFall", &P::DiscardAllFall)
        .Doc("The fall of a discarded hand onto the pile.")
        .StoredField("DiscardAllFallDelay", &P::DiscardAllFallDelay)
        .Doc("The seconds between the cards of a discarded hand falling.")
        .StoredField("DiscardAllCenterScale", &P::DiscardAllCenterScale)
        .Doc("The scale of a discarded hand in the middle.")
        .Field("drawColEffId", &P::drawColEffId)
        .Doc("The id of the colour check's effect while it shows.")
        .StoredField("drawColEffPath", &P::drawColEffPath)
        .Doc("The colour check's mark.")
        .Property("CurCardMinIdx", &P::GetCurCardMinIdx, &P::SetCurCardMinIdx)
        .Doc("The first card shown of a long local hand.")
        .Property("CurCardMaxIdx", &P::GetCurCardMaxIdx, &P::SetCurCardMaxIdx)
        .Doc("The last card shown of a long local hand.")
        .Method("RegistPlayerTab", &P::RegistPlayerTab)
        .Doc("Registers this hand for its seat; `GetPlayerTabBySiteId` finds it.", {"siteIdx"})
        .Method("GetHandCardCt", &P::GetHandCardCt)
        .Doc("How many cards the hand holds.")
        .Method("GetHandCard", &P::GetHandCard)
        .Doc("The live list.")
        .Method("GetSelectedState", &P::GetSelectedState)
        .Doc("True while a card of the hand is selected.")
        .Method("SpawnCard", &P::SpawnCard)
        .Doc("Makes a card from its data, and adds it to the hand when asked.", {"info", "defShow", "addHand"})
        .Method("SpawnCardSp", &P::SpawnCardSp)
        .Doc("At natural size, face up, never in the hand.", {"info", "defShow"})
        .Method("ArrangeCards", &P::ArrangeCards)
        .Doc("Lays the hand out over `duration` seconds.",
             {"duration", "hasHighlightCard", "forceHideNumber", "exceptCard", "isGrab"})
        .Method("SimpleArrangeCards", &P::SimpleArrangeCards)
        .Doc("Lays the hand out at once.", {"hasHighlightCard"})
        .Method("ArrangeSelectCard", &P::ArrangeSelectCard)
        .Doc("Lifts the card and its neighbours, for the player to look at.", {"card", "duration"})
        .Method("ArrangeMidCards", &P::ArrangeMidCards)
        .Doc("Lays out the cards in the middle.", {"ct", "duration"})
        .Method("ShowCardExpandState", &P::ShowCardExpandState)
        .Doc("Shows a long hand folded or unfolded.", {"state", "uiState"})
        .Method("ChangeCardContractNum", &P::ChangeCardContractNum)
        .Doc("Pages a long local hand to the left or the right.", {"isLeft", "isInit"})
        .Method("HighlightCard", &P::HighlightCard)
        .Doc("The keys of `highlightList` are card uids.", {"highlightList", "isGrab"})
        .Method("SetTrunCardLight", &P::SetTrunCardLight)
        .Doc("Lights the cards that may be played.", {"isLight", "onlyHighlightImg"})
        .Method("SetCardJumpAnim", &P::SetCardJumpAnim)
        .Doc("Starts or stops the cards' jump.", {"isJump"})
        .Method("SetHandCardTopLayerState", &P::SetHandCardTopLayerState)
        .Doc("Draws the hand above the table, or puts it back.", {"isReset"})
        .Method("UpdateCardLuckyState", &P::UpdateCardLuckyState)
        .Doc("Asks the scripts again which cards are lucky.")
        .Method("PeekCard", &P::PeekCard)
        .Doc("The hand's card of that uid; nil when there is none.", {"cardUid"})
        .Method("PeekCardByIdx", &P::PeekCardByIdx)
        .Doc("The hand's card at that place, from 0.", {"idx"})
        .Method("PeekCardByType", &P::PeekCardByType)
        .Doc("The first card of that type in the hand.", {"cardType"})
        .Method("PeekLuckyNumberCard", &P::PeekLuckyNumberCard)
        .Doc("The first lucky card of the hand.")
        .Method("PeekHungrySeagullCard", &P::PeekHungrySeagullCard)
        .Doc("The first card of the hand that the seagull wants.")
        .Method("PeekBingoCard", &P::PeekBingoCard)
        .Doc("The first bingo card of the hand.")
        .Method("SetCardFlipOver", &P::SetCardFlipOver)
        .Doc("Turns the hand's cards face down or face up.")
        .Method("LeavePlay", &P::LeavePlay)
        .Doc("Ends the seat's part in the game.")
        .Method("ClearHandsCard", &P::ClearHandsCard)
        .Doc("Takes every card out of the hand.");
    // These helpers add further members to the same type object, so a member that is not listed
    // above may be registered in one of them.
    DescribeDrawing(type);
    DescribePlaying(type);
    DescribeSkills(type);
    DescribePasses(type);
}

KILN_CLASS(PlayerTable, Behaviour);

}  // namespace zib
