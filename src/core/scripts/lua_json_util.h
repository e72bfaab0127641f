#pragma once

#include <string_view>

#include "platform/reflect/value.h"

namespace zib {

/// Turns JSON, and the host's lists and maps, into the scripts' own tables.
class LuaJsonUtil {
public:
    static void Describe(kiln::Class<LuaJsonUtil>& type);

    /// Null for the empty text, and an empty table for any other that is no JSON object. Broken JSON is also logged,
    /// with the line and column where it breaks.
    static kiln::Table ParserJson(std::string_view json);
    /// A deep copy. An error is logged, and what has been copied by then is returned.
    static kiln::Table ParserJsonFromDict(const kiln::Table& dict);
    /// Stores a deep copy of the value.
    static void InnerParserJson(const kiln::Table& ret, const kiln::Value& key, const kiln::Value& value);
};

}  // namespace zib
