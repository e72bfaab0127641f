/*
 * Checks how a skeleton is read from JSON, animated, listened to and drawn. The fixture shows a
 * freshly read arm and lets the player's listeners write what they hear into one string. `After`
 * advances time and hands that string over, and `Hand` reads where the pose has put the glove, so
 * events and pose can be checked for the same moment. The drawing test looks at colors on the
 * screen instead.
 */
#include "platform/base/strings.h"
#include "platform/device/screen.h"
#include "platform/reflect/content.h"
#include "platform/reflect/json.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "support/pixels/pixels.h"
#include "support/pointer/pointer.h"

namespace kiln {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A 20 by 10 hand, 30 along an arm. The picture's texels are red and green over blue and white.
constexpr std::string_view kArm = R"({"texture": "@Picture",
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [30, 0]}],
    "slots": [{"name": "glove", "bone": "hand", "attachment": "open"}],
    "skins": [{"name": "default", "attachments": [
                  {"slot": "glove", "name": "open", "region": [0, 0, 1, 1], "scale": [20, 10]},
                  {"slot": "glove", "name": "shut", "region": [1, 1, 1, 1], "scale": [20, 10]}]},
              {"name": "blue", "attachments": [{"slot": "glove", "name": "open", "region": [0, 1, 1, 1], "scale": [20, 10]}]}],
    "animations": [
        {"name": "Raise", "bones": [{"bone": "arm", "rotation": [[0, 0], [1, 90]]}],
         "slots": [{"slot": "glove", "attachments": [[1, "shut"]], "colors": [[0, "#FFF"], [1, "#0F0"]]}]},
        {"name": "Reach", "bones": [{"bone": "hand", "x": [[0, 0, 10, 10], [1, 10, 10, 10]]}],
         "events": [[0.5, "half"], [1, "far"]]},
        {"name": "Lift", "duration": 2, "bones": [{"bone": "hand", "y": [[0, 20]]}]}]})";

// The resolver ignores the name and type it is asked for, so a reference in the JSON gets this two
// by two picture whatever it says.
Ref<SkeletonDataAsset> Read(std::string_view json) {
    const auto picture = [](std::string_view, const TypeInfo&) {
        return MakeTexture(2, {kRed, kGreen, kBlue, kWhite});
    };
    return ReadObject(ParseJson(json), TypeOf<SkeletonDataAsset>(), "Arm.asset", picture).As<SkeletonDataAsset>();
}

class SkeletonTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::SetNativeSize(100, 100);
        figure = Spawn(R"({"components": [{"type": "SkeletonAnimation", "pixelsPerUnit": 1}]})")
                     ->GetComponent<SkeletonAnimation>();
        figure->SetDataAsset(data);
        player = figure->Player();
        player->started.AddListener([this](TrackEntry& entry) {
            heard += " +" + entry.AnimationName();
            // `completed` belongs to the entry and not to the player, so it is hooked up anew for
            // each entry that starts.
            entry.completed.AddListener([this] { heard += " done"; });
        });
        player->ended.AddListener([this](TrackEntry& entry) { heard += " -" + entry.AnimationName(); });
        player->fired.AddListener([this](TrackEntry&, std::string_view name) { heard += " " + std::string(name); });
    }

    // Leaves `heard` empty, so each call returns what came since the last one, without the leading
    // space.
    std::string After(float seconds) {
        Step(1, seconds);
        return std::string(Trim(std::exchange(heard, {})));
    }

    // The mean of two opposite corners is the quad's middle however it is turned. The pose must
    // have a quad, as the first is read unchecked.
    Vector2 Hand() const {
        const auto& corners = figure->GetSkeleton()->Quads()[0].corners;
        return (corners[0] + corners[2]) / 2.0f;
    }

    Ref<SkeletonDataAsset> data = Read(kArm);
    Handle<SkeletonAnimation> figure;
    Ref<SkeletonPlayer> player;
    std::string heard;
};

TEST_F(SkeletonTest, AnAnimationReportsItsEventsAndLapsAndHoldsItsLastPose) {
    player->SetAnimation(0, "Reach", false);
    EXPECT_EQ(After(0.6f), "+Reach half");
    EXPECT_THAT(Hand(), IsNear(Vector2(36, 0)));
    // At 3.6 seconds Reach is long over, yet `ended` stays silent: the finished entry keeps its
    // track and its last key, 30 + 10.
    EXPECT_EQ(After(3), "far done");
    EXPECT_EQ(After(3), "");
    EXPECT_THAT(Hand(), IsNear(Vector2(40, 0)));

    player->SetAnimation(0, "Reach", true);
    // 1.6 seconds are one lap and 0.6 of the next, so half is heard twice. The completion comes
    // once, after the events of the step.
    EXPECT_EQ(After(1.6f), "-Reach +Reach half far half done");
    EXPECT_THAT(Hand(), IsNear(Vector2(36, 0)));
    EXPECT_EQ(After(0.5f), "far done");
    figure->Update(1e30f);
    EXPECT_THAT(After(0), HasSubstr("done"));
    player->ClearTrack(0);
    EXPECT_EQ(After(1), "-Reach");
}

TEST_F(SkeletonTest, ATrackMixesOverAndAHigherOneAddsItsKeys) {
    data->defaultMix = 5;
    // The pair's own mix must win over the default of 5, or Lift would still show at 0.55 seconds.
    data->SetMix("Lift", "Reach", 0.5f);
    player->SetAnimation(0, "Lift", true);
    After(0.1f);
    player->SetAnimation(0, "Reach", false);
    EXPECT_EQ(After(0.25f), "+Reach");
    // Halfway through the mix, Reach has moved x by 2.5 and counts for half, giving 30 + 1.25,
    // while Lift's 20 has faded to 10.
    EXPECT_THAT(Hand(), IsNear(Vector2(31.25f, 10)));
    EXPECT_EQ(After(0.3f), "-Lift half");
    EXPECT_THAT(Hand(), IsNear(Vector2(35.5f, 0)));

    player->SetAnimation(3, "Lift", true);
    After(1);
    // Lift has keys for y alone, so the higher track leaves x to Reach.
    EXPECT_THAT(Hand(), IsNear(Vector2(40, 20)));
}

TEST_F(SkeletonTest, AListenerMayFailOrReplaceTheDataOrDestroyTheSkeleton) {
    // Throws for half and for far, which makes the two errors below; neither stops the events that
    // follow.
    player->fired.AddListener([](TrackEntry&, std::string_view name) { throw Error(std::string(name)); });
    player->SetAnimation(0, "Reach", false)->completed.AddListener([&] { figure->SetDataAsset(nullptr); });
    EXPECT_EQ(After(2), "+Reach half far done -Reach");
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_FALSE(figure->IsReady());

    figure->SetDataAsset(data);
    // `player` was fetched before the data was replaced, so the figure is asked again.
    figure->Player()->SetAnimation(0, "Reach", false)->completed.AddListener([&] {
        DestroyImmediate(figure->GetGameObject());
    });
    After(2);
    EXPECT_FALSE(figure);
}

TEST_F(SkeletonTest, BothKindsDrawTheirSkinPoseAndFlip) {
    // 100 units fill 100 pixels with the origin at 50, so the hand's 20 to 40 becomes 70 to 90,
    // and 10 to 30 once flipped.
    Spawn(R"({"transform": {"localPosition": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 50, "backgroundColor": "#000"}]})");
    const auto graphic =
        Spawn(R"({"rect": {}, "components": [{"type": "SkeletonGraphic"}]})", CreateCanvas()->GetTransform())
            ->GetComponent<SkeletonGraphic>();
    const auto boundsOf = [&](Color32 color) {
        Step(1, 1);
        return Pixels::OfScreen().BoundsOf(color);
    };
    figure->SetDataAsset(nullptr);
    for (SkeletonHost* host : std::initializer_list<SkeletonHost*>{figure.Get(), graphic.Get()}) {
        host->SetDataAsset(Read(kArm));
        EXPECT_EQ(boundsOf(kRed), (Rect{70, 45, 20, 10}));
        host->GetSkeleton()->SetSkin("blue");
        host->GetSkeleton()->scaleX = -1;
        EXPECT_EQ(boundsOf(kBlue), (Rect{10, 45, 20, 10}));
        // The step in `boundsOf` ends Raise at 90 degrees. The blue skin has no "shut", so the
        // default skin supplies it, and its white texel times #0F0 is green.
        host->Player()->SetAnimation(0, "Raise", false);
        EXPECT_EQ(boundsOf(kGreen), (Rect{45, 70, 10, 20}));
        // Each host has read data of its own, so destroying this one leaves the next host's
        // intact.
        DestroyImmediate(host->DataAsset());
        EXPECT_EQ(boundsOf(kGreen), Rect());
    }
}

TEST_F(SkeletonTest, WrongNamesAreRefused) {
    const std::pair<const char*, const char*> files[] = {
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "after its parent"},
        {R"({"slots": [{"name": "s", "bone": "lost"}]})", "bone \"lost\""},
        {R"({"animations": [{"slots": [{"slot": "lost"}]}]})", "slot \"lost\""}};
    for (const auto& file : files) {
        EXPECT_THAT([&] { Read(file.first); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Arm.asset"), HasSubstr(file.second))));
    }
    SetGlobal("figure", figure);
    EXPECT_THAT(LuaError("figure.player:SetAnimation(0, 'Lost', false)"), HasSubstr("animation \"Lost\""));
    EXPECT_THAT(LuaError("figure.player:SetAnimation(2000000000, 'Lift', false)"), HasSubstr("track"));
    EXPECT_THAT(LuaError("figure.skeleton:SetSkin('Lost')"), HasSubstr("skin \"Lost\""));
}

}  // namespace
}  // namespace kiln
