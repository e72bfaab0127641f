#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/reflect/value.h"
#include "resources/owner.h"
#include "table/query_gateway.h"
#include "table/storm/storm_card.h"

namespace kiln {
class Animation;
class Animator;
class Image;
class Text;
}  // namespace kiln

namespace zib {

class StormAudio;
class StormEffect;
class StormLine;
class UGUISlicedProgressBar;

enum class StormState { Init = 1, Pause = 2, Play = 3, End = 4, Guide = 5 };

/// The Storm mini-game: rows of five cards scroll up the board, and the player taps one that may cover the top card,
/// which then flies onto it and becomes the top card. Good taps in a row build a combo. Stage lines scroll between
/// groups of rows; when a card crosses the show line, its stage's speed takes over. The game is won when every card
/// that was spawned has been cleared, and lost when an uncleared card reaches the lose line.
///
/// The scripts decide which card may cover which, what to spawn and when to go on, through the manager's own query
/// gateway: "TrySpawnCard" (slots handed out so far), "CheckCanCover" (top type, candidate type, whether a real tap
/// asks) and "TriggerGuideCard" (card type). This class holds the board, the motion, the top card, the combo, the
/// hint, the speed ramp, the win and lose checks and the wild-card guarantee. With the guarantee on (`GuaranteeType` 2)
/// a playable card stays within reach: before the last line, when the cards seen so far, on two lines or more, cannot
/// cover the top card, one card of a coming line turns into the colour-change wild; once the last line has come into
/// view and no shown card can cover, a row of three wilds is added below the board.
///
/// Positions are local positions under `CardParentTrans`, y growing upward. Times of the ramp and of the hint follow
/// the wall clock, so a ramp runs on through pauses. Uids count from 1 in each game, and a cleared card stays
/// registered, hidden, until the next reset. `Instance` answers the manager that woke first and still lives; it never
/// makes one, as one made from nothing would have none of its scene's references.
class StormCardMgr final : public SingletonBehaviour<StormCardMgr> {
public:
    static constexpr float CardOffsetX = 199;
    static constexpr float CardOffsetY = 277;
    static constexpr int MaxLineItem = 5;
    /// The wild that the guarantee deals: the colour-change card.
    static constexpr int kWildType = 2;
    /// The wild number discard-all card, which never becomes the top card.
    static constexpr int kDiscardAllType = 6;

    static void Describe(kiln::Class<StormCardMgr>& type);
    static kiln::Handle<StormCardMgr> Instance();

    // Setting a game up.
    void SetCourseViewInfo(const std::string& cardFront, const std::string& cardBack, const std::string& cardBackOther,
                           float guaranteeVec, float minGuaranteeVec, bool isBigState);
    void InitRuleInfo(int guaranteeType, int lineNum, int stageNum);
    /// Sets the board up for a game and plays the start timeline.
    void InitCardData();
    /// Takes the next slot; a type of 0 or less leaves it empty.
    void SpawnCard(int cardType, int stageNum, float stageVec, float stageChangeTime, int stageLine);
    void GenerateLineTips(const std::string& tips);

    // Speed.
    /// The stage's speed less `GuaranteeVec`, and at least `MinGuaranteeVec`: at once with `isInit`, else over the
    /// transition time (seconds), and only when the stage differs from the one in force.
    void ChangeMoveSpeed(float speed, int stageNum, float transitionTime, bool isInit);
    /// With no shown card left to take, ramps a speed of 100 or less up to 100 over two seconds.
    void TryChangeSpeed();
    float ScrollMoveSpeed() const { return _ScrollMoveSpeed; }

    // Taps, combo and hint.
    bool TryCoverTopCard(int cardType, kiln::Vector3 pos);
    void TryShowContinueText(kiln::Vector3 pos);
    void DoShowTipsCard();
    void HideShowTipsCard();

    // The top card.
    void UpdateTopCard(int cardType, bool isInit);
    void UpdateLogicTopCard(int cardType);
    void UpdateViewTopCard();
    void ClearTopCardFx();

    // Clearing, winning and losing.
    /// A card is counted only at its first clearing; a later one only destroys it when asked to.
    void DespawnCard(int cardUid, bool isRecycle, bool needDestroy);
    void DespawnAllCard();
    void DespawnAllStormLine();
    void CheckWin();
    void CheckLose();
    void ClearAllShowCard();
    void PropClearAllShowCard();
    void DoUsePropWinGameOption();
    static void OnGameEnd();

    // The wild-card guarantee.
    void ChangeCurStageLine(int line);
    void TriggerRule();
    void DoWildRuleCheck();
    void ChangeOneCardToWild();
    void DoLastCardCheck();
    void AddWileLine();

    // The rest of what scripts call.
    void TriggerGuideType(int cardType);
    /// The first shown card of that type that has not been taken; null when there is none.
    kiln::Handle<kiln::GameObject> GetCardObjByType(int cardType) const;
    void ChangeCardType(int cardUid, int cardType);
    void SetWarningState(bool state);
    std::string GetUseCardRes(const std::string& res) const;
    /// The type's sprite names, with `IsBigState`, and their paths under `CardUsePrefix`, worked out once for each
    /// type, size and prefix; a type without a face is worked out, and reported, every time.
    const StormCardFaces& FacesOf(int cardType);
    StormState State() const { return _State; }
    void ChangeToState(StormState state) { _State = state; }
    void ChangeToEndState() { _State = StormState::End; }
    /// `Guide` while paused: nothing scrolls, but taps are taken.
    void ChangeToPauseState(bool isPause) { _State = isPause ? StormState::Guide : StormState::Play; }
    /// The card registered under the uid; null when there is none.
    kiln::Handle<StormCard> FindCard(int cardUid) const;
    int CurTopCardType() const { return _CurTopCardType; }
    int CurActiveCard() const { return _CurActiveCard; }
    int CurContinueClickNum() const { return _CurContinueClickNum; }
    int CurStageLine() const { return _CurStageLine; }

    // For the timeline steps; each acts on the published manager, and warns when there is none.
    static void TimelineChangeGameState(StormState state);
    static void TimelineClearAllShowCard();
    static void TimelinePropClearAllShowCard();

    // The query gateway, apart from the card table's. A script error in the registered function reaches the caller.
    static void RegistLuaGameplayInterface(const kiln::Function& func);
    static bool CallLuaGameplayInterface(const std::string& funcName);
    static bool CallLuaGameplayInterface(const std::string& funcName, int arg1);
    static bool CallLuaGameplayInterface(const std::string& funcName, int arg1, int arg2);
    static bool CallLuaGameplayInterface(const std::string& funcName, int arg1, int arg2, bool arg3);
    static bool CallLuaGameplayInterface(const std::string& funcName, int arg1, int arg2, const std::string& arg3);
    static bool CallLuaGameplayInterface(const std::string& funcName, int arg1, const std::string& arg2);
    static bool CallLuaGameplayInterface(const std::string& funcName, const kiln::Table& luaTable);
    static std::string CallLuaGameplayInterfaceAndRet(const std::string& funcName, int arg1);

    // Set on the scene.
    kiln::Handle<StormCard> CardPefab;
    kiln::Handle<kiln::Transform> CardParentTrans;
    kiln::Handle<kiln::Transform> StartPosTrans;
    kiln::Handle<kiln::Transform> BottomPanelTrans;
    kiln::Handle<kiln::Image> FirstCardFront;
    kiln::Handle<kiln::Image> FirstCardFunc;
    kiln::Handle<kiln::Image> FirstCardCornel;
    kiln::Handle<kiln::Animator> TopCardAnim;
    kiln::Handle<kiln::Transform> TopTitlePanelTrans;
    std::string TopCardEffectPath;
    kiln::Handle<kiln::GameObject> TopCardFxGo;
    kiln::Handle<kiln::Animation> ComboAnim;
    kiln::Handle<kiln::GameObject> ComboGo;
    kiln::Handle<kiln::Text> ComboTxt;
    kiln::Handle<kiln::Image> ComboImg;
    kiln::Handle<kiln::Transform> RainAndFlashFx;
    kiln::Handle<kiln::Transform> MiddleDiscardAllTrans;
    kiln::Handle<kiln::Transform> PropDiscardAllTrans;
    kiln::Handle<kiln::GameObject> WarningPanel;
    /// "StormLine" in templates and scripts.
    kiln::Handle<zib::StormLine> StormLineTemplate;
    /// The extra gap below a stage line.
    float StormLineOffsetY = 0;
    /// Milliseconds without a good tap before a hint shows.
    float ClickIntervalTime = 3000;
    kiln::Handle<UGUISlicedProgressBar> StormProgressBar;

    // Set and read by the scripts.
    std::string CardFrontPrefix;
    std::string CardUsePrefix;
    std::string CardBackPath;
    std::string CardBackOtherPath;
    float GuaranteeVec = 0;
    float MinGuaranteeVec = 0;
    bool IsBigState = false;
    int GuaranteeType = 0;
    int LineNum = 0;
    int StageNum = 0;
    /// Of the last good tap, or of the set-up: milliseconds since 1970, UTC.
    double LastClickTime = 0;
    bool IsShowTip = false;
    float MoveSpeed = 0;
    kiln::Handle<StormEffect> _StormEffect;
    kiln::Handle<StormAudio> _StormAudio;

private:
    static constexpr float kSpawnDepth = -1800;
    static constexpr float kEmptyBoardSpeed = 100;
    static constexpr float kEmptyBoardRampMs = 2000;
    static constexpr float kComboRise = 140;
    static constexpr int kFirstComboShown = 3;

    /// What the manager keeps for the process: the gateway, which begins anew with the scripts.
    struct Shared {
        QueryGateway _luaGameplayMgrInterface;
    };

    /// The widgets that the manager loads into again and again.
    enum class View { Front, Func, Corner, ComboMaterial, ComboFont };
    static constexpr size_t kViews = 5;
    /// The path of the manager's last load into a view, and what that load put there once it arrived.
    struct ViewLoad {
        std::string path;
        kiln::Handle<kiln::Object> asset;
    };

    static Shared& Statics();
    static bool Ask(const std::string& funcName, kiln::Arguments arguments);
    static double Now();

    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitData();
    void ResetOption();
    void ResetGame();
    /// The slot the cursor stands on; moves the cursor on.
    kiln::Vector3 TakeSlot();
    /// Copies the card template to the place and registers the copy.
    kiln::Handle<StormCard> CreateCard(int cardType, kiln::Vector3 place);
    void StartRamp(float target, float milliseconds);
    void AdvanceRamp();
    bool CanCover(int cardType) const;
    /// Hands the shown cards that have not been taken, in a shuffled order, a running index from 1.
    template <class Send>
    void SweepShownCards(Send send);
    bool HasShownCardLeft() const;
    /// Loads into the view, unless it still shows what the same load brought last time: another load would change
    /// nothing there, and would only hold the asset once more.
    void LoadView(View view, std::string_view path, const Owner& owner);
    bool StillShows(View view, std::string_view path) const;
    /// What the view shows now, of the kind that it loads; null when it is missing.
    kiln::Handle<kiln::Object> Shown(View view) const;
    /// Null for the combo's text.
    kiln::Handle<kiln::Image> ImageOf(View view) const;

    StormState _State = StormState::Init;
    float _ScrollMoveSpeed = 0;
    bool _isChangeSpeed = false;
    float _StartSpeed = 0;
    float _TargetSpeed = 0;
    float _TransitionSpeedTime = 0;
    double _LastSyncMoveSpeedTime = 0;
    int _CurStageNum = -1;
    int _CurStageLine = 0;
    float _CurItemX = 0;
    float _CurItemY = 0;
    int _CurCard = 0;
    /// By uid less 1, which is the order of spawning.
    std::vector<kiln::Handle<StormCard>> _allCards;
    int _GenerateUid = 0;
    int _CurActiveCard = 0;
    int _CurTopCardType = -1;
    int _CurTopCardFxId = 0;
    bool _CurWarningState = false;
    int _CurContinueClickNum = 0;
    bool _CanGenerateCard = true;
    kiln::Handle<StormCard> _CurTipsCard;
    float _CurMoveLen = 0;
    float _MaxLineLen = 0;
    std::vector<kiln::Handle<zib::StormLine>> _AllStormLine;
    std::array<ViewLoad, kViews> m_ViewLoads;
    /// The faces worked out so far, under the corner size and prefix they were worked out for.
    struct KnownFaces {
        bool isBig;
        std::string prefix;
        bool listed;
        StormCardFaces faces;
    };
    /// Never shrinks, so that the faces a draw reads stay put while a script that the draw wakes asks for others.
    std::deque<KnownFaces> m_Faces;
};

}  // namespace zib
