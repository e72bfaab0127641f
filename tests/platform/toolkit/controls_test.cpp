/*
 * Works the controls of a gallery by simulated mouse and keys, then checks their values, their
 * looks and the events they send. Events are noted by Lua listeners in one shared string, so the
 * order between several controls can be compared too. Positions are given as offsets from the
 * middle of a part, found by its path in the gallery. The scrolling tests share the same gallery
 * through a derived fixture.
 */
#include "platform/base/builtin.h"
#include "platform/device/window.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/controls/dropdown.h"
#include "platform/toolkit/controls/input_field.h"
#include "platform/toolkit/controls/scroll_rect.h"
#include "platform/toolkit/controls/slider.h"
#include "platform/toolkit/controls/toggle.h"
#include "toolkit_test.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every control, laid out by builtin/gallery.json on a screen of 480 by 480.
class ControlsTest : public ToolkitTest {
protected:
    // The size is set before the gallery is added, and a frame run after it, so that parts have
    // their places when a test asks. This is done in the constructor because ScrollTest binds a
    // reference to a part as its members are initialised, which is before SetUp.
    ControlsTest() {
        Screen::SetNativeSize(480, 480);
        gallery = Add(*BuiltinFile::Find("gallery.json"));
        Step();
    }

    // The path must exist, since the result is dereferenced unchecked.
    GameObject& Part(std::string_view path) const { return *gallery->FindChild(path); }

    template <class T>
    T& Get(std::string_view path) const {
        return *Part(path).GetComponent<T>();
    }

    /// The screen point that far from the part's middle.
    Vector2 At(std::string_view path, Vector2 offset = {}) const { return ScreenCenterOf(Part(path)) + offset; }

    // Runs 0.2 seconds of frames before it looks, so a held press or an open list goes on living
    // through the call.
    Color32 PixelAt(std::string_view path, Vector2 offset = {}) {
        StepSeconds(0.2f);
        const glm::ivec2 point(At(path, offset));
        return Pixels::OfScreen().At(point.x, point.y);
    }

    /// Has Lua note down what an event of a control reports.
    void Record(std::string_view path, std::string_view type, std::string_view event) {
        // Calls for several controls add to the same string. A report ends in a space, and an
        // event without a value is noted as nil.
        Lua(Format(R"(heard = heard or ""
                      it.transform:Find("{0}"):GetComponent({1}).{2}:AddListener(function(value)
                          heard = heard .. "{0}=" .. tostring(value) .. " "
                      end))",
                   path, type, event));
    }

    std::string Heard() { return Lua("local all = heard heard = '' return all").ToString(); }

    Handle<GameObject> gallery;
};

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhileInteractable) {
    // The first listener removes itself while the event is being sent. The click must still reach
    // the second, which gives 101, and the Return key then adds just 1.
    Lua(R"(clicks = 0
           local onClick = it.transform:Find("Button"):GetComponent(Button).onClick
           local function once() onClick:RemoveListener(once) clicks = clicks + 100 end
           onClick:AddListener(once)
           onClick:AddListener(function() clicks = clicks + 1 end))");
    const Vector2 edge(-90, 0);
    mouse.Press(At("Button"));
    EXPECT_THAT(PixelAt("Button", edge), IsColor(kRed));
    mouse.Release();
    mouse.PressKey(KeyCode::Return);
    EXPECT_EQ(Lua("return clicks").As<int>(), 102);
    // Takes the pointer off the button, which would otherwise not return to its normal colour.
    mouse.MoveTo({});
    EXPECT_THAT(PixelAt("Button", edge), IsColor(kWhite));

    gallery->AddComponent<CanvasGroup>()->SetInteractable(false);
    mouse.Click(Part("Button"));
    EXPECT_THAT(PixelAt("Button", edge), IsColor(kBlue));
    EXPECT_EQ(Lua("return clicks").As<int>(), 102);
}

TEST_F(ControlsTest, AToggleGroupKeepsExactlyOneOn) {
    Record("A", "Toggle", "onValueChanged");
    Record("B", "Toggle", "onValueChanged");
    mouse.Click(Part("B"));
    mouse.Click(Part("B"));
    // Toggle A, on at the start, reports before B. The second click on B reports nothing, as the
    // group does not let its last toggle go off.
    EXPECT_EQ(Heard(), "A=false B=true ");
    EXPECT_THAT(PixelAt("B/Mark"), IsColor(kGreen));
    EXPECT_THAT(PixelAt("A/Mark"), testing::Not(IsColor(kGreen)));

    // The second argument keeps this change silent, for A and also for B, which the group turns
    // off.
    Get<Toggle>("A").Set(true, false);
    EXPECT_FALSE(Get<Toggle>("B").IsOn());
    // From here on the click may turn A off and leave none on.
    Get<ToggleGroup>("").allowSwitchOff = true;
    mouse.Click(Part("A"));
    EXPECT_EQ(Heard(), "A=false ");
}

TEST_F(ControlsTest, ASliderJumpsToAPressAndKeepsItsGripOnTheHandle) {
    Slider& slider = Get<Slider>("Slider");
    mouse.Click(At("Slider", {50, 0}));
    // The track is 200 wide for values from 0 to 10: 50 right of the middle is 150 of 200, or 7.5.
    EXPECT_FLOAT_EQ(slider.GetValue(), 7.5f);
    EXPECT_FLOAT_EQ(Get<RectTransform>("Slider/Fill").GetRect().width, 150);
    // Gripped 6 beside its middle, the handle moves by the pointer's 4 to the left, which is 0.2
    // less. Had it jumped to the pointer, the value would be 7.6. The way upward does not count.
    mouse.Drag(At("Slider/Handle", {6, 0}), At("Slider/Handle", {2, 30}), 1);
    EXPECT_FLOAT_EQ(slider.GetValue(), 7.3f);

    Record("Slider", "Slider", "onValueChanged");
    // Rounds 7.3 to 7 at once and reports it, which is the first of the three reports below.
    slider.SetWholeNumbers(true);
    slider.SetDirection(TrackDirection::RightToLeft);
    // Counted from the right, the press lies at 102 of 200, so 5.1 becomes 5. The drag then ends
    // far beyond the track and stops at 0.
    mouse.Drag(At("Slider", {-2, 0}), At("Slider", {500, 0}), 1);
    EXPECT_EQ(Heard(), "Slider=7.0 Slider=5.0 Slider=0.0 ");
    EXPECT_THAT(At("Slider/Handle"), IsNear(At("Slider", {100, 0})));

    // Halves go to the even neighbour, up or down.
    for (const auto& [set, shown] : {std::pair(0.6f, 1.0f), {4.4f, 4.0f}, {2.5f, 2.0f}, {9.5f, 10.0f}}) {
        slider.SetValue(set);
        EXPECT_EQ(slider.GetValue(), shown) << set;
    }
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAnyClick) {
    Record("Dropdown", "Dropdown", "onValueChanged");
    Record("Button", "Button", "onClick");
    mouse.Click(Part("Dropdown"));
    EXPECT_THAT(PixelAt("Dropdown/Dropdown List/Content/Item 0/Mark"), IsColor(kGreen));
    mouse.Click(Part("Dropdown/Dropdown List/Content/Item 2"));
    EXPECT_EQ(Get<Text>("Dropdown/Caption").GetText(), "中文");

    // At the bottom of the screen it opens upward.
    Get<RectTransform>("Dropdown").SetAnchoredPosition({-120, -220});
    mouse.Click(Part("Dropdown"));
    EXPECT_GT(At("Dropdown/Dropdown List").y, At("Dropdown").y);
    // This click only closes the list. The button under it hears just the next one, hence a single
    // report from it.
    mouse.Click(Part("Button"));
    EXPECT_FALSE(gallery->FindChild("Dropdown/Dropdown List"));
    mouse.Click(Part("Button"));
    EXPECT_EQ(Heard(), "Dropdown=2 Button=nil ");
}

TEST_F(ControlsTest, AnInputFieldEditsByKeysPointerAndClipboard) {
    InputField& field = Get<InputField>("Input");
    Record("Input", "InputField", "onEndEdit");
    mouse.Type("unheard");
    mouse.Click(Part("Input"));
    // The text before the caret is traced through the next steps: one left and Backspace delete 好,
    // Shift with Home selects a你, the cut leaves c, and pasting at the end gives ca你.
    mouse.Type("a你好c");
    EXPECT_FALSE(Get<Text>("Input/Hint").Enabled());
    mouse.PressKey(KeyCode::LeftArrow);
    mouse.PressKey(KeyCode::Backspace);
    mouse.PressKey(KeyCode::Home, KeyCode::LeftShift);
    // Draws once while a selection is shown. The picture itself is not looked at.
    Pixels::OfScreen();
    mouse.PressKey(KeyCode::X, KeyCode::LeftControl);
    mouse.PressKey(KeyCode::End);
    mouse.PressKey(KeyCode::V, KeyCode::LeftControl);
    // A click at the left edge puts the caret before the first letter.
    mouse.Click(At("Input", {-95, 0}));
    mouse.Type("<b>");
    mouse.PressKey(KeyCode::Return);
    EXPECT_EQ(Heard(), "Input=<b>ca你 ");
    // Six characters with four corners each: the typed tag is shown as letters and not taken as
    // markup.
    EXPECT_EQ(Get<Text>("Input/Text").BuiltMesh().VertexCount(), 6 * 4);

    mouse.Drag(At("Input", {-95, 0}), At("Input", {95, 0}));
    mouse.Type("x");
    EXPECT_EQ(field.GetText(), "x");
    // Escape gives up the x, so the text from before this edit is what gets reported. The edit
    // after it changes nothing and reports the same text again.
    mouse.PressKey(KeyCode::Escape);
    mouse.Click(Part("Input"));
    mouse.Click({1, 1});
    EXPECT_EQ(Heard(), "Input=<b>ca你 Input=<b>ca你 ");
}

TEST_F(ControlsTest, AnInputFieldKeepsToItsRulesAndHidesAPassword) {
    using enum InputContentType;
    InputField& field = Get<InputField>("Input");
    field.characterLimit = 5;
    for (const auto& [type, shown] : {std::pair(Standard, "-1a.2"),
                                      {IntegerNumber, "-1234"},
                                      {DecimalNumber, "-1.23"},
                                      {Alphanumeric, "1a234"},
                                      {Password, "*****"}}) {
        field.contentType = type;
        // Characters that the type refuses do not use up the limit. As an integer, -1 is followed
        // by 2, 3 and 4 from further on, and as a decimal the second minus and the second point
        // are dropped.
        field.SetText("-1a\n.2-.345");
        EXPECT_EQ(Get<Text>("Input/Text").GetText(), shown);
    }
    // The type left over from the loop is the password, whose text must not get to the clipboard.
    mouse.Click(Part("Input"));
    mouse.PressKey(KeyCode::A, KeyCode::LeftControl);
    mouse.PressKey(KeyCode::C, KeyCode::LeftControl);
    EXPECT_THAT(Clipboard::Text(), IsEmpty());
}

TEST_F(ControlsTest, AShortcutCountsAlsoWhenItsKeysComeAndGoWithinOneFrame) {
    using enum InputEventType;
    Clipboard::SetText("pasted");
    mouse.Click(Part("Input"));
    // By the end of the frame Control is up again, so the shortcut works only if the keys are
    // taken in the order of their events.
    Input::Inject({.type = KeyDown, .key = KeyCode::LeftControl});
    Input::Inject({.type = KeyDown, .key = KeyCode::V});
    Input::Inject({.type = KeyUp, .key = KeyCode::LeftControl});
    Step();
    EXPECT_EQ(Get<InputField>("Input").GetText(), "pasted");
}

TEST_F(ControlsTest, AnInputFieldShowsThePartAroundTheCaret) {
    const Text& line = Get<Text>("Input/Text");
    mouse.Click(Part("Input"));
    mouse.Type("the start of a text that is far too long for its end");
    EXPECT_THAT(line.GetText(), testing::EndsWith("its end"));
    // The shown part has to fit the line, with one unit to spare.
    EXPECT_LE(line.PreferredWidth(), line.GetRectTransform().GetRect().width + 1);
    mouse.PressKey(KeyCode::Home);
    EXPECT_THAT(line.GetText(), testing::StartsWith("the start"));
    mouse.Click({1, 1});
    mouse.Click(At("Input", {-95, 0}));
    EXPECT_EQ(Get<InputField>("Input").CaretPosition(), 0) << "a click goes by what was shown before it";

    const Text& lines = Get<Text>("Notes/Text");
    mouse.Click(Part("Notes"));
    mouse.PressKey(KeyCode::A, KeyCode::LeftControl);
    mouse.Type("1\n2\n3");
    // In this field Return adds a line instead of ending the edit. That makes four lines, of which
    // the last two are shown.
    mouse.PressKey(KeyCode::Return);
    EXPECT_EQ(lines.GetText(), "3\n");
    // Three lines up from the empty fourth is the first, where the 0 goes before the 1 and the
    // view follows.
    for (int i = 0; i < 3; ++i) mouse.PressKey(KeyCode::UpArrow);
    mouse.Type("0");
    EXPECT_EQ(lines.GetText(), "01\n2");
    Pixels::OfScreen();
}

class ScrollTest : public ControlsTest {
protected:
    // Is 0 at the top and 400 at the end, the content's 600 less the 200 that show.
    float Scrolled() const { return Get<RectTransform>("Scroll/Content").AnchoredPosition().y; }

    /// 200 high, with content of 600.
    ScrollRect& scroll = Get<ScrollRect>("Scroll");
};

TEST_F(ScrollTest, TheContentFollowsADragAndCoastsToRest) {
    mouse.Press(At("Scroll"));
    mouse.MoveTo(At("Scroll", {0, 10}));
    mouse.MoveTo(At("Scroll", {30, 50}), 10);
    // The drag counts from where it began, at 10, so 50 gives 40. The 30 sideways are ignored.
    EXPECT_THAT(scroll.content->AnchoredPosition(), IsNear(Vector2(0, 40)));
    // Shifting the content during a drag must neither be undone by the next move nor count as
    // speed: 40 + 20 + 4 is 64, and the velocity is that of the 4 alone.
    scroll.ShiftContent({0, 20});
    mouse.MoveTo(At("Scroll", {30, 54}));
    EXPECT_NEAR(Scrolled(), 64, 0.01);
    EXPECT_NEAR(scroll.Velocity().y, 220, 20);
    mouse.Release();
    StepSeconds(4);
    EXPECT_NEAR(Scrolled(), 64 + 110, 15);
    EXPECT_EQ(scroll.Velocity(), Vector2());
}

TEST_F(ScrollTest, PastItsEndItResistsAndSpringsBackOrIsClamped) {
    mouse.Press(At("Scroll"));
    mouse.MoveTo(At("Scroll", {0, -110}), 11);
    // A pull of 110 past the top moves the content only about 43, which puts the normalized
    // position, 1 at the top, near 1.1.
    EXPECT_NEAR(Scrolled(), -43, 5);
    EXPECT_GT(scroll.VerticalNormalizedPosition(), 1.05f);
    mouse.Release();
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.02);

    scroll.movementType = ScrollRect::MovementType::Clamped;
    mouse.Drag(At("Scroll", {0, -90}), At("Scroll", {0, 200}), 5);
    StepSeconds(0.5f);
    // The drag covers at most 290, so the content coasts the rest of the way, and it stops dead at
    // the end instead of going past it.
    EXPECT_NEAR(Scrolled(), 400, 0.02);
    EXPECT_EQ(scroll.Velocity(), Vector2());
}

TEST_F(ScrollTest, TheWheelTheScrollbarAndCodeAllMoveItAndAreReportedOnce) {
    Step();
    std::vector<float> reported;
    scroll.onValueChanged.AddListener([&](Vector2 position) { reported.push_back(position.y); });
    // Two notches move 60 of the 400, which is 0.85. The 50 back are cut off at the top, 1.
    mouse.Scroll(At("Scroll"), {0, -2});
    mouse.Scroll(At("Scroll"), {0, 50});
    Lua("it.transform:Find('Scroll'):GetComponent(ScrollRect).verticalNormalizedPosition = 0.25");
    Step(3);
    EXPECT_FLOAT_EQ(Get<Scrollbar>("Bar").GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(Get<Scrollbar>("Bar").Size(), 1 / 3.0f);
    // Moving the whole gallery by a fraction of a pixel is not scrolling and must add no report.
    gallery->GetRectTransform().SetAnchoredPosition({0.3f, 0.7f});
    mouse.Drag(At("Bar/Handle"), At("Bar/Handle", {0, -100}), 1);
    EXPECT_THAT(reported, testing::Pointwise(testing::FloatNear(1e-4), {0.85f, 1.0f, 0.25f, 0.0f}));

    // Content that has just grown counts at once.
    Instantiate(*Part("Scroll/Content").Children().front(), scroll.content);
    scroll.SetVerticalNormalizedPosition(0);
    // The copied item makes the content 750 high, so its end is at 550, without a frame in
    // between.
    EXPECT_FLOAT_EQ(Scrolled(), 550);
    // The listener refers to the local list, which is gone before the fixture is torn down.
    scroll.onValueChanged.RemoveAllListeners();
}

}  // namespace
}  // namespace kiln::test
