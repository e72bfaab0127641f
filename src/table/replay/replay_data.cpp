/*
 * Turns the inflated JSON text of one replay into a `ReplayData` tree and tells the reflection
 * layer how that tree is laid out. `Parse` builds generic values from the text first; the reader
 * then goes down from `ReplayData` and fills the described fields from the JSON members of the
 * same names. The `Describe` functions therefore act as the file format: a field that its struct
 * does not describe keeps its default, whatever the replay holds. No state is kept between calls.
 */
#include "table/replay/replay_data.h"

#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

using namespace kiln;

ReplayData ReplayData::Parse(std::string_view json) {
    // Text that is no JSON fails in `ParseJson`, before a field is filled; a member of the wrong
    // kind fails in `ReadLenient`. Either way the exception leaves the function, so a caller gets
    // no half-filled match.
    return ReadLenient<ReplayData>(ParseJson(json), true);
}

// `CardList` goes by player order while a step names a seat, so matching a dealt hand to a step
// goes through the player's `SiteId`.
void PlayInitInfo::Describe(Class<PlayInitInfo>& type) {
    type.Summary("The deal.")
        .StoredField("CyclicType", &PlayInitInfo::CyclicType)
        .Doc("The server's kind of turn order; the analysis does not read it.")
        .StoredField("PileNum", &PlayInitInfo::PileNum)
        .Doc("The server's count for the draw pile; the analysis does not read it.")
        .StoredField("CardList", &PlayInitInfo::CardList)
        .Doc("The codes dealt, one list a player in player order.")
        .StoredField("FirstCard", &PlayInitInfo::FirstCard)
        .Doc("The code of the deal's first card; the analysis does not read it.");
}

// `SiteId` ties a step to its player: compare it with the step's `param[0]` rather than using the
// seat as an index into the list. The C++ types have to agree with the JSON kinds, so `IsRobot`
// and the two effect fields stay texts while `VipHideFlag` stays a number.
void PlayerInfoItem::Describe(Class<PlayerInfoItem>& type) {
    type.Summary("One player of a recorded match.")
        .StoredField("PlayerId", &PlayerInfoItem::PlayerId)
        .Doc("The player's id.")
        .StoredField("IsRobot", &PlayerInfoItem::IsRobot)
        .Doc("The server's text for whether a robot played the seat.")
        .StoredField("ProvinceId", &PlayerInfoItem::ProvinceId)
        .Doc("The player's province, as the server numbers them.")
        .StoredField("HeadMedalId", &PlayerInfoItem::HeadMedalId)
        .Doc("The medal on the player's portrait.")
        .StoredField("SceneId", &PlayerInfoItem::SceneId)
        .Doc("The player's table scene.")
        .StoredField("EffectIdListStr", &PlayerInfoItem::EffectIdListStr)
        .Doc("The player's effects, as the server writes their ids.")
        .StoredField("TeamId", &PlayerInfoItem::TeamId)
        .Doc("The player's team; the same number for teammates.")
        .StoredField("VipHideFlag", &PlayerInfoItem::VipHideFlag)
        .Doc("Whether the player hides its VIP level, as the server writes it.")
        .StoredField("VipLevel", &PlayerInfoItem::VipLevel)
        .Doc("The player's VIP level.")
        .StoredField("PlayerName", &PlayerInfoItem::PlayerName)
        .Doc("The player's name.")
        .StoredField("HasTicketEffect", &PlayerInfoItem::HasTicketEffect)
        .Doc("The server's text for whether the player had the ticket effect.")
        .StoredField("HeadImage", &PlayerInfoItem::HeadImage)
        .Doc("The player's portrait, by number.")
        .StoredField("CountryId", &PlayerInfoItem::CountryId)
        .Doc("The player's country, as the server numbers them.")
        .StoredField("HeadImageUrl", &PlayerInfoItem::HeadImageUrl)
        .Doc("The address of the player's own portrait; empty for none.")
        .StoredField("TitleId", &PlayerInfoItem::TitleId)
        .Doc("The player's title.")
        .StoredField("HasLuckyCardEffect", &PlayerInfoItem::HasLuckyCardEffect)
        .Doc("The server's text for whether the player had the lucky card effect.")
        .StoredField("CardBackId", &PlayerInfoItem::CardBackId)
        .Doc("The player's card back.")
        .StoredField("SiteId", &PlayerInfoItem::SiteId)
        .Doc("The player's seat.");
}

// `CurrArray` is a flat table: column c of the player at index p lies at p * `CurrFieldNum` + c,
// counting from 0. With 24 texts a player, the third player (p = 2) owns entries 48 to 71, and its
// column 5 is entry 53. Loading does not compare `CurrFieldNum` with the array's length, so code
// that reads the table must check the index itself.
void StatisticInfo::Describe(Class<StatisticInfo>& type) {
    type.Summary("The final statistics: `CurrFieldNum` texts a player in `CurrArray`, player after player.")
        .StoredField("CurrFieldNum", &StatisticInfo::CurrFieldNum)
        .Doc("How many texts each player has in `CurrArray`; the analysis takes only 24.")
        .StoredField("HisFieldNum", &StatisticInfo::HisFieldNum)
        .Doc("How many texts each player has in `HisArray`.")
        .StoredField("PlayTime", &StatisticInfo::PlayTime)
        .Doc("The match's length, as the statistics record it; the analysis takes `MatchInfo.PlayTime`.")
        .StoredField("CurrArray", &StatisticInfo::CurrArray)
        .Doc("The match's statistics: `CurrFieldNum` texts a player, player after player.")
        .StoredField("ts", &StatisticInfo::ts)
        .Doc("The statistics' time stamp, as the server writes it.")
        .StoredField("HisArray", &StatisticInfo::HisArray)
        .Doc("The server's statistics of earlier play; the analysis does not read them.");
}

// `param` holds generic values because one command may carry numbers where another carries
// something else. The kind of a parameter is thus not settled by parsing; whoever reads a step has
// to settle it from `cmd`.
void StepInfoItem::Describe(Class<StepInfoItem>& type) {
    type.Summary(
            "One step of play. `param[0]` is the acting seat; the other parameters differ from command to command.")
        .StoredField("cmd", &StepInfoItem::cmd)
        .Doc("The step's command, by its short code: \"pc\" a play, \"cc\" a draw, \"ni\" the next turn, ...")
        .StoredField("ts", &StepInfoItem::ts)
        .Doc("The step's time stamp, as the server writes it.")
        .StoredField("param", &StepInfoItem::param)
        .Doc("The step's parameters; the first is the acting seat.");
}

// `CreatePlayerId` is 64 bits wide like `PlayerInfoItem::PlayerId`, so the two compare without
// loss. The rule ids stay texts, which is also the key type of `ReplayAnalysis::RuleDict`.
void MatchInfo::Describe(Class<MatchInfo>& type) {
    type.Summary("What a recorded match was: its mode, its players and when it was played.")
        .StoredField("TotalTime", &MatchInfo::TotalTime)
        .Doc("The match's time limit, as the server writes it.")
        .StoredField("PlayMode", &MatchInfo::PlayMode)
        .Doc("The match's mode of play, as the server numbers them.")
        .StoredField("TotalRound", &MatchInfo::TotalRound)
        .Doc("How many rounds the match has.")
        .StoredField("JoinType", &MatchInfo::JoinType)
        .Doc("How the players joined the match, as the server numbers the ways.")
        .StoredField("MatchType", &MatchInfo::MatchType)
        .Doc("The match's kind, as the server numbers them.")
        .StoredField("PlayTime", &MatchInfo::PlayTime)
        .Doc("How long the match lasted.")
        .StoredField("MatchModeId", &MatchInfo::MatchModeId)
        .Doc("The match's mode.")
        .StoredField("CreatePlayerId", &MatchInfo::CreatePlayerId)
        .Doc("The player who made the match.")
        .StoredField("Round", &MatchInfo::Round)
        .Doc("The round that this replay records.")
        .StoredField("RuleList", &MatchInfo::RuleList)
        .Doc("Rule ids as decimal texts.")
        .StoredField("StartTime", &MatchInfo::StartTime)
        .Doc("When the match began, as the server writes it.");
}

// Four members carry the name of their own type, so inside this class the plain name means the
// member. `PlayerInfo` is the exception: it is a list of `PlayerInfoItem`, unrelated to
// `ReplayAnalysis::PlayerInfo`.
void ReplayData::Describe(Class<ReplayData>& type) {
    type.Summary("A recorded match: how it began, each step, and the statistics at its end.")
        .StoredField("PlayInitInfo", &ReplayData::PlayInitInfo)
        .Doc("The deal.")
        .StoredField("PlayerInfo", &ReplayData::PlayerInfo)
        .Doc("The players, one an entry.")
        .StoredField("StatisticInfo", &ReplayData::StatisticInfo)
        .Doc("The statistics at the match's end.")
        .StoredField("StepInfo", &ReplayData::StepInfo)
        .Doc("The steps of play in order.")
        .StoredField("MatchInfo", &ReplayData::MatchInfo)
        .Doc("The match's settings.");
}

// The five part types are registered as well as the root, since `ReplayData` holds them as fields
// or list elements. A new nested struct needs its own `Describe` and its own line here.
KILN_CLASS(PlayInitInfo);
KILN_CLASS(PlayerInfoItem);
KILN_CLASS(StatisticInfo);
KILN_CLASS(StepInfoItem);
KILN_CLASS(MatchInfo);
KILN_CLASS(ReplayData);

}  // namespace zib
