/*
 * Checks how a window adapts to the screen, by resizing the native screen and measuring the
 * result. A Step after a resize lets the components notice it.
 */
#include "platform/device/screen.h"

#include "platform/device/settings.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;
using kiln::test::IsNear;

using ScreenFittingTest = zib::test::UiTest;

TEST_F(ScreenFittingTest, TheFitterAsksTheScriptsWhenEnabledAndTheEngineWhenTheScreenChanges) {
    Screen::SetNativeSize(1080, 2340);
    Lua(R"(
        local manager = SafeAreaManager.Instance
        manager:SetupSafeAreaDelegate(function() return notched, Rect(0, 90, 1080, 2160) end)
        assert(not manager:IsNotchDevice())
        notched = true
        assert(manager:IsNotchDevice())
    )");
    Show(R"({"rect": {}, "components": [{"type": "SafeAreaFitter", "ExtraSizeAdjust": [40, 200]}]})");
    const auto corners = [&] { return Lua("return UIManager.Kiln_GetUIWorldCorner(window)").As<Vector4>(); };
    // The script's area spans 90 to 2250 in height. Adding 40 at the top gives 2290, and taking
    // 200 off the bottom is cut at 0.
    EXPECT_THAT(corners(), IsNear(Vector4(0, 0, 1080, 2290)));
    Screen::SetNativeSize(800, 600);
    Step();
    EXPECT_THAT(corners(), IsNear(Vector4(0, 0, 800, 600)));
}

TEST_F(ScreenFittingTest, TheScalerCoversTheScreenUnlessItsRectDoesAlready) {
    const auto window = Show(R"({"rect": {"sizeDelta": [1200, 2000]}, "components": [{"type": "FullScreenScaler"}]})");
    // In UI units 540x1250 is 1080x2500, so 2500/2000 = 1.25, and 960x960 is 1920x1920, so
    // 1920/1200 = 1.6. The last row needs no scaling and keeps the previous 1.6, so the order of
    // rows matters.
    const std::tuple<int, int, float> rows[] = {
        {1080, 1920, 1}, {540, 1250, 1.25f}, {960, 960, 1.6f}, {540, 960, 1.6f}};
    for (const auto& [width, height, scale] : rows) {
        Screen::SetNativeSize(width, height);
        Step();
        EXPECT_THAT(window->GetTransform().LocalScale(), IsNear(Vector3(scale))) << width << 'x' << height;
    }
}

}  // namespace
}  // namespace zib
