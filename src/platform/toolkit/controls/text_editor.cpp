/*
 * Edits a string of code points through a caret and an anchor; the selection is the stretch
 * between them, and it is empty when they meet. Changes to the text go through EraseSelection or
 * the loop in Insert, which both leave caret and anchor together and within the text. The rules
 * are handed to each Insert and not kept, so text entered earlier is not checked again.
 */
#include "platform/toolkit/controls/text_editor.h"

#include "platform/base/enum.h"
#include "platform/base/math/math.h"

namespace kiln {

std::u32string TextEditor::Selection() const {
    return m_Characters.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditor::MoveCaret(int position, bool selecting) {
    m_Caret = Clamp(position, 0, Length());
    if (!selecting) m_Anchor = m_Caret;
}

void TextEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = Length();
}

void TextEditor::Insert(std::u32string_view text, const Rules& rules) {
    // Erased first, so that the selected characters count neither towards the limit nor in the
    // checks of Accepts.
    EraseSelection();
    for (const char32_t character : text) {
        if (rules.characterLimit > 0 && Length() >= rules.characterLimit) break;
        // A refused character is skipped and the rest still tried, while a reached limit ends the
        // loop. As a DecimalNumber, "1.2.3" enters an empty text as "1.23".
        if (!Accepts(character, rules)) continue;
        m_Characters.insert(m_Caret, 1, character);
        MoveCaret(m_Caret + 1);
    }
}

void TextEditor::Erase(int direction) {
    // Selects the one neighbouring character for EraseSelection to remove. At either end of the
    // text the clamped caret stays put, so the selection is empty and nothing goes.
    if (!HasSelection()) MoveCaret(m_Caret + direction, true);
    EraseSelection();
}

void TextEditor::EraseSelection() {
    m_Characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    // The start is the smaller of the two positions, so it still lies within the shortened text.
    MoveCaret(SelectionStart());
}

bool TextEditor::Accepts(char32_t character, const Rules& rules) const {
    using enum InputContentType;
    const bool isDigit = character >= '0' && character <= '9';
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    if (rules.contentType == Alphanumeric) return isDigit || isLetter;
    if (rules.contentType != IntegerNumber && rules.contentType != DecimalNumber) {
        return character >= ' ' || (character == '\n' && rules.multiLine);
    }

    // Nothing may go in front of a minus sign, which keeps it first and also rules out a second
    // one.
    if (m_Caret == 0 && m_Characters.starts_with('-')) return false;
    if (character == '.') return rules.contentType == DecimalNumber && m_Characters.find('.') == std::u32string::npos;
    return isDigit || (character == '-' && m_Caret == 0);
}

KILN_ENUM(InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password);
KILN_ENUM_SUMMARY(InputContentType, "What an input field takes.",
                  "Standard: Any character; a new line only in a field of several lines.",
                  "IntegerNumber: Digits, and a minus sign in front.",
                  "DecimalNumber: Digits, a minus sign in front, and one decimal point.",
                  "Alphanumeric: The letters a to z and A to Z, and digits.",
                  "Password: Any character, each shown as `*`; the field's text cannot be copied.");

}  // namespace kiln
