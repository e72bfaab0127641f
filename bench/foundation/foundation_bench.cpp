#include <lauxlib.h>
#include <lua.h>

#include "core/tasks/tick_mgr.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"
#include "support/bench/bench.h"

namespace kiln {
namespace {

constexpr int kCallsPerIteration = 1000;

struct Mover final : Behaviour {
    static void Describe(Class<Mover>& type) {
        type.Method("Move", &Mover::Move).Stored("position", &Mover::position).Stored("label", &Mover::label);
        type.Stored("leader", &Mover::leader);
    }

    void Move(float x, float y) { position = {x, y}; }

    Vector2 position;
    std::string label;
    Handle<Mover> leader;
};

KILN_CLASS(Mover, Behaviour);

int MoveByHand(lua_State* L) {
    Mover* const mover = *static_cast<Mover**>(luaL_checkudata(L, 1, "HandWritten"));
    mover->Move(static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3)));
    return 0;
}

void MeasureCalls(benchmark::State& state) {
    const auto loop =
        test::BenchEngine().Lua("return function(n) local m = mover for i = 1, n do m:Move(1.5, 2.5) end end");
    const auto function = loop.As<Function>();
    function.Call(1);
    const test::AllocationCounter allocations(state);
    while (state.KeepRunningBatch(kCallsPerIteration)) function.Call(kCallsPerIteration);
}

void CallHandWritten(benchmark::State& state) {
    const auto mover = Make<Mover>();
    lua_State* const L = test::BenchEngine().Env().State();
    *static_cast<Mover**>(lua_newuserdatauv(L, sizeof(Mover*), 0)) = mover.Get();
    luaL_newmetatable(L, "HandWritten");
    lua_pushcfunction(L, MoveByHand);
    lua_setfield(L, -2, "Move");
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "mover");
    MeasureCalls(state);
}
BENCHMARK(CallHandWritten);

void CallDescribed(benchmark::State& state) {
    test::BenchEngine().SetGlobal("mover", Make<Mover>());
    MeasureCalls(state);
}
BENCHMARK(CallDescribed);

std::string TemplateOf200Objects() {
    std::vector<std::string> children;
    for (int i = 1; i < 200; ++i) {
        children.push_back(
            Format(R"({{"name": "Child{0}", "rect": {{"anchoredPosition": [{0}, 0], "sizeDelta": [40, 20]}},
            "components": [{{"type": "Mover", "position": [1, {0}], "label": "text", "leader": "#Child1"}}]}})",
                   i));
    }
    return Format(R"({{"name": "Root", "children": [{0}]}})", Join(children, ","));
}

void ReadTemplateFromJson(benchmark::State& state) {
    const std::string text = TemplateOf200Objects();
    for (auto _ : state) {
        DestroyImmediate(ReadTemplate(ParseJson(text), "bench"));
        FinishDestruction();
    }
}
BENCHMARK(ReadTemplateFromJson)->Unit(benchmark::kMicrosecond);

void CopyTemplate(benchmark::State& state) {
    const Ref<GameObject> original = ReadTemplate(ParseJson(TemplateOf200Objects()), "bench");
    for (auto _ : state) {
        Destroy(Instantiate(*original));
        test::BenchEngine().Step();
    }
}
BENCHMARK(CopyTemplate)->Unit(benchmark::kMicrosecond);

/// Advances the timers in its update, as the entry object does.
struct TimerDriver final : Behaviour {
    static constexpr uint32_t kFrameMilliseconds = 16;

    void OnUpdate() override { zib::TickMgr::OnTick(kFrameMilliseconds); }
};

/// A frame of the scene with `range(0)` components that have no update, and `range(1)` timers that are far from due.
void FrameOfIdleComponents(benchmark::State& state) {
    constexpr uint32_t kFarOff = 4'000'000'000;
    const Handle<GameObject> root = GameObject::Create();
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("", root->GetTransform())->AddComponent<Mover>();
    zib::TickMgr::Init(33);
    std::vector<int> timers;
    for (int i = 0; i < state.range(1); ++i)
        timers.push_back(zib::TickMgr::RegisterTick([](int) {}, kFarOff + i * 7, zib::EnumTickType::Loop));
    root->AddComponent<TimerDriver>();
    // A turn of the wheel, in which each slot's list and the spare list find their sizes.
    const int framesPerTurn = 3960 / TimerDriver::kFrameMilliseconds + 1;
    test::BenchEngine().Step(framesPerTurn);
    {
        const test::AllocationCounter allocations(state);
        for (auto _ : state) test::BenchEngine().Step();
    }
    for (const int id : timers) zib::TickMgr::UnRegisterTick(id);
    DestroyImmediate(root);
}
BENCHMARK(FrameOfIdleComponents)
    ->ArgNames({"components", "timers"})
    ->Args({0, 0})
    ->Args({10'000, 0})
    ->Args({10'000, 10'000});

}  // namespace
}  // namespace kiln
