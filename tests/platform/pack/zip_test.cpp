/*
 * Round-trips archives through the writer, the reader and the extractor, then alters bytes or
 * names and expects the result to be refused. MakeArchive writes to m_Path and returns the bytes,
 * so a test can change them, write them back and open the result. Each call replaces the previous
 * archive at that path. The last test covers the script encoding alone.
 */
#include <cstring>
#include <fstream>

#include "platform/base/files.h"
#include "platform/pack/extract.h"
#include "platform/pack/script_encoding.h"
#include "platform/pack/zip_writer.h"
#include "support/engine/engine.h"
#include "support/pack/archive.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ZipTest : public testing::Test {
protected:
    std::string MakeArchive(const ArchiveEntries& entries) {
        WriteArchive(m_Path, entries);
        return ReadFile(m_Path);
    }

    TempDirectory m_Directory;
    std::string m_Path = m_Directory / "a.zip";
};

TEST_F(ZipTest, EveryKindOfEntryReadsBack) {
    const std::string large(300'000, 'x');
    WriteFile(m_Directory / "loose", large);
    MakeArchive({{"kept", "stored"}});
    const ZipReader other(m_Path);
    ZipWriter writer;
    writer.Add("牌/empty", "");
    writer.AddFile("file", m_Directory / "loose");
    writer.AddFrom("copy", other, "kept");
    writer.Write(m_Directory / "b.zip");

    const ZipReader reader(m_Directory / "b.zip");
    EXPECT_EQ(reader.Read("牌/empty"), "");
    EXPECT_EQ(reader.Read("file"), large);
    EXPECT_EQ(reader.Read("copy"), "stored");
    EXPECT_THROW(reader.Read("FILE"), IoError);
    // The 300000 equal letters must have been compressed, as stored plainly they alone would pass
    // this limit.
    EXPECT_LT(ReadFile(reader.Path()).size(), 2000u);

    MakeArchive({});
    EXPECT_THAT(ZipReader(m_Path).Entries(), testing::IsEmpty());
}

TEST_F(ZipTest, TheBytesDependOnNeitherOrderNorFileTimes) {
    EXPECT_EQ(MakeArchive({{"a", "1"}, {"b", "2"}}), MakeArchive({{"b", "2"}, {"a", "1"}}));

    const std::string loose = m_Directory / "loose";
    WriteFile(loose, "text");
    ZipWriter writer;
    writer.AddFile("a", loose);
    writer.Write(m_Path);
    const std::string first = ReadFile(m_Path);
    std::filesystem::last_write_time(loose, std::filesystem::last_write_time(loose) - std::chrono::hours(100));
    std::filesystem::permissions(loose, std::filesystem::perms::owner_all);
    writer.Write(m_Path);
    EXPECT_EQ(ReadFile(m_Path), first);
}

TEST_F(ZipTest, OpensAnArchiveBeyondFourGigabytesOfAnotherFile) {
    constexpr int64_t kOffset = 5'000'000'000;
    const std::string archive = MakeArchive({{"a", "inner"}});
    // Five billion is past 4294967296, so a 32-bit offset would not do. Seeking past the end
    // leaves a gap, and the temporary stream closes with this statement, before the readers open
    // the file.
    std::ofstream(m_Directory / "sparse").seekp(kOffset) << archive << "trailing bytes";

    EXPECT_EQ(ZipReader(m_Directory / "sparse", kOffset, archive.size()).Read("a"), "inner");
    // Without a size the reader has to find the archive's end despite the 14 bytes behind it.
    EXPECT_EQ(ZipReader(m_Directory / "sparse", kOffset).Read("a"), "inner");
}

TEST_F(ZipTest, DamageIsReported) {
    const std::string archive = MakeArchive({{"a", "precious"}});
    WriteFile(m_Path, ReplaceAll(archive, "precious", "specious"));
    EXPECT_THROW(ZipReader(m_Path).Read("a"), IoError);
    // A zip's directory stands at its end, so the first half has lost it, and opening must fail
    // before any read.
    for (const size_t kept : {archive.size() / 2, size_t{0}}) {
        WriteFile(m_Path, archive.substr(0, kept));
        EXPECT_THROW(ZipReader{m_Path}, IoError) << kept;
    }
}

TEST_F(ZipTest, AnEntryThatUnpacksPastItsDeclaredSizeStopsAtOnce) {
    constexpr uint32_t kDeclared = 1000;
    std::string archive = MakeArchive({{"bomb", std::string(1 << 20, '\0')}, {"fine", "x"}});
    // The unpacked size stands in the entry's local header and again in the central directory.
    for (const auto& [signature, sizeAt, nameAt] : {std::tuple{"PK\3\4", 22, 30}, {"PK\1\2", 24, 46}}) {
        for (size_t at = archive.find(signature); at != std::string::npos; at = archive.find(signature, at + 1)) {
            // The name check leaves "fine" with its true size. The copy writes the host's byte
            // order, which has to be little-endian as the zip format is.
            if (archive.compare(at + nameAt, 4, "bomb") == 0) std::memcpy(&archive[at + sizeAt], &kDeclared, 4);
        }
    }
    WriteFile(m_Path, archive);
    const ZipReader reader(m_Path);
    uint64_t streamed = 0;
    EXPECT_THAT([&] { reader.Stream("bomb", [&](std::string_view block) { streamed += block.size(); }); },
                ThrowsMessage<IoError>(HasSubstr("it expands past its declared size")));
    // Blocks handed out before the error count too, so the limit has to hold during unpacking and
    // not just at the end.
    EXPECT_LE(streamed, kDeclared);
    EXPECT_THROW(Extract(reader, m_Directory / "out"), IoError);
    EXPECT_LE(FileSize(m_Directory / "out/bomb"), kDeclared);
}

TEST_F(ZipTest, ExtractsAndCounts) {
    MakeArchive({{"d/", ""}, {"d/e/a", "123"}, {"b", "45"}});
    ExtractProgress last;
    Extract(ZipReader(m_Path), m_Directory / "out", [&](const ExtractProgress& now) { last = now; });
    EXPECT_THAT(ListFiles(m_Directory / "out"), ElementsAre("b", "d/e/a"));
    EXPECT_EQ(ReadFile(m_Directory / "out/d/e/a"), "123");
    // The directory d/ counts as an entry but brings no bytes: 3 entries, 3 + 2 bytes.
    EXPECT_EQ(last.entries, 3);
    EXPECT_EQ(last.bytes, 5u);
}

TEST_F(ZipTest, RefusesEntriesThatCouldEscape) {
    for (const char* name : {"../x", "/x", "z/../../x", "z\\x"}) {
        MakeArchive({{"a", "fine"}, {name, "bad"}});
        EXPECT_THROW(Extract(ZipReader(m_Path), m_Directory / "out"), IoError) << name;
    }
    // The upper half of an entry's attributes is its mode: 0100644 for a file, 0120644 for a link.
    WriteFile(m_Path, ReplaceAll(MakeArchive({{"link", "/etc"}}), "\xA4\x81", "\xA4\xA1"));
    // The mode is stored low byte first: 0100644 is 0x81A4, hence A4 81, and A4 A1 makes it
    // 0120644.
    EXPECT_THROW(Extract(ZipReader(m_Path), m_Directory / "out"), IoError);
    // Not even the good entry "a" was written, so a bad entry has to be found before the first
    // file is made.
    EXPECT_THAT(ListFiles(m_Directory.Path()), ElementsAre("a.zip"));
}

TEST(ScriptEncoding, HidesTextAndRestoresEveryByte) {
    std::string source(256, 0);
    std::iota(source.begin(), source.end(), 0);
    std::string stored = EncodeScript(source);
    // The source holds all 256 byte values in rising order, so "abc" is in it.
    EXPECT_FALSE(Contains(stored, "abc"));
    DecodeScript(stored);
    EXPECT_EQ(stored, source);
}

}  // namespace
}  // namespace kiln::test
