/*
 * Tests a word filter by feeding it black, grey, white, swap and skip lists and checking the text
 * it masks, the hits it finds and the reports it sends. Lists travel as one string with a
 * separator between items, either one list per delivery or several in a JSON full set. Most tests
 * push these straight into the filter, while one drives the SDK listener and so goes through the
 * worker thread. Deliveries build on each other within a test, so the order of calls decides the
 * expected results.
 */
#include <future>
#include <random>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/base/thread.h"
#include "platform/reflect/json.h"
#include "sdk/filter/trie_filter.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rule = PreProcessData::Rule;

// UTF-8 form of the character between list items, three bytes long. Tests that build their lists
// in UTF-16 use TrieFilter::_splitChar instead.
constexpr char kSplit[] = "\uFFB0";

// The separator depends on whether anything has been joined yet, so leading empty items vanish,
// while an empty item further on leaves two separators in a row.
std::string Joined(std::initializer_list<std::string> items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : kSplit) + item;
    return joined;
}

// GoogleTest builds a new fixture for each test, so lists loaded in one test never reach the next.
class WordFilter : public SdkTest {
protected:
    /// A full set, as the SDK delivers it first.
    static std::string FullSet(std::initializer_list<std::string> black, std::initializer_list<std::string> grey,
                               std::initializer_list<std::string> white, std::initializer_list<std::string> swap,
                               bool withSkipChars = true) {
        const Table set = Table::NewMap({{"black_words", Joined(black)},
                                         {"grey_words", Joined(grey)},
                                         {"white_words", Joined(white)},
                                         {"swap_chars", Joined(swap)}});
        if (withSkipChars) set.Set("skip_chars", ToUtf8(TrieFilter::BuiltInSkipChars()));
        return ToJson(Value(set));
    }

    // Data type 0 with operation 0 delivers a full set. The empty last argument means that no
    // completion is called.
    void Load(const std::string& fullSet) { filter.ProcessWords(0, 0, fullSet, {}); }

    /// The reports sent since the last look, as JSON of their fields.
    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const std::string& call : Calls()) {
            if (call.starts_with("logSdkBI(sensitive_check, ")) reports.push_back(call);
        }
        StandIn().CallStatic("reset");
        return reports;
    }

    // Owns the filter for the length of the test. It must stay declared before the reference
    // below, because members are initialised in order and the reference is taken from it.
    const kiln::Ref<TrieFilter> made = kiln::Make<TrieFilter>();
    TrieFilter& filter = *made;
};

TEST_F(WordFilter, MasksAndFindsWhatTheListsSay) {
    // Black words hit anywhere, so "badge" becomes "***ge"; grey words hit only between spaces or
    // text ends, so "concat" and "cat," pass. Text is lowered before matching but listed words are
    // not, which is why "Dog" matches nothing. The swap pair turns "b4d" into "bad", whereas "h4t"
    // hits nothing and comes back as typed. The emoji takes two stars because masking counts
    // UTF-16 units.
    Load(FullSet({"bad", "ab", "\U0001F600", "Dog", "\uFFB1"}, {"cat", "xy", "xyz"}, {"badminton"}, {"4", "a"}));
    struct Row {
        const char* text;
        const char* masked;
    };
    // A row whose masked text is its text passes the search.
    const Row rows[] = {
        {"so bad", "so ***"},
        {"badge", "***ge"},
        {"concat", "concat"},
        {"my cat", "my ***"},
        {"cat,", "cat,"},
        {"my\u3000cat", "my\u3000***"},
        {"badminton", "badminton"},
        {"BADMINTON", "BADMINTON"},
        {"bad minton", "*** minton"},
        {"b_a_d", "*_*_*"},
        {"ｂａｄ", "***"},
        {"ｏｋ", "ｏｋ"},
        {"BAD", "***"},
        {"Dog dog DOG", "Dog dog DOG"},
        {"abcd", "**cd"},
        {"xyz w", "*** w"},
        {"b4d", "***"},
        {"h4t", "h4t"},
        {"a\U0001F600b", "a**b"},
        {"\uFFB0\uFFB1", "\uFFB0*"},
        {"", ""},
    };
    for (const auto& [text, masked] : rows) {
        EXPECT_EQ(filter.ReplaceWord(text), masked) << text;
        // The string_view makes this a comparison of contents; two bare char pointers would be
        // compared by address.
        EXPECT_EQ(filter.SearchWord(text), std::string_view(text) != masked) << text;
    }
    EXPECT_EQ(filter.ReplaceWord(std::nullopt), "");
    EXPECT_FALSE(filter.SearchWord(std::nullopt));
    EXPECT_EQ(filter.ReplaceWord("so bad", u'#'), "so ###");
}

// With both "ab" and "abc" listed, a black search stops at "ab" and goes on from index 2, while a
// grey search takes "abc". The empty word adds no match.
TEST_F(WordFilter, HitsFollowTheShortestBlackAndTheLongestGreyMatch) {
    filter.InsertFuzzyMatchSensitiveWords(std::vector<std::u16string>{u"ab", u"abc"});
    filter.InsertFullMatchSensitiveWords(std::vector<std::u16string>{u"de", u"def"});
    TrieTree tree;
    tree.InsertWords(std::vector<std::u16string>{u"ab", u"abc", u""});
    EXPECT_THAT(tree.GetSensitives(u"abcdab"), ElementsAre(SensitiveWord{u"ab", 0, 2}, SensitiveWord{u"ab", 4, 2}));
    EXPECT_THAT(tree.GetFullSensitives(u"abcdab"),
                ElementsAre(SensitiveWord{u"abc", 0, 3}, SensitiveWord{u"ab", 4, 2}));
    std::u16string builder = u"left over";
    // A match must begin exactly at the given index, so "xab" from 0 gives 0 even though "ab"
    // follows. The builder is cleared on a miss too, so no old text remains in it.
    EXPECT_EQ(tree.GetSensitiveLength(u"xab", 0, builder), 0);
    EXPECT_EQ(builder, u"");
    EXPECT_EQ(tree.GetFullSensitiveLength(u"xabcd", 1, builder), 3);
    EXPECT_EQ(builder, u"abc");
    EXPECT_EQ(filter.ReplaceWord("abcd def"), "**cd ***");
    EXPECT_EQ(filter.ReplaceWord("abc defg"), "**c defg");
}

TEST_F(WordFilter, NormalisingRecordsEveryChangeSoThatMaskingCanUndoIt) {
    // 'x' swaps to a full-width form, which then narrows; 'q' swaps to a skip character.
    filter.SetSwapChars({{u'x', u'Ａ'}, {u'q', u'_'}});
    std::vector<PreProcessData> records;
    // Each record holds the character as it was before one change and its index in the original
    // text. The 'x' at 0 leaves two records, one for the swap and one for the narrowing. The
    // ideographic space is kept as it is, and case is not lowered at this stage.
    EXPECT_EQ(filter.PreCheckText(u"xq_Ｂ\u3000", &records), u"AB\u3000");
    EXPECT_THAT(records, ElementsAre(PreProcessData(Rule::ReplacementCharRules, u'x', 0),
                                     PreProcessData(Rule::ReplacementCharRules, u'Ａ', 0),
                                     PreProcessData(Rule::ReplacementCharRules, u'q', 1),
                                     PreProcessData(Rule::DeleteSpecialCharRules, u'_', 1),
                                     PreProcessData(Rule::DeleteSpecialCharRules, u'_', 2),
                                     PreProcessData(Rule::ReplacementCharRules, u'Ｂ', 3)));
    EXPECT_EQ(filter.PreCheckText(u"x", nullptr), u"A");
    // Without a hit, a character that was swapped and then narrowed comes back swapped; the others as typed.
    EXPECT_EQ(filter.ReplaceWord("xq_Ｂ"), "Ａq_Ｂ");
    filter.InsertFuzzyMatchSensitiveWords(std::vector<std::u16string>{u"ab"});
    // The text normalises to "AB!", and the hit covers A and B. Their original places 0 and 3 are
    // masked, and the skipped characters at 1 and 2 return as typed.
    EXPECT_EQ(filter.ReplaceWord("xq_Ｂ!"), "*q_*!");
    // A full-width asterisk that nothing skips narrows to the replacement character and stays so.
    filter.SetSkipChars(u"");
    EXPECT_EQ(filter.ReplaceWord("＊"), "*");
}

TEST_F(WordFilter, WordTestsCountOnlyTheTwoSpaces) {
    filter.InsertWhiteWords(std::vector<std::u16string>{u"Badminton", u"x"});
    const auto hit = [](std::u16string word, int32_t start) {
        // The length is read before the word is moved from. Braced initialisers run left to right,
        // so calling size() inside the braces would read a moved-from string.
        const auto length = static_cast<int32_t>(word.size());
        return SensitiveWord{std::move(word), start, length};
    };
    EXPECT_TRUE(filter.IsFullWordHit(u"a bad\u3000b", hit(u"bad", 2)));
    EXPECT_FALSE(filter.IsFullWordHit(u"a bad,", hit(u"bad", 2)));
    EXPECT_FALSE(filter.IsFullWordHit(u"bad", hit(u"", 0)));
    // A white test widens the hit to the whole word around it and ignores case on both sides. A
    // hit in the middle, such as "min" at 3, widens both ways, but a trailing comma counts as part
    // of the word and spoils the match.
    EXPECT_TRUE(filter.IsWordWhiteHit(u"a BADMINTON b", hit(u"bad", 2)));
    EXPECT_TRUE(filter.IsWordWhiteHit(u"badminton", hit(u"min", 3)));
    EXPECT_FALSE(filter.IsWordWhiteHit(u"badminton,", hit(u"bad", 0)));
    EXPECT_FALSE(filter.IsWordWhiteHit(u"a b", hit(u" ", 1)));
}

TEST_F(WordFilter, AListedSpaceMasksEverySpaceWithWhiteWordsListed) {
    // Here the hit is itself a space, so there is no word around it to compare with the white
    // list.
    Load(FullSet({" "}, {" "}, {"x"}, {}));
    EXPECT_EQ(filter.ReplaceWord("a b c"), "a*b*c");
    EXPECT_TRUE(filter.SearchWord("a b"));
    EXPECT_FALSE(filter.SearchWord("ab"));
}

TEST_F(WordFilter, EachCheckThatFindsSomethingReportsOnce) {
    Load(FullSet({"bad"}, {"cat"}, {}, {}));
    // Discards calls recorded during setup and loading, so that the final check sees just the
    // reports of this test.
    Reports();
    EXPECT_EQ(filter.ReplaceWord("cat BAD cat"), "*** *** ***");
    EXPECT_TRUE(filter.SearchWord("a cat"));
    EXPECT_TRUE(filter.SearchWord("cat bad"));
    EXPECT_FALSE(filter.SearchWord("fine"));
    EXPECT_EQ(filter.ReplaceWord("fine"), "fine");
    const std::string fields =
        R"({"add_zeph_sdk_info":{"type":"%s","input":"%s","sensitive_word":"%s","output":"%s"}})";
    const auto report = [&](const char* type, const char* input, const char* words, const char* output) {
        std::string text = fields;
        // Each pass fills the first "%s" left, so the parts must come in the order of the fields
        // and must not contain "%s" themselves.
        for (const char* part : {type, input, words, output}) text.replace(text.find("%s"), 2, part);
        return "logSdkBI(sensitive_check, " + text + ", false)";
    };
    // Replacing lists every hit, repeats included, with black words ahead of grey ones whatever
    // their place in the text. Searching names one word, and a black one wins: "cat bad" reports
    // "bad". Texts without a hit send nothing.
    EXPECT_THAT(Reports(),
                ElementsAre(report("replace", "cat BAD cat", "bad,cat,cat", "*** *** ***"),
                            report("search", "a cat", "cat", "true"), report("search", "cat bad", "bad", "true")));
}

TEST_F(WordFilter, DeliveriesAddReplaceOrDoNothingByTheirTypes) {
    // Swap items are read in pairs: "4" to "a" counts, the pair with an empty first item is passed
    // over, and the last "5" has no partner, so it stays in the text.
    Load(FullSet({"bad"}, {"cat"}, {"badminton"}, {"4", "a", "", "b", "5"}));
    EXPECT_EQ(filter.ReplaceWord("b4d 5"), "*** 5");
    // A full set adds.
    Load(FullSet({"evil"}, {}, {}, {}));
    EXPECT_EQ(filter.ReplaceWord("bad evil"), "*** ****");
    struct Row {
        int32_t dataType;
        int32_t opType;
        std::optional<std::string> str;
        const char* text;
        const char* masked;
    };
    // Types 1, 2, 3 and 5 are the black, grey, white and swap lists; operation 1 adds and 2
    // replaces. A missing string changes nothing, so "mean" stays listed after the third row. Type
    // 0 with operation 1 and the unknown type 9 are ignored. Type 4 replaces the skip set even
    // with operation 0, so '-' is now skipped and '_' is not.
    const Row rows[] = {
        {1, 1, Joined({"ugly", ""}), "bad ugly", "*** ****"},
        {1, 2, "mean", "bad ugly mean", "bad ugly ****"},
        {1, 2, std::nullopt, "mean", "****"},
        {2, 1, "dog", "cat dog", "*** ***"},
        {2, 2, "cow", "cat dog cow", "cat dog ***"},
        {3, 1, "meaner", "meaner", "meaner"},
        {3, 2, "x", "badminton meaner", "badminton ****er"},
        {5, 1, Joined({"0", "o", "1"}), "c0w", "***"},
        {5, 2, Joined({"3", "e"}), "c0w m3an", "c0w ****"},
        {0, 1, FullSet({"c"}, {}, {}, {}), "c", "c"},
        {9, 2, "c", "c", "c"},
        {4, 0, "-", "m-e-a-n m_e_a_n", "*-*-*-* m_e_a_n"},
    };
    // All rows act on the same filter, so each one starts from the lists left by those before it
    // and their order matters.
    for (const Row& row : rows) {
        filter.ProcessWords(row.dataType, row.opType, row.str, {});
        EXPECT_EQ(filter.ReplaceWord(row.text), row.masked) << row.dataType << " " << row.opType;
    }
    // Destroying keeps the skip set.
    filter.DestroyWordFilter();
    EXPECT_EQ(filter.ReplaceWord("mean ugly c0w"), "mean ugly c0w");
    // The word has to be listed again before the surviving '-' can show its effect.
    filter.ProcessWords(1, 1, "mean", {});
    EXPECT_EQ(filter.ReplaceWord("m-e-a-n"), "*-*-*-*");
}

TEST_F(WordFilter, AFullSetWithoutSkipCharactersLeavesNone) {
    // A new filter already skips '_', so this also shows that a full set lacking the key clears
    // the initial set.
    Load(FullSet({"bad"}, {}, {}, {}, false));
    EXPECT_EQ(filter.ReplaceWord("b_a_d bad"), "b_a_d ***");
}

TEST_F(WordFilter, AFullSetThatIsNoJsonFailsWithTheLockReleased) {
    int completed = 0;
    EXPECT_THROW(filter.ProcessWords(0, 0, "{black", [&] { ++completed; }), FormatError);
    EXPECT_THROW(filter.ProcessWords(0, 0, std::nullopt, [&] { ++completed; }), FormatError);
    EXPECT_EQ(completed, 0);
    filter.InsertFuzzyMatchSensitiveWords(std::vector<std::u16string>{u"bad"});
    // The search runs on another thread because that one would block on a lock left held, even if
    // the lock let its owner enter again.
    EXPECT_EQ(std::async(std::launch::async, [&] { return filter.ReplaceWord("bad"); }).get(), "***");
}

TEST_F(WordFilter, TheSdkDeliversTheListsThroughTheWorkerAndTheCompletionMaySearch) {
    std::promise<std::pair<bool, bool>> completed;
    // The promise accepts one value, and a second set_value would throw, so the completion must
    // run exactly once.
    filter.InitWordFilter([&] { completed.set_value({IsMainThread(), filter.SearchWord("so bad")}); });
    EXPECT_EQ(StandIn().CallStatic<int32_t>("count", "initWordFilter"), 1);
    const JavaObject listener = StandIn().CallStatic<JavaObject>("argument", "initWordFilter", 1);
    // This change arrives before the full set and must survive it, since a full set adds. Waiting
    // for the completion below ensures that both have been applied before the lists are checked.
    Fire(listener, "onDataChanged", {1, 1, "ugly"});
    Fire(listener, "onInitCompleted", {FullSet({"bad"}, {}, {}, {})});
    const auto [onMainThread, found] = completed.get_future().get();
    EXPECT_FALSE(onMainThread);
    EXPECT_TRUE(found);
    EXPECT_EQ(filter.ReplaceWord("bad ugly"), "*** ****");
    // After the worker stops, deliveries are applied where they arrive.
    filter.Abort();
    // No wait is needed before the next check, as the delivery is applied before Fire returns.
    Fire(listener, "onDataChanged", {2, 1, "cat"});
    EXPECT_EQ(filter.ReplaceWord("cat"), "***");
}

TEST_F(WordFilter, LargeAndBrokenListsLoadAndFilter) {
    // The fixed seed with plain remainders yields the same data on every standard library, which
    // the library's distributions do not promise.
    std::mt19937 random(7);
    const auto unit = [&] {
        // Letters, ideographs, spaces, the split character's neighbours and surrogate halves.
        static constexpr char16_t kFrom[] = {u'a', u'\u4E00', u' ', u'\uFFAF', char16_t{0xD800}, char16_t{0xDC00}};
        // Three values from U+FFAF include the separator U+FFB0 itself, so a generated word may
        // fall apart into two when its list is split.
        static constexpr int kSpan[] = {26, 3000, 1, 3, 1024, 1024};
        const size_t kind = random() % std::size(kFrom);
        return static_cast<char16_t>(kFrom[kind] + random() % kSpan[kind]);
    };
    std::vector<std::u16string> words(100000);
    for (std::u16string& word : words) {
        word.resize(random() % 6);
        for (char16_t& c : word) c = unit();
    }
    words.push_back(u" ");
    std::u16string black;
    std::u16string swap;
    for (const std::u16string& word : words) black += word + TrieFilter::_splitChar;
    for (int i = 0; i < 40; ++i) swap += std::u16string{unit(), TrieFilter::_splitChar};
    filter.ProcessWords(1, 2, ToUtf8(black), {});
    filter.ProcessWords(2, 2, ToUtf8(black), {});
    filter.ProcessWords(3, 2, ToUtf8(black), {});
    filter.ProcessWords(5, 2, ToUtf8(swap), {});
    filter.ProcessWords(4, 2, ToUtf8(swap), {});
    for (int line = 0; line < 10; ++line) {
        std::u16string text(200, u' ');
        for (char16_t& c : text) c = unit();
        const std::string masked = filter.ReplaceWord(ToUtf8(text));
        // Masking must keep the length in UTF-16 units. The comparison uses the text after a round
        // trip through UTF-8, because lone surrogate halves have no valid form there and may not
        // come back unchanged.
        EXPECT_EQ(ToUtf16(masked).size(), ToUtf16(ToUtf8(text)).size());
        // The result is ignored; the search just has to finish on such input.
        filter.SearchWord(ToUtf8(text));
    }
}

TEST_F(WordFilter, AListWithMoreFirstCharactersThanANodeHoldsStillLoadsWhole) {
    // One more distinct first character than the root has room for: that word is left out, the rest loads.
    std::u16string black;
    constexpr char16_t kFirst = u'\u0100';
    for (int i = 0; i <= TrieNode::kMostBranches; ++i)
        black += std::u16string{char16_t(kFirst + i), TrieFilter::_splitChar};
    bool completed = false;
    filter.ProcessWords(0, 0, ToJson(Value(Table::NewMap({{"black_words", ToUtf8(black)}, {"grey_words", "cat"}}))),
                        [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(filter.ReplaceWord("my cat"), "my ***");
    // The first character was listed and is masked. The one at kFirst + kMostBranches came last,
    // found the root full and passes unmasked.
    EXPECT_EQ(filter.ReplaceWord(ToUtf8(std::u16string{kFirst, u' ', char16_t(kFirst + TrieNode::kMostBranches)})),
              ToUtf8(std::u16string{u'*', u' ', char16_t(kFirst + TrieNode::kMostBranches)}));
}

}  // namespace
}  // namespace zib::sdk::test
