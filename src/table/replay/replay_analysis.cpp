/*
 * Turns recorded matches into one line of features each, and also dumps replays as JSON and
 * downloads them. ParseAll takes the files from BatchFiles, and ParseReplay inflates, parses and
 * vets one replay, builds its players from the statistics and lets WalkSteps count the steps.
 * Accepted matches collect in `_eigenvalueses` and are written through Eigenvalues::ToString.
 * Players must be built before the steps are walked, since a step finds its player by seat and
 * changes that player's counts. Load and StartDownLoad are a separate path that reads a list from
 * a log and fetches its entries in turn.
 */
#include "table/replay/replay_analysis.h"

#include <algorithm>
#include <filesystem>

#include "core/util/utilities.h"
#include "core/web/down_load_helper.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

const Setting<std::string> kBatchFolder("replay.batchFolder", "../../tools/replay_result",
                                        "where the replay analysis of a batch writes, below the data directory");
const Setting<std::string> kResultFile("replay.resultFile", "../replay_result/result.txt",
                                       "the file of the replay analysis's results, below the data directory");
const Setting<std::string> kJsonFolder("replay.jsonFolder", "../replay_json",
                                       "where the replay analysis keeps the replays as JSON, below the data directory");
const Setting<std::string> kDownloadFolder("replay.downloadFolder", "..",
                                           "where downloaded replays go, below the data directory");
const Setting<std::string> kServer("replay.server", "", "the server that replays are downloaded from");
const Setting<std::string> kShareSite("replay.shareSite", "", "the site whose links share a replay");

/// A replay's statistics give each player this many columns, and the tool reads no other table.
constexpr int kFieldsPerPlayer = 24;
constexpr int kMaxPlayers = 4;
// The columns count from 0 within one player's block of `kFieldsPerPlayer`; GetPlayerInfo adds the
// block's start. For the second player the win column is 10 + 24 = 34.
constexpr int kSeatColumn = 1;
constexpr int kPlayerIdColumn = 3;
constexpr int kBaseScoreColumn = 5;
constexpr int kMultiplierColumn = 7;
constexpr int kFinalScoreColumn = 8;
constexpr int kWinColumn = 10;
/// Matches made by players of the live network have creator ids that end so.
constexpr std::string_view kLiveCreatorSuffix = "101";
/// The rule that swaps hands on a 0 or a 7; such matches are not analysed yet.
constexpr std::string_view kSwapRule = "2";
// Matches the end of the default batch folder, "replay_result/". A batch folder whose path lacks
// this text makes AfterBatchMark answer "", which leaves the line's file name at "replay/" and the
// share link without a file.
constexpr std::string_view kBatchMark = "result/";

std::string InDataFolder(const Setting<std::string>& setting) {
    return JoinPath(Application::DataPath(), setting.Get());
}

/// A step parameter as an integer: a JSON number, or a text that spells one.
std::optional<int64_t> IntegerOf(const Value& value) {
    if (value.IsNumber()) return static_cast<int64_t>(value.Number());
    if (value.IsText()) return ParseNumber<int64_t>(value.Text());
    // None instead of 0 lets the caller tell a missing number from a real one: SeatOf skips such a
    // step, while the card and turn counts fall back to 0.
    return std::nullopt;
}

// Steps differ in length, so an index past the end gives nil. IntegerOf then answers none and
// ItemsOf an empty list, and a short step needs no check at the caller.
Value ParamAt(const StepInfoItem& step, size_t index) {
    return index < step.param.size() ? step.param[index] : Value();
}

std::vector<Value> ItemsOf(const Value& value) {
    return value.IsTable() ? value.As<Table>().Items() : std::vector<Value>();
}

/// The part of a path after the batch folder's "…result/" in either kind of separator.
std::string AfterBatchMark(const std::string& path) {
    // Paths listed on Windows carry backslashes, which the mark would not match. The pieces below
    // are views into this string, so it has to live until the result is copied out.
    const std::string slashed = ReplaceAll(path, "\\", "/");
    std::vector<std::string_view> pieces = Split(slashed, kBatchMark);
    std::erase_if(pieces, [](std::string_view piece) { return piece.empty(); });
    // The piece after the first mark: "tools/replay_result/day/a.zip" splits into "tools/replay_"
    // and "day/a.zip" and gives "day/a.zip".
    return pieces.size() > 1 ? std::string(pieces[1]) : std::string();
}

// The first "*" is the wildcard; a second one would be compared as a plain character. Without a
// star the name must equal the pattern.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    const std::string_view head = pattern.substr(0, star);
    const std::string_view tail = pattern.substr(star + 1);
    // The length check keeps head and tail from sharing characters: "a*a" does not match "a",
    // though that name both starts and ends with it.
    return name.size() >= head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

void WriteBesideFolders(const std::string& path, std::string_view text) {
    // The folder is made first because writing a file does not create the folders above it.
    CreateDirectories(DirectoryOf(path));
    WriteFile(path, text);
}

/// The seats in turn order from `first` on, going `step` seats at a time, 0 written as the last seat.
std::string TurnOrder(int64_t first, int64_t step, int64_t players) {
    std::string order = "[";
    for (int64_t k = 0; k < players; ++k) {
        // A negative step goes round the other way instead of giving negative seats.
        const int64_t seat = ((first + k * step) % players + players) % players;
        // Among 4 players, first 1 and step 1 give 1, 2, 3, 0 and so "[1,2,3,4,]"; step -1 gives
        // "[1,4,3,2,]". The comma after the last seat is part of the format.
        order += std::to_string(seat == 0 ? players : seat) + ",";
    }
    return order + "]";
}

/// The seat that a step is of; none for a step without one.
std::optional<int64_t> SeatOf(const StepInfoItem& step) {
    return step.param.empty() ? std::nullopt : IntegerOf(step.param[0]);
}

/// The "ni" steps, one a turn: the turn on which seat 1 first plays, and the order of the seats from the first turn's.
void CountTurns(const ReplayData& data, ReplayAnalysis::Eigenvalues& result) {
    int32_t turns = 0;
    result.PlayTurn = -1;
    for (const StepInfoItem& step : data.StepInfo) {
        const std::optional<int64_t> seat = SeatOf(step);
        // A step without a readable seat is not counted as a turn, so the turns after it take
        // lower numbers.
        if (!seat || step.cmd != "ni") continue;
        ++turns;
        // The -1 set above marks "not yet found", so later turns of seat 1 leave the first one
        // standing.
        if (*seat == 1 && result.PlayTurn == -1) result.PlayTurn = turns;
        if (turns == 1 && !result.PlayerInfos.empty()) {
            const auto players = static_cast<int64_t>(result.PlayerInfos.size());
            // The first turn alone fixes the order, so a change of direction later in the match
            // does not show in it. A missing step size counts as 0 and repeats the first seat.
            result.TurnSeq = TurnOrder(*seat, IntegerOf(ParamAt(step, 2)).value_or(0), players);
        }
    }
}

/// A "pc" step: the card played, by its code. Codes 1 to 4 are the wild cards; of the others, the last two digits are
/// the face.
void CountPlay(const StepInfoItem& step, ReplayAnalysis::PlayerInfo& player) {
    ++player.PlayCt;
    // `RemainCardCt` starts as the size of the dealt hand in BuildPlayer and is carried along by
    // plays, discards and draws; ParseReplay reads the final value for `MVP`.
    --player.RemainCardCt;
    const int64_t code = IntegerOf(ParamAt(step, 2)).value_or(0);
    // Coloured cards are colour * 100 plus the face: 304 has face 4 and is a discard-all. A digit
    // card such as 215 has face 15, matches no case below and adds to `PlayCt` alone.
    const int64_t face = code % 100;
    bool discards = false;
    // The whole code is tested before the face because the wild cards have a face too: 1 % 100 is
    // 1 and would count as a draw-two, and 4 would count as a discard-all.
    if (code == 1) {
        ++player.DrawFourCt;
    } else if (code == 2) {
        ++player.WildCt;
    } else if (code == 3) {
        ++player.TrapDrawFourCt;
    } else if (code == 4) {
        ++player.WildReboundCt;
    } else if (face == 1) {
        ++player.DrawTwoCt;
    } else if (face == 4) {
        ++player.DiscardAllCt;
        discards = true;
    } else if (face >= 5 && face <= 8) {
        ++player.DoubleDiscardAllCt;
        discards = true;
    }
    if (!discards) return;
    const auto discarded = static_cast<int32_t>(ItemsOf(ParamAt(step, 5)).size());
    // The played card was already taken off above, and this takes off the cards that went with it:
    // a hand of 7 that plays 304 and discards 3 more is left with 7 - 1 - 3 = 3.
    player.RemainCardCt -= discarded;
    player.MaxDiscardCt = std::max(player.MaxDiscardCt + discarded, discarded);
}

/// A "cc" step: the cards drawn, as pairs whose second is the card. A single card is the player's own draw; more were
/// made to be drawn.
void CountDraw(const StepInfoItem& step, ReplayAnalysis::PlayerInfo& player, std::vector<int32_t>& pile) {
    const std::vector<Value> pairs = ItemsOf(ParamAt(step, 1));
    // Integer division drops an unpaired last item, so lists of 2 and 3 items both mean one card.
    // A list of 8 items means 4 cards, found at 1, 3, 5 and 7.
    const auto drawn = static_cast<int32_t>(pairs.size() / 2);
    player.RemainCardCt += drawn;
    // The pile takes the drawn cards of all players in step order, after the dealt hands that
    // ParseReplay put there. A card that cannot be read is entered as 0, so the pile's length
    // still fits the number drawn.
    for (size_t at = 1; at < pairs.size(); at += 2)
        pile.push_back(static_cast<int32_t>(IntegerOf(pairs[at]).value_or(0)));
    if (pairs.size() == 2 || pairs.size() == 3) {
        player.CatchTotalCt += drawn;
    } else {
        // An empty list also ends here and adds 0, which changes neither count.
        player.BeCatchTotalCt += drawn;
        player.MaxBeCatchCt = std::max(player.MaxBeCatchCt, drawn);
    }
}

}  // namespace

const std::map<int32_t, std::string>& ReplayAnalysis::CardDict() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::map<int32_t, std::string> names = [] {
        std::map<int32_t, std::string> made{{1, "加四"}, {2, "变色"}};
        const std::string colours[] = {"红", "黄", "绿", "蓝"};
        for (int32_t colour = 1; colour <= 4; ++colour) {
            const std::string& word = colours[colour - 1];
            // Digits are offset by 10 to leave the low faces to the action cards: colour 2 with
            // digit 5 is 200 + 10 + 5 = 215, while 201 to 204 are that colour's draw-two, skip,
            // reverse and discard-all. Codes without an entry are printed as numbers by
            // Eigenvalues::ToString.
            for (int32_t digit = 0; digit <= 9; ++digit) made[colour * 100 + 10 + digit] = word + std::to_string(digit);
            made[colour * 100 + 1] = word + "加二";
            made[colour * 100 + 2] = word + "禁";
            made[colour * 100 + 3] = word + "转";
            made[colour * 100 + 4] = word + "全出";
        }
        return made;
    }();
    return names;
}

// More than a list of names: ParseReplay refuses a replay with a rule that is not a key here, so a
// new entry also admits new replays. Keys must spell integers, because the rules are sorted by
// their number.
const std::map<std::string, std::string>& ReplayAnalysis::RuleDict() {
    static const std::map<std::string, std::string> names = {
        {"1", "Stack"},          {"2", "Swap"},           {"3", "Force"},
        {"5", "DiscardAll"},     {"8", "TotalTime10min"}, {"11", "TotalTimeUnlimit"},
        {"12", "TotalTime6min"}, {"13", "TotalTime3min"}, {"16", "DoubleDiscard"},
        {"17", "WildTrap"},      {"18", "WildBalloon"},   {"19", "WildRebound"},
    };
    return names;
}

// The analysis compares the short codes directly and does not look here; the table is offered to
// scripts. Of these commands it evaluates "ni", "pc", "cc" and "du".
const std::map<std::string, std::string>& ReplayAnalysis::CmdDict() {
    static const std::map<std::string, std::string> names = {
        {"pc", "PlayCard"},
        {"cc", "CatchCard"},
        {"ni", "UpdateNextPlayerIndex"},
        {"sk", "BeSkipped"},
        {"d4", "ReceiveDrawFourCards"},
        {"s7", "SevenSwapCards"},
        {"s0", "ZeroSwapCards"},
        {"fs", "RoundPlayEnd"},
        {"du", "DeclareZib"},
        {"scu", "ShowChallengeZib"},
        {"c4r", "ChallengeWildFourResult"},
        {"trap", "ShowTrapCardEffect"},
        {"scn", "StackingCardNum"},
        {"bomb", "UpdateBombCards"},
        {"rce", "NotifyPlayReboundCardEffect"},
    };
    return names;
}

void ReplayAnalysis::LoadReplayFile() {
    ParseReplay(zipfile);
}

std::optional<ReplayAnalysis::Eigenvalues> ReplayAnalysis::ParseReplay(const std::string& zipPath) {
    // Logs the reason followed by the path, which is why the messages end in a colon and a blank,
    // and gives the empty result that the callers return.
    const auto refuse = [&](std::string_view message) {
        Log::Error("{0}{1}", message, zipPath);
        return std::nullopt;
    };
    const std::string json = ParseJson(zipPath);
    // A file that cannot be read and one that does not inflate both come back as an empty text, so
    // they share this message, which says that the zip may be damaged.
    if (json.empty()) return refuse("zip 可能被损坏: ");
    ReplayData data;
    try {
        data = ReplayData::Parse(json);
    } catch (const Error& error) {
        // Text that does not parse costs this one replay; ParseAll goes on with the next file.
        return refuse(Format("{0}: ", error.what()));
    }
    const std::string creator = std::to_string(data.MatchInfo.CreatePlayerId);
    // Compares the decimal ending: a creator id of 5000101 passes and 5000102 is refused as a
    // replay from the internal network.
    if (!creator.ends_with(kLiveCreatorSuffix)) return refuse("内网复盘: ");
    // GetPlayerInfo steps through the table by this constant, so a table with another width would
    // yield values from the wrong columns.
    if (data.StatisticInfo.CurrFieldNum != kFieldsPerPlayer) return refuse("长度有点问题，看一下: ");
    if (data.PlayerInfo.size() > kMaxPlayers) return refuse("只看少于4个人的: ");

    Eigenvalues result;
    // The dealt hands open the pile, player after player in the record's order, before WalkSteps
    // appends what is drawn.
    for (const std::vector<int32_t>& dealt : data.PlayInitInfo.CardList) {
        result.CardPile.insert(result.CardPile.end(), dealt.begin(), dealt.end());
    }
    result.PlayTime = data.MatchInfo.PlayTime;
    // Counts steps of every kind, unlike `PlayTurn`, which numbers the "ni" steps, so the two are
    // not on the same scale.
    result.TurnCt = static_cast<int32_t>(data.StepInfo.size());
    result.RuleList = data.MatchInfo.RuleList;
    for (const std::string& rule : result.RuleList) {
        // Checked before sorting by number, so that every rule that is sorted is a number.
        if (!RuleDict().contains(rule)) return refuse(Format("unknown rule {0}: ", rule));
    }
    // Sorted as numbers, not as texts: "2" comes before "11", where a text sort would put "11"
    // first.
    std::ranges::stable_sort(result.RuleList, {}, [](const std::string& rule) { return *ParseNumber<int>(rule); });
    // The rule is known to RuleDict, so it passes the loop above and is turned away here with its
    // own message.
    if (std::ranges::find(result.RuleList, kSwapRule) != result.RuleList.end()) return refuse("07规则先不管: ");
    result.FileName = "replay/" + AfterBatchMark(zipPath);

    std::vector<PlayerInfo> players;
    // Players are built in the record's order, since the statistics blocks and the dealt hands are
    // found by that index. The sort by seat has to wait until all of them are built.
    for (int index = 0; index < static_cast<int>(data.PlayerInfo.size()); ++index) {
        try {
            players.push_back(BuildPlayer(zipPath, data, index));
        } catch (const FormatError&) {
            return refuse(Format("unreadable seat of player {0}: ", index + 1));
        }
    }
    // The match's creator must be among the players; ids are compared as texts because the
    // statistics hold texts.
    if (std::ranges::none_of(players, [&](const PlayerInfo& player) { return player.PlayerId == creator; })) {
        return refuse("复盘数据有点不对: ");
    }
    // From here on a position in the list is a rank by seat and no longer an index into `data`.
    std::ranges::stable_sort(players, {}, &PlayerInfo::SiteId);
    result.PlayerInfos = std::move(players);
    result.MatchType = data.MatchInfo.MatchType;
    // WalkSteps needs the players already in `result`, and a fault drops the whole replay,
    // including the counts made so far.
    if (const std::optional<std::string> fault = WalkSteps(data, result)) return refuse(*fault);

    if (!result.PlayerInfos.empty()) {
        // The lowest seat after the sort; its win and multiplier stand for the match.
        const PlayerInfo& first = result.PlayerInfos.front();
        result.IsWin = first.IsWin;
        result.Multipile = first.Multipile;
        // Must follow WalkSteps, because until then `RemainCardCt` is still the size of the dealt
        // hand.
        result.MVP = first.IsWin == "true" && first.RemainCardCt <= 0 ? 1 : 0;
    }
    return result;
}

// Returns the reason for a refusal, or none when the steps were counted. `result` is changed along
// the way, so after a fault it holds partial counts and is not to be used.
std::optional<std::string> ReplayAnalysis::WalkSteps(const ReplayData& data, Eigenvalues& result) {
    CountTurns(data, result);
    int32_t declarations = 0;
    for (size_t index = 0; index < data.StepInfo.size(); ++index) {
        const StepInfoItem& step = data.StepInfo[index];
        const std::optional<int64_t> seat = SeatOf(step);
        // Steps of other kinds are skipped before the player is looked up, so a seat without a
        // player matters only for the three kinds that are counted.
        if (!seat || (step.cmd != "du" && step.cmd != "pc" && step.cmd != "cc")) continue;
        PlayerInfo* const player = GetPlayerBySiteId(result.PlayerInfos, static_cast<int32_t>(*seat));
        // A count left out would make the file's line wrong with nothing to show it.
        if (!player) return Format("step {0} ({1}) of seat {2} has no player: ", index + 1, step.cmd, *seat);
        if (step.cmd == "du") {
            // One counter serves all the players, so the number tells the order of the calls: seat
            // 3 and then seat 1 get 1 and 2. If seat 3 calls again, its number becomes 3.
            player->DuCt = ++declarations;
        } else if (step.cmd == "pc") {
            CountPlay(step, *player);
        } else {
            CountDraw(step, *player, result.CardPile);
        }
    }
    return std::nullopt;
}

// Shared by ParseAll and the JSON dump, so that `StartIdx` picks the same replay in both.
std::vector<std::string> ReplayAnalysis::BatchFiles() {
    std::vector<std::string> files;
    GetPath(files, InDataFolder(kBatchFolder), "*.zip");
    return files;
}

void ReplayAnalysis::ParseAll() {
    _eigenvalueses.clear();
    const std::vector<std::string> files = BatchFiles();
    int32_t handled = 0;
    // A negative start counts as 0, and a start beyond the list handles no file, though the result
    // file is still written.
    for (size_t at = std::max(StartIdx, 0); at < files.size(); ++at) {
        if (!FileExists(files[at])) continue;
        if (auto found = ParseReplay(files[at])) _eigenvalueses.push_back(std::move(*found));
        // Refused replays count too, while files that have vanished since the listing do not. The
        // test comes after the work, so a limit of 10 handles 11 files and a limit of 0 handles
        // one.
        if (++handled > LimitCt) break;
    }
    std::string lines;
    // ToString takes the cards out of each match, so the entries that stay in `_eigenvalueses`
    // have an empty `CardPile` after the batch.
    for (Eigenvalues& found : _eigenvalueses) lines += found.ToString() + "\n";
    WriteBesideFolders(InDataFolder(kResultFile), lines);
}

void ReplayAnalysis::ParseJson() {
    const std::vector<std::string> files = BatchFiles();
    const std::string folder = InDataFolder(kJsonFolder);
    int32_t handled = 0;
    for (size_t at = std::max(StartIdx, 0); at < files.size(); ++at) {
        const std::string& file = files[at];
        if (!FileExists(file)) continue;
        std::string shared = AfterBatchMark(file);
        if (shared.ends_with(".zip")) shared.resize(shared.size() - 4);
        // The file's sub-folders are flattened into its name: "day/a.zip" is shared as "day_a".
        // The outer replacement runs over the finished link, so backslashes in the site setting
        // are turned as well.
        const std::string link =
            ReplaceAll(kShareSite.Get() + "/zib-replay/share/0?file=" + ReplaceAll(shared, "/", "_") +
                           "&playerId=0&playerName=0&win=0&isroleidencrypt=0",
                       "\\", "/");
        const std::string stem = std::filesystem::path(file).stem().string();
        // The JSON comes first and the link on the line after it. A replay that cannot be inflated
        // still gets its file, with an empty text before the link.
        WriteBesideFolders(JoinPath(folder, stem + ".txt"), ParseJson(file) + "\n" + link + "\n");
        if (++handled > LimitCt) break;
    }
}

// Answers an empty text on failure instead of throwing, which lets a batch continue; callers test
// for empty.
std::string ReplayAnalysis::ParseJson(const std::string& zipPath) {
    const std::optional<std::string> bytes = TryReadFile(zipPath);
    if (!bytes) {
        Log::Error("no replay at {0}", zipPath);
        return {};
    }
    return Utilities::ZipUnCompressBytesToString(*bytes);
}

void ReplayAnalysis::Load() {
    const std::string folder = JoinPath(Application::StreamingAssetsPath(), _prefix);
    const std::vector<std::string> files = ListFiles(folder);
    const auto list = std::ranges::find_if(files, [](const std::string& file) {
        // A name with a slash belongs to a sub-folder and is passed over. Of several logs, the
        // first one that ListFiles gives is used.
        return file.find('/') == std::string::npos && MatchesPattern(file, "*.log");
    });
    if (list == files.end()) {
        Log::Error("no download list (*.log) in {0}", folder);
        // Leaves before the old list is cleared, so `_replayAddr` keeps the entries of an earlier
        // Load.
        return;
    }
    _replayAddr.clear();
    const std::string text = ReadFile(JoinPath(folder, *list));
    for (std::string_view line : Split(text, "\n")) {
        // A log with Windows line ends leaves a carriage return on each line, which would
        // otherwise become part of the file's name and its address.
        if (line.ends_with('\r')) line.remove_suffix(1);
        _replayAddr.emplace_back(line);
    }
    // A final newline makes one empty entry, so "a\nb\n" ends as two entries. Blank lines further
    // up stay and take up an index towards `_maxDownload`.
    if (!_replayAddr.empty() && _replayAddr.back().empty()) _replayAddr.pop_back();
    StartRoutine(StartDownLoad());
}

// A routine that awaits one download before it starts the next. The index is checked against the
// list's size on every round, because a new Load can refill `_replayAddr` while a download is
// awaited.
Routine ReplayAnalysis::StartDownLoad() {
    const std::string folder = InDataFolder(kDownloadFolder);
    for (size_t at = 0; at < _replayAddr.size(); ++at) {
        const std::string name = Log2Url(_replayAddr[at]);
        // The limit is an index, not a count: 0 or less still downloads the first entry, and 4
        // downloads up to the fifth. Entries that are skipped below use up their index as well.
        if (at > static_cast<size_t>(std::max(_maxDownload, 0))) break;
        // A name comes from a log, which anyone may have written: it must stay inside the download folder.
        if (name.empty()) continue;
        if (!IsConfinedPath(name)) {
            Log::Error("a replay name that leaves its folder is refused: {0}", name);
            continue;
        }
        Log::Info(name);
        // Server and name are joined as they are, and the name begins with "replay", so any
        // separator has to come from the setting. The name's own folders are kept below the
        // download folder.
        co_await DownLoadHelper::DownLoad(kServer.Get() + name, JoinPath(folder, name));
    }
}

std::string ReplayAnalysis::Log2Url(const std::string& path) {
    const size_t found = path.find("replay");
    if (found == std::string::npos) {
        Log::Warning("Path {0} not match the reg expression.", path);
        return {};
    }
    // Everything up to the end of the line is kept: "GET replay/7/a.zip" gives "replay/7/a.zip",
    // and text after the path would stay attached to it.
    return path.substr(found);
}

// Appends to `files` and does not clear it, which is what lets the calls for the sub-folders add
// to the same list.
void ReplayAnalysis::GetPath(std::vector<std::string>& files, const std::string& path, const std::string& pattern) {
    namespace fs = std::filesystem;
    std::vector<fs::path> entries;
    std::error_code error;
    // The error code replaces exceptions here: a folder that does not exist or cannot be opened
    // yields no entries, and a failure midway keeps those read so far.
    for (fs::directory_iterator at(path, error), end; !error && at != end; at.increment(error)) {
        entries.push_back(at->path());
    }
    // Sorted, so that a batch and its start index mean the same files on every machine.
    std::ranges::sort(entries);
    for (const fs::path& entry : entries) {
        if (fs::is_regular_file(entry) && MatchesPattern(entry.filename().string(), pattern)) {
            files.push_back(entry.string());
        }
    }
    // A second pass, so that a folder's own files come before those of its sub-folders: "b.zip" is
    // listed ahead of "a/c.zip".
    for (const fs::path& entry : entries) {
        if (fs::is_directory(entry)) GetPath(files, entry.string(), pattern);
    }
}

// `playerIdx` is the player's place in the record, not the seat. The counts of cards played and
// drawn are left for WalkSteps to fill.
ReplayAnalysis::PlayerInfo ReplayAnalysis::BuildPlayer(const std::string& zipPath, const ReplayData& replayData,
                                                       int playerIdx) {
    PlayerInfo player;
    player.PlayerId = GetPlayerInfo(zipPath, replayData, kPlayerIdColumn, playerIdx);
    player.BaseScore = GetPlayerInfo(zipPath, replayData, kBaseScoreColumn, playerIdx);
    player.FinalScore = GetPlayerInfo(zipPath, replayData, kFinalScoreColumn, playerIdx);
    player.Multipile = GetPlayerInfo(zipPath, replayData, kMultiplierColumn, playerIdx);
    player.IsWin = GetPlayerInfo(zipPath, replayData, kWinColumn, playerIdx);
    const std::string seat = GetPlayerInfo(zipPath, replayData, kSeatColumn, playerIdx);
    const std::optional<int32_t> site = ParseNumber<int32_t>(seat);
    // A seat is the key by which steps find their player, so an unreadable one is an error, while
    // the other columns are taken over as texts without a check. ParseReplay catches this and
    // refuses the replay.
    if (!site) throw FormatError("the seat \"{0}\" is no number", seat);
    player.SiteId = *site;
    const auto& dealt = replayData.PlayInitInfo.CardList;
    // The record may hold fewer hands than players; a player without one keeps the initial count.
    if (playerIdx >= 0 && playerIdx < static_cast<int>(dealt.size())) {
        player.RemainCardCt = static_cast<int32_t>(dealt[playerIdx].size());
    }
    return player;
}

// The pointer leads into `lst` and is valid until the list is resized or sorted. If two players
// share a seat, the first one is returned.
ReplayAnalysis::PlayerInfo* ReplayAnalysis::GetPlayerBySiteId(std::vector<PlayerInfo>& lst, int32_t siteId) {
    const auto found = std::ranges::find(lst, siteId, &PlayerInfo::SiteId);
    return found == lst.end() ? nullptr : &*found;
}

std::string ReplayAnalysis::GetPlayerInfo(const std::string& zipPath, const ReplayData& data, int dataIdx,
                                          int playerIdx) {
    // The table is one flat list of blocks: the seat, column 1, of the third player is at 1 + 2 *
    // 24 = 49. The sum is made in 64 bits so that a large index cannot overflow before the range
    // check.
    const int64_t index = int64_t{dataIdx} + int64_t{playerIdx} * kFieldsPerPlayer;
    const auto& columns = data.StatisticInfo.CurrArray;
    if (index < 0 || index >= static_cast<int64_t>(columns.size())) {
        Log::Error("column {0} lies beyond the statistics\t{1}", index, zipPath);
        return {};
    }
    return columns[index];
}

// The order of the values is the file's format, which has no header: seat, call, cards left, both
// scores and then the counts of `rest`. Inserting or moving one shifts the columns after it. The
// player's id, win and multiplier are not written.
std::string ReplayAnalysis::PlayerInfo::ToString() const {
    const int32_t counts[] = {SiteId, DuCt};
    std::string line;
    for (int32_t count : counts) line += std::to_string(count) + " ";
    line += std::to_string(RemainCardCt) + " " + BaseScore + " " + FinalScore + " ";
    const int32_t rest[] = {BeCatchTotalCt, MaxBeCatchCt,       CatchTotalCt, PlayCt,
                            DiscardAllCt,   DoubleDiscardAllCt, MaxDiscardCt, WildCt,
                            WildReboundCt,  TrapDrawFourCt,     DrawFourCt,   DrawTwoCt};
    for (int32_t count : rest) line += std::to_string(count) + " ";
    return line;
}

std::string ReplayAnalysis::Eigenvalues::ToString() {
    std::string line = FileName + " " + std::to_string(PlayTime) + " " + std::to_string(TurnCt) + " " +
                       std::to_string(MatchType) + " " + Multipile + " " + IsWin + " " + std::to_string(MVP) + " " +
                       std::to_string(PlayTurn) + " " + TurnSeq + " [";
    for (const std::string& rule : RuleList) {
        const auto name = RuleDict().find(rule);
        // Names are written in the sorted order of the rules, each with a comma, so rules 1 and 5
        // give "[Stack,DiscardAll,]".
        line += (name == RuleDict().end() ? rule : name->second) + ",";
    }
    line += "] " + std::to_string(PlayerInfos.size()) + " ";
    // The number of players written before this tells a reader how many blocks follow. A player's
    // text already ends in a blank, so two blanks separate the blocks.
    for (const PlayerInfo& player : PlayerInfos) line += player.ToString() + " ";
    std::vector<std::string> names;
    // The exchange moves the codes out and leaves `CardPile` empty, which is why this method is
    // not const and why a second call gives a line without cards.
    for (int32_t code : std::exchange(CardPile, {})) {
        const auto name = CardDict().find(code);
        names.push_back(name == CardDict().end() ? std::to_string(code) : name->second);
    }
    return line + Join(names, ",");
}

void ReplayAnalysis::PlayerInfo::Describe(Class<PlayerInfo>& type) {
    type.StoredField("PlayerId", &PlayerInfo::PlayerId)
        .Doc("The player's id, from the match's statistics.")
        .StoredField("IsWin", &PlayerInfo::IsWin)
        .Doc("\"true\" when the player won, as the statistics say.")
        .StoredField("BaseScore", &PlayerInfo::BaseScore)
        .Doc("The player's base score, from the statistics.")
        .StoredField("FinalScore", &PlayerInfo::FinalScore)
        .Doc("The player's final score, from the statistics.")
        .StoredField("Multipile", &PlayerInfo::Multipile)
        .Doc("The player's multiplier, from the statistics.")
        .StoredField("SiteId", &PlayerInfo::SiteId)
        .Doc("The player's seat.")
        .StoredField("DuCt", &PlayerInfo::DuCt)
        .Doc("When the player called its last card: 1 for the match's first call, 2 for the second; 0 for never.")
        .StoredField("WildCt", &PlayerInfo::WildCt)
        .Doc("How many colour-change cards the player played.")
        .StoredField("WildReboundCt", &PlayerInfo::WildReboundCt)
        .Doc("How many rebound wilds the player played.")
        .StoredField("TrapDrawFourCt", &PlayerInfo::TrapDrawFourCt)
        .Doc("How many trap draw-fours the player played.")
        .StoredField("DrawFourCt", &PlayerInfo::DrawFourCt)
        .Doc("How many draw-fours the player played.")
        .StoredField("DrawTwoCt", &PlayerInfo::DrawTwoCt)
        .Doc("How many draw-twos the player played.")
        .StoredField("DiscardAllCt", &PlayerInfo::DiscardAllCt)
        .Doc("How many discard-all cards the player played.")
        .StoredField("DoubleDiscardAllCt", &PlayerInfo::DoubleDiscardAllCt)
        .Doc("How many double discard-all cards the player played.")
        .StoredField("MaxDiscardCt", &PlayerInfo::MaxDiscardCt)
        .Doc("The cards of all the player's discard-alls together.")
        .StoredField("RemainCardCt", &PlayerInfo::RemainCardCt)
        .Doc("How many cards the player held at the end.")
        .StoredField("BeCatchTotalCt", &PlayerInfo::BeCatchTotalCt)
        .Doc("How many cards the player was made to draw in all.")
        .StoredField("CatchTotalCt", &PlayerInfo::CatchTotalCt)
        .Doc("How many cards the player drew of its own accord.")
        .StoredField("MaxBeCatchCt", &PlayerInfo::MaxBeCatchCt)
        .Doc("The most cards that the player was made to draw at once.")
        .StoredField("PlayCt", &PlayerInfo::PlayCt)
        .Doc("How many cards the player played.")
        .Method("ToString", &PlayerInfo::ToString)
        .Doc("The player's counts on one line, each followed by a blank.");
}

void ReplayAnalysis::Eigenvalues::Describe(Class<Eigenvalues>& type) {
    type.StoredField("FileName", &Eigenvalues::FileName)
        .Doc("The replay's file.")
        .StoredField("PlayTime", &Eigenvalues::PlayTime)
        .Doc("How long the match lasted, as its record says.")
        .StoredField("TurnCt", &Eigenvalues::TurnCt)
        .Doc("How many steps the replay holds.")
        .StoredField("IsWin", &Eigenvalues::IsWin)
        .Doc("\"true\" when the player won, as the statistics say.")
        .StoredField("Multipile", &Eigenvalues::Multipile)
        .Doc("The player's multiplier, from the statistics.")
        .StoredField("MatchType", &Eigenvalues::MatchType)
        .Doc("The match's kind, as its record says.")
        .StoredField("PlayTurn", &Eigenvalues::PlayTurn)
        .Doc("The turn in which seat 1 first played; -1 for never.")
        .StoredField("MVP", &Eigenvalues::MVP)
        .Doc("1 when the first player won with no card left, else 0.")
        .StoredField("TurnSeq", &Eigenvalues::TurnSeq)
        .Doc("The seats in the order of play, from the first turn.")
        .StoredField("RuleList", &Eigenvalues::RuleList)
        .Doc("The match's rules by number, in order.")
        .StoredField("PlayerInfos", &Eigenvalues::PlayerInfos)
        .Doc("The players' features, one a seat.")
        .StoredField("CardPile", &Eigenvalues::CardPile)
        .Doc("The codes of the cards drawn, oldest first.")
        .Method("ToString", &Eigenvalues::ToString)
        .Doc("The match's line. It takes the codes out of `CardPile`, which is empty afterwards.");
}

void ReplayAnalysis::Describe(Class<ReplayAnalysis>& type) {
    type.Summary(
            "A developer's tool: downloads the replays that a log names, dumps replays as readable JSON with a link to "
            "the share page, and turns a batch of replays into one line of features a match. Nothing in the client "
            "calls it; a developer runs its entry points from a script. Its folders, the replay server and the share "
            "site are settings (\"..\" lead out of the data folder):")
        .Field("_eigenvalueses", &ReplayAnalysis::_eigenvalueses)
        .Doc("The features of the matches of the last batch.")
        .Field("zipfile", &ReplayAnalysis::zipfile)
        .Doc("The replay that `LoadReplayFile` analyses.")
        .Field("StartIdx", &ReplayAnalysis::StartIdx)
        .Doc("The first replay of the batch to analyse or dump, counted from 0.")
        .Field("LimitCt", &ReplayAnalysis::LimitCt)
        .Doc("A batch stops once it has handled more replays than this.")
        .Field("_prefix", &ReplayAnalysis::_prefix)
        .Doc("The folder of the download list under the streaming assets.")
        .Field("_maxDownload", &ReplayAnalysis::_maxDownload)
        .Doc("The last entry of the download list that is downloaded, counted from 0.")
        .Field("_replayAddr", &ReplayAnalysis::_replayAddr)
        .Doc("The lines of the download list, as `Load` read them.")
        .Static("CardDict", &CardDict)
        .Doc("The names of the card codes, in Chinese: colour and face.")
        .Static("RuleDict", &RuleDict)
        .Doc("The names of the rules, by number.")
        .Static("CmdDict", &CmdDict)
        .Doc("The names of the replay's step commands, by their short code.")
        .Method("LoadReplayFile", &ReplayAnalysis::LoadReplayFile)
        .Doc("Analyses `zipfile`; only the log shows the outcome.")
        .Method("ParseReplay", &ReplayAnalysis::ParseReplay)
        .Doc("Nil for a replay that is refused; the reason is logged as an error.", {"zipPath"})
        .Method("ParseAll", &ReplayAnalysis::ParseAll)
        .Doc("Analyses the batch from `StartIdx` on and writes one line a match to the result file.")
        .Method("ParseJson",
                [](ReplayAnalysis& self, std::optional<std::string> zipPath) -> std::optional<std::string> {
                    // Joins the two C++ overloads under one script name. Nil means that the batch
                    // was dumped, which keeps it apart from the "" of a single replay that failed.
                    if (!zipPath) {
                        self.ParseJson();
                        return std::nullopt;
                    }
                    return ParseJson(*zipPath);
                })
        .Doc(
            "Without `zipPath`, dumps every replay of the batch as JSON; with one, answers its inflated text, \"\" "
            "when it does not inflate.",
            {"zipPath"})
        .Method("Load", &ReplayAnalysis::Load)
        .Doc("Reads the download list and starts the downloads.")
        .Static("Log2Url", &Log2Url)
        .Doc("The replay's path within a log line, from its first \"replay\" on; \"\" when there is none.", {"path"})
        .Static("GetPath",
                [](const std::string& path, const std::string& pattern) {
                    // The C++ version fills a list that the caller passes in; scripts get a new
                    // list as the result instead.
                    std::vector<std::string> files;
                    GetPath(files, path, pattern);
                    return files;
                })
        .Doc(
            "Every file of `path` whose name matches the pattern (\"*\" for any characters), then those of its "
            "sub-folders.",
            {"path", "pattern"});
}

KILN_CLASS(ReplayAnalysis::PlayerInfo);
KILN_SUMMARY(ReplayAnalysis::PlayerInfo, "One player's features in a recorded match.");
KILN_CLASS(ReplayAnalysis::Eigenvalues);
KILN_SUMMARY(ReplayAnalysis::Eigenvalues, "One recorded match's features, as the replay analysis computes them.");
KILN_CLASS(ReplayAnalysis, Behaviour);

}  // namespace zib
