/*
 * Tests two components that write numbers into a text: one counts from a start to an end, the
 * other shows random numbers for a while. The tests step time by fixed amounts and read the label
 * between steps. Callbacks are noted by name and read with Heard(), which hands out each note
 * once.
 */
#include "widget_test.h"

namespace zib::test {
namespace {

class NumberEffectsTest : public WidgetTest {
protected:
    void SetUp() override {
        window = Show(R"({"name": "Numbers", "rect": {}, "children": [
            {"name": "Jump", "rect": {}, "components": [{"type": "Text"}, {"type": "UGUINumJump", "enabled": false}]},
            {"name": "Random", "rect": {}, "components": [{"type": "Text"}, {"type": "UGUIRandomNum"}]}]})");
        // Finished(name) makes a callback that notes the name with the flag it gets, as in
        // "second:true".
        Lua(R"(
            function Find(path, class) return window.transform:Find(path):GetComponent(class) end
            jump = Find('Jump', UGUINumJump)
            label = Find('Jump', Text)
            function Finished(name) return function(done) Note(name, done) end end
        )");
    }
};

TEST_F(NumberEffectsTest, LargeNumbersShortenWithTheirSign) {
    // Below 10000 the number is written out with a comma. Thousands are cut, so 123456 gives
    // 123.4K, while millions are rounded, so 99999999 gives 100.0M. Past 999900000 the text stops
    // at 999.9M+. The last case is the lowest 32 bit integer, which has no positive counterpart of
    // that size.
    Lua(R"(
        for _, case in ipairs {
            {999, '999'}, {-999, '-999'}, {1000, '1,000'}, {-5000, '-5,000'}, {9999, '9,999'}, {10000, '10.0K'},
            {123456, '123.4K'}, {999999, '999.9K'}, {1000000, '1.0M'}, {12345678, '12.3M'}, {-12345678, '-12.3M'},
            {99999999, '100.0M'}, {999900000, '999.9M'}, {999900001, '999.9M+'}, {-2147483648, '-999.9M+'},
        } do
            local shown = UGUINumJump.OptimizeNumber(case[1])
            assert(shown == case[2], case[1] .. ' shows ' .. shown)
        end
        UGUINumJump.LuaOptimizeNumber = function(n) return 'n' .. n end
        assert(UGUINumJump.OptimizeNumber(5) == 'n5')
        UGUINumJump.LuaOptimizeNumber = nil
    )");
}

TEST_F(NumberEffectsTest, ACountEndsOnItsNumberAndCallsBackOnceEvenWhenItStartsTheNext) {
    Lua(R"(
        jump:Play(0, 100, 2, '', function(done)
            Note('first', done)
            jump:Play(100, 110, 1, '{0:D4}', Finished('second'), true)
        end, false)
    )");
    Step(1, 1);
    EXPECT_EQ(Lua("return label.text").ToString(), "50");
    // This makes 2.5 seconds for a count of 2, yet the label stops at 100. The callback starts the
    // second count within this step.
    Step(1, 1.5f);
    EXPECT_EQ(Lua("return label.text").ToString(), "100");
    EXPECT_EQ(Heard(), "first:true");
    // Half of the second count gives 105, so the extra 0.5 seconds of the first were not carried
    // over.
    Step(1, 0.5f);
    EXPECT_EQ(Lua("return label.text").ToString(), "0105") << "shortening is only for large numbers";
    Step(1, 0.5f);
    EXPECT_EQ(Heard(), "second:true");
    Step(3);
    EXPECT_EQ(Heard(), "");
    Lua(R"(
        assert(label.text == '0110' and not jump.enabled)
        jump:Play(0, -20000, 1, '', nil, true)
        jump.ignoreTimeScale = true
        Time.timeScale = 0
    )");
    // Game time stands still here, so the count can only end by running on unscaled time.
    Step(1, 1);
    EXPECT_EQ(Lua("return label.text").ToString(), "-20.0K");
}

TEST_F(NumberEffectsTest, RandomNumbersStayInTheirRangeForTheirTime) {
    Lua("random = Find('Random', UGUIRandomNum) random:RandomNum(1, 5, 8)");
    std::set<std::string> shown;
    // 30 frames of 0.03 seconds make 0.9, still within the 1 second asked for. The upper bound of
    // 8 is never shown.
    for (int frame = 0; frame < 30; ++frame) {
        Step(1, 0.03f);
        shown.insert(Lua("return Find('Random', Text).text").ToString());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"5", "6", "7"}));
    // Passes the end at 1 second, after which the last number has to stay.
    Step(1, 0.2f);
    const std::string last = Lua("return Find('Random', Text).text").ToString();
    Step(5);
    EXPECT_EQ(Lua("return Find('Random', Text).text").ToString(), last);
}

}  // namespace
}  // namespace zib::test
