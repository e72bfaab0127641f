#include "platform/base/strings.h"

#include <algorithm>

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

void AppendCodePoint(std::string& out, char32_t point) {
    const bool valid = point <= kLastCodePoint && !IsLeadSurrogate(point) && !IsTrailSurrogate(point);
    utf8::unchecked::append(valid ? point : kReplacement, std::back_inserter(out));
}

}  // namespace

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

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    bool first = true;
    for (std::string_view piece : Split(text, from)) {
        if (!std::exchange(first, false)) result += to;
        result += piece;
    }
    return result;
}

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

std::string RepairUtf8(std::string_view text) {
    std::string result;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    // Most texts start with ASCII, or are all ASCII, and most are valid: those need no repaired copy.
    const auto ascii = std::ranges::find_if(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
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
    if (!utf8::is_valid(text.begin(), text.end())) return ToUtf32(RepairUtf8(text), result);
    result.clear();
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(result));
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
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

}  // namespace kiln
