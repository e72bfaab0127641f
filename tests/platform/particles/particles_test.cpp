/*
 * Spawns particle systems from JSON, advances the engine in fixed steps and checks live counts,
 * evaluated values and drawn pixels. Start also publishes the system as the Lua global "system",
 * through which tests play, stop and configure it from a script. CountsOver counts after each
 * step, so its first number belongs to 0.125 seconds and not to zero.
 */
#include "platform/device/screen.h"
#include "platform/particles/particle_system.h"
#include "support/pixels/pixels.h"

namespace kiln::test {
namespace {

class ParticlesTest : public EngineTest {
protected:
    /// Steps of an eighth of a second add up exactly.
    static constexpr float kEighth = 0.125f;

    // The fields are pasted after a comma, so they must be at least one whole JSON member without
    // a comma at the end.
    Handle<ParticleSystem> Start(std::string_view fields, const Handle<Transform>& parent = {}) {
        const std::string json = R"({"components": [{"type": "ParticleSystem", )" + std::string(fields) +
                                 R"(}, {"type": "ParticleSystemRenderer", "sortingOrder": 3}]})";
        const auto system = Spawn(json, parent)->GetComponent<ParticleSystem>();
        SetGlobal("system", system);
        return system;
    }

    std::vector<size_t> CountsOver(const ParticleSystem& system, int steps) {
        std::vector<size_t> counts;
        for (int i = 0; i < steps; ++i) {
            Step(1, kEighth);
            counts.push_back(system.Particles().size());
        }
        return counts;
    }
};

TEST_F(ParticlesTest, WaitsEmitsForItsDurationAndEndsWithItsLastParticle) {
    const auto system =
        Start(R"("main": {"duration": 0.5, "loop": false, "startDelay": [0.25], "startLifetime": [0.375]},
                                 "emission": {"rateOverTime": [4], "bursts": [{"time": 0, "count": [10]}]})");
    // Two steps of delay pass, then the burst of 10 comes in step 3. A rate of 4 adds one particle
    // in step 4 and one in step 6, the last of the duration. A lifetime of 0.375 is three steps,
    // so the burst is gone in step 6 (11 - 10 + 1 = 2) and the others in steps 7 and 9.
    EXPECT_THAT(CountsOver(*system, 9), testing::ElementsAre(0, 0, 10, 11, 11, 2, 1, 1, 0));
    EXPECT_FALSE(system->IsPlaying());
    Lua("system:Play()");
    EXPECT_THAT(CountsOver(*system, 3), testing::ElementsAre(0, 0, 10));
}

TEST_F(ParticlesTest, LoopsUpToItsLimitUntilStoppedOrDeactivated) {
    const auto system = Start(R"("main": {"duration": 0.25, "maxParticles": 7},
                                 "emission": {"rateOverTime": [0], "bursts": [{"time": 0.125, "count": [2]}]})");
    EXPECT_THAT(CountsOver(*system, 4), testing::ElementsAre(0, 2, 2, 4));
    Lua("system.emission.enabled = false");
    EXPECT_THAT(CountsOver(*system, 2), testing::ElementsAre(4, 4));
    Lua("system.emission.enabled = true");
    // One second holds four loops of 0.25, whose bursts would take the 4 particles past the limit
    // of 7.
    Step(1, 1);
    Lua("assert(system.particleCount == 7); system:Stop(); assert(system.isPlaying)");

    system->GetGameObject().SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    system->GetGameObject().SetActive(true);
    EXPECT_THAT(CountsOver(*system, 2), testing::ElementsAre(0, 2));
}

TEST_F(ParticlesTest, AValuesModeFollowsFromHowItIsWritten) {
    const ParticleMainModule main = Start(R"("main": {"startDelay": [3, 2], "startSpeed": {"curve": [[0, 1], [1, 5]]},
        "startSize": {"curve": [[0, 1]], "otherCurve": [[0, 2]]}})")
                                        ->main;
    Random random(1);
    EXPECT_EQ(main.startLifetime.LargestConstant(), 5);
    EXPECT_EQ(main.startDelay.LargestConstant(), 3);
    EXPECT_EQ(main.startSpeed.LargestConstant(), 0);
    EXPECT_EQ(main.startSpeed.Evaluate(1, random), 5);
    EXPECT_THAT(main.startDelay.Evaluate(0, random), testing::AllOf(testing::Gt(2), testing::Lt(3)));
    EXPECT_THAT(main.startSize.Evaluate(0, random), testing::AllOf(testing::Gt(1), testing::Lt(2)));
}

TEST_F(ParticlesTest, AreDrawnFromAMeshsVerticesAtEitherScale) {
    Screen::SetNativeSize(100, 100);
    Spawn(R"({"components": [{"type": "Camera", "orthographicSize": 50, "nearClipPlane": -10}]})");
    const auto parent = Spawn(R"({"transform": {"localScale": [2, 2, 2]}})");
    const auto system =
        Start(R"("main": {"startSpeed": [0], "startSize": [8], "startColor": "#FF0000", "startLifetime": [1],
                                          "sizeOverLifetime": [[0, 1], [0.5, 0.5]]},
                                 "emission": {"rateOverTime": [0], "bursts": [{}]},
                                 "shape": {"shapeType": "Mesh", "mesh": {"vertices": [[[5, 5, 0]]]},
                                           "position": [10, 0, 0], "scale": [1, 2, 1]})",
              parent->GetTransform());
    // One unit is one pixel around (50, 50). The vertex (5, 5) becomes (15, 10) by the shape's
    // scale and position, and the parent's 2 makes it (30, 20) and the size 16: centre (80, 70),
    // corner (72, 62).
    Step();
    ASSERT_EQ(system->GetGameObject().GetComponents<Renderer>().size(), 1);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{72, 62, 16, 16}));
    // Local scaling leaves the parent out, so the centre becomes (65, 60), and by half the
    // lifetime the size is 8 * 0.5 = 4.
    system->main.scalingMode = ParticleSystemScalingMode::Local;
    Step(4, kEighth);
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{63, 58, 4, 4}));
}

}  // namespace
}  // namespace kiln::test
