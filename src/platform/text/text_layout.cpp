/*
 * Measures a marked-up text and breaks it into lines. The constructor reads the markup once into
 * styled characters; from these `Arrange` makes one cell each, then has `BreakLine` cut the cells
 * into lines until none is left. Best fit repeats that at other sizes, and each round replaces the
 * cells and lines of the one before. `Truncate` has to come after it, since a new arrangement
 * brings dropped lines back.
 */
#include "platform/text/text_layout.h"

#include <algorithm>

namespace kiln {
namespace {

/// A rectangle that was sized from a preferred size must hold its text, whatever scaling did to the last digit.
constexpr float kSlack = 0.01f;
constexpr int kSpacesPerTab = 4;
constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr char32_t kZeroWidthSpace = U'\u200B';
constexpr std::u32string_view kNeverFirst = U",.;:!?)]}%、。，．：；！？）］｝」』】》〉”’…ー々";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【《〈“‘";

constexpr std::pair<char32_t, char32_t> kScriptsWithoutSpaces[] = {
    {0x2E80, 0x9FFF},    // Radicals, punctuation, kana and ideographs.
    {0xAC00, 0xD7AF},    // Hangul.
    {0xF900, 0xFAFF},    // Compatibility ideographs.
    {0xFF00, 0xFFEF},    // Full-width forms.
    {0x20000, 0x3FFFF},  // Rare ideographs.
};

bool IsControl(char32_t c) {
    return c < ' ' || c == U'\u007F' || c == U'\uFEFF' || c == kZeroWidthSpace;
}

bool IsBreakingSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == U'\u3000' || (c >= U'\u2000' && c <= kZeroWidthSpace);
}

bool StandsAlone(char32_t c) {
    return std::ranges::any_of(kScriptsWithoutSpaces,
                               [c](auto range) { return c >= range.first && c <= range.second; });
}

// The order of the tests counts: a space allows a break even before a closing mark, while the
// marks overrule the scripts. A hyphen allows one unless a digit follows, so "a-b" may part before
// the b but "1-2" stays whole.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return StandsAlone(before) || StandsAlone(after) || (before == '-' && (after < '0' || after > '9'));
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, const TextGenerationSettings& settings, TextRuns* runs)
    : m_Font(font), m_Settings(settings), m_Room(settings.generationExtents * settings.scaleFactor + kSlack) {
    ReadMarkup(text, {.styles = settings.richText, .links = settings.links}, m_Text, runs);
    Arrange(settings.fontSize);
}

void TextLayout::ChooseBestFit() {
    int fitting = Clamp(m_Settings.resizeTextMinSize, 1, Font::kMaxSize);
    // Bisects, which takes it that a size above a failing one fails too. From 10 to 40 it tries
    // 25, then 33 if that fits or 17 if not. Rounding up matters: between 10 and 11 it tries 11,
    // where a fitting 10 would leave the range as it was and the loop would not end.
    for (int largest = std::min(m_Settings.resizeTextMaxSize, Font::kMaxSize); fitting < largest;) {
        Arrange((fitting + largest + 1) / 2);
        if (Width() <= m_Room.x && Height() <= m_Room.y) {
            fitting = m_FontSize;
        } else {
            largest = m_FontSize - 1;
        }
    }
    // The last size tried may be one that failed. The least size is not tested, so the text may
    // still overflow at it.
    Arrange(fitting);
}

void TextLayout::Truncate() {
    while (!m_Lines.empty() && Height() > m_Room.y) m_Lines.RemoveLast();
}

float TextLayout::Width() const {
    return m_Lines.empty() ? 0 : std::ranges::max(m_Lines, {}, &Line::width).width;
}

void TextLayout::Arrange(int fontSize) {
    m_FontSize = fontSize;
    m_Cells.Clear();
    for (const StyledCharacter& character : m_Text) m_Cells.Add(Measure(character));

    m_Lines.Clear();
    for (size_t next = 0; next < m_Cells.size();) next = BreakLine(next);
    // An empty text still has one line, and a closing newline opens another, so both count in the
    // height.
    if (m_Cells.empty() || m_Cells.back().code == '\n') AddLine(m_Cells.size(), m_Cells.size(), 0);
}

int TextLayout::PixelSize(int fontSize) const {
    return Clamp(RoundToInt(fontSize * m_Settings.scaleFactor), 1, Font::kMaxSize);
}

TextLayout::Cell TextLayout::Measure(const StyledCharacter& character) const {
    const char32_t code = character.code;
    // A tag's colour still fades with the text.
    const Color color =
        character.color ? *character.color * Color::White().WithAlpha(m_Settings.color.a) : m_Settings.color;
    Cell cell{.code = code,
              .isVisible = !character.isTag && !IsControl(code) && !IsBreakingSpace(code) && code != kNoBreakSpace,
              .style = m_Settings.fontStyle | character.style,
              .size = PixelSize(character.size.value_or(m_FontSize)),
              .advance = 0,
              .color = Color32::From(color),
              .run = character.run};
    // A tag keeps its cell, without an advance, so that cells and characters share their indices;
    // `BreakLine` relies on that.
    if (character.isTag) return cell;
    const auto advanceOf = [&](char32_t c) { return m_Font.Advance(c, cell.size, cell.style, m_Settings.glyphMode); };
    // A tab is a control character too, so the next test leaves this advance alone.
    if (code == '\t') cell.advance = kSpacesPerTab * advanceOf(' ');
    if (!IsControl(code)) cell.advance = advanceOf(code);
    return cell;
}

size_t TextLayout::BreakLine(size_t first) {
    /// A place at which the line could end.
    struct Break {
        size_t end;
        float width;
    };

    const bool wraps = m_Settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::optional<Break> betweenWords;
    char32_t previous = 0;
    float pen = 0;
    float inked = 0;  // Up to the last character that is no white space.
    for (size_t i = first; i < m_Cells.size(); ++i) {
        const Cell& cell = m_Cells[i];
        if (m_Text[i].isTag) continue;
        if (cell.code == '\n') {
            AddLine(first, i + 1, wraps && pen > m_Room.x ? inked : pen);
            return i + 1;
        }
        if (!IsBreakingSpace(cell.code)) {
            if (inked > 0 && MayBreakBetween(previous, cell.code)) betweenWords = {i, inked};
            // The first inked character stays even if it is wider than the room, so a line takes
            // in at least one cell and `Arrange` gets on. With ten pixels a character and room for
            // 50, "abc defg" overflows at the e: the line ends before the d and is 30 wide.
            if (wraps && inked > 0 && cell.advance > 0 && pen + cell.advance > m_Room.x) {
                const Break chosen = betweenWords.value_or(Break{i, inked});
                AddLine(first, chosen.end, chosen.width);
                return chosen.end;
            }
            inked = pen + cell.advance;
        }
        pen += cell.advance;
        previous = cell.code;
    }
    AddLine(first, m_Cells.size(), wraps && pen > m_Room.x ? inked : pen);
    return m_Cells.size();
}

void TextLayout::AddLine(size_t first, size_t end, float width) {
    int largest = 0;
    for (size_t i = first; i < end; ++i) {
        if (m_Cells[i].advance > 0) largest = std::max(largest, m_Cells[i].size);
    }
    // Each top builds on the line before, so lines have to be added in order. A height of 17 at a
    // spacing of 1.5 gives 25.5, rounded to 26.
    const float top =
        m_Lines.empty() ? 0 : m_Lines.back().top + std::round(m_Lines.back().metrics.height * m_Settings.lineSpacing);
    m_Lines.Add(Line{first, end, width, m_Font.Metrics(largest > 0 ? largest : PixelSize(m_FontSize)), top});
}

}  // namespace kiln
