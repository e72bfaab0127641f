#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math/curve.h"
#include "platform/base/math/math.h"
#include "platform/reflect/class.h"
#include "platform/tween/ease.h"
#include "table/card_data.h"

// The settings that the table's templates carry for the cards' flights and effects. Times are seconds; the defaults
// are those of a record made in code.

namespace zib {

class Card;

/// The two inner control points of a cubic Bezier flight, in the flying card's parent space.
struct CardBezierFlyCtrlData {
    static void Describe(kiln::Class<CardBezierFlyCtrlData>& type);

    /// Throws `RangeError` outside the list.
    kiln::Vector3 operator[](int index) const;

    std::vector<kiln::Vector3> ctrls = std::vector<kiln::Vector3>(2);
};

using FlyToHandCtrlMap = std::map<MoveToTableType, CardBezierFlyCtrlData>;

/// The play flight of one kind of card: a hand holds one for number cards and one for function cards.
struct CardMoveConfigData {
    static void Describe(kiln::Class<CardMoveConfigData>& type);

    kiln::Vector2 PlayCardCurvePoint{1, 0};
    float DiscardTime = 0.4f;
    float MidDiscardTime = 0.4f;  ///< Of a card shown in the middle.
    float DragDiscardTime = 0.4f;
    kiln::Ease DiscardSizeTweenEase = kiln::Ease::Linear;
    CardBezierFlyCtrlData HandPlay2Center;
    CardBezierFlyCtrlData MidPlay2Center;
};

/// The flight of a player's last card.
struct LastCardMoveConfigData {
    static void Describe(kiln::Class<LastCardMoveConfigData>& type);

    float GetAllTime() const { return moveWaitTime + moveRunTime; }

    std::string animationName;
    float rotWaitTime = 0.2f;
    float rotRunTime = 0.3f;
    float moveWaitTime = 0;
    float moveRunTime = 0.4f;
    float effWaitTime = 0.6f;
    float effRunTime = 0.7f;
    kiln::Curve movCurve;
};

/// The flights of a discard-all: the flight time and the gap between cards, which shrinks to its least.
struct DiscardAllMoveConfigData {
    static void Describe(kiln::Class<DiscardAllMoveConfigData>& type);

    float MoveTime = 0.4f;
    float Interval_Init = 0.1f;
    float Interval_Decrease = 0;
    float Interval_Min = 0.03f;
};

/// The timing of one kind of draw flight.
struct CacthTimeInfo {
    static constexpr int QUICK_BATCH = 4;

    static void Describe(kiln::Class<CacthTimeInfo>& type);

    /// `ct` is the number of cards drawn in one batch.
    float GetExpandTime(int ct) const { return ct < QUICK_BATCH ? expandTime : quickExpandTime; }
    float GetCrossExpandTime(int ct) const { return ct < QUICK_BATCH ? crossExpandTime : quickCrossExpandTime; }

    float tweenTime = 0;
    float expandTime = 0;
    float crossExpandTime = 0;
    float quickExpandTime = 0;
    float quickCrossExpandTime = 0;
};

using CacthTimeMap = std::map<MoveToTableType, CacthTimeInfo>;

/// A preset of a hand's layout. A hand copies all but `IsSymmetry` when its cards flip over.
struct FlipOverData {
    static void Describe(kiln::Class<FlipOverData>& type);

    bool IsBack = false;
    float CardScale = 0.65f;
    bool IsShowCardsNum = false;
    float CardSpace = 25;
    float CardRangeMax = 150;
    float Radius = 76;
    int MaxDisplayNum = 0;
    bool IsSymmetry = true;
    bool IsCardRevertAngle = false;
};

/// The table effect of one buff.
struct BuffEffectRef {
    static void Describe(kiln::Class<BuffEffectRef>& type);

    float PlayCardDuration = 0;
    std::string StartTimelinePath;
    std::string EndTimeLinePath;
    std::optional<kiln::Curve> PlayCardCure;
};

using BuffEffectRefMap = std::map<EnumBuff, BuffEffectRef>;
/// The effect that a card shows while it carries the buff.
using BuffFxPathDict = std::map<EnumBuff, std::string>;

/// A card that an octopus changes or a crab steals.
struct OctopusesSkillTimelineInfo {
    static void Describe(kiln::Class<OctopusesSkillTimelineInfo>& type);

    kiln::Handle<Card> Card;
    int PlayerIdx = 0;
    int CardType = 0;
    int CardUid = 0;
};

/// The two cards that a seagull adds to a seat, and the effect that the skill's steps make.
struct SeagullSkillTimelineInfo {
    static void Describe(kiln::Class<SeagullSkillTimelineInfo>& type);

    int PlayerIdx = 0;
    int FirCardType = 0;
    int FirCardUid = 0;
    int SecCardType = 0;
    int SecCardUid = 0;
    int FxID = 0;
};

}  // namespace zib
