/*
 * Times the processor's share of drawing: frames of sprites and particles up to the finished draw
 * list, and the generation of text. The scene benchmarks build a root object and pass it to a
 * common loop, which adds a camera, warms up, measures and then destroys the root with all that
 * hangs from it.
 */
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_generator.h"
#include "support/bench/bench.h"

namespace kiln {
namespace {

/// Everything of a frame up to the graphics device.
void RunFrames(benchmark::State& state, const Handle<GameObject>& root) {
    test::Engine& engine = test::BenchEngine();
    const Handle<Camera> camera = root->AddComponent<Camera>();
    // Kept across frames, so that room it gained in the warm-up can serve the measured ones.
    DrawList list;
    const auto frame = [&] {
        engine.Step();
        list.Collect(camera.Get());
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) frame();
    {
        const test::AllocationCounter allocations(state);
        for (auto _ : state) frame();
    }
    DestroyImmediate(root);
}

void FrameOfSprites(benchmark::State& state) {
    const Handle<GameObject> root = test::BenchEngine().Spawn("{}");
    const Ref<Sprite> sprite = Sprite::Create(Texture2D::White());
    for (int i = 0; i < state.range(0); ++i) {
        const auto renderer = GameObject::Create("", root->GetTransform())->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        // Orders run from 0 to 6 in turn, so neighbours in the scene differ and the draw order is
        // not that of creation.
        renderer->SetSortingOrder(i % 7);
    }
    RunFrames(state, root);
}
BENCHMARK(FrameOfSprites)->Arg(100)->Arg(1'000);

void FrameOfParticles(benchmark::State& state) {
    const auto root = test::BenchEngine().Spawn(R"({"components": [{"type": "ParticleSystem",
        "main": {"startLifetime": [1e6], "alphaOverLifetime": [[0, 1], [1, 0]]}, "emission": {"rateOverTime": [1e5]}}]})");
    // The limit sets the load: at 1e5 particles a second, 10'000 are there after a tenth of a
    // second, and their lifetime of 1e6 seconds keeps them from dying during the run.
    root->GetComponent<ParticleSystem>()->main.maxParticles = static_cast<int>(state.range(0));
    RunFrames(state, root);
}
BENCHMARK(FrameOfParticles)->Arg(1'000)->Arg(10'000);

void GenerateText(benchmark::State& state) {
    test::BenchEngine();
    // The phrase has 32 characters, so the arguments 32 and 3'200 give exactly 1 and 100 copies.
    std::string text;
    while (std::ssize(text) < state.range(0)) text += "Draw <b>two</b> cards and pass. ";
    TextGenerationSettings settings{.verticalOverflow = VerticalWrapMode::Overflow, .generationExtents = {300, 100}};
    TextGenerator generator;
    // A first run before the count starts, so that buffers can reach their size.
    generator.Populate(text, settings);
    const test::AllocationCounter allocations(state);
    for (auto _ : state) {
        // Changes the settings between calls, so that a result kept from the last call does not
        // fit: a red of 1 becomes 0, then 1 again.
        settings.color.r = 1 - settings.color.r;
        generator.Populate(text, settings);
    }
}
BENCHMARK(GenerateText)->Arg(32)->Arg(3'200);

}  // namespace
}  // namespace kiln
