/*
 * Tests widgets that limit where something is shown or touched: a blocking mask with holes, an
 * animated round spotlight, and particles clipped by a rect mask. Each fixture builds its window
 * from JSON, then keeps Lua globals that the tests call later, so the window has to exist before
 * the script runs. Pointer tests compare what the mask reports to Lua with the clicks that reach a
 * button underneath. Spotlight tests step time, then check both the material's values and the
 * pixels on screen.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"
#include "widgets/masks/focus_animation.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using kiln::Vector2;

using MaskTest = WidgetTest;

/// A button below a blocking mask of 400 by 400 with one hole of 100 by 100 in the middle.
class HollowOutMaskTest : public MaskTest {
protected:
    void SetUp() override {
        // Each report is written as the overall answer, then one answer for each hole, such as
        // "false[false,true]". Reports() empties the list as it reads it, so every check sees only
        // what came since the last one.
        Lua(R"(
            reports = {}
            function OnHollowOutMaskRaycast(outsideAll, outsideEach)
                local each = {}
                for i, outside in ipairs(outsideEach) do each[i] = tostring(outside) end
                reports[#reports + 1] = tostring(outsideAll) .. '[' .. table.concat(each, ',') .. ']'
            end
            function Reports() local text = table.concat(reports, ' ') reports = {} return text end
        )");
        Show(R"({"rect": {}, "children": [
            {"name": "Below", "rect": {"sizeDelta": [400, 400]},
             "components": [{"type": "Image"}, {"type": "Button", "transition": "None"}]},
            {"name": "Mask", "rect": {"sizeDelta": [400, 400]},
             "components": [{"type": "Image", "color": "#00000080"}, {"type": "HollowOutMask"}]}]})");
        Lua(R"(
            mask = window.transform:Find('Mask'):GetComponent(HollowOutMask)
            below = 0
            window.transform:Find('Below'):GetComponent(Button).onClick:AddListener(function() below = below + 1 end)
            mask:InitHollow({Vector4(0, 0, 100, 100)}, false)
        )");
        // Offsets in the tests count from here in screen pixels, so the hole reaches 50 to each
        // side.
        center = ScreenCenterOf(*window->FindChild("Mask"));
    }

    int ClicksBelow() { return Lua("return below").As<int>(); }
    std::string Reports() { return Lua("return Reports()").ToString(); }

    Vector2 center;
};

TEST_F(HollowOutMaskTest, AHoleLetsThePointerThroughAndEveryClickIsReported) {
    // 40 is less than the 50 to the hole's edge, so the click goes through; the next one, at 60,
    // is stopped by the mask but still reported.
    mouse.Click(center + Vector2(40, -40));
    EXPECT_EQ(ClicksBelow(), 1);
    EXPECT_EQ(Reports(), "false[false]");

    mouse.Click(center + Vector2(60, 0));
    EXPECT_EQ(ClicksBelow(), 1);
    EXPECT_EQ(Reports(), "true[true]");

    // The second hole is centred at x = 100 and 50 wide, so it starts at 75. The point (10, 10) is
    // in the first hole only, and being in one is enough to make the overall answer false.
    Lua("mask:InitHollow({Vector4(0, 0, 100, 100), Vector4(100, 0, 50, 50)}, true)");
    mouse.Click(center + Vector2(10, 10));
    EXPECT_EQ(ClicksBelow(), 1) << "a blocking mask takes the pointer in its holes too";
    EXPECT_EQ(Reports(), "false[false,true]");
}

TEST_F(HollowOutMaskTest, APressInAHoleThatEndsOutsideIsNoClick) {
    // The press lands in the hole and the release 150 to the right, beyond the edge at 50. The
    // full click that follows shows that the silence came from the drag and not from the place.
    mouse.Press(center);
    mouse.MoveTo(center + Vector2(150, 0));
    mouse.Release();
    EXPECT_EQ(Reports(), "");
    mouse.Click(center + Vector2(150, 0));
    EXPECT_EQ(Reports(), "true[true]");
}

TEST_F(HollowOutMaskTest, ATouchIsReportedWhereItEnds) {
    kiln::test::Pointer finger(*this, 1);
    finger.Click(center + Vector2(120, 0));
    EXPECT_EQ(Reports(), "true[true]");
    finger.Click(center);
    EXPECT_EQ(Reports(), "false[false]");
    EXPECT_EQ(ClicksBelow(), 1);
}

/// A red field under a dark spotlight mask of 1000 by 1000, and a target of 300 by 400 right of the middle.
class FocusAnimationTest : public MaskTest {
protected:
    // The mask's rect is centred like the field's, so the target's anchored position (200, 0) is
    // also the hole's centre in the material.
    void SetUp() override {
        Show(R"({"rect": {}, "children": [
            {"name": "Field", "rect": {"sizeDelta": [1000, 1000]}, "components": [{"type": "Image", "color": "#FF0000"}]},
            {"name": "Target", "rect": {"sizeDelta": [300, 400], "anchoredPosition": [200, 0]}},
            {"name": "Mask", "rect": {"sizeDelta": [1000, 1000]},
             "components": [{"type": "Image", "material": {"type": "Material", "shaderName": "UI/FocusMask"}},
                            {"type": "FocusAnimation", "imgTransForm": "#Mask"}]}]})");
        Lua(R"(
            focus = window.transform:Find('Mask'):GetComponent(FocusAnimation)
            target = window.transform:Find('Target').gameObject
            material = window.transform:Find('Mask'):GetComponent(Image).material
            function Radius() return material:GetFloat('_Radius') end
        )");
        center = ScreenCenterOf(*window->FindChild("Mask"));
    }

    // Reads the screen afresh at each call, so a colour belongs to the moment of the check.
    kiln::Color32 ShownAt(Vector2 offset) {
        const Vector2 point = center + offset;
        return Pixels::OfScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Vector2 center;
};

TEST_F(FocusAnimationTest, TheHoleClosesInOnTheTargetAndShowsWhatLiesBelow) {
    Lua(R"(focus:SetTarget(target, 0, 0, -1)
           Near(material:GetVector('_Center'), Vector4(200, 0, 0, 0))
           -- From the farthest corner of the mask, (-500, 500), to the centre of the target.
           Near(Radius(), math.sqrt(700 * 700 + 500 * 500)))");
    StepSeconds(2);
    // The radius of -1 asked for one that fits the target: half the diagonal of 300 by 400,
    // sqrt(150 * 150 + 200 * 200) = 250.
    Lua("Near(Radius(), 250)");
    EXPECT_THAT(ShownAt({200, 0}), IsColor(kRed));
    // 260 from the hole's centre is just past the radius of 250. Red falls from 255 to 0x4D, which
    // is 77, about 30 percent.
    EXPECT_THAT(ShownAt({200, 260}), IsColor(kiln::Color32{0x4D, 0, 0})) << "the default dimming, over red";
    EXPECT_THAT(ShownAt({-400, 0}), IsColor(kiln::Color32{0x4D, 0, 0}));

    // The offset of -100 moves the centre from 200 to 100, and a radius that is given replaces the
    // fitted one. So 70 from the centre is lit, while the target's own centre, 100 away, is dark.
    Lua("focus:SetTarget(target, -100, 0, 80)");
    StepSeconds(2);
    Lua("Near(Radius(), 80) Near(material:GetVector('_Center'), Vector4(100, 0, 0, 0))");
    EXPECT_THAT(ShownAt({100, 70}), IsColor(kRed));
    EXPECT_THAT(ShownAt({200, 0}), IsColor(kiln::Color32{0x4D, 0, 0}));

    // The reset takes effect without a step. The second that passes afterwards shows that no
    // earlier animation opens the hole again.
    Lua("focus:ReSetTarget() assert(Radius() == 0 and material:GetFloat('_EdgeSoftness') == 0)");
    StepSeconds(1);
    Lua("assert(Radius() == 0)");
    EXPECT_THAT(ShownAt({100, 0}), IsColor(kiln::Color32{0x4D, 0, 0}));
}

TEST_F(FocusAnimationTest, TheColourFadesAndTheMaterialIsTheMasksOwn) {
    Lua(R"(focus:SetMaskColor(Color(0, 0, 1, 1)) focus:DoMaskFade(1, 0, 1))");
    StepSeconds(0.5f);
    // Halfway through the fade from 1 to 0 the alpha is 0.25 and not 0.5, so the fade is fast at
    // first and slows down. Blue stays at 1 because only the alpha is animated.
    Lua("Near(material:GetColor('_Color').a, 0.25) assert(material:GetColor('_Color').b == 1)");
    StepSeconds(0.6f);
    EXPECT_THAT(ShownAt({0, 0}), IsColor(kRed));
}

TEST_F(MaskTest, ParticlesAreClippedToTheNearestRectMask) {
    Show(R"({"rect": {}, "children": [{"name": "Clip", "rect": {"sizeDelta": [200, 100]},
        "components": [{"type": "RectMask2D"}],
        "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"},
                                                        {"type": "ParticleMask", "isDynamic": false}]}]}]})");
    // The clip rect is held in world space as the lower left and upper right corners. For 200 by
    // 100 around the middle these are (-100, -50) and (100, 50), put through the clip's transform.
    Lua(R"(
        local sparks = window.transform:Find('Clip/Sparks')
        local material = sparks:GetComponent(ParticleSystemRenderer).material
        local clip = window.transform:Find('Clip').transform
        local low, high = clip:TransformPoint(Vector3(-100, -50, 0)), clip:TransformPoint(Vector3(100, 50, 0))
        Near(material:GetVector('_ClipRect'), Vector4(low.x, low.y, high.x, high.y))
        assert(material:GetFloat('_UseClipRect') == 1)
    )");
}

}  // namespace
}  // namespace zib::test
