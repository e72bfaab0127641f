// The goals: a result from a Java thread reaches its script at the next frame, 10,000 a second or more, with memory
// flat; and a call from Java through a proxy costs at most three times a plain native method's.

#include "platform/java/java_proxy.h"
#include "platform/java/vm.h"
#include "sdk/android/proxies.h"
#include "sdk/android/sdk_callback_proxy.h"
#include "sdk/common/zeph_sdk_dispatcher.h"
#include "support/bench/bench.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using namespace kiln::test;

constexpr int kEventsPerFrame = 1000;

void Nothing(JNIEnv*, jclass, jint) noexcept {}

void JavaCallsANativeMethod(benchmark::State& state) {
    BenchEngine();
    static const bool registered = [] {
        jni::RegisterNative("kiln/bench/Loops", "nothing", "(I)V", &Nothing);
        return true;
    }();
    benchmark::DoNotOptimize(registered);
    const JavaClass loops("kiln.bench.Loops");
    for (auto _ : state) loops.CallStatic("callNative", kEventsPerFrame);
    state.SetItemsProcessed(state.iterations() * kEventsPerFrame);
}
BENCHMARK(JavaCallsANativeMethod);

void JavaCallsAProxy(benchmark::State& state) {
    BenchEngine();
    int64_t sum = 0;
    const JavaObject proxy =
        JavaProxy("java.util.function.IntConsumer").On("accept", [&](int32_t n) { sum += n; }).Make();
    const JavaClass loops("kiln.bench.Loops");
    for (auto _ : state) loops.CallStatic("callInterface", proxy, kEventsPerFrame);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kEventsPerFrame);
}
BENCHMARK(JavaCallsAProxy);

/// A frame's worth of results from a Java thread, through an SDK proxy, to a script's function; then the frame that
/// delivers them. Reports the frames between a result and its script, and how the heap grows over the run.
void ResultsFromJavaReachTheScript(benchmark::State& state) {
    Engine& engine = BenchEngine();
    ZephSdkDispatcher::InitDispatcher();
    engine.Lua(R"(received = 0
        proxy = SdkCallbackProxy.Make("OnNetworkCallback", function(text) received = received + 1 end))");
    const auto* const proxy = dynamic_cast<SdkCallbackProxy*>(engine.Lua("return proxy").GetObject());
    // The Java thread's view of the proxy, which the consumer below forwards to.
    const JavaObject forward =
        JavaProxy("java.util.function.Consumer")
            .On("accept", [java = proxy->Java()](const JavaObject& text) { java.Call("onCallback", text); })
            .Make();
    const JavaClass loops("kiln.bench.Loops");
    const auto runFrame = [&] {
        loops.CallStatic("callInterfaceOnThread", forward, "{\"seat\":1}", kEventsPerFrame);
        engine.Step();
    };
    for (int i = 0; i < 5; ++i) runFrame();
    const int64_t heapBefore = HeapBytes();
    int64_t lateFrames = 0;
    for (auto _ : state) {
        const int64_t before = engine.Lua("return received").As<int64_t>();
        runFrame();
        // Everything that came during the frame has arrived once it ends.
        if (engine.Lua("return received").As<int64_t>() - before != kEventsPerFrame) ++lateFrames;
    }
    state.counters["frames_late"] = static_cast<double>(lateFrames);
    state.counters["heap_growth_bytes"] = static_cast<double>(HeapBytes() - heapBefore);
    state.SetItemsProcessed(state.iterations() * kEventsPerFrame);
}
BENCHMARK(ResultsFromJavaReachTheScript)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zib::sdk
