/*
 * Runs one card at the table: its state, the local player's taps and drags, its pictures, its
 * place in the hand and its animator. Play input is gated by state and seat, then `Ask` puts the
 * question to the scripts, and a refused play ends in `ReturnSelf`. That return goes to
 * `dragOriginPos` and `originEuler`, which both a layout and the start of a drag write. Pictures
 * and materials are requested with the card as owner, so `OnDestroy` can drop them together. Cards
 * are reused: giving one back stops what still runs, taking one out resets flags that the last use
 * left.
 */
#include "table/card.h"

#include "core/config/build_config.h"
#include "core/tasks/tick_mgr.h"
#include "effects/fx/fx_effect_manager.h"
#include "effects/movers/bezier_move.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/events/pointer_event_data.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/tween/transform_tweens.h"
#include "resources/resource_manager.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/template_fields.h"
#include "ui/keyed_binders.h"
#include "ui/library/layout_library.h"
#include "ui/sorting/render_layer_util.h"

namespace zib {

using namespace kiln;

namespace {

constexpr uint32_t kTimeoutTipDelay = 5000;
// The share of the remaining way that the card covers on a drag event: for a target held 100 to
// the right it goes to 70, then 91, so it trails a little instead of snapping.
constexpr float kDragFollow = 0.7f;
constexpr float kReturnTime = 0.2f;
constexpr float kJumpFade = 0.1f;
constexpr float kPropRiseY = 500;
constexpr float kPropRiseTime = 0.833f;
// A marker value, not a real order: `SetTopLayer` replaces it with the sibling index plus
// `kOrderAboveSiblings`, so the child at index 3 gets 113 and siblings keep their order among
// themselves.
constexpr int kOwnOrder = -8888;
constexpr int kOrderAboveSiblings = 110;

enum MoveType { kPropMove = 1, kJumpMove = 2, kSelectMove = 3 };

bool TakesInput(EnumCardState state) {
    return state == EnumCardState::InHand || state == EnumCardState::Raised;
}

void SetActive(const Component* component, bool active) {
    if (component && component->GetGameObject().ActiveSelf() != active) component->GetGameObject().SetActive(active);
}

}  // namespace

// Data and state.

zib::CardInfo& Card::Info() const {
    // Fails with the object's path in the message instead of dereferencing null. Drawing the front
    // and the questions that carry a uid come through here, so the record must be set before them.
    if (!_cardInfo) throw NullReferenceError("{0} has no card record", GetGameObject().Path());
    return *_cardInfo;
}

void Card::SetCardState(EnumCardState state) {
    // The state is mirrored into two animator flags. Both are written on each change, so leaving a
    // state clears its flag: going from `Dragging` to `InHand` turns `s_ParamId_IsDragPlay` false
    // without a separate call.
    _cardState = state;
    SetBool(s_ParamId_IsFromMiddle, state == EnumCardState::InCatch2See);
    SetBool(s_ParamId_IsDragPlay, state == EnumCardState::Dragging);
}

void Card::SetIsHighlight(bool value) {
    // The image follows `value` for any seat, but the timeout hint belongs to the local hand
    // alone. Turning the highlight off cancels the waiting timer and sets the animator's leave
    // flag, which `OnTimeoutTip` clears again before it triggers the next hint.
    if (_hasDestroyed) return;
    if (IsSelfCard()) {
        if (!value) {
            CancelTimeoutTip();
            SetBool(s_ParamId_LeavePlayCardTimeoutTip, true);
        } else if (_playCardTimeoutTipTick <= 0) {
            // One hint for one wait: a repeated highlight keeps the timer that runs.
            _playCardTimeoutTipTick = TickMgr::RegisterTick(ForThisUse([](Card& self, int) { self.OnTimeoutTip(); }),
                                                            kTimeoutTipDelay, EnumTickType::Once);
        }
    }
    _isHighlight = value;
    if (ImgHighlight) ImgHighlight->SetEnabled(value);
}

void Card::CancelTimeoutTip() {
    // A positive id means that a timer is waiting, and −1 that none is. `SetIsHighlight` relies on
    // this to decide whether to register one, so the id must be reset whenever the timer ends.
    if (_playCardTimeoutTipTick > 0) TickMgr::UnRegisterTick(_playCardTimeoutTipTick);
    _playCardTimeoutTipTick = -1;
}

void Card::OnTimeoutTip() {
    // The tick has fired, but its id is still held. If it were not forgotten here, another
    // `SetIsHighlight(true)` would take the spent timer for a waiting one and register nothing.
    CancelTimeoutTip();
    if (!_animator) return;
    SetBool(s_ParamId_LeavePlayCardTimeoutTip, false);
    SetTrigger(s_ParamId_PlayCardTimeoutTip);
}

bool Card::IsSelfCard() const {
    // Before `::` the compiler looks only for names that can contain others, such as types and
    // namespaces, so `PlayerTable::LOCAL_SEAT` finds the class although the member of the same
    // name hides it elsewhere. A card without a hand does not count as the local player's.
    return PlayerTable && PlayerTable->SiteIdx == PlayerTable::LOCAL_SEAT;
}

void Card::SetUseState(bool canUse) {
    CanUse = canUse;
    if (blackTopMask) blackTopMask->SetActive(!canUse);
}

int Card::CompareTo(const Value& obj) const {
    const auto* const other = dynamic_cast<const Card*>(obj.GetObject());
    if (!other) {
        Log::Error("obj is not card");
        return 1;
    }
    return PlayerTable::CompareCard(*this, *other);
}

int Card::SeatOfCard() const {
    // The hand comes first; the record's seat is the fallback for a card that no hand holds, as
    // after `OnGivenBackToPool`. With neither, seat 0 is used.
    if (PlayerTable) return PlayerTable->SiteIdx;
    return _cardInfo ? _cardInfo->PlayerIdx : 0;
}

bool Card::Ask(const char* query, bool withUid) const {
    // Without a uid the question concerns the seat alone and works for a card with no record; with
    // one, `Info` throws when the record is missing.
    if (withUid) return CardTableMgr::CallLuaGameplayInterface(query, SeatOfCard(), Info().CardUid);
    return CardTableMgr::CallLuaGameplayInterface(query, SeatOfCard());
}

// Input.

void Card::OnClick() {
    if (!CanUse) return;
    // Showing alone is tried before the seat and state tests, so it works for cards of other seats
    // too. The tests after it admit only a local card in `InHand` or `Raised`. An item that waits
    // for a card then takes the click ahead of a play, without asking about the turn.
    if (CheckCanShowAlone()) {
        if (PlayerTable) PlayerTable->ArrangeSelectCard(this, 0.1f);
        return;
    }
    if (!IsSelfCard() || !TakesInput(_cardState)) return;
    if (propState == EnumPropState::ChangeCard) {
        TryPropCardSelect();
    } else if (CanPlay()) {
        TryPlayCard();
    }
}

bool Card::CheckCanShowAlone() const {
    if (Ask("IsPlayerTurn", false)) return false;
    if (Ask("CheckPlayerIsInGrab", false)) return false;
    return Ask("IsSameTeam", false);
}

bool Card::CanPlay() const {
    // Either the turn or the right to grab is enough, and the grab is asked about just when the
    // turn answers no. The final say is still `CanPlayCard`, with this card's uid.
    if (!Ask("IsPlayerTurn", false) && !Ask("IsCanGrab", false)) return false;
    return Ask("CanPlayCard", true);
}

void Card::TryPlayCard() {
    // Success moves nothing here: the card stays where it is and keeps its state. A refusal brings
    // it back, also after a plain click, since `ArrangeSelf` has filled in the slot that
    // `ReturnSelf` uses.
    if (!Ask("TryPlayCard", true)) ReturnSelf();
}

void Card::TryPropCardSelect() {
    Ask("TryPropCardSelect", true);
}

void Card::OnBeginDrag(PointerEventData& eventData) {
    const Handle<CardTableMgr> table = CardTableMgr::Instance();
    // `IsSelfCard` also proves that `PlayerTable` is set, which the jump call below needs.
    // `TakesInput` keeps a second drag from starting while the state is `Dragging`.
    if (_hasDestroyed || !IsSelfCard() || !table || !table->GameStart || !TakesInput(_cardState)) return;
    if (propState == EnumPropState::ChangeCard) PlayerTable->SetCardJumpAnim(false);
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");
    dragOriginPos = rect.AnchoredPosition();
    originEuler = rect.LocalEulerAngles();
    originMouse = eventData.position;
    SetCardState(EnumCardState::Dragging);
}

void Card::OnDrag(PointerEventData& eventData) {
    // Covers a drag that `OnBeginDrag` did not admit as well as one that a layout has ended.
    if (_cardState != EnumCardState::Dragging || _hasDestroyed) return;
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");
    // Measured from the drag's start rather than added up event by event, so no error builds up: a
    // pointer that went from 300 to 340 gives 40, and the card heads for its origin plus 40.
    posDiff = eventData.position - originMouse;
    rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), dragOriginPos + posDiff, kDragFollow));
}

void Card::OnEndDrag(PointerEventData&) {
    if (_cardState != EnumCardState::Dragging) return;
    const Handle<CardTableMgr> table = CardTableMgr::Instance();
    if (table && table->SelfCardCtrlPivot && table->GetRect()) {
        RectTransform& space = *table->GetRect();
        // Both points are brought into the table rect's space, so that they can be compared
        // wherever the card hangs. With a threshold of 100 and the line at −200, a card at −90 is
        // 110 above it and passes, while one at −100 does not, as the test is strict.
        const auto pivot = UILayoutLibrary::WorldToUILocalPosition(space, table->SelfCardCtrlPivot->Position());
        const auto self = UILayoutLibrary::WorldToUILocalPosition(space, GetTransform().Position());
        if (pivot && self && self->y - pivot->y > _dragThreshold) {
            if (propState == EnumPropState::ChangeCard) return TryPropCardSelect();
            if (CanPlay()) return TryPlayCard();
        }
    }
    // Reached when the card was let go too low, when a table node or a conversion is missing, and
    // when `CanPlay` answers no; a refused play returns through `TryPlayCard` instead.
    ReturnSelf();
}

void Card::ReturnSelf() {
    if (_hasDestroyed) return;
    SetCardState(EnumCardState::InHand);
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");
    // The position tween is kept so that a new return or a layout can stop it before starting its
    // own move; two of them would pull the card to different places.
    cardMoveTween.Kill();
    cardMoveTween = TweenAnchoredPosition(rect, dragOriginPos, kReturnTime);
    TweenLocalRotation(rect, originEuler, kReturnTime);
    // The three tweens last equally long, so the end of the scale stands for the end of the
    // return. The item's state and the hand are tested then and not now, since both may change on
    // the way.
    TweenScale(rect, Vector3(1), kReturnTime).OnComplete(ForThisUse([](Card& self) {
        if (self.propState == EnumPropState::ChangeCard && self.PlayerTable) self.PlayerTable->SetCardJumpAnim(true);
    }));
}

void Card::ClearCardMoveTween() {
    cardMoveTween.Kill();
    cardMoveTween = nullptr;
}

// Drawing.

void Card::LoadFace(Handle<Image> image, const std::string& name) {
    // Uses the same slot memory as `DrawFront`, so after `DrawColor` has replaced the front, the
    // next `DrawFront` sees another path and loads the type's own picture again.
    LoadSpriteOnce(image, CardTableMgr::Current().GetUseCardRes(name));
}

void Card::LoadSpriteOnce(const Handle<Image>& image, const std::string& path) {
    if (!image) return;
    // The image is matched by handle to a slot in `m_FacePaths`, numbered by this array: back 0,
    // front 1, sign 2, corner 3. An image outside the four is requested on each call without being
    // remembered.
    const Handle<Image>* const faces[] = {&ImgBack, &ImgFront, &ImgFunc, &ImgCorner};
    const auto slot = std::ranges::find_if(faces, [&](const Handle<Image>* face) { return *face == image; });
    const Value owner(Handle<Card>(this));
    if (slot == std::end(faces)) return KeyedBinders::LoadSprite(*image, path, owner);
    // One reference for each face: a card that comes back from the pool asks again for what it shows already. It
    // asks once more when other code has loaded another picture into the face since.
    std::string& held = m_FacePaths[static_cast<size_t>(slot - std::begin(faces))];
    if (held == path && KeyedBinders::IsLatestRequest(image->GetGameObject(), KeyInfoType::Sprite, path)) return;
    // The old reference goes before the new request, also when the path is the same but another
    // picture has been loaded over it, so the slot keeps holding one.
    if (!held.empty()) ResourceManager::Instance().DestroyOrCancelAsset(held, owner);
    held = path;
    KeyedBinders::LoadSprite(*image, path, owner);
}

void Card::ReadyRes(bool isShowOtherBack) {
    const CardTableMgr& table = CardTableMgr::Current();
    LoadSpriteOnce(ImgBack, isShowOtherBack ? table.CardBackOtherPath : table.CardBackPath);
    DrawFront();
}

void Card::DrawFront() {
    const auto faces = CardTableMgr::Current().FacesOf(Info().GetCardViewType());
    LoadSpriteOnce(ImgFront, faces->front);
    LoadSpriteOnce(ImgFunc, faces->function);
    LoadSpriteOnce(ImgCorner, faces->corner);
    CheckLuckyFlag(0);
    CheckHungrySeagullFlag();
    CheckBingoFlag();
}

void Card::DrawBack(bool isBack, bool showBoth) {
    // Sets which faces are visible, and draws the front anew only when a card marked face down is
    // turned up. A second call with the same arguments finds `IsBack` false and skips that draw.
    // With `showBoth` both images stay on.
    if (_hasDestroyed) return;
    LoadBuffFx(EnumBuff::None);
    if (Info().CheckIsJellyFishCard()) {
        AddJellyFishCardEffect();
        DrawJellyFishStateFront();
    }
    SetActive(ImgBack.Get(), isBack || showBoth);
    SetActive(ImgFront.Get(), !isBack || showBoth);
    if (IsBack && !isBack) {
        DrawFront();
        IsBack = false;
        DrawJellyFishStateFront();
    }
    // Tested after the visibility above is set, so the mirror reacts just when the front ends up
    // shown: turned up, or with both faces on.
    if (Info().CardMirrorType > 0 && _mirrorAnimator && ImgFront && ImgFront->GetGameObject().ActiveSelf()) {
        _mirrorAnimator->SetTrigger(s_ParamId_Changed);
    }
}

void Card::DrawColor(int col) {
    LoadFace(ImgFront, Format("card_front_Bg_{0}.png", col));
}

void Card::SetCardsNum(bool isShow, int cardsNum, bool showAnim) {
    if (TxtCardsNum) {
        SetActive(TxtCardsNum.Get(), isShow);
        if (isShow) TxtCardsNum->SetText(std::to_string(cardsNum));
    }
    // The trigger depends neither on the label nor on `isShow`: hiding the number with `showAnim`
    // true still fires it, which is why the reset in `OnTakenFromPool` passes false.
    if (showAnim) SetTrigger(s_ParamId_CardNum);
}

void Card::ReadyHightRes(bool forceTop) {
    if (!ImgHighlight) return;
    const CardTableMgr& table = CardTableMgr::Current();
    const std::string& path = IsSelfCard() || forceTop ? table.CardHightPath : table.CardHightOtherPath;
    // The path is remembered when it is requested, not when it has loaded, so a repeat during
    // loading does not ask twice. When a call finds that the card has changed between the local
    // hand and another seat, it releases the old path before asking for the other, so the card
    // holds one highlight material at a time.
    if (path == m_HighlightPath) return;
    if (!m_HighlightPath.empty())
        ResourceManager::Instance().DestroyOrCancelAsset(m_HighlightPath, Value(Handle<Card>(this)));
    m_HighlightPath = path;
    // The material alone: the highlight shows only while the card is highlighted.
    ResourceManager::Instance().GetAsset<Material>(
        path, Value(Handle<Card>(this)),
        ForThisUse([](Card& self, const Ref<Material>& material) { self.OnHightLoaded(material); }));
}

void Card::OnHightLoaded(const Ref<Material>& material) {
    if (material && ImgHighlight) ImgHighlight->SetMaterial(material);
}

void Card::SetTopLayer(bool reset, const std::string& sortLayer, int orderLayer) {
    // `std::exchange` also clears the flag, so a second reset does nothing. On a reset the layer
    // and the order are not used.
    if (reset) {
        // Only a sorting of the card's own is dropped: a forced release would also take an authored canvas.
        if (std::exchange(m_HasOwnSorting, false)) RenderLayerUtil::Instance().RemoveRenderLayer(GetGameObject(), true);
        return;
    }
    const int order = orderLayer == kOwnOrder ? GetTransform().SiblingIndex() + kOrderAboveSiblings : orderLayer;
    RenderLayerUtil::Instance().ModifyRenderLayer(GetGameObject(), sortLayer, order, false);
    m_HasOwnSorting = true;
}

// The edge markers of a collapsed hand.

void Card::ShowContractMarker(const ContractMarker& marker) {
    // The marker is a set of pointers to members, so the left and right edges share this code
    // while each keeps its own node, path and id. An id of 0 or less means that the edge has no
    // effect yet; with a positive one the call just switches the node on.
    const Handle<Transform>& parent = this->*marker.parent;
    if (this->*marker.effectId <= 0) {
        RequestEffect({marker.effectId}, this->*marker.path, Value(parent), Vector3(), Vector3(1),
                      [](Card&, int, GameObject& effect) {
                          if (RectTransform* const rect = effect.FindRectTransform()) {
                              rect->SetOffsetMin({});
                              rect->SetOffsetMax({});
                          }
                      });
    }
    // Done outside the branch, because a marker loaded earlier may have been hidden by
    // `HideCardContractFxPivot`, which keeps the id.
    if (parent) parent->GetGameObject().SetActive(true);
}

void Card::ShowLeftCardContractFx() {
    ShowContractMarker({&Card::CardContractLeftFxPath, &Card::CardContractLeftFxTrans, &Card::_CardContractLeftFxId});
}

void Card::ShowRightCardContractFx() {
    ShowContractMarker(
        {&Card::CardContractRightFxPath, &Card::CardContractRightFxTrans, &Card::_CardContractRightFxId});
}

void Card::HideCardContractFxPivot() {
    SetActive(CardContractLeftFxTrans.Get(), false);
    SetActive(CardContractRightFxTrans.Get(), false);
}

void Card::UnloadAllCardContractFx() {
    // Forgotten too, or a marker shown later would count as loaded and never come.
    UnloadEffect(_CardContractLeftFxId);
    UnloadEffect(_CardContractRightFxId);
}

// Arranging in the hand.

void Card::ArrangeSelf(Vector3 angle, Vector3 pos, float duration, bool active) {
    GetGameObject().SetActive(active);
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");
    // The slot is noted before the card gets there, so a return that starts during the tween, or
    // without any drag, ends at the new place.
    dragOriginPos = {pos.x, pos.y};
    originEuler = angle;
    if (RealButton) RealButton->SetInteractable(true);
    SetUseState(true);
    // Ends a drag in progress: the card moves to its slot, and the remaining events of the gesture
    // no longer find the state `Dragging`, so letting go plays nothing.
    if (_cardState == EnumCardState::Dragging) SetCardState(EnumCardState::InHand);
    const bool flyingIn = _cardState == EnumCardState::Tween2Table;
    if (flyingIn) {
        // A card on its way in keeps its arrival time: a flight of 0.5 seconds with 0.2 gone
        // leaves 0.3 for the new tweens, whatever `duration` was passed. With both running, the
        // turn's remainder wins, being read last; with neither, the argument stands.
        for (Tween* flight : {&_anchorPosTweener, &_localRotaTweener}) {
            if (!flight->IsActive()) continue;
            duration = flight->Duration() - flight->Elapsed();
            flight->Kill();
        }
    }
    // The tweens of an earlier layout would go on writing once these end, and take the card back there.
    m_ArrangeMove.Kill();
    m_ArrangeTurn.Kill();
    Tween move;
    // A curved flight is bent to the new end rather than replaced by a straight tween. `move` then
    // stays empty, so the code below tests it before attaching a callback.
    if (_bezierMove && _bezierMove->IsMoving()) {
        _bezierMove->ChangeEndPoint({pos.x, pos.y, 0});
    } else {
        ClearCardMoveTween();
        move = TweenAnchoredPosition(rect, {pos.x, pos.y}, duration);
    }
    const Tween turn = TweenLocalRotation(rect, angle, duration);
    m_ArrangeMove = move;
    m_ArrangeTurn = turn;
    switch (CardContractType) {
        case EnumCardContractType::Right: ShowRightCardContractFx(); break;
        case EnumCardContractType::Left: ShowLeftCardContractFx(); break;
        case EnumCardContractType::None: HideCardContractFxPivot(); break;
    }
    if (flyingIn) {
        if (move) {
            // The new tweens take the place of the killed flight, so another layout before the
            // landing again finds an active tween and reads the time left from it. Completion
            // empties the handles, so a later layout does not read a finished flight.
            _anchorPosTweener = move;
            move.OnComplete(ForThisUse([](Card& self) { self._anchorPosTweener = nullptr; }));
        }
        _localRotaTweener = turn;
        turn.OnComplete(ForThisUse([](Card& self) { self._localRotaTweener = nullptr; }));
    } else {
        // A plain layout writes the active flag once more at its end, so a change of visibility
        // made during the tween is overwritten with the one asked for here.
        turn.OnComplete(ForThisUse([active](Card& self) { self.GetGameObject().SetActive(active); }));
    }
}

// Animator moves.

Animator* Card::CardAnimator() const {
    return _animator.Get();
}

void Card::SetTrigger(AnimatorId name) const {
    if (Animator* const animator = CardAnimator()) animator->SetTrigger(name);
}

void Card::SetBool(AnimatorId name, bool value) const {
    if (Animator* const animator = CardAnimator()) animator->SetBool(name, value);
}

void Card::SetInteger(AnimatorId name, int value) const {
    if (Animator* const animator = CardAnimator()) animator->SetInteger(name, value);
}

void Card::PlayCardInit() {
    if (_hasDestroyed) return;
    SetBool(s_ParamId_DiscardFloatingEnd, false);
    SetTrigger(s_ParamId_Init);
    SetCardState(EnumCardState::InInit);
    CardContractType = EnumCardContractType::None;
    SetUseState(true);
}

void Card::InitAnimatorParam(bool defShow) {
    if (_hasDestroyed) return;
    // Written before the early return, so it also reaches a card without a hand. The seat and mode
    // are sent only for a shown card that has a hand; otherwise the animator keeps the values it
    // had.
    SetBool(s_ParamId_ScaleHide, !defShow);
    if (!defShow || !PlayerTable) return;
    SetBool(s_ParamId_HasTeammate, !PlayerTable->Is1V1);
    SetBool(s_ParamId_IsSingleMode, PlayerTable->IsSingleMode);
    SetInteger(s_ParamId_SiteIdx, PlayerTable->SiteIdx);
}

void Card::PlayCardCatchAnim(bool isForcedCatch, int curBatchCount, int siteIdx) {
    if (_hasDestroyed) return;
    // The seat comes from the argument and not from `PlayerTable`, so the draw can play before the
    // card has a hand.
    if (Animator* const animator = CardAnimator(); animator && animator->GetInteger(s_ParamId_SiteIdx) != siteIdx) {
        animator->SetInteger(s_ParamId_SiteIdx, siteIdx);
    }
    SetInteger(s_ParamId_CatchCount, curBatchCount);
    SetBool(s_ParamId_IsForceCatch, isForcedCatch);
    SetTrigger(s_ParamId_Catch);
}

void Card::PlayCardMid2HandAnim(int siteIdx) {
    if (_hasDestroyed) return;
    if (Animator* const animator = CardAnimator(); animator && animator->GetInteger(s_ParamId_SiteIdx) != siteIdx) {
        animator->SetInteger(s_ParamId_SiteIdx, siteIdx);
    }
    // Fires the same trigger as the draw, but with the teammate flag forced off instead of taken
    // from the table as in `InitAnimatorParam`. The batch count and the forced flag keep their
    // last values.
    SetBool(s_ParamId_HasTeammate, false);
    SetBool(s_ParamId_IsSingleMode, PlayerTable && PlayerTable->IsSingleMode);
    SetTrigger(s_ParamId_Catch);
}

void Card::PlayCardConfirm2Hand() {
    if (!_hasDestroyed) SetTrigger(s_ParamId_Catch2See2Hand);
}

void Card::PlayCardJumpAnim(bool isJump) {
    if (_hasDestroyed) return;
    // Ending the hop fires the trigger that also takes a shown card into the hand. Starting it
    // blends straight into the looping state over 0.1 seconds, without relying on a trigger.
    if (!isJump) return PlayCardConfirm2Hand();
    SetInteger(s_ParamId_MoveType, kJumpMove);
    if (Animator* const animator = CardAnimator()) animator->CrossFadeInFixedTime(kSelectableLoopState, kJumpFade);
}

void Card::PlayCardSelAnim(bool isSelect, float duration, Vector3 endPos) {
    if (_hasDestroyed) return;
    SetUseState(true);
    // The choice is over either way, so input no longer goes to the item. For a chosen card,
    // `InPropProcess` then keeps it from being played or dragged until the state changes.
    propState = EnumPropState::None;
    if (!isSelect) {
        SetCardState(EnumCardState::InHand);
        return PlayCardConfirm2Hand();
    }
    SetCardState(EnumCardState::InPropProcess);
    SetInteger(s_ParamId_MoveType, kSelectMove);
    SetTrigger(s_ParamId_RiseUp);
    Transform& transform = GetTransform();
    // Stops the transform's other tweens, else a layout or a return still running would pull
    // against the rise.
    Tween::KillAllOf(transform);
    transform.SetLocalRotation(Quaternion());
    TweenPosition(transform, endPos, duration);
}

void Card::PlaySelCardUseAnim() {
    if (!_hasDestroyed) SetTrigger(s_ParamId_SelectUse);
}

void Card::PlayChangeCardAnim() {
    if (!_hasDestroyed) SetTrigger(s_ParamId_DoChange);
}

void Card::PlayDrawColAnim(bool isShow) {
    if (!_hasDestroyed) SetTrigger(isShow ? s_ParamId_DrawColShow : s_ParamId_DrawColHide);
}

void Card::PlayRationAnim() {
    if (!_hasDestroyed) SetTrigger(s_ParamId_DoRation);
}

void Card::ShowPropCardUpAnim() {
    if (_hasDestroyed) return;
    SetInteger(s_ParamId_MoveType, kPropMove);
    SetTrigger(s_ParamId_RiseUp);
    // Earlier tweens would fight over the position. Only the height is animated, to local y 500,
    // so the card keeps its x while it rises.
    Tween::KillAllOf(GetTransform());
    TweenLocalMoveY(GetTransform(), kPropRiseY, kPropRiseTime);
}

void Card::ShowPropCardDownAnim() {
    if (_hasDestroyed) return;
    // Clears the flag that `InitAnimatorParam(false)` sets. Nothing is tweened here: the lowering
    // is left to the animator.
    SetBool(s_ParamId_ScaleHide, false);
    SetInteger(s_ParamId_MoveType, kPropMove);
    SetTrigger(s_ParamId_Decline);
}

void Card::ShowGrabCardAnim() {
    SetTrigger(s_ParamId_GrabCardState);
}

void Card::ResetCardIdleAnim() {
    SetTrigger(s_ParamId_Idle);
}

void Card::PlayBackCardAnim(int idx) {
    // Comparing with 0 rather than 1 keeps negative odd numbers right, as −3 % 2 is −1 in C++.
    // Index 3 fires the first trigger, indexes 0 and 4 the second.
    SetTrigger(idx % 2 != 0 ? s_ParamId_PlayReturnRotPos3 : s_ParamId_PlayRetrunRotPos4);
}

void Card::DoSeaGullSkillAnim() {
    SetTrigger(s_ParamId_SeagullSkill);
}

void Card::DoOctopusesSkillAnim(int state) {
    SetInteger(s_ParamId_ChangeCardState, state);
    SetTrigger(s_ParamId_OctopusesSkill);
}

// Life.

void Card::OnWake() {
    _hasDestroyed = false;
    // A rect that is already set is kept. It must be settled before the lines below, as the bezier
    // mover and `DefSize` are both read from it; without a rect both stay as they were.
    if (!RtSelf) RtSelf = GetGameObject().FindRectTransform();
    if (RtSelf) _bezierMove = RtSelf->GetComponent<BezierMove>();
    _animator = GetComponent<Animator>();
    _animation = GetComponentInChildren<Animation>(true);
    if (_animation) _animation->SetEnabled(false);
    if (RtSelf) DefSize = RtSelf->GetRect().Size();
    buffEffMap.clear();
    HideIceCreamEffect("");
    RemoveJellyFishCardEffect();
}

void Card::OnDestroy() {
    // Effects go first, then the mark makes later calls return early, and last the assets are
    // released by owner. `LoadSpriteOnce` and `ReadyHightRes` name the card as owner, so the face
    // pictures and the highlight's material go with it.
    UnloadAllEffects();
    _mirrorAnimator = nullptr;
    _discardAllMoveEndTrigger.clear();
    _buff = EnumBuff::None;
    _hasDestroyed = true;
    ResourceManager::Instance().DestroyOrCancelAllAsset(Value(Handle<Card>(this)));
}

void Card::OnTakenFromPool() {
    // Raised at both ends of a use, so a number noted during one use differs from that of the stay
    // in the pool and of the next use.
    ++m_Use;
    m_InPool = false;
    // Flags and names left by the last use would otherwise show up on a different card. The state
    // is not among them: `PlayCardInit` sets it.
    DiscardDestory = false;
    _CardPlayAnimEndEvent = false;
    ShowPassColorTxtAnim = false;
    _buff = EnumBuff::None;
    _playCardIndex = 0;
    _preDiscardDoneTS = 0;
    propState = EnumPropState::None;
    CardContractType = EnumCardContractType::None;
    _isHighlight = false;
    if (ImgHighlight) ImgHighlight->SetEnabled(false);
    _JellyShowColor = -1;
    RecordCurIceCreamAnimName.clear();
    _DelayShowIceCreamAnimName.clear();
    _discardAllMoveEndTrigger.clear();
    IsBack = false;
    SetUseState(true);
    // The last use may have shown the hand's size.
    SetCardsNum(false, 0, false);
}

void Card::OnGivenBackToPool() {
    ++m_Use;
    m_InPool = true;
    Tween::KillAllOf(GetTransform());
    // Emptying the handles as well keeps the next use from starting out with tweens of this one.
    for (Tween* tween : {&cardMoveTween, &_anchorPosTweener, &_localRotaTweener, &_scaleTweener, &_sizeTweener}) {
        tween->Kill();
        *tween = nullptr;
    }
    if (_bezierMove) _bezierMove->StopMove();
    // Called directly because `SetIsHighlight(false)` would cancel the timer just for a card of
    // the local hand.
    CancelTimeoutTip();
    CancelTimer(m_LandingTimer);
    UnloadAllEffects();
    _mirrorAnimator = nullptr;
    SetTopLayer(true, "Dialog", kOwnOrder);
    // From here on `IsSelfCard` is false and `SeatOfCard` falls back to the record.
    PlayerTable = nullptr;
}

// Registers members under the names by which others reach them, so changing a string breaks its
// users without a compile error. Properties go through their setters, so writing `CardState` also
// updates the animator flags. A plain field is bare storage: writing `CanUse` leaves the mask
// alone, which is what `SetUseState` is for. The argument names in braces follow each method's
// parameters in order.
void Card::Describe(Class<Card>& type) {
    type.Summary(
            "One card on the table: its faces, its animator and state, the local player's click and drag play, the "
            "highlight with its play-timeout hint, and the effects that it wears. It decides no rule: it asks the "
            "scripts through the table's query channel.")
        .Property("CardInfo", &Card::GetCardInfo, &Card::SetCardInfo)
        .Doc("The card's data: its type, its uid and its buffs.")
        .Property("CardState", &Card::GetCardState, &Card::SetCardState)
        .Doc("Where the card stands: in the hand, flying, on the pile, ...")
        .Property("CardPlayAnimEndEvent", &Card::GetCardPlayAnimEndEvent, &Card::SetCardPlayAnimEndEvent)
        .Doc("When true, the card's landing on the pile reports `OnStateAnimEnd` for a play to the scripts.")
        .Property("IsHighlight", &Card::GetIsHighlight, &Card::SetIsHighlight)
        .Doc("The card is lit and raised.")
        .StoredField("RtSelf", &Card::RtSelf)
        .Doc("The card's rect; found on the card's object when the template leaves it out.")
        .Field("PlayerTable", &Card::PlayerTable)
        .Doc("The hand that holds the card.")
        .StoredField("NormalSize", &Card::NormalSize)
        .Doc(
            "The card's size in pixels on the pile and in the middle rows; 148 by 235 unless the template says "
            "otherwise.")
        .StoredField("_dragThreshold", &Card::_dragThreshold)
        .Doc("How far up, in pixels, a dragged card must go past the table's play line to be played.")
        .StoredField("BackFxTrans", &Card::BackFxTrans)
        .Doc("The node behind the card's faces that effects may sit under.")
        .StoredField("TopFxTrans", &Card::TopFxTrans)
        .Doc("The node in front of the card's faces that effects may sit under.")
        .StoredField("ImgFront", &Card::ImgFront)
        .Doc("The image of the card's front, its colour's background.")
        .StoredField("ImgFunc", &Card::ImgFunc)
        .Doc("The image of the card's sign, the middle of its front.")
        .StoredField("ImgBack", &Card::ImgBack)
        .Doc("The image of the card's back.")
        .StoredField("ImgCorner", &Card::ImgCorner)
        .Doc("The image of the number or sign in the card's corner.")
        .StoredField("ImgHighlight", &Card::ImgHighlight)
        .Doc("The glow shown while the card is highlighted.")
        .StoredField("ImgBuff", &Card::ImgBuff)
        .Doc("The image that shows a buff on the card.")
        .StoredField("blackTopMask", &Card::blackTopMask)
        .Doc("The dark cover shown while the card cannot be used.")
        .StoredField("BuffParent", &Card::BuffParent)
        .Doc("The node that the buffs' effects load under.")
        .Field("CanUse", &Card::CanUse)
        .Doc("False while the card is dimmed and ignores clicks.")
        .Field("IsBack", &Card::IsBack)
        .Doc("The card is face down.")
        .StoredField("TxtCardsNum", &Card::TxtCardsNum)
        .Doc("The label on the card that shows how many cards a hand holds.")
        .StoredField("drawColorScale", &Card::drawColorScale)
        .Doc("How much larger than `NormalSize` the card shows in the middle row.")
        .Field("DiscardDestory", &Card::DiscardDestory)
        .Doc("When true, the card is destroyed once it lands on the pile, instead of staying there.")
        .StoredField("LuckyFlag", &Card::LuckyFlag)
        .Doc("The lucky mark, shown when `IsLuckyNumberCard` answers true.")
        .StoredField("LuckyEff", &Card::LuckyEff)
        .Doc("The path of the lucky mark's effect.")
        .Field("LuckEffId", &Card::LuckEffId)
        .Doc("The id of the lucky mark's effect; 0 while none is loaded.")
        .StoredField("HungrySeagullFlag", &Card::HungrySeagullFlag)
        .Doc("The seagull's food mark, shown when `GetHungrySeagullFoodId` answers an effect's path.")
        .Field("HungrySeagullEffId", &Card::HungrySeagullEffId)
        .Doc("The id of the seagull's food mark's effect; 0 while none is loaded.")
        .StoredField("BingoFlag", &Card::BingoFlag)
        .Doc("The bingo mark, shown when `GetBingoId` answers an effect's path.")
        .Field("BingoEffId", &Card::BingoEffId)
        .Doc("The id of the bingo mark's effect; 0 while none is loaded.")
        .StoredField("chainFlayDelayRatio", &Card::chainFlayDelayRatio)
        .Doc("The share of a middle row's move time after which the chain buff's seed flies off.")
        .StoredField("BuffFxPathMap", &Card::BuffFxPathMap)
        .Doc("The effect's path for each buff that shows one, by `EnumBuff`.")
        .StaticField("s_DiscardNegativeAngle", &Card::s_DiscardNegativeAngle)
        .Doc("Whether the next card played tilts left on the pile; it alternates with each play.")
        .Field("DefSize", &Card::DefSize)
        .Doc("The card's size at rest in a hand, read from its rect when it comes to the table.")
        .Field("originEuler", &Card::originEuler)
        .Doc("The card's rotation, in degrees, in the hand; a returned card takes it back.")
        .Field("originMouse", &Card::originMouse)
        .Doc("The pointer's screen point when the drag began.")
        .Field("dragOriginPos", &Card::dragOriginPos)
        .Doc("Where the card stood in the hand, the point that a drag starts from and a returned card goes back to.")
        .Field("propState", &Card::propState)
        .Doc("`ChangeCard` while the hand chooses a card for an item.")
        .StoredField("JellyCardMat", &Card::JellyCardMat)
        .Doc("The jellyfish effect's material paths, one format per colour from 1; `{0}` takes a variant from 1 to 4.")
        .StoredField("JellyFxPath", &Card::JellyFxPath)
        .Doc("The path of the jellyfish card's effect.")
        .Field("buffEffMap", &Card::buffEffMap)
        .Doc("The effect ids of the buffs whose effects are loaded, by `EnumBuff`.")
        .StoredField("ConvertCoinEff", &Card::ConvertCoinEff)
        .Doc("The path of the coin effect shown when the card turns into coins.")
        .StoredField("ConvertCoinTxt", &Card::ConvertCoinTxt)
        .Doc("The path of the label effect that says how many cards became coins.")
        .StoredField("IceCreamBuffFx", &Card::IceCreamBuffFx)
        .Doc("The path of the ice-cream state's effect.")
        .Field("RecordCurIceCreamAnimName", &Card::RecordCurIceCreamAnimName)
        .Doc("The ice-cream state that the card shows now, by its animation's name; empty for none.")
        .StoredField("RealButton", &Card::RealButton)
        .Doc("The button that takes the card's clicks; it stops taking them while the card flies to the pile.")
        .StoredField("CrapIntervelTime", &Card::CrapIntervelTime)
        .Doc(
            "Seconds that each further card of a batch coming from the middle waits longer before it shows in the "
            "hand.")
        .Field("CardContractType", &Card::CardContractType)
        .Doc("Which edge marker the card shows when the hand is laid out, an `EnumCardContractType`.")
        .StoredField("CardContractLeftFxPath", &Card::CardContractLeftFxPath)
        .Doc("The path of the effect that marks the left edge of a collapsed hand.")
        .StoredField("CardContractRightFxPath", &Card::CardContractRightFxPath)
        .Doc("The path of the effect that marks the right edge of a collapsed hand.")
        .StoredField("CardContractLeftFxTrans", &Card::CardContractLeftFxTrans)
        .Doc("The node that the left edge marker loads under.")
        .StoredField("CardContractRightFxTrans", &Card::CardContractRightFxTrans)
        .Doc("The node that the right edge marker loads under.")
        .Field("discardAngle", &Card::discardAngle)
        .Doc("The tilt, in degrees, that the card takes on the pile.")
        .Field("ShowPassColorTxtAnim", &Card::ShowPassColorTxtAnim)
        .Doc("When true, the card shows the hand's count once it lands as the last of a pass of colours.")
        .StaticField("_MoveCard2TableNum", &Card::_MoveCard2TableNum)
        .Doc("Cards sent to hands in the current batch, over all cards.")
        .Field("posDiff", &Card::posDiff)
        .Doc("How far the pointer has moved, in screen pixels, since the drag began.")
        .Method("IsSelfCard", &Card::IsSelfCard)
        .Doc("True for a card of the local hand.")
        .Method("SetUseState", &Card::SetUseState)
        .Doc("Lets the card be used, or dims it under its mask.", {"canUse"})
        .Method("CompareTo", &Card::CompareTo)
        .Doc("The hand's order, by `PlayerTable::CompareCard`.", {"obj"})
        .Method("OnClick", &Card::OnClick)
        .Doc("What a click does: shows the card alone, or, in the local hand on the seat's turn, plays it.")
        .Method("CheckCanShowAlone", &Card::CheckCanShowAlone)
        .Doc("Asks whether a click out of the seat's turn shows the card alone.")
        .Method("CanPlay", &Card::CanPlay)
        .Doc("Asks the table's questions `IsPlayerTurn`, `IsCanGrab` and `CanPlayCard` for this card.")
        .Method("TryPlayCard", &Card::TryPlayCard)
        .Doc("Asks `TryPlayCard`; the card goes back to the hand when the answer is not true.")
        .Method("TryPropCardSelect", &Card::TryPropCardSelect)
        .Doc("Asks `TryPropCardSelect` for this card.")
        .Method("ReturnSelf", &Card::ReturnSelf)
        .Doc("Goes back to where its drag began.")
        .Method("ClearCardMoveTween", &Card::ClearCardMoveTween)
        .Doc("Stops the tween that takes a returned or dragged card back.")
        .Method("ReadyRes", &Card::ReadyRes)
        .Doc("Loads the back (the other seats' back when `isShowOtherBack`) and the front for the card's type.",
             {"isShowOtherBack"})
        .Method("DrawFront", &Card::DrawFront)
        .Doc("Shows the card's front pictures for its type, and asks the table's questions about it.")
        .Method("DrawBack", &Card::DrawBack)
        .Doc("Turns the card face down or up.", {"isBack", "showBoth"})
        .Method("DrawColor", &Card::DrawColor)
        .Doc("Shows the front's background of colour `col`, a card colour from 1.", {"col"})
        .Method("SetCardsNum", &Card::SetCardsNum)
        .Doc("Shows the number of cards on the card, or hides it.", {"isShow", "cardsNum", "showAnim"})
        .Method("ReadyHightRes", &Card::ReadyHightRes)
        .Doc("Loads the highlight's material: the local hand's, or the other seats' unless `forceTop`.", {"forceTop"})
        .Method("SetTopLayer", &Card::SetTopLayer)
        .Doc("The order −8888 stands for the sibling index + 110.", {"reset", "sortLayer", "orderLayer"})
        .Method("ShowLeftCardContractFx", &Card::ShowLeftCardContractFx)
        .Doc("Shows the marker of the left edge of a collapsed hand, loading it the first time.")
        .Method("ShowRightCardContractFx", &Card::ShowRightCardContractFx)
        .Doc("Shows the marker of the right edge of a collapsed hand, loading it the first time.")
        .Method("HideCardContractFxPivot", &Card::HideCardContractFxPivot)
        .Doc("Hides both edge markers, keeping them loaded.")
        .Method("UnloadAllCardContractFx", &Card::UnloadAllCardContractFx)
        .Doc("Unloads both edge markers.")
        .Method("ArrangeSelf", &Card::ArrangeSelf)
        .Doc("Sends the card to its place in the hand. A card still flying in keeps the rest of its flight time.",
             {"angle", "pos", "duration", "active"})
        .Method("PlayCardInit", &Card::PlayCardInit)
        .Doc("Puts the card's animator and state back to their start: not on a seat, usable, without markers.")
        .Method("InitAnimatorParam", &Card::InitAnimatorParam)
        .Doc("Tells the animator the hand's seat and mode; when `defShow` is false, the card starts shrunk away.",
             {"defShow"})
        .Method("PlayCardCatchAnim", &Card::PlayCardCatchAnim)
        .Doc("Plays the draw into seat `siteIdx`'s hand, in a draw of `curBatchCount` cards, forced or not.",
             {"isForcedCatch", "curBatchCount", "siteIdx"})
        .Method("PlayCardMid2HandAnim", &Card::PlayCardMid2HandAnim)
        .Doc("Plays the move from the middle into seat `siteIdx`'s hand.", {"siteIdx"})
        .Method("PlayCardConfirm2Hand", &Card::PlayCardConfirm2Hand)
        .Doc("Plays the move of a drawn card from its showing into the hand.")
        .Method("PlayCardJumpAnim", &Card::PlayCardJumpAnim)
        .Doc("Starts the card's hop that marks it as one to choose, or ends it.", {"isJump"})
        .Method("PlayCardSelAnim", &Card::PlayCardSelAnim)
        .Doc("Raises a chosen card to `endPos` in `duration` seconds, or sends it back to the hand.",
             {"isSelect", "duration", "endPos"})
        .Method("PlaySelCardUseAnim", &Card::PlaySelCardUseAnim)
        .Doc("Plays the use of a chosen card.")
        .Method("PlayChangeCardAnim", &Card::PlayChangeCardAnim)
        .Doc("Plays the card's change of face.")
        .Method("PlayDrawColAnim", &Card::PlayDrawColAnim)
        .Doc("Shows or hides the colour that a drawn card carries.", {"isShow"})
        .Method("PlayRationAnim", &Card::PlayRationAnim)
        .Doc("Plays the card's turn.")
        .Method("ShowPropCardUpAnim", &Card::ShowPropCardUpAnim)
        .Doc("Raises the card out of the hand for an item.")
        .Method("ShowPropCardDownAnim", &Card::ShowPropCardDownAnim)
        .Doc("Lowers a raised card back into the hand.")
        .Method("ShowGrabCardAnim", &Card::ShowGrabCardAnim)
        .Doc("Plays the hop of a card that is grabbed.")
        .Method("ResetCardIdleAnim", &Card::ResetCardIdleAnim)
        .Doc("Puts the card's animator back to rest.")
        .Method("PlayBackCardAnim", &Card::PlayBackCardAnim)
        .Doc("Plays a returned card's turn: one way for odd `idx`, the other for even.", {"idx"})
        .Method("DoSeaGullSkillAnim", &Card::DoSeaGullSkillAnim)
        .Doc("Plays the seagull skill on the card.")
        .Method("DoOctopusesSkillAnim", &Card::DoOctopusesSkillAnim)
        .Doc("Plays the octopus skill on the card; `state` picks the animator's state of the change.", {"state"});
    DescribeEffects(type);
    DescribeFlights(type);
}

// In the code above, `PlayCardInit` enters `InInit`, a drag enters `Dragging`, a return or a
// declined choice enters `InHand`, and a choice for an item enters `InPropProcess`. `ArrangeSelf`
// treats two specially: it ends `Dragging`, and lets `Tween2Table` keep its remaining time.
KILN_ENUM(EnumCardState, InInit, InCatch2See, InHand, Raised, PreDiscarded, Discarded, Dragging, Tween2Table,
          InPropProcess, LastCardPlay, CanBeBack, WaitDestory, Dicard2Mid);
KILN_ENUM_SUMMARY(
    EnumCardState,
    "Where a card stands in its life at the table. It gates the local player's input and picks a card's flights.",
    "InInit: Just made or reset, not yet laid out; the hand's next layout puts it in its place at once.",
    "InCatch2See: Drawn and shown in the middle before it goes to the hand; a play from here flies from the middle.",
    "InHand: In a hand; the local player may tap or drag it.",
    "Raised: Raised out of the hand, taking taps and drags as in it; the table itself never sets it.",
    "PreDiscarded: Flying to the pile before the play is confirmed.",
    "Discarded: On the played pile, or in the row of a discard-all.",
    "Dragging: Dragged by the local player; let go, it is played or goes back to the hand.",
    "Tween2Table: Flying into a hand, or to a seat's small row in a pass colour; the hand's layout leaves its flight "
    "alone.",
    "InPropProcess: Chosen for an item, and raised out of the hand while the item works on it.",
    "LastCardPlay: A seat's last card being played, with a flight and a clip of its own.",
    "CanBeBack: On the played pile, among the cards that may come back into play.",
    "WaitDestory: On the played pile only to be seen; it is destroyed once more cards cover it.",
    "Dicard2Mid: In the row across the middle of a pass colour.");
// `ChangeCard` redirects both a click and a drag past the line to `TryPropCardSelect`, without
// asking `CanPlay`, and makes `ReturnSelf` start the hop again at its end.
KILN_ENUM(EnumPropState, None, ChangeCard);
KILN_ENUM_SUMMARY(EnumPropState, "Whether a card of the local hand is being chosen for an item.",
                  "None: No item waits; a tap plays or raises the card as usual.",
                  "ChangeCard: An item waits for a card: the card may be chosen for it, and a tap chooses it in place "
                  "of playing it.");
// The switch in `ArrangeSelf` has a case for each of these and no default, so a new value would
// change no marker until it gets a case there.
KILN_ENUM(EnumCardContractType, None, Left, Right);
KILN_ENUM_SUMMARY(EnumCardContractType,
                  "Which edge marker of a collapsed hand a card shows, where the hand shows only a window of its "
                  "cards.",
                  "None: No marker.", "Left: The first card shown, with more cards hidden before it.",
                  "Right: The last card shown, with more cards hidden after it.");
KILN_ENUM(BuffAnimTyp, None, Idel, Active);
KILN_ENUM_SUMMARY(BuffAnimTyp, "Which of a buff's animations plays on a card.",
                  "None: None; the buff's effect stays still.",
                  "Idel: The idle one (\"PuGongYin_Idel\" for a chain, \"Idle\" for a devour).",
                  "Active: The active one (\"PuGongYin_Loop\" for a chain; \"Shark_MarkActive\" for a devour, only "
                  "on a highlighted or new card).");
KILN_CLASS(Card, Behaviour);

}  // namespace zib
