#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"

// The servers' files are edited by hand, so their records are read with `kiln::ReadLenient`.

namespace zib {

using TextPairs = kiln::OrderedMap<std::string, std::string>;
/// By the name of a content pack.
using PackVersions = kiln::OrderedMap<std::string, int32_t>;

/// The members of the JSON object that is the whole text.
kiln::Table ParseJsonObject(std::string_view text);

}  // namespace zib
