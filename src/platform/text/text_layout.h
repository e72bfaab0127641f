#pragma once

#include <span>
#include <string_view>

#include "platform/text/markup.h"
#include "platform/text/text_generator.h"

namespace kiln {

/// A text measured and broken into lines, in pixels.
class TextLayout {
public:
    struct Cell {
        char32_t code;
        bool isVisible;
        FontStyle style;
        int size;
        float advance;
        Color32 color;
        uint32_t run;
    };

    struct Line {
        size_t first;
        size_t end;
        float width;  ///< Without the white space at which it was wrapped.
        LineMetrics metrics;
        float top;  ///< Downwards from the top of the first line.

        float Bottom() const { return top + metrics.height; }
    };

    /// Arranges the text at the settings' font size. The font and the settings must outlive the layout. The links are
    /// appended to `runs` when it is given.
    TextLayout(std::string_view text, Font& font, const TextGenerationSettings& settings, TextRuns* runs = nullptr);

    /// Arranges it again, at the largest size of the settings' range at which all of it fits, or else at the least.
    void ChooseBestFit();
    /// Drops the lines that reach below the rectangle.
    void Truncate();

    int FontSize() const { return m_FontSize; }
    /// One for each code point.
    std::span<const Cell> Cells() const { return m_Cells; }
    std::span<const Line> Lines() const { return m_Lines; }
    float Width() const;
    float Height() const { return m_Lines.empty() ? 0 : m_Lines.back().Bottom(); }

private:
    void Arrange(int fontSize);
    int PixelSize(int fontSize) const;
    Cell Measure(const StyledCharacter& character) const;
    /// Adds the line that begins at `first`, and returns where the next one does.
    size_t BreakLine(size_t first);
    void AddLine(size_t first, size_t end, float width);

    Font& m_Font;
    const TextGenerationSettings& m_Settings;
    Vector2 m_Room;
    int m_FontSize = 0;
    StyledText m_Text;
    SmallList<Cell, kShortText> m_Cells;
    SmallList<Line, 4> m_Lines;
};

}  // namespace kiln
