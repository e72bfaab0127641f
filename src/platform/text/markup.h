#pragma once

#include <optional>
#include <string_view>

#include "platform/base/small_list.h"
#include "platform/text/font.h"

namespace kiln {

/// A code point of a text, with the look that the tags around it give it.
struct StyledCharacter {
    char32_t code;
    bool isTag = false;  ///< Part of a tag, which takes no room.
    FontStyle style = FontStyle::Normal;
    std::optional<int> size;
    std::optional<Color> color;
};

/// Counters and clocks change all the time, so a text of up to this many characters is laid out without allocating.
inline constexpr size_t kShortText = 32;
using StyledText = SmallList<StyledCharacter, kShortText>;

/// Reads the tags b, i, size=N and color=C. Anything else in angle brackets is text, and so is the end of a tag that is
/// not open. A tag that is never closed holds to the end. `characters` starts out empty.
void ReadMarkup(std::string_view text, bool obeyTags, StyledText& characters);

}  // namespace kiln
