/*
 * Starts the launcher against a main test server and a backup, and checks which game servers, app
 * status and entry path follow from the reply to kGameConfig. The parameterized test walks a
 * decision table, and the RemoteCheck tests cover replies that are endless, slow or absent and the
 * boxes that then ask the player. Replies, settings and files are put in place before Start() or
 * Begin(), and the result is read from zidare, from the Lua side and from the funnel steps.
 */
#include "core/config/build_config.h"
#include "core/web/download_file_util.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "support/launcher/launcher.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::IsEmpty;
using testing::SizeIs;
using testing::WithParamInterface;

struct Outcome {
    const char* name;
    /// What "game_config.json" begins with.
    const char* config;
    // The served text holds the gates "official" and "test", so "packaged" can only come from the
    // configuration that was there before the download.
    const char* gate;
    const char* appStatus;
    const char* lastStep;
    const char* version = "44674";
};

class AppCheck : public LauncherTest, public WithParamInterface<Outcome> {};

TEST_P(AppCheck, ChoosesTheServers) {
    const Outcome& expected = GetParam();
    CClientVersion::g_VersionInfo = expected.version;
    ServePatchList();
    // A row gives just the opening of the object, and this tail adds both server blocks and the
    // closing brace. So "{" becomes valid JSON without a version or status, while "<html>" stays
    // unparsable.
    server.Serve(kGameConfig, {.body = expected.config + std::string(R"("test": {"gate": "test"},
                                                                        "official": {"gate": "official"}})")});
    Start();
    ASSERT_TRUE(HasEntered());
    EXPECT_EQ(Lua("return ServerSetting.Inst.defaultRemoteServerLua.gate"), Value(expected.gate));
    EXPECT_EQ(ToText(zidare->appStatus), expected.appStatus);
    EXPECT_EQ(Lua("return Zidare.Inst.isOfflineLogin"), Value(zidare->appStatus == Zidare::AppStatus::APP_OFFLINE));
    EXPECT_EQ(GameChannelConfig::ServerId, zidare->appStatus == Zidare::AppStatus::APP_SANDBOX ? "301" : "101");
    EXPECT_EQ(FunnelSteps().back(), expected.lastStep);
    // Going offline is not an error in itself: "UnknownStatus" ends offline as "NoJson" does, but
    // only the reply that does not begin with a brace logs one.
    EXPECT_EQ(TakeErrors().size(), expected.config[0] == '{' ? 0 : 1);
}

// "Released" and "InReview" both have checkStatus 1. What parts them is the game_version of 44674,
// which equals the build's version and so leads to the official servers instead of the sandbox.
INSTANTIATE_TEST_SUITE_P(, AppCheck,
                         testing::Values(Outcome{"Released", R"({"game_version": 44674, "checkStatus": 1,)", "official",
                                                 "APP_ONLINE", "NoNeedHotUpdate"},
                                         Outcome{"Newer", "{", "official", "APP_ONLINE", "NoNeedHotUpdate"},
                                         Outcome{"InReview", R"({"checkStatus": 1,)", "test", "APP_SANDBOX", "SandBox"},
                                         Outcome{"UnknownStatus", R"({"checkStatus": 0,)", "packaged", "APP_OFFLINE",
                                                 "OfflineOnForceUpdate"},
                                         Outcome{"NoJson", "<html>", "packaged", "APP_OFFLINE", "OfflineOnForceUpdate"},
                                         Outcome{"Development", R"({"game_version": 99999,)", "test", "APP_ONLINE",
                                                 "NoNeedHotUpdate", "DevelopmentBuild"}),
                         [](const auto& info) { return info.param.name; });

using RemoteCheck = LauncherTest;

TEST_F(RemoteCheck, ListsThatNeverEndAreRefusedAsBrokenOnesAre) {
    constexpr uint64_t kPiece = 64 << 10;
    Settings::Set("launcher.listLimitKilobytes", 256);
    const kiln::test::HttpReply endless{.body = std::string(kPiece, ' '), .isEndless = true};
    for (const char* const list : {kGameConfig, kPatchList}) {
        server.Serve(list, endless);
        backup.Serve(list, endless);
    }
    Start();
    ASSERT_TRUE(HasEntered());
    EXPECT_EQ(zidare->appStatus, Zidare::AppStatus::APP_OFFLINE);
    EXPECT_EQ(FunnelSteps().back(), "OfflineOnForceUpdate");
    // Two lists at two servers, tried twice each, would make 8 requests, so the bound shows that
    // refused lists are not fetched over and over.
    EXPECT_LT(server.Requests().size() + backup.Requests().size(), 8u);
    TakeErrors();
}

TEST_F(RemoteCheck, AListSentAByteASecondIsGivenUpAtItsTimeOut) {
    const kiln::test::HttpReply drip{.body = std::string(1000, ' '), .stallsAfter = 1};
    server.Serve(kGameConfig, drip);
    backup.Serve(kGameConfig, drip);
    Begin();
    // Two tries at the main server and one at the backup, each sent a byte a second for as long as its time-out. What
    // a server has let through once, it sends at once to a later request.
    std::map<const kiln::test::HttpServer*, uint64_t> trickled;
    for (const auto& [host, tries] : {std::pair(&server, 1u), std::pair(&server, 2u), std::pair(&backup, 1u)}) {
        ASSERT_TRUE(StepUntil([&] { return host->Requests(kGameConfig).size() == tries; }));
        for (int second = 0; second < zidare->DownloadFileTimeout; ++second) {
            // With a time-out of 8 seconds, say, the first try at the main server would see 1 to 8
            // bytes and leave 8 trickled, so the second would start at 1 + 8 = 9 bytes.
            const uint64_t arrived = 1 + trickled[host];
            // The client has to count the byte before the next second passes. Progress in every
            // second is the point here: a time-out that began anew with each byte would not end
            // the try.
            ASSERT_TRUE(StepUntil([&] { return DownloadFileUtil::DebugDownloadByteSize == arrived; }));
            host->Trickle(1);
            ++trickled[host];
            Step(1, 1);
        }
    }
    Proceed();
    EXPECT_EQ(Box(), "ZIDARE_NETWORK_BAD");
}

TEST_F(RemoteCheck, APackageWithoutAnyConfigurationEntersOffline) {
    RemoveFile(Packaged("remote.json"));
    RemoveFile(Packaged("game_config.json"));
    Start();
    EXPECT_EQ(Script(), "1");
    // next() raises an error on nil, so this also proves that the server settings are an empty
    // table and not missing.
    Lua("assert(Zidare.Inst.isOfflineLogin and next(ServerSetting.Inst.defaultRemoteServerLua) == nil)");
}

TEST_F(RemoteCheck, AForcedUpdateHoldsUnlessTheSwitchFileAllows) {
    server.Serve(kGameConfig, {.body = R"({"game_version": 44675})"});
    WriteFile(Installed("debug.sw"), "");
    Start();
    Press("OK");
    // OK opens the address and the box is still there afterwards, so the player cannot get past it
    // that way.
    EXPECT_EQ(Box(), "LAUNCH_PATCH_NEW_VERSION_AVAILABLE");
    EXPECT_THAT(openedUrls, SizeIs(1));
    Press("PATCH_WND_BTN_EXIT");
    EXPECT_TRUE(HasEntered());
    EXPECT_THAT(server.Requests(kPatchList), IsEmpty());
    Lua("assert(next(ServerSetting.Inst.defaultRemoteServerLua) == nil)");

    WriteFile(Installed("publish.sw"), "");
    Start();
    // Checked before the click, so that the quit is known to come from the button and not from the
    // start itself.
    EXPECT_FALSE(Application::IsQuitRequested());
    Click("PATCH_WND_BTN_EXIT");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(RemoteCheck, TheScriptsMayReportThatEnteringFailedAndQuitAtTheEndOfTheFrame) {
    Start();
    Lua("Zidare.Inst:LuaException('no table')");
    const Value sent = Sent("entergame").back();
    EXPECT_EQ(sent["reason"], Value("enter game found exception:no table"));
    EXPECT_TRUE(sent["type"].IsNil());

    server.Serve(kGameConfig, {.body = R"({"game_version": 44675})"});
    Start();
    Lua("Zidare.Inst:LuaSafeQuit()");
    EXPECT_FALSE(Application::IsQuitRequested());
    Step(1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(RemoteCheck, AStalledCheckAsksWhetherToTryAgainOrGoOffline) {
    backup.Serve(kGameConfig, {.hangs = true});
    Begin();
    Stall(backup, kGameConfig, 1);
    Proceed();
    EXPECT_EQ(Box(), "ZIDARE_NETWORK_BAD");
    EXPECT_EQ(Label("Confirm"), "CANCEL") << "in this box alone, the two change places";
    EXPECT_THAT(server.Requests(kGameConfig), SizeIs(2));

    // OK begins a new round. The count given to Stall goes on from the first round, hence the
    // backup's second request.
    Click("OK");
    Stall(backup, kGameConfig, 2);
    Proceed();
    Press("CANCEL");
    EXPECT_TRUE(HasEntered() && zidare->m_IsOfflineLogin);
    EXPECT_EQ(Sent("zidarelog").back()["reason"], Value("Timeout"));
}

TEST_F(RemoteCheck, WithoutABackupAStallOutweighsALaterFailure) {
    server.ServeInTurn("/text", {{.hangs = true}, {.status = 500}});
    SetGlobal("url", server.Url("/text"));
    Lua(R"(Zidare.Inst:DownloadTextFileCoroutine(url, nil, function() heard = 'end' end, 8,
                                                 function() heard = 'stall' end))");
    Stall(server, "/text", 1);
    ASSERT_TRUE(StepUntil([&] { return !Lua("return heard").IsNil(); }));
    EXPECT_EQ(Lua("return heard"), Value("stall"));

    // `heard` still holds 'stall' from the first download, which is why the wait below is for a
    // table and not for anything but nil.
    Lua("Zidare.Inst:DownloadTextFileCoroutine(url, nil, function(ok, text) heard = {ok, text} end, 8)");
    ASSERT_TRUE(StepUntil([&] { return Lua("return heard").IsTable(); }));
    Lua("assert(heard[1] == false and heard[2] == nil)");
}

}  // namespace
}  // namespace zib::test
