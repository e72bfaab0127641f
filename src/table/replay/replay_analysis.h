#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "table/replay/replay_data.h"

namespace zib {

/// A developer's tool: downloads the replays that a log names, dumps replays as readable JSON with a link to the share
/// page, and turns a batch of replays into one line of features a match. Nothing in the client calls it; a developer
/// runs its entry points from a script. Its folders, the replay server and the share site are settings (".."
/// lead out of the data folder):
///
///     replay.batchFolder     "../../tools/replay_result"   the replays to analyse, searched for "*.zip"
///     replay.resultFile      "../replay_result/result.txt"
///     replay.jsonFolder      "../replay_json"              one dump a replay
///     replay.downloadFolder  ".."                          where the listed replays are stored
///     replay.server          ""                            the base address of the listed replays
///     replay.shareSite       ""                            the site of the share page
///
/// Relative folders lie below the application's data folder.
class ReplayAnalysis final : public kiln::Behaviour {
public:
    /// One player's features.
    struct PlayerInfo {
        static void Describe(kiln::Class<PlayerInfo>& type);

        /// The 17 counts, each followed by a blank.
        std::string ToString() const;

        std::string PlayerId;
        std::string IsWin;
        std::string BaseScore;
        std::string FinalScore;
        std::string Multipile;
        int32_t SiteId = 0;
        int32_t DuCt = 0;
        int32_t WildCt = 0;
        int32_t WildReboundCt = 0;
        int32_t TrapDrawFourCt = 0;
        int32_t DrawFourCt = 0;
        int32_t DrawTwoCt = 0;
        int32_t DiscardAllCt = 0;
        int32_t DoubleDiscardAllCt = 0;
        /// The cards of all the player's discard-alls together.
        int32_t MaxDiscardCt = 0;
        int32_t RemainCardCt = 0;
        int32_t BeCatchTotalCt = 0;
        int32_t CatchTotalCt = 0;
        int32_t MaxBeCatchCt = 0;
        int32_t PlayCt = 0;
    };

    /// One match's features.
    struct Eigenvalues {
        static void Describe(kiln::Class<Eigenvalues>& type);

        /// The match's line. It takes the codes out of `CardPile`, which is empty afterwards.
        std::string ToString();

        std::string FileName;
        int32_t PlayTime = 0;
        int32_t TurnCt = 0;
        std::string IsWin;
        std::string Multipile;
        int32_t MatchType = 0;
        int32_t PlayTurn = 0;
        int32_t MVP = 0;
        std::string TurnSeq;
        std::vector<std::string> RuleList;
        std::vector<PlayerInfo> PlayerInfos;
        /// Dealt and then drawn codes, oldest first.
        std::vector<int32_t> CardPile;
    };

    static void Describe(kiln::Class<ReplayAnalysis>& type);

    static const std::map<int32_t, std::string>& CardDict();
    static const std::map<std::string, std::string>& RuleDict();
    static const std::map<std::string, std::string>& CmdDict();

    /// Analyses `zipfile`; only the log shows the outcome.
    void LoadReplayFile();
    /// Null for a replay that is refused; the reason is logged as an error.
    std::optional<Eigenvalues> ParseReplay(const std::string& zipPath);
    /// Analyses the batch from `StartIdx` on and writes one line a match to the result file.
    void ParseAll();
    /// Writes each replay of the batch as JSON, with its share link, to its own file.
    void ParseJson();
    /// The inflated text of one replay; "" when it does not inflate.
    static std::string ParseJson(const std::string& zipPath);
    /// Reads the download list and starts the downloads.
    void Load();
    kiln::Routine StartDownLoad();

    /// The replay's path within a log line, from its first "replay" on; "" when there is none.
    static std::string Log2Url(const std::string& path);
    /// Every file of `path` whose name matches the pattern ("*" for any characters), then those of its sub-folders.
    static void GetPath(std::vector<std::string>& files, const std::string& path, const std::string& pattern);

    /// Throws `FormatError` when the player's seat is no number.
    static PlayerInfo BuildPlayer(const std::string& zipPath, const ReplayData& replayData, int playerIdx);
    /// The first player of that seat; null when none has it.
    static PlayerInfo* GetPlayerBySiteId(std::vector<PlayerInfo>& lst, int32_t siteId);
    /// A column of the player's statistics; "" (and an error line) beyond the table.
    static std::string GetPlayerInfo(const std::string& zipPath, const ReplayData& data, int dataIdx, int playerIdx);

    std::vector<Eigenvalues> _eigenvalueses;
    std::string zipfile;
    int32_t StartIdx = 0;
    int32_t LimitCt = 10;
    std::string _prefix = "replay";
    int32_t _maxDownload = 100;
    std::vector<std::string> _replayAddr;

private:
    /// The replays of the batch folder, in the order that `GetPath` finds them.
    static std::vector<std::string> BatchFiles();
    /// Counts the steps into the players' figures; answers why the replay is refused when a step has no player.
    static std::optional<std::string> WalkSteps(const ReplayData& data, Eigenvalues& result);
};

}  // namespace zib
