#include "platform/assets/asset_bundle.h"
#include "platform/reflect/class.h"
#include "support/bench/bench.h"
#include "support/ui/ui.h"
#include "ui/binding/bind_element.h"

namespace zib {
namespace {

using namespace kiln;

constexpr int kCallsPerIteration = 1000;
constexpr int kRows = 50;

struct Cell final : Behaviour, IBindElement {
    static void Describe(Class<Cell>& type) {
        type.Method("Nothing", [](Cell&, float, float) {});
    }

    void OnPropertyChange(PropertyObject&) override {}
    UIBindInfo& GetUIBindInfo() override { return binds; }
    void SetOwner(int32_t) override {}

    UIBindInfo binds;
};

KILN_CLASS(Cell, Behaviour);

std::string WindowTemplate() {
    std::vector<std::string> rows;
    std::vector<std::string> elements;
    for (int i = 0; i < kRows; ++i) {
        rows.push_back(
            Format(R"({{"name": "Row{0}", "rect": {{}}, "components": [{{"type": "Cell"}}, {{"type": "Image"}}],
            "children": [{{"rect": {{}}, "components": [{{"type": "Text", "text": "Row {0}"}}]}}]}})",
                   i));
        elements.push_back(Format(R"("#Row{0}:Cell")", i));
    }
    return Format(R"({{"rect": {{}}, "children": [{0}], "components": [
        {{"type": "UIFoundation", "MetaArray": ["#:UIMeta"]}}, {{"type": "UIMeta", "BindElements": [{1}]}}]}})",
                  Join(rows, ","), Join(elements, ","));
}

zib::test::Ui& Client() {
    static zib::test::Ui& client = []() -> auto& {
        auto& made = static_cast<zib::test::Ui&>(kiln::test::UseBenchEngine(std::make_unique<zib::test::Ui>()));
        made.OpenWindow(WindowTemplate(), {{"Assets/Res/Icon.png", zib::test::Content::Picture()}});
        return made;
    }();
    return client;
}

void MeasureCalls(benchmark::State& state, std::string_view target, std::string_view method) {
    const auto loop =
        Client()
            .Lua(Format("local it = {0} return function(n) for i = 1, n do it:{1}(30, 40) end end", target, method))
            .As<Function>();
    loop.Call(1);
    const kiln::test::AllocationCounter allocations(state);
    while (state.KeepRunningBatch(kCallsPerIteration)) loop.Call(kCallsPerIteration);
}

void EmptyBoundCall(benchmark::State& state) {
    MeasureCalls(state, "meta:GetBindRef(0)", "Nothing");
}
BENCHMARK(EmptyBoundCall);

/// Should cost at most twice the empty call, and allocate nothing.
void SetUnchangedPropertyV2(benchmark::State& state) {
    MeasureCalls(state, "Bind(0, 'Size')", "SetValue");
}
BENCHMARK(SetUnchangedPropertyV2);

/// From its bundle each time, with a bound sprite and a tween. The counters are growth: the counts should be 0, and the
/// heap level from the second repetition on. Each cycle leaves a few script boxes for the collector, and the weak table
/// that maps host objects to their boxes keeps the size it grew to between two collections: the first repetition sees
/// it reach its working size (about 150 KB here), then it stays there.
void OpenAndCloseWindow(benchmark::State& state) {
    zib::test::Ui& client = Client();
    const auto use = client
                         .Lua(R"(return function()
        Bind(0, 'Size'):SetValue(30, 40)
        window:FindDirect('Row0'):UGUIImageLoadSprite('Icon.png', windowOwner)
        UIManager.Kiln_TwynAnchorMoveYLoop(window, 5, 1, -1, LoopType.Yoyo)
    end)")
                         .As<Function>();
    const auto cycle = [&] {
        client.CloseWindow();
        client.Step();
        UIManager::LoadWidget(client.kWindowId, client.kWindowId, "window");
        client.content.FinishLoads();
        use.Call();
        client.content.FinishLoads();
    };
    const auto measure = [&] {
        client.Lua("collectgarbage() collectgarbage()");
        client.Step();
        int64_t references = 0;
        for (const auto& [bundle, held] : ResourceManager::Instance().GetReferenceDict())
            references += std::ssize(held);
        return std::map<std::string, int64_t>{{"heapBytes", kiln::test::HeapBytes()},
                                              {"objects", Object::Count()},
                                              {"bundles", AssetBundle::OpenCount()},
                                              {"references", references}};
    };
    constexpr int kWarmUpCycles = 200;
    for (int i = 0; i < kWarmUpCycles; ++i) cycle();
    const auto before = measure();
    for (auto _ : state) cycle();
    for (const auto& [name, count] : measure()) state.counters[name] = static_cast<double>(count - before.at(name));
}
BENCHMARK(OpenAndCloseWindow)->Iterations(1000)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zib
