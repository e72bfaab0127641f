#pragma once

#include <bitset>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/object.h"
#include "platform/reflect/fwd.h"
#include "sdk/filter/trie_tree.h"
#include "sdk/utils/async_thread_task.h"

namespace zib::sdk {

/// One change that normalisation made to a text, so that masking can undo it.
class PreProcessData {
public:
    enum class Rule : int32_t { ReplacementCharRules = 0, DeleteSpecialCharRules = 1 };

    PreProcessData(Rule rule, char16_t sourceChar, int32_t position)
        : _rule(rule), _sourceChar(sourceChar), _position(position) {}

    Rule GetRule() const { return _rule; }
    /// The character to put back.
    char16_t GetSourceChar() const { return _sourceChar; }
    /// Where, in the text as it was given.
    int32_t GetPosition() const { return _position; }

    bool operator==(const PreProcessData&) const = default;

private:
    Rule _rule;
    char16_t _sourceChar;
    int32_t _position;
};

/// The full list set as the SDK delivers it, in JSON: each list's items joined by the split character, the swap list's
/// items alternating source and target. A missing member reads as empty.
struct SensitiveBean {
    static void Describe(kiln::Class<SensitiveBean>& type);

    std::optional<std::string> black_words;
    std::optional<std::string> grey_words;
    std::optional<std::string> white_words;
    std::optional<std::string> skip_chars;
    std::optional<std::string> swap_chars;
};

/// The kind of a list delivery.
enum class DataType : int32_t {
    TypeNone = 0,  ///< The full list set.
    TypeBlackWord = 1,
    TypeGreyWord = 2,
    TypeWhiteWord = 3,
    TypeSpecialChar = 4,  ///< The skip characters.
    TypeSwapChar = 5,
};

enum class OperationType : int32_t { TypeNone = 0, TypeAdd = 1, TypeReplace = 2 };

/// Finds and masks listed words in chat texts. The platform SDK delivers the lists: black words are found anywhere,
/// also inside longer words; grey words only where they stand as a whole space-delimited word; a hit inside a white
/// word is ignored. Skip characters are dropped before matching and put back after masking, and swap characters are
/// substituted before matching and undone after. Texts are worked on in UTF-16 units, so an emoji masks to two
/// replacement characters.
///
/// Deliveries are applied on the filter's own worker thread; searches run on the caller's. Every one holds the
/// filter's lock for its whole run, so a search never sees half a delivery. Made with `kiln::Make`; what the SDK and
/// the worker call later falls silent once the filter is gone.
class TrieFilter final : public kiln::Object {
public:
    using Action = kiln::Callback<void()>;
    using Text = std::optional<std::string>;

    static constexpr char16_t _splitChar = u'\uFFB0';
    static constexpr char16_t _kHalfWidthSpace = u' ';
    static constexpr char16_t _kFullWidthSpace = u'\u3000';
    static constexpr char kInitEnd[] = "Init words filter end!";
    static constexpr char kReportEvent[] = "sensitive_check";

    /// The process's filter, made on the first call. The first call is expected from one thread.
    static TrieFilter& GetInstance();
    /// Null until the first `GetInstance`.
    static TrieFilter* Existing();

    /// Empty lists, the built-in skip set, and the worker running.
    TrieFilter();

    /// Asks the SDK for the lists and returns at once. `action`, when set, runs on the worker with the lock held once
    /// the full set has been applied.
    void InitWordFilter(Action action = {});
    /// Applies one delivery as the SDK sent it; for the full set, then runs `action`. Queued on the worker.
    void Deliver(int32_t dataType, int32_t opType, const Text& str, Action action);
    /// Applies one delivery. Throws `FormatError` for a full set that is no JSON, after the lock is released.
    void ProcessWords(int32_t dataType, int32_t opType, const Text& str, const Action& action);

    /// Whether the text holds a black or grey hit that no white word covers. False for null.
    bool SearchWord(const Text& word);
    /// The text with each such hit replaced, unit by unit, by `replaceChar`. The empty text for null.
    std::string ReplaceWord(const Text& word, char16_t replaceChar = u'*');

    /// Empties the word lists and the swap table; the skip set and the worker stay.
    void DestroyWordFilter();
    /// Stops the worker; later deliveries are applied on the thread that delivers them.
    void Abort();

    /// Applies the swap table and the skip set, and widths: full-width ASCII forms become ASCII. Records each change
    /// in `roles`, when given, in index order.
    std::u16string PreCheckText(std::u16string_view originWord, std::vector<PreProcessData>* roles) const;
    /// The hit stands as a whole word between spaces or the text's ends.
    bool IsFullWordHit(std::u16string_view word, const SensitiveWord& item) const;
    /// The space-delimited word around the hit is a white word, ignoring case.
    bool IsWordWhiteHit(std::u16string_view word, const SensitiveWord& item) const;

    void InsertFuzzyMatchSensitiveWords(std::span<const std::u16string> words);
    void InsertFullMatchSensitiveWords(std::span<const std::u16string> words);
    void InsertWhiteWords(std::span<const std::u16string> words);
    /// Merges the pairs into the swap table; a later target for a character replaces an earlier one.
    void SetSwapChars(const std::unordered_map<char16_t, char16_t>& chars);
    void SetSkipChars(std::u16string_view str);

    /// The built-in skip set, one text.
    static std::u16string_view BuiltInSkipChars();

private:
    /// Reports what a check found to the SDK's analytics.
    void LogSensitiveWords(std::string_view type, const std::string& input, std::span<const SensitiveWord> found,
                           const std::string& output);
    std::vector<SensitiveWord> BlackHits(std::u16string_view lowered, std::u16string_view whiteText) const;
    std::vector<SensitiveWord> GreyHits(std::u16string_view lowered, std::u16string_view testText) const;
    bool IsSpace(char16_t c) const { return c == _kHalfWidthSpace || c == _kFullWidthSpace; }

    mutable std::recursive_mutex _lockObject;
    std::unique_ptr<TrieTree> _fuzzyMatchTrieTree;
    std::unique_ptr<TrieTree> _fullMatchTrieTree;
    // The white words upper-cased, so that comparing ignoring case is a look-up.
    std::unordered_set<std::u16string> _whiteTree;
    std::u16string _kSkipChars;
    std::bitset<0x10000> _isSkipChar;
    std::unordered_map<char16_t, char16_t> _kSwapChars;
    utils::AsyncThreadTask _asyncThreadTask;
};

/// The swap pairs of a delivery: items separated by the split character, taken in pairs of source and target, the
/// first character of each counting. Pairs with an empty item and a last unpaired item are passed over.
std::unordered_map<char16_t, char16_t> ParseSwapChars(std::u16string_view text);

}  // namespace zib::sdk
