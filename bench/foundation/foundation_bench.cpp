/*
 * Times the binding between C++ and Lua, the building and copying of object templates, and frames
 * full of idle components. The script benchmarks put an object or function into a Lua global and
 * then hand over to a shared measuring function, whose script looks that global up by name, so the
 * global has to be set first. One call into Lua runs a whole batch of loop passes, which spreads
 * the cost of entering Lua over all of them. Hand-written bindings stand beside the described ones
 * as a baseline.
 */
#include <lauxlib.h>
#include <lua.h>

#include "core/tasks/tick_mgr.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"
#include "support/bench/bench.h"

namespace kiln {
namespace {

// One call from C++ into Lua covers this many passes, so the reported time is that of a single
// pass.
constexpr int kCallsPerIteration = 1000;

struct Mover final : Behaviour {
    // The names given here are the ones that the scripts and templates below rely on: `m:Move` and
    // `m.place` in Lua, and "position", "label" and "leader" as keys in the JSON. A renamed entry
    // has to change there too.
    static void Describe(Class<Mover>& type) {
        type.Method("Move", &Mover::Move).Stored("position", &Mover::position).Stored("label", &Mover::label);
        type.Field("place", &Mover::place);
        type.Stored("leader", &Mover::leader);
    }

    void Move(float x, float y) { position = {x, y}; }

    Vector2 position;
    Vector2 place;
    std::string label;
    Handle<Mover> leader;
};

KILN_CLASS(Mover, Behaviour);

int MoveByHand(lua_State* L) {
    // The userdata holds a pointer to the object, not the object, hence the double indirection.
    // luaL_checkudata raises a Lua error for a value without the "HandWritten" metatable, so the
    // cast is reached only with the right kind of userdata.
    Mover* const mover = *static_cast<Mover**>(luaL_checkudata(L, 1, "HandWritten"));
    mover->Move(static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3)));
    return 0;
}

// Expects the global `mover` to be set and to answer to `Move`. The script copies it into a local
// once per call, so the loop times the method call and not the lookup of the global.
void MeasureCalls(benchmark::State& state) {
    const auto loop =
        test::BenchEngine().Lua("return function(n) local m = mover for i = 1, n do m:Move(1.5, 2.5) end end");
    const auto function = loop.As<Function>();
    // A first call outside the count, so that what happens only once is not charged to the loop.
    function.Call(1);
    const test::AllocationCounter allocations(state);
    while (state.KeepRunningBatch(kCallsPerIteration)) function.Call(kCallsPerIteration);
}

void CallHandWritten(benchmark::State& state) {
    // This local reference has to last through MeasureCalls, because the userdata below stores
    // only the bare pointer.
    const auto mover = Make<Mover>();
    lua_State* const L = test::BenchEngine().Env().State();
    *static_cast<Mover**>(lua_newuserdatauv(L, sizeof(Mover*), 0)) = mover.Get();
    // Leaves the metatable on the stack even if an earlier run of this function has already
    // registered it, so the steps below work on every run.
    luaL_newmetatable(L, "HandWritten");
    lua_pushcfunction(L, MoveByHand);
    lua_setfield(L, -2, "Move");
    // The metatable becomes its own `__index`, so that `m:Move` finds the function stored in it.
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    // Takes the metatable off the stack, and lua_setglobal then takes the userdata, which leaves
    // the stack as it was found.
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

/// Runs a Lua loop body `kCallsPerIteration` times an iteration, with `mover` a described object, and reports the
/// bytes that Lua allocates for each run of the body as "lua_bytes". The collector runs as it would in a game.
void MeasureLua(benchmark::State& state, std::string_view body) {
    test::BenchEngine().SetGlobal("mover", Make<Mover>());
    // `run` is a local that both the returned function and MeasuredBytes capture. Every call of
    // MeasureLua defines MeasuredBytes anew, so it measures the body given last.
    const auto loop = test::BenchEngine()
                          .Lua(Format(R"(local function run(n)
                                                    local m = mover
                                                    for i = 1, n do {0} end
                                                  end
                                                  function MeasuredBytes(n)
                                                    collectgarbage("stop")
                                                    local before = collectgarbage("count")
                                                    run(n)
                                                    local after = collectgarbage("count")
                                                    collectgarbage("restart")
                                                    return (after - before) * 1024 / n
                                                  end
                                                  return run)",
                                      body))
                          .As<Function>();
    // The collector is stopped during this run, as garbage freed halfway would lower the count.
    // Lua counts in kilobytes: a growth of 62.5 over 1'000 passes gives 62.5 * 1024 / 1000 = 64
    // bytes a pass.
    state.counters["lua_bytes"] = test::BenchEngine().Lua("return MeasuredBytes(1000)").As<double>();
    while (state.KeepRunningBatch(kCallsPerIteration)) loop.Call(kCallsPerIteration);
}

// What a vector costs a script, beside what a table of its numbers and a plain call cost.
void MakeTableOfTwoNumbers(benchmark::State& state) {
    MeasureLua(state, "local t = {i, 2.5}");
}
BENCHMARK(MakeTableOfTwoNumbers);

void MakeVector(benchmark::State& state) {
    MeasureLua(state, "local v = Vector2(i, 2.5)");
}
BENCHMARK(MakeVector);

void ReadVectorField(benchmark::State& state) {
    MeasureLua(state, "local p = m.place");
}
BENCHMARK(ReadVectorField);

void SetVectorFieldFromNewVector(benchmark::State& state) {
    MeasureLua(state, "m.place = Vector2(i, 2.5)");
}
BENCHMARK(SetVectorFieldFromNewVector);

void ReadVectorComponent(benchmark::State& state) {
    // Fetches the vector before it reads the component, so the result includes the cost that
    // ReadVectorField shows alone.
    MeasureLua(state, "local x = m.place.x");
}
BENCHMARK(ReadVectorComponent);

std::string TemplateOf200Objects() {
    std::vector<std::string> children;
    // Counts from 1, since the root is the 200th object beside 199 children. Each child names
    // "Child1" as its leader, so reading the template also has references to resolve, and for the
    // first child that is itself.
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
        // Parsing, building and destroying all fall within the timed loop; only the text is made
        // beforehand.
        DestroyImmediate(ReadTemplate(ParseJson(text), "bench"));
        FinishDestruction();
    }
}
BENCHMARK(ReadTemplateFromJson)->Unit(benchmark::kMicrosecond);

void CopyTemplate(benchmark::State& state) {
    // Read once, outside the loop, so the time is that of the copy, its destruction and one engine
    // step, without any parsing.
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
    // Added even when there are no timers, so the cases differ only in their counts, and {0, 0}
    // shows the bare cost of a frame.
    root->AddComponent<TimerDriver>();
    // A turn of the wheel, in which each slot's list and the spare list find their sizes.
    const int framesPerTurn = 3960 / TimerDriver::kFrameMilliseconds + 1;
    // 3960 / 16 is 247 in whole numbers, and one more makes 248 frames or 3'968 ms, just over a
    // full turn.
    test::BenchEngine().Step(framesPerTurn);
    {
        const test::AllocationCounter allocations(state);
        for (auto _ : state) test::BenchEngine().Step();
    }
    // The timers are held by TickMgr and not by the scene, so destroying the root would not remove
    // them.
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
namespace kiln {
namespace {
// Makes a userdata with plain Lua API calls, as a baseline for MakeVector. Two floats fill the
// first 8 of its 40 bytes, and the rest is left unwritten. The metatable comes from the closure's
// upvalue, which spares a lookup by name.
int RawVector(lua_State* L) {
    const float x = static_cast<float>(lua_tonumber(L, 1));
    const float y = static_cast<float>(lua_tonumber(L, 2));
    auto* v = static_cast<float*>(lua_newuserdatauv(L, 40, 0));
    v[0] = x;
    v[1] = y;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_setmetatable(L, -2);
    return 1;
}
void MakeRawUserdata(benchmark::State& state) {
    lua_State* const L = test::BenchEngine().Env().State();
    // This empty table becomes the upvalue of the closure, which takes it off the stack, so all
    // the userdata share one metatable.
    lua_newtable(L);
    lua_pushcclosure(L, RawVector, 1);
    lua_setglobal(L, "RawVector");
    MeasureLua(state, "local v = RawVector(i, 2.5)");
}
BENCHMARK(MakeRawUserdata);
}  // namespace
}  // namespace kiln
