#include "effects/fx/fx_effect_manager.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/timeline/playable_director.h"
#include "support/bench/bench.h"
#include "support/content/content.h"
#include "support/pointer/pointer.h"

namespace zib {
namespace {

using namespace kiln;
using kiln::test::BenchEngine;

constexpr int kCrowd = 50;

/// A step that does the least work that a real one could.
class CountingStep final : public PlayableAsset {
    struct Run final : PlayableBehaviour {
        void OnProcessFrame(float) override { benchmark::DoNotOptimize(++frames); }

        int frames = 0;
    };

    Ref<PlayableBehaviour> CreatePlayable(PlayableDirector&) override { return Make<Run>(); }
};

KILN_CLASS(CountingStep, PlayableAsset);

/// `count` copies of `item`, with commas between them and with each "$" replaced by the copy's number.
std::string Repeated(std::string_view item, int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back(ReplaceAll(item, "$", ToText(i)));
    return Join(items, ",");
}

/// Frames of a scene with `kCrowd` copies of `node`.
void StepCrowd(benchmark::State& state, const std::string& node) {
    const Handle<GameObject> canvas = kiln::test::CreateCanvas();
    for (int i = 0; i < kCrowd; ++i) BenchEngine().Spawn(node, canvas->GetTransform());
    BenchEngine().StepSeconds(3);
    {
        const kiln::test::AllocationCounter allocations(state);
        for (auto _ : state) BenchEngine().Step();
    }
    DestroyImmediate(canvas);
}

void FiftyTimelinesOfTwentyClips(benchmark::State& state) {
    StepCrowd(
        state,
        R"({"components": [{"type": "PlayableDirector", "wrapMode": "Loop", "playableAsset": {"tracks": [{"clips": [)" +
            Repeated(R"([0.$, 0.5, {"type": "CountingStep"}])", 20) + "]}]}}]}");
}

void FiftySkeletonsOfTwentyBones(benchmark::State& state) {
    const auto each = [](std::string_view item) { return Repeated(item, 20); };
    StepCrowd(state,
              Format(R"({{"rect": {{}}, "components": [{{"type": "SkeletonGraphic", "startingAnimation": "Wave",
        "startingLoop": true, "skeletonDataAsset": {{"bones": [{0}], "slots": [{1}], "skins": [{{"name": "default", "attachments": [{2}]}}],
            "animations": [{{"name": "Wave", "bones": [{3}], "events": [[0.5, "crest"]]}}]}}}}]}})",
                     each(R"({"name": "b$"})"), each(R"({"name": "s$", "bone": "b$", "attachment": "a"})"),
                     each(R"({"slot": "s$", "name": "a"})"), each(R"({"bone": "b$", "rotation": [[0, 0], [1, 90]]})")));
}

/// Starts the engine's content once for the effect benches.
void Boot(const test::Content& content) {
    static std::once_flag booted;
    std::call_once(booted, [&] {
        content.Boot(
            {{"Assets/Res/Fx/Spark.prefab", R"({"children": [{"components": [{"type": "ParticleSystem"}]}, {}]})"}});
    });
}

/// With an argument of 1 another effect keeps the bundle loaded; with 0 every cycle opens it anew.
void LoadAndUnloadAnEffect(benchmark::State& state) {
    const test::Content content(BenchEngine());
    Boot(content);
    FXEffectManager& effects = FXEffectManager::Instance();
    const auto load = [&](int id, const Owner& owner) {
        effects.LoadFX(id, "Fx/Spark.prefab", owner, {}, {}, Vector3(1));
        while (!effects.GetFXInstance(id)->FXObject) BenchEngine().Step();
    };
    int id = 1;
    const auto cycle = [&] {
        const Handle<GameObject> owner = GameObject::Create();
        load(++id, owner);
        effects.UnloadFX(id);
        Destroy(owner);
        BenchEngine().Step();
    };

    if (state.range(0)) load(1, "keeper");
    for (int i = 0; i < 100; ++i) cycle();
    const int64_t objects = Object::Count();
    const int64_t bytes = kiln::test::HeapBytes();
    for (auto _ : state) cycle();
    const int64_t grownBytes = kiln::test::HeapBytes() - bytes;
    state.counters["grown objects"] = static_cast<double>(Object::Count() - objects);
    state.counters["grown bytes"] = static_cast<double>(grownBytes);
    effects.UnloadFXByOwner("keeper");
    BenchEngine().Step();
    state.counters["bundles held"] = static_cast<double>(ResourceManager::Instance().GetReferenceDict().size());
}

/// Six effects loaded onto one lasting owner and unloaded again, cycle after cycle: what is left over afterwards.
///
/// Each cycle notes its moves and switches in the scene's change logs. Those grow until they hold their most and
/// forget, after which they keep their room: "grown bytes" is measured once both have been full, and "cycles to fill
/// the logs" tells how long the growth before that lasts.
void SixEffectsOnALastingOwner(benchmark::State& state) {
    const test::Content content(BenchEngine());
    Boot(content);
    FXEffectManager& effects = FXEffectManager::Instance();
    const Handle<GameObject> owner = GameObject::Create();
    int id = 100'000;
    const auto cycle = [&] {
        for (int i = 0; i < 6; ++i) effects.LoadFX(++id, "Fx/Spark.prefab", owner, {}, {}, Vector3(1));
        while (!effects.GetFXInstance(id)->FXObject) BenchEngine().Step();
        for (int i = 0; i < 6; ++i) effects.UnloadFX(id - i);
        BenchEngine().Step();
    };
    const auto logsFull = [] { return World::Moves().Since() > 0 && World::Switches().Since() > 0; };
    int filling = 0;
    for (; filling < 100 || (!logsFull() && filling < 100'000); ++filling) cycle();
    const int64_t objects = Object::Count();
    const int64_t bytes = kiln::test::HeapBytes();
    for (auto _ : state) cycle();
    state.counters["grown objects"] = static_cast<double>(Object::Count() - objects);
    state.counters["grown bytes"] = static_cast<double>(kiln::test::HeapBytes() - bytes);
    state.counters["cycles to fill the logs"] = static_cast<double>(filling);
    Destroy(owner);
    BenchEngine().Step();
}

BENCHMARK(FiftyTimelinesOfTwentyClips)->Unit(benchmark::kMicrosecond);
BENCHMARK(FiftySkeletonsOfTwentyBones)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadAndUnloadAnEffect)->Arg(0)->Arg(1)->Iterations(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixEffectsOnALastingOwner)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zib
