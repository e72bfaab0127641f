#include "table/card_settings.h"

#include "platform/base/error.h"
#include "table/card.h"

namespace zib {

using namespace kiln;

Vector3 CardBezierFlyCtrlData::operator[](int index) const {
    return At(ctrls, index);
}

void CardBezierFlyCtrlData::Describe(Class<CardBezierFlyCtrlData>& type) {
    type.Summary("The two inner control points of a cubic Bezier flight, in the flying card's parent space.")
        .Constructor()
        .StoredField("ctrls", &CardBezierFlyCtrlData::ctrls)
        .Method("Get", [](const CardBezierFlyCtrlData& self, int index) { return self[index]; })
        .Doc({"index"});
}

void CardMoveConfigData::Describe(Class<CardMoveConfigData>& type) {
    type.Summary("The play flight of one kind of card: a hand holds one for number cards and one for function cards.")
        .StoredField("PlayCardCurvePoint", &CardMoveConfigData::PlayCardCurvePoint)
        .StoredField("DiscardTime", &CardMoveConfigData::DiscardTime)
        .StoredField("MidDiscardTime", &CardMoveConfigData::MidDiscardTime)
        .Doc("Of a card shown in the middle.")
        .StoredField("DragDiscardTime", &CardMoveConfigData::DragDiscardTime)
        .StoredField("DiscardSizeTweenEase", &CardMoveConfigData::DiscardSizeTweenEase)
        .StoredField("HandPlay2Center", &CardMoveConfigData::HandPlay2Center)
        .StoredField("MidPlay2Center", &CardMoveConfigData::MidPlay2Center);
}

void LastCardMoveConfigData::Describe(Class<LastCardMoveConfigData>& type) {
    type.Summary("The flight of a player's last card.")
        .StoredField("animationName", &LastCardMoveConfigData::animationName)
        .StoredField("rotWaitTime", &LastCardMoveConfigData::rotWaitTime)
        .StoredField("rotRunTime", &LastCardMoveConfigData::rotRunTime)
        .StoredField("moveWaitTime", &LastCardMoveConfigData::moveWaitTime)
        .StoredField("moveRunTime", &LastCardMoveConfigData::moveRunTime)
        .StoredField("effWaitTime", &LastCardMoveConfigData::effWaitTime)
        .StoredField("effRunTime", &LastCardMoveConfigData::effRunTime)
        .StoredField("movCurve", &LastCardMoveConfigData::movCurve)
        .Method("GetAllTime", &LastCardMoveConfigData::GetAllTime);
}

void DiscardAllMoveConfigData::Describe(Class<DiscardAllMoveConfigData>& type) {
    type.Summary("The flights of a discard-all: the flight time and the gap between cards, which shrinks to its least.")
        .StoredField("MoveTime", &DiscardAllMoveConfigData::MoveTime)
        .StoredField("Interval_Init", &DiscardAllMoveConfigData::Interval_Init)
        .StoredField("Interval_Decrease", &DiscardAllMoveConfigData::Interval_Decrease)
        .StoredField("Interval_Min", &DiscardAllMoveConfigData::Interval_Min);
}

void CacthTimeInfo::Describe(Class<CacthTimeInfo>& type) {
    type.Summary("The timing of one kind of draw flight.")
        .StoredField("tweenTime", &CacthTimeInfo::tweenTime)
        .StoredField("expandTime", &CacthTimeInfo::expandTime)
        .StoredField("crossExpandTime", &CacthTimeInfo::crossExpandTime)
        .StoredField("quickExpandTime", &CacthTimeInfo::quickExpandTime)
        .StoredField("quickCrossExpandTime", &CacthTimeInfo::quickCrossExpandTime)
        .Method("GetExpandTime", &CacthTimeInfo::GetExpandTime)
        .Doc("`ct` is the number of cards drawn in one batch.", {"ct"})
        .Method("GetCrossExpandTime", &CacthTimeInfo::GetCrossExpandTime)
        .Doc({"ct"});
}

void FlipOverData::Describe(Class<FlipOverData>& type) {
    type.Summary("A preset of a hand's layout. A hand copies all but `IsSymmetry` when its cards flip over.")
        .StoredField("IsBack", &FlipOverData::IsBack)
        .StoredField("CardScale", &FlipOverData::CardScale)
        .StoredField("IsShowCardsNum", &FlipOverData::IsShowCardsNum)
        .StoredField("CardSpace", &FlipOverData::CardSpace)
        .StoredField("CardRangeMax", &FlipOverData::CardRangeMax)
        .StoredField("Radius", &FlipOverData::Radius)
        .StoredField("MaxDisplayNum", &FlipOverData::MaxDisplayNum)
        .StoredField("IsSymmetry", &FlipOverData::IsSymmetry)
        .StoredField("IsCardRevertAngle", &FlipOverData::IsCardRevertAngle);
}

void BuffEffectRef::Describe(Class<BuffEffectRef>& type) {
    type.Summary("The table effect of one buff.")
        .StoredField("PlayCardDuration", &BuffEffectRef::PlayCardDuration)
        .StoredField("StartTimelinePath", &BuffEffectRef::StartTimelinePath)
        .StoredField("EndTimeLinePath", &BuffEffectRef::EndTimeLinePath)
        .StoredField("PlayCardCure", &BuffEffectRef::PlayCardCure);
}

void OctopusesSkillTimelineInfo::Describe(Class<OctopusesSkillTimelineInfo>& type) {
    type.Summary("A card that an octopus changes or a crab steals.")
        .Constructor()
        .Field("Card", &OctopusesSkillTimelineInfo::Card)
        .Field("PlayerIdx", &OctopusesSkillTimelineInfo::PlayerIdx)
        .Field("CardType", &OctopusesSkillTimelineInfo::CardType)
        .Field("CardUid", &OctopusesSkillTimelineInfo::CardUid);
}

void SeagullSkillTimelineInfo::Describe(Class<SeagullSkillTimelineInfo>& type) {
    type.Summary("The two cards that a seagull adds to a seat, and the effect that the skill's steps make.")
        .Constructor()
        .Field("PlayerIdx", &SeagullSkillTimelineInfo::PlayerIdx)
        .Field("FirCardType", &SeagullSkillTimelineInfo::FirCardType)
        .Field("FirCardUid", &SeagullSkillTimelineInfo::FirCardUid)
        .Field("SecCardType", &SeagullSkillTimelineInfo::SecCardType)
        .Field("SecCardUid", &SeagullSkillTimelineInfo::SecCardUid)
        .Field("FxID", &SeagullSkillTimelineInfo::FxID);
}

KILN_CLASS(CardBezierFlyCtrlData);
KILN_CLASS(CardMoveConfigData);
KILN_CLASS(LastCardMoveConfigData);
KILN_CLASS(DiscardAllMoveConfigData);
KILN_CLASS(CacthTimeInfo);
KILN_CLASS(FlipOverData);
KILN_CLASS(BuffEffectRef);
KILN_CLASS(OctopusesSkillTimelineInfo);
KILN_CLASS(SeagullSkillTimelineInfo);

}  // namespace zib
