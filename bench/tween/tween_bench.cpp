#include "platform/tween/transform_tweens.h"
#include "support/bench/bench.h"

namespace kiln {
namespace {

void FrameOfRunningTweens(benchmark::State& state) {
    test::Engine& engine = test::BenchEngine();
    const Handle<GameObject> root = GameObject::Create();
    for (int i = 0; i < state.range(0); ++i) {
        TweenLocalPosition(GameObject::Create("", root->GetTransform())->GetTransform(), Vector3(100), 1).SetLoops(-1);
    }
    engine.Step();
    {
        const test::AllocationCounter allocations(state);
        for (auto _ : state) engine.Step();
    }
    Destroy(root);
    engine.Step(2);
}
BENCHMARK(FrameOfRunningTweens)->Arg(1'000)->Arg(10'000);

}  // namespace
}  // namespace kiln
