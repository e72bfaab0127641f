/*
 * Moves cards between the pool, the played pile and the temporary list, and looks after the
 * table's course settings, seat anchors and hand buttons. `InstantiateCard` takes a card out of
 * the pool, `DespawnCard` lists it as the pile's new top, and `DestroyCard` gives it back or
 * destroys it. The pile and the temporary list are shared state outside the table object, so
 * static functions can reach them without a table. Their handles can outlive the cards, so dead
 * ones are dropped or skipped before use. The last part publishes the fields and methods by name.
 */
#include "table/card_table_mgr.h"

#include <algorithm>

#include "core/tasks/tick_mgr.h"
#include "effects/fx/fx_effect_manager.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/base/immortal.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/graphics/text.h"
#include "table/player_table.h"
#include "table/template_fields.h"
#include "ui/keyed_binders.h"
#include "widgets/animation/animation_helper.h"
#include "widgets/animation/emoji_control.h"
#include "widgets/image/ui_image.h"

namespace zib {

using namespace kiln;

namespace {

constexpr float kFirstCardFlight = 0.5f;
constexpr float kFirstCardAngle = 10;
constexpr float kRecoveredTilt = 10;
/// So many cards stay on the pile when it is thinned.
constexpr int kKeptPileCards = 3;

// The cards that are left keep their order, which matters because the back of the pile's list is
// its top card.
void DropDead(std::vector<Handle<Card>>& cards) {
    std::erase_if(cards, [](const Handle<Card>& card) { return !card; });
}

template <class List>
auto FindByUid(List& cards, int uid) {
    // Gives the match nearest the bottom of the list, or `end()`. Dead cards and cards without
    // info are passed over, so the lists can be searched without `DropDead`.
    return std::ranges::find_if(cards, [uid](const Handle<Card>& card) {
        return card && card->GetCardInfo() && card->GetCardInfo()->CardUid == uid;
    });
}

// Seats count from 1; the callers take 1 off for the list index.
bool IsSeat(int playerIdx) {
    return playerIdx >= 1 && playerIdx <= PlayerTable::SEAT_COUNT;
}

}  // namespace

// The card lists and the first card's timer live here and not in the table, which is why each use
// goes through `Statics()`.
CardTableMgr::Shared& CardTableMgr::Statics() {
    return ProcessState<Shared>();
}

// For callers that cannot go on without a table. Functions that may run without one test
// `instance` themselves.
CardTableMgr& CardTableMgr::Current() {
    if (!instance) throw NullReferenceError("there is no card table");
    return *instance;
}

// Sets up what the other methods rely on: the rect, the effect player, the pool and the recycling
// flag. The effect player may be null afterwards, and `EffectPlayer` checks for that.
void CardTableMgr::OnWake() {
    SingletonBehaviour::OnWake();
    CardHightPath = "Assets/Res/UI/Texture/CardBack/Material/CardHighlightTip_Me.mat";
    CardHightOtherPath = "Assets/Res/UI/Texture/CardBack/Material/CardHighlightTip_Other.mat";
    _rect = GetGameObject().FindRectTransform();
    _cardEffect = GetComponent<CardEffect>();
    if (CardPipe) _cardPipeAnimator = CardPipe->GetComponent<Animator>();
    // The pool calls back into this table: `CreatePooledCard` makes a card when it has none to
    // give, and `OnCardReleased` resets one that comes back.
    _cardInstCachePool = SimpleObjectPool<Handle<Card>>(POOL_CAPACITY, {}, Bind(this, &CardTableMgr::OnCardReleased),
                                                        Bind(this, &CardTableMgr::CreatePooledCard));
    // Recycling needs a node for the cards to wait under. Without one the flag is turned off, and
    // `DestroyCard` then really destroys.
    _autoRecycleCardInst = _autoRecycleCardInst && CardObjPoolNode;
    SetTopMaskState(false);
    m_lstInteractiveEffect.clear();
}

// `instance` is cleared when it is this table, so destroying a second table does not unpublish the
// one in use.
void CardTableMgr::OnDestroy() {
    UnloadInteractiveEffects();
    if (instance == this) instance = nullptr;
}

// `CardUsePrefix` has to be set before the two back paths, which are built with it. A `cardFront`
// of "X" gives the atlas "Atlas_X" and a front folder that ends in "Atlas_X/". Nothing is loaded
// here, and `FacesOf` notices the change by itself at its next call.
void CardTableMgr::SetCourseViewInfo(const std::string& cardFront, const std::string& cardBack,
                                     const std::string& cardBackOther, float playCardSpeed, bool isBig, bool isDive) {
    CardFrontPrefix = "Assets/Res/UI/UIAtlas/Atlas_" + cardFront + "/";
    CardUsePrefix = "Atlas_" + cardFront;
    CardBackPath = CardResConfigData::GetCardResPath(cardBack + ".png", CardUsePrefix);
    CardBackOtherPath = CardResConfigData::GetCardResPath(cardBackOther + ".png", CardUsePrefix);
    PlayCardSpeed = playCardSpeed;
    IsBigState = isBig;
    IsDiveCourse = isDive;
}

std::string CardTableMgr::GetUseCardRes(const std::string& res) const {
    return CardResHelper::GetUseCardRes(res, CardUsePrefix);
}

// Resolves the three picture paths of a card type and remembers them. The result is a shared
// pointer, so a caller's copy stays valid when the cache is cleared later.
std::shared_ptr<const CardTableMgr::CardFaces> CardTableMgr::FacesOf(int cardType) {
    const Ref<CardResConfigData> config = CardResConfigData::GetInstance();
    // Remembered paths hold for one atlas, one card size and one config. If any of the three
    // differs from the last call, all are thrown away. Going from small to large cards, for
    // example, changes the corner names.
    if (m_FacesLook.prefix != CardUsePrefix || m_FacesLook.isBig != IsBigState || m_FacesLook.config != config) {
        m_Faces.clear();
        m_FacesLook = {CardUsePrefix, IsBigState, config};
    }
    if (const auto found = m_Faces.find(cardType); found != m_Faces.end()) return found->second;
    CardFaces names;
    // The function name is filled before the front name here, while the braces below list the
    // front first. Swapping the two would show the wrong pictures.
    const bool hasFront = CardResHelper::GetCardFrontRes(cardType, names.function, names.front);
    const bool hasCorner = CardResHelper::GetCardCornerRes(cardType, IsBigState, names.corner);
    auto faces = std::make_shared<const CardFaces>(
        CardFaces{GetUseCardRes(names.front), GetUseCardRes(names.function), GetUseCardRes(names.corner)});
    // Not kept, so that the missing pictures are reported whenever they are asked for.
    if (hasFront && hasCorner) m_Faces.emplace(cardType, faces);
    return faces;
}

// The first entry of `CardSortMap` for the type wins; without one the caller's `cardSort` is used.
// With an entry of key 5 and Value 30, type 5 sorts at 30, while a type that is not listed and
// comes with 7 stays at 7.
int CardTableMgr::GetCardSort(int cardType, int cardSort) const {
    const auto found = std::ranges::find(CardSortMap, cardType, &SortMapInfo::key);
    return found == CardSortMap.end() ? cardSort : found->Value;
}

void CardTableMgr::PlayBgAnim(const std::string& name) {
    AnimationHelper::PlayAnimation(Need(BgAnimation, *this, "BgAnimation"), name, true);
}

// The mask is optional. It is switched when its state differs, so repeated calls leave it alone.
void CardTableMgr::SetTopMaskState(bool isShow) {
    if (!TopMaskTrans) return;
    GameObject& mask = TopMaskTrans->GetGameObject();
    if (mask.ActiveSelf() != isShow) mask.SetActive(isShow);
}

// The pool.

Handle<Card> CardTableMgr::CreatePooledCard() {
    // New cards start under the node where released cards wait; `InstantiateCard` moves them out
    // from there.
    const Handle<Card> card = Instantiate(Need(CardTemplate, *this, "CardTemplate"), CardObjPoolNode);
    // Used before its object is first active: the card reads its size on waking.
    card->Wake();
    return card;
}

// Gives back a card that is switched on, face down and filled with `info`. It is in neither the
// pile nor the temporary list yet: the caller has to place it and pass it to `DespawnCard` or
// `DespawnTmpCard`, or `ClearDiscardPipe` will not find it.
Handle<Card> CardTableMgr::InstantiateCard(const Ref<CardInfo>& info, bool isShowOtherBack, Handle<Transform> parent) {
    if (parent.IsNull()) parent = Need(DiscardPivot, *this, "DiscardPivot");
    Handle<Card> card = _cardInstCachePool.Get();
    // The pool may hold a card that was destroyed meanwhile; each try takes one out, or makes a new one.
    while (!card) card = _cardInstCachePool.Get();
    // The counterpart of `OnGivenBackToPool` in `OnCardReleased`. `DestroyCard` relies on
    // `IsInPool` to tell a waiting card from one in play.
    card->OnTakenFromPool();
    card->GetTransform().SetParent(parent, false);
    card->SetCardInfo(info);
    card->GetGameObject().SetActive(true);
    card->ReadyRes(isShowOtherBack);
    card->DrawBack(true, false);
    return card;
}

// Brings a released card back to the template's state, so its next use starts like a new card.
// Without a pool node, or with a dead card, nothing is done.
void CardTableMgr::OnCardReleased(const Handle<Card>& card) {
    if (!CardObjPoolNode || !card) return;
    card->OnGivenBackToPool();
    card->SetCardInfo(nullptr);
    const Card& model = Need(CardTemplate, *this, "CardTemplate");
    Transform& transform = card->GetTransform();
    // The local values are set after the move to the new parent, because they are relative to it.
    // Position, tilt, scale and size may all differ from the template by now: `RecoverDiscard`,
    // for one, tilts and resizes its cards.
    transform.SetParent(CardObjPoolNode, false);
    transform.SetLocalPosition(model.GetTransform().LocalPosition());
    transform.SetLocalRotation(model.GetTransform().LocalRotation());
    transform.SetLocalScale(model.GetTransform().LocalScale());
    if (model.RtSelf && card->RtSelf) card->RtSelf->SetSizeDelta(model.RtSelf->SizeDelta());
    card->GetGameObject().SetActive(false);
}

// A dead card, or one that is in the pool already, is passed over, so destroying a card twice does
// not put it in the pool twice. If recycling is off or the pool does not take the card, its object
// is destroyed.
void CardTableMgr::DestroyCard(const Handle<Card>& c) {
    if (!c || c->IsInPool()) return;
    if (_autoRecycleCardInst && _cardInstCachePool.Release(c)) return;
    Destroy(c->GetGameObject());
}

void CardTableMgr::PreCreateCardInst(int /*size*/) {
    // Static, so there may be no table. Without a pool node the new cards would have nowhere to
    // wait.
    if (!instance || !instance->CardObjPoolNode) return;
    instance->_cardInstCachePool.PreCreate(POOL_CAPACITY);
}

// The discard pile and the temporary cards.

void CardTableMgr::DespawnCard(const Handle<Card>& card) {
    // The card stays visible and in the scene. It is just listed at the back of the pile, which
    // makes it the top card; it reaches the pool later, through `DestroyCard`.
    if (!card) return;
    Statics()._discardSet.push_back(card);
    // A card played from the temporary list leaves that list, or `DestoryTmpCard` could destroy it
    // while it lies on the pile.
    if (const auto found = std::ranges::find(Statics()._tmpDiscardSet, card); found != Statics()._tmpDiscardSet.end()) {
        Statics()._tmpDiscardSet.erase(found);
    }
}

// Nothing checks for a card that is listed already, so a second call lists it twice.
void CardTableMgr::DespawnTmpCard(const Handle<Card>& card) {
    if (card) Statics()._tmpDiscardSet.push_back(card);
}

// A uid that no temporary card has is passed over in silence.
void CardTableMgr::DespawnTmpCard(int uid) {
    const auto found = FindByUid(Statics()._tmpDiscardSet, uid);
    // A copy of the handle goes in, because `DespawnCard` erases the very element that `found`
    // points at.
    if (found != Statics()._tmpDiscardSet.end()) DespawnCard(Handle<Card>(*found));
}

// Searches the pile first, then the temporary cards; a card in a hand is not found here. The card
// stays in its list.
Handle<Card> CardTableMgr::PeekCard(int cardUid) const {
    if (const auto found = FindByUid(Statics()._discardSet, cardUid); found != Statics()._discardSet.end())
        return *found;
    if (const auto found = FindByUid(Statics()._tmpDiscardSet, cardUid); found != Statics()._tmpDiscardSet.end())
        return *found;
    return nullptr;
}

// Dead cards are dropped first, so that the back of the list is a live card. The card stays on the
// pile.
Handle<Card> CardTableMgr::PeekCardOnTop() const {
    DropDead(Statics()._discardSet);
    return Statics()._discardSet.empty() ? nullptr : Statics()._discardSet.back();
}

// Runs from the back, and reads the list again at each step, because destroying a card may run
// scripts that change it. If the list has shrunk below `i`, the step is passed over.
void CardTableMgr::DestoryTmpCard(int cardUid) {
    for (size_t i = Statics()._tmpDiscardSet.size(); i-- > 0;) {
        if (i >= Statics()._tmpDiscardSet.size()) continue;
        // Copied, since the `erase` below removes the element. The card leaves the list before it
        // is destroyed, so code that runs meanwhile no longer finds it there.
        const Handle<Card> card = Statics()._tmpDiscardSet[i];
        if (!card || !card->GetCardInfo() || card->GetCardInfo()->CardUid != cardUid) continue;
        Statics()._tmpDiscardSet.erase(Statics()._tmpDiscardSet.begin() + static_cast<ptrdiff_t>(i));
        DestroyCard(card);
    }
}

// Counts live cards; the dead ones are taken off the pile on the way.
int CardTableMgr::GetDiscardStackCt() {
    DropDead(Statics()._discardSet);
    return static_cast<int>(Statics()._discardSet.size());
}

// Sorts the pile, bottom first, into cards that may go back to a hand, cards to destroy now and
// cards to destroy later. Take six cards with the second in use. The first goes (6 > 3), the
// second is marked, the third and fourth go (5 > 3 and 4 > 3), and the last two stay as
// `WaitDestory` because 6 - 3 is no longer above 3. Three cards remain.
void CardTableMgr::CheckUnUsedCards(const std::vector<int>& usedUids) {
    waitDestoryList.clear();
    DropDead(Statics()._discardSet);
    const int count = static_cast<int>(Statics()._discardSet.size());
    for (const Handle<Card>& card : Statics()._discardSet) {
        // A card without info counts as uid 0, so it is kept for use just when `usedUids` holds a
        // 0.
        const int uid = card->GetCardInfo() ? card->GetCardInfo()->CardUid : 0;
        if (std::ranges::find(usedUids, uid) != usedUids.end()) {
            // This state is what `GetCanBackCardList` looks for later.
            card->SetCardState(EnumCardState::CanBeBack);
        } else if (count - static_cast<int>(waitDestoryList.size()) > kKeptPileCards) {
            waitDestoryList.push_back(card);
        } else {
            card->SetCardState(EnumCardState::WaitDestory);
        }
    }
    // A second pass, because erasing from the pile inside the loop above would break its
    // iterators.
    for (const Handle<Card>& card : waitDestoryList) {
        std::erase(Statics()._discardSet, card);
        DestroyCard(card);
    }
}

// Takes the cards that `CheckUnUsedCards` marked off the pile and hangs them under the fly pivot.
// The result is a member that the next call clears, so a caller must be done with it, or copy it,
// by then.
const std::vector<Handle<Card>>& CardTableMgr::GetCanBackCardList() {
    waitBackList.clear();
    DropDead(Statics()._discardSet);
    if (Statics()._discardSet.empty()) return waitBackList;
    // Read before the loop, which may take the top card itself off the pile.
    const Handle<Card> top = Statics()._discardSet.back();
    Vector3 tilt = top->GetTransform().LocalEulerAngles();
    // Each returned card gets the mirrored tilt of the top card: a top at 10 degrees gives -10.
    tilt.z = -tilt.z;
    RectTransform& flyPivot = Need(DiscardFlyPivot, *this, "DiscardFlyPivot");
    // Goes from the top down, so the topmost returned card comes first in the result. Erasing at
    // `i` does not shift the lower entries that are still to be visited.
    for (size_t i = Statics()._discardSet.size(); i-- > 0;) {
        const Handle<Card> card = Statics()._discardSet[i];
        if (card->GetCardState() != EnumCardState::CanBeBack) continue;
        Statics()._discardSet.erase(Statics()._discardSet.begin() + static_cast<ptrdiff_t>(i));
        waitBackList.push_back(card);
        // `true` keeps the card where it is in the world. Making each lower card the first sibling
        // puts it before those taken earlier, so the siblings keep the order of the pile.
        card->GetTransform().SetParent(flyPivot, true);
        card->GetTransform().SetAsFirstSibling();
        card->GetTransform().SetLocalEulerAngles(tilt);
    }
    // The top card moves along even if it stays in `_discardSet`, so that it shares a parent with
    // the cards that were beneath it.
    if (!waitBackList.empty() && top) top->GetTransform().SetParent(flyPivot, true);
    return waitBackList;
}

void CardTableMgr::ClearDiscardPipe() {
    // Taken first: destroying a card may run scripts that add to the lists.
    auto temporary = std::exchange(Statics()._tmpDiscardSet, {});
    auto pile = std::exchange(Statics()._discardSet, {});
    // 0 stands for no timer. Cancelling a pending one keeps `OnFirstCardShown` from starting the
    // game after the pile has been cleared.
    if (const int tick = std::exchange(Statics()._randomCardTick, 0); tick != 0) TickMgr::UnRegisterTick(tick);
    // Destroying needs a table for its pool. Without one the handles are just forgotten.
    if (instance) {
        for (const Handle<Card>& card : temporary) instance->DestroyCard(card);
        for (const Handle<Card>& card : pile) instance->DestroyCard(card);
    }
    // The lists keep their room for the next round, unless the scripts have begun new ones meanwhile.
    const auto keepRoom = [](std::vector<Handle<Card>>& taken, std::vector<Handle<Card>>& list) {
        // `clear` drops the handles but keeps the capacity, which the swap then hands back to the
        // shared list. A list that has been filled meanwhile is left as it is.
        taken.clear();
        if (list.empty()) list.swap(taken);
    };
    keepRoom(temporary, Statics()._tmpDiscardSet);
    keepRoom(pile, Statics()._discardSet);
    if (!instance) return;
    ClearBuffEff(instance->MidBuffBackPivot);
    ClearBuffEff(instance->MidBuffForwardPivot);
}

// The children are copied into handles first, because unloading effects may change the child list
// during the walk. Effects are unloaded by owner, child by child, and the pivot itself stays.
void CardTableMgr::ClearBuffEff(const Handle<Transform>& pivot) {
    if (!pivot) return;
    std::vector<Handle<GameObject>> children;
    for (const Ref<GameObject>& child : pivot->GetGameObject().Children()) children.emplace_back(child);
    for (const Handle<GameObject>& child : children) FXEffectManager::Instance().UnloadFXByOwner(Value(child));
}

// Throws when there is no table, but gives a null handle when the table has no effect player.
// Callers that need one use `EffectPlayer`, which throws in both cases.
Handle<CardEffect> CardTableMgr::GetCardEffectIns() {
    return Current()._cardEffect;
}

CardEffect& CardTableMgr::EffectPlayer() {
    const Handle<CardEffect> player = GetCardEffectIns();
    if (!player) throw NullReferenceError("the card table has no effect player");
    return *player;
}

// The board holds one list for the seats, made with four zeros at the first update. In the dive
// course seat 3 writes entry 2; elsewhere each seat writes entry 0. An existing list is changed in
// place, so others that share it see the new number. The old value is not used.
void CardTableMgr::UpdatePipeTrapCt(int playerIdx, int /*oldValue*/, int newValue) {
    auto counts = GetTimelineArg<TableBlackboard::IntList>(EffectArgName::PipeTrapCt);
    if (!counts) counts = std::make_shared<std::vector<int>>(4);
    At(*counts, IsDiveCourse ? playerIdx - 1 : 0) = newValue;
    SetTimelineArg(EffectArgName::PipeTrapCt, std::move(counts));
}

// Static and usable without a table: each step that needs one tests for it. The pile is cleared
// before the pool is emptied, because the pile's cards may go back to the pool and are then
// destroyed with the rest.
void CardTableMgr::OnGameEnd() {
    if (instance && instance->CardPipeTrapStackCt) instance->CardPipeTrapStackCt->SetLocalScale(Vector3(0));
    if (instance && instance->_cardEffect) instance->_cardEffect->ClearAllEffect();
    ClearDiscardPipe();
    EmojiControl::DestroyTexPool();
    // Unless `_autoClearPool` is set, the waiting cards stay for the next game.
    if (!instance || !instance->_autoClearPool) return;
    SimpleObjectPool<Handle<Card>>& pool = instance->_cardInstCachePool;
    // The cards are all taken out before the first is destroyed. The pool's size is asked before
    // each `Get`, since `Get` on an empty pool would make a new card and the loop would not end.
    std::vector<Handle<Card>> pooled;
    while (pool.GetPoolSize() > 0) pooled.push_back(pool.Get());
    for (const Handle<Card>& card : pooled) {
        if (card) Destroy(card->GetGameObject());
    }
}

// Flies the first card of a game from the draw pile to the discard pivot. The card has uid -1 and
// player -1, as it comes from no seat.
void CardTableMgr::RandomCard2Table(int cardType) {
    const Ref<CardInfo> info = Make<CardInfo>(cardType, std::vector<EnumBuff>(), -1, -1);
    const Handle<Card> card = InstantiateCard(info, false);
    RectTransform& pivot = Need(DiscardPivot, *this, "DiscardPivot");
    RectTransform& rect = Need(card->RtSelf, *card, "RtSelf");
    // The start is set in world space, and `SetParent` with `true` keeps it, so the flight begins
    // at the draw pile's anchor.
    rect.SetPosition(Need(CardPipeAnchor, *this, "CardPipeAnchor").Position());
    rect.SetParent(pivot, true);
    rect.SetSizeDelta(card->NormalSize);
    CardRandomMove2Table(rect, pivot, kFirstCardFlight, nullptr, 0, kFirstCardAngle);
    // Listed while it is still in the air, so it is already the top card for `PeekCardOnTop`, and
    // `ClearDiscardPipe` can remove it in mid-flight.
    DespawnCard(card);
    // The timer's id is kept so that `ClearDiscardPipe` can cancel it. The card is captured as a
    // handle, which may be dead when the timer fires.
    Statics()._randomCardTick =
        TickMgr::RegisterTick(Bind(this, [card](CardTableMgr& self, int) { self.OnFirstCardShown(card); }),
                              kFirstCardDelay, EnumTickType::Once);
}

// Turns the first card over and starts the game.
void CardTableMgr::OnFirstCardShown(Handle<Card> card) {
    // The timer runs once and is done, so there is nothing left to cancel. This happens before the
    // test of the card, or a dead card would leave a stale id behind.
    Statics()._randomCardTick = 0;
    if (!card) return;
    card->PlayCardInit();
    card->DrawBack(false, false);
    // Set before the scripts are told, so that they already see a started game.
    GameStart = true;
    CallLuaGameplayInterface("OnStateAnimEnd");
}

// Rebuilds one entry of the pile. Calls have to come from the bottom up, as each one puts its card
// on top; `idx` runs from 1 to `len`, and the entry with `idx == len` is the top.
void CardTableMgr::RecoverDiscard(int siteId, int playerIdx, int idx, int len, int cardUid, int oriCardType,
                                  int lastCardType, int col, bool devourFlag, bool changeCol) {
    const Ref<CardInfo> info = Make<CardInfo>(oriCardType, std::vector<EnumBuff>(), cardUid, playerIdx);
    const bool isTop = idx == len;
    bool isShowOtherBack = false;
    // A mirror card gets its buff wherever it lies, but just the top one also takes the type it
    // copied and the other back. This must be done before `InstantiateCard`, which hands `info` to
    // the card and readies its pictures.
    if (info->CheckIdMirrorCard()) {
        info->BuffList.push_back(EnumBuff::Mirror);
        if (isTop) {
            info->CardMirrorType = lastCardType;
            isShowOtherBack = true;
        }
    }
    const Handle<Card> card = InstantiateCard(info, isShowOtherBack);
    DespawnCard(card);
    const Handle<zib::PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(siteId);
    card->PlayerTable = hand;
    card->ReadyHightRes(false);
    RectTransform& rect = Need(card->RtSelf, *card, "RtSelf");
    // `DefSize` is the card's size at the scale of its player's hand: 100 by 140 at a `CardScale`
    // of 0.5 gives 50 by 70. The card on the pile is set to `NormalSize` further down. Without a
    // hand `DefSize` is not touched.
    if (hand) {
        rect.SetSizeDelta(rect.SizeDelta() * hand->CardScale);
        card->DefSize = rect.SizeDelta();
    }
    if (info->CheckIsJellyFishCard()) card->SetDelayShowJellyFishAnim(col);
    // `InstantiateCard` leaves the card face down, so it is turned here, before it may take
    // another colour.
    card->DrawBack(false, false);
    if (changeCol) card->DrawColor(col);
    // `false` gives up the world place; position, scale, size and tilt are then set afresh under
    // the discard pivot.
    rect.SetParent(Need(DiscardPivot, *this, "DiscardPivot"), false);
    rect.SetLocalPosition({});
    rect.SetLocalScale(Vector3(1));
    rect.SetSizeDelta(card->NormalSize);
    // Even entries lean by 10 degrees and odd ones by -10, so each card crosses the one beneath
    // it.
    rect.SetLocalEulerAngles({0, 0, idx % 2 == 0 ? kRecoveredTilt : -kRecoveredTilt});
    if (isTop && devourFlag) {
        card->SetTopLayer(false, "Dialog", -8888);
        // Tested here instead of using `EffectPlayer`, which would throw: a table without an
        // effect player still gets its pile back.
        if (const Handle<CardEffect> effects = GetCardEffectIns()) effects->ShowBuffTimeLine(EnumBuff::Devour, true);
    }
    // A resumed game has no first card to wait for, so the flag is set directly and
    // `OnStateAnimEnd` is not sent.
    GameStart = true;
}

// Whatever the script returns is dropped.
void CardTableMgr::PlayCardEffect(int site, int buffsInt) {
    CallLuaGameplayInterfaceAndRet("DoPlayCardEffect", site, buffsInt);
}

// The seats' anchors.

Handle<RectTransform> CardTableMgr::GetCardPipeAnchorTrans(int playerIdx) const {
    // Both tests must hold: outside the dive course, or for a number that is no seat, the shared
    // anchor is used. Seat 1 reads entry 0.
    if (IsDiveCourse && IsSeat(playerIdx))
        return NeedAt(CardDivePipeAnchorList, playerIdx - 1, *this, "CardDivePipeAnchorList");
    return CardPipeAnchor;
}

// The same choice for the pile itself, with `CardPipePivot` as the shared one.
Handle<RectTransform> CardTableMgr::GetCardDivePipeTrans(int playerIdx) const {
    if (IsDiveCourse && IsSeat(playerIdx)) return NeedAt(CardDivePipeList, playerIdx - 1, *this, "CardDivePipeList");
    return CardPipePivot;
}

// There is no separate field to fall back on here, so entry 0 stands in for the shared clown. The
// list therefore needs at least one entry in other courses too.
Handle<GameObject> CardTableMgr::GetCardDiveClownGo(int playerIdx) const {
    const int entry = IsDiveCourse && IsSeat(playerIdx) ? playerIdx - 1 : 0;
    return NeedAt(CardDiveClownList, entry, *this, "CardDiveClownList");
}

// Picks the same entry as `GetCardDiveClownGo`, so the two lists have to be in the same order.
Handle<Text> CardTableMgr::GetCardDiveClownTxt(int playerIdx) const {
    const int entry = IsDiveCourse && IsSeat(playerIdx) ? playerIdx - 1 : 0;
    return NeedAt(CardDiveClownTxtList, entry, *this, "CardDiveClownTxtList");
}

// The expand controls of the local hand.

PlayerTable& CardTableMgr::LocalHand() {
    // The hand is looked up at each call instead of being kept, so a replaced hand is picked up.
    // Callers get a reference and need no null test.
    const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(PlayerTable::LOCAL_SEAT);
    if (!hand) throw NullReferenceError("seat {0} has no hand", PlayerTable::LOCAL_SEAT);
    return *hand;
}

// The two paging buttons are switched off whatever `isShow` says. They come on when
// `ChangeCardContractState` expands the hand.
void CardTableMgr::SetSelfCardCtrlState(bool isShow) {
    if (SelfCardCtrlPivot) SelfCardCtrlPivot->GetGameObject().SetActive(isShow);
    SetCardBtnLeftState(false);
    SetCardBtnRightState(false);
}

void CardTableMgr::SetCardBtnLeftState(bool isShow) {
    if (SelfCardCtrlBtnLeft) SelfCardCtrlBtnLeft->GetGameObject().SetActive(isShow);
}

void CardTableMgr::SetCardBtnRightState(bool isShow) {
    if (SelfCardCtrlBtnRight) SelfCardCtrlBtnRight->GetGameObject().SetActive(isShow);
}

// Reads `CardExpandState`, so the flag has to be changed before this is called.
void CardTableMgr::UpdateBtnCardStateImg() {
    if (!BtnCardStateImg) return;
    KeyedBinders::UGUIImageLoadSprite(BtnCardStateImg, CardExpandState ? ExpandCardBtnImg : NotExpandCardBtnImg,
                                      Value(Handle<CardTableMgr>(this)));
}

// Flips the flag first, because the picture and both paging buttons follow it. Expanding also
// resets the paging with `ChangeCardContractNum(true, true)`; collapsing does not. The layout
// comes last, so that it sees the new state.
void CardTableMgr::ChangeCardContractState() {
    CardExpandState = !CardExpandState;
    UpdateBtnCardStateImg();
    SetCardBtnLeftState(CardExpandState);
    SetCardBtnRightState(CardExpandState);
    PlayerTable& hand = LocalHand();
    if (CardExpandState) {
        hand.ChangeCardContractNum(true, true);
        CallLuaGameplayInterface("TryShowCardExpandTip");
    }
    hand.ArrangeCards(0.2f, true, false, nullptr, false);
}

// The first argument of `ChangeCardContractNum` is the direction, `false` for left and `true` for
// right. The second is `true` just when the hand is being expanded. The hand has to be laid out
// again afterwards for the step to show.
void CardTableMgr::OnCardBtnLeftClick() {
    PlayerTable& hand = LocalHand();
    hand.ChangeCardContractNum(false, false);
    hand.ArrangeCards(0.2f, true, false, nullptr, false);
}

void CardTableMgr::OnCardBtnRightClick() {
    PlayerTable& hand = LocalHand();
    hand.ChangeCardContractNum(true, false);
    hand.ArrangeCards(0.2f, true, false, nullptr, false);
}

// The number is cleared before the layout, so a call that comes back here meanwhile returns at
// once. A hand that is gone, or no longer has a selected card, is not laid out.
void CardTableMgr::ResetCardSelectAloneState() {
    if (SelectPlayerTableIdx == 0) return;
    const Handle<PlayerTable> selected = PlayerTable::GetPlayerTabBySiteId(SelectPlayerTableIdx);
    SelectPlayerTableIdx = 0;
    if (selected && selected->GetSelectedState()) selected->ArrangeCards(0.2f, false, false, nullptr, false);
}

// The quoted names are what the fields are published under. They are plain strings, so renaming a
// member in C++ does not rename them.
void SortMapInfo::Describe(Class<SortMapInfo>& type) {
    type.Summary("The sort key to use for one card type.")
        .StoredField("key", &SortMapInfo::key)
        .Doc("The card type.")
        .StoredField("Value", &SortMapInfo::Value)
        .Doc("The type's sort key in a sorted hand.");
}

// The times are all in seconds and `offestY` is in pixels; a new field should state its unit in
// its text in the same way.
void BackAnimInfo::Describe(Class<BackAnimInfo>& type) {
    type.Summary("How cards fly back from the pile.")
        .StoredField("upTime", &BackAnimInfo::upTime)
        .Doc("Seconds that a returned card takes to rise off the pile and turn straight.")
        .StoredField("downTime", &BackAnimInfo::downTime)
        .Doc("Seconds that a returned card takes to settle into the middle row after its rise.")
        .StoredField("animTime", &BackAnimInfo::animTime)
        .Doc("Seconds that a returned card plays its turn in the middle row.")
        .StoredField("nextStep", &BackAnimInfo::nextStep)
        .Doc("Seconds between one returned card and the next.")
        .StoredField("gatherWait", &BackAnimInfo::gatherWait)
        .Doc("Seconds to wait, once every card is back in the middle, before they fly into the hand.")
        .StoredField("offestY", &BackAnimInfo::offestY)
        .Doc("How far above the middle row, in pixels, the returned cards stand.")
        .StoredField("backUpCure", &BackAnimInfo::backUpCure)
        .Doc("The easing of a returned card's rise; nil for the tween's own.");
}

// Publishes the table's fields and methods under one name. The braces after a method are defaults
// for its last parameters: `SetCourseViewInfo` may be called without `isBig` and `isDive`, and
// `InstantiateCard` without `parent`. `DespawnTmpCard` is published twice under one name, and
// `Overload` picks which C++ function each entry means.
void CardTableMgr::Describe(Class<CardTableMgr>& type) {
    using M = CardTableMgr;
    type.Summary(
            "The one manager of the card table, on the table's root object. It pools the card objects, keeps the "
            "discard pile and the temporary cards, holds the seats' draw-pile anchors, the course's card resources and "
            "the expand controls of the local hand, deals the first card of a game and rebuilds the pile of a game "
            "that is resumed.")
        .StaticProperty("Instance", &M::Instance)
        .Doc("The published manager, or nil; it never makes one.")
        .StoredField("CardSortMap", &M::CardSortMap)
        .Doc("The order of the card types in a sorted hand.")
        .StoredField("CardTemplate", &M::CardTemplate)
        .Doc("The card that every card of the table is copied from.")
        .MustBeSet()
        .StoredField("CardPipe", &M::CardPipe)
        .Doc("The draw pile.")
        .MustBeSet()
        .StoredField("CardPipePivot", &M::CardPipePivot)
        .Doc("Where drawn cards start from.")
        .MustBeSet()
        .StoredField("CardPipeAnchor", &M::CardPipeAnchor)
        .Doc("Where the pile's top card lies.")
        .MustBeSet()
        .StoredField("CardPipeTrapStackCt", &M::CardPipeTrapStackCt)
        .Doc("Shows how many traps are stacked on the pile.")
        .StoredField("DrawColorPivot", &M::DrawColorPivot)
        .Doc("Where the colour check of a draw shows.")
        .StoredField("DiscardPivot", &M::DiscardPivot)
        .Doc("The played pile: played cards land here.")
        .MustBeSet()
        .StoredField("DiscardAllPivot", &M::DiscardAllPivot)
        .Doc("Where a discarded hand goes.")
        .MustBeSet()
        .StoredField("DiscardFlyPivot", &M::DiscardFlyPivot)
        .Doc("The way that played cards fly to the pile.")
        .MustBeSet()
        .StoredField("TopMaskTrans", &M::TopMaskTrans)
        .Doc("A mask above the table, shown while a choice is made.")
        .StoredField("PassColorPivot", &M::PassColorPivot)
        .Doc("Where the passed colour shows, and moves to the seat it goes to.")
        .StoredField("PassColorAnim", &M::PassColorAnim)
        .Doc("Plays the passed colour's animation.")
        .StoredField("PassColorSpineGo", &M::PassColorSpineGo)
        .Doc("The skeleton of the passed colour.")
        .Stored("PassColorSpineGoPos", &M::PassColorSpineGoPos)
        .Doc("Where the passed colour's skeleton stood before its flight, in its parent's space.")
        .StoredField("PassColorMoveControlPoints", &M::PassColorMoveControlPoints)
        .Doc("The Bezier control points of the passed colour's flight, by seat.")
        .StoredField("CardDivePipeList", &M::CardDivePipeList)
        .Doc("The dive course's piles, by seat.")
        .StoredField("CardDivePipeAnchorList", &M::CardDivePipeAnchorList)
        .Doc("The top cards of the dive course's piles, by seat.")
        .StoredField("CardDiveClownList", &M::CardDiveClownList)
        .Doc("The dive course's clowns, by seat.")
        .StoredField("CardDiveClownTxtList", &M::CardDiveClownTxtList)
        .Doc("The dive course's clowns' counts, by seat.")
        .StoredField("MidBuffBackPivot", &M::MidBuffBackPivot)
        .Doc("Behind the cards in the middle, where buffs show.")
        .StoredField("MidBuffForwardPivot", &M::MidBuffForwardPivot)
        .Doc("In front of the cards in the middle, where buffs show.")
        .StoredField("PlayCardEffectPivot", &M::PlayCardEffectPivot)
        .Doc("Where the effects of a play show.")
        .StoredField("InteractiveControlPivot", &M::InteractiveControlPivot)
        .Doc("Where the effects that one seat sends another fly.")
        .StoredField("BgAnimation", &M::BgAnimation)
        .Doc("The table's background animation.")
        .Field("CardFrontPrefix", &M::CardFrontPrefix)
        .Doc("Where the course's card fronts lie, as `SetCourseViewInfo` set it.")
        .Field("CardBackPath", &M::CardBackPath)
        .Doc("The picture of the local hand's backs.")
        .Field("CardBackOtherPath", &M::CardBackOtherPath)
        .Doc("The picture of the other seats' backs.")
        .Field("CardHightPath", &M::CardHightPath)
        .Doc("The local hand's highlight.")
        .Field("CardHightOtherPath", &M::CardHightOtherPath)
        .Doc("The other seats' highlight.")
        .Field("GameStart", &M::GameStart)
        .Doc("True once the first card of the pile has landed.")
        .Field("PlayCardSpeed", &M::PlayCardSpeed)
        .Doc("How fast a play flies, as `SetCourseViewInfo` set it.")
        .Field("CardUsePrefix", &M::CardUsePrefix)
        .Doc("The atlas of the course's cards.")
        .Field("IsBigState", &M::IsBigState)
        .Doc("Whether the course shows large cards.")
        .Field("IsDiveCourse", &M::IsDiveCourse)
        .Doc("Whether this is the dive course, with a pile for each seat.")
        .StoredField("CardObjPoolNode", &M::CardObjPoolNode)
        .Doc("Where cards that are not in play wait, switched off.")
        .Stored("_autoRecycleCardInst", &M::_autoRecycleCardInst)
        .Doc("Kept with the template; the pool does not read it.")
        .Stored("_autoClearPool", &M::_autoClearPool)
        .Doc("Kept with the template; the pool does not read it.")
        .StoredField("SelfCardCtrlPivot", &M::SelfCardCtrlPivot)
        .Doc("The buttons that page through a long local hand.")
        .StoredField("SelfCardCtrlBtnLeft", &M::SelfCardCtrlBtnLeft)
        .Doc("Pages the local hand to the left.")
        .StoredField("SelfCardCtrlBtnRight", &M::SelfCardCtrlBtnRight)
        .Doc("Pages the local hand to the right.")
        .StoredField("BtnCardStateImg", &M::BtnCardStateImg)
        .Doc("The image of the button that expands and collapses the local hand.")
        .StoredField("ExpandCardBtnImg", &M::ExpandCardBtnImg)
        .Doc("The picture of the expand button while the hand is expanded.")
        .StoredField("NotExpandCardBtnImg", &M::NotExpandCardBtnImg)
        .Doc("The picture of the expand button while the hand is collapsed.")
        .Field("CardExpandState", &M::CardExpandState)
        .Doc("Whether the local hand is expanded, for paging through it.")
        .Field("SelectPlayerTableIdx", &M::SelectPlayerTableIdx)
        .Doc("The seat whose card is shown alone; 0 for none.")
        .StoredField("backAnimInfo", &M::backAnimInfo)
        .Doc("How cards that come back from the pile fly into a hand.")
        .Constant("SpaceMinCt", SpaceMinCt)
        .Doc("The fewest steps that a fan's range is divided into, so that a small hand does not spread too far.")
        .Method("SetCourseViewInfo", &M::SetCourseViewInfo, {false, false})
        .Doc(
            "Chooses the course's cards: the atlas of fronts, the local and the other backs, the speed of a play, "
            "large cards and the dive course.",
            {"cardFront", "cardBack", "cardBackOther", "playCardSpeed", "isBig", "isDive"})
        .Method("GetUseCardRes", &M::GetUseCardRes)
        .Doc("The path of the picture `res` in the course's atlas.", {"res"})
        .Method("GetCardSort", &M::GetCardSort)
        .Doc("Where a card type goes in a sorted hand.", {"cardType", "cardSort"})
        .Method("GetRect", &M::GetRect)
        .Doc("The table's own rect transform.")
        .Method("PlayBgAnim", &M::PlayBgAnim)
        .Doc("Plays the background animation of that name.", {"name"})
        .Method("SetTopMaskState", &M::SetTopMaskState)
        .Doc("Shows or hides the mask above the table.", {"isShow"})
        .Static("OnGameEnd", &M::OnGameEnd)
        .Doc("Stops what the table is showing when a game ends.")
        .Static("GetCardEffectIns", &M::GetCardEffectIns)
        .Doc("The table's effect player.")
        .Method("UpdatePipeTrapCt", &M::UpdatePipeTrapCt)
        .Doc(
            "Puts the seat's trap count on the board: the seat's own entry in the diving course, the first one "
            "elsewhere.",
            {"playerIdx", "oldValue", "newValue"})
        .Method("InstantiateCard", &M::InstantiateCard, {nullptr})
        .Doc("Face down, under `parent` or else the discard pivot.", {"info", "isShowOtherBack", "parent"})
        .Method("DestroyCard", &M::DestroyCard)
        .Doc("Destroys the card, without the pool.", {"c"})
        .Static("PreCreateCardInst", &M::PreCreateCardInst)
        .Doc("Fills the pool to its capacity, whatever the size asked for.", {"size"})
        .Method("DespawnCard", &M::DespawnCard)
        .Doc("Puts the card back in the pool.", {"card"})
        .Method("DespawnTmpCard", Overload<const Handle<Card>&>(&M::DespawnTmpCard))
        .Doc("Sets the card aside as temporary, until it is played or destroyed.", {"card"})
        .Method("DespawnTmpCard", Overload<int>(&M::DespawnTmpCard))
        .Doc("Moves the temporary card of that uid onto the played pile.", {"uid"})
        .Method("PeekCard", &M::PeekCard)
        .Doc("The card of that uid, wherever it is; nil when there is none.", {"cardUid"})
        .Method("PeekCardOnTop", &M::PeekCardOnTop)
        .Doc("The card on top of the played pile.")
        .Method("DestoryTmpCard", &M::DestoryTmpCard)
        .Doc("Destroys every temporary card of that uid.", {"cardUid"})
        .Static("GetDiscardStackCt", &M::GetDiscardStackCt)
        .Doc("How many cards the played pile holds.")
        .Method("CheckUnUsedCards", &M::CheckUnUsedCards)
        .Doc("Marks the cards in use, and destroys the others from the bottom while more than three would stay.",
             {"usedUids"})
        .Static("ClearDiscardPipe", &M::ClearDiscardPipe)
        .Doc("Empties the played pile.")
        .Method("RandomCard2Table", &M::RandomCard2Table)
        .Doc("Turns the first card of the pile; its landing is reported as `OnStateAnimEnd` with no kind.",
             {"cardType"})
        .Method("RecoverDiscard", &M::RecoverDiscard)
        .Doc("Puts a card of a resumed game back on the played pile: entry `idx` of `len`, the last one on top.",
             {"siteId", "playerIdx", "idx", "len", "cardUid", "oriCardType", "lastCardType", "col", "devourFlag",
              "changeCol"})
        .Method("PlayCardEffect", &M::PlayCardEffect)
        .Doc("Asks the scripts to show a play's buffs, as `DoPlayCardEffect`.", {"site", "buffsInt"})
        .Method("GetCardPipeAnchorTrans", &M::GetCardPipeAnchorTrans)
        .Doc("Where the seat's top card of the pile lies: its own in the dive course, `CardPipeAnchor` elsewhere.",
             {"playerIdx"})
        .Method("GetCardDivePipeTrans", &M::GetCardDivePipeTrans)
        .Doc("The seat's pile in the dive course; elsewhere `CardPipePivot`.", {"playerIdx"})
        .Method("GetCardDiveClownGo", &M::GetCardDiveClownGo)
        .Doc("The seat's clown in the dive course; elsewhere the first one.", {"playerIdx"})
        .Method("GetCardDiveClownTxt", &M::GetCardDiveClownTxt)
        .Doc("The count of the seat's clown in the dive course; elsewhere the first one's.", {"playerIdx"})
        .Method("SetSelfCardCtrlState", &M::SetSelfCardCtrlState)
        .Doc("Shows or hides the buttons that page the local hand.", {"isShow"})
        .Method("SetCardBtnLeftState", &M::SetCardBtnLeftState)
        .Doc("Shows or hides the left paging button.", {"isShow"})
        .Method("SetCardBtnRightState", &M::SetCardBtnRightState)
        .Doc("Shows or hides the right paging button.", {"isShow"})
        .Method("UpdateBtnCardStateImg", &M::UpdateBtnCardStateImg)
        .Doc("Shows the expand button's picture for `CardExpandState`.")
        .Method("ChangeCardContractState", &M::ChangeCardContractState)
        .Doc("Expands or collapses the local hand, changes the button's picture and lays the hand out again.")
        .Method("OnCardBtnLeftClick", &M::OnCardBtnLeftClick)
        .Doc("Pages the local hand to the left.")
        .Method("OnCardBtnRightClick", &M::OnCardBtnRightClick)
        .Doc("Pages the local hand to the right.")
        .Method("ResetCardSelectAloneState", &M::ResetCardSelectAloneState)
        .Doc("Puts back a card that was shown alone.");
    // The remaining groups are added to the same `type`, so they appear as members of this one
    // class. `DescribeInteractive` adds the effects between seats and the snapshots.
    DescribeQueries(type);
    DescribeGeometry(type);
    DescribeEffects(type);
    DescribeInteractive(type);
}

// The first card of a game is reported with none of these kinds: `OnFirstCardShown` sends
// `OnStateAnimEnd` without an argument.
KILN_ENUM(CardTableMgr::EnumRoomAnimType, ePlayCard, eAddCard, eDisCardAll, eChooseColor);
KILN_ENUM_SUMMARY(CardTableMgr::EnumRoomAnimType, "What `OnStateAnimEnd` reports the end of, as its first argument.",
                  "ePlayCard: A played card has landed on the pile (for a card whose `CardPlayAnimEndEvent` is set).",
                  "eAddCard: Drawn or returned cards have reached the hand; the draw's cause follows.",
                  "eDisCardAll: A discard-all has fallen onto the pile; its reason follows.",
                  "eChooseColor: A colour choice; the table never reports it itself.");
// Both records are used by fields of the table, `CardSortMap` and `backAnimInfo`, and are
// registered along with it.
KILN_CLASS(SortMapInfo);
KILN_CLASS(BackAnimInfo);
KILN_CLASS(CardTableMgr, Behaviour);

}  // namespace zib
