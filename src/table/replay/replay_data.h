#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/fwd.h"
#include "platform/reflect/value.h"

// One finished match as the game server stores it. A replay file is a zlib stream of one JSON object in UTF-8; its
// members match these fields whatever their letter case, and members that no field names are passed over. A member
// that is missing leaves its field at zero.

namespace zib {

/// The deal.
struct PlayInitInfo {
    static void Describe(kiln::Class<PlayInitInfo>& type);

    int32_t CyclicType = 0;
    int32_t PileNum = 0;
    /// The codes dealt, one list a player in player order.
    std::vector<std::vector<int32_t>> CardList;
    int32_t FirstCard = 0;
};

struct PlayerInfoItem {
    static void Describe(kiln::Class<PlayerInfoItem>& type);

    int64_t PlayerId = 0;
    std::string IsRobot;
    int32_t ProvinceId = 0;
    int32_t HeadMedalId = 0;
    int32_t SceneId = 0;
    std::string EffectIdListStr;
    int32_t TeamId = 0;
    int32_t VipHideFlag = 0;
    int32_t VipLevel = 0;
    std::string PlayerName;
    std::string HasTicketEffect;
    int32_t HeadImage = 0;
    int32_t CountryId = 0;
    std::string HeadImageUrl;
    int32_t TitleId = 0;
    std::string HasLuckyCardEffect;
    int32_t CardBackId = 0;
    int32_t SiteId = 0;
};

/// The final statistics: `CurrFieldNum` texts a player in `CurrArray`, player after player.
struct StatisticInfo {
    static void Describe(kiln::Class<StatisticInfo>& type);

    int32_t CurrFieldNum = 0;
    int32_t HisFieldNum = 0;
    int32_t PlayTime = 0;
    std::vector<std::string> CurrArray;
    int32_t ts = 0;
    std::vector<std::string> HisArray;
};

/// One step of play. `param[0]` is the acting seat; the other parameters differ from command to command.
struct StepInfoItem {
    static void Describe(kiln::Class<StepInfoItem>& type);

    std::string cmd;
    int32_t ts = 0;
    std::vector<kiln::Value> param;
};

struct MatchInfo {
    static void Describe(kiln::Class<MatchInfo>& type);

    int32_t TotalTime = 0;
    int32_t PlayMode = 0;
    int32_t TotalRound = 0;
    int32_t JoinType = 0;
    int32_t MatchType = 0;
    int32_t PlayTime = 0;
    int32_t MatchModeId = 0;
    /// The player who made the match.
    int64_t CreatePlayerId = 0;
    int32_t Round = 0;
    /// Rule ids as decimal texts.
    std::vector<std::string> RuleList;
    int32_t StartTime = 0;
};

struct ReplayData {
    static void Describe(kiln::Class<ReplayData>& type);

    /// Reads the inflated JSON text. Throws `FormatError` for a text that is no JSON, `ArgumentError` for a member of
    /// the wrong kind.
    static ReplayData Parse(std::string_view json);

    PlayInitInfo PlayInitInfo;
    std::vector<PlayerInfoItem> PlayerInfo;
    StatisticInfo StatisticInfo;
    std::vector<StepInfoItem> StepInfo;
    MatchInfo MatchInfo;
};

}  // namespace zib
