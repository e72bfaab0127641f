/*
 * Applies patch archives to an installed script pack and checks what lies on disk before and after
 * saving. The fixture lays out a root with an archive and two loose files, and a patch that
 * touches both kinds. Apply prepares the change and Save makes it take effect. Installed() opens a
 * new pack for the comparison, so it sees the disk and not the state of the pack under test.
 */
#include "platform/pack/script_pack.h"

#include "platform/base/files.h"
#include "support/engine/engine.h"
#include "support/pack/archive.h"

namespace kiln::test {
namespace {

using Entries = std::map<std::string, std::string>;

const Entries kOld = {{"entry a", "a1"}, {"entry b", "b1"}, {"entry c", "c1"}, {"d/x", "x1"}, {"y", "y1"}};
const Entries kNew = {{"entry a", "a2"}, {"entry c", "c1"}, {"entry n", "n2"}, {"d", "d2"}, {"y/z", "z2"}};

class ScriptPackTest : public testing::Test {
protected:
    ScriptPackTest() {
        AddOwnDirectory(m_Directory.Path());
        WriteArchive(m_Root + "/package/s.fpk", {{"a", "a1"}, {"b", "b1"}, {"c", "c1"}});
        WriteFile(m_Root + "/d/x", "x1");
        WriteFile(m_Root + "/y", "y1");
        // A directory becomes a file, and a file a directory.
        WriteArchive(m_Patch, {{"pack/a", "a2"},
                               {"pack/n", "n2"},
                               {"files/d", "d2"},
                               {"files/y/z", "z2"},
                               {"removed.txt", "pack/b\nfiles/d/x\nfiles/y\n"}});
    }

    ScriptPack Open() const { return {m_Root, "package/s.fpk"}; }

    /// What the next start would see, litter included.
    Entries Installed() const {
        Entries all;
        // Opening comes before listing, as it may finish or clear a patch left behind.
        const ScriptPack pack = Open();
        for (const std::string name : {"a", "b", "c", "n"}) {
            if (const auto bytes = pack.Read(name)) all["entry " + name] = *bytes;
        }
        for (const std::string& path : ListFiles(m_Root)) all[path] = ReadFile(m_Root + '/' + path);
        // The archive file leaves the listing because its contents are already there as the
        // "entry" keys.
        all.erase("package/s.fpk");
        return all;
    }

    TempDirectory m_Directory;
    std::string m_Root = m_Directory / "patch";
    std::string m_Patch = m_Directory / "1.patch";
};

TEST_F(ScriptPackTest, APatchTakesEffectOnSavingAndMayBeRepeated) {
    Open().Apply(m_Patch);
    EXPECT_EQ(Installed(), kOld);

    // The second round patches a root where b, d/x and y are already gone and d is a file.
    for (int round = 0; round < 2; ++round) {
        ScriptPack pack = Open();
        std::vector<float> progress;
        pack.Apply(m_Patch, [&](float done) { progress.push_back(done); });
        pack.Save();
        pack.Save();
        EXPECT_EQ(pack.Read("a"), "a2");
        EXPECT_EQ(Installed(), kNew);
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_EQ(progress.back(), 1);
    }
}

TEST_F(ScriptPackTest, OpeningFinishesAPatchThatWasCutShortAfterItsCommitment) {
    Open().Apply(m_Patch);
    RenamePath(m_Root + "/.staged", m_Root + "/.committed");
    // With the archive already moved into place and the rest still under .committed, the next open
    // has half a patch to finish.
    RenamePath(m_Root + "/.committed/tree/package/s.fpk", m_Root + "/package/s.fpk");
    EXPECT_EQ(Installed(), kNew);
}

TEST_F(ScriptPackTest, ABadPatchChangesNothingEvenWhenSaved) {
    const Entries flaws = {
        {"files/../out", ""}, {"files/package/s.fpk", ""}, {"files/.committed/tree/q", ""}, {"files/y/blocked", ""},
        {"stray", ""},        {"pack/z", "precious"},      {"removed.txt", "files/../x"},   {"files/z", "precious"}};
    for (const auto& [name, bytes] : flaws) {
        Entries entries = {{"pack/a", "a2"}, {"files/d/x", "x2"}, {"removed.txt", ""}};
        // Assignment matters for removed.txt, whose flawed list must replace the empty one.
        entries[name] = bytes;
        WriteArchive(m_Patch, {entries.begin(), entries.end()});
        // Both words have eight letters, so sizes and offsets hold and just the content stops
        // matching its checksum; flaws without the word are untouched.
        WriteFile(m_Patch, ReplaceAll(ReadFile(m_Patch), "precious", "specious"));
        ScriptPack pack = Open();
        EXPECT_THROW(pack.Apply(m_Patch), IoError) << name;
        pack.Save();
        EXPECT_EQ(Installed(), kOld) << name;
    }
}

TEST_F(ScriptPackTest, APatchThatTakesMoreThanTheRoomChangesNothing) {
    // Two entries of two bytes each, and two loose files that take a block each.
    constexpr uint64_t kTaken = 2 * 2 + 2 * 4096;
    ScriptPack pack = Open();
    EXPECT_THAT([&] { pack.Apply(m_Patch, {}, kTaken - 1); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("takes 8196 bytes of the disk unpacked")));
    pack.Save();
    EXPECT_EQ(Installed(), kOld);
    // The limit is inclusive: 4 + 8192 = 8196 passes where 8195 threw, and the same pack can be
    // used after the refusal.
    EXPECT_EQ(pack.Apply(m_Patch, {}, kTaken), kTaken);
    pack.Save();
    EXPECT_EQ(Installed(), kNew);

    // Small files declare little, and take a block each all the same.
    ArchiveEntries smallFiles = {{"removed.txt", ""}};
    // 300 blocks of 4096 are 1228800 bytes, over the limit of 1048576, though the contents add up
    // to 300.
    for (int i = 0; i < 300; ++i) smallFiles.emplace_back(Format("files/small/{0}", i), "x");
    WriteArchive(m_Patch, smallFiles);
    EXPECT_THROW(pack.Apply(m_Patch, {}, 1 << 20), IoError);
    pack.Save();
    EXPECT_FALSE(DirectoryExists(m_Root + "/small"));
}

TEST_F(ScriptPackTest, ReadsGoOnWhileAnotherThreadPatches) {
    ScriptPack pack = Open();
    // Declared after the pack, so the thread is joined before the pack it uses is destroyed.
    const std::jthread patcher([&] {
        pack.Apply(m_Patch);
        pack.Save();
    });
    while (pack.Read("a") == "a1") ASSERT_EQ(pack.Read("c"), "c1");
    EXPECT_EQ(pack.Read("a"), "a2");
}

}  // namespace
}  // namespace kiln::test
