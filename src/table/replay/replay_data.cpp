#include "table/replay/replay_data.h"

#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

using namespace kiln;

ReplayData ReplayData::Parse(std::string_view json) {
    return ReadLenient<ReplayData>(ParseJson(json), true);
}

void PlayInitInfo::Describe(Class<PlayInitInfo>& type) {
    type.StoredField("CyclicType", &PlayInitInfo::CyclicType)
        .StoredField("PileNum", &PlayInitInfo::PileNum)
        .StoredField("CardList", &PlayInitInfo::CardList)
        .StoredField("FirstCard", &PlayInitInfo::FirstCard);
}

void PlayerInfoItem::Describe(Class<PlayerInfoItem>& type) {
    type.StoredField("PlayerId", &PlayerInfoItem::PlayerId)
        .StoredField("IsRobot", &PlayerInfoItem::IsRobot)
        .StoredField("ProvinceId", &PlayerInfoItem::ProvinceId)
        .StoredField("HeadMedalId", &PlayerInfoItem::HeadMedalId)
        .StoredField("SceneId", &PlayerInfoItem::SceneId)
        .StoredField("EffectIdListStr", &PlayerInfoItem::EffectIdListStr)
        .StoredField("TeamId", &PlayerInfoItem::TeamId)
        .StoredField("VipHideFlag", &PlayerInfoItem::VipHideFlag)
        .StoredField("VipLevel", &PlayerInfoItem::VipLevel)
        .StoredField("PlayerName", &PlayerInfoItem::PlayerName)
        .StoredField("HasTicketEffect", &PlayerInfoItem::HasTicketEffect)
        .StoredField("HeadImage", &PlayerInfoItem::HeadImage)
        .StoredField("CountryId", &PlayerInfoItem::CountryId)
        .StoredField("HeadImageUrl", &PlayerInfoItem::HeadImageUrl)
        .StoredField("TitleId", &PlayerInfoItem::TitleId)
        .StoredField("HasLuckyCardEffect", &PlayerInfoItem::HasLuckyCardEffect)
        .StoredField("CardBackId", &PlayerInfoItem::CardBackId)
        .StoredField("SiteId", &PlayerInfoItem::SiteId);
}

void StatisticInfo::Describe(Class<StatisticInfo>& type) {
    type.StoredField("CurrFieldNum", &StatisticInfo::CurrFieldNum)
        .StoredField("HisFieldNum", &StatisticInfo::HisFieldNum)
        .StoredField("PlayTime", &StatisticInfo::PlayTime)
        .StoredField("CurrArray", &StatisticInfo::CurrArray)
        .StoredField("ts", &StatisticInfo::ts)
        .StoredField("HisArray", &StatisticInfo::HisArray);
}

void StepInfoItem::Describe(Class<StepInfoItem>& type) {
    type.StoredField("cmd", &StepInfoItem::cmd)
        .StoredField("ts", &StepInfoItem::ts)
        .StoredField("param", &StepInfoItem::param);
}

void MatchInfo::Describe(Class<MatchInfo>& type) {
    type.StoredField("TotalTime", &MatchInfo::TotalTime)
        .StoredField("PlayMode", &MatchInfo::PlayMode)
        .StoredField("TotalRound", &MatchInfo::TotalRound)
        .StoredField("JoinType", &MatchInfo::JoinType)
        .StoredField("MatchType", &MatchInfo::MatchType)
        .StoredField("PlayTime", &MatchInfo::PlayTime)
        .StoredField("MatchModeId", &MatchInfo::MatchModeId)
        .StoredField("CreatePlayerId", &MatchInfo::CreatePlayerId)
        .StoredField("Round", &MatchInfo::Round)
        .StoredField("RuleList", &MatchInfo::RuleList)
        .StoredField("StartTime", &MatchInfo::StartTime);
}

void ReplayData::Describe(Class<ReplayData>& type) {
    type.StoredField("PlayInitInfo", &ReplayData::PlayInitInfo)
        .StoredField("PlayerInfo", &ReplayData::PlayerInfo)
        .StoredField("StatisticInfo", &ReplayData::StatisticInfo)
        .StoredField("StepInfo", &ReplayData::StepInfo)
        .StoredField("MatchInfo", &ReplayData::MatchInfo);
}

KILN_CLASS(PlayInitInfo);
KILN_CLASS(PlayerInfoItem);
KILN_CLASS(StatisticInfo);
KILN_CLASS(StepInfoItem);
KILN_CLASS(MatchInfo);
KILN_CLASS(ReplayData);

}  // namespace zib
