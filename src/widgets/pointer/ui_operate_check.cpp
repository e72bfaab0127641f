/*
 * Runs an idle timer that starts anew with each press. `OperateInit` switches it on or off,
 * `OperateTarTime` changes its length without restarting it, and `OnUpdate` polls the input and
 * raises both events.
 */
#include "widgets/pointer/ui_operate_check.h"

#include "platform/device/input.h"
#include "platform/reflect/class.h"

namespace zib {

using enum DynamicPropertyType;

void UIOperateCheck::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType == OperateTarTime) timeOut = NumberOf(obj);
    if (obj.PropertyType != OperateInit) return;
    m_State = State::Off;
    if (FlagOf(obj)) BeginPeriod();
}

void UIOperateCheck::BeginPeriod() {
    m_State = State::Watching;
    lastTime = kiln::Time::Unscaled();
}

void UIOperateCheck::OnUpdate() {
    if (m_State == State::Off) return;
    // A finger that stays down counts in every update, so the period starts over until it is
    // lifted.
    if (kiln::Input::GetMouseButtonDown(0) || kiln::Input::TouchCount() > 0) {
        BeginPeriod();
        Raise(OnOperation);
    }
    if (m_State != State::Watching || kiln::Time::Unscaled() - lastTime < timeOut) return;
    // The state changes before the event is raised, so an idle period is reported once; the next
    // press starts another.
    m_State = State::TimedOut;
    Raise(OnOperateTimeOut);
}

void UIOperateCheck::Describe(kiln::Class<UIOperateCheck>& type) {
    type.Summary(
        "Once a script has set it watching, reports every press or touch anywhere, and once when there has been none "
        "for a while.");
    DescribeBinding(type)
        .StoredField("timeOut", &UIOperateCheck::timeOut)
        .Doc("Seconds, unscaled, without a press that count as no operation.");
}

KILN_CLASS(UIOperateCheck, kiln::Behaviour);

}  // namespace zib
