#include "table/card_settings.h"

#include "platform/base/error.h"
#include "table/card.h"

namespace zib {

using namespace kiln;

Vector3 CardBezierFlyCtrlData::operator[](int index) const {
    return At(ctrls, index);
}

void CardBezierFlyCtrlData::Describe(Class<CardBezierFlyCtrlData>& type) {
    type.Constructor()
        .StoredField("ctrls", &CardBezierFlyCtrlData::ctrls)
        .Method("Get", [](const CardBezierFlyCtrlData& self, int index) { return self[index]; });
}

void CardMoveConfigData::Describe(Class<CardMoveConfigData>& type) {
    type.StoredField("PlayCardCurvePoint", &CardMoveConfigData::PlayCardCurvePoint)
        .StoredField("DiscardTime", &CardMoveConfigData::DiscardTime)
        .StoredField("MidDiscardTime", &CardMoveConfigData::MidDiscardTime)
        .StoredField("DragDiscardTime", &CardMoveConfigData::DragDiscardTime)
        .StoredField("DiscardSizeTweenEase", &CardMoveConfigData::DiscardSizeTweenEase)
        .StoredField("HandPlay2Center", &CardMoveConfigData::HandPlay2Center)
        .StoredField("MidPlay2Center", &CardMoveConfigData::MidPlay2Center);
}

void LastCardMoveConfigData::Describe(Class<LastCardMoveConfigData>& type) {
    type.StoredField("animationName", &LastCardMoveConfigData::animationName)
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
    type.StoredField("MoveTime", &DiscardAllMoveConfigData::MoveTime)
        .StoredField("Interval_Init", &DiscardAllMoveConfigData::Interval_Init)
        .StoredField("Interval_Decrease", &DiscardAllMoveConfigData::Interval_Decrease)
        .StoredField("Interval_Min", &DiscardAllMoveConfigData::Interval_Min);
}

void CacthTimeInfo::Describe(Class<CacthTimeInfo>& type) {
    type.StoredField("tweenTime", &CacthTimeInfo::tweenTime)
        .StoredField("expandTime", &CacthTimeInfo::expandTime)
        .StoredField("crossExpandTime", &CacthTimeInfo::crossExpandTime)
        .StoredField("quickExpandTime", &CacthTimeInfo::quickExpandTime)
        .StoredField("quickCrossExpandTime", &CacthTimeInfo::quickCrossExpandTime)
        .Method("GetExpandTime", &CacthTimeInfo::GetExpandTime)
        .Method("GetCrossExpandTime", &CacthTimeInfo::GetCrossExpandTime);
}

void FlipOverData::Describe(Class<FlipOverData>& type) {
    type.StoredField("IsBack", &FlipOverData::IsBack)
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
    type.StoredField("PlayCardDuration", &BuffEffectRef::PlayCardDuration)
        .StoredField("StartTimelinePath", &BuffEffectRef::StartTimelinePath)
        .StoredField("EndTimeLinePath", &BuffEffectRef::EndTimeLinePath)
        .StoredField("PlayCardCure", &BuffEffectRef::PlayCardCure);
}

void OctopusesSkillTimelineInfo::Describe(Class<OctopusesSkillTimelineInfo>& type) {
    type.Constructor()
        .Field("Card", &OctopusesSkillTimelineInfo::Card)
        .Field("PlayerIdx", &OctopusesSkillTimelineInfo::PlayerIdx)
        .Field("CardType", &OctopusesSkillTimelineInfo::CardType)
        .Field("CardUid", &OctopusesSkillTimelineInfo::CardUid);
}

void SeagullSkillTimelineInfo::Describe(Class<SeagullSkillTimelineInfo>& type) {
    type.Constructor()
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
