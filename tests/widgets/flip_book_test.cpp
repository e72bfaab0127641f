/*
 * Checks UIFlipBook, which has a camera draw a page's content into a texture and then turns that
 * picture over its spine. The fixture spawns the camera, parks the content above the book and
 * counts finished turns in the Lua global ends. Tests start turns from Lua, advance time in exact
 * eighths of a second, and compare curPageAngle, the callback count and the pixels on screen. The
 * angle runs from 0 to 1 over a full turn, with 0.5 upright.
 */
#include "platform/toolkit/graphics/raw_image.h"
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using kiln::Vector2;

/// A page of 500 by 100 whose content is red on the left and blue on the right, with its back green, and the scene's
/// camera that draws pages.
class FlipBookTest : public WidgetTest {
protected:
    void SetUp() override {
        // The camera stands far to the side at x = 5000 and clears to transparent, so its view
        // holds only what is brought to it.
        Spawn(R"({"name": "FlipBook Camera", "transform": {"localPosition": [5000, 0, -100]},
            "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#00000000"}],
            "children": [{"name": "Canvas", "rect": {},
                          "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "#",
                                          "planeDistance": 10}]}]})");
        // The content rests 400 above the book, outside the spots the tests sample. It has to
        // return there after being drawn.
        Open(R"({"name": "Content", "rect": {"sizeDelta": [500, 100], "anchoredPosition": [0, 400]}, "children": [
                    {"name": "Left", "rect": {"sizeDelta": [250, 100], "anchoredPosition": [-125, 0]},
                     "components": [{"type": "Image", "color": "#FF0000"}]},
                    {"name": "Right", "rect": {"sizeDelta": [250, 100], "anchoredPosition": [125, 0]},
                     "components": [{"type": "Image", "color": "#0000FF"}]}]},
                {"name": "Book", "rect": {"sizeDelta": [500, 100]}, "children": [
                    {"name": "FakeCurPage", "rect": {"sizeDelta": [500, 100]}, "components": [{"type": "RawImage"}]},
                    {"name": "Page", "rect": {"sizeDelta": [500, 100]},
                     "components": [{"type": "RawImage"},
                                    {"type": "UIFlipBook", "renderPage": "#Content", "noOffsetTrans": "#",
                                     "backTexture": "@Assets/Res/Book/Back.png",
                                     "commonNormalMat": "@Assets/Res/Book/Turn.mat",
                                     "commonReverseMat": "@Assets/Res/Book/Turn.mat"}]}]})",
             {{"Assets/Res/Book/Turn.mat", R"({"shaderName": "UI/PageTurn"})"},
              {"Assets/Res/Book/Back.png", Content::Picture(kGreen, 4, 4)}});
        Lua(R"(
            book = Find('Book/Page', UIFlipBook)
            ends = 0
            function Ended() ends = ends + 1 end
        )");
        // Samples are offsets from the middle of the page. The page is 500 wide, so its spine lies
        // at -250 and anything further left is reached only by a page that has turned over.
        center = CenterOf("Book/Page");
    }

    int Ends() { return Lua("return ends").As<int>(); }
    kiln::Color32 ShownAt(Vector2 offset) {
        const Vector2 point = center + offset;
        return Pixels::OfScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    /// Frames of an eighth of a second, which add up without rounding.
    void Frames(int count) { Step(count, 0.125f); }

    Vector2 center;
};

TEST_F(FlipBookTest, TheCameraDrawsThePageContentIntoThePageAndPutsItBack) {
    Lua("book:SetCurPageToFlipPage()");
    const auto page = window->FindChild("Book/Page")->GetComponent<kiln::RawImage>();
    // The reference cast throws if the page shows anything but a render texture, which fails the
    // test at this line.
    const auto& target = dynamic_cast<const kiln::RenderTexture&>(*page->GetTexture());
    EXPECT_EQ(target.Size(), Vector2(500, 100));
    EXPECT_EQ(target.Name(), "Page");
    const Pixels drawn = Pixels::Of(target);
    // x = 100 and x = 400 fall in the left and right halves of the 500 wide texture, so a mirrored
    // or shifted drawing would swap or lose the colours.
    EXPECT_THAT(drawn.At(100, 50), IsColor(kRed));
    EXPECT_THAT(drawn.At(400, 50), IsColor(kBlue));
    Lua("Near(window.transform:Find('Content').anchoredPosition, Vector2(0, 400))");
    EXPECT_THAT(ShownAt({-100, 0}), IsColor(kBlack)) << "the page shows only while it turns";

    Lua("book:SetCurPageToFakePage()");
    EXPECT_THAT(ShownAt({100, 0}), IsColor(kBlue));
}

TEST_F(FlipBookTest, APageTurnsOverItsSpineAndShowsItsBack) {
    Lua("book:SetCurPageToFlipPage() book:Play(Ended)");
    Step();
    EXPECT_THAT(ShownAt({-200, 0}), IsColor(kRed));
    EXPECT_THAT(ShownAt({200, 0}), IsColor(kBlue));
    // Three eighths of a second bring the angle to 0.375, and three more bring it to 0.75, past
    // upright.
    Frames(3);
    Lua("Near(book.curPageAngle, 0.375)");
    EXPECT_THAT(ShownAt({230, 0}), IsColor(kBlack)) << "the far edge has come up and in";
    Frames(3);
    // -300 is 50 beyond the spine, where the page never lies before it passes upright.
    EXPECT_THAT(ShownAt({-300, 0}), IsColor(kGreen)) << "past half a turn the back shows, left of the spine";
    EXPECT_THAT(ShownAt({200, 0}), IsColor(kBlack));
    // Four more eighths carry the angle beyond 1, so the turn ends, its callback runs once and the
    // page is hidden again.
    Frames(4);
    EXPECT_EQ(Ends(), 1);
    EXPECT_THAT(ShownAt({-200, 0}), IsColor(kBlack));
}

TEST_F(FlipBookTest, TurnsLastTheirTimeAndACallbackMayStartTheNext) {
    // Just over 1 s of unscaled time: the turn ends on the first frame whose angle exceeds 1.
    Lua("book:Play(Ended)");
    // Eight frames add up to exactly 1, which does not exceed the limit. The ninth makes 1.125 and
    // ends the turn, so a rounded frame time would make this check unreliable.
    Frames(8);
    EXPECT_EQ(Ends(), 0);
    Frames(1);
    EXPECT_EQ(Ends(), 1);
    Lua("assert(book.curPageAngle > 1 and not book.isFliping)");

    // With maxAngle at 0.5 the reverse turn outlasts four frames (0.5) and ends on the fifth
    // (0.625). Its callback starts a forward turn from inside the ending, and tidying up the old
    // turn must not wipe out the new one or its callback.
    Lua(R"(book.maxAngle = 0.5
           book:PlayReverse(function() Ended() book:Play(Ended) end))");
    Frames(4);
    EXPECT_EQ(Ends(), 1);
    Frames(1);
    EXPECT_EQ(Ends(), 2);
    Lua("assert(book.isFliping and not book.isReverse)");
    Frames(5);
    EXPECT_EQ(Ends(), 3) << "the turn started by the callback kept its own";

    // Starting a turn during another ends the first at once and runs its callback, hence 4.
    // Disabling the book ends the second in the same way, hence 5, and ResetAll then finds no
    // callback left to run.
    Lua("book:Play(Ended) book:Play(Ended)");
    EXPECT_EQ(Ends(), 4);
    Lua("book.enabled = false");
    EXPECT_EQ(Ends(), 5);
    Lua("book.enabled = true book:ResetAll()");
    EXPECT_EQ(Ends(), 5);
}

// Three frames pass while the turn is stopped and the angle stays at 0.25, then one more after
// Continue makes 0.375. At exactly 0 or 1 there is nothing to go on with, so Continue must not set
// isFliping.
TEST_F(FlipBookTest, APausedTurnGoesOnOnlyFromBetweenItsEnds) {
    Lua("book:Play(Ended)");
    Frames(2);
    Lua("book:Stop()");
    Frames(3);
    Lua("Near(book.curPageAngle, 0.25) book:Continue()");
    Frames(1);
    Lua("Near(book.curPageAngle, 0.375) book:Stop() book.curPageAngle = 0 book:Continue() assert(not book.isFliping)");
    Lua("book.curPageAngle = 1 book:Continue() assert(not book.isFliping)");
}

TEST_F(FlipBookTest, ThePageIsTenStripsOfItsWidth) {
    Lua("book:Play(nil)");
    Step();
    const auto page = window->FindChild("Book/Page")->GetComponent<kiln::RawImage>();
    const kiln::VertexHelper& mesh = page->BuiltMesh();
    // Ten strips of four vertices make 40, and two triangles for each strip make 60 indices.
    ASSERT_EQ(mesh.VertexCount(), 40);
    EXPECT_EQ(mesh.IndexCount(), 60);
    // Vertex 4 is the first of the second strip, so the distance is one strip's width: 500 / 10 =
    // 50. The last vertex must reach the right edge of the picture, where u is 1.
    EXPECT_FLOAT_EQ(mesh.Vertices()[4].position.x - mesh.Vertices()[0].position.x, 50);
    EXPECT_FLOAT_EQ(mesh.Vertices()[39].uv0.x, 1);
    Lua("Near(Find('Book/Page', RawImage).materialForRendering:GetFloat('_HalfWidth'), 250)");
}

}  // namespace
}  // namespace zib::test
