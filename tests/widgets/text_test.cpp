/*
 * Feeds texts and a countdown with bound values and commands from Lua, then checks the string
 * shown or the colours on the screen. Text cases build their own widgets, while the countdown
 * cases share a fixture that reads its hour, minute and second texts back as one string. Timed
 * behaviour is checked by stepping frames between the command and the assertion.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(WidgetTest, TextsShowNumbersAndAreCutAtWholeCharacters) {
    // With `LimitWidth` on, five Chinese characters are kept and six become four and '...', so the
    // cut falls between characters and not inside their UTF-8 bytes. Binding `Size` to 1 leaves
    // room for the dots alone.
    Open(R"({"name": "Text", "rect": {}, "components": [{"type": "UIText", "fontSize": 20, "LimitWidth": true}]},
            {"name": "Sdf", "rect": {}, "components": [{"type": "UISdfText"}]})");
    Lua(R"(
        text = Widget('Text', UIText)
        local sdf = Widget('Sdf', UISdfText)
        for given, shown in pairs({short = 'short', ['一二三四五'] = '一二三四五', ['一二三四五六'] = '一二三四...'}) do
            Bind(0, 'Text'):SetValue(given)
            assert(text.text == shown, text.text)
        end
        Bind(0, 'Size'):SetValue(1, 100)
        Bind(0, 'Text'):SetValue('anything')
        assert(text.text == '...')

        for key, widget in pairs({[0] = text, sdf}) do
            Bind(key, 'TextFloat'):SetValue(0.1)
            assert(widget.text == '0.1')
        end

        text.resizeTextForBestFit = true
        Command(0, UITextCMDType.BestFitSize, 50, 8)
        Command(0, UITextCMDType.FontSize, 31)
        assert(text.fontSize == 31 and text.resizeTextMaxSize == 31 and text.resizeTextMinSize == 8)
        Command(0, UITextCMDType.ScrollNum, 900, 0, 5)
        Command(0, UITextCMDType.ScrollNum, 0, 100, 1)
    )");
    // The second ScrollNum replaces the first. After 0.3 of its one second the count from 0 to 100
    // has two digits, whereas the count from 900 over five seconds would still have three. A
    // further second takes it past its end, where it must rest on exactly 100.
    StepSeconds(0.3f);
    Lua("assert(text.text:match('^%d%d$'), text.text)");
    StepSeconds(1);
    Lua("assert(text.text == '100')");
}

TEST_F(WidgetTest, OutlineCommandsRestyleATextThatIsAlreadyDrawn) {
    Open(
        R"({"name": "Text", "rect": {"sizeDelta": [400, 200]}, "components": [{"type": "UIText", "text": "Zib", "fontSize": 90},
                {"type": "ThickOutlineOpt", "OutlineWidth": 2}, {"type": "ThickOutlineOptShadow", "enabled": false}]})");
    // The Step between script and capture is what draws the restyled text; without it the picture
    // would still show the previous style.
    const auto pixelsAfter = [&](std::string_view script) {
        Lua(script);
        Step();
        return Pixels::OfScreen();
    };
    Lua("Widget('Text', UIText) CMD = UITextCMDType");
    // The arguments are the switch, red, green, blue and the width. This count at width 2 is the
    // yardstick for the later ones.
    const int thin = pixelsAfter("Command(0, CMD.ThickOutline, true, 1, 0, 0, 2)").Count(kRed);
    EXPECT_GT(thin, 100);
    // An unreadable colour string logs an error and leaves the outline red, not the blue given in
    // numbers, yet the width of 5 is still applied, so the red area grows.
    EXPECT_GT(pixelsAfter("Command(0, CMD.ThickOutline, true, 0, 0, 1, 5, 'nonsense')").Count(kRed), thin);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cant parse colorStr: nonsense")));
    // A readable colour string wins over the numbers: blue is passed, green is drawn.
    EXPECT_GT(pixelsAfter("Command(0, CMD.ThickOutlineShadow, true, 0, 0, 1, 20, -20, '00FF00')").Count(kGreen), 100);
    // The number 0 switches the outline off, although 0 counts as true in Lua, and so does leaving
    // the argument out for the shadow.
    const Pixels plain = pixelsAfter("Command(0, CMD.EnableThickOutline, 0) Command(0, CMD.EnableThickOutlineShadow)");
    EXPECT_EQ(plain.Count(kRed) + plain.Count(kGreen), 0);
    // Switched off, it still takes the width, and shows it when it is switched on again.
    EXPECT_EQ(pixelsAfter("Command(0, CMD.ThickOutline, false, 0, 1, 0, 1)").Count(kRed), 0);
    EXPECT_LT(pixelsAfter("Command(0, CMD.EnableThickOutline, true)").Count(kRed), thin);
}

class CountDownTest : public WidgetTest {
protected:
    void SetUp() override {
        Open(R"({"name": "Clock", "rect": {},
            "components": [{"type": "UICountDownComponent", "m_HourText": "#Clock/H", "m_MinuteText": "#Clock/M", "m_SecondText": "#Clock/S"}],
            "children": [{"name": "H", "rect": {}, "components": [{"type": "Text"}]},
                         {"name": "M", "rect": {}, "components": [{"type": "Text"}]},
                         {"name": "S", "rect": {}, "components": [{"type": "Text"}]}]})");
        Lua("clock = Widget('Clock', UICountDownComponent) CMD = UICountDownCMDType");
    }

    // Joins the texts in the order H, M, S. Under an hour the hour text drops out, so 60 seconds
    // gives '01:00'. An inactive clock reads as 'hidden'.
    std::string Shown() {
        return Lua(R"(
            local shown = {}
            for _, text in ipairs(clock:GetComponentsInChildren(Text)) do shown[#shown + 1] = text.text end
            return clock.gameObject.activeSelf and table.concat(shown, ':') or 'hidden'
        )")
            .ToString();
    }
};

TEST_F(CountDownTest, ShowsRealTimeLeft) {
    // 3725 is 3600 + 2 * 60 + 5, and hours may run past two digits. The order matters: 60 follows
    // 0 to show that a hidden clock comes back, and it leaves a minute running for the steps
    // below.
    for (const auto& [seconds, shown] :
         {std::pair(360000, "100:00:00"), {3725, "01:02:05"}, {0, "hidden"}, {60, "01:00"}}) {
        Lua(kiln::Format("Bind(0, 'CountDown'):SetValue({0})", seconds));
        EXPECT_EQ(Shown(), shown);
    }
    Lua("Time.timeScale = 0.5");
    // At 60 frames a second, 630 steps are 10.5 seconds, which leaves 49.5 and shows 49. Counted
    // in scaled time it would be 5.25 seconds and show 54.
    Step(630);
    EXPECT_EQ(Shown(), "00:49");
    Lua("Command(0, CMD.Stop)");
    Step(200);
    EXPECT_EQ(Shown(), "00:49");
}

TEST_F(CountDownTest, CallsBackOnceAndCanBeRestartedFromThere) {
    // Restarting from inside the callback works only if the finished countdown does not clear the
    // new one afterwards. Four seconds is well past both countdowns, so a callback that repeated
    // would add a word.
    Lua(R"(Command(0, CMD.Start, 1, function()
        Note('first')
        Command(0, CMD.Start, 1, function() Note('second') end)
    end))");
    StepSeconds(4);
    EXPECT_EQ(Heard(), "first second");

    // Destroying the window before the second is up must also drop the pending callback.
    Lua("Command(0, CMD.Start, 1, function() Note('too late') end) Object.Destroy(window)");
    StepSeconds(2);
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace zib::test
