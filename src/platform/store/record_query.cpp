/*
 * Reads the text form of a query from left to right. `Parse` asks a `Scanner` for words, a sign
 * and a literal in turn, and the scanner shortens its remaining text with each piece it hands out.
 * Whatever does not fit, including text left over at the end, throws a `FormatError` that quotes
 * the whole input.
 */
#include "platform/store/record_query.h"

#include <algorithm>
#include <cctype>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

using enum RecordQuery::Comparison;

/// The longer first.
constexpr std::pair<std::string_view, RecordQuery::Comparison> kSigns[] = {
    {"==", Equal}, {"!=", NotEqual}, {"<=", LessOrEqual}, {">=", GreaterOrEqual},
    {"=", Equal},  {"<", Less},      {">", Greater},
};

// Bytes from 0x80 up are let through so that names may hold UTF-8 letters. The unsigned parameter
// keeps them in the range that isalnum accepts.
bool IsWordCharacter(unsigned char character) {
    return std::isalnum(character) || character >= 0x80 ||
           Contains("_-./", std::string(1, static_cast<char>(character)));
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Text(text), m_Rest(Trim(text)) {}

    bool AtEnd() const { return m_Rest.empty(); }
    FormatError Failure() const { return FormatError("\"{0}\" is not a query", m_Text); }

    std::string_view Word() {
        const size_t length = std::ranges::find_if_not(m_Rest, IsWordCharacter) - m_Rest.begin();
        if (length == 0) throw Failure();
        return Take(length);
    }

    RecordQuery::Comparison Sign() {
        // The first match wins: were "<" tried before "<=", the "=" would be left over and fail as
        // a literal.
        for (const auto& [sign, comparison] : kSigns) {
            if (!m_Rest.starts_with(sign)) continue;
            Take(sign.size());
            return comparison;
        }
        throw Failure();
    }

    std::string_view Literal() {
        if (!m_Rest.starts_with('"') && !m_Rest.starts_with('\'')) return Word();
        // The same quote closes the literal, so the other kind may stand inside; there are no
        // escapes. In "ab" with its quotes `close` is 3: four characters are taken and the middle
        // two returned.
        const size_t close = m_Rest.find(m_Rest.front(), 1);
        if (close == std::string_view::npos) throw Failure();
        return Take(close + 1).substr(1, close - 1);
    }

private:
    std::string_view Take(size_t length) {
        // Hands out the front of the old rest while storing the new one, trimmed, so `AtEnd` is
        // also true when only blanks are left.
        return std::exchange(m_Rest, Trim(m_Rest.substr(length))).substr(0, length);
    }

    std::string_view m_Text;
    std::string_view m_Rest;
};

}  // namespace

RecordQuery RecordQuery::Parse(std::string_view text) {
    Scanner scanner(text);
    if (!EqualsIgnoringCase(scanner.Word(), "from")) throw scanner.Failure();
    RecordQuery query{std::string(scanner.Word())};
    if (scanner.AtEnd()) return query;

    query.field = scanner.Word();
    // After "where" another word must follow, so a field of that name can be given only as "where
    // where".
    if (EqualsIgnoringCase(query.field, "where")) query.field = scanner.Word();
    query.comparison = scanner.Sign();
    query.value = scanner.Literal();
    if (!scanner.AtEnd()) throw scanner.Failure();
    return query;
}

bool RecordQuery::IsWord(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, IsWordCharacter);
}

}  // namespace kiln
