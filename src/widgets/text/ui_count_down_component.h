#pragma once

#include "platform/toolkit/graphics/text.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

enum class UICountDownCMDType { Start = 1, Stop };

/// Counts real time down in three texts. The hours are hidden once there are none.
class UICountDownComponent final : public BoundWidget<>, public Commanded<UICountDownCMDType> {
public:
    static void Describe(kiln::Class<UICountDownComponent>& type);

    void OnPropertyChange(PropertyObject& obj) override;

    /// Starts over when it is running. With no time to count it hides its object, and does not call back.
    void StartCountDown(int32_t second, kiln::Action callback);
    /// The texts stay as they are.
    void StopCountDown();

private:
    void OnCommand(UICountDownCMDType command, const CommandArguments& arguments) override;
    void OnDestroy() override { StopCountDown(); }
    void Refresh();

    kiln::Handle<kiln::Text> m_HourText;
    kiln::Handle<kiln::Text> m_MinuteText;
    kiln::Handle<kiln::Text> m_SecondText;
    int32_t _tick = 0;
    double _startTime = 0;
    int32_t _baseSecond = 0;
    kiln::Action _callback;
};

}  // namespace zib
