#pragma once

#include <vector>

#include "platform/reflect/event.h"
#include "platform/toolkit/controls/selectable.h"

namespace kiln {

class ToggleGroup;

/// A control that a click turns on and off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Class<Toggle>& type);

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    /// Without `notify` no listener hears of it, nor of the toggles that its group turns off.
    void Set(bool on, bool notify);

    Handle<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(Handle<ToggleGroup> group);
    /// What shows while it is on.
    Handle<Graphic> GetGraphic() const { return m_Graphic; }
    void SetGraphic(Handle<Graphic> graphic);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override { Flip(); }

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Flip();
    void JoinGroup();
    void LeaveGroup();
    void ShowValue(bool instant);

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
    Handle<Graphic> m_Graphic;
};

/// Keeps at most one of the enabled toggles that name it on.
class ToggleGroup : public Behaviour {
public:
    static void Describe(Class<ToggleGroup>& type);

    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    /// Those that are on.
    std::vector<Handle<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    /// Whether the one that is on may be turned off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void TurnOffAllBut(const Toggle* kept, bool notify);

    std::vector<Handle<Toggle>> m_Toggles;
};

}  // namespace kiln
