#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/reflect/value.h"
#include "platform/scene/component.h"
#include "table/blackboard.h"
#include "table/card_settings.h"

namespace kiln {
class Animator;
}

namespace zib {

/// The timelines that a card type plays when it is discarded or chooses a colour.
struct CardEffectRef {
    static void Describe(kiln::Class<CardEffectRef>& type);

    std::string DiscardTimelinePath;
    std::string DiscardOnStackingTimelinePath;
    std::string ChooseColorTimelinePath;
};

using CardEffectRefMap = std::map<int, CardEffectRef>;

/// Plays the card table's effect sequences, next to the table manager on the table's root object.
///
/// Each play writes the facts of the moment into the blackboard and then starts a timeline on one of eight hosts; the
/// timeline's steps read the blackboard while it plays, and report its end to the scripts themselves. Plays on
/// different hosts run side by side and share the blackboard, so the latest play's facts are what every step sees.
class CardEffect final : public kiln::Behaviour {
public:
    /// Why a seat draws.
    enum class EnumCatchCardCause {
        eNormal = 1,
        eTimeout = 2,
        eDrawCards = 3,
        eBeChallengedFourCards = 4,
        eBeChallengedFourCardsFail = 5,
        eBeChallengedZib = 6,
        eNormalTrigTrap = 7,
        eDrawCardsTrigTrap = 8,
        eBossPiracyBombSkill = 9,
    };

    /// The owner of every asset that the player asks for.
    static constexpr const char* OWNER = "CardEffect";

    static void Describe(kiln::Class<CardEffect>& type);

    // The blackboard.
    template <class T>
    void SetTimelineArg(std::string_view key, T value) {
        _effectArgsCache.Set(key, std::move(value));
    }
    template <class T>
    T GetTimelineArg(std::string_view key) const {
        return _effectArgsCache.Get<T>(key);
    }
    void SetLastPlayCard(const kiln::Handle<Card>& card) { _effectArgsCache.SetLastPlayCard(card); }
    kiln::Handle<Card> GetLastPlayCard() const { return _effectArgsCache.GetLastPlayCard(); }
    const TableBlackboard& Blackboard() const { return _effectArgsCache; }

    // The plays. The two that answer are false, with nothing written, when the card type has no timeline.
    bool PlayDiscardEffect(int cardUId, int cardType, int cardColor, int curPlayerIdx, int nextPlayerIdx,
                           bool isClockwise, bool isStacking, int stackingCt, const kiln::Table& cardUidList,
                           const std::string& timelinePath, float waitTime, const kiln::Table& alivePlayer);
    void PlayForceAddCardEffect(int siteId, int addCardCount, int cause, int colorType);
    void PlayPropAddCardEffect(int siteId, const kiln::Table& cardUids);
    void PlayChangeCardTypeEffect(int siteId, int cardUid, int cardType, const kiln::Table& buffFlag);
    void PlayBossSkillEff(const std::string& skillTimeline);
    void PlayChangeColorEffect(int colorType, bool isClockwise);
    bool PlayChooseColorEffect(int colorType, int cardType, int curPlayIdx, bool isStacking, int stackingCt,
                               const kiln::Table& cardUidList, const kiln::Table& alivePlayer);
    void PlayDeclareZibEffect(int curPlayerIdx);
    void PlayGrabCardEffect(int curPlayerIdx);
    void PlayScoutCardEffect(int curPlayerIdx);
    void PlayFinishEffect(const kiln::Table& winPlayerIdxes, const kiln::Table& failPlayerIdxes, int lastPlayerIdx,
                          bool selfWin, bool myTeamWin, bool isBon, bool lastBon, bool isPvpveType,
                          const kiln::Table& statistics);
    void PlayPassColorMoveEndAnim(int fromPlayerIdx, int toPlayerIdx, const std::string& timelinePath,
                                  const kiln::Table& cardUids, bool playerCrapState = false);
    void PlayPassColorEnterAnim(int curPlayerIdx, const std::string& timelinePath);

    /// The boss skills that change a seat's hand, on seat `curPlayerIdx`.
    void PlayBossInkSkillChangeCard(int curPlayerIdx, int cardUid, int changeCardType);
    void PlayBossSeagullsSkillAddCard(int curPlayerIdx, int firCardType, int secCardType, int firstCardUid,
                                      int secCardUid);
    /// Tells the ice-cream effect which seat it skips to, and after a moment flies it there.
    void PlayIceCreamSkipMoveAnim(const std::string& aniName, int playerIdx, int fxId);

    void StopFinishTimeLine(bool clear);
    void SetDirectArrowRotation(bool isClockwise);
    void SetDirectArrowColor(int color);
    /// Colours the last played card with the blackboard's colour, when both are there.
    void ChooseWildCardColor();
    /// Plays the buff's start or end timeline; null, playing nothing, for a buff without one.
    const BuffEffectRef* ShowBuffTimeLine(EnumBuff buff, bool start);
    /// Plays the buff's timeline after `delay`, and then, for a seat and a card, plays that card through the buff: it
    /// flies to the pile, is destroyed when it lands, and reports "OnStateAnimEnd" (1).
    void PlayBuffEffect(int siteId, int cardUid, EnumBuff buff, bool start, float delay);
    kiln::Routine ShowBuffEff(int siteId, int cardUid, EnumBuff buff, bool start, float delay);

    /// Asks for the preloaded effects once, without waiting for them.
    void PreLoadEffs();
    void UnloadPreLoadEffs();
    /// Clears the timelines, the table's effects, the preloads and the blackboard. The choose-colour host is left
    /// playing.
    void ClearAllEffect();

    CardEffectRefMap EffectRefMap;
    BuffEffectRefMap BuffEffMap;
    std::string AddCardEffectPath_DrawCard;
    std::string AddCardEffectPath_Normal;
    std::string AddCardEffectPath_ClownCard;
    std::string AddCardEffectPath_Prop;
    std::string ChangeColorEffectPath;
    std::vector<std::string> DeclareZibEffectPath = std::vector<std::string>(4);
    std::string FinishEffectPath;
    std::string ChangeCardEffectPath;
    std::vector<std::string> PreLoadEffPaths;
    std::vector<std::string> GrabCardEffectPath = std::vector<std::string>(4);
    std::string ScoutCardChooseDoneEffectPath;
    kiln::Handle<kiln::GameObject> DiscardTimelineObject;
    kiln::Handle<kiln::GameObject> ForceAddCardTimelineObject;
    kiln::Handle<kiln::GameObject> ChangeColorTimelineObject;
    kiln::Handle<kiln::GameObject> ChooseColorTimelineObject;
    kiln::Handle<kiln::GameObject> ZibStateTimelineObject;
    kiln::Handle<kiln::GameObject> FinishEffectTimelineObject;
    kiln::Handle<kiln::GameObject> BuffEffTimeLineObject;
    kiln::Handle<kiln::GameObject> BossSkillEffTimelineObject;
    std::vector<std::string> TriangleFxPath = std::vector<std::string>(4);
    kiln::Handle<kiln::GameObject> TriangleFxPivot;
    std::vector<kiln::Handle<kiln::GameObject>> PlayerHeadFxPivots = std::vector<kiln::Handle<kiln::GameObject>>(4);
    kiln::Handle<kiln::GameObject> DirectArrow;
    kiln::Handle<kiln::GameObject> ChooseColorFxPivot;
    std::vector<kiln::Handle<kiln::GameObject>> PlayerHeadAnimPivots = std::vector<kiln::Handle<kiln::GameObject>>(4);
    kiln::Handle<kiln::GameObject> BossSkillFxPivot;
    kiln::Handle<kiln::GameObject> DiscardEffectPivot;
    std::vector<kiln::Vector3> IceCreamMoveControlPoints = std::vector<kiln::Vector3>(8);

private:
    static constexpr kiln::AnimatorId AnimatorParam_Direction = "Direction";
    static constexpr kiln::AnimatorId AnimatorParam_Color = "Color";

    void OnWake() override;

    /// The cards of these uids in the seat's hand, by sort key; none when there are none.
    static TableBlackboard::CardList CollectCards(int seat, const kiln::Table& cardUidList);
    /// The table's values at keys 1 to its length.
    static TableBlackboard::IntList ReadList(const kiln::Table& list);
    /// The table's values in its own order; none when it has none.
    static TableBlackboard::IntList ReadValues(const kiln::Table& list);
    static void Play(const kiln::Handle<kiln::GameObject>& host, const std::string& path);
    kiln::Routine PlayAfter(float waitTime, kiln::Handle<kiln::GameObject> host, std::string path);
    kiln::Routine FlyIceCream(kiln::Handle<kiln::GameObject> effect, int playerIdx);

    TableBlackboard _effectArgsCache;
    kiln::Handle<kiln::Animator> _directArrowAnimator;
    bool _preLoadEffFinish = false;
};

}  // namespace zib
