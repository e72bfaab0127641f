#pragma once

#include <optional>
#include <string_view>
#include <vector>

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

/// Reads the tags b, i, size=N and color=C. Anything else in angle brackets is text, and so is the end of a tag that is
/// not open. A tag that is never closed holds to the end.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool obeyTags);

}  // namespace kiln
