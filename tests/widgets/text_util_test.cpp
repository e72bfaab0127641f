/*
 * Checks text helpers from Lua: node paths, script detection, name hashes, and whether a
 * translation fits its box and breaks in permitted places. The fixture offers three texts with
 * different sizing rules and a global `Check` that runs the fit test and the line-break test on
 * the same settings. A last case follows a text that adapts its own width from frame to frame.
 */
#include "widget_test.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextUtilTest : public WidgetTest {
protected:
    void SetUp() override {
        window = Show(R"({"name": "Root", "rect": {}, "children": [{"name": "Panel", "rect": {}, "children": [
            {"name": "Btn", "rect": {"sizeDelta": [300, 100]}, "components": [{"type": "Text", "fontSize": 30}]},
            {"name": "Fitted", "rect": {"sizeDelta": [50, 100]},
                "components": [{"type": "Text", "fontSize": 30, "horizontalOverflow": "Overflow"},
                {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]},
            {"name": "Shrunk", "rect": {"sizeDelta": [500, 40]}, "components": [{"type": "Text", "text": "Hi"},
                {"type": "TextAutoShrunk"}]}]}]})");
        // `Check` sets the wrap mode and the string before it asks for the generator settings,
        // since those are taken from the text. Its second result is true when the breaks are
        // acceptable, despite the name of the function it comes from. Both messages must be
        // strings even on success, because they are joined without a test for nil.
        Lua(R"(
            text = window.transform:Find('Panel/Btn'):GetComponent(Text)
            rect = text.rectTransform
            function Check(key, value, wraps)
                text.horizontalOverflow = wraps and HorizontalWrapMode.Wrap or HorizontalWrapMode.Overflow
                text.text = value
                local settings = TextUtil.GetTextGenerator(rect, text, 1)
                local fits, fitError = TextUtil.TextIsLegal(key, rect, text, TextGenerator(), value, settings)
                local breaks, breakError = TextUtil.TextIsNewLineError(key, rect, TextGenerator(), value, settings, true)
                return fits, breaks, fitError .. breakError
            end
        )");
    }
};

TEST_F(TextUtilTest, PathsScriptsAndHashes) {
    // Kanji alone count as Chinese, while hiragana, katakana and the small phonetic katakana count
    // as Japanese; Latin and Hangul count as neither. The hash ignores case but not length. A nil
    // node gives an empty path, and a nil transform gives a scale of 1.
    Lua(R"(
        assert(TextUtil.GetNodePath(text.transform) == 'Canvas/Root/Root/Panel/Btn' or
               TextUtil.GetNodePath(text.transform):match('Root/Panel/Btn$'), TextUtil.GetNodePath(text.transform))
        assert(TextUtil.GetNodePath(nil) == '')
        for word, scripts in pairs {['中文'] = 'C', ['ひらがな'] = 'J', ['カタカナ'] = 'J', ['ㇰ'] = 'J', Latin = '', ['한글'] = ''} do
            local found = (TextUtil.HasChinese(word) and 'C' or '') .. (TextUtil.HasJapan(word) and 'J' or '')
            assert(found == scripts, word .. ' ' .. found)
        end
        assert(TextUtil.GetHasCode('Button') == TextUtil.GetHasCode('bUTTON'))
        assert(TextUtil.GetHasCode('Button') ~= TextUtil.GetHasCode('Buttons'))
        assert(TextUtil.GetScaleFactorRunning(nil) == 1 and TextUtil.GetScaleFactorRunning(text.transform) == 1)
    )");
    // Exactly one error is expected, from the nil node, so the valid lookups must log nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetNodePath error, node is null")));
}

// The limits depend on the language key: in a box 1.1 times as wide as the text, EN is refused and
// DE accepted. At 0.75 the wrapped 'Hello there' can break at its space, but 'Hellotherehello' has
// to break inside the word, which EN reports and CN allows.
TEST_F(TextUtilTest, ATranslationMustFitItsBoxAndBreakOnlyAfterSpaces) {
    // `m_OpenCheckText` extends the break check to texts without a key, though not to one
    // containing Chinese; it is set back to false so that later checks see the usual rule.
    // Unwrapped, the long line fails both tests and the messages arrive joined, width first. In a
    // box twice the width but 10 high, a text of size 30 fails on height. The fitted text passes
    // in spite of its 50 units.
    Lua(R"(
        local width = TextGenerator.GetPreferredWidth('Hello there', TextUtil.GetTextGenerator(rect, text, 1))
        rect.sizeDelta = Vector2(width * 1.1, 100)
        local fits, _, message = Check('EN', 'Hello there')
        assert(not fits and message:find('^内容宽度='), message)
        assert(Check('DE', 'Hello there'))

        rect.sizeDelta = Vector2(width * 0.75, 100)
        local _, breaks, message = Check('EN', 'Hello there', true)
        assert(breaks and message == '', message)
        _, breaks, message = Check('EN', 'Hellotherehello', true)
        assert(not breaks and message == '文本内容 : Hellotherehello', message)
        assert(select(2, Check('CN', 'Hellotherehello', true)))
        assert(select(2, Check('', 'Hellotherehello', true)), 'a text without a key is left alone')
        TextUtil.m_OpenCheckText = true
        assert(not select(2, Check('', 'Hellotherehello', true)))
        assert(select(2, Check('', 'Hello中文中文中文中文中文中文中文', true)))
        TextUtil.m_OpenCheckText = false

        _, breaks, message = Check('EN', 'Hello there, long line')
        assert(not breaks and message:find('^内容宽度=.*文本内容 : Hello there, long line$'), message)
        rect.sizeDelta = Vector2(width * 2, 10)
        text.verticalOverflow = VerticalWrapMode.Overflow
        fits, _, message = Check('EN', 'Hello')
        assert(not fits and message:find('^内容高度='), message)

        local fitted = window.transform:Find('Panel/Fitted'):GetComponent(Text)
        local settings = TextUtil.GetTextGenerator(fitted.rectTransform, fitted, 1)
        assert(TextUtil.TextIsLegal('EN', fitted.rectTransform, fitted, TextGenerator(), 'A long text', settings),
               'the fitter sizes the width')
    )");
}

TEST_F(TextUtilTest, AShrunkTextIsTwoUnitsWiderThanItsText) {
    Step();
    Lua(R"(
        local shrunk = window.transform:Find('Panel/Shrunk'):GetComponent(Text)
        assert(math.abs(shrunk.rectTransform.sizeDelta.x - shrunk.preferredWidth - 2) < 0.01)
        shrunk.text = 'Hello there'
    )");
    // The width follows a new string only after a frame has run. The height stays at the 40 of the
    // scene, so only one axis is adapted.
    Step();
    Lua(R"(
        local shrunk = window.transform:Find('Panel/Shrunk'):GetComponent(Text)
        assert(math.abs(shrunk.rectTransform.sizeDelta.x - shrunk.preferredWidth - 2) < 0.01)
        assert(shrunk.rectTransform.sizeDelta.y == 40)
    )");
}

}  // namespace
}  // namespace zib::test
