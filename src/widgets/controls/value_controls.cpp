/*
 * Connects three toolkit controls to the scripts. The text, slider value and slider range that a
 * script sets arrive in OnPropertyChange and go through the control's own setters. In the other
 * direction, the input field and the dropdown attach listeners when they wake and raise each
 * change to the script.
 */
#include "widgets/controls/value_controls.h"

#include "platform/reflect/class.h"

namespace zib {

using enum DynamicPropertyType;

void UIInputField::OnWake() {
    InputField::OnWake();
    onValueChanged.AddListener(
        kiln::Bind(this, [](UIInputField& self, const std::string& text) { self.Raise(OnInputValueChanged, text); }));
    // The text that comes with the event is dropped: the script learns only that the editing
    // ended, and has the text from the change events before it.
    onEndEdit.AddListener(kiln::Bind(this, [](UIInputField& self, const std::string&) { self.Raise(OnInputEnd); }));
}

void UIInputField::OnDestroy() {
    onValueChanged.RemoveAllListeners();
    onEndEdit.RemoveAllListeners();
}

void UIInputField::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType == Text) SetText(TextOf(obj));
}

void UIInputField::OnPointerClick(kiln::PointerEventData& event) {
    // The toolkit handles the click first, so the script hears of it once the field has done its
    // own part.
    InputField::OnPointerClick(event);
    Raise(OnInputBegain);
}

void UIDropdown::OnWake() {
    Dropdown::OnWake();
    onValueChanged.AddListener(
        kiln::Bind(this, [](UIDropdown& self, int index) { self.Raise(OnDropdownChanged, index); }));
}

void UISlider::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType == SliderValue) return SetValue(NumberOf(obj));
    if (obj.PropertyType != SliderRange) return;
    // The minimum travels in x and the maximum in y: (0, 10) gives a slider from 0 to 10.
    const kiln::Vector2 range = V2Of(obj);
    SetMinValue(range.x);
    SetMaxValue(range.y);
}

void UIInputField::Describe(kiln::Class<UIInputField>& type) {
    type.Summary(
        "An input field that tells the script when it is clicked, when its text changes, and when the editing ends.");
    DescribeBinding(type);
}

void UIDropdown::Describe(kiln::Class<UIDropdown>& type) {
    type.Summary("A dropdown that tells the script the index of the chosen option.");
    DescribeBinding(type);
}

void UISlider::Describe(kiln::Class<UISlider>& type) {
    type.Summary("A slider whose range and value a script sets.");
    DescribeBinding(type);
}

KILN_CLASS(UIInputField, kiln::InputField);
KILN_CLASS(UIDropdown, kiln::Dropdown);
KILN_CLASS(UISlider, kiln::Slider);

}  // namespace zib
