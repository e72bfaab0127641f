#pragma once

#include <vector>

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/selectable.h"
#include "widgets/bound_widget.h"

namespace zib {

class UITabButtonGroup;

/// A tab that is on or off, and shows its objects accordingly. A click toggles it, unless it has a `Click` binding:
/// then the script only hears of the click, and decides.
class UITabButton final : public BoundWidget<kiln::Selectable>,
                          public kiln::IPointerClickHandler,
                          public kiln::ISubmitHandler {
public:
    enum class TabButtonTransition { None, Fade };
    using TabButtonEvent = kiln::Event<bool>;

    static void Describe(kiln::Class<UITabButton>& type);

    bool IsOn() const { return m_IsOn; }
    /// Without `sendCallback` nobody hears of this tab, but those that it turns off still report.
    void Set(bool value, bool sendCallback = true);
    void SetWithOutCallback(bool value) { Set(value, false); }

    kiln::Handle<UITabButtonGroup> Group() const { return m_Group; }
    void SetGroup(kiln::Handle<UITabButtonGroup> group);

    void SetHighLight(bool show);
    /// Shows the objects of the present state.
    void PlayEffect();

    void OnPointerClick(kiln::PointerEventData& event) override;
    void OnSubmit() override { Toggle(); }

    int32_t m_TabIdx = 0;  ///< What the script is told.
    kiln::Handle<kiln::GameObject> OnGo;
    kiln::Handle<kiln::GameObject> OnGo2;
    kiln::Handle<kiln::GameObject> OffGo;
    std::vector<kiln::Handle<kiln::GameObject>> HighLightsGo;
    TabButtonEvent onValueChanged;

private:
    void OnEnable() override;
    void OnStart() override { PlayEffect(); }
    void OnDisable() override;
    void OnAnimated() override;

    void Toggle();
    void SetTabButtonGroup(kiln::Handle<UITabButtonGroup> newGroup, bool setMemberValue);

    kiln::Handle<UITabButtonGroup> m_Group;
    bool m_IsOn = false;
};

/// Keeps at most one of its enabled tabs on, and tells the script of every change: the tab that goes off comes first.
class UITabButtonGroup final : public BoundWidget<> {
public:
    static void Describe(kiln::Class<UITabButtonGroup>& type);

    void OnPropertyChange(PropertyObject& obj) override;

    /// `idx` counts the tabs in the order in which they registered; it is not their `m_TabIdx`.
    void SetToggleOn(int32_t idx);
    /// Also where that is not allowed otherwise.
    void SetAllTogglesOff();
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    std::vector<kiln::Handle<UITabButton>> ActiveToggles() const;

    void RegisterToggle(UITabButton& tab);
    void UnregisterToggle(UITabButton& tab) { std::erase(m_TabButtons, &tab); }
    /// Turns the others off. Throws `ArgumentError` for a tab that is not registered.
    void NotifyToggleOn(UITabButton& tab);
    void OnValueChange(bool isOn, int32_t tabIdx) { Raise(DynamicPropertyType::OnValueChange, isOn, tabIdx); }

    bool m_AllowSwitchOff = false;
    /// What the script clones its tabs from. It never joins.
    kiln::Handle<UITabButton> TemplateTabButton;

private:
    bool IsRegistered(const UITabButton& tab) const;
    void TurnOffAllBut(const UITabButton* kept);

    std::vector<kiln::Handle<UITabButton>> m_TabButtons;
};

}  // namespace zib
