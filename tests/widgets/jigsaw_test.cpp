/*
 * Drives the jigsaw piece components from Lua inside a test window and checks their sizes, texture
 * windows, scales and shared pictures against worked numbers. The fixture opens one scene with all
 * the pieces and defines Lua globals for the test bodies, so those bodies depend on SetUp having
 * run. LuaAndLoad runs the chunks that may have to wait for a picture; plain Lua runs those whose
 * effect is wanted before loading goes on. HeldPictures watches the same loading from the C++
 * side, through the resource manager's reference table.
 */
#include "resources/bundles/resource_manager_asset_bundle.h"
#include "resources/resource_manager.h"
#include "support/pixels/pixels.h"
#include "widget_test.h"
#include "widgets/jigsaw/part_picture_show_util.h"

namespace zib::test {
namespace {

using namespace kiln::test;

/// Pieces of the pictures 1 (red), 2 (green) and 3 (blue): two frames with raw images, a template piece in a picture of
/// the reference size, and a sprite piece.
class JigsawTest : public WidgetTest {
protected:
    void SetUp() override {
        // Both frames come from this one text with NAME replaced, so A and B differ in name alone
        // and their materials can be compared.
        constexpr std::string_view kFrame = R"({"name": "NAME", "rect": {},
            "components": [{"type": "PartPictureShowUtil", "PuzzleMatTemp": "@Assets/Res/M/Piece.mat",
                            "GrayPuzzleMatTemp": "@Assets/Res/M/Grey.mat"}],
            "children": [{"name": "Image", "rect": {}, "components": [{"type": "RawImage"}]}]})";
        Open(kiln::ReplaceAll(kFrame, "NAME", "A") + "," + kiln::ReplaceAll(kFrame, "NAME", "B") + R"(,
             {"name": "Board", "rect": {"sizeDelta": [856, 1032]}, "children": [
                {"name": "Fixed", "rect": {}, "components": [{"type": "PartPictureUtil", "_SourceImageObj": "#Board/Fixed/Image"}],
                 "children": [{"name": "Image", "rect": {}, "components": [{"type": "RawImage"}]}]}]},
             {"name": "Drag", "rect": {}, "components": [{"type": "PartPictureShowDragUtil"}],
              "children": [{"name": "Image", "rect": {}, "components": [{"type": "SpriteRenderer"}]}]})",
             // The second picture stays under way for a few frames.
             Content::LoadingLate({{"Assets/Res/UI/Texture/PuzzleBg/1.jpg", Content::Picture(kRed, 8, 8)},
                                   {"Assets/Res/UI/Texture/PuzzleBg/2.jpg", Content::Picture(kGreen, 8, 8)},
                                   {"Assets/Res/UI/Texture/PuzzleBg/3.jpg", Content::Picture(kBlue, 8, 8)},
                                   {"Assets/Res/M/Piece.mat", R"({"shaderName": "UI/JigsawPiece"})"},
                                   {"Assets/Res/M/Grey.mat", R"({"shaderName": "UI/JigsawPieceGrey"})"}},
                                  {"Assets/Res/UI/Texture/PuzzleBg/2.jpg"}));
        // These are Lua globals on purpose: later Lua calls of the same test use them. Shown gives
        // nil while a piece has no texture yet.
        Lua(R"(
            a, b = Find('A', PartPictureShowUtil), Find('B', PartPictureShowUtil)
            aImage, bImage = window.transform:Find('A/Image'), window.transform:Find('B/Image')
            function Shown(image) local texture = image:GetComponent(RawImage).material.mainTexture return texture and texture.name end
            function NearRect(actual, x, y, w, h)
                Near(actual.x, x) Near(actual.y, y) Near(actual.width, w) Near(actual.height, h)
            end
        )");
    }

    /// The references that the pieces' owner holds on the pictures' bundles.
    int HeldPictures() {
        // The pointer found below leads into this table, so the table has to outlive the loop.
        // References by other owners to the same bundles are left out of the count.
        const ReferenceDict held = ResourceManager::Instance().GetReferenceDict();
        int count = 0;
        for (int picture = 1; picture <= 3; ++picture) {
            const std::string path = kiln::Format("assets/res/ui/texture/puzzlebg/{0}.jpg", picture);
            const auto* const references =
                kiln::FindIn(held, ResourceManagerAssetBundle::Instance().BundleNameOf(path));
            // A bundle that is not in the table has no holder and adds nothing.
            if (!references) continue;
            for (const OwnerReference& reference : *references)
                count += reference.owner == kiln::Value("PartPictureShowUtil");
        }
        return count;
    }
};

TEST_F(JigsawTest, APieceIsAFrameAroundAWindowOfThePicture) {
    // The frame is a tenth of the 856 by 1032 board, and the image is larger by 80 and 40. The
    // window is the image over the board: 165.6 / 856 = 0.1935, and it starts half of that before
    // the centre, at 0.5 - 0.0967 = 0.4033. Moving the piece to 214, a quarter of 856, moves the
    // window's centre to 0.25. The margin scales with the picture: at half the size, 428 by 516,
    // it is 40 and 20.
    Lua(R"(
        local fixed = Find('Board/Fixed', PartPictureUtil)
        fixed:SetRotateData()
        local frame, image = window.transform:Find('Board/Fixed'), window.transform:Find('Board/Fixed/Image')
        Near(frame.sizeDelta, Vector2(85.6, 103.2))
        Near(image.sizeDelta, Vector2(165.6, 143.2))
        NearRect(image:GetComponent(RawImage).uvRect, 0.4033, 0.4306, 0.1935, 0.1388)
        Near(frame.anchoredPosition, Vector2(428, 516))

        fixed.PuzzlePosX = 214
        Near(image:GetComponent(RawImage).uvRect.x, 0.25 - 0.0967)
        Near(frame.anchoredPosition, Vector2(214, 516))
        -- In pixels, the whole width and height.
        fixed.WidthPixel = 85.6
        Near(frame.sizeDelta, Vector2(85.6, 51.6))

        local from, to = PartPictureUtil.GetPuzzleSizeDelta(0.05, 0.05, Vector2(428, 516))
        Near(from, Vector2(42.8, 51.6)) Near(to, Vector2(82.8, 71.6))
    )");
}

TEST_F(JigsawTest, FrameStylesChangeTheFrameButNotTheWindow) {
    // The scales bring the 85.6 by 103.2 frame to a standard size: 192 / 85.6 = 2.2430 and 240 /
    // 103.2 = 2.3256, then 172 / 85.6 = 2.0093 once FixStandardFrameSize is set. In the first
    // style the frame turns by -30 degrees, read back as 330, and the image by 30, so the picture
    // itself stays upright.
    LuaAndLoad(R"(
        a:SetDetailData(aImage.gameObject, 0.05, 0.05, 0.5, 0.5, 30, 1)
        local window = aImage:GetComponent(RawImage).uvRect
        a:SetFrameShowStyle(false, true, false)
        Near(a.transform.localScale, Vector3(2.2430, 2.3256, 1))
        Near(a.transform.localEulerAngles.z, 330)
        Near(aImage.localEulerAngles.z, 30)
        a.FixStandardFrameSize = Vector2(172, 221.36)
        a:SetFrameShowStyle(true, true, false)
        Near(a.transform.localScale, Vector3(2.0093, 2.1450, 1))
        Near(a.transform.localEulerAngles.z, 0)
        assert(aImage:GetComponent(RawImage).uvRect == window)
    )");
}

TEST_F(JigsawTest, PicturesAndMaterialsAreMadeOnceAndALateOneNeverCoversANewerOne) {
    LuaAndLoad(R"(
        a:SetDetailData(aImage.gameObject, 0.05, 0.05, 0.5, 0.5, 0, 1)
        b:SetDetailData(bImage.gameObject, 0.05, 0.05, 0.5, 0.5, 0, 1)
    )");
    // Comparing the material objects themselves shows that two pieces of one picture share a
    // single material.
    Lua(R"(assert(Shown(aImage) == '1' and aImage:GetComponent(RawImage).material == bImage:GetComponent(RawImage).material))");
    EXPECT_EQ(HeldPictures(), 1) << "the second request's reference is given back";

    // Piece A asks for 2, then for 1, which the cache has; 2 arrives later.
    Lua("a:SetDetailData(aImage.gameObject, 0.05, 0.05, 0.5, 0.5, 0, 2) a:SetDetailData(aImage.gameObject, 0.05, 0.05, "
        "0.5, 0.5, 0, 1)");
    // This load also lets picture 2 arrive, after A has gone back to 1. B is destroyed while its
    // own request for 3 is still open.
    LuaAndLoad("b:SetDetailData(bImage.gameObject, 0.05, 0.05, 0.5, 0.5, 0, 3) Object.Destroy(b.gameObject)");
    Lua("assert(Shown(aImage) == '1', Shown(aImage))");
    // Pictures stay held although 2 is shown nowhere and the piece that asked for 3 is gone, so
    // the count follows the cache and not the pieces.
    EXPECT_EQ(HeldPictures(), 3);
    // The assertion sits in the same chunk as the request, so 3 has to come from the cache at
    // once.
    LuaAndLoad("a:SetDetailData(aImage.gameObject, 0.05, 0.05, 0.5, 0.5, 0, 3) assert(Shown(aImage) == '3')");
    const kiln::Vector2 middle = CenterOf("A");
    EXPECT_THAT(Pixels::OfScreen().At(static_cast<int>(middle.x), static_cast<int>(middle.y)), IsColor(kBlue));

    // The second call finds an empty cache and must neither raise nor give a reference back twice.
    Lua("PartPictureShowUtil.ClearCatch() PartPictureShowUtil.ClearCatch()");
    EXPECT_EQ(HeldPictures(), 0);
}

TEST_F(JigsawTest, ASpritePieceFillsTheStandardFrameAroundItsCentre) {
    LuaAndLoad(R"(
        drag, image = Find('Drag', PartPictureShowDragUtil), window.transform:Find('Drag/Image')
        drag:SetDetailData(image.gameObject, 0.05, 0.05, 0.5, 0.5, 0, 2)
    )");
    // With 192 as the frame's width and the piece a tenth of the picture, the whole picture is 192
    // / 0.1 = 1920 wide. A piece at 0.25 lies a quarter of that, 480, left of the picture's
    // centre, and the turn by 90 degrees carries this offset from x to y.
    Lua(R"(
        Near(drag.SourcesSizeData, Vector2(860.16, 942.08))
        Near(image.localScale, Vector3(187.5, 234.375, 0))
        Near(image.anchoredPosition, Vector2(0, 0))
        local renderer = image:GetComponent(SpriteRenderer)
        assert(renderer.sprite.texture.name == '2')
        drag:SetDetailData(image.gameObject, 0.05, 0.05, 0.25, 0.5, 90, 2)
        -- A quarter of the picture right of its centre, turned a quarter about the piece.
        Near(image.anchoredPosition, Vector2(0, 192 / 0.1 / 4))
    )");
}

}  // namespace
}  // namespace zib::test
