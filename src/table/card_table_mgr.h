#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/simple_object_pool.h"
#include "core/singleton.h"
#include "platform/base/math/curve.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"
#include "table/card.h"
#include "table/card_effect.h"
#include "table/card_settings.h"
#include "table/game_eff_recover.h"
#include "table/query_gateway.h"

namespace kiln {
class Animation;
class Animator;
class Text;
}  // namespace kiln

namespace zib {

class UIImage;

/// The sort key to use for one card type.
struct SortMapInfo {
    static void Describe(kiln::Class<SortMapInfo>& type);

    int key = 0;
    int Value = 0;
};

/// How cards fly back from the pile.
struct BackAnimInfo {
    static void Describe(kiln::Class<BackAnimInfo>& type);

    float upTime = 0;
    float downTime = 0;
    float animTime = 0;
    float nextStep = 0;
    float gatherWait = 0;
    float offestY = 0;
    std::optional<kiln::Curve> backUpCure;
};

/// The one manager of the card table, on the table's root object. It pools the card objects, keeps the discard pile
/// and the temporary cards, holds the seats' draw-pile anchors, the course's card resources and the expand controls of
/// the local hand, deals the first card of a game and rebuilds the pile of a game that is resumed.
///
/// It also carries the query channel to the scripts and the fan geometry, both static: they work without a manager.
/// So do the two piles, which belong to the process; they hold handles, and pass over cards destroyed meanwhile.
class CardTableMgr final : public SingletonBehaviour<CardTableMgr> {
public:
    /// The kinds of table animation that "OnStateAnimEnd" reports.
    enum class EnumRoomAnimType { ePlayCard = 1, eAddCard = 2, eDisCardAll = 3, eChooseColor = 4 };

    static constexpr int POOL_CAPACITY = 30;
    static constexpr float SpaceMinCt = 20.0f;

    static void Describe(kiln::Class<CardTableMgr>& type);

    /// The published manager, or null; it never makes one.
    static kiln::Handle<CardTableMgr> Instance() { return instance; }
    /// Throws when no manager is published.
    static CardTableMgr& Current();

    // Life and resources.
    void SetCourseViewInfo(const std::string& cardFront, const std::string& cardBack, const std::string& cardBackOther,
                           float playCardSpeed, bool isBig, bool isDive);
    std::string GetUseCardRes(const std::string& res) const;
    /// The paths of a card type's three front pictures in the course's look.
    struct CardFaces {
        std::string front;
        std::string function;
        std::string corner;
    };
    /// Worked out once for each type, and again when the look (`CardUsePrefix`, `IsBigState`) changes. Shared, so
    /// that a holder keeps its paths while a load that it starts changes the look. A type without pictures is logged
    /// at every call, and its empty names fail to load.
    std::shared_ptr<const CardFaces> FacesOf(int cardType);
    int GetCardSort(int cardType, int cardSort) const;
    kiln::Handle<kiln::RectTransform> GetRect() const { return _rect; }
    void PlayBgAnim(const std::string& name);
    void SetTopMaskState(bool isShow);
    static void OnGameEnd();

    // The pool.
    /// Face down, under `parent` or else the discard pivot.
    kiln::Handle<Card> InstantiateCard(const kiln::Ref<CardInfo>& info, bool isShowOtherBack,
                                       kiln::Handle<kiln::Transform> parent = {});
    void DestroyCard(const kiln::Handle<Card>& c);
    /// Fills the pool to its capacity, whatever the size asked for.
    static void PreCreateCardInst(int size);
    int PooledCardCount() const { return _cardInstCachePool.GetPoolSize(); }

    // The discard pile and the temporary cards.
    void DespawnCard(const kiln::Handle<Card>& card);
    void DespawnTmpCard(const kiln::Handle<Card>& card);
    void DespawnTmpCard(int uid);
    kiln::Handle<Card> PeekCard(int cardUid) const;
    kiln::Handle<Card> PeekCardOnTop() const;
    void DestoryTmpCard(int cardUid);
    static int GetDiscardStackCt();
    /// Marks the cards in use, and destroys the others from the bottom while more than three would stay.
    void CheckUnUsedCards(const std::vector<int>& usedUids);
    /// Takes the cards marked to come back off the pile; the same list on every call.
    const std::vector<kiln::Handle<Card>>& GetCanBackCardList();
    static void ClearDiscardPipe();
    static void ClearBuffEff(const kiln::Handle<kiln::Transform>& pivot);
    void RandomCard2Table(int cardType);
    void RecoverDiscard(int siteId, int playerIdx, int idx, int len, int cardUid, int oriCardType, int lastCardType,
                        int col, bool devourFlag, bool changeCol);
    void PlayCardEffect(int site, int buffsInt);

    // The seats' anchors.
    kiln::Handle<kiln::RectTransform> GetCardPipeAnchorTrans(int playerIdx) const;
    kiln::Handle<kiln::RectTransform> GetCardDivePipeTrans(int playerIdx) const;
    kiln::Handle<kiln::GameObject> GetCardDiveClownGo(int playerIdx) const;
    kiln::Handle<kiln::Text> GetCardDiveClownTxt(int playerIdx) const;

    // The expand controls of the local hand.
    void SetSelfCardCtrlState(bool isShow);
    void SetCardBtnLeftState(bool isShow);
    void SetCardBtnRightState(bool isShow);
    void UpdateBtnCardStateImg();
    void ChangeCardContractState();
    void OnCardBtnLeftClick();
    void OnCardBtnRightClick();
    void ResetCardSelectAloneState();

    // The blackboard of the table's effect player. Each throws when no manager is published or it has no player.
    static kiln::Handle<CardEffect> GetCardEffectIns();
    template <class T>
    static void SetTimelineArg(std::string_view key, T value) {
        EffectPlayer().SetTimelineArg(key, std::move(value));
    }
    template <class T>
    static T GetTimelineArg(std::string_view key) {
        return EffectPlayer().GetTimelineArg<T>(key);
    }
    static void ShowChooseColorTimeoutTip(int color);
    /// Sends the effect flying into the discard pile.
    static void GoTeamDoFlyHand(int fxId, float duration);
    /// Stretches the effect's title across the table, from seat 2 to seat 4.
    static void ShutoutSetTitle(int fxId);
    /// Triggers the three effects, or none of them when one has gone.
    static void ShutoutCloseAnim(const std::string& animTrigger, int fxId1, int fxId2, int fxId3);
    static void PlayIceCreamSkipAnim(const std::string& animName, int fxId);
    /// The colour chooser's effect for colour 0, else the colour's part of it; null when it is not there.
    kiln::Handle<kiln::GameObject> GetChooseColorFxPivot(int color) const;
    kiln::Handle<kiln::GameObject> GetDiscardEffectFxPivot() const;
    /// Puts the seat's trap count on the board: the seat's own entry in the diving course, the first one elsewhere.
    void UpdatePipeTrapCt(int playerIdx, int oldValue, int newValue);

    // Interactive effects, sent from one seat to another. Their objects stay after use, for the next send of the same
    // effect.
    void PlayInteractiveEffect(const std::string& moveEffectPath, const std::string& effectPath, int startPlayerIdx,
                               int endPlayerIdx);

    // The snapshot of the recoverable effects under the table, as a JSON array of {"resPath", "resTree"}.
    /// None when no effect can be saved.
    std::optional<std::string> GetEffSnapData();
    /// Spawns the effects of a snapshot again. What cannot be read or placed is logged and passed over.
    void LoadEffSnapData(const std::string& str);

    // The query channel. A script error in the registered function reaches the caller.
    static void RegistLuaGameplayInterface(const kiln::Function& func);
    static bool CallLuaGameplayInterface(std::string_view funcName);
    static bool CallLuaGameplayInterface(std::string_view funcName, int playerIdx);
    static bool CallLuaGameplayInterface(std::string_view funcName, int playerIdx, int cardUid);
    static bool CallLuaGameplayInterface(std::string_view funcName, int playerIdx, int delay,
                                         const std::string& messageKey);
    static bool CallLuaGameplayInterface(std::string_view funcName, int playerIdx, const std::string& messageKey);
    static bool CallLuaGameplayInterface(std::string_view funcName, const kiln::Table& luaTable);
    static std::string CallLuaGameplayInterfaceAndRet(std::string_view funcName, int playerIdx);
    static std::string CallLuaGameplayInterfaceAndRet(std::string_view funcName, int playerIdx, int cardUid);

    // Fan geometry: x and y are the place, z the turn in degrees.
    static kiln::Vector3 CalcCardTransform(int cardIdx, int cardCt, float cardSpaceSet, float cardRangeMax,
                                           float radiusSet, int maxShowNum, bool bSymmetry, bool bRevert,
                                           float allRiseUpSpace = 0, int riseUpCt = 0, float riseUpRadius = 0);
    static kiln::Vector3 CalcMidCardTransform(float defWidth, int idx, int ct);
    static kiln::Vector3 CalcHeadCardTransform(float defWidth, int idx, int ct);
    /// The points of a draw flight; null when there are none.
    static const CardBezierFlyCtrlData* GetCatchCardFlyCtrlData(
        const CardBezierFlyCtrlData* directFly2Hand, const std::vector<CardBezierFlyCtrlData>& directFly2HandByAngle,
        const std::vector<CardBezierFlyCtrlData>& midFly2Hand, kiln::Vector3 targetPos, MoveToTableType moveType);
    static bool IsInForceCatchState();
    static kiln::Vector2 GetCard2CardPipeScale(const Card& card);

    // Table flights.
    static void CardRandomMove2Table(kiln::RectTransform& start, kiln::RectTransform& end, float duration,
                                     const CardBezierFlyCtrlData* ctrlData, float randomAngle = 0, float fixAngle = 0);
    static void CardMove2Table(Card& card, kiln::Transform& end, float duration, float endAngle = 0,
                               int cardMirrorType = 0, bool isShowOtherBack = false,
                               const std::string& iceCreamAnimName = "", int roomColor = 0);
    static void CardMove2EndPos(Card& card, kiln::Transform& end, kiln::Vector3 posOffset, float duration,
                                const CardBezierFlyCtrlData& ctrlData, bool isZero = false);
    static void FlyCardPipe2Mid(float offset);
    static void FlyCardPipeBack(float delay);
    static void InkSkillChangeCard(Card& card, int cardChangeType = 0, bool isShowOtherBack = false);
    void ResetPassColorPivotDefault();
    void ResetPassColorPivotScale();
    void PlayPassColorPivotMoveAnim(int toPlayerSiteId);
    void PlayPassColorSpineAnim(const std::string& spineAnimName);
    void PlayPassColorSpineNodeMoveAnim(int playerIdx);
    void ResetPassColorSpineNodeMoveAnim();

    std::vector<SortMapInfo> CardSortMap;
    kiln::Handle<Card> CardTemplate;
    kiln::Handle<kiln::RectTransform> CardPipe;
    kiln::Handle<kiln::RectTransform> CardPipePivot;
    kiln::Handle<kiln::RectTransform> CardPipeAnchor;
    kiln::Handle<kiln::Transform> CardPipeTrapStackCt;
    kiln::Handle<kiln::RectTransform> DrawColorPivot;
    kiln::Handle<kiln::RectTransform> DiscardPivot;
    kiln::Handle<kiln::RectTransform> DiscardAllPivot;
    kiln::Handle<kiln::RectTransform> DiscardFlyPivot;
    kiln::Handle<kiln::Transform> TopMaskTrans;
    kiln::Handle<kiln::RectTransform> PassColorPivot;
    kiln::Handle<kiln::Animation> PassColorAnim;
    kiln::Handle<kiln::GameObject> PassColorSpineGo;
    std::vector<kiln::Vector3> PassColorMoveControlPoints = std::vector<kiln::Vector3>(8);
    std::vector<kiln::Handle<kiln::RectTransform>> CardDivePipeList;
    std::vector<kiln::Handle<kiln::RectTransform>> CardDivePipeAnchorList;
    std::vector<kiln::Handle<kiln::GameObject>> CardDiveClownList;
    std::vector<kiln::Handle<kiln::Text>> CardDiveClownTxtList;
    kiln::Handle<kiln::Transform> MidBuffBackPivot;
    kiln::Handle<kiln::Transform> MidBuffForwardPivot;
    kiln::Handle<kiln::RectTransform> PlayCardEffectPivot;
    kiln::Handle<kiln::RectTransform> InteractiveControlPivot;
    kiln::Handle<kiln::Animation> BgAnimation;
    std::string CardFrontPrefix;
    std::string CardBackPath;
    std::string CardBackOtherPath;
    std::string CardHightPath;
    std::string CardHightOtherPath;
    bool GameStart = false;
    float PlayCardSpeed = 1;
    std::string CardUsePrefix;
    bool IsBigState = false;
    bool IsDiveCourse = false;
    kiln::Handle<kiln::Transform> CardObjPoolNode;
    kiln::Handle<kiln::Transform> SelfCardCtrlPivot;
    kiln::Handle<kiln::Transform> SelfCardCtrlBtnLeft;
    kiln::Handle<kiln::Transform> SelfCardCtrlBtnRight;
    kiln::Handle<UIImage> BtnCardStateImg;
    std::string ExpandCardBtnImg;
    std::string NotExpandCardBtnImg;
    bool CardExpandState = false;
    int SelectPlayerTableIdx = 0;
    BackAnimInfo backAnimInfo;

private:
    static constexpr kiln::AnimatorId AnimatorParam_SelectedColor = "SelectedColor";
    static constexpr kiln::AnimatorId AnimatorParam_TimeoutTip = "TimeoutTip";
    static constexpr kiln::AnimatorId Fly = "Fly";
    static constexpr int kFirstCardDelay = 200;

    static void DescribeQueries(kiln::Class<CardTableMgr>& type);
    static CardEffect& EffectPlayer();
    static void DescribeGeometry(kiln::Class<CardTableMgr>& type);
    static void DescribeEffects(kiln::Class<CardTableMgr>& type);
    static void DescribeInteractive(kiln::Class<CardTableMgr>& type);

    void OnWake() override;
    void OnDestroy() override;

    /// Takes a card's object back into the pool.
    void OnCardReleased(const kiln::Handle<Card>& card);
    kiln::Handle<Card> CreatePooledCard();
    void OnFirstCardShown(kiln::Handle<Card> card);
    /// The local hand, which the expand controls drive; throws when seat 1 is not registered.
    static PlayerTable& LocalHand();
    static bool AskYesNo(std::string_view funcName, kiln::Arguments arguments);
    static std::string AskText(std::string_view funcName, kiln::Arguments arguments);

    /// What the table keeps for the process: it outlives the manager, and begins anew with the scripts.
    struct Shared {
        std::vector<kiln::Handle<Card>> _discardSet;
        std::vector<kiln::Handle<Card>> _tmpDiscardSet;
        int _randomCardTick = 0;
        QueryGateway _luaGameplayMgrInterface;
    };

    static Shared& Statics();

    /// An interactive effect's object, and the path that it was loaded from.
    struct InteractiveEffect {
        kiln::Handle<kiln::GameObject> object;
        std::string path;
    };
    using InteractiveCache = kiln::OrderedMap<int, InteractiveEffect>;

    void InteractiveEffectMove(kiln::GameObject& obj, const std::string& effectPath, int startPlayerIdx,
                               int endPlayerIdx);
    void RemoveInteractiveEffect(int id);
    void RemoveInteractiveEffect2(int id);
    void ShowInteractiveArrival(const std::string& effectPath, kiln::Vector2 end);
    /// Loads an interactive effect into the area; `onArrived` hears of its object when it is there.
    void LoadInteractiveEffect(const std::string& path,
                               kiln::Callback<void(CardTableMgr&, kiln::GameObject&)> onArrived);
    /// Starts the timer that hides `object` and files it under the timer's id.
    void Cache(InteractiveCache& cache, InteractiveEffect effect, uint32_t shownTime, void (CardTableMgr::*hide)(int));
    void UnloadInteractiveEffects();
    /// A point of the table in the interactive area's plane.
    std::optional<kiln::Vector2> ToInteractiveArea(const kiln::Transform& point);
    void LoadSnapEntry(const EffSnapEntry& entry);

    kiln::Vector3 PassColorSpineGoPos;
    kiln::Handle<kiln::RectTransform> _rect;
    kiln::Handle<CardEffect> _cardEffect;
    kiln::Handle<kiln::Animator> _cardPipeAnimator;
    SimpleObjectPool<kiln::Handle<Card>> _cardInstCachePool{POOL_CAPACITY};
    bool _autoRecycleCardInst = false;
    bool _autoClearPool = true;
    std::vector<kiln::Handle<Card>> waitDestoryList;
    std::vector<kiln::Handle<Card>> waitBackList;

    InteractiveCache m_DicInteractiveEffectCache;
    InteractiveCache m_DicInteractiveEffectCache2;
    std::vector<int> m_lstInteractiveEffect;
    uint32_t m_InteractiveEffectMoveTime = 300;
    uint32_t m_InteractiveEffectPlayTime = 800;
    std::vector<EffSnapEntry> snapList;

    /// By type, in the look that `m_FacesLook` describes.
    std::unordered_map<int, std::shared_ptr<const CardFaces>> m_Faces;
    struct FacesLook {
        std::string prefix;
        bool isBig = false;
        kiln::Ref<CardResConfigData> config;
    } m_FacesLook;
};

}  // namespace zib
