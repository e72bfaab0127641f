/*
 * Runs the launcher's start against published patch lists and checks which version the installed
 * game ends at. The launcher chooses a chain of patches, fetches them into Temp/patch, unpacks
 * them into the installation and records the new version. Tests disturb one of these stages, then
 * look at the message box, the error log, the requests and the files. Those that alter a list
 * entry after Publish serve the list again, so that the launcher sees the change.
 */
#include <filesystem>

#include "core/config/build_config.h"
#include "launcher/content_packs/dlc_core.h"
#include "launcher/download_size.h"
#include "launcher/states/patch_download.h"
#include "platform/base/files.h"
#include "platform/device/settings.h"
#include "support/launcher/launcher.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class HotPatch : public LauncherTest {
protected:
    // The version is recorded in several places: the script pack, patch_ver.txt, the resource
    // version (50000 + 2 = 50002 for version 2) and the version required of forest. They must
    // agree, with the unfinished mark cleared.
    void ExpectVersion(int version) {
        EXPECT_TRUE(HasEntered());
        EXPECT_EQ(Script(), ToText(version));
        EXPECT_EQ(ReadFile(Installed("patch/patch_ver.txt")), ToText(version));
        EXPECT_EQ(zidare->resSvnVersion(), ToText(50000 + version));
        EXPECT_EQ(DLCCore::GetRequireDLCVer("forest"), version);
        EXPECT_FALSE(zidare->hasUnfinishPatchGameOp());
    }

    const std::string m_Second = Patch({{"pack/main", "2"}});
    const std::string m_SecondUrl = PatchUrl("1-2.zip");
};

TEST_F(HotPatch, TakesTheFirstPatchListedForEachVersionAndReportsEachStep) {
    // 1 to 3 is listed ahead of 1 to 2, so the path is 1, 3, 4 and 1-2.zip is not asked for.
    Publish(1, 3, Patch({{"pack/main", "3"}}));
    Publish(1, 2, m_Second);
    Publish(3, 4, Patch({{"pack/main", "4"}}));
    Start();
    ExpectVersion(4);
    EXPECT_THAT(server.Requests(m_SecondUrl), IsEmpty());
    EXPECT_FALSE(DirectoryExists(Installed("Temp/patch")));

    std::string types;
    for (const Value& step : Sent("zidarelog")) types += step["status"] == Value(1) ? step["type"].ToString() : "!";
    EXPECT_EQ(types, "1253345334");
    EXPECT_THAT(FunnelSteps(), ElementsAre("CheckExtractAAB", "AfterExtractAAB", "BeginCheckHotUpdate", "NeedHotUpdate",
                                           "BeginHotUpdateDownload", "HotUpdateDownloadEnd"));
}

TEST_F(HotPatch, ABrokenChainIsNotPatchedAtAll) {
    Publish(1, 2, m_Second);
    // The lists have no entries, an entry that leads from 1 back to 1, and a chain that stops at 2
    // instead of 3. In the last, 1-2.zip could be fetched, but a chain that falls short is not
    // begun.
    for (const char* const list : {R"({"ver": 3})", R"({"ver": 3, "patch_list": [{"v": 1, "to": 1}]})",
                                   R"({"ver": 3, "patch_list": [{"v": 1, "to": 2, "file": "1-2.zip"}]})"}) {
        server.Serve(kPatchList, {.body = list});
        Start();
        EXPECT_EQ(Script(), "1") << list;
        EXPECT_THAT(TakeErrors(), Contains("cannot find path ver:1, patchList ver:3"));
    }
}

TEST_F(HotPatch, ACompleteFileFromAnEarlierRunIsNotFetchedAgain) {
    Start();
    Publish(1, 2, m_Second);
    WriteFile(Installed("Temp/patch/1-2.zip"), m_Second);
    Start();
    ExpectVersion(2);
    ASSERT_THAT(server.Requests(m_SecondUrl), SizeIs(1));
    // The request is still made, but starts after the last byte on disk, so nothing is left to
    // send.
    EXPECT_EQ(server.Requests(m_SecondUrl)[0].Header("range"), Format("bytes={0}-", m_Second.size()));
}

TEST_F(HotPatch, AfterThreeFailedPassesTheUserIsAsked) {
    Publish(1, 2, m_Second);
    server.Serve(m_SecondUrl, {.body = "not the patch"});
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_DOWNLOADING_PATCH_FAILED");
    // Three passes ask each server once, which gives the backup's 3; the extra fetch after the
    // first wrong digest makes 4 here.
    EXPECT_THAT(server.Requests(m_SecondUrl), SizeIs(4)) << "the first wrong digest is fetched again at once";
    EXPECT_THAT(backup.Requests(m_SecondUrl), SizeIs(3));

    backup.Serve(m_SecondUrl, {.body = m_Second});
    Press("OK");
    ExpectVersion(2);
}

TEST_F(HotPatch, AStalledDownloadMayBeLeftForLater) {
    Publish(1, 2, m_Second);
    server.Serve(m_SecondUrl, {.hangs = true});
    backup.Serve(m_SecondUrl, {.hangs = true});
    Begin();
    Stall(server, m_SecondUrl, 1);
    Stall(backup, m_SecondUrl, 1);
    Proceed();
    EXPECT_EQ(Box(), "ZIDARE_NETWORK_BAD");
    Press("CANCEL");
    EXPECT_EQ(Script(), "1");
}

TEST_F(HotPatch, WithoutABackupServerAStallIsStillAStall) {
    WriteFile(Packaged("remote.json"), Format(R"({{"publish": {{"remote_url": "{0}"}}}})", server.Url()));
    Publish(1, 2, m_Second);
    // The second attempt ends with a status, yet the box is the one for a bad network: the stall
    // before it decides.
    server.ServeInTurn(m_SecondUrl, {{.hangs = true}, {.status = 500}});
    Begin();
    Stall(server, m_SecondUrl, 1);
    Proceed();
    EXPECT_EQ(Box(), "ZIDARE_NETWORK_BAD");
}

TEST_F(HotPatch, ABodyWithoutEndIsCutOffAndDeleted) {
    Start();
    Publish(1, 2, m_Second);
    // Most of it has come already, as a hole that takes no room.
    WriteFile(Installed("Temp/patch/1-2.zip"), "");
    std::filesystem::resize_file(Installed("Temp/patch/1-2.zip"), 100 * kMegabyte);
    // The server answers a request for the rest with the whole file. The long timeout below rules
    // out ending this as a stall, so excess length has to end it; the backup then supplies the
    // patch.
    server.Serve(m_SecondUrl, {.body = m_Second, .ignoresRange = true, .stallsAfter = 10});
    backup.Serve(m_SecondUrl, {.body = m_Second});
    zidare->DownloadFileTimeout = 1e6f;
    Start();
    ExpectVersion(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("far longer")));
}

TEST_F(HotPatch, WaitsForTwiceTheListedSizeOfTheChainInWholeMegabytes) {
    // The lists misstate sizes; this one asks for 2 x 250.005, cut to 500.
    Publish(1, 2, m_Second).Set("size", 250 * kMegabyte);
    ServePatchList();
    Settings::Set("device.freeDiskMegabytes", 499);
    Start();
    EXPECT_EQ(Box(), "LAUNCH_NOT_ENOUGH_SPACE");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("require=500MB, free=499MB")));

    Settings::Set("device.freeDiskMegabytes", 500);
    Press("OK");
    ExpectVersion(2);
}

TEST_F(HotPatch, AFileNameFromTheServerCannotLeaveTheDownloadDirectory) {
    Publish(1, 2, m_Second).Set("file", "../../ver.txt");
    ServePatchList();
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_DOWNLOADING_PATCH_FAILED");
    EXPECT_EQ(ReadFile(Installed("ver.txt")), "44674");
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot be the name of a patch"))));
}

TEST_F(HotPatch, ARefusedPatchLeavesTheInstalledVersionToPlayOffline) {
    Publish(1, 2, Patch({{"pack/main", "2"}, {"files/../escaped", ""}}));
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_APPLYING_PATCH_FAILED");
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Apply patch failed!")));
    // The patch was refused without leaving the installation half changed, so the mark is cleared
    // and the game may start offline at version 1.
    EXPECT_FALSE(zidare->hasUnfinishPatchGameOp());

    server.Serve(kGameConfig, {.status = 503});
    Press("OK");
    EXPECT_TRUE(HasEntered());
    EXPECT_EQ(Script(), "1");

    // A patch that an earlier run left unfinished stays so.
    server.Serve(kGameConfig, {.body = R"({"game_version": 44674, "checkStatus": 2})"});
    // Set before this start, the mark tells of an installation that may be half patched. Another
    // refusal does not clear it, and without the server's config the game then stays shut.
    zidare->SetHasUnfinishPatchGameOp(true);
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_APPLYING_PATCH_FAILED");
    server.Serve(kGameConfig, {.status = 503});
    Press("OK");
    EXPECT_EQ(Box(), "ZIDARE_MUST_BE_PATCH");
    TakeErrors();
}

TEST_F(HotPatch, AChainIsRefusedOnceItsPatchesTogetherTakeMoreThanTheRoom) {
    // The list claims a byte for each, and the room is the floor: two megabytes.
    PatchDownload::PATCH_MIN_FREEDISK = 2;
    // Each filler unpacks to 800 x 1024 = 819,200 bytes. Versions 2 and 3 take 1,638,400 together,
    // which fits in two megabytes; version 4 would make it 2,457,600. The chain stops at 3 and
    // keeps what was applied.
    for (int to = 2; to <= 4; ++to) {
        const std::string filler(800 << 10, 'x');
        Publish(to - 1, to, Patch({{"pack/main", ToText(to)}, {Format("files/filler{0}", to), filler}})).Set("size", 1);
    }
    ServePatchList();
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_APPLYING_PATCH_FAILED");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("bytes of the disk unpacked, more than the")));
    EXPECT_EQ(Script(), "3");
    EXPECT_EQ(ReadFile(Installed("patch/patch_ver.txt")), "3");
    EXPECT_FALSE(FileExists(Installed("patch/filler4")));
    EXPECT_FALSE(zidare->hasUnfinishPatchGameOp());
}

// removed.txt takes the existing version file away, for a directory cannot be made where a file of
// that name stands.
TEST_F(HotPatch, AVersionThatCannotBeWrittenFailsTheApply) {
    // The patch puts a directory where the version file belongs.
    Publish(1, 2, Patch({{"files/patch_ver.txt/x", ""}, {"removed.txt", "files/patch_ver.txt"}}));
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_APPLYING_PATCH_FAILED");
    EXPECT_THAT(TakeErrors(), Contains("Save file pack patch failed"));
}

TEST_F(HotPatch, WhatAKillLeftUnrecordedIsRecordedAtTheNextStart) {
    Publish(1, 2, m_Second);
    Start();
    // The files of version 2 stay in place while the resource version, the pack records and the
    // mark are put back, as after a kill between applying and recording. ExpectVersion wants them
    // all set right again.
    zidare->SetResSvnVersion("45505");
    DLCCore::ClearAllDLC();
    zidare->SetHasUnfinishPatchGameOp(true);
    Start();
    ExpectVersion(2);
}

TEST_F(HotPatch, ANewBuildIsNotKeptShutByTheLastOnesUnfinishedPatch) {
    Start();
    zidare->SetHasUnfinishPatchGameOp(true);
    // The mark does not outlive its build: under another build's number, the next start lets the
    // player in although the mark was set.
    CClientVersion::g_BuildVersion = "45506";
    Start();
    EXPECT_TRUE(HasEntered());
}

TEST_F(HotPatch, OnAMobileNetworkNothingIsFetchedBeforeTheUserAgrees) {
    Settings::Set("device.reachability", "ViaCarrierDataNetwork");
    Publish(1, 2, m_Second);
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_NEED_DOWNLOAD_MB");
    EXPECT_THAT(server.Requests(m_SecondUrl), IsEmpty());
    Press("PATCH_WND_BTN_DOWNLOAD");
    ExpectVersion(2);
}

TEST_F(HotPatch, TheScreenShowsHowMuchHasArrived) {
    WriteFile(Packaged("Languages.txt"), R"({"EN": {"LAUNCH_PATCH_DOWNLOADING_PATCH": "{0:F1} of {1:F1}"}})");
    const std::string patch = Patch({{"pack/main", "2"}, {"files/large", std::string(4 * kMegabyte, 'x')}});
    Publish(1, 2, patch);
    server.Serve(m_SecondUrl, {.body = patch, .stallsAfter = kMegabyte});
    Begin();
    // One of slightly more than four megabytes has come, so the bar rests just under 0.25; waiting
    // for 0.25 itself might not end.
    ASSERT_TRUE(StepUntil([&] { return !server.Requests(m_SecondUrl).empty() && Bar() > 0.2499f; }));
    EXPECT_NEAR(Bar(), 0.25f, 0.001f);
    SetGlobal("label", bootUI->FindChild("SurfaceZidare/Pivot/Group_Hotupdate/Text_LoadingDesc"));
    EXPECT_EQ(Lua("return label:GetComponent(Text).text"), Value("1.0 of 4.0"));
    server.Resume();
    Proceed();
    ExpectVersion(2);
}

}  // namespace
}  // namespace zib::test
