/*
 * Checks encoding, compression and hashing against fixed values, and that damaged input raises an
 * error instead of giving partial data.
 */
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using namespace std::string_literals;

TEST(Bytes, Base64KeepsToTheStandard) {
    // The suffix on the last literal keeps its zero byte, at which a plain C string would end.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\0\xFE"s, "/wD+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(" " + text + "\r\n"), bytes);
    }
    // Missing or short padding, too much of it, data after it, a character outside the alphabet,
    // and padding alone.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "===="})
        EXPECT_THROW(FromBase64(bad), FormatError) << bad;
}

TEST(Bytes, CompressedDataComesBackWholeOrNotAtAll) {
    std::string original;
    for (int i = 0; i < 30'000; ++i) original += std::to_string(i * 7919);
    for (const auto& [own, other] : {std::pair(Wrapping::Gzip, Wrapping::Zlib), {Wrapping::Zlib, Wrapping::Gzip}}) {
        std::string packed = Compress(original, own);
        EXPECT_EQ(Decompress(packed, own), original);
        // Gzip and zlib data have different headers, so the wrapping must match.
        EXPECT_THROW(Decompress(packed, other), FormatError);
        // Even one byte less cuts into the closing checksum fields, though all of the compressed
        // data is there.
        EXPECT_THROW(Decompress(packed.substr(0, packed.size() - 1), own), FormatError);
        packed[packed.size() / 2] ^= 1;
        EXPECT_THROW(Decompress(packed, own), FormatError);
    }
}

TEST(Bytes, DigestsMatchKnownValues) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const test::TempDirectory directory;
    WriteFile(directory / "long", std::string(1'000'000, 'a'));
    EXPECT_EQ(FileMd5Hex(directory / "long", LetterCase::Upper), "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_THROW(FileMd5Hex(directory / "missing"), IoError);
    // A directory can often be opened like a file and fails only when read, so this reaches a
    // different error than the missing file.
    EXPECT_THROW(FileMd5Hex(directory.Path()), IoError);

    EXPECT_EQ(StringHash(""), 371857150);
    EXPECT_EQ(StringHash("abc\0def"s), 1099313834);
    // Characters beyond ASCII pin down which text units the hash runs over.
    EXPECT_EQ(StringHash("牌😀"), 923918337);
}

}  // namespace
}  // namespace kiln
