#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/base/async/routine.h"
#include "platform/toolkit/events/handlers.h"
#include "platform/tween/tween.h"
#include "table/card_data.h"
#include "table/card_settings.h"

namespace kiln {
class Animation;
class Animator;
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace kiln

namespace zib {

class BezierMove;
class PlayerTable;

/// Where a card stands in its life at the table. It gates the local player's input and picks a card's flights.
enum class EnumCardState {
    InInit = 0,
    InCatch2See = 1,  ///< Shown in the middle after a draw.
    InHand = 2,
    Raised = 3,
    PreDiscarded = 4,  ///< Flying to the pile before the play is confirmed.
    Discarded = 5,
    Dragging = 6,
    Tween2Table = 7,  ///< Flying into a hand.
    InPropProcess = 8,
    LastCardPlay = 9,
    CanBeBack = 10,
    WaitDestory = 11,
    Dicard2Mid = 12,
};

/// `ChangeCard` while the hand chooses a card for an item.
enum class EnumPropState { None = 0, ChangeCard = 1 };
/// Which edge marker of a collapsed hand a card shows.
enum class EnumCardContractType { None = 0, Left = 1, Right = 2 };
enum class BuffAnimTyp { None = 0, Idel = 1, Active = 2 };

/// One card on the table: its faces, its animator and state, the local player's click and drag play, the highlight
/// with its play-timeout hint, and the effects that it wears. It decides no rule: it asks the scripts through the
/// table's query channel.
///
/// Cards come from the table's pool and go back to it. Every use is numbered: a timer, a tween end or an effect's
/// arrival that was meant for an earlier use of the card does nothing. Giving a card back ends everything that its use
/// had started (tweens, the mover, timers, effects and its own sorting); taking it out clears the flags of a use.
///
/// Nearly every operation does nothing once the card is destroyed.
class Card final : public kiln::Behaviour,
                   public kiln::IBeginDragHandler,
                   public kiln::IDragHandler,
                   public kiln::IEndDragHandler {
public:
    static void Describe(kiln::Class<Card>& type);

    // Data and state.
    const kiln::Ref<zib::CardInfo>& GetCardInfo() const { return _cardInfo; }
    void SetCardInfo(kiln::Ref<zib::CardInfo> info) { _cardInfo = std::move(info); }
    /// Throws when the card has no record, as a card in the pool has not.
    zib::CardInfo& Info() const;
    EnumCardState GetCardState() const { return _cardState; }
    /// Also tells the animator whether the card comes from the middle and whether it is dragged.
    void SetCardState(EnumCardState state);
    bool GetCardPlayAnimEndEvent() const { return _CardPlayAnimEndEvent; }
    void SetCardPlayAnimEndEvent(bool value) { _CardPlayAnimEndEvent = value; }
    bool GetIsHighlight() const { return _isHighlight; }
    /// On the local player's card a highlight that lasts 5 s fires the play-timeout hint.
    void SetIsHighlight(bool value);
    bool IsSelfCard() const;
    void SetUseState(bool canUse);
    /// The hand's order, by `PlayerTable::CompareCard`.
    int CompareTo(const kiln::Value& obj) const;
    /// The seat that the scripts are asked about: the hand's, else the record's.
    int SeatOfCard() const;

    // Input of the local player's hand.
    void OnClick();
    void OnBeginDrag(kiln::PointerEventData& eventData) override;
    void OnDrag(kiln::PointerEventData& eventData) override;
    void OnEndDrag(kiln::PointerEventData& eventData) override;
    bool CheckCanShowAlone() const;
    bool CanPlay() const;
    void TryPlayCard();
    void TryPropCardSelect();
    /// Goes back to where its drag began.
    void ReturnSelf();
    void ClearCardMoveTween();

    // Drawing.
    void ReadyRes(bool isShowOtherBack);
    void DrawFront();
    void DrawBack(bool isBack, bool showBoth);
    void DrawColor(int col);
    void SetCardsNum(bool isShow, int cardsNum, bool showAnim);
    void ReadyHightRes(bool forceTop);
    /// Puts the material on the highlight image, which stays as it is otherwise.
    void OnHightLoaded(const kiln::Ref<kiln::Material>& material);
    /// The order −8888 stands for the sibling index + 110.
    void SetTopLayer(bool reset, const std::string& sortLayer, int orderLayer);

    // The edge markers of a collapsed hand: one per side.
    void ShowLeftCardContractFx();
    void ShowRightCardContractFx();
    void HideCardContractFxPivot();
    void UnloadAllCardContractFx();

    // Flights. Times are seconds, places are anchored positions in the card's parent.
    /// Shows the card and hides its edge markers.
    void PrePlayCardOption();
    /// Sets out for the pile before the play is confirmed; the card rests there until `DiscardSelf` lands it.
    void PreDiscardSelf(bool isDiscardAll, bool isFunctionCard, float fixDuration);
    /// Plays the card onto the pile. After a pre-play it starts no flight: it lands when the pre-play's would end.
    void DiscardSelf(bool isDiscardAll, bool isFunctionCard, float fixDuration, bool realDespawn, bool hasPrePlayed,
                     const std::optional<kiln::Curve>& moveCure, int playCardIndex, EnumBuff buff);
    /// How much longer the last card's flight takes than a play, plus half a second.
    float GetLastCardMoveOffsetTime(bool isFunctionCard) const;
    kiln::Routine ShowLastCardEff(float showDelay, float destoryDely);
    void SetLastCardEndView();
    /// Lands the floating last card of a discard-all.
    void OnDiscardFloatingEnd();
    /// Moves into slot `idx` of a row of `ct` cards across the middle.
    void DiscardAllMove2Center(int idx, int ct, float scale, float t, float posY, float targetScale,
                               const std::optional<kiln::Curve>& curve, const std::string& endAnimTrigger);
    /// The same for a pass of colours; a card whose object is inactive stays where it is.
    void PassColorAllMove2Center(int idx, int ct, float scale, float t, float posY, float targetScale,
                                 const std::optional<kiln::Curve>& curve, const std::string& endAnimTrigger);
    /// Sends the chain buff's seed flying off the card after `delay`.
    kiln::Routine DoChainFly(float delay);
    /// Sends the card to its place in the hand. A card still flying in keeps the rest of its flight time.
    void ArrangeSelf(kiln::Vector3 angle, kiln::Vector3 pos, float duration, bool active);
    /// Flies into slot `cardIdx` of `ct` in the hand, or of the middle row for `PipeToMid`.
    void Move2PlayerTable(int cardIdx, int ct, float duration, bool isConfirmKeep, MoveToTableType moveType,
                          float offestY, bool isLast, bool forbidState);
    /// Puts the card into the small row at its seat's head.
    void Set2PlayHeadTable(int cardIdx, int ct);
    void CardConvertCoin(int idx, bool showCoin, float delay);
    kiln::Routine ConvertCoin(int idx, bool showCoin, float delay);

    // Animator moves.
    void PlayCardInit();
    void InitAnimatorParam(bool defShow);
    void PlayCardCatchAnim(bool isForcedCatch, int curBatchCount, int siteIdx);
    void PlayCardMid2HandAnim(int siteIdx);
    void PlayCardConfirm2Hand();
    void PlayCardJumpAnim(bool isJump);
    void PlayCardSelAnim(bool isSelect, float duration, kiln::Vector3 endPos);
    void PlaySelCardUseAnim();
    void PlayChangeCardAnim();
    void PlayDrawColAnim(bool isShow);
    void PlayRationAnim();
    void ShowPropCardUpAnim();
    void ShowPropCardDownAnim();
    void ShowGrabCardAnim();
    void ResetCardIdleAnim();
    void PlayBackCardAnim(int idx);
    void DoSeaGullSkillAnim();
    void DoOctopusesSkillAnim(int state);

    // Buffs.
    void DrawBuff() { LoadBuffFx(EnumBuff::None); }
    /// With `None`, the effect of every buff of the card.
    void LoadBuffFx(EnumBuff buff);
    /// With `None`, every buff effect; with a buff whose effect is there, that effect and the buff once.
    void ClearBuffFx(EnumBuff buff);
    void UpdateBuffEffect(std::vector<EnumBuff> newBuffList);
    bool CheckBuff(EnumBuff buff, bool isEff) const;
    void ShowBuffAnim(BuffAnimTyp animType, EnumBuff buff, bool isNewCard);
    std::string GetBuffAnimName(EnumBuff buff, BuffAnimTyp animType, bool isNewCard) const;
    kiln::Vector3 GetBuffEffPos(EnumBuff buff, bool isLocal) const;

    // Flags that the scripts put on single cards.
    void CheckLuckyFlag(int tarType);
    void CheckHungrySeagullFlag();
    void CheckBingoFlag();
    void SetLuckyFlag(bool state);
    void SetHungrySeagullFlag(const std::string& foodRes);
    void SetBingoFlag(const std::string& bingoRes);
    /// Sets a bool on the flag effect's animator once the effect is there and shown.
    kiln::Routine PlayLuckyAnim(std::string animName, float delay, bool loop, int effectId);

    // Mirror, jellyfish and ice-cream.
    void ChangeMirrorType(int mirrorType, bool isShowOtherBack, const std::string& iceCreamAnimName);
    kiln::Routine StopMirrorChangeAnim(kiln::Handle<kiln::GameObject> effObj);
    void AddJellyFishCardEffect();
    void DrawJellyFishStateFront();
    bool ChangeJellyfishCardEffect(int afterColor);
    void RemoveJellyFishCardEffect();
    void SetDelayShowJellyFishAnim(int color) { _JellyShowColor = color; }
    void CheckShowDelayJellyFishEffect();
    void ShowIceCreamEffect(const std::string& animName);
    void ShowIceCreamAnim(const std::string& animName);
    void HideIceCreamEffect(const std::string& animName);
    void SetDelayShowIceCreamAnimName(const std::string& name) { _DelayShowIceCreamAnimName = name; }
    void CheckShowDelayIceCreamAnimName();
    void DelayShowCardEffect();
    /// Strips a card that goes back from the pile into play.
    void OnBackCard(int roomCol);

    // Boss skills.
    void SpawnCardExFx(const std::string& fxResPath, uint32_t lifeTime);
    void SpawnCardBossSkillFx(const std::string& fxResPath, kiln::Vector3 posOffset, uint32_t lifeTime);
    void UnLoadCardBossSkillFx(int tick);
    void DoInkSkillChangeCard(int changeCardType, bool isShowOtherBack);

    // The pool's steps.
    /// Clears what one use of the card may have left set.
    void OnTakenFromPool();
    /// Ends everything that the use had started, keeping the assets.
    void OnGivenBackToPool();
    bool IsInPool() const { return m_InPool; }

    kiln::Handle<kiln::RectTransform> RtSelf;
    kiln::Handle<zib::PlayerTable> PlayerTable;
    kiln::Vector2 NormalSize{148, 235};
    float _dragThreshold = 0;
    kiln::Handle<kiln::Transform> BackFxTrans;
    kiln::Handle<kiln::Transform> TopFxTrans;
    kiln::Handle<kiln::Image> ImgFront;
    kiln::Handle<kiln::Image> ImgFunc;
    kiln::Handle<kiln::Image> ImgBack;
    kiln::Handle<kiln::Image> ImgCorner;
    kiln::Handle<kiln::Image> ImgHighlight;
    kiln::Handle<kiln::Image> ImgBuff;
    kiln::Handle<kiln::GameObject> blackTopMask;
    kiln::Handle<kiln::GameObject> BuffParent;
    bool CanUse = true;
    bool IsBack = false;
    kiln::Handle<kiln::Text> TxtCardsNum;
    float drawColorScale = 1;
    bool DiscardDestory = false;
    kiln::Handle<kiln::GameObject> LuckyFlag;
    std::string LuckyEff;
    int LuckEffId = 0;
    kiln::Handle<kiln::GameObject> HungrySeagullFlag;
    int HungrySeagullEffId = 0;
    kiln::Handle<kiln::GameObject> BingoFlag;
    int BingoEffId = 0;
    float chainFlayDelayRatio = 1;
    BuffFxPathDict BuffFxPathMap;
    static inline bool s_DiscardNegativeAngle = true;
    kiln::Vector2 DefSize;
    kiln::Vector3 originEuler;
    kiln::Vector2 originMouse;
    kiln::Vector2 dragOriginPos;
    EnumPropState propState = EnumPropState::None;
    std::vector<std::string> JellyCardMat;
    std::string JellyFxPath;
    std::map<EnumBuff, int> buffEffMap;
    std::string ConvertCoinEff;
    std::string ConvertCoinTxt;
    std::string IceCreamBuffFx;
    std::string RecordCurIceCreamAnimName;
    kiln::Handle<kiln::Button> RealButton;
    float CrapIntervelTime = 0.3f;
    EnumCardContractType CardContractType = EnumCardContractType::None;
    std::string CardContractLeftFxPath;
    std::string CardContractRightFxPath;
    kiln::Handle<kiln::Transform> CardContractLeftFxTrans;
    kiln::Handle<kiln::Transform> CardContractRightFxTrans;
    kiln::Tween cardMoveTween;
    kiln::Vector3 discardAngle;
    bool ShowPassColorTxtAnim = false;
    /// Cards sent to hands in the current batch, over all cards.
    static inline int _MoveCard2TableNum = 0;
    kiln::Vector2 posDiff;

private:
    // The animator's parameters, and the mirror effect's.
    static constexpr kiln::AnimatorId s_ParamId_Idle = "Idle";
    static constexpr kiln::AnimatorId s_ParamId_Init = "Init";
    static constexpr kiln::AnimatorId s_ParamId_Play = "Play";
    static constexpr kiln::AnimatorId s_ParamId_Catch = "Catch";
    static constexpr kiln::AnimatorId s_ParamId_PlayFlyFinish = "PlayFlyFinish";
    static constexpr kiln::AnimatorId s_ParamId_Catch2See2Hand = "Catch2See2Hand";
    static constexpr kiln::AnimatorId s_ParamId_SiteIdx = "SiteIdx";
    static constexpr kiln::AnimatorId s_ParamId_IsFromMiddle = "IsFromMiddle";
    static constexpr kiln::AnimatorId s_ParamId_IsForceCatch = "IsForceCatch";
    static constexpr kiln::AnimatorId s_ParamId_IsSkillCard = "IsSkillCard";
    static constexpr kiln::AnimatorId s_ParamId_IsDragPlay = "IsDragPlay";
    static constexpr kiln::AnimatorId s_ParamId_HasTeammate = "HasTeammate";
    static constexpr kiln::AnimatorId s_ParamId_IsSingleMode = "IsSingleMode";
    static constexpr kiln::AnimatorId s_ParamId_CatchCount = "CatchCount";
    static constexpr kiln::AnimatorId s_ParamId_RiseUp = "RiseUp";
    static constexpr kiln::AnimatorId s_ParamId_Decline = "Decline";
    static constexpr kiln::AnimatorId s_ParamId_MoveType = "MoveType";
    static constexpr kiln::AnimatorId s_ParamId_ScaleHide = "ScaleHide";
    static constexpr kiln::AnimatorId s_ParamId_DiscardFloatingEnd = "DiscardFloatingEnd";
    static constexpr kiln::AnimatorId s_ParamId_SelectUse = "SelectUse";
    static constexpr kiln::AnimatorId s_ParamId_DoChange = "DoChange";
    static constexpr kiln::AnimatorId s_ParamId_PlayCardTimeoutTip = "PlayCardTimeoutTip";
    static constexpr kiln::AnimatorId s_ParamId_LeavePlayCardTimeoutTip = "LeavePlayCardTimeoutTip";
    static constexpr kiln::AnimatorId s_ParamId_DrawColShow = "DrawColShow";
    static constexpr kiln::AnimatorId s_ParamId_DrawColHide = "DrawColHide";
    static constexpr kiln::AnimatorId s_ParamId_DoRation = "DoRation";
    static constexpr kiln::AnimatorId s_ParamId_Changed = "Changed";
    static constexpr kiln::AnimatorId s_ParamId_Change = "Change";
    static constexpr kiln::AnimatorId s_ParamId_Return = "Return";
    static constexpr kiln::AnimatorId s_ParamId_CardConvert = "CardConvert";
    static constexpr kiln::AnimatorId s_ParamId_SeagullSkill = "SeagullSkill";
    static constexpr kiln::AnimatorId s_ParamId_OctopusesSkill = "OctopusesSkill";
    static constexpr kiln::AnimatorId s_ParamId_ChangeCardState = "ChangeCardState";
    static constexpr kiln::AnimatorId s_ParamId_GrabCardState = "JumpInRotation";
    static constexpr kiln::AnimatorId s_ParamId_PlayReturnRotPos3 = "PlayRetrunRotPos3";
    static constexpr kiln::AnimatorId s_ParamId_PlayRetrunRotPos4 = "PlayRetrunRotPos4";
    static constexpr kiln::AnimatorId s_ParamId_CardNum = "CardNum";
    static constexpr kiln::AnimatorId kSelectableLoopState = "UseCardItem_SelectableLoop";

    /// A flag that the scripts put on the card: its object, the field of its effect's id, and the waits before its
    /// animator's "Open" and, when it is shown again, "Loop".
    struct FlagEffect {
        kiln::Handle<kiln::GameObject> Card::*flag;
        int Card::*effectId;
        float openDelay;
        float loopDelay;
    };

    /// The marker of one side of a collapsed hand.
    struct ContractMarker {
        std::string Card::*path;
        kiln::Handle<kiln::Transform> Card::*parent;
        int Card::*effectId;
    };

    /// Where the id of an effect is kept from its request on: a field, or else the buff's place among the requests.
    struct EffectSlot {
        int Card::*field = nullptr;
        EnumBuff buff = EnumBuff::None;
    };

    static const FlagEffect kLucky;
    static const FlagEffect kHungrySeagull;
    static const FlagEffect kBingo;

    using EffectArrival = kiln::Callback<void(Card& self, int id, kiln::GameObject& effect)>;

    static void DescribeEffects(kiln::Class<Card>& type);
    static void DescribeFlights(kiln::Class<Card>& type);

    void OnWake() override;
    void OnDestroy() override;

    /// A callback of this use of the card: it does nothing once the card is destroyed, or given back or taken out of
    /// the pool after it was made.
    template <class F>
    auto ForThisUse(F function) {
        return kiln::Bind(this, [use = m_Use, function = std::move(function)](Card& self, auto&&... args) {
            if (self.m_Use == use && !self._hasDestroyed) function(self, std::forward<decltype(args)>(args)...);
        });
    }

    /// Asks the scripts a yes/no question about this card's seat, with its uid when `withUid`.
    bool Ask(const char* query, bool withUid) const;
    void ShowContractMarker(const ContractMarker& marker);
    void ShowFlag(const FlagEffect& flag, const std::string& effectPath, bool show);
    /// Takes a new id into the slot at once and loads the effect on the effects' layer. `arrived` hears of an effect
    /// that came for this use of the card; a failed load empties the slot, unless another request has taken it.
    void RequestEffect(EffectSlot slot, const std::string& path, const kiln::Value& owner, kiln::Vector3 offset,
                       kiln::Vector3 scale, EffectArrival arrived);
    int& SlotOf(EffectSlot slot);
    void ForgetSlot(EffectSlot slot, int id);
    /// The effect's object, when the effect is loaded.
    kiln::Handle<kiln::GameObject> EffectObject(int id) const;
    void UnloadEffect(int& effectId);
    /// Whether one of the flags has that effect.
    bool IsFlagEffect(int id) const;
    /// Unloads every effect that the card wears.
    void UnloadAllEffects();
    void LoadBuffEffect(EnumBuff buff);
    void OnBuffEffectArrived(EnumBuff buff, int id, kiln::GameObject& effect);
    void CancelTimeoutTip();
    void OnTimeoutTip();
    static void CancelTimer(int& timer);
    /// Loads an extra effect under the card that its own timer may remove.
    void SpawnTimedFx(int Card::*effectId, int Card::*timer, const std::string& path, kiln::Vector3 offset,
                      uint32_t lifeTime);
    void LoadFace(kiln::Handle<kiln::Image> image, const std::string& name);
    void LoadSpriteOnce(const kiln::Handle<kiln::Image>& image, const std::string& path);
    /// The play flight's steps that the pre-play shares; `confirmed` ends it in the landing.
    void FlyToPile(bool isDiscardAll, bool isFunctionCard, float fixDuration,
                   const std::optional<kiln::Curve>& moveCure, bool confirmed);
    /// The end of a confirmed play flight.
    void OnPlayLanded();
    /// The end of a flight into a hand, run even for a destroyed card.
    void _OnMoveScaleEnd(bool isBack, MoveToTableType moveType, bool forbidState, bool isLast);
    void MoveToRow(int idx, int ct, float scale, float t, float posY, float targetScale,
                   const std::optional<kiln::Curve>& curve, const std::string& endAnimTrigger, bool isDiscardAll);
    /// Ends the moves that the card's earlier flights and layouts have going, without their completions.
    void StopFlights();
    /// Starts the mover on a fresh path: no end action, curve or easing of an earlier move stays.
    void StartBezier(kiln::Vector3 from, kiln::Vector3 to, float milliseconds, const std::optional<kiln::Curve>& curve,
                     std::optional<kiln::Vector2> timeCurvePoint, kiln::Action onEnd);
    kiln::Animator* CardAnimator() const;
    void SetTrigger(kiln::AnimatorId name) const;
    void SetBool(kiln::AnimatorId name, bool value) const;
    void SetInteger(kiln::AnimatorId name, int value) const;

    kiln::Ref<zib::CardInfo> _cardInfo;
    kiln::Handle<BezierMove> _bezierMove;
    EnumCardState _cardState = EnumCardState::InInit;
    std::string _discardAllMoveEndTrigger;
    bool _isHighlight = false;
    int _playCardTimeoutTipTick = -1;
    kiln::Handle<kiln::Animator> _mirrorAnimator;
    kiln::Handle<kiln::Animation> _jellyFishAnimation;
    int _JellyFishFxId = 0;
    int _JellyShowColor = -1;
    int _exFxId = 0;
    int _BossSkillFxId = 0;
    int _IceCreamFxId = 0;
    std::string _DelayShowIceCreamAnimName;
    bool _hasDestroyed = false;
    double _preDiscardDoneTS = 0;
    int _playCardIndex = 0;
    EnumBuff _buff = EnumBuff::None;
    bool _CardPlayAnimEndEvent = false;
    kiln::Handle<kiln::Animator> _animator;
    kiln::Handle<kiln::Animation> _animation;
    int _CardContractLeftFxId = 0;
    int _CardContractRightFxId = 0;
    float _avgDiscardAngle = 80;
    kiln::Tween _anchorPosTweener;
    kiln::Tween _localRotaTweener;
    kiln::Tween _scaleTweener;
    kiln::Tween _sizeTweener;

    /// The tweens of the latest layout.
    kiln::Tween m_ArrangeMove;
    kiln::Tween m_ArrangeTurn;
    /// Counts the card's uses, so that late callbacks know their own.
    uint32_t m_Use = 0;
    /// The timers that remove the extra and the boss-skill effects; 0 for none.
    int m_ExFxTimer = 0;
    int m_BossSkillFxTimer = 0;
    /// The timer that lands a pre-played card; 0 for none.
    int m_LandingTimer = 0;
    /// Buffs whose effect has been asked for and has not arrived, by the id of the request.
    std::map<EnumBuff, int> m_PendingBuffFx;
    /// The ice-cream effect on its way; 0 for none.
    int m_PendingIceCreamFxId = 0;
    bool m_HasOwnSorting = false;
    bool m_InPool = false;
    /// What the back, front, function and corner images were last asked to show, and the highlight's material.
    std::array<std::string, 4> m_FacePaths;
    std::string m_HighlightPath;
};

}  // namespace zib
