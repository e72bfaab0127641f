/*
 * Drives the boot screens from Lua, as the launcher's scripts do, and checks the splash, the
 * loading bar and the message box in the UI tree. The screens change as frames are stepped, so a
 * test sets a target, steps and then looks.
 */
#include "support/launcher/launcher.h"

namespace zib::test {
namespace {

using BootScreens = LauncherTest;

TEST_F(BootScreens, TheSplashGoesAndTheBarGlidesUntilItIsSet) {
    const auto splash = bootUI->FindChild("SurfaceZidare/Pivot/SplashWnd");
    Lua("Zidare.Inst:SetZidareLoadingPrgs(0.5, 0) Zidare.Inst:SetZidareLoadingPrgs(0.9, 1.5)");
    StepSeconds(0.9f);
    EXPECT_TRUE(splash->ActiveSelf());
    // An even glide would stand at 0.5 + 0.4 * 0.9 / 1.5 = 0.74 by now, so the bar is expected to
    // lag well behind that.
    EXPECT_NEAR(Bar(), 0.596f, 0.005f);

    // A duration of 0 must also end the glide under way, which would otherwise carry the bar on
    // towards 0.9.
    Lua("Zidare.Inst:SetZidareLoadingPrgs(0.7, 0)");
    StepSeconds(0.2f);
    EXPECT_FALSE(splash->ActiveSelf());
    EXPECT_FLOAT_EQ(Bar(), 0.7f);

    Lua("Zidare.DoFadeZidareUI() Zidare.DoFadeZidareUI() Zidare.Inst:SetZidareLoadingInfo('OK', 1, 1)");
    EXPECT_FALSE(bootUI->ActiveSelf());
}

TEST_F(BootScreens, TheBoxShowsOnlyTheButtonsThatItIsGiven) {
    const auto isShown = [&](const std::string& path) {
        return bootUI->FindChild("SurfaceZidareMsgBox/Animation/" + path)->ActiveInHierarchy();
    };
    // Lua's own `error` serves as the callbacks, so the test fails if showing or replacing the box
    // runs one.
    Lua("SurfaceZidareMsgBox.PopQuickMsgBox('', 'ENfirst', 'ENyes', '', error, error, error)");
    EXPECT_TRUE(isShown("Group_Bg/Pivot/CloseBtn") && !isShown("Group_Btn/Btn_Cancel"));
    Lua("SurfaceZidareMsgBox.PopQuickMsgBox('', 'ENsecond', 'ENyes', 'ENno', function() pressed = true end)");
    EXPECT_TRUE(!isShown("Group_Bg/Pivot/CloseBtn") && isShown("Group_Btn/Btn_Cancel"));
    EXPECT_EQ(Box(), "second");
    Click("yes");
    EXPECT_EQ(Box(), "");
    Lua("assert(pressed)");
}

TEST_F(BootScreens, ABoxThatIsFirstAskedForBehindHiddenScreensComesBackWithThem) {
    Lua(R"(Zidare.Inst:SetZidareLoadingPrgs(1, 0)
           Zidare.DoFadeZidareUI()
           Zidare.Inst:PopupQuickMsgBox('', 'late', 'OK', 'CANCEL', function() pressed = true end))");
    bootUI->SetActive(true);
    Click("OK");
    Lua("assert(pressed)");
}

}  // namespace
}  // namespace zib::test
