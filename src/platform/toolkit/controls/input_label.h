#pragma once

#include <string>

#include "platform/toolkit/controls/text_editor.h"
#include "platform/toolkit/graphics/text.h"

namespace kiln {

class InputCaret;

/// The visible side of an input field: puts the part of the text around the caret that fits into a text component, and
/// draws the caret and the selection over it. Positions count the code points of the whole text.
class InputLabel {
public:
    struct Look {
        bool multiLine;
        bool hidden;  ///< Shows a star for each character.
        bool focused;
    };

    void Show(Text& label, const TextEditor& editor, const Look& look);

    // These answer for what was shown last.
    /// The position that is nearest to a point in the label's local space.
    int PositionAt(Vector2 point) const;
    /// The position that many lines below another.
    int PositionBelow(int position, int lines) const;

private:
    int LineCount() const { return static_cast<int>(m_Layout.Lines().size()); }
    int LineOf(int position) const;
    int StartOf(int line) const;
    /// The last place for the caret in the line.
    int EndOf(int line) const;
    /// In the label's units, as the whole text is laid out.
    Vector2 PlaceOf(int position) const;
    int NearestInLine(int line, float x) const;

    /// Chooses `m_First` and returns the position behind the last one that fits.
    int ScrollTo(int caret, Vector2 room, bool byLines);
    void ShowCaret(Text& label, const TextEditor& editor, int end);

    TextGenerator m_Layout;  ///< Of the whole text.
    float m_PixelsPerUnit = 1;
    int m_First = 0;
    Vector2 m_Shift;  ///< From that layout to the label.
    Handle<InputCaret> m_Caret;
};

}  // namespace kiln
