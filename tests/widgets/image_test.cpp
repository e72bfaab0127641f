/*
 * Checks the image widgets that load sprites and materials by path: what is shown, what can be
 * clicked, how size follows the sprite, and the numbered commands that animate fill, colour and
 * position. ImageTest opens an image that is also a button, so a hit can be told from the button's
 * note. Requests go through the bound sprite and material values or through Command, and results
 * are read from pixels, notes and Lua asserts. Tests on the plain widget fixture cover sprites
 * that arrive early, raw and polygon images, and the build effect.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using kiln::Vector2;

class ImageTest : public WidgetTest {
protected:
    /// An image, `image` under key 0, over a black screen. It is also a button, under key 1.
    void OpenImage(std::string_view moreComponents = "") {
        // The extra components are pasted in straight after the button, so moreComponents has to
        // begin with a comma. A clickCd of 0 lets several clicks in one test all count.
        Open(
            kiln::ReplaceAll(
                R"({"name": "Image", "rect": {}, "components": [{"type": "UIImage"}, {"type": "UIButton", "clickCd": 0, "transition": "None"} MORE]})",
                "MORE", moreComponents),
            // A wide picture stays under way for a few frames.
            Content::LoadingLate(
                {{"Assets/Res/A/Red.png", Content::Picture(kRed, 50, 40)},
                 {"Assets/Res/B/Wide.png", Content::Picture(kGreen, 200, 100)},
                 {"Assets/Res/C/Tall.png", Content::Picture(kBlue, 100, 200)},
                 {"Assets/Res/M/Grey.mat", R"({"shaderName": "UI/Grey"})"},
                 {"Assets/Res/M/Ring.mat", R"({"shaderName": "UI/RadialProgress"})"},
                 {"Assets/Res/UI/PolygonData/PolygonNames.asset", R"({"type": "PolygonNames", "names": ["Wide"]})"},
                 {"Assets/Res/UI/PolygonData/Wide.asset", R"({"type": "PolygonData", "patchCt": 1, "offest": [10, 0],
                  "pathInfo": [{"points": [[0, -50], [40, -50], [40, 50], [0, 50]]}]})"}},
                {"Assets/Res/B/Wide.png"}));
        // Keys follow the order of the Widget calls, so the image must be registered before the
        // button to get key 0.
        Lua(R"(
            image = Widget('Image', UIImage)
            Widget('Image', UIButton, 'Click')
            sprite, material = Bind(0, 'Sprite'), Bind(0, 'Material')
            red, wide, tall = 'Assets/Res/A/Red.png', 'Assets/Res/B/Wide.png', 'Assets/Res/C/Tall.png'
            grey, ring = 'Assets/Res/M/Grey.mat', 'Assets/Res/M/Ring.mat'
            CMD = UIImageCMDType
        )");
    }

    // The offset is from the image's centre, and a frame runs first so that the latest change is
    // on screen.
    kiln::Color32 ShownAt(int x = 0, int y = 0) {
        Step();
        const Vector2 point = CenterOf("Image") + Vector2(x, y);
        return Pixels::OfScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Heard also empties the notes, so each call judges its own click. Notes left over from
    // earlier steps would count as a hit.
    bool IsHitAt(float x) {
        mouse.Click(CenterOf("Image") + Vector2(x, 0));
        return !Heard().empty();
    }
};

TEST_F(ImageTest, IsHiddenUntilItHasASpriteAndKeepsItWhenALoadFails) {
    OpenImage();
    EXPECT_THAT(ShownAt(), IsColor(kBlack));
    Lua("sprite:SetValue(red) assert(image.sprite, 'a picture on local storage comes inside the call')");
    EXPECT_THAT(ShownAt(), IsColor(kRed));

    // A failed load reports an error but must leave the red sprite in place.
    LuaAndLoad("sprite:SetValue('Assets/Res/A/Missing.png')");
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_THAT(ShownAt(), IsColor(kRed));
}

TEST_F(ImageTest, TheLatestRequestWins) {
    OpenImage(R"(, {"type": "PolygonShape"})");
    LuaAndLoad("sprite:SetValue(red)");
    // Wide arrives some frames late, after red has already been set, and must then be dropped.
    LuaAndLoad("sprite:SetValue(wide) sprite:SetValue(red)");
    EXPECT_THAT(ShownAt(), IsColor(kRed));
    // Wide's polygon covers only x from 10 to 50. A hit at -20 therefore shows that the image
    // still answers over its whole box.
    EXPECT_TRUE(IsHitAt(-20)) << "the superseded sprite installed its hit shape";

    // The second command overtakes the first, so a grey material that arrives for the first must
    // not be applied.
    LuaAndLoad("Command(0, CMD.Gray, grey, 'true') Command(0, CMD.Gray, grey, 'false')");
    EXPECT_THAT(ShownAt(), IsColor(kRed));
}

TEST_F(ImageTest, ASpriteAndAMaterialExcludeEachOtherUnlessAllowed) {
    OpenImage();
    LuaAndLoad("sprite:SetValue(red)");
    // Setting a material clears the sprite, and setting a sprite afterwards brings the plain look
    // back.
    LuaAndLoad("material:SetValue(grey)");
    Lua("assert(image.sprite == nil and image.material.name == 'Grey')");
    LuaAndLoad("sprite:SetValue(red)");
    EXPECT_THAT(ShownAt(), IsColor(kRed));

    // With MatAndSprite on, the red sprite stays and is drawn through the grey material. 255 *
    // 0.299, the usual weight of red in brightness, is about 76.
    LuaAndLoad("image.MatAndSprite = true material:SetValue(grey)");
    EXPECT_THAT(ShownAt(), IsColor(kiln::Color32{76, 76, 76}));
    // A boolean true is not the text 'true', so the command turns the grey off.
    LuaAndLoad("Command(0, CMD.Gray, grey, true)");
    EXPECT_THAT(ShownAt(), IsColor(kRed)) << "only the text 'true' counts";
}

TEST_F(ImageTest, HitsFollowTheSpritesPolygon) {
    OpenImage(R"(, {"type": "PolygonShape"})");
    LuaAndLoad("sprite:SetValue(wide)");
    Step();
    // The outline spans x from 0 to 40 and its offset moves it to 10 to 50. 45 hits and 5 misses
    // only if that offset is applied.
    EXPECT_TRUE(IsHitAt(45));
    EXPECT_FALSE(IsHitAt(5));
    // Tall has no outline of its own, so the previous one must go and the whole box becomes
    // clickable again.
    LuaAndLoad("sprite:SetValue(tall)");
    EXPECT_TRUE(IsHitAt(5));
    Lua("Command(0, CMD.SetClickState, false)");
    EXPECT_FALSE(IsHitAt(5));
}

TEST_F(ImageTest, FitsLoadedSpritesIntoItsBox) {
    OpenImage(R"(, {"type": "UIImageFit", "defSize": [100, 100]})");
    // Red, 50 by 40, fits the box of 100 by 100 and is not enlarged. Wide is halved from 200 by
    // 100 and tall from 100 by 200, both keeping their proportions.
    for (const auto& [name, size] : {std::pair("red", Vector2(50, 40)), {"wide", {100, 50}}, {"tall", {50, 100}}}) {
        LuaAndLoad(kiln::Format("sprite:SetValue({0})", name));
        EXPECT_THAT(window->FindChild("Image")->GetRectTransform().SizeDelta(), IsNear(size));
    }
    Lua("Near(Find('Image', UIImageFit).tmpSize, Vector2(50, 100))");
}

TEST_F(ImageTest, CircleProgressFillsClockwiseAndWrapsOnce) {
    OpenImage();
    LuaAndLoad("Command(0, CMD.CircleProgress, 0.8, ring)");
    // Clockwise from the top, the first point lies at an eighth of the circle, inside the 0.8 that
    // is filled, and the second at seven eighths, outside it.
    EXPECT_THAT(ShownAt(20, 20), IsColor(kWhite));
    EXPECT_THAT(ShownAt(-20, 20), IsColor(kBlack));

    // The fill runs up to the full circle first instead of down to 0.3: after half a second it is
    // at 0.9, midway between 0.8 and 1. A second later it has gone round to 0.
    Lua("Command(0, CMD.CircleRefreshProgress, 0.3, 1, true)");
    StepSeconds(0.5f);
    Lua("Near(image.material:GetFloat('_Fillpercentage'), 0.9)");
    StepSeconds(1);
    Lua("Near(image.material:GetFloat('_Fillpercentage'), 0)");
}

TEST_F(ImageTest, FillAndColourCommands) {
    OpenImage();
    // A duration of 0 sets the end value at once.
    Lua("Command(0, CMD.FillAmount, 0.9, 0.4, 0) Near(image.fillAmount, 0.4)");
    Lua("Command(0, CMD.TimeOut, 1) Command(0, CMD.FillAmount, 0, -1, 1)");
    StepSeconds(1.1f);
    // The fill aimed at -1 has left the amount at 0.4. The next one jumps to its start value, 0.1,
    // inside the call and accepts its end value as text.
    Lua("Near(image.fillAmount, 0.4) Command(0, CMD.FillAmount, 0.1, '0.7', 1) Near(image.fillAmount, 0.1)");
    StepSeconds(1.1f);
    // A colour that cannot be read acts as transparent black, so halfway through the second both
    // red and alpha have dropped from 1 to 0.5.
    Lua("Near(image.fillAmount, 0.7) Command(0, 13, '#FF0000', 'no colour', 1)");
    StepSeconds(0.5f);
    Lua("Near(image.color.r, 0.5) Near(image.color.a, 0.5)");
}

TEST_F(ImageTest, OnlyOneBackAndForthMoveRuns) {
    OpenImage();
    // The second move replaces the first, so the image keeps to -10 to 30 and ignores the wider
    // range. After the stop it stays where it is.
    Lua("Command(0, CMD.CircleMove, -90, 90, 0) Command(0, CMD.CircleMove, -10, 30, 60)");
    Step(29);
    Lua("Near(image.transform.localPosition.x, 30)");
    Step(35);
    Lua("Near(image.transform.localPosition.x, -5) Command(0, CMD.StopCircleMove)");
    Step(10);
    Lua("Near(image.transform.localPosition.x, -5)");
}

TEST_F(WidgetTest, ASpriteThatArrivesBeforeItsImageWakesIsFittedAndShaped) {
    Open(R"({"name": "Image", "active": false, "rect": {},
             "components": [{"type": "UIImage"}, {"type": "UIImageFit", "defSize": [100, 100]}, {"type": "PolygonShape"},
                            {"type": "UIButton"}]})",
         {{"Assets/Res/Wide.png", Content::Picture(kRed, 200, 100)},
          {"Assets/Res/UI/PolygonData/PolygonNames.asset", R"({"type": "PolygonNames", "names": ["Wide"]})"},
          {"Assets/Res/UI/PolygonData/Wide.asset",
           R"({"type": "PolygonData", "patchCt": 1, "pathInfo": [{"points": [[0, -20], [50, 0], [0, 20]]}]})"}});
    // The sprite is set while the object is inactive, so fitting and shaping have to catch up when
    // it wakes.
    LuaAndLoad(R"(
        image = Widget('Image', UIImage)
        Widget('Image', UIButton, 'OnPointerDown')
        Bind(0, 'Sprite'):SetValue('Assets/Res/Wide.png')
    )");
    // The size is checked inside the call that activates the object: 200 by 100 fitted into 100 by
    // 100 is 100 by 50.
    Lua("image.gameObject:SetActive(true) Near(image.transform.sizeDelta, Vector2(100, 50))");
    Step();
    // The outline lies wholly at x of 0 or more, so only the click at 10 lands and the button, key
    // 1, is noted once.
    for (float x : {-10, 10}) mouse.Click(CenterOf("Image") + Vector2(x, 0));
    EXPECT_EQ(Heard(), "1");
}

TEST_F(WidgetTest, RawAndPolygonImagesLoadByPath) {
    Open(R"({"name": "Raw", "rect": {"anchoredPosition": [200, 0]}, "components": [{"type": "UIRawImage"}]},
            {"name": "Shape", "rect": {}, "components": [{"type": "UIPolygonImg"}, {"type": "PolygonShape"},
                                                         {"type": "UIButton", "clickCd": 0}]})",
         {{"Assets/Res/Red.png", Content::Picture(kRed)}});
    LuaAndLoad(R"(
        Widget('Raw', UIRawImage)
        shape = Widget('Shape', UIPolygonImg)
        Widget('Shape', UIButton, 'OnPointerDown')
        for key = 0, 1 do Bind(key, 'Sprite'):SetValue('Assets/Res/Red.png') end
        shape:SetPolygonPos({Vector2(0, 0), Vector2(50, 0), Vector2(0, 50)})
    )");
    Step();
    // Both images are drawn as full squares of 100 by 100. The polygon set on the shape limits its
    // clicks and not its picture.
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 2 * 100 * 100);
    // The triangle ends where x + y = 50, so (40, 40) is outside it although inside the image's
    // square. After the reset the same click reaches the button, key 2.
    mouse.Click(CenterOf("Shape") + Vector2(40, 40));
    EXPECT_EQ(Heard(), "");
    Lua("shape:ResetPolygonPos()");
    mouse.Click(CenterOf("Shape") + Vector2(40, 40));
    EXPECT_EQ(Heard(), "2");
}

TEST_F(WidgetTest, BuildEffectDissolvesOnAMaterialOfItsOwn) {
    Open(
        R"({"name": "House", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "Image", "sprite": "@Assets/Res/Red.png"},
                {"type": "UIBuildEff", "TarImg": "#House:Image", "LockMat": "@Assets/Res/Lock.mat"}]})",
        {{"Assets/Res/Red.png", Content::Picture(kRed)},
         {"Assets/Res/Lock.mat", R"({"shaderName": "UI/TwoColDissolve"})"}});
    constexpr int kArea = 400 * 400;
    // None of the picture shows until a command reveals it.
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), 0);
    Lua("effect = Widget('House', UIBuildEff) Command(0, 99, 0, 1)");
    StepSeconds(1.1f);
    EXPECT_EQ(Pixels::OfScreen().Count(kRed), kArea);
    // Reads the threshold from the effect's own LockMat. About half the picture is expected, with
    // a margin of a fifth of the area because the dissolve does not cut it exactly in two.
    Lua("Command(0, 1, 1) assert(effect.LockMat:GetFloat('_Threshold') == 0)");
    EXPECT_NEAR(Pixels::OfScreen().Count(kRed), kArea / 2, kArea / 5);
}

}  // namespace
}  // namespace zib::test
