#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Texts are UTF-8 in `std::string`, which also serves for byte arrays. Case is ASCII case.

namespace kiln {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// `prefix` in front of every line.
std::string PrefixLines(std::string_view prefix, std::string_view text);

/// The number that the whole text spells, apart from surrounding white space and a plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
/// Uses the memory that `result` has already.
void ToUtf32(std::string_view text, std::u32string& result);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string RepairUtf8(std::string_view text);

// Unicode case, unit by unit, the same in every locale.
/// Keeps the length and every index: a character whose lower case takes another number of units stays as it is, and
/// so does a lone surrogate.
std::u16string ToLowerUnits(std::u16string_view text);
/// As `ToLowerUnits`, to upper case: two texts are equal under `CompareOrdinalIgnoreCase` exactly when these are.
std::u16string ToUpperUnits(std::u16string_view text);
/// An ordinal comparison after upper-casing each character as `ToLowerUnits` lower-cases it: below 0, 0 or above 0.
int CompareOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b);
/// The text that a file's or a response's bytes hold: repaired, and without a byte-order mark.
std::string DecodeText(std::string_view bytes);

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map that is searched by `std::string_view` without making a string.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace kiln
