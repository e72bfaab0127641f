// The real program, on packages and patches from the real packer, against web servers on loopback.

#include <algorithm>
#include <random>
#include <thread>

#include "pack/library/package.h"
#include "pack/library/patches/content_packs.h"
#include "pack/library/patches/hot_patch.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/reflect/json.h"
#include "support/http/http_server.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using namespace kiln;
using kiln::test::HttpServer;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Prints what the scripts and the bundles are at, fetching the content pack if it is asked to, and quits.
constexpr const char* kLoader = R"(
    local function Read(path) return ResourceManager.Instance:GetAssetSync(path, 'test', TextAsset).text end
    local state = ('script %s, extra %s, bundle %s'):format(require 'version', pcall(require, 'extra'), Read 'Note.txt')
    if Zidare.Inst.isOfflineLogin then state = state .. ', offline' end
    local isWaiting = pcall(require, 'wants_forest')
    if isWaiting then
        DLCMgr.Download('forest', nil, nil, function(ok)
            state = ('%s, forest %s'):format(state, ok and Read 'Forest/Tree.txt')
            isWaiting = false
        end)
    end
    return function()
        if isWaiting then return false end
        print('<' .. state .. '>')
        Application.Quit()
        return true
    end)";

// What kLoader prints at version 1. Another argument follows the pcall, so only its first result,
// true or false, is printed.
constexpr const char* kOld = "<script 1, extra true, bundle 1>";
constexpr const char* kSecond = "<script 2, extra false, bundle 2>";
constexpr const char* kPatch = "/android/44674/pub_patch/patches/1-2.zip";
constexpr const char* kPatchList = "/android/44674/pub_patch/patch.json";
constexpr size_t kFillerBytes = 8 << 20;

// Each test has two loopback servers and an app at version 1. Publish writes patches under
// m_Folder, and a run of the app finds the servers through its own remote.json.
class Patching : public testing::Test {
protected:
    // The members exist by the time this body runs, so m_Folder is set. m_Backup is given nothing
    // here and answers 404 until a test sets it up.
    Patching() { m_Server.ServeDirectory(m_Folder); }

    /// Odd versions have the module "extra".
    Installation::Files Version(int number, Installation::Files files = {}) const {
        // Insert skips keys that are already there, so the caller's files win over these defaults:
        // with Note.txt passed as "1", version 4 keeps a note of 1.
        files.insert(
            {{"lua/Loader.lua", kLoader},
             {"lua/version.lua", Format("return {0}", number)},
             {"Assets/Res/Note.txt", ToText(number)},
             {"streaming/remote.json", Format(R"({{"publish": {{"remote_url": "{0}", "backup_remote_url": "{1}"}}}})",
                                              m_Server.Url(), m_Backup.Url())}});
        if (number % 2 == 1) files["lua/extra.lua"] = "";
        return files;
    }

    /// Returns the patch's bytes.
    std::string Publish(const Installation::Files& content) const {
        // The patch is made against m_App's package, so a test with an app of its own calls
        // AddHotPatch itself. The temporary Installation lives until the end of this full
        // expression.
        return ReadFile(pack::AddHotPatch(m_App.Package(), Installation(content).Package(), m_Folder));
    }

    /// What the loader printed, or else all of the output.
    static std::string Play(const Installation& app) {
        const auto [status, output] = app.Run({});
        EXPECT_EQ(status, 0) << output;
        const size_t start = output.find("<script ");
        // The length includes the '>': with the start at 10 and the '>' at 41 it is 41 + 1 - 10 =
        // 32. If no '>' follows, npos + 1 wraps to 0, and for a start above 0 the length is huge,
        // so the rest is returned.
        return start == std::string::npos ? output : output.substr(start, output.find('>', start) + 1 - start);
    }

    // The order of these members matters: m_App's initializer calls Version, which reads the URLs
    // of both servers, and m_Folder needs m_App's directory. Destruction goes in reverse, so the
    // servers outlive the app.
    HttpServer m_Server;
    HttpServer m_Backup;
    Installation m_App{Version(1)};
    const std::string m_Folder = m_App.Directory() / "server";
};

// 60 frames of 0.0166 s are 0.996 s of game time. Both addresses are dead, and the loader still
// has to print within those frames.
TEST_F(Patching, AFirstRunOfflineReachesTheScriptsWithinASecondOfFrames) {
    const std::string url = HttpServer::DeadUrl();
    const Installation app(
        Version(1, {{"streaming/remote.json",
                     Format(R"({{"publish": {{"remote_url": "{0}", "backup_remote_url": "{0}"}}}})", url)}}));
    const auto [status, output] = app.Run({"--frames", "60", "--fixed-delta", "0.0166"});
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("<script 1, extra true, bundle 1, offline>"));
}

TEST_F(Patching, SaysWhyItStartsOfflineAndWhichServerFileIsBroken) {
    const std::string dead = HttpServer::DeadUrl("/");
    // An unreachable server, one with nothing published, and a file cut off in the middle. The
    // URLs end in a slash, which must not be doubled when the path is joined on.
    const std::pair<std::string, std::string> cases[] = {
        {Format(R"({{"publish": {{"remote_url": "{0}"}}}})", dead),
         Format("[Notice] Starts offline: {0}android/game_config.json: ", dead)},
        {Format(R"({{"publish": {{"remote_url": "{0}"}}}})", m_Server.Url("/")),
         Format("[Notice] Starts offline: {0}android/game_config.json: answered 404\n", m_Server.Url("/"))},
        {R"({"publish": )", "[Exception] remote.json: not JSON: "},
    };
    for (const auto& [remote, line] : cases) {
        EXPECT_THAT(Installation(Version(1, {{"streaming/remote.json", remote}})).Run().output, HasSubstr(line));
    }
}

TEST_F(Patching, AChainOfPatchesIsAppliedOnceAndLasts) {
    Publish(Version(2));
    EXPECT_EQ(Play(m_App), kSecond);
    Publish(Version(3));
    // Back to what the package holds, which differs only from the patches so far.
    Publish(Version(4, {{"Assets/Res/Note.txt", "1"}}));
    // The last run was at version 2, so two patches are applied here. If the one to version 4 left
    // out the note because it equals the package's, the note would read 3.
    EXPECT_EQ(Play(m_App), "<script 4, extra false, bundle 1>");

    // Without its config the app starts offline and can only show what earlier runs have stored.
    m_Server.Serve("/android/game_config.json", {.status = 503});
    EXPECT_EQ(Play(m_App), "<script 4, extra false, bundle 1, offline>");
    EXPECT_THAT(m_Server.Requests(kPatch), SizeIs(1));
}

TEST_F(Patching, SaysWhichPatchItAppliedAndWhence) {
    Publish(Version(2));
    EXPECT_THAT(m_App.Run({}).output, HasSubstr(Format("[Notice] Applied the hot patch from version 1 to 2, from {0}\n",
                                                       m_Server.Url(kPatch))));
}

TEST_F(Patching, ThePatchItAppliedIsNamedWithoutThePasswordOfItsServer) {
    // Only the app's own setting carries the credentials. The URL in the expected line has none,
    // so the notice matches only if they were cut out.
    const std::string withPassword = ReplaceAll(m_Server.Url("/"), "http://", "http://admin:hunter2@");
    const Installation::Files remote = {
        {"streaming/remote.json", Format(R"({{"publish": {{"remote_url": "{0}"}}}})", withPassword)}};
    const Installation app(Version(1, remote));
    pack::AddHotPatch(app.Package(), Installation(Version(2, remote)).Package(), m_Folder);

    const std::string output = app.Run({}).output;
    EXPECT_THAT(output, HasSubstr(Format("[Notice] Applied the hot patch from version 1 to 2, from {0}\n",
                                         m_Server.Url(kPatch))));
    EXPECT_THAT(output, testing::Not(HasSubstr("hunter2")));
}

TEST_F(Patching, APatchThatFailsSaysWhyInOneNoticeLine) {
    const std::string patch = Publish(Version(2));
    const std::string list = ReadFile(m_Folder + kPatchList);
    const std::string digest = ParseJson(list)["patch_list"][1]["md5"].ToString();
    // Random bytes, with the digest and the size that the list gives.
    std::string noise(patch.size(), 0);
    std::ranges::generate(noise, [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
    // With the digest in the list swapped for that of the noise, the download passes the digest
    // check and fails only when the archive is opened.
    const std::string noiseList = ReplaceAll(list, digest, Md5Hex(noise));
    const std::string patchUrl = m_Server.Url(kPatch);
    const std::string backupUrl = m_Backup.Url(kPatch);
    const std::string listUrl = m_Server.Url(kPatchList);
    // The cases fail at the download, the digest, the archive and the list in turn. The question
    // marks are as many as the patch has bytes, so the digest gives them away and not the size.
    const std::tuple<kiln::test::HttpReply, std::string, std::string> cases[] = {
        {{.status = 404},
         list,
         Format("failed: HTTP status 404, from {0}; HTTP status 404, from {1}\n", patchUrl, backupUrl)},
        {{.body = std::string(patch.size(), '?')},
         list,
         Format("failed: its MD5 digest is {0}, and the list gives {1}, from {2}",
                Md5Hex(std::string(patch.size(), '?')), digest, patchUrl)},
        {{.body = noise}, noiseList, "failed: cannot open the archive"},
        {{.body = patch},
         list.substr(0, list.size() / 2),
         Format("[Notice] The hot patches failed: the list from {0} cannot be read: not JSON: ", listUrl)},
    };
    // The cases can share m_App because none of them applies a patch, so it is still at version 1
    // for the next.
    for (const auto& [answer, served, line] : cases) {
        m_Server.Serve(kPatch, answer);
        m_Server.Serve(kPatchList, {.body = served});
        const auto [status, output] = m_App.Run({"--frames", "200", "--fixed-delta", "0.05"});
        EXPECT_THAT(output, HasSubstr(line));
        EXPECT_THAT(output, testing::Not(HasSubstr("Applied the hot patch")));
    }
}

TEST_F(Patching, ADownloadCutShortByAKillIsResumed) {
    const std::string patch = Publish(Version(2));
    m_Server.ServeInTurn(kPatch, {{.body = patch, .stallsAfter = 100}, {.body = patch}});
    {
        // The block sets the moment of the kill: the process goes at its end, once exactly 100
        // bytes are on disk.
        Process first = m_App.Start();
        const std::string partial = m_App.Data() + "/Temp/patch/1-2.zip";
        ASSERT_TRUE(first.WaitUntil([&] { return FileExists(partial) && FileSize(partial) == 100; })) << first.Output();
    }
    EXPECT_EQ(Play(m_App), kSecond);
    ASSERT_THAT(m_Server.Requests(kPatch), SizeIs(2));
    // Bytes 0 to 99 are there already, so the request starts at 100.
    EXPECT_EQ(m_Server.Requests(kPatch)[1].Header("range"), "bytes=100-");
}

TEST_F(Patching, AFileWithAWrongDigestIsFetchedAgainWhole) {
    const std::string patch = Publish(Version(2));
    // The wrong body is as long as the patch, so only the digest tells them apart.
    m_Server.ServeInTurn(kPatch, {{.body = std::string(patch.size(), '?')}, {.body = patch}});
    EXPECT_EQ(Play(m_App), kSecond);
    ASSERT_THAT(m_Server.Requests(kPatch), SizeIs(2));
    // No range this time: resuming would build on the wrong bytes.
    EXPECT_EQ(m_Server.Requests(kPatch)[1].Header("range"), "");
}

TEST_F(Patching, TheBackupServerStandsInForOneThatFailsOrStalls) {
    Publish(Version(2));
    m_Backup.ServeDirectory(m_Folder);
    // Two kinds of failure: the config gets an error at once, while the patch request gets no
    // answer, so the app has to give up waiting by itself.
    m_Server.Serve("/android/game_config.json", {.status = 500});
    m_Server.Serve(kPatch, {.hangs = true});
    EXPECT_EQ(Play(m_App), kSecond);
    EXPECT_THAT(m_Backup.Requests(kPatch), SizeIs(1));
}

TEST_F(Patching, AnOutdatedAppGetsNoFurtherThanTheExitButton) {
    Publish(Version(2));
    // One above the 44674 in the patch paths, which makes the installed app outdated.
    WriteFile(m_Folder + "/android/game_config.json", R"({"game_version": 44675})");
    const std::string input = m_App.Directory() / "input.json";
    WriteFile(input, R"([{"frame": 90, "type": "MouseDown", "position": [504, 268]},
                         {"frame": 92, "type": "MouseUp", "position": [504, 268]}])");
    const auto [status, output] = m_App.Run({"--input", input, "--frames", "200"});
    // The run ends at frame 92, where the mouse is released, and not at the limit of 200, so it
    // was the click that closed the app.
    EXPECT_THAT(output, HasSubstr("start-up did not finish in 92 frames"));
    EXPECT_GT(status, 0);
    EXPECT_THAT(m_Server.Requests(kPatch), IsEmpty());
}

TEST_F(Patching, AContentPackIsFetchedAndLaterPatchesKeepItCurrent) {
    // The empty wants_forest module makes kLoader download the pack. Of its two bundles, trees
    // keeps its name while its text follows the version, and the other keeps its content while the
    // test changes its name.
    const auto withForest = [&](int version, const std::string& secondBundle) {
        return Version(version, {{"lua/wants_forest.lua", ""},
                                 {"Assets/Res/Forest/Tree.txt", ToText(version)},
                                 {"Assets/Res/Moss.txt", ""},
                                 {"bundles.json", Format(R"({{"dlc/forest/trees": ["Assets/Res/Forest"],
                                                              "dlc/forest/{0}": ["Assets/Res/Moss.txt"]}})",
                                                         secondBundle)}});
    };
    const Installation app(withForest(1, "moss"));
    // Publish would compare with m_App, which has no forest, so the patches are made from this
    // app's package.
    const auto publish = [&](int version, const std::string& secondBundle) {
        pack::AddHotPatch(app.Package(), Installation(withForest(version, secondBundle)).Package(), m_Folder);
    };
    const std::string installed = app.Data() + "/patch/assetbundles/dlc/forest";
    pack::PublishAndRequireContentPacks(app.Package(), m_Folder);
    EXPECT_EQ(Play(app), "<script 1, extra true, bundle 1, forest 1>");

    publish(2, "moss");
    EXPECT_EQ(Play(app), "<script 2, extra false, bundle 2, forest 2>");
    EXPECT_THAT(m_Server.Requests("/android/dlc_packages/forest/patches/3.zip"), SizeIs(1));

    publish(3, "fern");
    publish(4, "ivy");
    EXPECT_THAT([&] { publish(4, "ivy"); },
                testing::ThrowsMessage<ArgumentError>(HasSubstr("there is nothing to patch")));
    EXPECT_EQ(Play(app), "<script 4, extra false, bundle 4, forest 4>");
    // Two versions were published since the last run, and the pack catches up with one full file.
    EXPECT_THAT(m_Server.Requests("/android/dlc_packages/forest/patches/5-full.zip"), SizeIs(1));
    // The match is exact: moss, installed earlier, must be deleted, and fern, which only version 3
    // had, must not be left behind.
    EXPECT_THAT(ListFiles(installed), testing::ElementsAre("ivy", "trees"));
}

TEST_F(Patching, AfterAKillAtAnyMomentTheNextStartHasAWholeVersion) {
    // Many files, so that the steps take long enough to be hit.
    Installation::Files ballast;
    for (int i = 0; i < 40; ++i) ballast[Format("Assets/Res/Ballast{0}.txt", i)] = ToText(i);
    // And a script pack that takes a while to copy: a kill in the midst must not leave it looking whole.
    std::string filler(kFillerBytes, 0);
    // Letters only, since a line break would end the Lua comment that holds the filler.
    std::ranges::generate(filler,
                          [random = std::minstd_rand()]() mutable { return static_cast<char>('a' + random() % 26); });
    ballast["lua/filler.lua"] = "-- " + filler;
    const Installation app(Version(1, ballast));
    // Changes every ballast file, so that the patch has to carry them all. In the filler the mark
    // lands inside the Lua comment.
    for (auto& [path, bytes] : ballast) bytes += "!";
    pack::AddHotPatch(app.Package(), Installation(Version(2, ballast)).Package(), m_Folder);
    AddOwnDirectory(app.Directory().Path());

    // Each comes into being as a step begins, and the kill follows at once.
    for (const char* const sign :
         {"internal/assets/assetpack", "ver.txt", "patch/patch_ver.txt", "patch/package/scripts.fpk",
          "Temp/patch/1-2.zip", "patch/.staged", "patch/.staged/tree/package", "patch/.committed", "patch/assetbundles",
          "patch/assetbundles/assets/res/note.txt.assetbundle"}) {
        SCOPED_TRACE(sign);
        RemoveTree(app.Data());
        {
            // The process is killed as this block ends, so nothing slow may come between the wait
            // and the closing brace.
            Process victim = app.Start();
            // A sign may be a file or a directory, so the wait looks for both. It also stops if
            // the program ends, or a sign that does not appear would hang the test.
            const std::string path = Format("{0}/{1}", app.Data(), sign);
            while (!FileExists(path) && !DirectoryExists(path) && !victim.HasEnded()) std::this_thread::yield();
        }
        // With nothing newer listed, what runs is what the kill has left.
        m_Server.ServeInTurn(kPatchList, {{.body = R"({"ver": 1})"}, {.body = ReadFile(m_Folder + kPatchList)}});
        // Either version will do, depending on when the kill came, but not a mix such as script 2
        // with bundle 1.
        EXPECT_THAT(Play(app), testing::AnyOf(kOld, kSecond));
        EXPECT_EQ(Play(app), kSecond);
    }
}

}  // namespace
}  // namespace zib::test
