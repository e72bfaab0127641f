#pragma once

#include <optional>
#include <string>

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/input_label.h"
#include "platform/toolkit/controls/selectable.h"
#include "platform/toolkit/controls/text_editor.h"
#include "platform/toolkit/graphics/text.h"

namespace kiln {

/// A text that the user can edit. It shows the part around the caret that fits its text component.
class InputField : public Selectable, public IPointerClickHandler, public IDragHandler, public IKeyHandler {
public:
    static void Describe(Class<InputField>& type);

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { Set(text, true); }
    /// Keeps of the text what could have been typed.
    void Set(const std::string& text, bool notify);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    /// Ends the editing, with `onEndEdit`.
    void DeactivateInputField();
    int CaretPosition() const { return m_Editor.Caret(); }
    void SetCaretPosition(int position);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnKey(const InputEvent& event) override;
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  ///< Shown while the text is empty.
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  ///< 0 for none.
    bool multiLine = false;  ///< The return key then breaks the line, and does not end the editing.
    bool readOnly = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { UpdateLabel(); }

private:
    TextEditor::Rules GetRules() const { return {contentType, characterLimit, multiLine}; }
    void RunKey(KeyCode key);
    void RunShortcut(KeyCode key);
    void Type(std::string_view text);
    std::optional<int> PositionUnder(const PointerEventData& event) const;
    /// Replaces the editor's text.
    void Load(const std::string& text);
    /// Takes over the editor's text, shows it, and tells the listeners when it has changed.
    void Commit(bool notify = true);
    void UpdateLabel();

    std::string m_Text;
    std::string m_TextBeforeEditing;
    TextEditor m_Editor;
    bool m_Focused = false;
    InputLabel m_Label;
};

}  // namespace kiln
