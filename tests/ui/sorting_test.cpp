/*
 * Checks the sorting layer and order that canvases and particles end up with when windows move,
 * objects are lifted or parents change. The fixture puts the root canvas at UI 10, builds windows
 * from a JSON shorthand for canvases and compares through the Lua function Expect. Orders in the
 * expectations are sums of the order asked for and the object's own. Several checks need a Step
 * first, since removed components and followers only settle with a frame.
 */
#include "platform/device/settings.h"
#include "support/pointer/pointer.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;

class SortingTest : public zib::test::UiTest {
protected:
    void SetUp() override {
        // Expect looks up the global window when it is called, so it works for whatever was shown
        // last. An object with neither renderer nor canvas compares as nil, which is how a removed
        // canvas is checked.
        Lua(R"(
            UI = UIManager
            UI.Kiln_SetSortingLayerAndOrder(uiRoot, 'UI', 10)
            function Expect(path, sorting)
                local go = window:FindDirect(path)
                local sorted = go:GetComponent(Renderer) or go:GetUGUICanvas()
                local actual = sorted and sorted.sortingLayerName .. ' ' .. sorted.sortingOrder
                assert(actual == sorting, path .. ' is at ' .. tostring(actual))
            end
        )");
    }

    // The order of this list ranks the layers. An object one layer above its window moves from UI
    // to Top when the window goes from Default to UI.
    static void SetUpTestSuite() { Settings::Set("sortingLayers", std::vector<std::string>{"Default", "UI", "Top"}); }

    static std::string CanvasAt(std::string_view layer, int order) {
        return Format(
            R"({{"type": "Canvas", "overrideSorting": true, "sortingLayerName": "{0}", "sortingOrder": {1}}})", layer,
            order);
    }

    /// The template, with a canvas that sorts by itself for each `<Layer order>`.
    void ShowCanvases(std::string json) {
        // Each pass replaces one mark, so "<Default 3>" becomes a canvas on layer Default with
        // order 3. The inserted text has no angle bracket, which lets the loop end; the template
        // must not use one for anything else, and the second word must be a number.
        for (size_t open; (open = json.find('<')) != std::string::npos;) {
            const size_t length = json.find('>') - open + 1;
            const std::string inside = json.substr(open + 1, length - 2);
            const auto parts = Split(inside, " ");
            json.replace(open, length, CanvasAt(parts[0], *ParseNumber<int>(parts[1])));
        }
        Show(json);
    }
};

TEST_F(SortingTest, AHiddenWindowMovesWithItsNestedCanvasesAndEffects) {
    ShowCanvases(R"({"rect": {}, "components": [<Default 1>], "children": [
        {"name": "Same", "rect": {}, "components": [<Default 3>, {"type": "UIEffectLayerHelper"}]},
        {"name": "Above", "rect": {}, "active": false, "components": [<UI 5>]},
        {"name": "Fixed", "rect": {}, "tag": "FixLayer", "components": [<Default 7>]}]})");
    // Nested canvases add their own order, 20 + 3 and 20 + 5, and keep their distance in layers.
    // Above cannot go higher than Top, so there it gets 325 instead of 25. Fixed stays put because
    // of its tag. Late starts at 20 - 15 = 5, and that 5 then counts as its own order: 0 + 5, then
    // 1 + 5.
    Lua(R"(
        window:SetActive(false)
        window:ChangeSortLayer('UI', 20)
        Expect('', 'UI 20') Expect('Same', 'UI 23') Expect('Above', 'Top 25') Expect('Fixed', 'Default 7')
        window:SetActive(true)
        window:ChangeSortLayer('Top', 20, false, true)
        Expect('Same', 'Top 23') Expect('Above', 'Top 325')
        window:ChangeSortLayer('Top', 20)
        window:ChangeSortLayer('UI', 99, false, true)
        Expect('', 'Top 20')
        assert(Heard() == 'adapted adapted')

        UI.AddCanvas(GameObject('Late', window.transform), -15)
        window:ChangeSortLayer('Default', 0)
        Expect('Late', 'Top 5')
        window:ChangeSortLayer('Default', 1, true)
        Expect('Late', 'Top 6')
    )");
}

TEST_F(SortingTest, LiftsAreCountedAndTheLastReleasePutsTheObjectBack) {
    ShowCanvases(
        R"({"rect": {}, "children": [{"name": "Bare", "rect": {}}, {"name": "Own", "rect": {}, "components": [<UI 3>]}]})");
    // After two lifts and one release both objects are still lifted. Bare keeps its first setting
    // because the last argument is false, while Own takes the second. Bare gains a canvas and a
    // raycaster with the lift; Own already had a canvas and is given no raycaster.
    Lua(R"(
        lifts, bare, own = RenderLayerUtil.Instance, window:FindDirect('Bare'), window:FindDirect('Own')
        for _, go in ipairs{bare, own} do
            lifts:ModifyRenderLayer(go, 'UI', 1, go == own)
            lifts:ModifyRenderLayer(go, 'Top', 2, go == own)
            lifts:RemoveRenderLayer(go)
        end
        Expect('Bare', 'UI 1') Expect('Own', 'Top 2')
        assert(bare:GetComponent(GraphicRaycaster) and not own:GetComponent(GraphicRaycaster))
        assert(own:GetUGUICanvas().additionalShaderChannels == 23)
        lifts:RemoveRenderLayer(bare)
        lifts:RemoveRenderLayer(own)
    )");
    // The second release removes the added components only once a frame has passed. Own had a
    // canvas before, so it returns to UI 3.
    Step();
    Lua(R"(
        Expect('Bare', nil) Expect('Own', 'UI 3')
        assert(not bare:GetComponent(GraphicRaycaster))
        lifts:ModifyRenderLayer(own, 'Top', 2)
        lifts:RemoveRenderLayer(own, true)
    )");
    Step();
    // Releasing with true removes the canvas even though the object brought its own.
    Lua("Expect('Own', nil)");
}

TEST_F(SortingTest, AnObjectMayBeLiftedAgainInTheClickThatReleasesIt) {
    const auto card = Show(R"({"rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]})");
    // The release inside the click brings the count to zero and the new lift follows in the same
    // frame. A removal still pending from the release must not take away the canvas that the new
    // lift needs.
    Lua(R"(
        lifts = RenderLayerUtil.Instance
        lifts:ModifyRenderLayer(window, 'UI', 1)
        UIEvent.ButtonOnClick(window:GetUGUIButton(), function()
            lifts:RemoveRenderLayer(window)
            lifts:ModifyRenderLayer(window, 'Top', 2)
        end)
    )");
    Step();
    kiln::test::Pointer(*this).Click(*card);
    Lua("Expect('', 'Top 2') lifts:RemoveRenderLayer(window)");
    Step();
    // One release is enough here, so the lift made during the click was counted once.
    Lua("Expect('', nil)");
}

TEST_F(SortingTest, NestedCanvasesFollowTheirTemplateOrTheirParent) {
    // The raw string needs its own delimiter because the name Shop(Clone) followed by a quote
    // would end a plain one.
    ShowCanvases(R"json({"name": "Shop(Clone)", "rect": {}, "components": [<Top 100>], "children": [
        {"name": "Panel", "rect": {}, "components": [<UI 50>], "children": [
            {"name": "Based", "rect": {}, "components": [<Default 0>,
                {"type": "UICanvasChanger", "SortingLayerOffset": 20, "LayerInfoList": [["#Panel/Based", 3]]}]},
            {"name": "Follower", "rect": {}, "components": [<Default 7>, {"type": "CanvasLayerUtil"}]}]}]})json");
    // Based gets the window's layer and 100 + 20 + 3 = 123. Follower sits one above its parent's
    // canvas, 50 + 1.
    Lua("Expect('Panel/Based', 'Top 123') Expect('Panel/Follower', 'UI 51') "
        "window:FindDirect('Panel'):ChangeObjCanvas(60)");
    Step();
    Lua("Expect('Panel/Follower', 'UI 61') Object.DestroyImmediate(window:GetUGUICanvas('Panel'))");
    Step();
    // With the parent's canvas gone, Follower returns to its own setting and does not attach to
    // the window's canvas further up.
    Lua("Expect('Panel/Follower', 'Default 7')");
}

TEST_F(SortingTest, ParticlesSortAboveTheCanvasFromTheirPresentOrTheirFirstOrder) {
    ShowCanvases(R"({"rect": {}, "layer": "Default", "children": [
        {"name": "On", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer", "sortingOrder": 1}]},
        {"name": "Off", "active": false, "components": [{"type": "ParticleSystem"}]},
        {"name": "Panel", "rect": {}, "components": [<Default 2>]}]})");
    // From the origin, the root's 10 + 100 is added to each first order, 1, 0 and 2, and a repeat
    // changes nothing. The plain offset gives 10 + 5 and skips the inactive Off. The masked
    // variant adds 15 to the present order on each call: 15, 30, 45.
    Lua(R"(
        for i = 1, 2 do UI.Kiln_SetParticleLayerOffsetFromOrigin(window, 100) end
        Expect('On', 'UI 111') Expect('Off', 'UI 110') Expect('Panel', 'UI 112')
        assert(window:FindDirect('Off').layer == uiRoot.layer)
        UI.Kiln_SetParticleLayerOffset(window, 5)
        Expect('On', 'UI 15') Expect('Off', 'UI 110')
        for i = 1, 2 do UI.Kiln_SetParticleLayerOffsetAndMaskFromOrigin(window, 5, 2) end
        Expect('On', 'UI 45')
        assert(window:FindDirect('On'):GetComponent(Renderer).maskInteraction == 2)
    )");
}

}  // namespace
}  // namespace zib
