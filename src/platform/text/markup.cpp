/*
 * Turns a text with tags into one styled character for each code point, tags included, so that
 * positions in the result match those in the text. `ReadMarkup` walks the code points once and
 * asks `OpenTags` at each '<' whether a tag begins there. A tag that is accepted changes the open
 * styles or the open link, and its characters are marked as taking no room. One that is refused
 * changes nothing, and its '<' is added as text.
 */
#include "platform/text/markup.h"

#include "platform/base/strings.h"

namespace kiln {
namespace {

// Counts both brackets. It also bounds the search for '>', so a text full of '<' costs at most
// this many steps at each.
constexpr size_t kLongestTag = 32;
constexpr std::u32string_view kLinkOpening = U"<a href=";
constexpr std::u32string_view kLinkClosing = U"</a>";

/// What ends a link's name besides the end of its tag.
bool IsWhiteSpace(char32_t c) {
    return (c >= '\t' && c <= '\r') || c == ' ' || c == U'\u0085' || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' || c == U'\u205F' ||
           c == U'\u3000';
}

/// The style tags that are open, innermost last.
struct OpenStyles {
    // A count is enough for bold and italic, but closing a size or color must bring the outer
    // value back. The kinds are independent: b, i, /b leaves italic open.
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

template <class T>
bool Push(std::vector<T>& open, std::optional<T> value) {
    if (value) open.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
}

bool Push(int& depth) {
    ++depth;
    return true;
}

bool Pop(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

using TagValue = std::optional<std::string_view>;

/// One kind of style tag. `value` is what follows "=", for the kinds that take one.
struct StyleTag {
    std::string_view name;
    bool (*open)(OpenStyles& open, TagValue value);
    bool (*close)(OpenStyles& open);
};

// `open` and `close` change the styles only when they return true. b and i refuse a value; size
// and color need one that parses.
constexpr StyleTag kStyleTags[] = {
    {"b", [](OpenStyles& o, TagValue value) { return !value && Push(o.bold); },
     [](OpenStyles& o) { return Pop(o.bold); }},
    {"i", [](OpenStyles& o, TagValue value) { return !value && Push(o.italic); },
     [](OpenStyles& o) { return Pop(o.italic); }},
    {"size", [](OpenStyles& o, TagValue value) { return value && Push(o.sizes, ParseNumber<float>(*value)); },
     [](OpenStyles& o) { return Pop(o.sizes); }},
    {"color", [](OpenStyles& o, TagValue value) { return value && Push(o.colors, Color::Parse(*value)); },
     [](OpenStyles& o) { return Pop(o.colors); }},
};

/// The tags that are open, and the links found so far.
class OpenTags {
public:
    OpenTags(std::u32string_view codes, MarkupRules rules, TextRuns* runs)
        : m_Codes(codes), m_Rules(rules), m_Runs(runs), m_LastClosing(codes.rfind(kLinkClosing)) {}

    /// How many code points the tag that begins at `at` takes; 0 when none does.
    size_t Read(size_t at) {
        // Inside a link `ReadLink` takes only the closing tag, so style tags there still reach
        // `ReadStyle`.
        const size_t link = m_Rules.links ? ReadLink(at) : 0;
        return link > 0 || !m_Rules.styles ? link : ReadStyle(at);
    }

    StyledCharacter Style(char32_t code) const {
        StyledCharacter character{code};
        if (m_Styles.bold > 0) character.style = FontStyle::Bold;
        if (m_Styles.italic > 0) character.style = character.style | FontStyle::Italic;
        if (!m_Styles.sizes.empty()) character.size = Truncate(m_Styles.sizes.back());
        if (!m_Styles.colors.empty()) character.color = m_Styles.colors.back();
        character.run = m_Run;
        return character;
    }

private:
    size_t ReadStyle(size_t at) {
        const size_t end = m_Codes.substr(at, kLongestTag).find('>');
        if (end == std::u32string_view::npos) return 0;
        // `end` counts from `at`: for a plain b tag it is 2, the text between the brackets has
        // length 1 and the whole tag takes 3.
        const std::string tag = ToUtf8(m_Codes.substr(at + 1, end - 1));
        const bool closes = tag.starts_with('/');
        const size_t equals = tag.find('=');
        // `closes` counts as 0 or 1 and skips the slash. Without '=' the length is npos or one
        // less, which `substr` cuts to what there is: `/size` gives `size`.
        const std::string name = ToLower(std::string_view(tag).substr(closes, equals - closes));
        for (const StyleTag& kind : kStyleTags) {
            if (name != kind.name) continue;
            if (closes) return equals == tag.npos && kind.close(m_Styles) ? end + 1 : 0;
            const auto value = equals == tag.npos
                                   ? std::nullopt
                                   : std::optional(Trim(std::string_view(tag).substr(equals + 1), "\"' "));
            return kind.open(m_Styles, value) ? end + 1 : 0;
        }
        return 0;
    }

    size_t ReadLink(size_t at) {
        const std::u32string_view rest = m_Codes.substr(at);
        if (m_Run != 0) {
            if (!rest.starts_with(kLinkClosing)) return 0;
            // The open link is the last in the list, since links do not nest.
            if (m_Runs) m_Runs->back().contentEnd = at;
            m_Run = 0;
            return kLinkClosing.size();
        }
        if (!rest.starts_with(kLinkOpening)) return 0;
        const size_t nameStart = at + kLinkOpening.size();
        const size_t nameEnd = NameEnd(nameStart);
        if (nameEnd == nameStart || nameEnd == m_Codes.size() || m_Codes[nameEnd] != '>') return 0;
        // No link opens without a closing tag behind it. The position of the last one, found once
        // in the constructor, answers that for every opening.
        if (m_LastClosing == std::u32string_view::npos || m_LastClosing <= nameEnd) return 0;
        // The count never goes back, so the number is the link's place in `runs`, from 1, when
        // that list began empty.
        m_Run = ++m_RunCount;
        if (m_Runs) {
            m_Runs->push_back({.name = ToUtf8(m_Codes.substr(nameStart, nameEnd - nameStart)),
                               .contentStart = nameEnd + 1,
                               .contentEnd = nameEnd + 1});
        }
        return nameEnd + 1 - at;
    }

    /// Where a name that begins at `start` ends: at the first '>' or white space. The last answer is kept, so that a
    /// text full of unfinished tags is still read in one pass.
    size_t NameEnd(size_t start) {
        if (m_NameEnd != std::u32string_view::npos && m_NameEnd >= start) return m_NameEnd;
        m_NameEnd = start;
        while (m_NameEnd < m_Codes.size() && m_Codes[m_NameEnd] != '>' && !IsWhiteSpace(m_Codes[m_NameEnd]))
            ++m_NameEnd;
        return m_NameEnd;
    }

    std::u32string_view m_Codes;
    MarkupRules m_Rules;
    TextRuns* m_Runs;
    size_t m_LastClosing;
    size_t m_NameEnd = std::u32string_view::npos;
    uint32_t m_Run = 0;
    uint32_t m_RunCount = 0;

    OpenStyles m_Styles;
};

}  // namespace

void ReadMarkup(std::string_view text, MarkupRules rules, StyledText& characters, TextRuns* runs) {
    // Kept between calls to reuse its memory. `tags` holds a view into it, so it must not change
    // during the loop.
    thread_local std::u32string codes;
    ToUtf32(text, codes);
    OpenTags tags(codes, rules, runs);
    for (size_t at = 0; at < codes.size();) {
        const size_t length = codes[at] == '<' ? tags.Read(at) : 0;
        if (length == 0) {
            characters.Add(tags.Style(codes[at++]));
            continue;
        }
        // A tag belongs to the link that is open behind it.
        const uint32_t run = tags.Style(0).run;
        for (const size_t end = at + length; at < end; ++at) characters.Add(StyledCharacter{codes[at], true}).run = run;
    }
}

}  // namespace kiln
