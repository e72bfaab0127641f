#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"

// The servers' files are edited by hand, so they are read leniently: a number may stand in quotes, an absent or null
// member keeps its default, and unknown members are passed over. Anything else throws.

namespace zib {

using TextPairs = kiln::OrderedMap<std::string, std::string>;
/// By the name of a content pack.
using PackVersions = kiln::OrderedMap<std::string, int32_t>;

/// The members of the JSON object that is the whole text.
kiln::Table ParseJsonObject(std::string_view text);
int32_t ReadInteger(const kiln::Value& json, int32_t fallback = 0);
TextPairs ReadTextPairs(const kiln::Value& json);
PackVersions ReadPackVersions(const kiln::Value& json);

template <class Reader>
auto ReadEach(const kiln::Value& json, Reader read) {
    std::vector<decltype(read(json))> items;
    for (const kiln::Value& item : json.As<std::vector<kiln::Value>>()) items.push_back(read(item));
    return items;
}

}  // namespace zib
