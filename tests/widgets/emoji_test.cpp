/*
 * Checks that EmojiControl loads an emoji's frame material by name, plays it, drives its animator
 * and pools textures. The fixture opens two inactive emojis side by side and leaves them in the
 * Lua globals smile and wink. Both materials draw from one shared sheet, so a test can clear one
 * emoji and see whether the other still has its picture. Results come back through the Loaded
 * callback, through pixels read off the screen and through Lua asserts.
 */
#include "platform/render/texture.h"
#include "support/pixels/pixels.h"
#include "widget_test.h"
#include "widgets/animation/emoji_control.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using testing::HasSubstr;

/// Two frames side by side: red, then blue.
std::string Sheet() {
    // Each half of the sheet is one frame of 8 by 8, so _Columns and _FrameCount in the fixture's
    // materials must both stay 2.
    const auto sheet = kiln::Make<kiln::Texture2D>(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) sheet->SetPixel32(x, y, x < 8 ? kRed : kBlue);
    }
    return sheet->EncodeToPng();
}

class EmojiTest : public WidgetTest {
protected:
    void SetUp() override {
        // NAME and X are placeholders filled by plain text replacement, X last. A capital X
        // anywhere else in the template, or in an emoji's name, would be replaced too.
        constexpr char kEmoji[] =
            R"({"name": "NAME", "active": false, "rect": {"anchoredPosition": [X, 0], "sizeDelta": [200, 200]},
            "components": [{"type": "Image"}, {"type": "Animator", "controller": "@Assets/Res/Emoji.controller"},
                {"type": "EmojiControl", "frameImage": "#NAME:Image", "mAnimator": "#NAME:Animator"}]})";
        const auto emoji = [&](std::string_view name, std::string_view x) {
            return kiln::ReplaceAll(kiln::ReplaceAll(kEmoji, "NAME", name), "X", x);
        };
        // At two frames a second each frame lasts half a second, and the whole cycle takes one
        // second.
        constexpr char kFrames[] = R"({"shaderName": "UI/EmojiFrames", "textures": {"_MainTex": ["@SHEET"]},
            "floats": {"_Columns": 2, "_FrameCount": 2, "_FramesPerSecond": 2}})";
        Open(emoji("Smile", "-250") + "," + emoji("Wink", "250"),
             {{"Assets/Res/UI/Texture/FrameAnimation/Sheets/Smile.png", Sheet()},
              {"Assets/Res/UI/Texture/FrameAnimation/Material/Smile.mat",
               kiln::ReplaceAll(kFrames, "SHEET", "Assets/Res/UI/Texture/FrameAnimation/Sheets/Smile.png")},
              {"Assets/Res/UI/Texture/FrameAnimation/Material/Wink.mat",
               kiln::ReplaceAll(kFrames, "SHEET", "Assets/Res/UI/Texture/FrameAnimation/Sheets/Smile.png")},
              {"Assets/Res/Emoji.controller",
               R"({"parameters": [["play", "Trigger"], ["reset", "Trigger"]],
                   "layers": [{"states": [{"name": "Still"}, {"name": "Playing"}],
                               "anyState": [{"to": "Playing", "conditions": [["play"]]}, {"to": "Still", "conditions": [["reset"]]}]}]})"}});
        Lua(R"(
            smile = window.transform:Find('Smile', true):GetComponent(EmojiControl)
            wink = window.transform:Find('Wink', true):GetComponent(EmojiControl)
            function Loaded(name) return function(applied) Note(name, applied) end end
        )");
    }

    // Runs a frame first, so the pixel read shows the state the test has just set.
    kiln::Color32 ColorOf(std::string_view path) {
        Step();
        const kiln::Vector2 point = CenterOf(path);
        return Pixels::OfScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

TEST_F(EmojiTest, AnEmojiShowsAndPlaysItsFrames) {
    LuaAndLoad("smile:SetEmojiName('Smile', Loaded('smile'))");
    EXPECT_EQ(Heard(), "smile:true");
    Lua("assert(smile.gameObject.activeSelf and smile.mEmojiUrl == 'Smile')");
    std::set<uint32_t> colors;
    // Four samples half a second apart span two cycles, so both frames turn up whichever one is
    // showing first.
    for (int frame = 0; frame < 4; ++frame) {
        const kiln::Color32 color = ColorOf("Smile");
        // Packs red and blue into one number: the red frame gives 255 << 16 and the blue one 255.
        // A blend of the two frames would add a third value to the set and fail the comparison.
        colors.insert(color.r << 16 | color.b);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(colors, (std::set<uint32_t>{255u << 16, 255u}));

    // Update(0) lets the animator take its transition without moving time on, so each state can be
    // checked at once. With mEnableAnimator off, PlayAnim must leave it in Still.
    Lua(R"(
        local animator = smile.mAnimator
        smile:PlayAnim() animator:Update(0)
        assert(animator:GetCurrentStateInfo():IsName('Playing'))
        smile:ResetAnim() animator:Update(0)
        assert(animator:GetCurrentStateInfo():IsName('Still'))
        smile.mEnableAnimator = false
        smile:PlayAnim() animator:Update(0)
        assert(animator:GetCurrentStateInfo():IsName('Still'))
    )");
}

TEST_F(EmojiTest, ClearingOneEmojiLeavesTheOthersMaterials) {
    LuaAndLoad("smile:SetEmojiName('Smile', Loaded('smile'))");
    LuaAndLoad("wink:SetEmojiName('Wink', Loaded('wink'))");
    EXPECT_EQ(Heard(), "smile:true wink:true");
    // Disabling smile has to put back the image's default material, while wink keeps a loaded one
    // although it uses the same sheet.
    Lua("smile.enabled = false");
    Step(2);
    Lua("assert(smile.frameImage.material == smile.frameImage.defaultMaterial)");
    Lua("assert(wink.frameImage.material.shader ~= nil, 'still loaded')");
    // Either frame may be showing by now, so the test only asks that the spot is not black.
    EXPECT_NE(ColorOf("Wink"), kiln::Color32(0, 0, 0, 255));

    Lua("wink.frameImage = nil wink:SetFrameEmoji('Wink', Loaded('none'))");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Can't find Image: Assets/Res/UI/Texture/FrameAnimation/"
                                                             "Material/Wink.mat")));
}

TEST_F(EmojiTest, ThePoolGivesBackTexturesOfTheSizeAskedFor) {
    // The wide texture goes in first and shares its width with the request, so the pool must
    // compare heights as well to hand out square. The second request finds only wide left and has
    // to make a new texture.
    Lua(R"(
        wide, square = Texture2D(64, 32), Texture2D(64, 64)
        EmojiControl.ReleaseTexture2DToPool(wide)
        EmojiControl.ReleaseTexture2DToPool(square)
        assert(EmojiControl.GetTexture2DFromPool(64, 64) == square)
        local made = EmojiControl.GetTexture2DFromPool(64, 64)
        assert(made ~= square and made.width == 64 and made.height == 64)
        EmojiControl.DestroyTexPool()
    )");
    // Square had left the pool before DestroyTexPool ran, so it survives, while wide was still
    // inside and goes. The frame in between gives a deferred destruction time to happen.
    Step();
    EXPECT_FALSE(Lua("return wide").As<kiln::Handle<kiln::Texture2D>>());
    EXPECT_TRUE(Lua("return square").As<kiln::Handle<kiln::Texture2D>>());
}

}  // namespace
}  // namespace zib::test
