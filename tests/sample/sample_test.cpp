/*
 * Runs the sample program from a temporary installation and judges it from outside, by its exit
 * status, its printed lines and the pixels of a screenshot. A test starts from the sample's files,
 * a map from path to content, edits some of them where it needs another window, rule or mistake,
 * installs the result and runs it. Most runs use a fixed time step, a set number of frames and
 * often recorded input, so that a line or a pixel can be expected exactly. What the program saves
 * stays with its installation, so runs that share one build on each other.
 */
#include <thread>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "support/pixels/pixels.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// These repeat colours that the sample itself draws, so a change of its palette has to be made
// here as well.
constexpr kiln::Color32 kBackground{0x14, 0x1A, 0x2E};
constexpr kiln::Color32 kSun{255, 232, 170};
constexpr kiln::Color32 kOutline{0x1B, 0x21, 0x40};
constexpr kiln::Color32 kBarFill{0xF5, 0xB0, 0x5C};
constexpr kiln::Color32 kSpark{0xFF, 0x7A, 0x45};

// The clicks come 30 frames apart, which the stepped clock makes 0.48 s: past the buttons' default cool-down of 0.4 s.
TEST(Sample, CountsItsClicksAcrossRunsAndShowsThem) {
    const Installation app(Installation::Sample());
    const std::string screenshot = app.Directory() / "screenshot.png";
    // Both calls run the same installation, which is what lets the second one find the count that
    // the first one saved.
    const auto clickThreeTimes = [&] {
        const auto [status, output] = app.Run({"--fixed-delta", "0.016", "--frames", "185", "--screenshot", screenshot,
                                               "--input", Installation::SampleFolder() + "/clicks.json"});
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, Not(ContainsRegex("\\[(Error|Exception|Assert)\\]")));
        return output;
    };
    // Three clicks take the count from 0 to 3. The second run prints the saved 3 before its first
    // click and ends at 6.
    EXPECT_THAT(clickThreeTimes(), HasSubstr("Hello, Zib\nClicks: 0\nClicks: 1\nClicks: 2\nClicks: 3\n"));
    EXPECT_THAT(clickThreeTimes(), HasSubstr("Hello, Zib\nClicks: 3\nClicks: 4\nClicks: 5\nClicks: 6\n"));

    // The second run wrote its screenshot to the same path, so the pixels below show the state
    // after six clicks.
    const Pixels pixels = Pixels::OfFile(screenshot);
    EXPECT_THAT(pixels.At(100, 100), IsColor(kBackground));
    EXPECT_THAT(pixels.At(750, 500), IsColor(kSun));
    EXPECT_GT(pixels.Count(kOutline), 2000);
    EXPECT_GT(pixels.Count(kSpark), 200);
    // The bar is expected at 0.6 of 560 pixels, which is 336, and passes with a width from 324 to
    // 348.
    EXPECT_NEAR(pixels.BoundsOf(kBarFill).width, 560 * 0.6, 12);
}

// A window of the sample's kind. One button lists a click and an event that the view has no method for; the other a
// press and a release, which arrive under one key, so the first method hears both. A part loaded below the stage's
// canvas has to be seen without help from `LoadCompOkCallback`.
TEST(Sample, ConnectsEveryEventOfAWidgetAndShowsLoadedParts) {
    Installation::Files files = Installation::Sample();
    // The number in each binding is the widget's place in BindElements: 0 for Button, 1 for Pair.
    // The two buttons are 100 high with their centres 205 to either side of the middle, which
    // leaves the span from -155 to 155 free for the square that the script loads.
    files["Assets/Res/UI/Probe.prefab"] = R"({"name": "Probe", "rect": {},
        "components": [{"type": "UIFoundation", "MetaArray": ["#:UIMeta"]},
                       {"type": "UIMeta", "BindElements": ["#Button:UIButton", "#Pair:UIButton"]}],
        "children": [
          {"name": "Button", "rect": {"anchoredPosition": [0, -205], "sizeDelta": [400, 100]},
           "components": [{"type": "Image"}, {"type": "UIButton", "clickCd": 0, "BindMeta": "#", "m_UIBindInfo":
             [["OnClick", 0, "Click"], ["OnToggle", 0, "OnValueChange"]]}]},
          {"name": "Pair", "rect": {"anchoredPosition": [0, 205], "sizeDelta": [400, 100]},
           "components": [{"type": "Image"}, {"type": "UIButton", "BindMeta": "#", "m_UIBindInfo":
             [["OnPress", 1, "OnPointerDown"], ["OnRelease", 1, "OnPointerUp"]]}]}]})";
    // With raycastTarget off the square takes no pointer events, so it cannot swallow a click
    // meant for a button.
    files["Assets/Res/UI/Square.prefab"] = R"({"name": "Square", "rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "Image", "color": "#FF0000", "raycastTarget": false}]})";
    // This replaces the sample's own start script, so Probe opens in place of the usual windows.
    // Probe has no OnToggle on purpose, and does have OnRelease, so the two complaints expected
    // below have different causes: a method that is absent, and a key that is already taken. The
    // function returned at the end turns true once the window has opened.
    files["lua/Loader.lua"] = R"(
        local Windows = require "Windows"
        function GetAndroidQualityLevel() return QualityLevel.High end
        local Probe = {path = "Assets/Res/UI/Probe.prefab"}
        function Probe:OnOpen()
            UIManager.LoadComponent(1, 1, UIManager.Instance.CommonUIRoot.gameObject, "Assets/Res/UI/Square.prefab",
                "probe", function(ok) print("square", ok) end)
        end
        function Probe:OnPress() print("press") end
        function Probe:OnRelease() print("release") end
        function Probe:OnClick(button) print("click " .. button.name) end
        local isOpen = false
        Windows.Init(function()
            Windows.Open(Probe, function()
                Zidare.DoFadeZidareUI()
                isOpen = true
            end)
        end)
        return function() return isOpen end)";
    const Installation app(files);
    const std::string screenshot = app.Directory() / "screenshot.png";
    const auto [status, output] = app.Run({"--fixed-delta", "0.016", "--frames", "185", "--screenshot", screenshot,
                                           "--input", Installation::SampleFolder() + "/clicks.json"});
    // The two bindings that could not be connected are reported in the output, but do not make the
    // program fail.
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("Probe.prefab: Button: \"OnToggle\" is not connected: the view has no method"));
    EXPECT_THAT(output, HasSubstr("Probe.prefab: Pair: \"OnRelease\" is not connected: \"OnPress\" hears all"));
    // Lua's print puts a tab between its arguments, hence the tab after "square". The part is
    // loaded before the first click, and the three clicks reach OnClick one by one although its
    // widget also lists an event that failed to connect.
    EXPECT_THAT(output, HasSubstr("square\ttrue\nclick Button\nclick Button\nclick Button\n"));
    EXPECT_THAT(Pixels::OfFile(screenshot).At(640, 360), IsColor(kiln::Color32{255, 0, 0}));
}

// The Play button opens the card table, where the input plays the local seat: a drag, clicks on cards and on the pile.
// The other seats choose through the sample's tree until one of them has no card left.
TEST(Sample, PlaysAShortGameAtTheTableToItsEnd) {
    const Installation app(Installation::Sample());
    const std::string screenshot = app.Directory() / "table.png";
    // 2900 frames of 0.016 s give the game 46.4 s of its own time, which has to last until the
    // winner's timeline has been shown.
    const auto [status, output] = app.Run({"--fixed-delta", "0.016", "--frames", "2900", "--screenshot", screenshot,
                                           "--input", Installation::SampleFolder() + "/table.json"});
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, Not(ContainsRegex("\\[(Error|Exception|Assert)\\]")));
    EXPECT_THAT(output, HasSubstr("Clicks: 0\nOnStateAnimEnd nil\nYou play 419\nOnStateAnimEnd 1\n"))
        << "the first card, dragged";
    EXPECT_THAT(output, HasSubstr("You draw\nOnStateAnimEnd 2 1\n"));
    EXPECT_THAT(output, HasSubstr("North play 215\nOnStateAnimEnd 1\nWinner: North\n"));
    const auto count = [&](std::string_view line) {
        size_t n = 0;
        // The search goes on one character after each match, so lines that follow each other
        // directly are all counted.
        for (size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) ++n;
        return n;
    };
    // The line break is part of the pattern, and the digit follows the name directly, so the line
    // for a draw, "OnStateAnimEnd 2 1", is not counted as a landing. The leading space in " play "
    // and " draw" makes the count cover whichever seat is named before it.
    EXPECT_EQ(count(" play "), count("OnStateAnimEnd 1\n")) << "every played card reports its landing";
    EXPECT_EQ(count(" draw\n"), count("OnStateAnimEnd 2 1\n")) << "and every draw its end";
    EXPECT_THAT(output, HasSubstr("Winner: North\nFinish shown\n"))
        << "the finish timeline's step speaks to the scripts";
    EXPECT_GT(count("Colour shown\n"), 0) << "so does the timeline of a change of colour";

    const Pixels pixels = Pixels::OfFile(screenshot);
    constexpr kiln::Color32 kFelt{0x1E, 0x5E, 0x3A};
    constexpr kiln::Color32 kRed{214, 48, 49};
    constexpr kiln::Color32 kYellow{240, 196, 25};
    EXPECT_THAT(pixels.At(200, 500), IsColor(kFelt));
    // The felt shows at this point because no card covers it any more.
    EXPECT_THAT(pixels.At(640, 660), IsColor(kFelt)) << "North's hand is empty";
    EXPECT_GT(pixels.Count(kRed), 3000) << "the local hand keeps a red 4 and a red 6";
    EXPECT_THAT(pixels.At(705, 340), IsColor(kYellow)) << "the last card, a yellow 5, tops the pile";
}

TEST(Sample, TheOtherSeatsChooseThroughTheSamplesTree) {
    Installation::Files files = Installation::Sample();
    // A tree whose root is a single draw task leaves the seats no choice, so East and North must
    // both draw after the first local card. That shows that the file decides, and not a rule built
    // into the program.
    files["Assets/Res/Bots/Bot.tree"] = R"({"name": "Drawer", "root": "draw", "tasks": {
        "draw": {"kind": "ZibPlayDoDrawCard"}}})";
    const Installation app(files);
    const auto [status, output] =
        app.Run({"--fixed-delta", "0.016", "--frames", "400", "--input", Installation::SampleFolder() + "/table.json"});
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("You play 419\nOnStateAnimEnd 1\nEast draw\nOnStateAnimEnd 2 1\nNorth draw\n"));
}

// The table opened at once over a deal of more cards than the sample gives, and each card of the local hand measured
// against the screen and the table's panels once the hand has risen for the first turn.
TEST(Sample, ALargeLocalHandStaysOnScreenAndClearOfThePanels) {
    // A box is its left, bottom, right and top edge. It starts inside out, from infinities, so the
    // first corner sets all four and the others widen it. Overlap compares strictly, so a card
    // whose edge merely touches a panel at 100 is no fault, and Within accepts a card that ends
    // exactly at the screen's edge. The wrapped BeginTurn calls the table's own first and measures
    // in a later tick, when the hand has had time to rise. One card can add several faults, one
    // for the screen and one for each panel.
    constexpr std::string_view kLoader = R"(
        local Windows = require "Windows"
        local TableView = require "TableView"
        function GetAndroidQualityLevel() return QualityLevel.High end

        -- A box in the table's space, which is the screen's, with its origin at the centre.
        local function Box(space, transform)
            local box = {math.huge, math.huge, -math.huge, -math.huge}
            for _, corner in ipairs(transform:GetWorldCorners()) do
                local point = space:InverseTransformPoint(corner)
                box = {math.min(box[1], point.x), math.min(box[2], point.y),
                       math.max(box[3], point.x), math.max(box[4], point.y)}
            end
            return box
        end
        local function Overlap(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end
        local function Within(a, b) return a[1] >= b[1] and a[2] >= b[2] and a[3] <= b[3] and a[4] <= b[4] end

        local begin = TableView.BeginTurn
        function TableView:BeginTurn()
            begin(self)
            TickMgr.RegisterTick(function()
                local space = self.mgr.transform
                local screen = Box(space, space)
                local cards = self.hands[1]:GetHandCard()
                local faults = 0
                for _, card in ipairs(cards) do
                    local box = Box(space, card.transform)
                    if not Within(box, screen) then
                        faults = faults + 1
                        print(string.format("card %d leaves the screen", card.CardInfo.CardType))
                    end
                    for _, name in ipairs({"View1", "View2", "View3", "View4", "Ring", "Status"}) do
                        if Overlap(box, Box(space, space:Find(name))) then
                            faults = faults + 1
                            print(string.format("card %d lies on %s", card.CardInfo.CardType, name))
                        end
                    end
                end
                print(string.format("a hand of %d, %d faults", #cards, faults))
            end, 700, EnumTickType.Once)
        end

        local isOpen = false
        Windows.Init(function()
            Windows.Open(TableView, function()
                Zidare.DoFadeZidareUI()
                isOpen = true
            end)
        end)
        return function() return isOpen end)";
    for (const int dealt : {12, 15}) {
        Installation::Files files = Installation::Sample();
        files["lua/Loader.lua"] = kLoader;
        std::string& rules = files["lua/TableRules.lua"];
        // The value list is matched in full so that only its last number, the cards dealt,
        // changes: 7 becomes 12 or 15.
        rules = kiln::ReplaceAll(rules, "COPIES, DEALT = 4, 10, 2, 7",
                                 kiln::Format("COPIES, DEALT = 4, 10, 2, {0}", dealt));
        const Installation app(files);
        const auto [status, output] = app.Run({"--fixed-delta", "0.016", "--frames", "300"});
        EXPECT_EQ(status, 0) << output;
        // The line names the number of cards, so the test also fails if the edit of the rules did
        // not take effect.
        EXPECT_THAT(output, HasSubstr(kiln::Format("a hand of {0}, 0 faults", dealt))) << output;
    }
}

// A replay depends on its input and the moment it names: the second run, with busy threads beside it, shows the same
// screen and prints the same lines as the first. The clicks' screenshot shows the welcome window's count-down and
// sparks, the table's the game's end.
TEST(Sample, ItsReplaysAreTheSameOnABusyMachine) {
    const auto replay = [] {
        std::vector<std::string> seen;
        for (const auto& [input, frames] : {std::pair("clicks", "185"), std::pair("table", "2900")}) {
            // A new installation for each replay starts without saved clicks. In a shared one the
            // second replay would count on from 3 and print other lines.
            const Installation app(Installation::Sample());
            const std::string screenshot = app.Directory() / "shot.png";
            const auto [status, output] =
                app.Run({"--fixed-delta", "0.016", "--clock", "2026-01-01T00:00:00Z", "--frames", frames,
                         "--screenshot", screenshot, "--input", Installation::SampleFolder() + "/" + input + ".json"});
            EXPECT_EQ(status, 0) << output;
            // Each replay adds two entries, its output and then its screenshot's bytes, so outputs
            // stand at 0 and 2 and screenshots at 1 and 3.
            seen.insert(seen.end(), {output, kiln::ReadFile(screenshot)});
        }
        return seen;
    };
    const std::vector<std::string> first = replay();

    // As many as the loading threads, the worker and the main thread together, and no more on a shared machine.
    constexpr int kBusyThreads = 4;
    // A jthread asks its thread to stop and joins it when destroyed, so clearing the vector ends
    // the load, and so does leaving the test early.
    std::vector<std::jthread> spinners;
    for (int i = 0; i < kBusyThreads; ++i) {
        spinners.emplace_back([](const std::stop_token& stop) {
            // The counter is volatile so that the loop's work cannot be optimised away. It is
            // written as an assignment because C++20 deprecates ++ on a volatile.
            for (volatile uint64_t spins = 0; !stop.stop_requested();) spins = spins + 1;
        });
    }
    const std::vector<std::string> second = replay();
    spinners.clear();

    // The loop below indexes both lists by the first one's size, so it must not start if they
    // differ.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); i += 2) {
        EXPECT_EQ(first[i], second[i]);
        // The comparison is made inside EXPECT_TRUE so that a difference does not print the bytes
        // of two whole images.
        EXPECT_TRUE(first[i + 1] == second[i + 1]) << "the screenshots differ, replay " << i / 2;
    }
}

/// The sample, edited as the README's example edits it: a line of text under "hint", at `key` in the binding lists.
Installation::Files WithHint(int key) {
    Installation::Files files = Installation::Sample();
    std::string& window = files["Assets/Res/UI/Welcome.prefab"];
    // Hint goes to the end of the list, at place 7, so the widgets before it keep their places and
    // their bindings stay right.
    window = kiln::ReplaceAll(window, "\"#Table:UIButton\"]", "\"#Table:UIButton\", \"#Hint:UIText\"]");
    // The new widget is put before the file's last closing bracket, as one more element of the
    // list that ends there, hence the leading comma. Braces are doubled because Format reads
    // single ones as placeholders.
    window.insert(window.rfind(']'), kiln::Format(R"(, {{"name": "Hint", "rect": {{"sizeDelta": [560, 30]}},
        "components": [{{"type": "UIText", "BindMeta": "#", "m_UIBindInfo": [["hint", {0}, "Text"]]}}]}})",
                                                  key));
    std::string& view = files["lua/Welcome.lua"];
    view = kiln::ReplaceAll(view, "function Welcome:OnOpen()\n",
                            "function Welcome:OnOpen()\n    self.hint:SetValue('saved')\n");
    return files;
}

TEST(Sample, AScriptWritersMistakesNameTheWindowTheWidgetAndWhatWasAskedFor) {
    Installation::Files misspelt = Installation::Sample();
    misspelt["lua/Welcome.lua"] = kiln::ReplaceAll(misspelt["lua/Welcome.lua"], "UI/Hills.png", "UI/hils.png");
    // The first case is the control: with the right key 7 the edited window opens and counts as
    // usual. With 8 widgets the places run from 0 to 7, so 9 lies past the end, while 5 exists but
    // belongs to another widget, and each gets its own message.
    const std::pair<Installation::Files, const char*> cases[] = {
        {WithHint(7), "Clicks: 0\n"},
        {WithHint(9),
         "[Error] Welcome(Clone): Hint binds \"hint\" to the key 9, but stands at 7 in BindElements, and 9 "
         "is past the end of its 8 widgets\n"},
        {WithHint(5),
         "[Error] Welcome(Clone): Hint binds \"hint\" to the key 5, but stands at 7 in BindElements, and 5 "
         "is the place of Button\n"},
        {misspelt, "[Exception] Stage(Clone)/Canvas/Welcome(Clone)/Picture: \"UI/hils.png\" cannot be loaded: "},
    };
    for (const auto& [files, line] : cases) EXPECT_THAT(Installation(files).Run().output, HasSubstr(line));
}

}  // namespace
}  // namespace zib::test
