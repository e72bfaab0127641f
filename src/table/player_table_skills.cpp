/*
 * Applies boss skills and special card states to the cards of one seat. The seagull and crab
 * skills work in two steps: a start call gathers stolen cards in a member list, and the matching
 * end call empties that list, discards the cards and lays out the hand. Where a timeline needs
 * data, AppendRecord adds a record to a shared list on the table's blackboard. The crab's collect
 * animations are counted in _CrapAddList, and the one that empties it starts the return. The
 * ice-cream, jellyfish and mirror calls look cards up by uid and pass the change on to the card.
 */
#include <algorithm>

#include "core/config/build_config.h"
#include "core/log/debugger.h"
#include "effects/fx/fx_effect_manager.h"
#include "platform/scene/game_object.h"
#include "table/blackboard.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/player_view.h"

namespace zib {

using namespace kiln;

namespace {

constexpr const char* kCrabCollectTimeline = "Assets/Res/Timeline/ZibPlay/BossSkill/CrapSkill2_ShouJi.asset";
constexpr const char* kCrabReturnTimeline = "Assets/Res/Timeline/ZibPlay/BossSkill/CrapSkill2_Hui.asset";
constexpr const char* kCrabFlyingCardFx = "Assets/Res/Fx/Spine/Boss/JiJuXie/FeiPai/FeiPai.prefab";
constexpr const char* kMirrorHintFx = "Assets/Res/UI/Prefab/Fx/MirrorCard/Prefab/MirrorCard_CenterHint.prefab";
const Vector3 kCrabFlyingCardOffset{-100, 165, 0};
constexpr float kCrabReturnWait = 0.3f;
constexpr uint32_t kMirrorHintLifetime = 1400;
constexpr float kLayoutDuration = 0.2f;

// False for a destroyed card or one without info, so searches by uid can run over lists that still
// hold such entries.
bool HasUid(const Handle<Card>& card, int uid) {
    return card && card->GetCardInfo() && card->GetCardInfo()->CardUid == uid;
}

/// Appends to the blackboard's list under key, which is made when the key holds none.
template <class Records>
void AppendRecord(std::string_view key, typename Records::element_type::value_type record) {
    // Records is a shared pointer to a list. Once the pointer is on the blackboard, push_back
    // changes the very list the blackboard holds, so it need not be set again.
    Records records = CardTableMgr::GetTimelineArg<Records>(key);
    if (!records) {
        records = std::make_shared<typename Records::element_type>();
        CardTableMgr::SetTimelineArg(key, records);
    }
    records->push_back(std::move(record));
}

void PlayBossSkillEff(const std::string& path) {
    CardTableMgr::GetCardEffectIns()->PlayBossSkillEff(path);
}

/// Hands a card to the table as a temporary discard, and has the table destroy it.
void DiscardForGood(const Handle<Card>& card) {
    if (!card || !card->GetCardInfo()) return;
    CardTableMgr& table = CardTableMgr::Current();
    // The handover comes first, because DestoryTmpCard is given only a uid and has to find the
    // card among the temporary ones.
    table.DespawnTmpCard(card);
    table.DestoryTmpCard(card->GetCardInfo()->CardUid);
}

/// A record of the same card that a change of the original's type leaves alone.
Ref<CardInfo> CopyOf(const CardInfo& info) {
    Ref<CardInfo> copy = Make<CardInfo>(info.CardType, info.BuffList, info.CardUid, info.PlayerIdx);
    // These fields are not covered by the constructor call and are copied by hand. A field added
    // to CardInfo has to be added here too if the copy should carry it.
    copy->CardMirrorType = info.CardMirrorType;
    copy->CardSort = info.CardSort;
    copy->CardJellyColor = info.CardJellyColor;
    return copy;
}

}  // namespace

// Reads the keys and ignores the values: a table with the keys 101, 205 and "name" gives 101 and
// 205. A null table gives an empty list, so the callers then change no card.
std::vector<int> PlayerTable::UidKeys(const Table& list) {
    std::vector<int> uids;
    if (!list) return uids;
    for (const TableEntry& entry : list.Entries()) {
        if (entry.key.GetKind() == Value::Kind::Integer) uids.push_back(entry.key.As<int>());
    }
    return uids;
}

// Returns the first match in hand order, or null. Temporary cards are not searched; HeldCardsOf
// covers those.
Handle<Card> PlayerTable::HandCardOf(int cardUid) const {
    const auto found =
        std::ranges::find_if(_handCards, [cardUid](const Handle<Card>& card) { return HasUid(card, cardUid); });
    return found == _handCards.end() ? nullptr : *found;
}

// Collects every match from the hand and from the keys of _tempCardMap. The result is a separate
// list, so callers can run effects on the cards without walking the members themselves.
std::vector<Handle<Card>> PlayerTable::HeldCardsOf(int cardUid) const {
    std::vector<Handle<Card>> held;
    for (const Handle<Card>& card : _handCards) {
        if (HasUid(card, cardUid)) held.push_back(card);
    }
    for (const auto& [card, index] : _tempCardMap) {
        if (HasUid(card, cardUid)) held.push_back(card);
    }
    return held;
}

// Only removes the entry; it neither destroys the card nor lays out the hand. The result tells
// whether the card was there, which RemoveAndDestroyOnHandCard uses to destroy only cards it
// really took out.
bool PlayerTable::TakeOutOfHand(const Card& card) {
    const int index = IndexOf(card);
    if (index < 0) return false;
    _handCards.erase(_handCards.begin() + index);
    return true;
}

// Writes the count on the last card of the hand. False means that the hand is empty or the seat
// shows no count, and the crab's callers then skip their layout as well.
bool PlayerTable::ShowHandSize() {
    if (_handCards.empty() || !IsShowCardsNum) return false;
    if (const Handle<Card>& last = _handCards.back()) last->SetCardsNum(true, GetHandCardCt(), false);
    return true;
}

// The seagull.

void PlayerTable::DoSeaGullSkill(int cardUid) {
    Debugger::Log("[DoSeaGullSkill] DoSeaGullSkill start");
    const Handle<Card> card = HandCardOf(cardUid);
    if (!card) return;
    card->SetTopLayer(false, "Dialog", -8888);
    card->DoSeaGullSkillAnim();
    // A repeated call plays the animation again but collects the card once, so the end step cannot
    // discard it twice.
    if (std::ranges::find(_SeaGuillStealCards, card) == _SeaGuillStealCards.end()) _SeaGuillStealCards.push_back(card);
}

void PlayerTable::DoSeaGullSkillEnd() {
    // The exchange empties the member before the loop runs, so a card collected while these are
    // being discarded goes into a fresh list and waits for the next end call.
    for (const Handle<Card>& card : std::exchange(_SeaGuillStealCards, {})) {
        // A card that was destroyed or returned to the pool since the skill began is no longer
        // this skill's to discard.
        if (!card || card->IsInPool()) continue;
        TakeOutOfHand(*card);
        DiscardForGood(card);
    }
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
}

// Only records the two cards for the timeline; nothing is spawned and the hand stays as it is.
// SeagullsSkillAddAndSortCard is the direct way, without a timeline.
void PlayerTable::SeagullsSkillAddCard(int playerIdx, int firCardType, int secCardType, int firstCardUid,
                                       int secCardUid) {
    SeagullSkillTimelineInfo record;
    record.PlayerIdx = playerIdx;
    record.FirCardType = firCardType;
    record.FirCardUid = firstCardUid;
    record.SecCardType = secCardType;
    record.SecCardUid = secCardUid;
    AppendRecord<TableBlackboard::SeagullRecords>(EffectArgName::BossSkillTimeline_SeagullsAddCard, record);
}

void PlayerTable::SeagullsSkillAddAndSortCard(int playerIdx, int firCardType, int secCardType, int firstCardUid,
                                              int secCardUid) {
    // Both cards are spawned before the hand is sorted, so one sort and one layout serve the pair.
    for (const auto& [type, uid] : {std::pair{firCardType, firstCardUid}, std::pair{secCardType, secCardUid}}) {
        const Handle<Card> card = SpawnCard(Make<CardInfo>(type, std::vector<EnumBuff>(), uid, playerIdx), true, true);
        card->DrawBack(false, false);
        card->SetCardState(EnumCardState::InHand);
    }
    SortCards();
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
}

// The crab.

void PlayerTable::DoCrapStealCardSkill(int curPlayerIdx, int cardUid) {
    const Handle<Card> card = HandCardOf(cardUid);
    if (!card) return;
    card->DoSeaGullSkillAnim();
    // Keeps one card from getting two entries and two blackboard records. Normally a second call
    // already ends at the lookup, since the first one took the card out of the hand; this covers a
    // card that has come back to it.
    if (std::ranges::find(_CrapStealCards, card) != _CrapStealCards.end()) return;
    _CrapStealCards.push_back(card);
    // No layout follows, so the gap in the hand stays open until DoCrapStealCardSkillEnd.
    TakeOutOfHand(*card);
    OctopusesSkillTimelineInfo record;
    record.PlayerIdx = curPlayerIdx;
    record.Card = card;
    record.CardUid = cardUid;
    AppendRecord<TableBlackboard::OctopusRecords>(EffectArgName::BossSkillTimeline_CrapsStealCard, record);
}

void PlayerTable::DoCrapStealCardSkillEnd() {
    for (const Handle<Card>& card : std::exchange(_CrapStealCards, {})) {
        if (!card || card->IsInPool()) continue;
        // The card left the hand when it was stolen, so this usually finds nothing; it matters
        // only if the card was put back in between.
        TakeOutOfHand(*card);
        DiscardForGood(card);
    }
    ArrangeCards(kLayoutDuration, false, false, nullptr, false);
}

void PlayerTable::RemoveLuaOnHandCard(const Handle<Card>& card) {
    // Reports only cards still in the hand and changes nothing itself. For the same card it must
    // therefore run before RemoveAndDestroyOnHandCard, after which it would stay silent.
    if (!card || IndexOf(*card) < 0) return;
    CardTableMgr::CallLuaGameplayInterface("CrapRemoveAddCard", _CurSiteIdx, card->Info().CardUid);
}

void PlayerTable::RemoveAndDestroyOnHandCard(const Handle<Card>& card, bool isLast) {
    if (card && TakeOutOfHand(*card)) CardTableMgr::Current().DestroyCard(card);
    // The closing step depends on isLast alone: the return plays even if the last card was null or
    // had already left the hand.
    if (!isLast) return;
    PlayBossSkillEff(kCrabReturnTimeline);
    if (ShowHandSize()) ArrangeCards(kLayoutDuration, false, false, nullptr, false);
}

void PlayerTable::DelayToShow(float delay, bool /*isLast*/) {
    // A collect that cannot run would keep the crab from ever returning.
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Counted before the routine starts, so that collects waiting side by side know of each other.
    // Three calls with delays 0.1, 0.3 and 0.6 leave 2, 1 and 0 entries as they play, and only the
    // third starts the return. The stored value is never read; the length is what counts.
    _CrapAddList.push_back(1);
    StartRoutine(PlayCrapShouJiAnim(delay));
}

Routine PlayerTable::PlayCrapShouJiAnim(float delay) {
    // Without a positive delay the collect plays right away instead of passing through a wait.
    if (delay > 0) co_await Seconds(delay);
    PlayBossSkillEff(kCrabCollectTimeline);
    CreateCrapFeiPaiEffect();
    if (!_CrapAddList.empty()) _CrapAddList.pop_front();
    if (_CrapAddList.empty()) StartRoutine(PlayCrapHuiAnim());
}

Routine PlayerTable::PlayCrapHuiAnim() {
    // Lets the last collect show for a moment before the return timeline replaces it.
    co_await Seconds(kCrabReturnWait);
    PlayBossSkillEff(kCrabReturnTimeline);
    if (ShowHandSize()) ArrangeCards(kLayoutDuration, false, false, nullptr, false);
    FXEffectManager& effects = FXEffectManager::Instance();
    // The list is emptied as it is read, so an effect id is unloaded once and a later round starts
    // with its own ids.
    for (const int id : std::exchange(_CrapFeiPaiFxList, {})) effects.UnloadFX(id);
}

void PlayerTable::CreateCrapFeiPaiEffect() {
    const Handle<PlayerView> view = PlayerView::GetPlayerViewBySiteId(SiteIdx);
    if (!view) throw NullReferenceError("seat {0} has no player view", SiteIdx);
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.LoadFX(effects.GetNewInstanceId(), kCrabFlyingCardFx, Value(view->BossSkillPivot),
                                  kCrabFlyingCardOffset, Vector3(), Vector3(1), LayerDefine::UIFX);
    // An id of 0 is not kept, so the return later unloads only effects that were given an id.
    if (id != 0) _CrapFeiPaiFxList.push_back(id);
}

// The octopus.

void PlayerTable::InkSkillChangeCard(int curPlayerIdx, int cardUid, int cardChangeType) {
    // Walks a copy of the hand, because spawning and changing cards inside the loop could alter
    // _handCards and invalidate its iterators.
    for (const Handle<Card>& card : std::vector(_handCards)) {
        if (!HasUid(card, cardUid)) continue;
        // The copy must be made before the card changes, since it keeps the old look for the
        // timeline. When a card of type 3 is inked to type 8, the copy stays 3, the record's
        // CardType says 8, and the hand card itself becomes 8.
        const Handle<Card> copy = SpawnCardSp(CopyOf(card->Info()), false);
        copy->GetTransform().SetLocalPosition(Vector3());
        copy->DrawBack(false, false);
        _octopusesSkillCards.push_back(copy);
        OctopusesSkillTimelineInfo record;
        record.PlayerIdx = curPlayerIdx;
        record.CardType = cardChangeType;
        record.Card = copy;
        record.CardUid = cardUid;
        AppendRecord<TableBlackboard::OctopusRecords>(EffectArgName::BossSkillTimeline_OctopusesChangeCard, record);
        CardTableMgr::InkSkillChangeCard(*card, cardChangeType, IsShowOtherBack);
    }
}

// Ice cream, jellyfish and mirror cards.

void PlayerTable::UpdateIceCreamCardState(bool state, const std::string& animName, const Table& cardList) {
    const std::vector<int> uids = UidKeys(cardList);
    for (const Handle<Card>& card : std::vector(_handCards)) {
        // Cards that are not listed keep their state, whether state is true or false; an empty
        // list therefore clears nothing.
        if (!card || !card->GetCardInfo() || std::ranges::find(uids, card->GetCardInfo()->CardUid) == uids.end()) {
            continue;
        }
        if (state) {
            card->ShowIceCreamEffect(animName);
        } else {
            card->HideIceCreamEffect(animName);
        }
    }
}

// Unlike UpdateIceCreamCardState, this also reaches temporary cards, because it goes through
// HeldCardsOf.
void PlayerTable::AddIceCreamStateByCardUID(int cardUid, const std::string& animName) {
    for (const Handle<Card>& card : HeldCardsOf(cardUid)) card->ShowIceCreamEffect(animName);
}

void PlayerTable::RemoveIceCreamStateByCardUID(int cardUid, const std::string& animName) {
    for (const Handle<Card>& card : HeldCardsOf(cardUid)) card->HideIceCreamEffect(animName);
}

void PlayerTable::ClearIceCreamCardFx() {
    // Covers the living cards of the hand whatever their uid, but not the temporary ones. The copy
    // keeps the loop valid if hiding an effect alters the hand.
    for (const Handle<Card>& card : std::vector(_handCards)) {
        if (card) card->HideIceCreamEffect("");
    }
}

// The earlier colour and the animation name play no part: listed cards go to afterColor whatever
// they showed before.
void PlayerTable::UpdateJellyFishNumCardChange(int /*beforeColor*/, int afterColor, const std::string& /*animName*/,
                                               const Table& cardList) {
    const std::vector<int> uids = UidKeys(cardList);
    for (const Handle<Card>& card : std::vector(_handCards)) {
        if (card && card->GetCardInfo() && std::ranges::find(uids, card->GetCardInfo()->CardUid) != uids.end()) {
            card->ChangeJellyfishCardEffect(afterColor);
        }
    }
}

void PlayerTable::RemoveJellyFishFxByCardUID(int cardUid) {
    for (const Handle<Card>& card : HeldCardsOf(cardUid)) card->RemoveJellyFishCardEffect();
}

void PlayerTable::ChangeCardMirrorType(int cardUid, int mirrorType, const std::string& iceCreamAnimName) {
    // Changes only the first hand card with that uid; without a match nothing happens.
    if (const Handle<Card> card = HandCardOf(cardUid))
        card->ChangeMirrorType(mirrorType, IsShowOtherBack, iceCreamAnimName);
}

void PlayerTable::ShowMirrorCardCenterHint() {
    // With no card on top of the pile there is nothing to carry the hint, and the call does
    // nothing.
    if (const Handle<Card> top = CardTableMgr::Current().PeekCardOnTop())
        top->SpawnCardExFx(kMirrorHintFx, kMirrorHintLifetime);
}

void PlayerTable::DescribeSkills(Class<PlayerTable>& type) {
    using P = PlayerTable;
    // Registers the skill methods under these names. The routines behind the crab's collect and
    // return are not among them: they are started through DelayToShow, which keeps the count in
    // _CrapAddList right.
    type.Method("DoSeaGullSkill", &P::DoSeaGullSkill)
        .Doc("The card stays in the hand until the skill ends.", {"cardUid"})
        .Method("DoSeaGullSkillEnd", &P::DoSeaGullSkillEnd)
        .Doc("Plays away for good the cards that the seagull took, and lays out the hand.")
        .Method("SeagullsSkillAddCard", &P::SeagullsSkillAddCard)
        .Doc("Puts the two added cards on the blackboard, for the skill's timeline.",
             {"playerIdx", "firCardType", "secCardType", "firstCardUid", "secCardUid"})
        .Method("SeagullsSkillAddAndSortCard", &P::SeagullsSkillAddAndSortCard)
        .Doc("Adds the two cards face up to the hand at once, then sorts and lays it out.",
             {"playerIdx", "firCardType", "secCardType", "firstCardUid", "secCardUid"})
        .Method("DoCrapStealCardSkill", &P::DoCrapStealCardSkill)
        .Doc("The stolen card leaves the hand at once, and goes on the blackboard for the skill's timeline.",
             {"curPlayerIdx", "cardUid"})
        .Method("DoCrapStealCardSkillEnd", &P::DoCrapStealCardSkillEnd)
        .Doc("Plays away for good the cards that the crab took, and lays out the hand.")
        .Method("InkSkillChangeCard", &P::InkSkillChangeCard)
        .Doc("Puts a copy of each inked card on the blackboard, and changes the card itself.",
             {"curPlayerIdx", "cardUid", "cardChangeType"})
        .Method("RemoveLuaOnHandCard", &P::RemoveLuaOnHandCard)
        .Doc("Tells the scripts that the crab takes a card of the hand.", {"card"})
        .Method("RemoveAndDestroyOnHandCard", &P::RemoveAndDestroyOnHandCard)
        .Doc("Gives a card taken under the crab's forbid back to the table; the last one plays the crab's return.",
             {"card", "isLast"})
        .Method("DelayToShow", &P::DelayToShow)
        .Doc("Schedules one crab collect; when the last scheduled one has played, the crab returns.",
             {"delay", "isLast"})
        .Method("CreateCrapFeiPaiEffect", &P::CreateCrapFeiPaiEffect)
        .Doc("Shows the crab's flying card at the seat's boss-skill place. Throws when the seat has no view.")
        .Method("UpdateIceCreamCardState", &P::UpdateIceCreamCardState)
        .Doc("The keys of `cardList` are card uids; so for the other lists of uids below.",
             {"state", "animName", "cardList"})
        .Method("AddIceCreamStateByCardUID", &P::AddIceCreamStateByCardUID)
        .Doc("Shows the ice-cream state `animName` on the hand's cards of that uid.", {"cardUid", "animName"})
        .Method("RemoveIceCreamStateByCardUID", &P::RemoveIceCreamStateByCardUID)
        .Doc("Plays `animName` and takes the ice-cream state off the hand's cards of that uid.",
             {"cardUid", "animName"})
        .Method("UpdateJellyFishNumCardChange", &P::UpdateJellyFishNumCardChange)
        .Doc("Turns the hand's jellyfish cards whose uids `cardList` holds to colour `afterColor`.",
             {"beforeColor", "afterColor", "animName", "cardList"})
        .Method("RemoveJellyFishFxByCardUID", &P::RemoveJellyFishFxByCardUID)
        .Doc("Takes the jellyfish effect off the hand's cards of that uid.", {"cardUid"})
        .Method("ChangeCardMirrorType", &P::ChangeCardMirrorType)
        .Doc("Turns the hand's mirror card of that uid to face `mirrorType`; 0 for its own.",
             {"cardUid", "mirrorType", "iceCreamAnimName"})
        .Method("ShowMirrorCardCenterHint", &P::ShowMirrorCardCenterHint)
        .Doc("Shows the mirror card's hint on the pile's top card for a moment.");
}

}  // namespace zib
