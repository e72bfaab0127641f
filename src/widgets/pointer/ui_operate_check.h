#pragma once

#include "widgets/bound_widget.h"

namespace zib {

/// Once a script has set it watching, reports every press or touch anywhere, and once when there has been none for a
/// while.
class UIOperateCheck final : public BoundWidget<> {
public:
    static void Describe(kiln::Class<UIOperateCheck>& type);

    void OnPropertyChange(PropertyObject& obj) override;

private:
    enum class State { Off, Watching, TimedOut };

    void OnEnable() override { m_State = State::Off; }
    void OnUpdate() override;
    void BeginPeriod();

    State m_State = State::Off;
    float timeOut = 0;
    float lastTime = 0;  ///< Unscaled.
};

}  // namespace zib
