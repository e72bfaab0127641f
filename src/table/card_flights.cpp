/*
 * Moves a card between hand, pile, middle row and seat head by tweens or a Bezier mover, and does
 * the follow-up work when it lands. A play goes through `FlyToPile`, which picks path and duration
 * from the card's state, and ends in `OnPlayLanded`, reached from the flight's completion or,
 * after a pre-play, from a timer. Both row moves share `MoveToRow`; flights into a hand or head
 * row end in `_OnMoveScaleEnd`. Flights kept in members are ended by `StopFlights` before a new
 * one starts, and `_cardState` must still hold the old place when a play chooses its path.
 */
#include <algorithm>

#include "core/config/build_config.h"
#include "core/locale/cs_localize.h"
#include "core/tasks/tick_mgr.h"
#include "effects/fx/effect_auto_destroy.h"
#include "effects/fx/fx_effect_manager.h"
#include "effects/movers/bezier_move.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/device/screen.h"
#include "platform/scene/game_object.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/tween/transform_tweens.h"
#include "table/card.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/player_view.h"
#include "table/template_fields.h"
#include "ui/library/layout_library.h"
#include "widgets/animation/animation_helper.h"
#include "widgets/text/ui_text.h"

// The card's own movements between the places of the table: the play flight to the pile (with the pre-play and the
// last card's flight), the rows across the middle of a discard-all and of a pass of colours, the flight into a hand,
// the small row at a seat's head, the conversion into coins and the chain buff's seed.
//
// Every completion, end action and timer belongs to the use of the card that started it: one that comes after the card
// has gone back to the pool, or has been destroyed, does nothing. The one exception is the arrival of a flight into a
// hand, which runs even for a destroyed card; the pool kills its tween when it takes the card back.

namespace zib {

using namespace kiln;

namespace {

constexpr float kTilt = 10;
constexpr float kLastCardEffectTime = 0.5f;
// Being above zero, this takes the place of the configured play times in `FlyToPile`; the table's
// `PlayCardSpeed` still divides it.
constexpr float kFloatingEndTime = 0.1f;
// Multiplies the card's size, not its scale, which `Set2PlayHeadTable` brings to 1.
constexpr float kHeadRowScale = 0.3f;
constexpr float kHeadRowTime = 0.05f;
constexpr int kOwnOrder = -8888;
constexpr char kFeedbackFx[] = "Assets/Res/Fx/ZibPlay/Common/Prefab/Card_FeedBack.prefab";
constexpr char kChainSeedFx[] = "Assets/Res/Fx/ZibPlay/Dandelion_Effects/prefab/PuGongYin_Player0{0}.prefab";
constexpr char kShockClip[] = "ShockEffect_BgLayer02";

/// The settings of a card without a hand: those of a record made in code.
const CardMoveConfigData kNoMoveConfig;
// Lives as long as the program, so `LastCardConfigOf` can return a reference to it when a card has
// no hand.
const LastCardMoveConfigData kNoLastCardConfig;

// Entry 0 of the hand's list serves ordinary cards and entry 1 function cards, so a hand needs
// both entries. The result refers into the hand and must not be kept beyond it.
const CardMoveConfigData& MoveConfigOf(const Handle<PlayerTable>& hand, bool isFunctionCard) {
    if (!hand) return kNoMoveConfig;
    return At(hand->CardMoveConfig, isFunctionCard ? 1 : 0);
}

const LastCardMoveConfigData& LastCardConfigOf(const Handle<PlayerTable>& hand) {
    return hand ? hand->LastCardMoveCfg : kNoLastCardConfig;
}

// Without a curve the tween goes back untouched, with whatever ease it already has.
Tween EasedBy(Tween tween, const std::optional<Curve>& curve) {
    return curve ? tween.SetEase(*curve) : tween;
}

/// Arms the effect's own timer, so that it unloads itself.
void ArmAutoDestroy(GameObject& effect, int id) {
    // Nothing here keeps the effect's id once it is loaded, so an effect that carries no timer
    // component is left as it is.
    if (const Handle<EffectAutoDestroy> timer = effect.GetComponent<EffectAutoDestroy>()) timer->InitData(id);
}

}  // namespace

// The play flight.

void Card::PrePlayCardOption() {
    GetGameObject().SetActive(true);
    HideCardContractFxPivot();
}

// Starts the flight with no landing attached. The hand is not told and no buff or play index is
// stored; `DiscardSelf` does that when the play is confirmed.
void Card::PreDiscardSelf(bool isDiscardAll, bool isFunctionCard, float fixDuration) {
    if (_hasDestroyed) return;
    PrePlayCardOption();
    FlyToPile(isDiscardAll, isFunctionCard, fixDuration, std::nullopt, false);
}

// Confirms a play. With `hasPrePlayed` the card is already flying or resting, so `fixDuration`,
// `moveCure` and the two card flags have no effect; only the landing is scheduled.
void Card::DiscardSelf(bool isDiscardAll, bool isFunctionCard, float fixDuration, bool realDespawn, bool hasPrePlayed,
                       const std::optional<Curve>& moveCure, int playCardIndex, EnumBuff buff) {
    if (_hasDestroyed) return;
    PrePlayCardOption();
    // The buff and the index are stored before any path can land the card, because `OnPlayLanded`
    // reads them, and it may run within this very call.
    _buff = buff;
    _playCardIndex = playCardIndex;
    if (PlayerTable) PlayerTable->OnCardPlay(this, realDespawn);
    if (!hasPrePlayed) return FlyToPile(isDiscardAll, isFunctionCard, fixDuration, moveCure, true);

    // Both times are UTC milliseconds. If a pre-play set its end at 1400 and the confirmation
    // comes at 1150, 250 ms remain; at 1500 the result is -100 and the card lands at once.
    const double remaining = _preDiscardDoneTS - static_cast<double>(Time::UtcMilliseconds());
    Log::Warning("[DiscardSelf] {0} | {1}", Info().CardType, remaining);
    SetCardState(EnumCardState::Discarded);
    // A second confirmation replaces the waiting landing, so the card does not land twice.
    CancelTimer(m_LandingTimer);
    // This return also keeps a negative number out of the unsigned conversion below, where it
    // could not be represented.
    if (remaining <= 0) return OnPlayLanded();
    // The timer's id is cleared before landing, so that no later `CancelTimer` is given the id of
    // a timer that has already fired.
    m_LandingTimer = TickMgr::RegisterTick(ForThisUse([](Card& self, int) {
                                               self.m_LandingTimer = 0;
                                               self.OnPlayLanded();
                                           }),
                                           static_cast<uint32_t>(remaining), EnumTickType::Once);
}

// Shared by the pre-play and the confirmed play. `confirmed` decides whether the flight lands by
// itself and which state the card is left in; `fixDuration` counts for everything but the last
// card, whose times come from its own settings.
void Card::FlyToPile(bool isDiscardAll, bool isFunctionCard, float fixDuration, const std::optional<Curve>& moveCure,
                     bool confirmed) {
    CardTableMgr& table = CardTableMgr::Current();
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");
    StopFlights();
    // The flights below end at zero in this parent's space, so the card has to be moved under it
    // before any of them reads its starting position.
    rect.SetParent(Need(table.DiscardFlyPivot, table, "DiscardFlyPivot"), true);
    if (RealButton) RealButton->SetInteractable(false);
    if (ImgHighlight) ImgHighlight->SetEnabled(false);
    if (!isDiscardAll) DrawBack(false, false);
    SetCardsNum(false, 0, false);
    for (Image* image : {ImgFunc.Get(), ImgFront.Get()}) {
        if (image) image->SetColor(Color::White());
    }

    // Successive plays tilt one way and then the other, over the whole table.
    discardAngle = {0, 0, s_DiscardNegativeAngle ? -kTilt : kTilt};
    // The flag is static, so the alternation runs across cards: one play takes -10, the next +10.
    // A card that is destroyed on landing flips it back in `OnPlayLanded`.
    s_DiscardNegativeAngle = !s_DiscardNegativeAngle;

    const CardMoveConfigData& cfg = MoveConfigOf(PlayerTable, isFunctionCard);
    Action landing;
    // A pre-play leaves this empty, so its flight ends with nothing happening and the card waits
    // for `DiscardSelf`.
    if (confirmed) landing = ForThisUse([](Card& self) { self.OnPlayLanded(); });
    float duration = fixDuration;
    std::string clip;
    // The last card is moved by a clip in place of the animator, so the animator is switched off
    // for the flight; `SetLastCardEndView` switches back on landing. This branch ignores
    // `fixDuration`, `moveCure` and the table's play speed.
    if (_cardState == EnumCardState::LastCardPlay) {
        if (_animator) _animator->SetEnabled(false);
        if (_animation) _animation->SetEnabled(true);
        const LastCardMoveConfigData& lc = LastCardConfigOf(PlayerTable);
        // The full time drives the scale and size tweens further down, while the turn and the move
        // each have their own delay and running time.
        duration = lc.GetAllTime();
        clip = lc.animationName;
        TweenRotation(rect, discardAngle, lc.rotRunTime).SetDelay(lc.rotWaitTime);
        TweenAnchoredPosition(rect, Vector2(0), lc.moveRunTime)
            .SetDelay(lc.moveWaitTime)
            .SetEase(lc.movCurve)
            .OnComplete(landing);
        StartRoutine(ShowLastCardEff(lc.effWaitTime, lc.effRunTime));
    } else {
        // Stays null for a discard-all, which therefore flies straight and takes `fixDuration` as
        // given, even when it is zero.
        const CardBezierFlyCtrlData* points = nullptr;
        if (!isDiscardAll) {
            // The state still names the place the card comes from. It is overwritten only at the
            // end of this method, so setting it earlier would pick the wrong path and time.
            const bool fromMiddle = _cardState == EnumCardState::InCatch2See;
            points = fromMiddle ? &cfg.MidPlay2Center : &cfg.HandPlay2Center;
            // A caller's positive duration wins. Otherwise a dragged card, one from the middle and
            // one from the hand each have their own time.
            if (fixDuration <= 0) {
                duration = _cardState == EnumCardState::Dragging ? cfg.DragDiscardTime
                           : fromMiddle                          ? cfg.MidDiscardTime
                                                                 : cfg.DiscardTime;
            }
        }
        // At speed 2 a flight of 0.4 s takes 0.2 s, whether the time was configured or given. Zero
        // or a negative speed leaves the time alone, which also avoids a division by zero.
        if (table.PlayCardSpeed > 0) duration /= table.PlayCardSpeed;
        TweenRotation(rect, discardAngle, duration);
        if (points && _bezierMove) {
            _bezierMove->SetCtrlPoints((*points)[0], (*points)[1]);
            // The mover counts in milliseconds, the tweens in seconds. The configured curve point
            // is passed only when the caller gave no curve, so one timing rules the flight.
            StartBezier(rect.LocalPosition(), Vector3(), duration * 1000, moveCure,
                        moveCure ? std::nullopt : std::optional(cfg.PlayCardCurvePoint), landing);
        } else {
            // The straight path serves a discard-all and a card without a mover. The landing hangs
            // on the move itself, as it does on the curved path.
            EasedBy(TweenAnchoredPosition(rect, Vector2(0), duration), moveCure).OnComplete(landing);
        }
    }
    TweenScale(rect, Vector3(1), duration);
    TweenSizeDelta(rect, NormalSize, duration).SetEase(cfg.DiscardSizeTweenEase);

    // Only the last-card branch fills in a clip name. Other single plays use the animator, and a
    // discard-all starts neither.
    if (!clip.empty()) {
        if (_animation) _animation->Play(clip);
    } else if (!isDiscardAll) {
        SetBool(s_ParamId_IsSkillCard, isFunctionCard);
        SetTrigger(s_ParamId_Play);
    }

    if (confirmed) {
        SetCardState(EnumCardState::Discarded);
        return;
    }
    SetCardState(EnumCardState::PreDiscarded);
    Log::Warning("[PreDiscardSelf] {0} | {1}", Info().CardType, duration * 1000);
    // The moment when the pre-play comes to rest, on the clock that `DiscardSelf` reads. It uses
    // the final duration, after the play speed: 0.4 s adds 400 ms.
    _preDiscardDoneTS = static_cast<double>(Time::UtcMilliseconds()) + duration * 1000.0;
}

// Runs once the card has reached the pile, and completes the play: markers cleared, table effect
// played, card kept or destroyed, scripts told. The order matters, because destroying the card
// takes away the data that the steps before it use.
void Card::OnPlayLanded() {
    if (_hasDestroyed) return;
    ClearBuffFx(EnumBuff::Chain);
    ClearBuffFx(EnumBuff::Devour);
    HideIceCreamEffect("");
    SetLuckyFlag(false);
    SetHungrySeagullFlag("");
    SetBingoFlag("");

    CardTableMgr& table = CardTableMgr::Current();
    // Read first: destroying the card gives it back to the pool, which takes its record.
    const int uid = Info().CardUid;
    // Copied for the same reason as the uid: it is needed after the card may have been destroyed.
    const bool reportsEnd = _CardPlayAnimEndEvent;
    // When several cards are played together, only the one with index 0 starts the table's effect,
    // so it plays once for the group.
    if (_playCardIndex == 0) table.PlayCardEffect(SeatOfCard(), _buff == EnumBuff::Devour ? 1 : 0);
    if (DiscardDestory) {
        table.DestoryTmpCard(uid);
        // The next play takes the tilt that this card had.
        s_DiscardNegativeAngle = !s_DiscardNegativeAngle;
    } else {
        // The animator has to be on again before it gets the trigger on the next line, which is
        // why the last card's clip is put away first.
        SetLastCardEndView();
        SetTrigger(s_ParamId_PlayFlyFinish);
        GetTransform().SetParent(Need(table.DiscardPivot, table, "DiscardPivot"), true);
        CardTableMgr::CallLuaGameplayInterface("DropCollectionPack", uid);
    }
    if (reportsEnd) {
        CardTableMgr::CallLuaGameplayInterface("OnStateAnimEnd",
                                               static_cast<int>(CardTableMgr::EnumRoomAnimType::ePlayCard));
    }
}

// Measured against the plain play time from the hand, not the dragged or middle one, and without
// the table's play speed. With 1.2 s against 0.4 s the result is 0.8 + 0.5 = 1.3 s; a last-card
// flight shorter than a play still gives 0.5 s.
float Card::GetLastCardMoveOffsetTime(bool isFunctionCard) const {
    const float longer =
        LastCardConfigOf(PlayerTable).GetAllTime() - MoveConfigOf(PlayerTable, isFunctionCard).DiscardTime;
    return std::max(longer, 0.0f) + kLastCardEffectTime;
}

// The waits are part of the routine, so the effect's lifetime is `destoryDely`, counted from the
// end of `showDelay`. An id of zero or less means that no effect is loaded, but the layer change
// and the background clip still happen.
Routine Card::ShowLastCardEff(float showDelay, float destoryDely) {
    if (showDelay > 0) co_await Seconds(showDelay);
    SetTopLayer(false, "MainUI", 10);
    CardTableMgr& table = CardTableMgr::Current();
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    // Unloaded however the routine ends: it ends with the card's object.
    const ScopeExit unload([id] {
        if (id > 0) FXEffectManager::Instance().UnloadFX(id);
    });
    if (id > 0) {
        effects.LoadFX(id, kFeedbackFx, Value(table.PlayCardEffectPivot), Vector3(), Vector3(), Vector3(1),
                       LayerDefine::UIFX);
    }
    if (table.BgAnimation) AnimationHelper::PlayAnimation(*table.BgAnimation, kShockClip, true);
    co_await Seconds(destoryDely);
    SetTopLayer(true, "Dialog", kOwnOrder);
}

// Does nothing unless the clip component is on, so every landing can call it, including that of an
// ordinary play.
void Card::SetLastCardEndView() {
    if (!_animation || !_animation->Enabled()) return;
    if (_animator) _animator->SetEnabled(true);
    _animation->SetEnabled(false);
}

void Card::OnDiscardFloatingEnd() {
    if (_hasDestroyed) return;
    SetBool(s_ParamId_DiscardFloatingEnd, true);
    // Cleared before the play so that this landing does not report "OnStateAnimEnd". Index 0 in
    // the call below means that it still plays the table's card effect.
    _CardPlayAnimEndEvent = false;
    DiscardSelf(false, false, kFloatingEndTime, true, false, std::nullopt, 0, EnumBuff::None);
}

// Rows across the middle.

void Card::DiscardAllMove2Center(int idx, int ct, float scale, float t, float posY, float targetScale,
                                 const std::optional<Curve>& curve, const std::string& endAnimTrigger) {
    if (_hasDestroyed) return;
    MoveToRow(idx, ct, scale, t, posY, targetScale, curve, endAnimTrigger, true);
}

void Card::PassColorAllMove2Center(int idx, int ct, float scale, float t, float posY, float targetScale,
                                   const std::optional<Curve>& curve, const std::string& endAnimTrigger) {
    // The test must come before `MoveToRow`, whose first step makes the card's object active.
    // `DiscardAllMove2Center` has no such test and so brings inactive cards into view.
    if (_hasDestroyed || !GetGameObject().ActiveSelf()) return;
    MoveToRow(idx, ct, scale, t, posY, targetScale, curve, endAnimTrigger, false);
}

// Moves, turns, scales and resizes together over `t`, under one optional curve. `scale` changes
// the rectangle's size and `targetScale` the transform's scale, so the two multiply in what is
// seen.
void Card::MoveToRow(int idx, int ct, float scale, float t, float posY, float targetScale,
                     const std::optional<Curve>& curve, const std::string& endAnimTrigger, bool isDiscardAll) {
    PrePlayCardOption();
    // The seed leaves part of the way through the move: the ratio is a share of `t`, so a longer
    // move delays it in proportion.
    if (CheckBuff(EnumBuff::Chain, true)) StartRoutine(DoChainFly(chainFlayDelayRatio * t));
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");

    // The row stands centred on x = 0, and narrows to fit the screen.
    float spacing = _avgDiscardAngle;
    const auto width = static_cast<float>(Screen::Width());
    // For 20 cards at a spacing of 100 on a screen 1000 wide, 2000 is too much and the spacing
    // becomes 50. The test on `ct` guards the division.
    if (ct > 0 && spacing * static_cast<float>(ct) > width) spacing = width / static_cast<float>(ct);
    // With 5 cards at a spacing of 100 the offset is 100 * (1 - 5) * 0.5 = -200, so slots 0 to 4
    // stand at -200, -100, 0, 100 and 200.
    const Vector2 target{spacing * static_cast<float>(idx) + spacing * (1 - static_cast<float>(ct)) * 0.5f, posY};

    const Tween move = EasedBy(TweenAnchoredPosition(rect, target, t), curve);
    EasedBy(TweenRotation(rect, Vector3(), t, RotateMode::Fast), curve);
    EasedBy(TweenScale(rect, Vector3(targetScale), t), curve);
    EasedBy(TweenSizeDelta(rect, NormalSize * scale, t), curve);
    if (isDiscardAll) {
        move.OnComplete(ForThisUse([endAnimTrigger](Card& self) {
            if (!endAnimTrigger.empty()) self.SetTrigger(AnimatorId(endAnimTrigger));
        }));
        // The state changes as the move starts, not when it ends, so other code sees the card as
        // discarded while it is still travelling.
        SetCardState(EnumCardState::Discarded);
        _discardAllMoveEndTrigger = endAnimTrigger;
    } else {
        SetCardState(EnumCardState::Dicard2Mid);
    }
    if (RealButton) RealButton->SetInteractable(false);
    if (ImgHighlight) ImgHighlight->SetEnabled(false);
    DrawBack(false, false);
    SetCardsNum(false, 0, false);
}

Routine Card::DoChainFly(float delay) {
    co_await Seconds(delay);
    // Tested after the wait, because the card may have lost its hand in the meantime; the seed is
    // then not sent.
    if (!PlayerTable || !PlayerTable->playerTabRect) co_return;
    RectTransform& area = *PlayerTable->playerTabRect;
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    if (id <= 0) co_return;
    // The effect is parented to the hand's area, so the card's world position is converted into
    // that space. If the conversion gives nothing, the seed starts from the area's origin.
    const Vector2 start =
        UILayoutLibrary::WorldToUILocalPosition(area, GetBuffEffPos(EnumBuff::Chain, false)).value_or(Vector2());
    effects.LoadFX(id, Format(kChainSeedFx, PlayerTable->SiteIdx), Value(PlayerTable->playerTabRect), Vector3(start, 0),
                   Vector3(), Vector3(1), LayerDefine::UIFX, [](int loaded, const Handle<GameObject>& effect) {
                       if (effect) ArmAutoDestroy(*effect, loaded);
                   });
}

// Flights into a hand.

void Card::Move2PlayerTable(int cardIdx, int ct, float duration, bool isConfirmKeep, MoveToTableType moveType,
                            float offestY, bool isLast, bool forbidState) {
    if (_hasDestroyed) return;
    CardTableMgr& table = CardTableMgr::Current();
    zib::PlayerTable& hand = Need(PlayerTable, *this, "PlayerTable");
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");
    // Taken at departure and carried to the arrival, so a later change of `IsBack` does not affect
    // this flight. A card going to the middle row always ends face up.
    const bool isBack = moveType == MoveToTableType::PipeToMid ? false : IsBack;
    StopFlights();
    SetCardState(EnumCardState::Tween2Table);

    Vector3 target;
    Vector3 turn;
    // Starting from the present size means that a flight from the pile to the hand keeps its size;
    // the other two kinds set a new one below.
    Vector2 size = rect.SizeDelta();
    if (moveType == MoveToTableType::PipeToMid) {
        rect.SetParent(Need(table.DrawColorPivot, table, "DrawColorPivot"), true);
        target = CardTableMgr::CalcMidCardTransform(NormalSize.x, cardIdx, ct);
        size = NormalSize * drawColorScale;
    } else {
        // The result packs a place and an angle together: x and y are the position in the hand,
        // and z is the card's turn. That is why z is dropped from the position when the flight
        // starts.
        target = CardTableMgr::CalcCardTransform(cardIdx, ct, hand.CardSpace, hand.CardRangeMax, hand.Radius,
                                                 hand.MaxDisplayNum, hand.IsSymmetry, hand.IsCardRevertAngle);
        turn = {0, 0, target.z};
    }
    // A card from the middle is already on show, so it keeps its present scale and turn and only
    // changes to the hand's size.
    if (moveType == MoveToTableType::MidToHand) {
        size = DefSize;
    } else {
        // A card leaving the draw pile starts with the pile's look.
        const Vector2 pileScale = CardTableMgr::GetCard2CardPipeScale(*this);
        rect.SetLocalScale({pileScale.x, pileScale.y, 1});
        if (const Handle<RectTransform> anchor = table.GetCardPipeAnchorTrans(SeatOfCard())) {
            rect.SetRotation(anchor->Rotation());
        }
    }

    const CardBezierFlyCtrlData* const entry = hand.GetBezierInfo(moveType);
    // A confirmed keep flies straight: without control points the curved branch below is not
    // taken.
    const CardBezierFlyCtrlData* const points =
        isConfirmKeep ? nullptr
                      : CardTableMgr::GetCatchCardFlyCtrlData(entry, hand.DirectFly2HandByAngle, hand.MidFly2Hand,
                                                              target, moveType);

    _localRotaTweener = TweenLocalRotation(rect, turn, duration);
    _scaleTweener = TweenScale(rect, Vector3(1), duration);
    _sizeTweener = TweenSizeDelta(rect, size, duration);
    if (points && _bezierMove) {
        const Vector3 lift{0, offestY, 0};
        // Both control points are raised by the same amount, which lifts the arc while the start
        // and the end stay where they are.
        _bezierMove->SetCtrlPoints((*points)[0] + lift, (*points)[1] + lift);
        // The end action is empty because the arrival is tied to the scale tween, which runs on
        // the curved and the straight path alike.
        StartBezier(rect.LocalPosition(), {target.x, target.y, 0}, duration * 1000, std::nullopt, std::nullopt, {});
    } else {
        _anchorPosTweener = TweenAnchoredPosition(rect, {target.x, target.y}, duration);
        _anchorPosTweener.OnComplete(ForThisUse([](Card& self) { self._anchorPosTweener = nullptr; }));
    }
    _localRotaTweener.OnComplete(ForThisUse([](Card& self) { self._localRotaTweener = nullptr; }));
    _sizeTweener.OnComplete(ForThisUse([](Card& self) { self._sizeTweener = nullptr; }));
    // `Bind` is used here in place of `ForThisUse`, since this completion must not be dropped for
    // a destroyed card; `_OnMoveScaleEnd` has steps that depend on it.
    _scaleTweener.OnComplete(Bind(this, [isBack, moveType, forbidState, isLast](Card& self) {
        self._OnMoveScaleEnd(isBack, moveType, forbidState, isLast);
    }));

    // Counts flights up to and including the one marked `isLast`, then starts again. For a move
    // from the middle with a duration of 0.4 s and an interval of 0.1 s, the third flight waits
    // 0.2 + 2 * 0.1 = 0.4 s.
    ++_MoveCard2TableNum;
    if (forbidState) {
        float delay = duration * 0.5f;
        if (moveType == MoveToTableType::MidToHand) {
            delay += CrapIntervelTime * static_cast<float>(_MoveCard2TableNum - 1);
        }
        hand.RemoveLuaOnHandCard(this);
        hand.DelayToShow(delay, isLast);
    }
    if (isLast) _MoveCard2TableNum = 0;
}

// Settles the card in its hand, or, under `forbidState`, first lets the hand remove it. A flight
// to the middle row is not removed here even with that flag.
void Card::_OnMoveScaleEnd(bool isBack, MoveToTableType moveType, bool forbidState, bool isLast) {
    SetCardState(EnumCardState::InHand);
    _scaleTweener = nullptr;
    if (forbidState && (moveType == MoveToTableType::PipeToHand || moveType == MoveToTableType::MidToHand) &&
        PlayerTable) {
        // The use number and a copy of the hand's handle are taken beforehand, because removal can
        // give the card back to the pool and change its members.
        const uint32_t use = m_Use;
        const Handle<zib::PlayerTable> hand = PlayerTable;
        const auto held = [&] {
            return std::ranges::find(hand->GetHandCard(), Handle<Card>(this)) != hand->GetHandCard().end();
        };
        // Absence from the hand afterwards proves removal only if the card was there before. For a
        // card that was not held, the use number alone decides.
        const bool wasHeld = held();
        hand->RemoveAndDestroyOnHandCard(this, isLast);
        // Given back: the pool has taken its record, and it must not be drawn again.
        if (m_Use != use || (wasHeld && !held())) return;
    }
    ReadyRes(PlayerTable && PlayerTable->IsShowOtherBack);
    DrawBack(isBack, false);
    SetTopLayer(true, "Dialog", kOwnOrder);
    // The flag asks for one showing: the last card of the group plays the number animation and
    // clears it.
    if (isLast && ShowPassColorTxtAnim) {
        SetTrigger(s_ParamId_CardNum);
        ShowPassColorTxtAnim = false;
    }
}

void Card::Set2PlayHeadTable(int cardIdx, int ct) {
    if (_hasDestroyed) return;
    RectTransform& rect = Need(RtSelf, *this, "RtSelf");
    const bool isBack = IsBack;
    StopFlights();
    SetCardState(EnumCardState::Tween2Table);
    const Handle<PlayerView> view = PlayerView::GetPlayerViewBySiteId(SeatOfCard());
    // The row belongs to the seat's view, so a seat without one is an error and not a case to pass
    // over.
    if (!view) throw NullReferenceError("seat {0} has no view", SeatOfCard());
    rect.SetParent(Need(view->PassColorCardPivot, *view, "PassColorCardPivot"), true);
    rect.SetSizeDelta(NormalSize * kHeadRowScale);
    const Vector3 place = CardTableMgr::CalcHeadCardTransform(NormalSize.x, cardIdx, ct);
    // Place and size are set at once; only turn and scale are animated, over 0.05 s.
    rect.SetLocalPosition({place.x, place.y, 0});
    _localRotaTweener =
        TweenLocalRotation(rect, Vector3(), kHeadRowTime, RotateMode::Fast).OnComplete(ForThisUse([](Card& self) {
            self._localRotaTweener = nullptr;
        }));
    // Shares the arrival of the hand flights. With `forbidState` false the card is not removed, so
    // the move type passed here makes no difference.
    _scaleTweener = TweenScale(rect, Vector3(1), kHeadRowTime).OnComplete(Bind(this, [isBack](Card& self) {
        self._OnMoveScaleEnd(isBack, MoveToTableType::MidToHand, false, false);
    }));
}

// Coins.

void Card::CardConvertCoin(int idx, bool showCoin, float delay) {
    StartRoutine(ConvertCoin(idx, showCoin, delay));
}

// The number disappears at once, and everything else waits for `delay`. The effects are placed by
// copies of the card's position, because loading may finish after the card has moved on.
Routine Card::ConvertCoin(int idx, bool showCoin, float delay) {
    SetCardsNum(false, 0, false);
    if (delay > 0) co_await Seconds(delay);
    FXEffectManager& effects = FXEffectManager::Instance();
    const Value parent(GetTransform().Parent());
    const Vector3 place = GetTransform().Position();
    // Offsets the label within its effect; a card without a hand leaves it at the centre.
    const Vector3 labelPlace = PlayerTable ? PlayerTable->ConvertCoinPos : Vector3();
    if (const int id = effects.GetNewInstanceId(); id > 0) {
        const std::string label = Format("{0} x{1}", CSLocalize::localize("WIN_CARDS_TO_COIN"), idx);
        effects.LoadFX(id, ConvertCoinTxt, parent, Vector3(), Vector3(), Vector3(1), LayerDefine::UI,
                       [place, labelPlace, label](int loaded, const Handle<GameObject>& effect) {
                           if (!effect) return;
                           effect->GetTransform().SetPosition(place);
                           if (effect->GetTransform().ChildCount() > 0) {
                               effect->GetTransform().Child(0).SetLocalPosition(labelPlace);
                           }
                           ArmAutoDestroy(*effect, loaded);
                           // The search includes inactive children (`true`). The text is set on
                           // the `Text` found beside the `UIText`, and an effect that lacks either
                           // keeps its own wording.
                           if (const Handle<UIText> text = effect->GetComponentInChildren<UIText>(true)) {
                               if (const Handle<Text> shown = text->GetComponent<Text>()) shown->SetText(label);
                           }
                       });
    }
    if (showCoin) {
        if (const int id = effects.GetNewInstanceId(); id > 0) {
            effects.LoadFX(id, ConvertCoinEff, parent, Vector3(), Vector3(), Vector3(1), LayerDefine::UIFX,
                           [place](int loaded, const Handle<GameObject>& effect) {
                               if (!effect) return;
                               effect->GetTransform().SetPosition(place);
                               ArmAutoDestroy(*effect, loaded);
                           });
        }
    }
    SetTrigger(s_ParamId_CardConvert);
}

// The card's moves.

void Card::StopFlights() {
    // Killing a tween does not clear the handle, so each member is also set to null and no stale
    // flight is left behind.
    for (Tween* tween : {&cardMoveTween, &_anchorPosTweener, &_localRotaTweener, &_scaleTweener, &_sizeTweener,
                         &m_ArrangeMove, &m_ArrangeTurn}) {
        tween->Kill();
        *tween = nullptr;
    }
    // `FlyToPile` and `MoveToRow` keep no handles to their tweens, so those on the card's
    // transform can be ended only through this call. Running routines and the landing timer are
    // not touched.
    Tween::KillAllOf(GetTransform());
    if (_bezierMove) _bezierMove->StopMove();
}

// The caller must have checked that the card has a mover. `milliseconds` is the whole flight, and
// `onEnd` may be empty.
void Card::StartBezier(Vector3 from, Vector3 to, float milliseconds, const std::optional<Curve>& curve,
                       std::optional<Vector2> timeCurvePoint, Action onEnd) {
    BezierMove& mover = *_bezierMove;
    mover.StopMove();
    // The mover keeps a curve for later moves: each flight gives its own, or none.
    mover.StartMove(from, to, milliseconds, curve, false, false);
    // A second start with the same ends and time replaces the first, this time with the curve
    // point as its timing.
    if (timeCurvePoint) mover.StartMove(from, to, milliseconds, *timeCurvePoint, false);
    // Set for every flight, even when empty, so that the action of an earlier flight does not run
    // at the end of this one.
    mover.SetOnMoveEndAction(std::move(onEnd));
}

void Card::DescribeFlights(Class<Card>& type) {
    type.Method("PrePlayCardOption", &Card::PrePlayCardOption)
        .Doc("Shows the card and hides its edge markers.")
        .Method("PreDiscardSelf", &Card::PreDiscardSelf)
        .Doc("Sets out for the pile before the play is confirmed; the card rests there until `DiscardSelf` lands it.",
             {"isDiscardAll", "isFunctionCard", "fixDuration"})
        .Method("DiscardSelf", &Card::DiscardSelf)
        .Doc(
            "Plays the card onto the pile. After a pre-play it starts no flight: it lands when the pre-play's would "
            "end.",
            {"isDiscardAll", "isFunctionCard", "fixDuration", "realDespawn", "hasPrePlayed", "moveCure",
             "playCardIndex", "buff"})
        .Method("GetLastCardMoveOffsetTime", &Card::GetLastCardMoveOffsetTime)
        .Doc("How much longer the last card's flight takes than a play, plus half a second.", {"isFunctionCard"})
        .Method("ShowLastCardEff",
                [](Card& self, float showDelay, float destoryDely) {
                    // A script cannot wait on the returned routine, so the binding starts it on
                    // the card and returns at once; `DoChainFly` is bound in the same way.
                    self.StartRoutine(self.ShowLastCardEff(showDelay, destoryDely));
                })
        .Doc(
            "After `showDelay` seconds, lifts the card above the rest, shows the last card's effect and shakes the "
            "background; `destoryDely` seconds later, lowers it.",
            {"showDelay", "destoryDely"})
        .Method("SetLastCardEndView", &Card::SetLastCardEndView)
        .Doc("Hands the card back from its last-card clip to its animator.")
        .Method("OnDiscardFloatingEnd", &Card::OnDiscardFloatingEnd)
        .Doc("Lands the floating last card of a discard-all.")
        .Method("DiscardAllMove2Center", &Card::DiscardAllMove2Center)
        .Doc("Moves into slot `idx` of a row of `ct` cards across the middle.",
             {"idx", "ct", "scale", "t", "posY", "targetScale", "curve", "endAnimTrigger"})
        .Method("PassColorAllMove2Center", &Card::PassColorAllMove2Center)
        .Doc("The same for a pass of colours; a card whose object is inactive stays where it is.",
             {"idx", "ct", "scale", "t", "posY", "targetScale", "curve", "endAnimTrigger"})
        .Method("DoChainFly", [](Card& self, float delay) { self.StartRoutine(self.DoChainFly(delay)); })
        .Doc("After `delay` seconds, sends the chain buff's seed flying off the card.", {"delay"})
        .Method("Move2PlayerTable", &Card::Move2PlayerTable)
        .Doc("Flies into slot `cardIdx` of `ct` in the hand, or of the middle row for `PipeToMid`.",
             {"cardIdx", "ct", "duration", "isConfirmKeep", "moveType", "offestY", "isLast", "forbidState"})
        .Method("Set2PlayHeadTable", &Card::Set2PlayHeadTable)
        .Doc("Puts the card into the small row at its seat's head.", {"cardIdx", "ct"})
        .Method("CardConvertCoin", &Card::CardConvertCoin)
        .Doc(
            "After `delay` seconds, turns the card into coins with a label of `idx` cards, and the coin effect when "
            "`showCoin`.",
            {"idx", "showCoin", "delay"});
}

}  // namespace zib
