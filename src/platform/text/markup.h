#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    uint32_t run = 0;  ///< The link that the character lies in, counting from 1; 0 outside links.
};

/// Counters and clocks change all the time, so a text of up to this many characters is laid out without allocating.
inline constexpr size_t kShortText = 32;
using StyledText = SmallList<StyledCharacter, kShortText>;

/// Which tags a text obeys.
struct MarkupRules {
    bool styles = true;  ///< b, i, size=N and color=C.
    /// a href=NAME, up to the next /a. The name holds no white space, and without a closing tag there is no link.
    bool links = false;
};

/// A link of a text. Positions count code points of the text as given; vertices are those of the generated text.
struct TextRun {
    std::string name;
    size_t contentStart = 0;  ///< Behind the opening tag.
    size_t contentEnd = 0;    ///< At the closing tag.
    int firstVertex = -1;     ///< Where its quads begin, or would begin; set by the generator.
    int endVertex = -1;       ///< Behind its last quad.
};
using TextRuns = std::vector<TextRun>;

/// Reads the tags. Anything else in angle brackets is text, and so is the end of a tag that is not open. A style tag
/// that is never closed holds to the end. `characters` starts out empty; the links are appended to `runs` when given.
void ReadMarkup(std::string_view text, MarkupRules rules, StyledText& characters, TextRuns* runs = nullptr);

}  // namespace kiln
