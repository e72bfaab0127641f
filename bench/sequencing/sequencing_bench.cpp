/*
 * Times one tick of a behaviour tree of fifty tasks that call registered functions, once with
 * those functions written in Lua and once in C++. The tree is written as JSON text, read into an
 * asset and ticked by hand through its manager. Both benchmarks go through the same body, so the
 * gap between them is the cost of calling Lua.
 */
#include "platform/behaviour/behavior_manager.h"
#include "platform/reflect/json.h"
#include "sequencing/bots/zib_play_interface_mgr.h"
#include "support/bench/bench.h"

namespace zib {
namespace {

using namespace kiln;

/// 50 tasks: a sequence of seven detectors, each over a sequence of five actions. Every detector and action calls a
/// script function, so one tick makes 42 calls.
std::string FiftyTasks() {
    // 1 root, 7 detectors, 7 inner sequences and 35 actions make the 50. Group 2, for example, is
    // g2 over s2 over a20 to a24.
    std::string tasks = R"("root": {"kind": "Sequence", "children": ["g0", "g1", "g2", "g3", "g4", "g5", "g6"]})";
    for (int group = 0; group < 7; ++group) {
        tasks += Format(R"(, "g{0}": {{"kind": "ZibCheckCardNum", "Pos": 1, "Num": 3, "ActionType": "WildCards",
                             "children": ["s{0}"]}})",
                        group);
        tasks += Format(
            R"(, "s{0}": {{"kind": "Sequence", "children": ["a{0}0", "a{0}1", "a{0}2", "a{0}3", "a{0}4"]}})", group);
        for (int action = 0; action < 5; ++action) {
            tasks += Format(R"(, "a{0}{1}": {{"kind": "ZibPlayDoPlayCard", "IsUseFilted": false}})", group, action);
        }
    }
    return Format(R"({{"root": "root", "tasks": {{{0}}}}})", tasks);
}

/// Answers true without Lua, to measure the host's part alone.
class Yes final : public Callable {
public:
    // A sequence goes on only while its children succeed, so the answer must be true for a tick to
    // reach all 42 calls.
    void Invoke(Arguments, Values& results) override { results.Add(true); }
};

void TickOfFiftyTasks(benchmark::State& state, bool inLua) {
    test::Engine& engine = test::BenchEngine();
    ZibPlayInterfaceMgr& registry = ZibPlayInterfaceMgr::Instance();
    registry.Reset();
    if (inLua) {
        engine.Lua(R"(local I = ZibPlayInterfaceMgr.Instance
                      I:RegistInterface('CheckCardNum', function(pos, num, negate, kind) return true end)
                      I:RegistInterface('DoPlayCard', function(filtered) return true end))");
    } else {
        registry.RegistInterface("CheckCardNum", Function(Make<Yes>()));
        registry.RegistInterface("DoPlayCard", Function(Make<Yes>()));
    }
    const Handle<GameObject> root = GameObject::Create("Bots");
    const Handle<BehaviorManager> manager = root->AddComponent<BehaviorManager>();
    manager->SetUpdateInterval(BehaviorManager::UpdateIntervalType::Manual);
    const Handle<BehaviorTree> tree = root->AddComponent<BehaviorTree>();
    tree->SetExternalBehavior(BehaviorTreeAsset::Read(ParseJson(FiftyTasks()), "Bench.tree"));
    const auto tick = [&] {
        // One tick runs the tree to its end, so it has to be started again before the next.
        tree->EnableBehavior();
        manager->Tick();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) tick();
    // Skipping makes the timed loop run no passes, but the clean-up after it still happens.
    if (tree->ExecutionStatus() != TaskStatus::Success) state.SkipWithError("the tree did not succeed");
    {
        const test::AllocationCounter allocations(state);
        for (auto _ : state) tick();
    }
    // The registry is shared by both benchmarks, so this run's functions must not stay for the
    // next.
    registry.Reset();
    Destroy(root);
    engine.Step(2);
}

void TickOfFiftyTasksCallingLua(benchmark::State& state) {
    TickOfFiftyTasks(state, true);
}
BENCHMARK(TickOfFiftyTasksCallingLua)->Iterations(10'000);

void TickOfFiftyTasksCallingTheHost(benchmark::State& state) {
    TickOfFiftyTasks(state, false);
}
BENCHMARK(TickOfFiftyTasksCallingTheHost)->Iterations(10'000);

}  // namespace
}  // namespace zib
