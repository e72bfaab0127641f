#include <sys/resource.h>

#include "app/client.h"
#include "platform/device/application.h"
#include "platform/scene/world.h"
#include "support/bench/bench.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

constexpr std::string_view kFirstCall = "first script call";

/// Started once already, and offline.
const Installation& InstalledSample() {
    static const Installation app = [] {
        Installation::Files files = Installation::Sample();
        files["lua/Loader.lua"].insert(0, kiln::Format("print('{0}')\n", kFirstCall));
        return Installation(files);
    }();
    [[maybe_unused]] static const Installation::Result firstStart = app.Run();
    return app;
}

void LaunchToFirstScriptCall(benchmark::State& state) {
    const Installation& app = InstalledSample();
    for (auto _ : state) {
        Process process = app.Start();
        if (!process.WaitForOutput(kFirstCall)) state.SkipWithError("the scripts never ran");
    }
}

BENCHMARK(LaunchToFirstScriptCall)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// With the clicks, the Java VM, and software GL for the screenshot.
void PeakMemoryOfARun(benchmark::State& state) {
    const Installation& app = InstalledSample();
    for (auto _ : state) {
        app.Run({"--fixed-delta", "0.016", "--frames", "185", "--screenshot", app.Directory() / "screenshot.png",
                 "--input", Installation::SampleFolder() + "/clicks.json"});
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["peak_MB"] = static_cast<double>(children.ru_maxrss) / 1024;
}

BENCHMARK(PeakMemoryOfARun)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// Everything but rasterising. The countdown runs, so one frame in sixty rebuilds a text.
void IdleFrame(benchmark::State& state) {
    kiln::test::Engine& engine = kiln::test::BenchEngine();
    kiln::Application::Open(InstalledSample().Package(), InstalledSample().Data());
    Boot();
    if (!engine.StepUntil([] { return static_cast<bool>(kiln::World::Find("Welcome(Clone)")); })) {
        return state.SkipWithError("the window never opened");
    }
    engine.StepSeconds(120);  // Until every digit has been seen, and the timers' lists have grown.
    const kiln::test::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
}

BENCHMARK(IdleFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zib::test
