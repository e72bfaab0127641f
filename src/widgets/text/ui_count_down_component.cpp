/*
 * Counts down to a deadline taken from the real-time clock and shows what is left as hours,
 * minutes and seconds. A bound property or a command starts it; a looping tick then calls
 * `Refresh`, which redraws the texts and, at zero, stops the count and calls back. A tick handle
 * of 0 means that no timer is registered.
 */
#include "widgets/text/ui_count_down_component.h"

#include "core/tasks/tick_mgr.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

// Reaching zero is noticed at the next tick, so the callback can come about 50 milliseconds after
// the deadline.
constexpr uint32_t kRefreshMilliseconds = 50;
constexpr int32_t kMinute = 60;
constexpr int32_t kHour = 60 * kMinute;

void ShowTwoDigits(const kiln::Handle<kiln::Text>& text, int32_t number) {
    if (text) text->SetText(kiln::ToText(number, "D2"));
}

}  // namespace

void UICountDownComponent::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType == DynamicPropertyType::CountDown) StartCountDown(IntegerOf(obj), nullptr);
}

void UICountDownComponent::OnCommand(UICountDownCMDType command, const CommandArguments& arguments) {
    if (command == UICountDownCMDType::Start) StartCountDown(arguments.Integer(1), arguments.Function(2));
    if (command == UICountDownCMDType::Stop) StopCountDown();
}

void UICountDownComponent::StartCountDown(int32_t second, kiln::Action callback) {
    // First, because a script that runs on showing the object may start a countdown of its own.
    GetGameObject().SetActive(second > 0);
    // Drops the old timer and callback, so a replaced count never calls back; for 0 or less this
    // is all that remains to be done.
    StopCountDown();
    _startTime = kiln::Time::Real();
    _baseSecond = second;
    if (second <= 0) return;
    // Fills the texts at once instead of leaving old digits until the first tick.
    Refresh();
    _callback = std::move(callback);
    // Bound, so that the timer goes with a component that is destroyed without `OnDestroy`, in a window never shown.
    const auto onTick = kiln::Bind(this, [](UICountDownComponent& self, int32_t) { self.Refresh(); });
    _tick = TickMgr::RegisterTick(onTick, kRefreshMilliseconds, EnumTickType::Loop);
}

void UICountDownComponent::StopCountDown() {
    // The handle is zeroed as it is handed over, which makes a second stop harmless.
    if (_tick != 0) TickMgr::UnRegisterTick(std::exchange(_tick, 0));
    _callback = nullptr;
}

void UICountDownComponent::Refresh() {
    // Worked out afresh from the clock, so late ticks add no drift.
    const double remaining = std::max(_startTime - kiln::Time::Real() + _baseSecond, 0.0);
    // 3725.8 seconds left show as 01, 02 and 05. Fractions are dropped, so zeros stand for up to a
    // second before `remaining` itself reaches 0 and the callback is due.
    const int32_t seconds = kiln::Truncate(remaining);
    if (m_HourText) m_HourText->GetGameObject().SetActive(seconds >= kHour);
    if (seconds >= kHour) ShowTwoDigits(m_HourText, seconds / kHour);
    ShowTwoDigits(m_MinuteText, seconds % kHour / kMinute);
    ShowTwoDigits(m_SecondText, seconds % kMinute);
    if (remaining > 0 || !_callback) return;

    // Stopped first, because the callback may start the next countdown.
    const kiln::Action callback = _callback;
    // This clears `_callback` as well, which is why the call goes through a local copy.
    StopCountDown();
    callback();
}

void UICountDownComponent::Describe(kiln::Class<UICountDownComponent>& type) {
    type.Summary("Counts real time down in three texts. The hours are hidden once there are none.");
    DescribeBinding(type)
        .Stored("m_HourText", &UICountDownComponent::m_HourText)
        .Stored("m_MinuteText", &UICountDownComponent::m_MinuteText)
        .Stored("m_SecondText", &UICountDownComponent::m_SecondText)
        .Method("StartCountDown", &UICountDownComponent::StartCountDown)
        .Doc("Starts over when it is running. With no time to count it hides its object, and does not call back.",
             {"second", "callback"});
}

KILN_CLASS(UICountDownComponent, kiln::Behaviour);
KILN_ENUM(UICountDownCMDType, Start, Stop);
KILN_ENUM_SUMMARY(UICountDownCMDType,
                  "The commands that a count-down widget takes, reading their arguments from `LuaCommandStack.Stack` "
                  "from 1.",
                  "Start: Shows the widget and counts down argument 1 seconds of real time, then calls the function of "
                  "argument 2, if any; 0 or less hides the widget and counts nothing. Replaces a count running.",
                  "Stop: Stops the count where it stands, and its function is never called; no arguments.");

}  // namespace zib
