#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/async/routine.h"
#include "platform/reflect/value.h"
#include "platform/scene/component.h"
#include "table/card.h"
#include "table/card_settings.h"

namespace zib {

/// The hand of one seat: the cards it holds, laid out on a fan arc, kept sorted when asked, with highlighted cards
/// raised and long runs of the local hand collapsed. Seat 1 is the local player. Seats register under their number.
///
/// The hand is a list of handles: a card in it may have been destroyed meanwhile. Layouts walk a copy of the list,
/// since a card's callbacks may change it, and find a card by identity, never by searching the order.
class PlayerTable final : public kiln::Behaviour {
public:
    static constexpr int SEAT_COUNT = 4;
    static constexpr int LOCAL_SEAT = 1;

    static void Describe(kiln::Class<PlayerTable>& type);

    // Registry and access.
    /// Null for a seat that is not registered.
    static kiln::Handle<PlayerTable> GetPlayerTabBySiteId(int site);
    void RegistPlayerTab(int siteIdx);
    int GetHandCardCt() const { return static_cast<int>(_handCards.size()); }
    /// The live list.
    std::vector<kiln::Handle<Card>>& GetHandCard() { return _handCards; }
    bool GetSelectedState() const { return _SelectedState; }
    kiln::Handle<Card> SpawnCard(const kiln::Ref<CardInfo>& info, bool defShow, bool addHand);
    /// At natural size, face up, never in the hand.
    kiln::Handle<Card> SpawnCardSp(const kiln::Ref<CardInfo>& info, bool defShow);
    /// The keys whose value is true.
    static std::vector<EnumBuff> ConvertBuffInfo(const kiln::Table& buffFlag);

    // Layout.
    void ArrangeCards(float duration, bool hasHighlightCard, bool forceHideNumber, const kiln::Handle<Card>& exceptCard,
                      bool isGrab);
    void SimpleArrangeCards(bool hasHighlightCard);
    /// Lifts the card and its neighbours, for the player to look at.
    void ArrangeSelectCard(const kiln::Handle<Card>& card, float duration);
    void ArrangeMidCards(int ct, float duration);
    void InitArrangeCards(float duration);
    void DrawCards();
    void SortCards();
    /// Less than 0 when `a` comes first. Never 0, not even for a card and itself: sort with it stably.
    static int CompareCard(const Card& a, const Card& b);

    // The expand window of the local hand.
    void ShowCardExpandState(bool state, bool uiState);
    void ChangeCardContractNum(bool isLeft, bool isInit);
    int GetCurCardMinIdx() const { return _CurCardMinIdx; }
    void SetCurCardMinIdx(int value) { _CurCardMinIdx = _CurCardMaxIdx < 1 ? 0 : value; }
    int GetCurCardMaxIdx() const { return _CurCardMaxIdx; }
    void SetCurCardMaxIdx(int value) { _CurCardMaxIdx = std::max(std::min(value, GetHandCardCt()), CardExpandNum); }

    // Highlight, layering and card states.
    /// The keys of `highlightList` are card uids.
    void HighlightCard(const kiln::Table& highlightList, bool isGrab);
    void SetTrunCardLight(bool isLight, bool onlyHighlightImg);
    void SetCardJumpAnim(bool isJump);
    void SetHandCardTopLayerState(bool isReset);
    void UpdateCardLuckyState();
    void CheckBuffAnim(const kiln::Handle<Card>& card, EnumBuff buff, float delay, BuffAnimTyp animType,
                       bool isNewCard);

    // Drawing. A draw's cards are queued one by one; the call for the last (`starMove`) starts the draw, and its end is
    // reported to the scripts with "OnStateAnimEnd" (2, `addReason`).
    void CatchOneCard2Hands(int cardType, int cardMirrorType, int playerIdx, const kiln::Table& buffFlag, int cardUid,
                            int curBatchCount, bool starMove, int moveTyp, const std::string& iceCreamAnimName,
                            int roomColor, float offestY, bool forbidState, int addReason, bool showDrawColorAnim);
    /// Queues one card of the deal, and deals while cards are queued.
    void InitOneCard2Table(int cardType, int playerIdx, const kiln::Table& buffFlag, int cardUid);
    /// Draws one card into the hand and shows it large at the catch pivot.
    void CatchCard2See(int cardType, int cardMirrorType, int playerIdx, const kiln::Table& buffFlag, int cardUid,
                       const std::string& iceCreamAnimName, int roomColor);
    void ConfirmCard2Hand(int cardUid);
    void ConfirmCard2Table(int cardUid);
    /// Puts a card straight into the hand; the last one lays the hand out.
    void RecoverOneCard(int cardType, int playerIdx, const kiln::Table& buffFlag, int cardUid, bool finish, int col);
    /// True when no hand card has the uid.
    bool TryAddCardUI(int cardType, int playerIdx, const kiln::Table& buffFlag, int cardUid) const;
    /// Logs each hand card whose uid is not listed; changes nothing.
    void TryRemoveCardUI(int lastPlayerIdx, int lastCardType, const std::vector<int>& uids) const;
    /// The Bezier control data of a flight kind; null, with an error, when the seat has none.
    const CardBezierFlyCtrlData* GetBezierInfo(MoveToTableType moveType) const;
    /// Opens or closes the draw-colour check mark on `parent`; without a parent it unloads the mark.
    void SetDrawColEff(bool isOpen, const kiln::Handle<kiln::GameObject>& parent);
    void Card2SortedSite(const kiln::Handle<Card>& card, float duration, bool isConfirmKeep, MoveToTableType moveType,
                         bool isLast, bool forbidState);
    /// `ct` below 0 is the hand's size, `idx` below 0 the last slot.
    void Card2LatestSite(const kiln::Handle<Card>& card, int idx, int ct, float duration, bool isConfirmKeep,
                         MoveToTableType moveType, bool isLast, float offestY, bool forbidState);

    // Playing, and discard-all. A play shown without a timeline reports its landing with "OnStateAnimEnd" (1), a
    // discard-all its end with (3, reason).
    /// Starts a hand card's flight to the pile before the play is confirmed; it stays in the hand.
    void PrePlayCard(int cardUid, bool isFunctionCard, bool showLastCardEff);
    void PlayCard(int cardUid, bool isFunctionCard, bool realDespawn, bool hasPrePlayed, bool showLastCardEff,
                  bool showTimeLine);
    /// 0 for a uid that is not in the hand.
    float GetLastCardMoveOffsetTime(int cardUid, bool isFunctionCard) const;
    /// A card's flight to the pile has begun: it leaves the hand, and the pile takes it.
    void OnCardPlay(const kiln::Handle<Card>& card, bool realDespawn);
    void RemoveOnHnadCard(const kiln::Handle<Card>& card);
    void FillDiscardAll(int cardUid);
    void AddDiscard(const kiln::Handle<Card>& card);
    /// Orders the collected cards, the last played one first, and runs discard-all; nothing while one runs.
    void FillDiscardAllEnd(int reason);
    /// The rise of discard-all, for the caller to start.
    kiln::Routine DoDiscardAllMoveUp(std::vector<kiln::Handle<Card>> discardAllCardList, float moveTime, float interval,
                                     float intervalDecrease, float intervalMin, bool isRandomIndex, float posY,
                                     float targetScale, std::optional<kiln::Curve> curve, std::string endAnimTrigger,
                                     bool reverseArrange);
    /// The fall; a negative reason reports nothing.
    kiln::Routine DoDiscardAllFall(std::vector<kiln::Handle<Card>> discardAllCardList, float moveTime, float interval,
                                   float intervalDecrease, float intervalMin, bool lastPlayCardFloating, bool IsNumDis,
                                   int reason);

    // Queries.
    kiln::Handle<Card> PeekCard(int cardUid) const;
    kiln::Handle<kiln::GameObject> PeekCardByIdx(int idx) const;
    std::vector<kiln::Handle<kiln::GameObject>> PeekCardByType(int cardType) const;
    kiln::Handle<kiln::GameObject> PeekLuckyNumberCard() const;
    kiln::Handle<kiln::GameObject> PeekHungrySeagullCard() const;
    kiln::Handle<kiln::GameObject> PeekBingoCard() const;

    // Display settings and the end of play.
    void RecordDefaultCardParam();
    void ResetCardParamToDefault();
    void SetCardFlipOver();
    void LeavePlay();
    void ClearHandsCard();
    void ClearDisCardAll() { DestroyAll(_DiscardAllCards); }
    void ClearSeaGullCardAll() { DestroyAll(_SeaGuillStealCards); }
    void ClearOctopusesSkillCardAll() { DestroyAll(_octopusesSkillCards); }
    void ClearWaittingInitAll();
    static void ClearRoutine(kiln::RoutineHandle& routine);

    // Pass colour: cards go from one seat to another through the middle of the table.
    /// The keys of `cardList` are the uids of the cards to pass. Seat `toPlayerSiteId` must be registered. While a pass
    /// runs, this only refills the list of cards to pass.
    void DoPassColorOpt(int toPlayerSiteId, float delay, const kiln::Table& cardList);
    void AddPassColorCard(const kiln::Handle<Card>& card);
    /// The cards rise out of this hand, and the receiving seat takes them over.
    kiln::Routine DoPassColorAllMoveUp(int toPlayerSiteId, std::vector<kiln::Handle<Card>> passColorAllCards);
    kiln::Routine DoPassColorMoveCenter(int toPlayerSiteId, std::vector<kiln::Handle<Card>> passColorAllCards);
    /// Takes a passed card over into this hand, where it is, without moving it.
    void PassColorAddCard(const kiln::Handle<Card>& card);
    /// The passed cards enter the hand; under the crab's forbid they are destroyed instead.
    void DoPassColorCardEnter2Hand(const std::vector<int>& cardUids, bool playerCrapState);
    /// Gathers a card of the middle row to the row's centre: it starts after `delay`. Returns the slide.
    kiln::Tween GatherToMiddle(Card& card, float delay) const;
    /// How long card `index` of `count` waits before it gathers: the middle ones go first.
    static float GatherDelay(int index, int count);
    /// How long a gathering of `count` cards takes, from its start until the last card has arrived.
    float GatherTime(int count) const;

    // Item use.
    /// An item card, face up above the hand at place `curIdx` (from 1) of `AllCt`.
    void CatchOnePropCard2Hand(int cardType, int playerIdx, int cardUid, const kiln::Table& buffFlag, int curIdx,
                               int AllCt);
    void PropCard2LatestSite(const std::vector<kiln::Handle<Card>>& cardList);
    /// The keys of both lists are card uids. With `tarCt` 1 the first card that may be chosen is chosen at once.
    void SetSelectCardState(const kiln::Table& waitSelectList, const kiln::Table& disList, int tarCt);
    /// Lifts the chosen card out of the hand to the catch pivot; the answer is the time that takes.
    float SetSelectCardUseState(int cardUId);
    /// Puts a chosen card back where it was, or at the end of a hand that has shrunk meanwhile.
    void CancelSelectCard(int cardUid, bool isBack, bool resetLayer);
    /// Changes a card's type and buffs and puts it back into the hand, where a card still in it keeps its one place.
    void ChangeCardTypeByItem(int cardUid, int cardType, std::vector<EnumBuff> buffList);
    void ChangeCardTypeWithBuff(int cardUid, int cardType, const kiln::Table& buffFlag);

    // Returned cards and the score.
    /// The pile's returnable cards come back to this hand; an empty pile reports at once.
    void DoBackCards(int roomCol, bool forbidState, int addReason);
    /// Shows the score counting up, then turns the seat's cards over.
    void PlayChangeScore(int score);

    // Boss skills and special cards on the hand.
    /// The card stays in the hand until the skill ends.
    void DoSeaGullSkill(int cardUid);
    void DoSeaGullSkillEnd();
    /// Puts the two added cards on the blackboard, for the skill's timeline.
    void SeagullsSkillAddCard(int playerIdx, int firCardType, int secCardType, int firstCardUid, int secCardUid);
    void SeagullsSkillAddAndSortCard(int playerIdx, int firCardType, int secCardType, int firstCardUid, int secCardUid);
    /// The stolen card leaves the hand at once, and goes on the blackboard for the skill's timeline.
    void DoCrapStealCardSkill(int curPlayerIdx, int cardUid);
    void DoCrapStealCardSkillEnd();
    /// Puts a copy of each inked card on the blackboard, and changes the card itself.
    void InkSkillChangeCard(int curPlayerIdx, int cardUid, int cardChangeType);
    /// Tells the scripts that the crab takes a card of the hand.
    void RemoveLuaOnHandCard(const kiln::Handle<Card>& card);
    /// Gives a card taken under the crab's forbid back to the table; the last one plays the crab's return.
    void RemoveAndDestroyOnHandCard(const kiln::Handle<Card>& card, bool isLast);
    /// Schedules one crab collect; when the last scheduled one has played, the crab returns.
    void DelayToShow(float delay, bool isLast);
    void CreateCrapFeiPaiEffect();
    /// The keys of `cardList` are card uids; so for the other lists of uids below.
    void UpdateIceCreamCardState(bool state, const std::string& animName, const kiln::Table& cardList);
    void AddIceCreamStateByCardUID(int cardUid, const std::string& animName);
    void RemoveIceCreamStateByCardUID(int cardUid, const std::string& animName);
    void ClearIceCreamCardFx();
    void UpdateJellyFishNumCardChange(int beforeColor, int afterColor, const std::string& animName,
                                      const kiln::Table& cardList);
    void RemoveJellyFishFxByCardUID(int cardUid);
    void ChangeCardMirrorType(int cardUid, int mirrorType, const std::string& iceCreamAnimName);
    void ShowMirrorCardCenterHint();

    int SiteIdx = 0;
    float CardInitTime = 0.5f;
    float DrawColorTime = 0.3f;
    kiln::Handle<kiln::RectTransform> CatchCardPivot;
    float ArrangeDuration = 0.2f;
    float BuffInitDuration = 0.3f;
    float BuffUpDuration = 0.3f;
    bool IsBack = true;
    bool IsShowOtherBack = false;
    bool NeedSort = false;
    float CardScale = 1;
    bool Is1V1 = false;
    bool IsSingleMode = false;
    bool IsShowCardsNum = false;
    float CardSpace = 6;
    float CardRangeMax = 45;
    float Radius = 1500;
    int MaxDisplayNum = 0;
    bool IsSymmetry = true;
    bool IsCardRevertAngle = false;
    float RiseUpHight = 120;
    kiln::Vector3 ConvertCoinPos;
    LastCardMoveConfigData LastCardMoveCfg;
    std::vector<CardBezierFlyCtrlData> MidFly2Hand = std::vector<CardBezierFlyCtrlData>(3);
    std::vector<CardMoveConfigData> CardMoveConfig = std::vector<CardMoveConfigData>(2);
    std::vector<CardBezierFlyCtrlData> DirectFly2HandByAngle;
    CacthTimeMap cacthTimeMap;
    FlyToHandCtrlMap flyToHandCtrlMap;
    FlipOverData flipOverData;
    std::string ChangeScoreEffPath;
    kiln::Vector2 ChangeScoreOffset;
    kiln::RoutineHandle shuffleRoutine;
    kiln::RoutineHandle catchRoutine;
    kiln::RoutineHandle backCardRoutine;
    kiln::RoutineHandle discardRoutine;
    kiln::RoutineHandle passColorRoutine;
    kiln::RoutineHandle passColorCardEnterRoutine;
    FlipOverData DefaultCardParam;
    kiln::Handle<kiln::RectTransform> playerTabRect;
    std::vector<EnumBuff> animShowBuffList;
    DiscardAllMoveConfigData DiscardAllMove2Center;
    DiscardAllMoveConfigData DiscardAllFall;
    float DiscardAllFallDelay = 1;
    float DiscardAllCenterScale = 1.5f;
    int drawColEffId = 0;
    std::string drawColEffPath = "Assets/Res/Fx/CheckMark/Prefab/CheckMark.prefab";

private:
    /// Where one card goes in a layout.
    struct Slot {
        kiln::Vector3 place;
        bool shown = true;
    };

    static inline std::map<int, kiln::Handle<PlayerTable>> playerTabList;

    static void DescribeDrawing(kiln::Class<PlayerTable>& type);
    static void DescribePlaying(kiln::Class<PlayerTable>& type);
    static void DescribeSkills(kiln::Class<PlayerTable>& type);
    static void DescribePasses(kiln::Class<PlayerTable>& type);

    void OnWake() override;

    /// The uids that are keys of a script's list.
    static std::vector<int> UidKeys(const kiln::Table& list);
    /// The first card of the hand with the uid, or null; it writes no error.
    kiln::Handle<Card> HandCardOf(int cardUid) const;
    /// The hand's cards with the uid, then the chosen cards with it.
    std::vector<kiln::Handle<Card>> HeldCardsOf(int cardUid) const;
    /// Removes the card from the hand; false when it was not there.
    bool TakeOutOfHand(const Card& card);
    /// The last card shows the hand's size, when the seat shows sizes and holds cards; false when it does not.
    bool ShowHandSize();
    kiln::Routine DoPassColorMove2Mid(int toPlayerSiteId, float delay);
    kiln::Routine PassColorWaitToSiteExpand(int curBatchCount);
    kiln::Routine _DoBackCards(std::vector<kiln::Handle<Card>> cardList, int roomCol, bool forbidState, int addReason);
    kiln::Routine PlayCrapShouJiAnim(float delay);
    kiln::Routine PlayCrapHuiAnim();

    /// Whether card `i` of `hand` lies stacked on the card before it, in a collapsed run.
    static bool IsCollapsed(const std::vector<kiln::Handle<Card>>& hand, size_t i);
    kiln::Vector3 FanSlot(int index, int count, float allRiseUpSpace, int riseUpCt, float riseUpRadius) const;
    /// The hand's index of the card, by identity; -1 when it is not there.
    int IndexOf(const Card& card) const;
    void CopyDisplaySet(const FlipOverData& from);
    FlipOverData TakeDisplaySet() const;
    kiln::Handle<kiln::GameObject> FirstHighlighted(kiln::Handle<kiln::GameObject> Card::*flag) const;
    kiln::Routine ShowGrabAnim(std::vector<int> uids, float delay);
    kiln::Routine ShowBuffAnimLater(kiln::Handle<Card> card, std::vector<EnumBuff> buffs, float delay,
                                    BuffAnimTyp animType, bool isNewCard);
    void StartBuffAnim(const kiln::Handle<Card>& card, std::vector<EnumBuff> buffs, float delay, BuffAnimTyp animType,
                       bool isNewCard);
    static void DestroyAll(std::vector<kiln::Handle<Card>>& cards);
    kiln::Routine DoDiscardAllTimeline(int reason);
    kiln::Routine WaitToSiteExpand(int curBatchCount, MoveToTableType moveType, float offestY, bool forbidState,
                                   int addReason, bool showDrawColorAnim);
    kiln::Routine ShowDrawColSucc(kiln::Handle<Card> card);
    /// The deal.
    kiln::Routine WaitToExpand();
    kiln::Routine FlyTween(float intervalTime);
    /// Gathers a middle-row card at x = 0 after `delay`, before it flies back into the hand.
    void CardMove2HandsCenter(const kiln::Handle<Card>& card, float delay, const std::string& iceCreamAnimName,
                              int roomColor);
    kiln::Ref<CardInfo> MakeCardInfo(int cardType, int playerIdx, const kiln::Table& buffFlag, int cardUid) const;
    kiln::Handle<Card> FirstCardWithUid(int cardUid) const;

    bool _NeedContractCard = false;
    int _CurSiteIdx = 0;
    bool _SelectedState = false;
    int _CurCardMaxIdx = 0;
    int _CurCardMinIdx = 0;
    int CardContractNum = 15;
    int CardExpandNum = 10;
    kiln::Handle<kiln::Transform> _cardHolder;
    kiln::Handle<kiln::Transform> _fly2HandPivot;
    std::vector<kiln::Handle<Card>> _handCards;
    /// Cards lifted out of the hand while chosen for an item, with their former index.
    std::vector<std::pair<kiln::Handle<Card>, int>> _tempCardMap;
    std::vector<kiln::Handle<Card>> _DiscardAllCards;
    // Queues that are short and taken from the front; lists keep their room, where a deque would take and free a
    // block every few dozen cards.
    std::vector<kiln::Ref<CardInfo>> waittingInitQueue;
    std::vector<kiln::Handle<Card>> waittingInsertQueue;
    std::vector<kiln::Handle<Card>> _SeaGuillStealCards;
    std::vector<kiln::Handle<Card>> _octopusesSkillCards;
    std::vector<kiln::Handle<Card>> _CrapStealCards;
    std::deque<int> _CrapAddList;
    std::vector<kiln::Handle<Card>> _PassColorAllCards;
    std::vector<int> _CrapFeiPaiFxList;
    /// The cards of the latest layout, kept so that laying out allocates nothing.
    std::vector<kiln::Handle<Card>> m_Walk;
};

}  // namespace zib
