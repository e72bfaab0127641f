#pragma once

#include <string>
#include <string_view>

namespace kiln {

/// Which records are wanted: those of a table, or those of them whose key compares so with a value.
struct RecordQuery {
    enum class Comparison { None, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    /// Reads `from TABLE` or `from TABLE where FIELD >= "value"`; "where" may be left out. The comparisons are ==, =,
    /// !=, <, <=, > and >=. The value stands in quotes of either kind, or is one word. Throws `FormatError`.
    static RecordQuery Parse(std::string_view text);
    /// True for what can name a table or a field in such a text.
    static bool IsWord(std::string_view name);

    std::string table;
    Comparison comparison = Comparison::None;
    std::string value = {};
    std::string field = "key";
};

}  // namespace kiln
