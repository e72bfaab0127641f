// Apart from the launcher's other tests, which start the Java VM and so cannot run under the thread sanitizer.

#include "core/scripts/core_lib.h"
#include "launcher/patch_job.h"
#include "launcher/states/extraction.h"
#include "platform/base/files.h"
#include "support/launcher/launcher.h"

namespace zib::test {
namespace {

using namespace kiln;

using BackgroundWork = LauncherTest;

TEST_F(BackgroundWork, TheGameReadsWholeScriptsWhilePatchesLand) {
    CopyFile(Packaged("package/scripts.fpk"), Installed("patch/package/scripts.fpk"));
    ASSERT_TRUE(CoreLib::core_OpenFilePack2Game(Installed("patch/package")));
    Ref<PatchJob> last;
    for (int version = 2; version <= 9; ++version) {
        const std::string file = Directory() / ToText(version);
        WriteFile(file, Patch({{"pack/main", ToText(version)}}));
        // Just the last job is kept. The checks after the loop rely on the jobs landing in the
        // order they were started, so that the last one done means version 9 is in place.
        last = PatchJob::Start(file);
    }
    for (std::string seen = "1"; !last->IsDone();) {
        const std::string before = std::exchange(seen, Script());
        // The versions stop at 9 because these are texts: "10" would sort before "9". A script
        // read while a patch lands must be the old one or a newer one, never an earlier.
        ASSERT_GE(seen, before);
    }
    EXPECT_EQ(Script(), "9");
    EXPECT_EQ(last->Progress(), 1);
}

TEST_F(BackgroundWork, AnExtractionThatIsDroppedEndsQuietly) {
    Entries entries;
    for (int i = 0; i < 500; ++i) entries[ToText(i)] = "bytes";
    WriteFile(Directory() / "pack.zip", Archive(entries));
    const ZipReader pack(Directory() / "pack.zip");
    {
        // Leaving this scope destroys the extraction once at least one entry is out. The next one
        // reads the same pack and must still deliver all 500.
        const Extraction dropped(pack, Installed("first"));
        while (dropped.EntriesDone() == 0) std::this_thread::yield();
    }
    const Extraction kept(pack, Installed("second"));
    ASSERT_TRUE(StepUntil([&] { return kept.IsDone(); }));
    EXPECT_TRUE(kept.HasSucceeded());
    EXPECT_EQ(kept.EntriesDone(), 500);
}

}  // namespace
}  // namespace zib::test
