#pragma once

#include <string>
#include <string_view>

namespace kiln {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

/// A text that is being edited, with its caret and selection. Positions count code points.
class TextEditor {
public:
    /// What may be entered.
    struct Rules {
        InputContentType contentType = InputContentType::Standard;
        int characterLimit = 0;  ///< 0 for none.
        bool multiLine = false;
    };

    const std::u32string& Characters() const { return m_Characters; }
    int Length() const { return static_cast<int>(m_Characters.size()); }
    int Caret() const { return m_Caret; }
    int SelectionStart() const { return std::min(m_Caret, m_Anchor); }
    int SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::u32string Selection() const;

    /// With `selecting`, the selection's other end stays where it is.
    void MoveCaret(int position, bool selecting = false);
    void SelectAll();
    /// Replaces the selection by as much of the text as the rules allow.
    void Insert(std::u32string_view text, const Rules& rules);
    /// Removes the selection, or else the character before (-1) or behind (1) the caret.
    void Erase(int direction);

private:
    bool Accepts(char32_t character, const Rules& rules) const;
    void EraseSelection();

    std::u32string m_Characters;
    int m_Caret = 0;
    int m_Anchor = 0;
};

}  // namespace kiln
