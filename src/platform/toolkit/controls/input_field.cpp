/*
 * Edits a text with the pointer and the keys. Input changes m_Editor first, which holds the
 * characters, the caret and the selection; Commit then copies the characters into m_Text,
 * refreshes the label and tells the listeners if the text differs. ActivateInputField and
 * DeactivateInputField bracket the editing: they switch the window's text entry on and off, and
 * the text from the start is kept so that Escape can bring it back.
 */
#include "platform/toolkit/controls/input_field.h"

#include "platform/base/strings.h"
#include "platform/device/window.h"

namespace kiln {
namespace {

/// At any time in this frame, which may span a whole shortcut.
bool IsHeld(KeyCode key) {
    return Input::GetKey(key) || Input::GetKeyUp(key);
}

bool IsShiftHeld() {
    return IsHeld(KeyCode::LeftShift) || IsHeld(KeyCode::RightShift);
}

bool IsControlHeld() {
    return IsHeld(KeyCode::LeftControl) || IsHeld(KeyCode::RightControl);
}

}  // namespace

void InputField::Set(const std::string& text, bool notify) {
    // An equal text returns early, which also leaves the caret and the selection where they are.
    if (text == m_Text) return;
    Load(text);
    Commit(notify);
}

// Selects everything so that the insertion replaces it, under the same rules as typing. Only the
// editor changes; the caller has to follow with Commit to bring m_Text and the label along.
void InputField::Load(const std::string& text) {
    m_Editor.SelectAll();
    m_Editor.Insert(ToUtf32(text), GetRules());
}

void InputField::SetCaretPosition(int position) {
    m_Editor.MoveCaret(position);
    UpdateLabel();
}

void InputField::Commit(bool notify) {
    const std::string text = ToUtf8(m_Editor.Characters());
    // m_Text is replaced before the listeners run, so they read the new text from the field. They
    // are handed the local copy, which stays intact if one of them sets the text again.
    const bool changed = std::exchange(m_Text, text) != text;
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text);
}

void InputField::UpdateLabel() {
    // Before waking, the editor hasn't been filled from m_Text yet, so there is nothing right to
    // show.
    if (!IsAwake() || IsDestroyed()) return;
    if (placeholder) placeholder->SetEnabled(m_Text.empty());
    if (!textComponent) return;
    m_Label.Show(*textComponent, m_Editor, {multiLine, contentType == InputContentType::Password, m_Focused});
}

// Focus

void InputField::ActivateInputField() {
    if (m_Focused || !IsUsable()) return;
    // Set before Select(), because OnSelect calls this method again and has to find the field
    // focused already.
    m_Focused = true;
    m_TextBeforeEditing = m_Text;
    Select();
    Window::SetTextEntry(true);
    SetCaretPosition(m_Editor.Length());
}

void InputField::DeactivateInputField() {
    // Makes repeated calls harmless: onEndEdit fires once for each editing, even when Escape is
    // followed by a deselection or by disabling the field.
    if (!std::exchange(m_Focused, false)) return;
    Window::SetTextEntry(false);
    UpdateLabel();
    onEndEdit.Invoke(m_Text);
}

void InputField::OnWake() {
    Selectable::OnWake();
    // Passes the stored text through the rules, and Commit(false) then writes back what they kept,
    // without a notification.
    Load(m_Text);
    Commit(false);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

// The pointer

void InputField::OnPointerDown(PointerEventData& event) {
    // Found first, because taking the focus scrolls the label.
    const std::optional<int> position = PositionUnder(event);
    Selectable::OnPointerDown(event);
    if (!event.IsPrimary()) return;
    ActivateInputField();
    // Has to follow the activation, which puts the caret at the end. In a field that was focused
    // already, the activation does nothing, so shift extends from the caret as it stood.
    if (position) m_Editor.MoveCaret(*position, IsShiftHeld());
    UpdateLabel();
}

void InputField::OnPointerClick(PointerEventData& event) {
    if (event.IsPrimary()) ActivateInputField();
}

void InputField::OnDrag(PointerEventData& event) {
    const std::optional<int> position = PositionUnder(event);
    if (!m_Focused || !event.IsPrimary() || !position) return;
    // Extends the selection from where the press put the caret.
    m_Editor.MoveCaret(*position, true);
    UpdateLabel();
}

std::optional<int> InputField::PositionUnder(const PointerEventData& event) const {
    if (!textComponent) return std::nullopt;
    // The label measures in the local space of the text component, so the screen point is
    // converted first. A point that can't be converted gives no position.
    const auto point = RectTransformUtility::ScreenPointToLocalPoint(textComponent->GetTransform(), event.position,
                                                                     event.PressEventCamera());
    return point ? std::optional(m_Label.PositionAt(*point)) : std::nullopt;
}

// The keys

void InputField::OnKey(const InputEvent& event) {
    if (!m_Focused || !IsInteractable()) return;
    // Goes through Set with a notification, so that listeners which followed the typing also hear
    // of the return to the old text.
    if (event.key == KeyCode::Escape) Set(m_TextBeforeEditing, true);
    // Leaves without Commit, because each earlier key has committed its own change and m_Text is
    // up to date.
    if (event.key == KeyCode::Escape || (event.key == KeyCode::Return && !multiLine)) return DeactivateInputField();

    if (event.type == InputEventType::Text) {
        Type(event.text);
    } else {
        IsControlHeld() ? RunShortcut(event.key) : RunKey(event.key);
    }
    // Also runs after mere caret moves, where it refreshes the label but tells nobody, since the
    // text is the same.
    Commit();
}

void InputField::Type(std::string_view text) {
    // Return, pasting and cutting come through here too, so this one check guards them all in a
    // read-only field. Only erasing checks for itself.
    if (!readOnly) m_Editor.Insert(ToUtf32(text), GetRules());
}

void InputField::RunKey(KeyCode key) {
    const bool selecting = IsShiftHeld();
    const int caret = m_Editor.Caret();
    // An arrow alone only goes to that end of a selection.
    const bool collapses = m_Editor.HasSelection() && !selecting;
    switch (key) {
        // Reached only in a multi-line field, because OnKey ends the editing on Return otherwise.
        case KeyCode::Return: return Type("\n");
        case KeyCode::Backspace:
        case KeyCode::Delete:
            if (!readOnly) m_Editor.Erase(key == KeyCode::Delete ? 1 : -1);
            return;
        case KeyCode::LeftArrow:
            // With 2 to 5 selected and no shift, left goes to 2 and right to 5. With shift, the
            // caret moves on by one character and the selection follows.
            return m_Editor.MoveCaret(collapses ? m_Editor.SelectionStart() : caret - 1, selecting);
        case KeyCode::RightArrow: return m_Editor.MoveCaret(collapses ? m_Editor.SelectionEnd() : caret + 1, selecting);
        // Past the first line PositionBelow gives 0 and past the last one the end, so in a single
        // line up and down act like Home and End.
        case KeyCode::UpArrow: return m_Editor.MoveCaret(m_Label.PositionBelow(caret, -1), selecting);
        case KeyCode::DownArrow: return m_Editor.MoveCaret(m_Label.PositionBelow(caret, 1), selecting);
        case KeyCode::Home: return m_Editor.MoveCaret(0, selecting);
        case KeyCode::End: return m_Editor.MoveCaret(m_Editor.Length(), selecting);
        default: return;
    }
}

void InputField::RunShortcut(KeyCode key) {
    if (key == KeyCode::A) return m_Editor.SelectAll();
    if (key == KeyCode::V) return Type(Clipboard::Text());
    // Without a selection nothing is copied, so the clipboard keeps what it has.
    if ((key != KeyCode::C && key != KeyCode::X) || !m_Editor.HasSelection()) return;
    if (contentType != InputContentType::Password) Clipboard::SetText(ToUtf8(m_Editor.Selection()));
    // Typing nothing over the selection removes it. In a read-only field Type does nothing, so
    // cutting only copies.
    if (key == KeyCode::X) Type("");
}

void InputField::Describe(Class<InputField>& type) {
    type.Summary("A text that the user can edit. It shows the part around the caret that fits its text component.")
        .StoredProperty("text", &InputField::m_Text, &InputField::SetText)
        .Doc("The text being edited; setting it keeps of it what could have been typed, and tells the listeners.")
        .StoredField("textComponent", &InputField::textComponent)
        .Doc("The `Text` that shows the part around the caret.")
        .StoredField("placeholder", &InputField::placeholder)
        .Doc("The `Graphic` shown while the text is empty.")
        .StoredField("contentType", &InputField::contentType)
        .Doc("What may be typed, an `InputContentType`.")
        .StoredField("characterLimit", &InputField::characterLimit)
        .Doc("The most characters that the text may have; 0 for no limit.")
        .StoredField("multiLine", &InputField::multiLine)
        .Doc("The return key then breaks the line, and does not end the editing.")
        .StoredField("readOnly", &InputField::readOnly)
        .Doc("Whether the text can be selected but not changed.")
        .StoredField("onValueChanged", &InputField::onValueChanged)
        .Doc("Calls its listeners with the text after each change.")
        .StoredField("onEndEdit", &InputField::onEndEdit)
        .Doc("Calls its listeners with the text when the editing ends.")
        .Property("isFocused", &InputField::IsFocused)
        .Doc("Whether it is being edited.")
        .Property("caretPosition", &InputField::CaretPosition, &InputField::SetCaretPosition)
        .Doc("Where the caret stands, in characters from the start.")
        .Method("SetTextWithoutNotify", [](InputField& self, const std::string& text) { self.Set(text, false); })
        .Doc("Sets the text without telling the listeners.", {"text"})
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Doc("Starts editing, as a tap on the field does.")
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Doc("Ends the editing, with `onEndEdit`.");
}

KILN_CLASS(InputField, Selectable);

}  // namespace kiln
