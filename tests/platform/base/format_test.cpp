/*
 * Compares what Format writes for plain, numeric, padded and date placeholders with exact strings,
 * then checks that malformed formats throw and that conversions between UTF-8, UTF-16 and UTF-32
 * repair broken input.
 */
#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

TEST(FormatTest, PlaceholdersAndStyles) {
    // Doubled braces stand for one, so "{{{1}}}" is a brace, argument 1 and a brace. An enum value
    // without a name prints its number. With F0 a half rounds away from zero, 0.5 to 1, and -0.04
    // under F1 drops its sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0}{{{1}}}", 'a', "b"), "ba{b}"},
        {Format("{0} {1} {2}", true, LogType::Warning, LogType(9)), "True Warning 9"},
        {Format("{0} {1} {2} {3}", 0.1f, 100.0f, 1.0f / 3, 1e7f), "0.1 100 0.3333333 1E+07"},
        {Format("{0} {1} {2}", 1.0 / 3, -0.0f, NAN), "0.333333333333333 0 NaN"},
        {Format("{0:F2} {1:F0} {2:F1} {3:F2} {4:F1}", 2.675, 0.5f, -0.04, 99.999, 7), "2.68 1 0.0 100.00 7.0"},
        {Format("{0:D2} {1:D2} {2:X2} {3:x} {4}", 5, -120, 10, -1, INT64_MIN),
         "05 -120 0A ffffffff -9223372036854775808"},
        {Format("{0:N0} {1:0.##} {2:00} {3:0.0%} {4:F3}", 1234567, 1.5, 3, 0.256, 0.0004),
         "1,234,567 1.5 03 25.6% 0.000"},
        {Format("[{0,4}][{0,-4}]", 12), "[  12][12  ]"},
        {Format("{0:yyyy-MM-dd HH:mm:ss.fff hh 'h'}", DateTime{test::Engine::kStartUtc}),
         "2024-03-09 15:04:05.006 03 h"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, ABadFormatIsAnOrdinaryError) {
    for (const char* format : {"{", "}", "{1}", "{x}", "{0,99999999}", "{0:Q2}", "{-1}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(StringsTest, EncodingsRoundTripAndRepair) {
    EXPECT_EQ(ToUtf16("a中😀"), u"a中😀");
    // The stray byte and the cut-off three-byte character each become one U+FFFD, not one per
    // byte.
    EXPECT_EQ(ToUtf16("ab\xFF中\xE4\xB8"), u"ab\uFFFD中\uFFFD");
    EXPECT_EQ(ToUtf8(u"a中😀"), "a中😀");
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD83D))), "\uFFFD");
    EXPECT_EQ(ToUtf32("a\xE4\xB8"), U"a\uFFFD");
}

}  // namespace
}  // namespace kiln
