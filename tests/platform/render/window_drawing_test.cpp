// Drawing into a shown window: straight into its buffer when the screen has its size, through the screen's texture when
// the resolution is scaled, and not at all while the picture stays the same.

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/render/sprite_renderer.h"
#include "support/pixels/pixels.h"

namespace kiln::test {
namespace {

/// A window of 100 by 100 that nobody sees, with a camera on which one unit is one pixel, and a red square of 40.
class WindowDrawingTest : public EngineTest {
protected:
    WindowDrawingTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        Screen::SetNativeSize(100, 100);
        EXPECT_TRUE(Window::Show("Test", true));
        Spawn(R"({"transform": {"localPosition": [0, 0, -100]},
                  "components": [{"type": "Camera", "orthographicSize": 50, "backgroundColor": "#0000FF"}]})");
        square = GameObject::Create()->AddComponent<SpriteRenderer>();
        square->sprite = Sprite::Create(Texture2D::White(), {}, Vector2(0.5f), 1.0f / 40);
        square->color = kRed.ToColor();
    }

    /// What the window's buffer holds after a frame. Off screen, a swap leaves it as it was drawn.
    static Color32 WindowAt(int x, int y) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Color32 texel;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
        return texel;
    }

    /// The draw calls of one frame.
    int64_t DrawsOfAFrame() {
        const int64_t before = Rendering::DrawCallCount();
        Step();
        return Rendering::DrawCallCount() - before;
    }

    Handle<SpriteRenderer> square;
};

TEST_F(WindowDrawingTest, TheWindowShowsWhatAScreenshotShows) {
    Step();
    EXPECT_THAT(WindowAt(50, 50), IsColor(kRed));
    EXPECT_THAT(WindowAt(5, 5), IsColor(kBlue));
    EXPECT_THAT(Pixels::OfScreen().At(50, 50), IsColor(kRed));

    // A scaled resolution is drawn at its own size, then stretched over the window.
    Screen::SetResolution(50, 50);
    Step();
    EXPECT_THAT(WindowAt(50, 50), IsColor(kRed));
    EXPECT_THAT(WindowAt(95, 95), IsColor(kBlue));
}

TEST_F(WindowDrawingTest, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    EXPECT_GT(DrawsOfAFrame(), 0);
    EXPECT_EQ(DrawsOfAFrame(), 0);
    EXPECT_EQ(DrawsOfAFrame(), 0);

    square->color = kGreen.ToColor();
    EXPECT_GT(DrawsOfAFrame(), 0);
    EXPECT_THAT(WindowAt(50, 50), IsColor(kGreen));
    EXPECT_EQ(DrawsOfAFrame(), 0);

    square->GetTransform().SetPosition({20, 0, 0});
    EXPECT_GT(DrawsOfAFrame(), 0);
    EXPECT_THAT(WindowAt(25, 50), IsColor(kBlue));

    const Ref<Texture2D> picture = SolidTexture(kWhite, 4, 4);
    square->sprite = Sprite::Create(picture, {}, Vector2(0.5f), 4.0f / 40);
    EXPECT_GT(DrawsOfAFrame(), 0);
    picture->SetPixel32(1, 1, kBlack);
    EXPECT_EQ(DrawsOfAFrame(), 0) << "a write shows only once it is applied";
    picture->Apply();
    EXPECT_GT(DrawsOfAFrame(), 0);

    SDL_Event uncovered{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
    ASSERT_EQ(SDL_PushEvent(&uncovered), 1);
    EXPECT_GT(DrawsOfAFrame(), 0) << "a window that was covered is drawn again";
    EXPECT_EQ(DrawsOfAFrame(), 0);
}

}  // namespace
}  // namespace kiln::test
