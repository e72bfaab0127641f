#include <chrono>

#include "effects/fx/fx_effect_manager.h"
#include "platform/scene/world.h"
#include "support/bench/bench.h"
#include "support/table/table.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

namespace zib {
namespace {

using namespace kiln;

constexpr int kSeats = 4;
constexpr int kDealt = 7;
constexpr int kRelayed = 30;
constexpr int kIdleHand = 20;
constexpr size_t kRunningEffects = 20;
constexpr char kRecoverable[] = "Assets/Res/Fx/Table/Glow.prefab";

test::Table& Client() {
    static test::Table& client = []() -> auto& {
        auto& made = static_cast<test::Table&>(kiln::test::UseBenchEngine(std::make_unique<test::Table>()));
        made.OpenTable();
        // The fixture's gateway keeps a journal, which would grow here.
        made.Lua("CardTableMgr.RegistLuaGameplayInterface(function() end)");
        return made;
    }();
    return client;
}

/// Records made once, so that a deal makes none.
std::vector<Ref<CardInfo>> Infos(int seat, int count) {
    std::vector<Ref<CardInfo>> infos;
    for (int i = 0; i < count; ++i) {
        infos.push_back(Make<CardInfo>(100 * (1 + i % 4) + 10 + i % 10, std::vector<EnumBuff>(), seat * 100 + i, seat));
    }
    return infos;
}

PlayerTable& Hand(int seat) {
    return *PlayerTable::GetPlayerTabBySiteId(seat);
}

void ClearAll() {
    for (int seat = 1; seat <= kSeats; ++seat) Hand(seat).ClearHandsCard();
}

/// Seven cards to each seat, then one hand of thirty laid out again, with the pool warm.
void DealAndRelay(benchmark::State& state) {
    test::Table& client = Client();
    std::vector<std::vector<Ref<CardInfo>>> dealt;
    for (int seat = 1; seat <= kSeats; ++seat) dealt.push_back(Infos(seat, kDealt));
    const auto relayed = Infos(1, kRelayed);
    const auto deal = [&] {
        ClearAll();
        for (int seat = 1; seat <= kSeats; ++seat) {
            for (const Ref<CardInfo>& info : dealt[static_cast<size_t>(seat - 1)])
                Hand(seat).SpawnCard(info, true, true);
            Hand(seat).ArrangeCards(0, false, false, nullptr, false);
        }
    };
    const auto relay = [&] {
        Hand(1).ClearHandsCard();
        for (const Ref<CardInfo>& info : relayed) Hand(1).SpawnCard(info, true, true);
    };
    for (int warm = 0; warm < 3; ++warm) {
        deal();
        relay();
        client.content.FinishLoads();
        client.Step();
    }
    int64_t dealing = 0;
    int64_t relaying = 0;
    for (auto _ : state) {
        const int64_t start = kiln::test::AllocationCount();
        deal();
        dealing += kiln::test::AllocationCount() - start;
        relay();
        const int64_t laid = kiln::test::AllocationCount();
        Hand(1).ArrangeCards(0, false, false, nullptr, false);
        relaying += kiln::test::AllocationCount() - laid;
        state.PauseTiming();
        client.content.FinishLoads();
        client.Step();
        state.ResumeTiming();
    }
    const auto perIteration = [&](int64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["dealAllocations"] = perIteration(dealing);
    state.counters["relayAllocations"] = perIteration(relaying);
}
BENCHMARK(DealAndRelay)->Iterations(50)->Unit(benchmark::kMillisecond);

/// Four hands of twenty that nothing moves: a frame should lay nothing out, rebuild no mesh and allocate nothing.
void IdleTable(benchmark::State& state) {
    test::Table& client = Client();
    ClearAll();
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (const Ref<CardInfo>& info : Infos(seat, kIdleHand)) Hand(seat).SpawnCard(info, true, true);
        Hand(seat).ArrangeCards(0, false, false, nullptr, false);
    }
    client.content.FinishLoads();
    client.Step(10);
    const uint64_t moved = World::Moves().Count();
    const uint64_t restructured = World::RestructuringCount();
    const kiln::test::AllocationCounter allocations(state);
    for (auto _ : state) client.Step();
    state.counters["movements"] = static_cast<double>(World::Moves().Count() - moved);
    state.counters["restructurings"] = static_cast<double>(World::RestructuringCount() - restructured);
}
BENCHMARK(IdleTable)->Iterations(300);

/// A card out of the pool and back, 10,000 times: objects and memory stay level.
void PoolCycle(benchmark::State& state) {
    test::Table& client = Client();
    ClearAll();
    client.Step();
    CardTableMgr& table = *CardTableMgr::Instance();
    const Ref<CardInfo> info = Make<CardInfo>(110, std::vector<EnumBuff>(), 1, 0);
    const auto cycle = [&] { table.DestroyCard(table.InstantiateCard(info, false)); };
    for (int warm = 0; warm < 100; ++warm) cycle();
    client.content.FinishLoads();
    client.Step();
    const auto references = [] {
        int64_t count = 0;
        for (const auto& [bundle, held] : ResourceManager::Instance().GetReferenceDict()) count += std::ssize(held);
        return count;
    };
    const int64_t referenced = references();
    const int64_t objects = Object::Count();
    const int64_t heap = kiln::test::HeapBytes();
    const int pooled = table.PooledCardCount();
    for (auto _ : state) cycle();
    client.content.FinishLoads();
    client.Step();
    state.counters["objects"] = static_cast<double>(Object::Count() - objects);
    state.counters["heapBytes"] = static_cast<double>(kiln::test::HeapBytes() - heap);
    state.counters["references"] = static_cast<double>(references() - referenced);
    state.counters["pooled"] = static_cast<double>(table.PooledCardCount() - pooled);
}
BENCHMARK(PoolCycle)->Iterations(10000)->Unit(benchmark::kMicrosecond);

/// Twenty recoverable effects running under four parents: the snapshot's text, and the effects spawned again from it
/// until all have arrived and been recovered. The template stays loaded, as it does while a table plays.
void SnapshotAndRestore(benchmark::State& state) {
    test::Table& client = Client();
    CardTableMgr& table = *CardTableMgr::Instance();
    FXEffectManager& effects = FXEffectManager::Instance();
    const Ref<GameObject> held = ResourceManager::Instance().GetAssetSync<GameObject>(kRecoverable, "SnapshotBench");
    const char* parents[] = {"Hosts/Buff", "Hosts/Boss", "MidBack", "MidForward"};
    const auto parentAt = [&](size_t index) {
        return Value(table.GetTransform().Find(parents[index % std::size(parents)])->GetGameObject());
    };
    const auto unloadAll = [&] {
        for (size_t parent = 0; parent < std::size(parents); ++parent) effects.UnloadFXByOwner(parentAt(parent));
        client.Step();
    };
    for (size_t i = 0; i < kRunningEffects; ++i) {
        effects.LoadFX(effects.GetNewInstanceId(), kRecoverable, parentAt(i), {}, {}, Vector3(1), 0);
    }
    client.content.FinishLoads();
    client.Step();
    using Clock = std::chrono::steady_clock;
    Clock::duration snapshotting{};
    Clock::duration restoring{};
    size_t bytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::string json = table.GetEffSnapData().value();
        const auto taken = Clock::now();
        state.PauseTiming();
        bytes = json.size();
        unloadAll();
        state.ResumeTiming();
        const auto loading = Clock::now();
        table.LoadEffSnapData(json);
        client.content.FinishLoads();
        restoring += Clock::now() - loading;
        snapshotting += taken - start;
    }
    const auto micros = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["snapshotMicroseconds"] = micros(snapshotting);
    state.counters["restoreMicroseconds"] = micros(restoring);
    state.counters["jsonBytes"] = static_cast<double>(bytes);
    state.counters["restored"] = static_cast<double>(table.GetComponentsInChildren<GameEffRecover>(true).size());
    unloadAll();
}
BENCHMARK(SnapshotAndRestore)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zib
