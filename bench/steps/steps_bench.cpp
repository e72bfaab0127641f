#include "core/log/debugger.h"
#include "effects/timeline/timeline_manager.h"
#include "platform/render/camera.h"
#include "support/bench/bench.h"
#include "support/table/table.h"
#include "ui/ui_manager.h"

// Timelines of the table's steps: built and played over and over, fifty playing at once, and the building alone.

namespace zib {
namespace {

using namespace kiln;

constexpr int kCrowd = 50;
constexpr char kThirty[] = "Assets/Res/Steps/Thirty.asset";
constexpr char kLong[] = "Assets/Res/Steps/Long.asset";

/// `count` clips of `asset`, the n-th starting at n times `gap`, with "$" in the asset replaced by n.
std::string Clips(std::string_view asset, int count, float gap, float length) {
    std::vector<std::string> clips;
    for (int i = 0; i < count; ++i) {
        clips.push_back(
            Format(R"([{0}, {1}, {{{2}}}])", gap * static_cast<float>(i), length, ReplaceAll(asset, "$", ToText(i))));
    }
    return Join(clips, ",");
}

std::string Timeline(std::string_view effects, std::string_view table) {
    return Format(R"({{"type": "TimelineScriptObject", "m_WrapMode": "None",
                      "m_ExpLst": [["Pile", "Pile"], ["Felt", "Felt"], ["Mover", "DrawColor"], ["Fly", "DiscardFly"],
                                   ["Discard", "Discard"]],
                      "m_Playable": {{"tracks": [{{"type": "GroupEffectTrack", "name": "Effects", "clips": [{0}]}},
                                                 {{"type": "GameplayTrack", "name": "Table", "clips": [{1}]}}]}}}})",
                  effects, table);
}

/// Six each of effect spawns, two tweens, switches and script calls: 30 steps in a quarter of a second.
std::string ThirtySteps() {
    const std::string effects = Join(
        std::vector<std::string>{
            Clips(R"("type": "SpawnFxEffectFrameAsset", "BindObject": "Pile",
                          "FxPath": "Assets/Res/Fx/Card/Marker.prefab")",
                  6, 0.03f, 0.1f),
            Clips(R"("type": "TwynMoveFrameAsset", "BindObject": "Mover", "EndPos": [$, 10, 0], "RestorValue": true)",
                  6, 0.03f, 0.1f),
            Clips(R"("type": "TwynAlphaFrameAsset", "BindObject": "Felt", "StartA": 1, "EndA": 0.5,
                          "RestorValue": true)",
                  6, 0.03f, 0.1f),
            Clips(R"("type": "SetActiveFrameAsset", "BindObject": "Fly", "Active": true)", 6, 0.03f, 0.1f)},
        ",");
    const std::string table = Clips(R"("type": "ComCallLuaInterfaceFrameAsset", "LuaInterfaceName": "Bench",
                                       "ComParams": [{"Type": 2, "LuaKey": "n", "LuaIntValue": $},
                                                     {"Type": 1, "LuaKey": "at", "LuaStrValue": "table"}])",
                                    6, 0.03f, 0.1f);
    return Timeline(effects, table);
}

/// Steps that work every frame, for as long as a bench runs.
std::string LongSteps() {
    return Timeline(
        Join(
            std::vector<std::string>{
                Clips(R"("type": "TwynMoveFrameAsset", "BindObject": "Mover", "EndPos": [100, 0, 0])", 1, 0, 1000),
                Clips(R"("type": "TwynScaleFrameAsset", "BindObject": "Pile", "StartValue": [1, 1, 1],
                                      "EndValue": [2, 2, 2])",
                      1, 0, 1000),
                Clips(R"("type": "TranMoveAsset", "m_FromObject": "Pile", "m_ToObject": "Discard",
                                      "m_MyObject": "Fly", "m_Duration": 1000,
                                      "m_MoveCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]})",
                      1, 0, 1000),
                Clips(R"("type": "CameraShakeFrameAsset")", 1, 0, 1000),
                Clips(R"("type": "CameraDoShakeFrameAsset", "BindObject": "Felt")", 1, 0, 1000)},
            ","),
        "");
}

test::Table& Client() {
    static test::Table& client = []() -> auto& {
        auto& made = static_cast<test::Table&>(kiln::test::UseBenchEngine(std::make_unique<test::Table>()));
        made.content.Add({{kThirty, ThirtySteps()}, {kLong, LongSteps()}});
        made.OpenTable();
        // The fixture's gateway keeps a journal, which would grow here.
        made.Lua(R"(CardTableMgr.RegistLuaGameplayInterface(function() return true end)
                    function Host(name)
                        local host = GameObject(name)
                        host.transform:SetParent(window.transform:Find('Hosts'))
                        host:AddComponent(PlayableDirectorListener).BindRoot = window.transform
                        return host
                    end)");
        // The engine's journal keeps every line logged, and the steps log their starts.
        Debugger::SetLogLevel(Debugger::WARN);
        UIManager::SetMainCamera(made.Spawn(R"({"components": [{"type": "Camera"}]})")->GetComponent<Camera>());
        return made;
    }();
    return client;
}

Handle<GameObject> Host(std::string_view name) {
    return Client().Lua(Format("return Host('{0}')", name)).As<Handle<GameObject>>();
}

/// Builds and plays the thirty steps to their end, again and again: what is left over afterwards.
void ThirtyStepsBuiltAndPlayed(benchmark::State& state) {
    test::Table& client = Client();
    const Handle<GameObject> host = Host("Thirty");
    const auto play = [&] {
        TimelineManager::PlayTimeline(host, "CardEffect", kThirty);
        client.StepSeconds(0.3f);
    };
    for (int warmUp = 0; warmUp < 50; ++warmUp) play();
    client.content.FinishLoads();
    // The script calls' argument tables wait for the collector.
    client.Lua("collectgarbage()");
    const int64_t objects = Object::Count();
    const int64_t bytes = kiln::test::HeapBytes();
    for (auto _ : state) play();
    client.Lua("collectgarbage()");
    state.counters["grown objects"] = static_cast<double>(Object::Count() - objects);
    state.counters["grown bytes"] = static_cast<double>(kiln::test::HeapBytes() - bytes);
    TimelineManager::ClearTimeline(host);
    Destroy(host);
    client.Step();
}
BENCHMARK(ThirtyStepsBuiltAndPlayed)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// The frames of fifty timelines whose steps all work every frame.
void FiftyTimelinesPlaying(benchmark::State& state) {
    test::Table& client = Client();
    std::vector<Handle<GameObject>> hosts;
    for (int i = 0; i < kCrowd; ++i) {
        hosts.push_back(Host(Format("Long{0}", i)));
        TimelineManager::PlayTimeline(hosts.back(), "CardEffect", kLong);
    }
    client.content.FinishLoads();
    client.StepSeconds(1);
    {
        const kiln::test::AllocationCounter allocations(state);
        for (auto _ : state) client.Step();
    }
    for (const Handle<GameObject>& host : hosts) {
        TimelineManager::ClearTimeline(host);
        Destroy(host);
    }
    client.Step();
}
BENCHMARK(FiftyTimelinesPlaying)->Unit(benchmark::kMicrosecond);

/// Building the thirty steps' graph, which `PlayTimeline` does at once for a loaded timeline, and stopping it.
void BuildingThirtySteps(benchmark::State& state) {
    Client();
    const Handle<GameObject> host = Host("Build");
    TimelineManager::PlayTimeline(host, "CardEffect", kThirty);
    Client().content.FinishLoads();
    for (auto _ : state) {
        TimelineManager::PlayTimeline(host, "CardEffect", kThirty);
        TimelineManager::StopTimeline(host);
    }
    TimelineManager::ClearTimeline(host);
    Destroy(host);
    Client().Step();
}
BENCHMARK(BuildingThirtySteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zib
