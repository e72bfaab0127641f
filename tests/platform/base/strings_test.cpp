/*
 * Checks that case mapping works unit by unit on UTF-16 and never changes a text's length, and
 * that upper-casing agrees with the comparison that ignores case.
 */
#include "platform/base/strings.h"

#include "support/engine/engine.h"

namespace kiln::test {
namespace {

TEST(Strings, LowerCaseKeepsEveryUnitWhereItWas) {
    // Mappings that depend on context or length are left out: ß stays, and a final Σ becomes σ,
    // not ς. Surrogate pairs are mapped as one character.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"ÀÉÎ Straße ΣΑΣ Жук", u"àéî straße σασ жук"},
        {u"\U0001F0CFA\U00010400", u"\U0001F0CFa\U00010428"},
        // A lone surrogate, and the Kelvin sign that lower-cases to an ASCII letter.
        {std::u16string(u"\xD83C") + u"B\u212A", std::u16string(u"\xD83C") + u"bk"},
        {u"", u""},
    };
    for (const auto& [text, lower] : cases) {
        EXPECT_EQ(ToLowerUnits(text), lower) << ToUtf8(text);
        EXPECT_EQ(ToLowerUnits(text).size(), text.size());
    }
}

TEST(Strings, OrdinalComparisonIgnoresCaseCharacterByCharacter) {
    EXPECT_EQ(CompareOrdinalIgnoreCase(u"Ärger ΣΑΣ", u"äRGER σας"), 0);
    EXPECT_NE(CompareOrdinalIgnoreCase(u"straße", u"STRASSE"), 0);
    // Case is folded before ordering; by raw units "B" would come before "a".
    EXPECT_LT(CompareOrdinalIgnoreCase(u"a", u"B"), 0);
    EXPECT_GT(CompareOrdinalIgnoreCase(u"ab", u"A"), 0);
    EXPECT_EQ(CompareOrdinalIgnoreCase(u"\U00010400", u"\U00010428"), 0);
}

TEST(Strings, UpperCaseTextsAreEqualExactlyWhenTheOrdinalComparisonIgnoringCaseIs) {
    const std::pair<std::u16string, std::u16string> pairs[] = {
        {u"Ärger ΣΑΣ", u"äRGER σας"}, {u"straße", u"STRASSE"}, {u"ab", u"A"}, {u"\U00010400", u"\U00010428"}};
    for (const auto& [a, b] : pairs) {
        // The pairs include equal and unequal texts, so both directions of the equivalence are
        // tried.
        EXPECT_EQ(ToUpperUnits(a) == ToUpperUnits(b), CompareOrdinalIgnoreCase(a, b) == 0) << ToUtf8(a);
        EXPECT_EQ(ToUpperUnits(a).size(), a.size());
    }
}

}  // namespace
}  // namespace kiln::test
