#include "platform/text/markup.h"

#include <vector>

#include "platform/base/strings.h"

namespace kiln {
namespace {

constexpr size_t kLongestTag = 32;

/// The tags that are open, innermost last.
class OpenTags {
public:
    /// Takes what stands between the angle brackets. False when that is no tag.
    bool Read(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        if (equals != tag.npos) {
            const std::string_view value = Trim(tag.substr(equals + 1), "\"' ");
            return name == "size" ? Open(m_Sizes, ParseNumber<float>(value))
                                  : name == "color" && Open(m_Colors, Color::Parse(value));
        }
        if (name == "b") return Open(m_Bold, std::optional(FontStyle::Bold));
        if (name == "i") return Open(m_Italic, std::optional(FontStyle::Italic));
        if (name == "/b") return Close(m_Bold);
        if (name == "/i") return Close(m_Italic);
        if (name == "/size") return Close(m_Sizes);
        return name == "/color" && Close(m_Colors);
    }

    StyledCharacter Style(char32_t code) const {
        StyledCharacter character{code};
        if (!m_Bold.empty()) character.style = FontStyle::Bold;
        if (!m_Italic.empty()) character.style = character.style | FontStyle::Italic;
        if (!m_Sizes.empty()) character.size = Truncate(m_Sizes.back());
        if (!m_Colors.empty()) character.color = m_Colors.back();
        return character;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    std::vector<FontStyle> m_Bold;
    std::vector<FontStyle> m_Italic;
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;
};

}  // namespace

void ReadMarkup(std::string_view text, bool obeyTags, StyledText& characters) {
    thread_local std::u32string codes;
    ToUtf32(text, codes);
    OpenTags tags;
    for (std::u32string_view rest = codes; !rest.empty(); rest = std::u32string_view(codes).substr(characters.size())) {
        const size_t end = obeyTags && rest.front() == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
        if (end != rest.npos && tags.Read(ToUtf8(rest.substr(1, end - 1)))) {
            for (const char32_t code : rest.substr(0, end + 1)) characters.Add(StyledCharacter{code, true});
        } else {
            characters.Add(tags.Style(rest.front()));
        }
    }
}

}  // namespace kiln
