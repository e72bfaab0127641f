#pragma once

#include "platform/toolkit/controls/slider.h"
#include "platform/toolkit/graphics/image.h"

namespace zib {

/// Glides the slider or the filled image on its object toward a target in 0..1, and disables itself on arriving.
class AutoProgress final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<AutoProgress>& type);

    float CurPrgs();
    void SetCurPrgs(float value);

    /// Takes 1 / `stepSpeed` seconds, from where the last timed step began.
    void AutoStepToWithSpeed(float targetPrgs, float stepSpeed);
    /// `second` is stretched by one over the distance: half the bar takes twice as long. Next to no time jumps.
    void AutoStepToWithDuration(float targetPrgs, float second);

    float m_fTargetPrgs = 0;
    float m_fStepSpeed = 0;

private:
    void OnWake() override { FindDisplay(); }
    void OnUpdate() override;
    /// Also on use before waking, since a window is filled in while it is hidden.
    void FindDisplay();

    kiln::Handle<kiln::Slider> m_Slider;
    kiln::Handle<kiln::Image> m_Image;
    float startValue = 0;
    float tmpValue = 0;  ///< How much of the step is done.
};

}  // namespace zib
