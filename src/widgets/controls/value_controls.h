#pragma once

#include "platform/toolkit/controls/dropdown.h"
#include "platform/toolkit/controls/input_field.h"
#include "platform/toolkit/controls/slider.h"
#include "widgets/bound_widget.h"

namespace zib {

/// An input field that tells the script when it is clicked, when its text changes, and when the editing ends.
class UIInputField final : public BoundWidget<kiln::InputField> {
public:
    static void Describe(kiln::Class<UIInputField>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void OnPointerClick(kiln::PointerEventData& event) override;

private:
    void OnWake() override;
    void OnDestroy() override;
};

/// A dropdown that tells the script the index of the chosen option.
class UIDropdown final : public BoundWidget<kiln::Dropdown> {
public:
    static void Describe(kiln::Class<UIDropdown>& type);

private:
    void OnWake() override;
};

/// A slider whose range and value a script sets.
class UISlider final : public BoundWidget<kiln::Slider> {
public:
    static void Describe(kiln::Class<UISlider>& type);

    void OnPropertyChange(PropertyObject& obj) override;
};

}  // namespace zib
