/*
 * Sets values on progress components that share one object, Full, and checks what reaches the
 * image Front, the marker Knob and the text Label. Lua scripts set a value directly or through a
 * binding, the test steps time, and more Lua reads the result. The last test builds its own
 * inactive object instead, because it is about what happens before waking.
 */
#include "widget_test.h"

namespace zib::test {
namespace {

class ProgressTest : public WidgetTest {
protected:
    void SetUp() override {
        Open(R"({"name": "Label", "rect": {}, "components": [{"type": "Text"}]},
                {"name": "Knob", "rect": {}},
                {"name": "Front", "rect": {"anchoredPosition": [7, 0]}, "components": [{"type": "Image"}]},
                {"name": "Full", "rect": {"sizeDelta": [400, 30]}, "components": [
                    {"type": "UGUISlicedProgressBar", "progressBar": "#Front", "slider": "#Knob", "mMinWidth": 20, "mMaxWidth": 300},
                    {"type": "UIProgressBar", "uGUISlicedProgressBar": "#Full", "m_TextProgress": "#Label"},
                    {"type": "UIProgressNew", "FillRectTrans": "#Full", "MaskRectTrans": "#Front", "ProgressTxt": "#Label"},
                    {"type": "UIProgressRadial", "FillImage": "#Front", "NeedleRectTrans": "#Knob", "ProgressTxt": "#Label"},
                    {"type": "AutoProgress", "m_Image": "#Front", "enabled": false}]})");
        Lua("label, knob, image = Find('Label', Text), Find('Knob', Transform), Find('Front', Image) front = "
            "image.transform");
    }
};

// With a length range of 20 to 300, progress 0.01 would give 3 and is raised to 20, while 1.5 is
// held at 300. The knob sits at the length plus Front's own offset of 7. In Circle mode the fill
// changes and the width stays at the 300 left by the last case.
TEST_F(ProgressTest, ASlicedBarHasALeastLengthAndHidesItsKnobAtTheEnds) {
    Lua(R"(
        local bar = Find('Full', UGUISlicedProgressBar)
        for _, case in ipairs({{-0.2, 20, false}, {0.01, 20, true}, {0.5, 150, true}, {1.5, 300, false}}) do
            bar.Progress = case[1]
            Near(front.sizeDelta, Vector2(case[2], 100))
            Near(knob.localPosition.x, case[2] + 7)
            assert(knob.gameObject.activeSelf == case[3])
        end
        bar.type, bar.InitShowSlider = ProgressBarType.Circle, true
        bar.Progress = 0
        assert(image.fillAmount == 0 and front.sizeDelta.x == 300 and knob.gameObject.activeSelf)
    )");
}

TEST_F(ProgressTest, ABarCountsUpButNeverDown) {
    Lua("Widget('Full', UIProgressBar) Bind(0, 'Progress'):SetValue(2.9, 10, 5) Bind(0, "
        "'RefreshProgress'):SetValue(12, 10, 1)");
    // A straight climb from 2.9 to 10 is near 6.8 after 0.55 of its second, which the label shows
    // as 6.
    StepSeconds(0.55f);
    Lua("assert(label.text == '6/10')");
    StepSeconds(0.5f);
    // A lower value applies without a frame passing: 3 of 10 is 90 of 300.
    Lua("assert(label.text == '10/10') Bind(0, 'RefreshProgress'):SetValue(3, 10, 1) Near(front.sizeDelta.x, 90)");

    // Progress must cancel the climb to 9 begun just before it; the wait outlasts that climb. A
    // maximum of 0 counts as no progress, hence the least width of 20.
    Lua("Bind(0, 'RefreshProgress'):SetValue(9, 10, 1) Bind(0, 'Progress'):SetValue(1, 0, 0)");
    StepSeconds(1.1f);
    Lua("assert(label.text == '1/0') Near(front.sizeDelta.x, 20)");
}

TEST_F(ProgressTest, AMaskWidens) {
    Lua("Widget('Full', UIProgressNew) Bind(0, 'Progress'):SetValue(1, 0, 5) Near(front.sizeDelta, Vector2(0, 30))");
    // The label changes at once, the mask only with time, up to a quarter of Full's 400.
    Lua("Bind(0, 'RefreshProgress'):SetValue(1, 4, 1) assert(label.text == '1/4' and front.sizeDelta.x == 0)");
    StepSeconds(1.1f);
    Lua("Near(front.sizeDelta, Vector2(100, 30))");
}

TEST_F(ProgressTest, TheNeedleEndsInOnePlaceHoweverItGetsThere) {
    // A quarter turn clockwise is -90 degrees, read back as 270.
    Lua("Widget('Full', UIProgressRadial) Bind(0, 'Progress'):SetValue(1, 4, 0) Near(knob.localEulerAngles.z, 270)");
    Lua("Bind(0, 'RefreshProgress'):SetValue(-5, 4, 0) assert(label.text == '0/4') Bind(0, "
        "'RefreshProgress'):SetValue(1, 4, 1)");
    StepSeconds(1.1f);
    Lua("Near(knob.localEulerAngles.z, 270) Near(image.fillAmount, 0.25)");
    Lua("Bind(0, 'Progress'):SetValue(1, 0, 0) Near(image.fillAmount, 0) Near(knob.localEulerAngles.z, 0)");
}

TEST_F(ProgressTest, AutoProgressArrivesExactlyAndStops) {
    Lua(R"(
        auto = Find('Full', AutoProgress)
        auto:AutoStepToWithDruation(0.2, 0.04)
        assert(not auto.enabled)
        auto:AutoStepToWithDruation(0.7, 1)
    )");
    StepSeconds(1);
    // Midway between 0.2 and 0.7.
    Lua("Near(image.fillAmount, 0.45)");
    StepSeconds(1.1f);
    Lua("assert(auto.CurPrgs == auto.TargetPrgs and not auto.enabled)");
}

TEST_F(WidgetTest, AutoProgressKeepsAValueThatItIsGivenBeforeItWakes) {
    Open(
        R"({"name": "Bar", "active": false, "rect": {}, "components": [{"type": "Image"}, {"type": "AutoProgress"}]})");
    Lua("auto = Find('Bar', AutoProgress) auto:AutoStepToWithDruation(0.4, 0) auto.gameObject:SetActive(true)");
    Step(2);
    Lua("Near(Find('Bar', Image).fillAmount, 0.4) assert(not auto.enabled)");
}

}  // namespace
}  // namespace zib::test
