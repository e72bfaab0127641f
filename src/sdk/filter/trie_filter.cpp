/*
 * Finds listed words in a text, and either reports that one is there or overwrites them with a
 * mask character. The lists come from the SDK: InitWordFilter binds a callback, Deliver passes
 * each delivery to a worker task, and ProcessWords sorts it by data type into the insert and set
 * methods. A query goes the other way: SearchWord and ReplaceWord normalise their text with
 * PreCheckText, collect black hits and then grey ones, drop those the white words excuse, and
 * report what remains. Until a delivery arrives, only the built-in skip characters are set, so
 * there is nothing to hit.
 */
#include "sdk/filter/trie_filter.h"

#include <algorithm>
#include <atomic>

#include "core/log/debugger.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/android/zeph_sdk_private_api.h"

namespace zib::sdk {
namespace {

using namespace kiln;

// Set once by GetInstance and read by Existing, so that a caller can look for the filter without
// creating it.
std::atomic<TrieFilter*> g_Filter = nullptr;

// Full-width forms U+FF01 to U+FF5E mirror ASCII 0x21 to 0x7E at a fixed distance: U+FF21 minus
// 0xFEE0 is 0x41, the letter A.
constexpr char16_t kFirstFullWidth = u'\uFF01';
constexpr char16_t kLastFullWidth = u'\uFF5E';
constexpr char16_t kFullWidthOffset = 0xFEE0;

// Both ends are included. The counter is wider than char16_t so that a range ending at U+FFFF
// would still end; a 16-bit counter would wrap to 0 and loop forever.
std::u16string Range(char16_t first, char16_t last) {
    std::u16string range;
    for (char32_t c = first; c <= last; ++c) range.push_back(static_cast<char16_t>(c));
    return range;
}

std::u16string MakeBuiltInSkipChars() {
    std::u16string chars = u"~#%^&*()_-=[]{};:\"?";
    chars += u"、。〃〈〉《》「」『』【】〒〓〔〕〖〗〘〙〚〛〜〝〞";
    chars += u"！＂＇（）＊，－．／：；＜＝＞？＠［＼］＾＿｀｛｜｝～";
    chars += u"αβγδζηθικλμνξοπρστυφχψω";
    // Two ranges, because U+03A2, between capital rho and capital sigma, is not an assigned
    // character.
    chars += Range(u'Α', u'Ρ') + Range(u'Σ', u'Ω');
    chars += u"…—‘’“”‖‰※―";
    chars += u"·¨±×÷§¤°ˉ";
    chars += u"∈∏∑√∝∞∠∥∧∨∩∪∫∮∴∵∶∷∽≈≌≠≡≤≥≮≯⊙⊥";
    chars += Range(u'Ⅰ', u'Ⅻ');
    chars += Range(u'⒈', u'⒛') + Range(u'①', u'⑩') + Range(u'⑴', u'⒇');
    chars += Range(u'㈠', u'㈩');
    chars += u"⌒№℃☆★♂♀○●◎◇◆□■△▲←↑→↓︿";
    chars += Range(u'\u2500', u'\u254A');
    // Some of the common brackets and stops stand twice in the set as the SDK first had it.
    chars += u"【】、，。《》";
    return chars;
}

// Always returns at least one item: an empty text gives one empty item, and a trailing separator
// gives an empty last item. At the last item the position is npos, so substr takes all that is
// left.
std::vector<std::u16string> SplitItems(std::u16string_view text) {
    std::vector<std::u16string> items;
    for (;;) {
        const size_t at = text.find(TrieFilter::_splitChar);
        items.emplace_back(text.substr(0, at));
        if (at == std::u16string_view::npos) return items;
        text.remove_prefix(at + 1);
    }
}

std::u16string Units(const TrieFilter::Text& text) {
    return text ? ToUtf16(*text) : std::u16string();
}

// The hit must lie within the text, as nothing is checked here. Hits count UTF-16 units, so a
// character made of a surrogate pair receives two mask characters.
void Mask(std::u16string& text, const SensitiveWord& hit, char16_t replaceChar) {
    std::fill_n(text.begin() + hit.StartIndex, hit.Length, replaceChar);
}

}  // namespace

// Reads the items two by two, using the first unit of each. The items 0, o, 1, l, x give 0 to o
// and 1 to l; the unpaired x is ignored, as is a pair with an empty half. When a source occurs
// twice, the later pair wins.
std::unordered_map<char16_t, char16_t> ParseSwapChars(std::u16string_view text) {
    std::unordered_map<char16_t, char16_t> pairs;
    const std::vector<std::u16string> items = SplitItems(text);
    for (size_t at = 0; at + 1 < items.size(); at += 2) {
        if (!items[at].empty() && !items[at + 1].empty()) pairs[items[at][0]] = items[at + 1][0];
    }
    return pairs;
}

TrieFilter& TrieFilter::GetInstance() {
    // Kept for the process: the SDK may deliver on its threads until the end.
    static TrieFilter* const instance = [] {
        // The heap-allocated Ref is deliberately never deleted, so its reference keeps the object
        // alive. The pointer is stored after construction has finished; the release here and the
        // acquire in Existing let another thread that sees the pointer also see the complete
        // object.
        TrieFilter* const made = (new kiln::Ref<TrieFilter>(kiln::Make<TrieFilter>()))->Get();
        g_Filter.store(made, std::memory_order_release);
        return made;
    }();
    return *instance;
}

// Null until GetInstance has run for the first time, so callers have to test the result.
TrieFilter* TrieFilter::Existing() {
    return g_Filter.load(std::memory_order_acquire);
}

TrieFilter::TrieFilter() {
    SetSkipChars(BuiltInSkipChars());
}

// The static string is built on first use and outlives the call, which keeps the returned view
// valid.
std::u16string_view TrieFilter::BuiltInSkipChars() {
    static const std::u16string chars = MakeBuiltInSkipChars();
    return chars;
}

void TrieFilter::InitWordFilter(Action action) {
    ZephAndroidSDK::GetInstance().InitWordFilter(kiln::Bind(
        this, [action = std::move(action)](TrieFilter& self, int32_t dataType, int32_t opType, const Text& str) {
            self.Deliver(dataType, opType, str, action);
        }));
}

// The worker task takes a single argument, so the three values travel in one dictionary. A nil
// text is stored as a nil value and turned back into nil on the other side, because ProcessWords
// treats nil and empty differently.
void TrieFilter::Deliver(int32_t dataType, int32_t opType, const Text& str, Action action) {
    const utils::Dictionary data{{"dataType", dataType}, {"opType", opType}, {"str", str ? Value(*str) : Value()}};
    _asyncThreadTask.AsyncRun(kiln::Bind(this,
                                         [action = std::move(action)](TrieFilter& self, const utils::Dictionary* data) {
                                             const Value text = data->find("str")->second;
                                             self.ProcessWords(data->find("dataType")->second.As<int32_t>(),
                                                               data->find("opType")->second.As<int32_t>(),
                                                               text.IsNil() ? Text() : Text(text.As<std::string>()),
                                                               action);
                                         }),
                              &data);
}

void TrieFilter::ProcessWords(int32_t dataType, int32_t opType, const Text& str, const Action& action) {
    // Held for the whole update, so that a search can't run between the reset of a list and its
    // refilling. The insert and set methods lock again, which the recursive lock permits.
    const std::scoped_lock lock(_lockObject);
    const bool replace = opType == static_cast<int32_t>(OperationType::TypeReplace);
    switch (static_cast<DataType>(dataType)) {
        case DataType::TypeNone: {
            // A full set is accepted only with the matching operation type; with another one the
            // lists stay as they are and the action is not called.
            if (opType != static_cast<int32_t>(OperationType::TypeNone)) break;
            // A full set adds to what is there.
            const auto bean = ReadLenient<SensitiveBean>(ParseJson(str.value_or("")));
            const auto member = [](const Text& text) { return ToUtf16(text.value_or("")); };
            InsertFuzzyMatchSensitiveWords(SplitItems(member(bean.black_words)));
            InsertFullMatchSensitiveWords(SplitItems(member(bean.grey_words)));
            InsertWhiteWords(SplitItems(member(bean.white_words)));
            // Unlike the lists above, the skip characters are not added to: this replaces the
            // whole set, the built-in ones included.
            SetSkipChars(member(bean.skip_chars));
            SetSwapChars(ParseSwapChars(member(bean.swap_chars)));
            if (action) action();
            break;
        }
        // A change without a text changes nothing.
        case DataType::TypeBlackWord:
            if (!str) break;
            // Dropping the tree is enough, since the insert below creates a new one when it finds
            // none. Without a replace, the new words join the old.
            if (replace) _fuzzyMatchTrieTree.reset();
            InsertFuzzyMatchSensitiveWords(SplitItems(Units(str)));
            break;
        case DataType::TypeGreyWord:
            if (!str) break;
            if (replace) _fullMatchTrieTree.reset();
            InsertFullMatchSensitiveWords(SplitItems(Units(str)));
            break;
        case DataType::TypeWhiteWord:
            if (!str) break;
            if (replace) _whiteTree.clear();
            InsertWhiteWords(SplitItems(Units(str)));
            break;
        case DataType::TypeSpecialChar:
            // The operation type plays no part here, because SetSkipChars replaces the set in
            // either case.
            if (str) SetSkipChars(Units(str));
            break;
        case DataType::TypeSwapChar:
            if (!str) break;
            if (replace) _kSwapChars.clear();
            SetSwapChars(ParseSwapChars(Units(str)));
            break;
        default: break;
    }
    // Reached from every case, including deliveries that changed nothing and unknown data types.
    Debugger::Log(kInitEnd);
}

void TrieFilter::InsertFuzzyMatchSensitiveWords(std::span<const std::u16string> words) {
    const std::scoped_lock lock(_lockObject);
    if (!_fuzzyMatchTrieTree) _fuzzyMatchTrieTree = std::make_unique<TrieTree>();
    _fuzzyMatchTrieTree->InsertWords(words);
}

void TrieFilter::InsertFullMatchSensitiveWords(std::span<const std::u16string> words) {
    const std::scoped_lock lock(_lockObject);
    if (!_fullMatchTrieTree) _fullMatchTrieTree = std::make_unique<TrieTree>();
    _fullMatchTrieTree->InsertWords(words);
}

void TrieFilter::InsertWhiteWords(std::span<const std::u16string> words) {
    const std::scoped_lock lock(_lockObject);
    // Stored in upper case because IsWordWhiteHit looks its words up in upper case; both sides
    // have to fold alike.
    for (const std::u16string& word : words) _whiteTree.insert(ToUpperUnits(word));
}

// Merges into the existing table: a known source gets its new target, and the others stay. A
// caller that wants a fresh table clears it first, as ProcessWords does.
void TrieFilter::SetSwapChars(const std::unordered_map<char16_t, char16_t>& chars) {
    const std::scoped_lock lock(_lockObject);
    for (const auto& [source, target] : chars) _kSwapChars[source] = target;
}

void TrieFilter::SetSkipChars(std::u16string_view str) {
    const std::scoped_lock lock(_lockObject);
    // The text and the per-character flags describe the same set and must change together. The
    // flags are reset first so that characters of the previous set don't linger.
    _kSkipChars = str;
    _isSkipChar.reset();
    for (const char16_t c : _kSkipChars) _isSkipChar.set(c);
}

// Empties the word lists and the swap table but leaves the skip characters in force.
void TrieFilter::DestroyWordFilter() {
    const std::scoped_lock lock(_lockObject);
    _fuzzyMatchTrieTree = std::make_unique<TrieTree>();
    _fullMatchTrieTree = std::make_unique<TrieTree>();
    _whiteTree.clear();
    _kSwapChars.clear();
}

void TrieFilter::Abort() {
    _asyncThreadTask.Abort();
}

// Each character is swapped, then tested for skipping, then folded from full width to ASCII.
// Recorded positions refer to the input, not to the shorter result. With * as a skip character,
// "b*ad" gives "bad" and one record for * at position 1. SearchWord passes null because it
// restores nothing.
std::u16string TrieFilter::PreCheckText(std::u16string_view originWord, std::vector<PreProcessData>* roles) const {
    using Rule = PreProcessData::Rule;
    const std::scoped_lock lock(_lockObject);
    const auto record = [roles](Rule rule, char16_t c, size_t at) {
        if (roles) roles->emplace_back(rule, c, static_cast<int32_t>(at));
    };
    std::u16string result;
    result.reserve(originWord.size());
    for (size_t at = 0; at < originWord.size(); ++at) {
        char16_t c = originWord[at];
        if (!_kSwapChars.empty()) {
            if (const auto swap = _kSwapChars.find(c); swap != _kSwapChars.end()) {
                record(Rule::ReplacementCharRules, c, at);
                c = swap->second;
            }
        }
        // Tests the character after its swap but before folding, so a full-width form is dropped
        // only if the skip set names that form itself.
        if (_isSkipChar[c]) {
            record(Rule::DeleteSpecialCharRules, c, at);
            continue;
        }
        if (c >= kFirstFullWidth && c <= kLastFullWidth) {
            record(Rule::ReplacementCharRules, c, at);
            c -= kFullWidthOffset;
        }
        result.push_back(c);
    }
    return result;
}

// A word ends at a space or at the edge of the text. In "big cat" a hit at 4 with length 3 has a
// space at 3 and ends at 7, the text's length, so it counts; in "cats" the hit at 0 is followed by
// s and doesn't.
bool TrieFilter::IsFullWordHit(std::u16string_view word, const SensitiveWord& item) const {
    if (item.Word.empty()) return false;
    const int32_t end = item.StartIndex + item.Length;
    const bool startsWord = item.StartIndex == 0 || IsSpace(word[item.StartIndex - 1]);
    const bool endsWord = end == std::ssize(word) || IsSpace(word[end]);
    return startsWord && endsWord;
}

// Widens the hit to the spaces around it and looks up that whole stretch. For "cat" in "a scatter
// b" the hit starts at 3, left stops at 1 and right at 9, so the 7 units from 2 on, "scatter", are
// looked up in upper case.
bool TrieFilter::IsWordWhiteHit(std::u16string_view word, const SensitiveWord& item) const {
    if (item.Word.empty()) return false;
    const std::scoped_lock lock(_lockObject);
    if (_whiteTree.empty()) return false;
    int32_t left = item.StartIndex;
    while (left >= 0 && !IsSpace(word[left])) --left;
    // Starts on the hit's last unit, so spaces inside a hit of several words don't stop the scan.
    auto right = static_cast<int32_t>(item.StartIndex + item.Length - 1);
    while (right < std::ssize(word) && !IsSpace(word[right])) ++right;
    // A hit that is itself a space has no word around it.
    const int32_t length = right - left - 1;
    // For a hit of one space both scans stop at once on the same index, which makes the length -1.
    if (length < 0) return false;
    return _whiteTree.contains(ToUpperUnits(word.substr(left + 1, length)));
}

// Takes no lock for the tree itself, so the caller must hold it, as SearchWord and ReplaceWord do.
// The two texts must have the same positions, since hits found in the first are checked against
// the second.
std::vector<SensitiveWord> TrieFilter::BlackHits(std::u16string_view lowered, std::u16string_view whiteText) const {
    if (!_fuzzyMatchTrieTree) return {};
    std::vector<SensitiveWord> hits = _fuzzyMatchTrieTree->GetSensitives(lowered);
    std::erase_if(hits, [&](const SensitiveWord& hit) { return IsWordWhiteHit(whiteText, hit); });
    return hits;
}

std::vector<SensitiveWord> TrieFilter::GreyHits(std::u16string_view lowered, std::u16string_view testText) const {
    if (!_fullMatchTrieTree) return {};
    std::vector<SensitiveWord> hits = _fullMatchTrieTree->GetFullSensitives(lowered);
    std::erase_if(
        hits, [&](const SensitiveWord& hit) { return !IsFullWordHit(testText, hit) || IsWordWhiteHit(testText, hit); });
    return hits;
}

bool TrieFilter::SearchWord(const Text& word) {
    if (!word) return false;
    const std::scoped_lock lock(_lockObject);
    const std::u16string text = ToLowerUnits(PreCheckText(ToUtf16(*word), nullptr));
    // Black words go first, and the first list with a remaining hit ends the search, so the log
    // entry names hits from one list only.
    for (const auto hits : {&TrieFilter::BlackHits, &TrieFilter::GreyHits}) {
        const std::vector<SensitiveWord> found = (this->*hits)(text, text);
        if (!found.empty()) {
            LogSensitiveWords("search", *word, found, "true");
            return true;
        }
    }
    return false;
}

std::string TrieFilter::ReplaceWord(const Text& word, char16_t replaceChar) {
    using Rule = PreProcessData::Rule;
    if (!word) return {};
    const std::scoped_lock lock(_lockObject);
    std::vector<PreProcessData> records;
    const std::u16string text = PreCheckText(ToUtf16(*word), &records);
    std::vector<SensitiveWord> found = BlackHits(ToLowerUnits(text), text);
    std::u16string masked = text;
    for (const SensitiveWord& hit : found) Mask(masked, hit, replaceChar);
    // Searches the text as masked so far, so units already covered by a black hit aren't matched
    // as they originally stood, while word edges and white words are judged on the unmasked text.
    // The hits are collected before the loop starts, so masking inside it doesn't affect them.
    for (const SensitiveWord& hit : GreyHits(ToLowerUnits(masked), text)) {
        Mask(masked, hit, replaceChar);
        found.push_back(hit);
    }
    // Dropped characters go back in ascending positions, which rebuilds the input's layout; then replaced ones are
    // undone where nothing was masked.
    for (const PreProcessData& record : records) {
        if (record.GetRule() == Rule::DeleteSpecialCharRules) {
            masked.insert(masked.begin() + record.GetPosition(), record.GetSourceChar());
        }
    }
    // Has to wait until all dropped characters are back, because positions refer to the full
    // input. With 0 swapped to o and # skipped, "#0k" is matched as "ok"; the first pass makes it
    // "#ok", and only then is position 1 the o that turns back into 0.
    for (const PreProcessData& record : records) {
        if (record.GetRule() == Rule::ReplacementCharRules && masked[record.GetPosition()] != replaceChar) {
            masked[record.GetPosition()] = record.GetSourceChar();
        }
    }
    std::string result = ToUtf8(masked);
    if (!found.empty()) LogSensitiveWords("replace", *word, found, result);
    return result;
}

// The matched words are joined with commas in the order found. The output is the masked text for a
// replacement and the fixed word "true" for a search.
void TrieFilter::LogSensitiveWords(std::string_view type, const std::string& input,
                                   std::span<const SensitiveWord> found, const std::string& output) {
    std::u16string words;
    for (size_t at = 0; at < found.size(); ++at) {
        if (at > 0) words += u',';
        words += found[at].Word;
    }
    const Table report = Table::NewMap(
        {{"type", std::string(type)}, {"input", input}, {"sensitive_word", ToUtf8(words)}, {"output", output}});
    ZephSdkPrivateApi::LogSdkInternalBI(kReportEvent, nullptr, report);
}

// The lists live in two word trees and two look-up tables, all under one recursive lock: the completion of the full
// set runs under it on the worker and may itself search. Texts are normalised before matching (swaps, skips,
// full-width forms), and every change is recorded so that the masked text can be laid back over the input: dropped
// characters reappear where they stood, and replaced ones return wherever nothing was masked.

void SensitiveBean::Describe(Class<SensitiveBean>& type) {
    // Each Doc text belongs to the entry just before it, so a new field needs its own pair.
    // ProcessWords reads a nil list as an empty text.
    type.Summary(
            "The full list set as the SDK delivers it, in JSON: each list's items joined by the split character, the "
            "swap list's items alternating source and target. A missing member reads as empty.")
        .Constructor<>()
        .Doc("Makes a set with every list nil.")
        .StoredField("black_words", &SensitiveBean::black_words)
        .Doc("The black words, found anywhere, also inside longer words; separated by U+FFB0.")
        .StoredField("grey_words", &SensitiveBean::grey_words)
        .Doc("The grey words, separated by U+FFB0, found only where they stand as a whole space-delimited word.")
        .StoredField("white_words", &SensitiveBean::white_words)
        .Doc("The white words, separated by U+FFB0: a hit inside one of them is ignored.")
        .StoredField("skip_chars", &SensitiveBean::skip_chars)
        .Doc("The skip characters, in one text, dropped before matching and put back after masking.")
        .StoredField("swap_chars", &SensitiveBean::swap_chars)
        .Doc("The swap characters: items separated by U+FFB0, each two a character and its stand-in.");
}
KILN_CLASS(SensitiveBean);

}  // namespace zib::sdk
