/*
 * Times timers that are far from due, and log lines below the current level, sent from C++ and
 * from Lua. The timers and the log level are shared state, so each benchmark sets what it needs
 * before it measures. Allocations are counted only once that setup is over.
 */
#include "core/log/debugger.h"
#include "core/tasks/tick_mgr.h"
#include "support/bench/bench.h"

namespace zib {
namespace {

using namespace kiln;
using namespace kiln::test;

void FrameWithWaitingTimers(benchmark::State& state) {
    // The longest interval, 4'000'000'000 + 9'999 * 7 = 4'000'069'993, still fits a uint32_t,
    // which ends at 4'294'967'295.
    constexpr uint32_t kFarOff = 4'000'000'000;
    constexpr uint32_t kFrame = 16;
    BenchEngine();
    TickMgr::Init(33);
    std::vector<int> ids;
    for (int i = 0; i < state.range(); ++i)
        ids.push_back(TickMgr::RegisterTick([](int) {}, kFarOff + i * 7, EnumTickType::Loop));
    // One turn of the wheel, in which the spare list finds its size.
    TickMgr::OnTick(4000);
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) TickMgr::OnTick(kFrame);
    }
    for (const int id : ids) TickMgr::UnRegisterTick(id);
}
BENCHMARK(FrameWithWaitingTimers)->Arg(10'000);

void LogBelowTheLevel(benchmark::State& state) {
    BenchEngine();
    Debugger::SetLogLevel(Debugger::ERROR);
    const std::string name(100, 'n');
    const AllocationCounter allocations(state);
    for (auto _ : state) Debugger::LogFormat("{0} drew {1} cards in {2:F2} s", name, 4, 0.25f);
}
BENCHMARK(LogBelowTheLevel);

void LogBelowTheLevelFromLua(benchmark::State& state) {
    // Each pass of the Lua loop logs twice, so one call of 500 passes is booked as a batch of
    // 1'000 iterations.
    constexpr int kCalls = 500;
    Debugger::SetLogLevel(Debugger::ERROR);
    const auto logMany = BenchEngine()
                             .Lua(R"(
        local text = ("a long message {0} "):rep(10)
        return function(count)
            for i = 1, count do Debugger.Log(text) Debugger.LogFormat(text, text) end
        end
    )")
                             .As<Function>();
    logMany.Call(1);
    const AllocationCounter allocations(state);
    while (state.KeepRunningBatch(kCalls * 2)) logMany.Call(kCalls);
}
BENCHMARK(LogBelowTheLevelFromLua);

}  // namespace
}  // namespace zib
