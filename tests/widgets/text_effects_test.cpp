/*
 * Sends JSON records to a text's outlines, shadow and gradient through bound properties, then
 * checks the components from Lua and the drawn glyphs from C++. The fixture leaves the components
 * in Lua globals, so a case can set a value in one script and inspect the result in a later one.
 * State and enum values are asserted straight after SetValue, whereas the pixel checks need a Step
 * first to draw the change.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;

class TextEffectsTest : public WidgetTest {
protected:
    void SetUp() override {
        // The order of the Widget calls further down gives the binding keys: 0 is the text with
        // its effects, 1 is `Bare`, which has an outline but no text. The outlines start at widths
        // 1 and 2, so a record that failed to arrive would leave a recognisable number. The
        // gradient starts disabled, which lets a case prove that a record enables it.
        Open(R"({"name": "Text", "rect": {"sizeDelta": [600, 200]}, "components": [
                    {"type": "UIText", "text": "IIIIII", "fontSize": 120, "alignment": "MiddleCenter"},
                    {"type": "ThickOutlineOpt", "OutlineWidth": 1}, {"type": "ThickOutlineOpt", "OutlineWidth": 2},
                    {"type": "ThickOutlineOptShadow"},
                    {"type": "TextGradient", "enabled": false, "blendMode": "Override",
                     "effectGradient": {"colorKeys": [{"color": "#FF0000", "time": 0}, {"color": "#0000FF", "time": 1}]}},
                    {"type": "UITextEffRevert"}]},
                {"name": "Bare", "rect": {}, "components": [{"type": "ThickOutlineOpt", "OutlineWidth": 7}, {"type": "UITextEffRevert"}]})");
        Lua(R"(
            Widget('Text', UITextEffRevert)
            Widget('Bare', UITextEffRevert)
            local object = window.transform:Find('Text').gameObject
            outlines = object:GetComponents(ThickOutlineOpt)
            shadow = object:GetComponent(ThickOutlineOptShadow)
            gradient = object:GetComponent(TextGradient)
            function State()
                local shown = {}
                for _, outline in ipairs(outlines) do
                    shown[#shown + 1] = outline.enabled and (outline.OutlineWidth .. ' ' .. tostring(outline.OutlineColor)) or 'off'
                end
                return table.concat(shown, ', ')
            end
        )");
    }
};

// Records pair with outlines by index. Three records of widths 4, 5 and 6 meet two outlines, so 6
// is dropped; one record leaves the second outline off, and an empty array turns both off. A
// record without `colorInfo` keeps the colour already there, which is why width 4 is still red
// from the call before.
TEST_F(TextEffectsTest, OutlineRecordsGoToTheOutlinesInOrderAndTheRestAreSwitchedOff) {
    Lua(R"(
        local outline = Bind(0, 'TxtOutLine')
        outline:SetValue('[]')
        assert(State() == 'off, off', State())
        outline:SetValue('[{"width": 3, "colorInfo": {"r": 1, "g": 0, "b": 0, "a": 1}}]')
        assert(State() == '3 (1, 0, 0, 1), off', State())
        outline:SetValue('[{"width": 4}, {"width": 5, "colorInfo": null}, {"width": 6}]')
        assert(State() == '4 (1, 0, 0, 1), 5 (1, 1, 1, 1)', State())

        Bind(0, 'TxtShadw'):SetValue('[{"alpha": false, "distance": {"x": 4, "y": -6}, "colorInfo": {"r": 0, "g": 1, "b": 0, "a": 0.5}}]')
        assert(shadow.enabled and not shadow.useGraphicAlpha and shadow.effectDistance == Vector2(4, -6))
        assert(tostring(shadow.effectColor) == '(0, 1, 0, 0.5)', tostring(shadow.effectColor))

        Bind(1, 'TxtOutLine'):SetValue('[]')
        assert(window.transform:Find('Bare'):GetComponent(ThickOutlineOpt).enabled, 'no text, nothing changes')
    )");
    // Both outlines were on before this malformed array. The 'off, off' that follows therefore
    // shows that they are switched off even though the call raises a Lua error.
    EXPECT_THAT(LuaError("Bind(0, 'TxtOutLine'):SetValue('[{')"), testing::Not(testing::IsEmpty()));
    Lua("assert(State() == 'off, off')");
}

// The first record has no `gradientInfo`, so the red and blue keys of the scene survive it. The
// second has null colour keys, which also keeps them, and one alpha key, which replaces the whole
// alpha list. Switches behave differently: leaving out `blend` does not keep Multiply but gives
// Add.
TEST_F(TextEffectsTest, GradientRecordsSetTheSwitchesAndReplaceOnlyTheKeysTheyList) {
    Lua(R"(
        local keys = function(list, field)
            local shown = {}
            for _, key in ipairs(list) do shown[#shown + 1] = ('%s@%g'):format(key[field], key.time) end
            return table.concat(shown, ' ')
        end
        Bind(0, 'TxtGradient'):SetValue('[{"vertices": false, "offset": 0.25, "zoom": 1, "blend": 2, "gradType": 3}]')
        assert(gradient.enabled and not gradient.modifyVertices and gradient.offset == 0.25 and gradient.zoom == 1)
        assert(gradient.blendMode == GradientBlend.Multiply and gradient.gradientType == GradientType.Diamond)
        assert(keys(gradient.effectGradient.colorKeys, 'color') == '(1, 0, 0, 1)@0 (0, 0, 1, 1)@1')

        Bind(0, 'TxtGradient'):SetValue([[
            [{"gradientInfo": {"mode": 1, "gradColInfos": null, "gradAlpInfos": [{"alpha": 0.5, "time": 0.5}]}}] ]])
        local colors = gradient.effectGradient
        assert(colors.mode == GradientMode.Fixed and gradient.blendMode == GradientBlend.Add)
        assert(keys(colors.colorKeys, 'color') == '(1, 0, 0, 1)@0 (0, 0, 1, 1)@1')
        assert(keys(colors.alphaKeys, 'alpha') == '0.5@0.5')
    )");
}

TEST_F(TextEffectsTest, AGradientColoursTheGlyphsBeforeTheOutlinesCopyThem) {
    // Outlines and shadow go off first, so that the reference picture holds the gradient glyphs
    // alone.
    Lua(R"(
        Bind(0, 'TxtOutLine'):SetValue('[]')
        Bind(0, 'TxtShadw'):SetValue('[]')
        Bind(0, 'TxtGradient'):SetValue('[{"blend": 0}]')
    )");
    Step();
    const kiln::Vector2 middle = CenterOf("Text");
    const Pixels plain = Pixels::OfScreen();
    // Sums red minus blue along one row of pixels through the middle of the text, from `from` up
    // to but not including `to`. Black, white and pure green pixels add nothing, so the green
    // outline drawn later cannot tip the sign.
    const auto reddest = [&](const Pixels& pixels, int from, int to) {
        int red = 0;
        int blue = 0;
        for (int x = from; x < to; ++x) {
            const kiln::Color32 color = pixels.At(x, static_cast<int>(middle.y));
            red += color.r;
            blue += color.b;
        }
        return red - blue;
    };
    // The gradient runs from red at time 0 to blue at time 1, so the left half must come out
    // positive and the right half negative.
    EXPECT_GT(reddest(plain, middle.x - 150, middle.x), 0);
    EXPECT_LT(reddest(plain, middle.x, middle.x + 150), 0);

    Lua("Bind(0, 'TxtOutLine'):SetValue('[{\"width\": 6, \"colorInfo\": {\"r\": 0, \"g\": 1, \"b\": 0, \"a\": 1}}]')");
    Step();
    const Pixels outlined = Pixels::OfScreen();
    // The two checks belong together: the first shows that the outline has its own green, the
    // second that the glyphs over it are still red on the left.
    EXPECT_GT(outlined.Count(kGreen), plain.Count(kGreen) + 100);
    EXPECT_GT(reddest(outlined, middle.x - 150, middle.x), 0) << "the glyphs keep their gradient";
}

}  // namespace
}  // namespace zib::test
