#include "table/replay/replay_data.h"

#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

using namespace kiln;

ReplayData ReplayData::Parse(std::string_view json) {
    return ReadLenient<ReplayData>(ParseJson(json), true);
}

void PlayInitInfo::Describe(Class<PlayInitInfo>& type) {
    type.Summary("The deal.")
        .StoredField("CyclicType", &PlayInitInfo::CyclicType)
        .StoredField("PileNum", &PlayInitInfo::PileNum)
        .StoredField("CardList", &PlayInitInfo::CardList)
        .Doc("The codes dealt, one list a player in player order.")
        .StoredField("FirstCard", &PlayInitInfo::FirstCard);
}

void PlayerInfoItem::Describe(Class<PlayerInfoItem>& type) {
    type.Summary("One player of a recorded match.")
        .StoredField("PlayerId", &PlayerInfoItem::PlayerId)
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
    type.Summary("The final statistics: `CurrFieldNum` texts a player in `CurrArray`, player after player.")
        .StoredField("CurrFieldNum", &StatisticInfo::CurrFieldNum)
        .StoredField("HisFieldNum", &StatisticInfo::HisFieldNum)
        .StoredField("PlayTime", &StatisticInfo::PlayTime)
        .StoredField("CurrArray", &StatisticInfo::CurrArray)
        .StoredField("ts", &StatisticInfo::ts)
        .StoredField("HisArray", &StatisticInfo::HisArray);
}

void StepInfoItem::Describe(Class<StepInfoItem>& type) {
    type.Summary(
            "One step of play. `param[0]` is the acting seat; the other parameters differ from command to command.")
        .StoredField("cmd", &StepInfoItem::cmd)
        .StoredField("ts", &StepInfoItem::ts)
        .StoredField("param", &StepInfoItem::param);
}

void MatchInfo::Describe(Class<MatchInfo>& type) {
    type.Summary("What a recorded match was: its mode, its players and when it was played.")
        .StoredField("TotalTime", &MatchInfo::TotalTime)
        .StoredField("PlayMode", &MatchInfo::PlayMode)
        .StoredField("TotalRound", &MatchInfo::TotalRound)
        .StoredField("JoinType", &MatchInfo::JoinType)
        .StoredField("MatchType", &MatchInfo::MatchType)
        .StoredField("PlayTime", &MatchInfo::PlayTime)
        .StoredField("MatchModeId", &MatchInfo::MatchModeId)
        .StoredField("CreatePlayerId", &MatchInfo::CreatePlayerId)
        .Doc("The player who made the match.")
        .StoredField("Round", &MatchInfo::Round)
        .StoredField("RuleList", &MatchInfo::RuleList)
        .Doc("Rule ids as decimal texts.")
        .StoredField("StartTime", &MatchInfo::StartTime);
}

void ReplayData::Describe(Class<ReplayData>& type) {
    type.Summary("A recorded match: how it began, each step, and the statistics at its end.")
        .StoredField("PlayInitInfo", &ReplayData::PlayInitInfo)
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
