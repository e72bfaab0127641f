#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/enum.h"

namespace kiln {
namespace detail {

void AppendInteger(std::string& out, bool negative, uint64_t magnitude, size_t bytes, std::string_view style);
void AppendReal(std::string& out, double value, int significantDigits, std::string_view style);

inline constexpr int kFloatDigits = 7;
inline constexpr int kDoubleDigits = 15;

}  // namespace detail

/// Appends the text form of `value`. A class takes part by having `ToString()` or `ToString(style)`; a foreign type by
/// specialising `TextForm`.
template <class T>
struct TextForm {
    static void Append(std::string& out, const T& value, std::string_view style) {
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            out += value;
        } else if constexpr (std::is_integral_v<T>) {
            const auto bits = static_cast<uint64_t>(value);
            const bool negative = std::is_signed_v<T> && static_cast<int64_t>(value) < 0;
            detail::AppendInteger(out, negative, negative ? 0 - bits : bits, sizeof(T), style);
        } else if constexpr (std::is_floating_point_v<T>) {
            const int digits = std::is_same_v<T, float> ? detail::kFloatDigits : detail::kDoubleDigits;
            detail::AppendReal(out, value, digits, style);
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = static_cast<int64_t>(value);
            out += enumInfoOf<T> ? enumInfoOf<T>->NameOf(number) : std::to_string(number);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            out += std::string_view(value);
        } else if constexpr (std::is_base_of_v<std::exception, T>) {
            out += value.what();
        } else if constexpr (requires { value.ToString(style); }) {
            out += value.ToString(style);
        } else {
            out += value.ToString();
        }
    }
};

template <class T>
struct TextForm<std::optional<T>> {
    static void Append(std::string& out, const std::optional<T>& value, std::string_view style) {
        if (value) TextForm<T>::Append(out, *value, style);
    }
};

/// One argument of a format, by reference. Nothing is turned into text until a placeholder asks for it.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : m_Value(&value), m_Append([](std::string& out, const void* erased, std::string_view style) {
              TextForm<T>::Append(out, *static_cast<const T*>(erased), style);
          }) {}

    void AppendTo(std::string& out, std::string_view style = {}) const { m_Append(out, m_Value, style); }

private:
    const void* m_Value;
    void (*m_Append)(std::string&, const void*, std::string_view);
};

using FormatArguments = std::span<const FormatArgument>;

template <class... Args>
std::array<FormatArgument, sizeof...(Args)> PackArguments(const Args&... args) {
    return {FormatArgument(args)...};
}

/// `Format` with a list of arguments made at run time.
std::string FormatList(std::string_view format, FormatArguments arguments);
/// `FormatList` onto the end of `out`, for a caller that keeps one string for many texts.
void FormatTo(std::string& out, std::string_view format, FormatArguments arguments);

/// Fills the placeholders `{index[,width][:style]}`; `{{` and `}}` stand for braces. Number styles are F2, N0, D3, X2,
/// P1, G5 and pictures such as "0.##", "00" or "#,##0"; a `DateTime` takes a date pattern. Booleans read "True" and
/// "False", enumerations go by name, floats have 7 significant digits and doubles 15. Throws `FormatError`.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, PackArguments(args...));
}

template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
    std::string text;
    TextForm<T>::Append(text, value, style);
    return text;
}

}  // namespace kiln
