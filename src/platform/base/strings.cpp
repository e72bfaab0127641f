/*
 * Cuts, joins, converts and compares text in UTF-8, UTF-16 and UTF-32. The helpers on plain `char`
 * text work on bytes and change the case of ASCII letters only. Conversions from UTF-8 check their
 * input and repair it if need be, because the unchecked converters they use rely on valid
 * sequences. Conversions to UTF-8 put U+FFFD in place of what cannot be encoded. The case
 * functions for UTF-16 instead carry lone surrogates through as they are, and read, map and write
 * whole characters without changing the number of units.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <cwctype>

#include <locale.h>
#include <utf8cpp/utf8.h>

namespace kiln {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Surrogates and values past U+10FFFF have no UTF-8 form, and the unchecked append would not turn
// them away, so they are replaced before it.
void AppendCodePoint(std::string& out, char32_t point) {
    const bool valid = point <= kLastCodePoint && !IsLeadSurrogate(point) && !IsTrailSurrogate(point);
    utf8::unchecked::append(valid ? point : kReplacement, std::back_inserter(out));
}

}  // namespace

// Bytes of multi-byte characters lie outside A to Z and pass unchanged, so UTF-8 stays valid and
// the length stays the same.
std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The result is a view into `text` and lives no longer than its storage. With spaces to trim, "
// ab " has its first kept byte at 2 and its last at 3, which gives 2 bytes from 2.
std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// `to` goes between the pieces, so a match at either end counts through the empty piece beside it:
// "a,b," splits into "a", "b" and "", and with ";" becomes "a;b;". An empty `from` leaves the text
// as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    bool first = true;
    for (std::string_view piece : Split(text, from)) {
        if (!std::exchange(first, false)) result += to;
        result += piece;
    }
    return result;
}

// The pieces are views into `text`. There is one more of them than separators found, so "a,,b"
// gives "a", "" and "b", and an empty text gives one empty piece. An empty separator would match
// at once without end, so it skips the loop and the whole text is the one piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!separator.empty()) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string PrefixLines(std::string_view prefix, std::string_view text) {
    std::string result;
    for (const std::string_view line : Split(text, "\n")) {
        if (!result.empty()) result += '\n';
        result.append(prefix).append(line);
    }
    return result;
}

std::string RepairUtf8(std::string_view text) {
    std::string result;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    // Most texts start with ASCII, or are all ASCII, and most are valid: those need no repaired copy.
    const auto ascii = std::ranges::find_if(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Each ASCII byte is one UTF-16 unit of the same value. The cut cannot split a character,
    // since multi-byte sequences hold no ASCII bytes.
    std::u16string result(text.begin(), ascii);
    const std::string_view rest(ascii, text.end());
    const auto append = [&](std::string_view valid) {
        utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    };
    if (utf8::is_valid(rest.begin(), rest.end())) {
        append(rest);
    } else {
        append(RepairUtf8(rest));
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    ToUtf32(text, result);
    return result;
}

void ToUtf32(std::string_view text, std::u32string& result) {
    // Repaired text passes the check, so this calls itself once at most.
    if (!utf8::is_valid(text.begin(), text.end())) return ToUtf32(RepairUtf8(text), result);
    result.clear();
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(result));
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a lead with a trail right after it is converted as a pair, and the extra step of
        // `i` skips the trail. Any other surrogate goes to `AppendCodePoint`, which replaces it.
        if (IsLeadSurrogate(text[i]) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
            utf8::unchecked::utf16to8(text.begin() + i, text.begin() + i + 2, std::back_inserter(result));
            ++i;
        } else {
            AppendCodePoint(result, text[i]);
        }
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t point : text) AppendCodePoint(result, point);
    return result;
}

std::string DecodeText(std::string_view bytes) {
    return RepairUtf8(WithoutByteOrderMark(bytes));
}

namespace {

/// Unicode's case tables, which the C library has in its UTF-8 locale whatever the process's locale is.
locale_t UnicodeCase() {
    // Made at the first call and kept from then on. A failure is kept too: the result stays null,
    // and the callers then map ASCII only.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

/// The character that starts at `at`, and how many units it takes; a lone surrogate is itself.
std::pair<char32_t, size_t> CharacterAt(std::u16string_view text, size_t at) {
    const char16_t unit = text[at];
    const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
    if (isHigh && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
        // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200, which is
        // 0x1F600.
        return {0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00), 2};
    }
    return {unit, 1};
}

/// The mapped character where it takes as many units as the original, else the original.
char32_t SameLength(char32_t original, wint_t mapped) {
    const bool wasWide = original > 0xFFFF;
    const bool isWide = static_cast<char32_t>(mapped) > 0xFFFF;
    return wasWide == isWide ? static_cast<char32_t>(mapped) : original;
}

/// Characters without case that texts hold most: ASCII marks and digits, the CJK blocks, and lone surrogates.
bool IsCaseless(char32_t character) {
    // These return before the locale is looked up, and lone surrogates never reach the C library.
    return character < 'A' || (character >= 0x3000 && character < 0xA000) ||
           (character >= 0xD800 && character <= 0xDFFF);
}

char32_t LowerOf(char32_t character) {
    if (IsCaseless(character)) return character;
    const locale_t locale = UnicodeCase();
    if (!locale) return character < 0x80 ? Lower(static_cast<char>(character)) : character;
    return SameLength(character, towlower_l(static_cast<wint_t>(character), locale));
}

char32_t UpperOf(char32_t character) {
    if (IsCaseless(character)) return character;
    const locale_t locale = UnicodeCase();
    if (!locale) return character < 0x80 ? Upper(static_cast<char>(character)) : character;
    return SameLength(character, towupper_l(static_cast<wint_t>(character), locale));
}

// The reverse of `CharacterAt`: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D and lower
// ten bits 0x200 give 0xD83D 0xDE00. A lone surrogate takes the other branch and is written
// unchanged.
void AppendUnits(char32_t character, std::u16string& out) {
    if (character > 0xFFFF) {
        character -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(character));
    }
}

std::u16string MapUnits(std::u16string_view text, char32_t (*map)(char32_t)) {
    std::u16string mapped;
    // Enough for the whole result, since `LowerOf` and `UpperOf` keep the length of each
    // character.
    mapped.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto [character, length] = CharacterAt(text, at);
        AppendUnits(map(character), mapped);
        at += length;
    }
    return mapped;
}

}  // namespace

std::u16string ToLowerUnits(std::u16string_view text) {
    return MapUnits(text, &LowerOf);
}

std::u16string ToUpperUnits(std::u16string_view text) {
    return MapUnits(text, &UpperOf);
}

int CompareOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto [left, leftLength] = CharacterAt(a, i);
        const auto [right, rightLength] = CharacterAt(b, j);
        const char32_t upperLeft = UpperOf(left);
        const char32_t upperRight = UpperOf(right);
        // Whole characters are compared, not units: U+FF21 comes before U+1F600, though the
        // latter's first unit, 0xD83D, is the smaller.
        if (upperLeft != upperRight) return upperLeft < upperRight ? -1 : 1;
        i += leftLength;
        j += rightLength;
    }
    // At least one text is used up here, so the one with units left comes later: "ab" against
    // "ABC" leaves 0 and 1, which gives -1.
    const size_t leftRest = a.size() - i;
    const size_t rightRest = b.size() - j;
    return leftRest == rightRest ? 0 : leftRest < rightRest ? -1 : 1;
}

}  // namespace kiln
