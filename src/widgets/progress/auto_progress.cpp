/*
 * Moves a progress display by interpolating from a start value to a target. A step call sets the
 * target and the speed, zeroes the finished share and enables the component; `OnUpdate` then adds
 * speed times frame time to the share until the display reads the target. Only the timed form
 * takes a new start value.
 */
#include "widgets/progress/auto_progress.h"

#include "platform/reflect/class.h"

namespace zib {

// A slider wins over an image: the image is looked up only when there is no slider.
void AutoProgress::FindDisplay() {
    if (!m_Slider) m_Slider = GetComponent<kiln::Slider>();
    if (!m_Slider && !m_Image) m_Image = GetComponent<kiln::Image>();
}

float AutoProgress::CurPrgs() {
    if (!IsAwake()) FindDisplay();
    if (m_Slider) return m_Slider->GetValue();
    return m_Image ? m_Image->FillAmount() : 0;
}

void AutoProgress::SetCurPrgs(float value) {
    if (!IsAwake()) FindDisplay();
    if (m_Slider) m_Slider->SetValue(value);
    if (m_Image) m_Image->SetFillAmount(value);
}

void AutoProgress::AutoStepToWithSpeed(float targetPrgs, float stepSpeed) {
    m_fTargetPrgs = kiln::Clamp01(targetPrgs);
    m_fStepSpeed = stepSpeed;
    tmpValue = 0;
    SetEnabled(true);
}

// From 0.25 to 0.75 with `second` at 2, the speed is 0.5 / 2 = 0.25, so the share needs 4 seconds
// to reach 1.
void AutoProgress::AutoStepToWithDuration(float targetPrgs, float second) {
    constexpr float kShortestStep = 0.05f;
    m_fTargetPrgs = kiln::Clamp01(targetPrgs);
    startValue = CurPrgs();
    // The early return also keeps the division below away from zero seconds.
    if (second < kShortestStep) return SetCurPrgs(targetPrgs);
    AutoStepToWithSpeed(targetPrgs, std::abs(m_fTargetPrgs - startValue) / second);
}

void AutoProgress::OnUpdate() {
    // Arrival is noticed in the update after it was drawn, by an exact comparison with the value
    // read back from the display.
    if (CurPrgs() == m_fTargetPrgs) return SetEnabled(false);
    tmpValue += m_fStepSpeed * kiln::Time::Delta();
    SetCurPrgs(kiln::Lerp(startValue, m_fTargetPrgs, tmpValue));
}

void AutoProgress::Describe(kiln::Class<AutoProgress>& type) {
    type.Summary(
            "Glides the slider or the filled image on its object toward a target in 0..1, and disables itself on "
            "arriving.")
        .Stored("m_Slider", &AutoProgress::m_Slider)
        .Stored("m_Image", &AutoProgress::m_Image)
        .Property("CurPrgs", &AutoProgress::CurPrgs, &AutoProgress::SetCurPrgs)
        .Doc("The progress shown, from 0 to 1, on the slider or else the filled image; setting it shows it at once.")
        .Field("TargetPrgs", &AutoProgress::m_fTargetPrgs)
        .Doc("The progress the display glides toward, from 0 to 1.")
        .Field("StepSpeed", &AutoProgress::m_fStepSpeed)
        .Doc("The share of the step done each second.")
        .Method("AutoStepToWithSpeed", &AutoProgress::AutoStepToWithSpeed)
        .Doc("Takes 1 / `stepSpeed` seconds, from where the last timed step began.", {"targetPrgs", "stepSpeed"})
        .Method("AutoStepToWithDruation", &AutoProgress::AutoStepToWithDuration)
        .Doc("`second` is stretched by one over the distance: half the bar takes twice as long. Next to no time jumps.",
             {"targetPrgs", "second"});
}

KILN_CLASS(AutoProgress, kiln::Behaviour);

}  // namespace zib
