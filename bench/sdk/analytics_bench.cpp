// The goal: 10,000 analytics events from C++ and from Lua reach the SDK on its worker, in order and none lost, with
// memory flat once the queue has drained. The time measured is the calling thread's.

#include <future>

#include "platform/base/strings.h"
#include "platform/java/java_object.h"
#include "sdk/android/zeph_android_sdk.h"
#include "sdk/common/zeph_sdk_dispatcher.h"
#include "sdk/facade/zeph_sdk_controller.h"
#include "support/bench/bench.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using namespace kiln::test;

constexpr int kEvents = 10000;

const JavaClass& StandIn() {
    static const JavaClass standIn("kiln.sdk.StandIn");
    return standIn;
}

/// Waits until the worker has sent everything queued before.
void Drain() {
    std::promise<void> drained;
    ZephAndroidSDK::GetInstance().GetAsyncThreadTask().AsyncRun([&](const utils::Dictionary*) { drained.set_value(); },
                                                                nullptr);
    drained.get_future().wait();
}

/// How many of the events the SDK was handed, and how many of those came out of their order; then forgets them.
std::pair<int64_t, int64_t> Received() {
    int64_t received = 0;
    int64_t outOfOrder = 0;
    for (const std::string& call : StandIn().CallStatic<std::vector<std::string>>("calls")) {
        const std::string expected = Format(R"(logGameBIOld(bench, {{"i":{0}}}, false))", received);
        if (!call.starts_with("logGameBIOld(bench")) continue;
        if (call != expected) ++outOfOrder;
        ++received;
    }
    StandIn().CallStatic("reset");
    return {received, outOfOrder};
}

/// The heap once the scripts' garbage is collected.
int64_t SettledHeapBytes(Engine& engine) {
    engine.Lua("collectgarbage()");
    return HeapBytes();
}

template <class Send>
void SendAnalytics(benchmark::State& state, const Send& send) {
    Engine& engine = BenchEngine();
    ZephSdkDispatcher::InitDispatcher();
    ZephAndroidSDK::GetInstance();
    send();
    Drain();
    Received();
    const int64_t heapBefore = SettledHeapBytes(engine);
    int64_t lost = 0;
    int64_t outOfOrder = 0;
    for (auto _ : state) {
        send();
        state.PauseTiming();
        Drain();
        const auto [received, misplaced] = Received();
        lost += kEvents - received;
        outOfOrder += misplaced;
        state.ResumeTiming();
    }
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["out_of_order"] = static_cast<double>(outOfOrder);
    state.counters["heap_growth_bytes"] = static_cast<double>(SettledHeapBytes(engine) - heapBefore);
    state.SetItemsProcessed(state.iterations() * kEvents);
}

void AnalyticsFromCpp(benchmark::State& state) {
    SendAnalytics(state, [] {
        ZephSDKController& controller = ZephSDKController::Instance();
        for (int i = 0; i < kEvents; ++i) controller.LogGameBI("bench", Table::NewMap({{"i", i}}));
    });
}
BENCHMARK(AnalyticsFromCpp)->Unit(benchmark::kMillisecond);

void AnalyticsFromLua(benchmark::State& state) {
    Engine& engine = BenchEngine();
    engine.Lua(R"(function sendAnalytics(count)
        local controller = ZephSDKController.Instance
        for i = 0, count - 1 do controller:LogGameBI("bench", {i = i}) end
    end)");
    SendAnalytics(state, [&] { engine.Lua(Format("sendAnalytics({0})", kEvents)); });
}
BENCHMARK(AnalyticsFromLua)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zib::sdk
