/*
 * Checks what the launcher prepares on disk before the game can start: copying the packaged data
 * into the installation, unpacking the install-time asset pack, and asking the user when space or
 * data is lacking. The tests change files or settings, run the launcher, often several times over
 * the same installation, and look at the script version it ends with, the message box and the
 * files that remain.
 */
#include "core/config/build_config.h"
#include "core/device/native_utility.h"
#include "launcher/states/prepare_game_state.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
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

using Prepare = LauncherTest;

TEST_F(Prepare, CopiesAgainOnlyWhatIsStaleOrDamagedAndKeepsContentPacks) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool isCopiedAgain = true;
    };
    // The cases share one installation, so each relies on the start before it having left things
    // whole. In the second, " +7\n" is accepted as a number despite its blanks and sign, whereas
    // the empty file further down forces a copy.
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"patched since", [] { WriteFile(Installed("patch/patch_ver.txt"), " +7\n"); }, false},
        {"another build's", [] { WriteFile(Installed("ver.txt"), "44673"); }},
        {"older resources", [&] { zidare->SetResSvnVersion("44000"); }},
        {"resource version is no number", [&] { zidare->SetResSvnVersion("DevelopmentBuild"); }},
        {"older patch version", [] { WriteFile(Packaged("patch_ver.txt"), "2"); }},
        {"unreadable patch version", [] { WriteFile(Installed("patch/patch_ver.txt"), ""); }},
        {"no script pack", [] { RemoveFile(Installed("patch/package/scripts.fpk")); }},
        {"killed with the packs moved out",
         [] {
             RenamePath(Installed("patch/assetbundles"), Installed("DLCBackup/assetbundles"));
             RemoveTree(Installed("patch"));
         }},
    };
    Start();
    WriteFile(Installed("patch/assetbundles/dlc/forest/a"), "kept");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        WriteFile(Installed("patch/assetbundles/patched"), "");
        each.change();
        Start();
        EXPECT_EQ(Script(), "1");
        // A new copy drops this marker, so its absence shows that one was made. In the last case
        // the marker is moved out along with the packs, and yet only the content pack may come
        // back.
        EXPECT_EQ(FileExists(Installed("patch/assetbundles/patched")), !each.isCopiedAgain);
        EXPECT_EQ(TryReadFile(Installed("patch/assetbundles/dlc/forest/a")), "kept");
        EXPECT_EQ(zidare->resSvnVersion(), "45505");
    }
}

TEST_F(Prepare, AFailedCopyAsksAndTriesAgain) {
    RenamePath(Packaged("package"), Packaged("away"));
    Start();
    EXPECT_EQ(Box(), "LAUNCH_PATCH_RESTART_GAME");
    EXPECT_FALSE(FileExists(Installed("patch/package/scripts.fpk")));
    TakeErrors();

    RenamePath(Packaged("away"), Packaged("package"));
    Press("OK");
    EXPECT_EQ(Script(), "1");
}

TEST_F(Prepare, AScriptPackThatDoesNotOpenIsRepaired) {
    Start();
    for (const std::string script : {"1", "2"}) {
        // In the second pass the repair must end at the published version 2, not at the packaged
        // 1.
        if (script == "2") Publish(1, 2, Patch({{"pack/main", "2"}}));
        WriteFile(Installed("patch/package/scripts.fpk"), "damaged");
        Start();
        EXPECT_EQ(Box(), "LAUNCH_PATCH_GAME_DATA_ERROR");
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        Press("OK");
        EXPECT_EQ(Script(), script);
    }
}

TEST_F(Prepare, ItsWorkEndsWhenTheStateIsLeft) {
    Begin();
    ASSERT_TRUE(StepUntil([&] { return !FunnelSteps().empty(); }));
    // If its routine outlived the state, AfterExtractAAB, the funnel's next step, could turn up
    // during the twenty steps below.
    zidare->ChangeState<PrepareGameState>();
    Step(20);
    EXPECT_THAT(FunnelSteps(), ElementsAre("CheckExtractAAB"));
    EXPECT_FALSE(HasEntered());
}

TEST_F(Prepare, WaitsForFreeSpace) {
    Settings::Set("device.freeDiskMegabytes", 399);
    Start();
    Press("OK");
    EXPECT_EQ(Box(), "LAUNCH_NOT_ENOUGH_SPACE");
    // One message comes from Start and one from the OK that tried again; 399 is one short of the
    // floor of 400.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("require=400MB, free=399MB"))));

    Settings::Set("device.freeDiskMegabytes", 400);
    Press("OK");
    EXPECT_TRUE(HasEntered());
}

TEST_F(Prepare, UnpacksTheInstallTimePackOnceForEachBuild) {
    const std::string unpacked = NativeUtility::GetInternalPath() + "/assets";
    const auto startWith = [&](Entries entries) {
        entries.emplace("assets/assetpack/assetbundles", "");
        WriteFile(Application::DataPath() + "/packs/assetbundles.zip", Archive(entries));
        Start();
        EXPECT_TRUE(HasEntered());
        return ListFiles(unpacked);
    };
    EXPECT_THAT(startWith({{"assets/a", ""}}), ElementsAre("Version.txt", "a", "assetpack/assetbundles"));
    // Version.txt already names this build, so the changed archive is not unpacked and the earlier
    // file stays.
    EXPECT_THAT(startWith({{"assets/b", ""}}), Contains("a"));

    CClientVersion::g_BuildVersion = "45506";
    // One entry that leads outside rejects the whole archive: neither old nor new files remain,
    // nor Version.txt, so the same build unpacks again at the next start. The game is entered all
    // the same, as startWith checks.
    EXPECT_THAT(startWith({{"assets/b", ""}, {"../escaped", ""}}), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unsafe entry")));
    EXPECT_THAT(startWith({{"assets/b", ""}}), ElementsAre("Version.txt", "assetpack/assetbundles", "b"));
    EXPECT_EQ(ReadFile(unpacked + "/Version.txt"), "45506");
}

}  // namespace
}  // namespace zib::test
