/*
 * Keeps a tab's state, the objects that show it and its group in step. A tab is in its group's
 * list while enabled, and changes of state pass through `Set`, which applies the group's rule,
 * switches the objects, then calls the listeners. Turning a tab on makes the group call
 * `Set(false)` on the others, so the two classes call each other, and the early return for an
 * unchanged value ends the round. The loops that call `Set` run on copies of the list, as
 * callbacks can run scripts that change it.
 */
#include "widgets/controls/ui_tab_button.h"

#include <algorithm>

#include "platform/base/scope.h"
#include "platform/reflect/class.h"

namespace zib {

using kiln::Handle;

void UITabButton::OnEnable() {
    Selectable::OnEnable();
    SetTabButtonGroup(m_Group, false);
    PlayEffect();
}

void UITabButton::OnDisable() {
    // Leaves the list but keeps `m_Group`, so that enabling joins again, at the end of the list.
    SetTabButtonGroup(nullptr, false);
    Selectable::OnDisable();
}

void UITabButton::OnAnimated() {
    if (!OnGo || OnGo->ActiveSelf() == m_IsOn) return;
    // The clip has written the flag itself. Do it again the proper way, so that the group and the script hear of it.
    m_IsOn = !m_IsOn;
    // If the clip wrote true, the flag is false again by now, and `Set(true)` gets past its check
    // for an unchanged value.
    Set(!m_IsOn);
}

void UITabButton::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    // Must precede the call to the group. When B comes on, A's `Set(false)` asks whether any tab
    // is on; it finds B and stays off. Were B still off, A would turn itself back on where
    // switching off is not allowed.
    m_IsOn = value;
    // The group's template is never one of its tabs.
    if (m_Group && IsActiveAndEnabled() && m_Group->TemplateTabButton != this) {
        // The last tab on cannot be turned off unless the group allows it: it goes back to true,
        // and the callbacks below report true.
        if (!m_Group->AnyTogglesOn() && !m_Group->m_AllowSwitchOff) m_IsOn = true;
        if (m_IsOn) m_Group->NotifyToggleOn(*this);
    }
    PlayEffect();
    if (!sendCallback) return;
    onValueChanged.Invoke(m_IsOn);
    // A disabled tab skips the group's rule above but still reports through the group.
    if (m_Group) m_Group->OnValueChange(m_IsOn, m_TabIdx);
}

void UITabButton::SetGroup(Handle<UITabButtonGroup> group) {
    SetTabButtonGroup(std::move(group), true);
    PlayEffect();
}

void UITabButton::SetTabButtonGroup(Handle<UITabButtonGroup> newGroup, bool setMemberValue) {
    const Handle<UITabButtonGroup> oldGroup = m_Group;
    // Done even when the group stays the same; registering again then moves the tab to the end of
    // the list.
    if (oldGroup) oldGroup->UnregisterToggle(*this);
    if (setMemberValue) m_Group = newGroup;
    // A disabled tab only remembers its group; `OnEnable` registers it.
    if (!newGroup || !IsActiveAndEnabled() || newGroup->TemplateTabButton == this) return;
    newGroup->RegisterToggle(*this);
    // Has to follow the registration, since `NotifyToggleOn` throws for a tab not in the list. On
    // enabling, old and new group are the same, so nothing is announced.
    if (newGroup != oldGroup && m_IsOn) newGroup->NotifyToggleOn(*this);
}

void UITabButton::SetHighLight(bool show) {
    for (const auto& object : std::vector(HighLightsGo)) {
        if (object) object->SetActive(show);
    }
}

void UITabButton::PlayEffect() {
    if (OffGo) OffGo->SetActive(!m_IsOn);
    if (OnGo) OnGo->SetActive(m_IsOn);
    if (OnGo2) OnGo2->SetActive(m_IsOn);
}

void UITabButton::OnPointerClick(kiln::PointerEventData& event) {
    if (!event.IsPrimary()) return;
    HasBinding(DynamicPropertyType::Click) ? Raise(DynamicPropertyType::Click) : Toggle();
}

void UITabButton::Toggle() {
    if (IsUsable()) Set(!m_IsOn);
}

void UITabButtonGroup::OnPropertyChange(PropertyObject& obj) {
    // A value that is no integer is ignored here; `IntegerOf` alone would throw.
    if (obj.PropertyType == DynamicPropertyType::ToggleOn && obj.TryAs<PropertyInt>()) SetToggleOn(IntegerOf(obj));
}

void UITabButtonGroup::SetToggleOn(int32_t idx) {
    for (int32_t index = 0; const auto& tab : std::vector(m_TabButtons)) {
        // With tab 0 on, switching off not allowed and `idx` 2, tab 0 first turns itself back on,
        // then goes off when tab 2 comes on. An `idx` that fits no tab turns all off, or leaves
        // the last one on where that is not allowed.
        if (tab) tab->Set(index == idx);
        ++index;
    }
}

void UITabButtonGroup::SetAllTogglesOff() {
    // Without this the last tab on would turn itself back on. The former value returns when the
    // scope ends.
    const kiln::ScopedValue allowed(m_AllowSwitchOff, true);
    TurnOffAllBut(nullptr);
}

std::vector<Handle<UITabButton>> UITabButtonGroup::ActiveToggles() const {
    std::vector<Handle<UITabButton>> active = m_TabButtons;
    std::erase_if(active, [](const Handle<UITabButton>& tab) { return !tab || !tab->IsOn(); });
    return active;
}

void UITabButtonGroup::RegisterToggle(UITabButton& tab) {
    // A tab listed twice would shift the numbers that `SetToggleOn` counts.
    if (TemplateTabButton != &tab && !IsRegistered(tab)) m_TabButtons.emplace_back(tab);
}

void UITabButtonGroup::NotifyToggleOn(UITabButton& tab) {
    if (!IsRegistered(tab)) throw kiln::ArgumentError("TabButton {0} is not part of TabButtonGroup {1}", tab, *this);
    TurnOffAllBut(&tab);
}

bool UITabButtonGroup::IsRegistered(const UITabButton& tab) const {
    return std::count(m_TabButtons.begin(), m_TabButtons.end(), &tab) > 0;
}

void UITabButtonGroup::TurnOffAllBut(const UITabButton* kept) {
    for (const auto& tab : std::vector(m_TabButtons)) {
        // `tab` is empty where its object has been destroyed, perhaps by the callback of a tab
        // before it.
        if (tab && tab != kept) tab->Set(false);
    }
}

void UITabButton::Describe(kiln::Class<UITabButton>& type) {
    type.Summary(
        "A tab that is on or off, and shows its objects accordingly. A click toggles it, unless it has a `Click` "
        "binding: then the script only hears of the click, and decides.");
    // `isOn` and `group` go through `Set` and `SetGroup`, so an assignment from a script keeps the
    // list and the group's rule; binding the members themselves would skip both.
    DescribeBinding(type)
        .StoredField("m_TabIdx", &UITabButton::m_TabIdx)
        .Doc("What the script is told.")
        .StoredField("OnGo", &UITabButton::OnGo)
        .Doc("Shown while the tab is on.")
        .StoredField("OnGo2", &UITabButton::OnGo2)
        .Doc("Also shown while the tab is on.")
        .StoredField("OffGo", &UITabButton::OffGo)
        .Doc("Shown while the tab is off.")
        .StoredField("HighLightsGo", &UITabButton::HighLightsGo)
        .Doc("Shown and hidden together by `SetHighLight`.")
        .StoredField("onValueChanged", &UITabButton::onValueChanged)
        .Doc("Hears the tab's new state, true for on, whenever it changes with a callback.")
        .StoredField("m_IsOn", &UITabButton::m_IsOn)
        .Doc("Whether the tab is on, as the template sets it.")
        .Stored("m_Group", &UITabButton::m_Group)
        .Property("isOn", &UITabButton::IsOn, [](UITabButton& self, bool on) { self.Set(on); })
        .Doc("Whether the tab is on; setting it tells its listeners, and turning it on turns the group's others off.")
        .Property("group", &UITabButton::Group, &UITabButton::SetGroup)
        .Doc("The group that keeps at most one of its tabs on; nil for none.")
        .Method("Set", &UITabButton::Set, {true})
        .Doc("Without `sendCallback` nobody hears of this tab, but those that it turns off still report.",
             {"value", "sendCallback"})
        .Method("SetWithOutCallback", &UITabButton::SetWithOutCallback)
        .Doc("Turns the tab on or off without telling anyone of this tab.", {"value"})
        .Method("SetHighLight", &UITabButton::SetHighLight)
        .Doc("Shows or hides the objects of `HighLightsGo`.", {"show"})
        .Method("PlayEffect", &UITabButton::PlayEffect)
        .Doc("Shows the objects of the present state.");
}

void UITabButtonGroup::Describe(kiln::Class<UITabButtonGroup>& type) {
    type.Summary(
        "Keeps at most one of its enabled tabs on, and tells the script of every change: the tab that goes off comes "
        "first.");
    DescribeBinding(type)
        .Stored("m_AllowSwitchOff", &UITabButtonGroup::m_AllowSwitchOff)
        .Field("allowSwitchOff", &UITabButtonGroup::m_AllowSwitchOff)
        .Doc("Whether every tab of the group may be off at once.")
        .StoredField("TemplateTabButton", &UITabButtonGroup::TemplateTabButton)
        .Doc("What the script clones its tabs from. It never joins.")
        .Method("SetToggleOn", &UITabButtonGroup::SetToggleOn)
        .Doc("`idx` counts the tabs in the order in which they registered; it is not their `m_TabIdx`.", {"idx"})
        .Method("SetAllTogglesOff", &UITabButtonGroup::SetAllTogglesOff)
        .Doc("Also where that is not allowed otherwise.")
        .Method("AnyTogglesOn", &UITabButtonGroup::AnyTogglesOn)
        .Doc("Whether one of the group's tabs is on.")
        .Method("ActiveToggles", &UITabButtonGroup::ActiveToggles)
        .Doc("The group's tabs that are on.")
        .Method("RegisterToggle", &UITabButtonGroup::RegisterToggle)
        .Doc("Makes the tab one of the group's; the template tab and a tab already in never join.", {"tab"})
        .Method("UnregisterToggle", &UITabButtonGroup::UnregisterToggle)
        .Doc("Takes the tab out of the group.", {"tab"})
        .Method("NotifyToggleOn", &UITabButtonGroup::NotifyToggleOn)
        .Doc("Turns the others off. Throws `ArgumentError` for a tab that is not registered.", {"tab"})
        .Method("OnValueChange", &UITabButtonGroup::OnValueChange)
        .Doc("Tells the script (`OnValueChange`) that the tab of `tabIdx` went on or off.", {"isOn", "tabIdx"});
}

KILN_CLASS(UITabButton, kiln::Selectable);
KILN_CLASS(UITabButtonGroup, kiln::Behaviour);
KILN_ENUM(UITabButton::TabButtonTransition, None, Fade);
KILN_ENUM_SUMMARY(UITabButton::TabButtonTransition,
                  "How a tab button might show its state; nothing reads it, and tabs switch their objects on and off.",
                  "None: No change of look between the states.", "Fade: A fade from one state's look to the other's.");

}  // namespace zib
