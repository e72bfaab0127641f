/*
 * Switches a control on and off and lets a group hold its toggles to one at a time. Clicks,
 * submits and setters meet in Toggle::Set, which stores the state, consults the group, fades the
 * graphic and then calls the listeners. The group turns the others off through the same Set, so
 * the two classes call each other. That works because a toggle counts as on before the group is
 * asked. A toggle is in its group's list just while it is active and enabled.
 */
#include "platform/toolkit/controls/toggle.h"

#include "platform/base/scope.h"

namespace kiln {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void Toggle::Set(bool on, bool notify) {
    // Stored before the group is consulted. When B is turned on while A is on, the group calls
    // A.Set(false), and A may go off because AnyTogglesOn already finds B.
    if (std::exchange(m_IsOn, on) == on) return;
    if (m_Group && m_Group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle that is on goes back on here, with no redraw and no call to the
        // listeners, since nothing has changed for them.
        if (!on && !m_Group->allowSwitchOff && !m_Group->AnyTogglesOn()) {
            m_IsOn = true;
            return;
        }
        if (on) m_Group->TurnOffAllBut(this, notify);
    }
    ShowValue(!IsActiveAndEnabled());
    // Passes the field and not the argument, because listeners of the toggles turned off above may
    // have set this one again.
    if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    // Must come before the new group is stored, as LeaveGroup removes the toggle from the list of
    // whichever group m_Group names.
    LeaveGroup();
    m_Group = std::move(group);
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::SetGraphic(Handle<Graphic> graphic) {
    m_Graphic = std::move(graphic);
    ShowValue(true);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.IsPrimary()) Flip();
}

void Toggle::Flip() {
    // Clicks and submits are ignored while the control is not usable; SetIsOn called from code has
    // no such check.
    if (IsUsable()) SetIsOn(!m_IsOn);
}

void Toggle::JoinGroup() {
    if (!m_Group) return;
    m_Group->m_Toggles.push_back(this);
    // The toggle that joins last wins: if it is on, those already on in the group go off, and
    // their listeners are told.
    if (m_IsOn && m_Group->Enabled()) m_Group->TurnOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (m_Group) std::erase(m_Group->m_Toggles, this);
}

void Toggle::ShowValue(bool instant) {
    if (m_Graphic) m_Graphic->SetTint(Color::White().WithAlpha(m_IsOn ? 1 : 0), instant ? 0 : kFadeSeconds);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue(true);
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

std::vector<Handle<Toggle>> ToggleGroup::ActiveToggles() const {
    // Works on a copy, which TurnOffAllBut relies on: the listeners it sets off may enable or
    // disable toggles and so change m_Toggles during its loop.
    std::vector<Handle<Toggle>> on = m_Toggles;
    std::erase_if(on, [](const Handle<Toggle>& toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Without this, Set would put the last toggle back on, since no other is on by then.
    const ScopedValue allowed(allowSwitchOff, true);
    TurnOffAllBut(nullptr, notify);
}

void ToggleGroup::TurnOffAllBut(const Toggle* kept, bool notify) {
    for (const Handle<Toggle>& toggle : ActiveToggles()) {
        if (toggle && toggle != kept) toggle->Set(false, notify);
    }
}

void Toggle::Describe(Class<Toggle>& type) {
    type.Summary("A control that a click turns on and off.")
        .StoredProperty("isOn", &Toggle::m_IsOn, &Toggle::SetIsOn)
        .Doc("Whether it is on; setting it tells the listeners, and turns the others of its group off.")
        .StoredProperty("group", &Toggle::m_Group, &Toggle::SetGroup)
        .Doc("The `ToggleGroup` that keeps at most one of its toggles on; nil for none.")
        .StoredProperty("graphic", &Toggle::m_Graphic, &Toggle::SetGraphic)
        .Doc("The `Graphic` that shows while it is on.")
        .StoredField("onValueChanged", &Toggle::onValueChanged)
        .Doc("Calls its listeners with whether it is on, after each change.")
        .Method("SetIsOnWithoutNotify", [](Toggle& self, bool on) { self.Set(on, false); })
        .Doc("Turns it on or off without telling the listeners, nor those of the toggles that its group turns off.",
             {"on"});
}

void ToggleGroup::Describe(Class<ToggleGroup>& type) {
    type.Summary("Keeps at most one of the enabled toggles that name it on.")
        .StoredField("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Doc("Whether the one that is on may be turned off.")
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Doc("Whether one of its toggles is on.")
        .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
        .Doc("The `Toggle`s of the group that are on.")
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff, {true})
        .Doc(
            "Turns every toggle of the group off, even where switching off is not allowed; with `notify` their "
            "listeners hear of it.",
            {"notify"});
}

KILN_CLASS(Toggle, Selectable);
KILN_CLASS(ToggleGroup, Behaviour);

}  // namespace kiln
