/*
 * Each test writes small packed replays or a download list into its own directory, points the
 * tool's settings there and runs the tool from Lua. Results are read back from the result file,
 * the JSON dumps, the downloads or the tool's fields, and refusals from the logged errors.
 * WriteReplay builds one valid match and lets a callback change a part of it, so a refusal can be
 * traced to that part. Settings and files have to be in place before the tool is called.
 */
#include <nlohmann/json.hpp>

#include "platform/base/bytes/codec.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/reflect/json.h"
#include "support/core/core.h"
#include "support/http/http_server.h"

namespace zib::test {
namespace {

using namespace kiln;
using kiln::test::HttpServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The statistics of one player: 24 columns, of which the tool reads the seat, id, scores, multiplier and win flag.
std::vector<std::string> Columns(const std::string& seat, const std::string& id, const std::string& finalScore,
                                 const std::string& multiplier, const std::string& win) {
    // The unread columns hold "x", which is no number, so reading one of them as a score or seat
    // would show up.
    std::vector<std::string> columns(24, "x");
    columns[1] = seat;
    columns[3] = id;
    columns[5] = "10";
    columns[7] = multiplier;
    columns[8] = finalScore;
    columns[10] = win;
    return columns;
}

class ReplayTest : public CoreTest {
protected:
    ReplayTest() {
        Settings::Set("replay.batchFolder", Directory() / "tools/replay_result");
        Settings::Set("replay.resultFile", Directory() / "out/result.txt");
        Settings::Set("replay.jsonFolder", Directory() / "json");
        Settings::Set("replay.downloadFolder", Directory() / "downloads");
        Lua("tool = GameObject('tool'):AddComponent(ReplayAnalysis)");
    }

    /// A match of two players, seat 2 listed first, whose steps touch every count; `change` edits its JSON first.
    void WriteReplay(const std::string& name, const std::function<void(nlohmann::json&)>& change = {}) {
        // The columns of both players form one flat array of 48 entries, in blocks of
        // CurrFieldNum, here 24. The second id does not fit in 32 bits.
        std::vector<std::string> columns = Columns("2", "700101", "30", "3", "false");
        const std::vector<std::string> second = Columns("1", "9000000000101", "-20", "2", "true");
        columns.insert(columns.end(), second.begin(), second.end());
        // Member names differ in letter case, as in PlayerId and playerid, and one seat comes as
        // the text "1"; the reader has to take both. The sk steps with seat 3 and with no
        // parameters are accepted too, though the match has two players.
        nlohmann::json replay = {
            {"PlayInitInfo", {{"CardList", {{110, 104, 7}, {419, 1}}}, {"FirstCard", 110}}},
            {"PlayerInfo", {{{"PlayerId", 700101}}, {{"playerid", 9000000000101}}}},
            {"statisticinfo", {{"CurrFieldNum", 24}, {"CurrArray", columns}}},
            {"StepInfo",
             {
                 {{"cmd", "ni"}, {"param", {2, 0, 1}}},
                 {{"cmd", "pc"}, {"param", {2, 0, 104, 0, 0, {115, 116}}}},
                 {{"cmd", "ni"}, {"param", {1, 0, 1}}},
                 {{"cmd", "cc"}, {"param", {1, {0, 212, 0, 313, 0, 414}}}},
                 {{"cmd", "cc"}, {"param", {1, {0, 101}}}},
                 {{"cmd", "du"}, {"param", {1}}},
                 {{"cmd", "pc"}, {"param", {"1", 0, 1}}},
                 {{"cmd", "du"}, {"param", {2}}},
                 {{"cmd", "sk"}, {"param", {3}}},
                 {{"cmd", "sk"}, {"param", nlohmann::json::array()}},
                 {{"cmd", "pc"}, {"param", {2, 0, 306}}},
             }},
            {"MATCHINFO",
             {{"PlayTime", 95}, {"MatchType", 3}, {"createplayerid", 9000000000101}, {"RuleList", {"19", "5", "17"}}}},
        };
        if (change) change(replay);
        WriteZip(name, replay.dump());
    }

    // The names end in .zip, but the content is a bare zlib stream with no zip archive around it.
    void WriteZip(const std::string& name, std::string_view text) { WriteRaw(name, Compress(text, Wrapping::Zlib)); }

    void WriteRaw(const std::string& name, std::string_view bytes) {
        const std::string path = Directory() / ("tools/replay_result/" + name);
        CreateDirectories(DirectoryOf(path));
        WriteFile(path, bytes);
    }
};

TEST_F(ReplayTest, ABatchBecomesOneLineAMatchAndRefusedReplaysLeaveTheRestAlone) {
    // A batch takes eleven files, as the limit test below shows, and eleven are written here; one
    // more would leave a file unread.
    WriteReplay("a/good.zip");
    WriteReplay("b/internal.zip", [](auto& json) { json["MATCHINFO"]["createplayerid"] = 9000000000102; });
    WriteReplay("b/columns.zip", [](auto& json) { json["statisticinfo"]["CurrFieldNum"] = 23; });
    WriteReplay("b/swap.zip", [](auto& json) { json["MATCHINFO"]["RuleList"] = {"2"}; });
    // The known rule 5 beside it does not help: one unknown number refuses the whole replay.
    WriteReplay("b/unknown.zip", [](auto& json) { json["MATCHINFO"]["RuleList"] = {"5", "99"}; });
    WriteReplay("b/seat.zip", [](auto& json) { json["statisticinfo"]["CurrArray"][1] = "two"; });
    WriteReplay("b/stranger.zip", [](auto& json) { json["MATCHINFO"]["createplayerid"] = 5101; });
    WriteRaw("b/broken.zip", "not a zlib stream");
    WriteZip("b/wrong.zip", R"({"MatchInfo": {"CreatePlayerId": "many"}})");
    // The limit is 1048576 bytes. The packed file is small, but its 2 << 20 = 2097152 blanks
    // inflate to twice the limit.
    Settings::Set("inflate.limitMegabytes", 1);
    WriteZip("b/bomb.zip", std::string(2 << 20, ' '));
    // Index 8 appears as step 9 in the error, which counts from one.
    WriteReplay("b/nobody.zip", [](auto& json) { json["StepInfo"][8] = {{"cmd", "pc"}, {"param", {3, 0, 2}}}; });

    Lua("tool:ParseAll()");
    // The seats are written in ascending order, though seat 2 comes first in the data. At the head
    // of the line, 95 is the PlayTime and 11 matches the number of steps.
    const std::string seat1 = "1 1 5 10 -20 3 3 1 1 0 0 0 0 0 0 1 0 ";
    const std::string seat2 = "2 2 -1 10 30 0 0 0 2 1 1 2 0 0 0 0 0 ";
    EXPECT_EQ(ReadFile(Directory() / "out/result.txt"),
              "replay/a/good.zip 95 11 3 2 true 0 2 [2,1,] [DiscardAll,WildTrap,WildRebound,] 2 " + seat1 + " " +
                  seat2 + " 红0,红全出,7,蓝9,加四,黄2,绿3,蓝4,红加二\n");

    const std::vector<std::string> errors = TakeErrors();
    // Message and file name must stand in the same line, the name at its end, so that one replay's
    // error cannot stand in for another's.
    const auto refused = [&](std::string_view message, std::string_view file) {
        const bool found = std::ranges::any_of(errors, [&](const std::string& line) {
            return line.find(message) != std::string::npos && line.ends_with(file);
        });
        EXPECT_TRUE(found) << message << " " << file;
    };
    refused("内网复盘: ", "b/internal.zip");
    refused("长度有点问题，看一下: ", "b/columns.zip");
    refused("07规则先不管: ", "b/swap.zip");
    refused("unknown rule 99: ", "b/unknown.zip");
    refused("unreadable seat of player 1: ", "b/seat.zip");
    refused("复盘数据有点不对: ", "b/stranger.zip");
    refused("zip 可能被损坏: ", "b/broken.zip");
    refused("CreatePlayerId", "b/wrong.zip");
    refused("zip 可能被损坏: ", "b/bomb.zip");
    EXPECT_THAT(errors, testing::Contains("Zip Uncompress Fail: the data inflates to more than 1048576 bytes"));
    refused("step 9 (pc) of seat 3 has no player: ", "b/nobody.zip");
    EXPECT_EQ(Lua("return #tool._eigenvalueses"), 1);
}

TEST_F(ReplayTest, OneReplayIsReadFromAScriptAndItsTurnOrderGoesEitherWay) {
    // The third parameter of the first ni step is the direction. From seat 2 of two, 1 and -1 both
    // lead to seat 1, while 0 stays on 2. The match of three tells the directions apart: -1 goes
    // from 2 to 1 and then wraps to 3.
    const std::pair<int, const char*> orders[] = {{1, "[2,1,]"}, {-1, "[2,1,]"}, {0, "[2,2,]"}};
    for (const auto& [step, order] : orders) {
        WriteReplay("one.zip", [step](auto& json) { json["StepInfo"][0]["param"] = {2, 0, step}; });
        SetGlobal("file", Directory() / "tools/replay_result/one.zip");
        EXPECT_EQ(Lua("found = tool:ParseReplay(file) return found.TurnSeq"), order) << step;
        EXPECT_EQ(Lua("return found.PlayTurn"), 2);
        EXPECT_EQ(Lua("return found.PlayerInfos[2].MaxDiscardCt"), 2);
    }
    WriteReplay("three.zip", [](auto& json) {
        json["PlayerInfo"].push_back({{"PlayerId", 3}});
        const auto third = Columns("3", "3", "0", "1", "false");
        for (const auto& column : third) json["statisticinfo"]["CurrArray"].push_back(column);
        json["StepInfo"][0]["param"] = {2, 0, -1};
    });
    SetGlobal("file", Directory() / "tools/replay_result/three.zip");
    EXPECT_EQ(Lua("return tool:ParseReplay(file).TurnSeq"), "[2,1,3,]");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ReplayTest, ABatchHandlesOneFileMoreThanItsLimitFromItsStart) {
    // Fourteen files, a to n, with the first two skipped by StartIdx: c to m are the eleven
    // handled, and n is left.
    for (char name = 'a'; name <= 'n'; ++name) WriteRaw(std::string(1, name) + ".zip", "broken");
    Lua("tool.StartIdx = 2 tool:ParseAll()");
    std::vector<std::string> errors = TakeErrors();
    // Other errors are dropped, so that one line stands for one handled file.
    std::erase_if(errors, [](const std::string& line) { return !line.starts_with("zip 可能被损坏: "); });
    ASSERT_EQ(errors.size(), 11u);
    EXPECT_THAT(errors.front(), HasSubstr("/c.zip"));
    EXPECT_THAT(errors.back(), HasSubstr("/m.zip"));
    EXPECT_EQ(ReadFile(Directory() / "out/result.txt"), "");
}

TEST_F(ReplayTest, EachReplayIsDumpedWithItsShareLink) {
    Settings::Set("replay.shareSite", "https://share.example");
    // The dump's name keeps the backslashes but drops a folder split off by a slash, as game2.txt
    // shows; the link turns both kinds of separator into underscores.
    WriteReplay("day1\\room\\game.zip");
    WriteReplay("day2/game2.zip");
    Lua("tool:ParseJson()");
    const std::string dump = ReadFile(Directory() / "json/game2.txt");
    const std::vector<std::string_view> lines = Split(dump, "\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(ParseJson(lines[0])["MATCHINFO"]["PlayTime"], 95);
    EXPECT_EQ(lines[1],
              "https://share.example/zib-replay/share/0?file=day2_game2"
              "&playerId=0&playerName=0&win=0&isroleidencrypt=0");
    EXPECT_THAT(ReadFile(Directory() / "json/day1\\room\\game.txt"), HasSubstr("?file=day1_room_game&"));
}

TEST_F(ReplayTest, TheListedReplaysAreDownloadedAndNamesThatLeaveTheirFolderAreNot) {
    HttpServer server;
    server.Serve("/replay/day/a.zip", {"first"});
    server.Serve("/replay/b.zip", {"second"});
    Settings::Set("replay.server", server.Url("/"));
    const std::string list = Application::StreamingAssetsPath() + "/replay/list.log";
    CreateDirectories(DirectoryOf(list));
    // The four lines cover a name in mid-line before a carriage return, no name, a name that
    // climbs out of the folder, and a bare name.
    WriteFile(list, "12:00 got replay/day/a.zip\r\nno name here\n13:00 got replay/../../escaped.zip\nreplay/b.zip\n");

    Lua("tool:Load()");
    ASSERT_TRUE(StepUntil([&] { return FileExists(Directory() / "downloads/replay/b.zip"); }));
    EXPECT_EQ(ReadFile(Directory() / "downloads/replay/day/a.zip"), "first");
    EXPECT_EQ(ReadFile(Directory() / "downloads/replay/b.zip"), "second");
    // Two requests for three names: the refused one was not even asked of the server.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("leaves its folder is refused: replay/../../escaped.zip")));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Path no name here not match the reg expression.")));
    EXPECT_EQ(Lua("return ReplayAnalysis.Log2Url('x replay/c.zip')"), "replay/c.zip");
}

}  // namespace
}  // namespace zib::test
