#pragma once

#include "platform/toolkit/controls/button.h"
#include "widgets/bound_widget.h"
#include "widgets/pointer/pass_through.h"

namespace zib {

/// A button that reports to the script, drops clicks that follow each other too closely, and can have a hole through
/// which the pointer reaches what is below. It shows no pressed state: that is `UGUIScaleEffectUnit`'s job.
class UIButton : public BoundWidget<kiln::Button> {
public:
    static void Describe(kiln::Class<UIButton>& type);

    void OnPropertyChange(PropertyObject& obj) override;
    void OnPointerDown(kiln::PointerEventData& event) override;
    void OnPointerUp(kiln::PointerEventData& event) override;
    void OnPointerClick(kiln::PointerEventData& event) override;

    kiln::Vector4 PassThroughRect;  ///< As last received.
    float clickCd = 0.4f;           ///< Real seconds.

protected:
    void OnEnable() override;

private:
    /// Whether the event is this button's to handle. One in the hole is passed on instead.
    bool Takes(kiln::PointerEventData& event, kiln::EventKind kind);

    double lastClickTime = 0;
    PassThroughArea _passThroughRect;
};

}  // namespace zib
