// A shown window's picture drawn again only where it changed is the picture drawn whole.

#include <functional>

#include "platform/device/window.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/render/sprite_renderer.h"
#include "platform/toolkit/graphics/raw_image.h"
#include "toolkit_test.h"

namespace kiln::test {
namespace {

constexpr int kScreenPixels = 200 * 200;
constexpr int kSmallBoxes = 40;

/// Behind the overlay canvas, a camera that clears to blue and sees a sprite of 40 pixels. On the canvas, boxes that
/// overlap, two with a picture, one kept switched off, and a nested canvas that sorts on its own; and a row of small
/// ones, since a canvas where much of what it holds has changed redraws all of it.
class DamageTest : public ToolkitTest {
protected:
    DamageTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        EXPECT_TRUE(Window::Show("Test", true));
        Spawn(R"({"transform": {"localPosition": [0, 0, -100]},
                  "components": [{"type": "Camera", "orthographicSize": 100, "backgroundColor": "#0000FF"}]})");
        sprite = GameObject::Create()->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Create(Texture2D::White(), {}, Vector2(0.5f), 1.0f / 40);
        sprite->GetTransform().SetPosition({-60, -60, 0});

        red = Box({20, 20, 50, 50}, kRed);
        green = Box({50, 40, 60, 40}, kGreen);
        picture = MakeTexture(2, {kWhite, kBlack, kBlack, kWhite});
        pictured = Box({120, 120, 60, 60});
        pictured->GetComponent<Image>()->SetSprite(Sprite::Create(picture));
        raw = Node({150, 60, 40, 40});
        raw->AddComponent<RawImage>()->SetTexture(picture);
        hidden = Box({100, 10, 40, 40}, kWhite);
        hidden->SetActive(false);
        const auto nested = Node({0, 0, 200, 200});
        SortOnItsOwn(nested, 1);
        onTop = Box({60, 60, 30, 30}, Color32{255, 255, 0}, nested);
        for (int i = 0; i < kSmallBoxes; ++i) Box({i * 5.0f, 192, 4, 4}, Color32{128, 128, 128});
        Step(3);
        // The first change is drawn whole, and kept.
        Move(red, {1, 0});
        Step();
    }

    /// Runs a frame, and gives the share of the screen that it drew again. The window must show what drawing the
    /// screen whole shows.
    float RedrawnShare() {
        const int64_t before = Rendering::PixelsRedrawn();
        Step();
        const float share = static_cast<float>(Rendering::PixelsRedrawn() - before) / kScreenPixels;
        EXPECT_EQ(Pixels::OfWindow().Differences(Pixels::OfScreen()), 0);
        return share;
    }

    static void Move(const Handle<GameObject>& object, Vector2 by) {
        RectTransform& transform = object->GetRectTransform();
        transform.SetAnchoredPosition(transform.AnchoredPosition() + by);
    }

    Handle<SpriteRenderer> sprite;
    Handle<GameObject> red, green, pictured, raw, hidden, onTop;
    Ref<Texture2D> picture;
};

TEST_F(DamageTest, AFrameDrawnWhereItChangedIsTheFrameDrawnWhole) {
    struct Change {
        const char* what;
        std::function<void()> make;
        bool isSmall;
    };
    const Change changes[] = {
        {"nothing", [] {}, true},
        {"a move over another",
         [&] {
             Move(red, {25, 10});
         },
         true},
        {"a restyle", [&] { green->GetComponent<Image>()->SetColor(Color::White()); }, true},
        {"another picture", [&] { pictured->GetComponent<Image>()->SetSprite(Sprite::Create(SolidTexture(kRed))); },
         true},
        {"another texture, with the same vertices",
         [&] { raw->GetComponent<RawImage>()->SetTexture(SolidTexture(kGreen)); }, true},
        {"a graphic that leaves", [&] { red->SetActive(false); }, true},
        {"a graphic that enters again", [&] { red->SetActive(true); }, true},
        {"two moves whose damage overlaps",
         [&] {
             Move(green, {5, 5});
             Move(hidden, {-20, 20});
         },
         true},
        {"a move in a nested canvas",
         [&] {
             Move(onTop, {-40, 0});
         },
         true},
        {"a sprite's move",
         [&] {
             sprite->GetTransform().SetPosition({-40, -70, 0});
         },
         true},
        {"a picture drawn again in place",
         [&] {
             pictured->GetComponent<Image>()->SetSprite(Sprite::Create(picture));
             Step();
             picture->SetPixel32(0, 0, kGreen);
             picture->Apply();
         },
         true},
        {"a graphic shown for the first time", [&] { hidden->SetActive(true); }, true},
        {"a graphic made anew",
         [&] {
             Box({150, 20, 20, 20}, kGreen);
         },
         true},
        {"two graphics that overlap, in the other order", [&] { green->GetTransform().SetAsFirstSibling(); }, true},
        {"a graphic that goes to another parent, and so before others",
         [&] {
             red->GetTransform().SetParent(onTop->GetTransform().Parent(), false);
             red->GetTransform().SetAsFirstSibling();
         },
         true},
        {"an order that changes", [&] { onTop->GetComponentInParent<Canvas>()->SetSortingOrder(-1); }, false},
        {"everything moving",
         [&] {
             for (const auto& box : {red, green, pictured, hidden, onTop}) Move(box, {3, -3});
         },
         false},
        {"a graphic destroyed",
         [&] {
             // Only once the frame has ended.
             Destroy(green);
             Step();
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const float share = RedrawnShare();
        if (change.isSmall) EXPECT_LT(share, 0.5f);
        EXPECT_EQ(RedrawnShare(), 0) << "a frame that changes nothing draws nothing";
    }
}

TEST_F(DamageTest, OfACanvasOnlyTheDrawsWhoseOwnTrianglesReachTheChangeAreSent) {
    pictured->GetComponent<Image>()->SetColor(kGreen.ToColor());
    const int64_t before = Rendering::DrawCallCount();
    Step();
    EXPECT_EQ(Rendering::DrawCallCount() - before, 1) << "the picture's draw, and not the boxes' beside it";
    EXPECT_EQ(Pixels::OfWindow().Differences(Pixels::OfScreen()), 0);
}

}  // namespace
}  // namespace kiln::test
