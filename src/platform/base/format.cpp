#include "platform/base/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

constexpr int kMaxWidth = 1000;
constexpr int kMaxPrecision = 99;
constexpr int kDefaultDecimals = 2;

/// A style of one letter and an optional precision, such as "F2".
struct LetterStyle {
    char letter;
    bool lowerCase;
    std::optional<int> precision;
};

std::optional<LetterStyle> ParseLetterStyle(std::string_view style) {
    if (style.empty()) return LetterStyle{'G', false, std::nullopt};
    if (!std::isalpha(static_cast<unsigned char>(style[0]))) return std::nullopt;
    const auto precision = ParseNumber<int>(style.substr(1));
    if (style.size() > 1 && (!precision || *precision < 0 || *precision > kMaxPrecision)) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(style[0]));
    return LetterStyle{letter, letter != style[0], precision};
}

/// A number as decimal digits, so that rounding works on what a reader sees: 2.675 to two places is 2.68.
struct Decimal {
    bool negative;
    std::string digits;
    int point;  ///< How many digits stand before the decimal point; may lie outside `digits`.

    static Decimal FromReal(double value, int significantDigits) {
        std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const size_t e = text.find('e');
        const int exponent = *ParseNumber<int>(std::string_view(text).substr(e + 1));
        text.resize(e);
        std::erase(text, '.');
        return {value < 0, text, exponent + 1};
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    /// Rounds half away from zero.
    void Round(int decimals) {
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::clamp<ptrdiff_t>(kept, 0, std::ssize(digits)));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        if (digits.find_first_not_of('0') == std::string::npos) negative = false;
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

void AppendDecimal(std::string& out, Decimal number, const Layout& layout) {
    number.Round(layout.maxDecimals);
    if (number.negative) out += '-';
    int whole = std::max(number.point, 0);
    while (whole > 0 && number.DigitAt(number.point - whole) == '0') --whole;
    for (int left = std::max(whole, layout.minWhole); left > 0; --left) {
        out += number.DigitAt(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) out += ',';
    }
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) out += '.';
    for (int i = 0; i < decimals; ++i) out += number.DigitAt(number.point + i);
}

void AppendPicture(std::string& out, Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == std::string_view::npos) {
        out += picture;
        return;
    }
    const size_t end = picture.find_last_of("0#.") + 1;
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(whole.size());
    const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
    if (Contains(picture, "%")) number.point += 2;
    out += picture.substr(0, first);
    AppendDecimal(out, number,
                  {.minWhole = count(whole, '0'),
                   .minDecimals = count(fraction, '0'),
                   .maxDecimals = count(fraction, '0') + count(fraction, '#'),
                   .grouped = Contains(whole, ",")});
    out += picture.substr(end);
}

/// The styles that integers and reals share.
void AppendStyled(std::string& out, Decimal number, std::string_view style) {
    const auto parsed = ParseLetterStyle(style);
    if (!parsed) return AppendPicture(out, number, style);
    if (!Contains("FNP", {&parsed->letter, 1})) throw FormatError("\"{0}\" is not a style for this number", style);
    const int decimals = parsed->precision.value_or(kDefaultDecimals);
    if (parsed->letter == 'P') number.point += 2;
    AppendDecimal(out, number, {1, decimals, decimals, parsed->letter != 'F'});
    if (parsed->letter == 'P') out += " %";
}

void AppendPlaceholder(std::string& out, std::string_view placeholder, FormatArguments arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view style = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const size_t comma = head.find(',');
    const auto index = ParseNumber<size_t>(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : ParseNumber<int>(head.substr(comma + 1));
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        throw FormatError("{{{0}}} is not a placeholder", placeholder);
    }
    if (*index >= arguments.size()) throw FormatError("no argument for placeholder {0}", *index);

    const size_t start = out.size();
    arguments[*index].AppendTo(out, style);
    const ptrdiff_t padding = std::abs(*width) - static_cast<ptrdiff_t>(out.size() - start);
    if (padding > 0) out.insert(*width > 0 ? start : out.size(), padding, ' ');
}

}  // namespace

void detail::AppendInteger(std::string& out, bool negative, uint64_t magnitude, size_t bytes, std::string_view style) {
    const auto parsed = ParseLetterStyle(style);
    if (parsed && parsed->letter == 'X') {
        const uint64_t bits = (negative ? 0 - magnitude : magnitude) & (~uint64_t{0} >> (64 - 8 * bytes));
        const std::string hex = fmt::format("{:0>{}x}", bits, parsed->precision.value_or(0));
        out += parsed->lowerCase ? hex : ToUpper(hex);
    } else if (parsed && (parsed->letter == 'D' || parsed->letter == 'G')) {
        const int width = parsed->letter == 'D' ? parsed->precision.value_or(0) : 0;
        fmt::format_to(std::back_inserter(out), "{}{:0>{}}", negative ? "-" : "", magnitude, width);
    } else {
        const std::string digits = std::to_string(magnitude);
        AppendStyled(out, {negative, digits, static_cast<int>(digits.size())}, style);
    }
}

void detail::AppendReal(std::string& out, double value, int significantDigits, std::string_view style) {
    const auto parsed = ParseLetterStyle(style);
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else if (parsed && parsed->letter == 'G') {
        const double unsignedZero = value + 0.0;
        fmt::format_to(std::back_inserter(out), "{:.{}G}", unsignedZero, parsed->precision.value_or(significantDigits));
    } else {
        AppendStyled(out, Decimal::FromReal(value, significantDigits), style);
    }
}

std::string FormatList(std::string_view format, FormatArguments arguments) {
    std::string out;
    FormatTo(out, format, arguments);
    return out;
}

void FormatTo(std::string& out, std::string_view format, FormatArguments arguments) {
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            out += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            out += format[++at];
        } else {
            const size_t close = format.find('}', at);
            if (c == '}' || close == std::string_view::npos) throw FormatError("unbalanced brace in \"{0}\"", format);
            AppendPlaceholder(out, format.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
}

}  // namespace kiln
