/*
 * Times small allocations from the common memory pool against the heap, and the making and
 * stepping of tweens. Both allocators go through MeasurePieces, so they see the same sizes and the
 * same order of frees. The tween benchmarks share one engine, so each destroys its objects and
 * steps on before it returns.
 */
#include <cstdlib>

#include "platform/base/pool.h"
#include "platform/tween/transform_tweens.h"
#include "support/bench/bench.h"

namespace kiln {
namespace {

constexpr int kPieces = 256;

/// `kPieces` pieces of `range(0)` bytes taken, and freed in an order that mixes them, as things of many lifetimes are.
template <class Take, class Give>
void MeasurePieces(benchmark::State& state, Take take, Give give) {
    const auto size = static_cast<size_t>(state.range(0));
    std::vector<void*> pieces(kPieces);
    const auto round = [&] {
        for (void*& piece : pieces) benchmark::DoNotOptimize(piece = take(size));
        // 97 and 256 share no factor, so the order 0, 97, 194, 35 and so on frees each piece
        // exactly once. Another kPieces must keep that property.
        for (int i = 0; i < kPieces; ++i) give(pieces[static_cast<size_t>(i * 97 % kPieces)], size);
    };
    round();
    // Counts from the second round on. Each round passes for kPieces iterations, so the reported
    // time is that of one piece.
    const test::AllocationCounter allocations(state);
    while (state.KeepRunningBatch(kPieces)) round();
}

void PieceFromPool(benchmark::State& state) {
    MemoryPool& pool = MemoryPool::Common();
    MeasurePieces(
        state, [&](size_t size) { return pool.Allocate(size); },
        [&](void* piece, size_t size) { pool.Free(piece, size); });
}
BENCHMARK(PieceFromPool)->Arg(48)->Arg(128)->Arg(512);

void PieceFromHeap(benchmark::State& state) {
    MeasurePieces(state, &std::malloc, [](void* piece, size_t) { std::free(piece); });
}
BENCHMARK(PieceFromHeap)->Arg(48)->Arg(128)->Arg(512);

/// A card's move: a tween on a property with a completion, made and killed by its target as a new layout does.
void MakeTweenWithCompletion(benchmark::State& state) {
    test::Engine& engine = test::BenchEngine();
    const Handle<GameObject> card = GameObject::Create("card");
    Transform& transform = card->GetTransform();
    int completed = 0;
    const auto made = [&] {
        // Without the kill, every iteration would leave one more tween running on the same
        // transform.
        Tween::KillAllOf(transform);
        TweenLocalPosition(transform, Vector3(100), 1).OnComplete(Bind(card, [&](GameObject&) { ++completed; }));
    };
    made();
    engine.Step();
    {
        const test::AllocationCounter allocations(state);
        for (auto _ : state) {
            made();
            engine.Step();
        }
    }
    benchmark::DoNotOptimize(completed);
    Destroy(card);
    engine.Step(2);
}
BENCHMARK(MakeTweenWithCompletion);

void FrameOfRunningTweens(benchmark::State& state) {
    test::Engine& engine = test::BenchEngine();
    const Handle<GameObject> root = GameObject::Create();
    for (int i = 0; i < state.range(0); ++i) {
        // The endless loops keep the number of running tweens constant however many frames are
        // measured.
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
