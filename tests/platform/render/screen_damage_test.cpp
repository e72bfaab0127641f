// The damage since an older picture, for a window whose buffer still holds one: the union of the damage of the frames
// shown since, and the whole screen when that is not known.

#include "platform/render/screen_damage.h"

#include "platform/base/math/extent.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/pixels/pixels.h"

namespace kiln::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// A screen of 200 by 200 pixels, on which one unit is one pixel, with three squares of 10 far apart.
class ScreenDamageTest : public EngineTest {
protected:
    ScreenDamageTest() {
        Screen::SetNativeSize(200, 200);
        Window::RequireContext();
        camera = Spawn(R"({"transform": {"localPosition": [0, 0, -100]},
                           "components": [{"type": "Camera", "orthographicSize": 100}]})")
                     ->GetComponent<Camera>();
        for (const Vector3& place : {Vector3(-60, -60, 0), Vector3(0, 0, 0), Vector3(60, 60, 0)}) {
            const Handle<SpriteRenderer> square = GameObject::Create()->AddComponent<SpriteRenderer>();
            square->sprite = Sprite::Create(Texture2D::White(), {}, Vector2(0.5f), 1.0f / 10);
            square->GetTransform().SetPosition(place);
            squares.push_back(square);
        }
        Compare();
    }

    /// Compares the screen as it stands with the last frame compared.
    const ScreenDamage::Area& Compare() {
        view.camera = camera.Get();
        view.viewProjection = camera->Projection() * camera->WorldToView();
        view.list.Collect(camera.Get());
        damage.Compare(std::span(&view, 1));
        return damage.Damaged();
    }

    /// Moves a square by a few pixels, and gives the frame's damage.
    std::vector<Rect> Move(size_t square) {
        Transform& transform = squares[square]->GetTransform();
        transform.SetPosition(transform.Position() + Vector3(3, 0, 0));
        const ScreenDamage::Area& damaged = Compare();
        EXPECT_FALSE(damaged.isWhole);
        EXPECT_EQ(damaged.rects.size(), 1);
        return damaged.rects;
    }

    Handle<Camera> camera;
    std::vector<Handle<SpriteRenderer>> squares;
    ScreenView view;
    ScreenDamage damage;
};

TEST_F(ScreenDamageTest, TheDamageSinceAnOlderPictureIsThatOfEachFrameShownSince) {
    EXPECT_TRUE(damage.Damaged().isWhole) << "the first frame has nothing to go on";
    const std::vector<Rect> first = Move(0);
    EXPECT_TRUE(Compare().IsNone());
    const std::vector<Rect> second = Move(1);
    const std::vector<Rect> third = Move(2);

    struct Case {
        int age;
        std::vector<Rect> damaged;
    };
    const Case cases[] = {
        {1, third},
        {2, {second[0], third[0]}},
        {3, {first[0], second[0], third[0]}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.age);
        const ScreenDamage::Area& since = damage.Since(each.age);
        EXPECT_FALSE(since.isWhole);
        EXPECT_THAT(since.rects, UnorderedElementsAreArray(each.damaged));
    }
    for (const int age : {0, 4, ScreenDamage::kMostAge + 1, -1}) {
        SCOPED_TRACE(age);
        EXPECT_TRUE(damage.Since(age).isWhole) << "an age that tells nothing, or one before the first frame";
        EXPECT_THAT(damage.Since(age).rects, IsEmpty());
    }
}

TEST_F(ScreenDamageTest, DamageOfFramesSinceThatOverlapsIsJoinedAndTheWindowsLossIsWholeForAsLongAsItIsKept) {
    for (int i = 0; i < ScreenDamage::kMostAge; ++i) Move(1);
    const Rect before = Move(1)[0];
    const Rect now = Move(1)[0];
    const ScreenDamage::Area& since = damage.Since(2);
    ASSERT_EQ(since.rects.size(), 1);
    EXPECT_EQ(since.rects[0], Union(before, now));
    EXPECT_FALSE(damage.Since(ScreenDamage::kMostAge).isWhole) << "the first frame is no longer kept";

    damage.Forget();
    EXPECT_TRUE(Compare().isWhole);
    Move(0);
    for (int age = 1; age <= ScreenDamage::kMostAge; ++age) EXPECT_EQ(damage.Since(age).isWhole, age > 1) << age;
}

}  // namespace
}  // namespace kiln::test
