/*
 * Measures what cards and effects cost on a running table: dealing and laying out hands, idle
 * frames, a card's trip through the pool, drawing and playing onto a discard pile, and saving and
 * restoring effects. The benchmarks share the one engine that Client() sets up on its first call,
 * so cards, pile and script globals left by one are still there for the next, and those that
 * handle cards empty the hands first. Each one warms up or settles the table, by finishing loads
 * and stepping, before it takes its baselines. Many of the counters are averages over the
 * iterations or growth between two readings.
 */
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
constexpr int kDrawn = 4;
constexpr size_t kRunningEffects = 20;
constexpr char kRecoverable[] = "Assets/Res/Fx/Table/Glow.prefab";

// The static reference is set once, so the table opens on the first call and is reused after it.
// The cast relies on UseBenchEngine giving back the engine it was handed.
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
        // For seat 3 and i = 6 the first argument is 100 * 3 + 10 + 6 = 316 and the third is 306.
        // The third stays unique across seats as long as count is at most 100.
        infos.push_back(Make<CardInfo>(100 * (1 + i % 4) + 10 + i % 10, std::vector<EnumBuff>(), seat * 100 + i, seat));
    }
    return infos;
}

// The lookup is dereferenced at once, so Client() must have opened the table before a hand is
// asked for.
PlayerTable& Hand(int seat) {
    return *PlayerTable::GetPlayerTabBySiteId(seat);
}

// Empties the hands only. The discard pile stays, which is why DrawAndPlay clears that as well.
void ClearAll() {
    for (int seat = 1; seat <= kSeats; ++seat) Hand(seat).ClearHandsCard();
}

/// Seven cards to each seat, then one hand of thirty laid out again, with the pool warm.
void DealAndRelay(benchmark::State& state) {
    test::Table& client = Client();
    std::vector<std::vector<Ref<CardInfo>>> dealt;
    for (int seat = 1; seat <= kSeats; ++seat) dealt.push_back(Infos(seat, kDealt));
    const auto relayed = Infos(1, kRelayed);
    // Clears first, because the relay of the round before leaves thirty cards in seat 1.
    const auto deal = [&] {
        ClearAll();
        for (int seat = 1; seat <= kSeats; ++seat) {
            for (const Ref<CardInfo>& info : dealt[static_cast<size_t>(seat - 1)])
                Hand(seat).SpawnCard(info, true, true);
            Hand(seat).ArrangeCards(0, false, false, nullptr, false);
        }
    };
    // Stops short of ArrangeCards, so that the loop below can count the layout of the thirty cards
    // apart from their spawning.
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
        // The count restarts here: relayAllocations covers just the layout, while the iteration's
        // time also includes the deal and the spawning.
        const int64_t laid = kiln::test::AllocationCount();
        Hand(1).ArrangeCards(0, false, false, nullptr, false);
        relaying += kiln::test::AllocationCount() - laid;
        // Both counts are already taken, so the loads and the frame stay out of the allocations as
        // well as the time.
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
    // Ten frames let the new layout settle before the baselines are read. Otherwise the cards' own
    // arrival could show up as movement.
    client.Step(10);
    const uint64_t moved = World::Moves().Count();
    const uint64_t restructured = World::RestructuringCount();
    const kiln::test::AllocationCounter allocations(state);
    for (auto _ : state) client.Step();
    // These two are totals over all the frames of the run, not averages: one stray movement in 300
    // frames shows as 1.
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
    // Adds up the holders of every bundle. The signed size lets the later difference go below zero
    // if references were dropped.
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
    // The same settling as before the baselines, so that both readings are taken at the same point
    // and unfinished loads don't pass for growth.
    client.content.FinishLoads();
    client.Step();
    // Growth over the whole run: one object left behind by each cycle would show as 10,000.
    state.counters["objects"] = static_cast<double>(Object::Count() - objects);
    state.counters["heapBytes"] = static_cast<double>(kiln::test::HeapBytes() - heap);
    state.counters["references"] = static_cast<double>(references() - referenced);
    state.counters["pooled"] = static_cast<double>(table.PooledCardCount() - pooled);
}
BENCHMARK(PoolCycle)->Iterations(10000)->Unit(benchmark::kMicrosecond);

/// Four cards drawn into a hand of twenty and one played from it onto a pile of `range(0)` cards, 1,000 times after a
/// warm-up. Between cycles, out of the count, the hand gives three cards back and the pile its oldest, so that every
/// cycle starts alike. Reports the allocations of a cycle (the calls and the frames, not the benchmark's own look at
/// the reports) and the time of a frame while the played card flies.
void DrawAndPlay(benchmark::State& state) {
    test::Table& client = Client();
    CardTableMgr& table = *CardTableMgr::Instance();
    PlayerTable& hand = Hand(1);
    const int pile = static_cast<int>(state.range(0));
    ClearAll();
    CardTableMgr::ClearDiscardPipe();
    // Replaces the gateway with one that counts finished animations in the global `reports`. It
    // starts from 0 again on each run, as `reported` below does, and the two must stay in step.
    client.Lua(R"(
        reports = 0
        function g_VibrateTrigFunc() end
        CardTableMgr.RegistLuaGameplayInterface(function(name) if name == 'OnStateAnimEnd' then reports = reports + 1 end end)
    )");
    for (const Ref<CardInfo>& info : Infos(1, kIdleHand)) hand.SpawnCard(info, true, true);
    hand.ArrangeCards(0, false, false, nullptr, false);
    client.content.FinishLoads();
    client.Step();
    const kiln::Table noBuffs = client.Env().NewTable();
    using Clock = std::chrono::steady_clock;
    int64_t allocations = 0;
    Clock::duration flying{};
    int64_t flightFrames = 0;
    bool measuring = false;
    // Runs the work in every case, but adds its allocations only once the warm-up is over.
    const auto counted = [&](const auto& work) {
        const int64_t start = kiln::test::AllocationCount();
        work();
        if (measuring) allocations += kiln::test::AllocationCount() - start;
    };
    int reported = 0;
    // Waits for one more report than the last call did, stepping a frame at a time. Each draw of
    // four and each play must therefore bring exactly one report: with none the loop would not
    // end, and with two the next wait would return early. The script call that reads the count
    // stays outside `counted`.
    const auto stepToReport = [&](bool flight) {
        ++reported;
        while (client.Lua("return reports").As<int>() < reported) {
            const auto start = Clock::now();
            counted([&] { client.Step(); });
            // Frames of a draw still count towards the allocations, but only those of a played
            // card are timed.
            if (!flight || !measuring) continue;
            flying += Clock::now() - start;
            ++flightFrames;
        }
    };
    // Starts well above the 100 to 119 that Infos gives the first twenty cards, so no two cards
    // share a uid.
    int nextUid = 1000;
    std::vector<int> played;
    // One uid is added per cycle: pile + 20 in the warm-up and 1,000 measured, so the vector never
    // has to grow.
    played.reserve(static_cast<size_t>(pile + 2000));
    const auto cycle = [&] {
        counted([&] {
            for (int i = 0; i < kDrawn; ++i) {
                hand.CatchOneCard2Hands(110 + i, 0, 1, noBuffs, nextUid++, kDrawn, i == kDrawn - 1,
                                        static_cast<int>(MoveToTableType::PipeToHand), "", 0, 0, false, 7, false);
            }
        });
        stepToReport(false);
        const int uid = hand.GetHandCard().front()->GetCardInfo()->CardUid;
        counted([&] { hand.PlayCard(uid, false, true, false, false, false); });
        stepToReport(true);
        played.push_back(uid);
    };
    std::vector<int> kept;
    const auto trim = [&] {
        // A cycle adds four cards and plays one, so taking three off brings the hand back to
        // twenty.
        for (int i = 0; i < kDrawn - 1; ++i) {
            const Handle<Card> card = hand.GetHandCard().back();
            // The card leaves the hand before it goes back to the pool, so that the hand is not
            // left holding a pooled card.
            hand.RemoveOnHnadCard(card);
            table.DestroyCard(card);
        }
        hand.ArrangeCards(0, false, false, nullptr, false);
        if (pile == 0) {
            CardTableMgr::ClearDiscardPipe();
        } else if (CardTableMgr::GetDiscardStackCt() > pile) {
            // All but the oldest are in use, so only the oldest leaves.
            kept.assign(played.end() - pile, played.end());
            // With a pile of 25, the 26th play makes `kept` the last 25 uids, and the first card
            // played is the one to go. A stack larger than `pile` means at least that many plays,
            // so the range above stays inside `played`.
            table.CheckUnUsedCards(kept);
        }
        client.content.FinishLoads();
        client.Step();
    };
    // The pile grows to its size, one card a cycle, and every buffer reaches its steady size.
    for (int warm = 0; warm < pile + 20; ++warm) {
        cycle();
        trim();
    }
    measuring = true;
    for (auto _ : state) {
        cycle();
        state.PauseTiming();
        trim();
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(allocations) / iterations;
    state.counters["flightFrameMicroseconds"] =
        std::chrono::duration<double, std::micro>(flying).count() / static_cast<double>(flightFrames);
    state.counters["flightFrames"] = static_cast<double>(flightFrames) / iterations;
    state.counters["pile"] = CardTableMgr::GetDiscardStackCt();
    // The engine outlives this run, so the pile is emptied and a gateway that does nothing
    // replaces the counting one.
    CardTableMgr::ClearDiscardPipe();
    client.Lua("CardTableMgr.RegistLuaGameplayInterface(function() end)");
}
BENCHMARK(DrawAndPlay)->Arg(0)->Arg(25)->Arg(50)->Arg(100)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// Twenty recoverable effects running under four parents: the snapshot's text, and the effects spawned again from it
/// until all have arrived and been recovered. The template stays loaded, as it does while a table plays.
void SnapshotAndRestore(benchmark::State& state) {
    test::Table& client = Client();
    CardTableMgr& table = *CardTableMgr::Instance();
    FXEffectManager& effects = FXEffectManager::Instance();
    const Ref<GameObject> held = ResourceManager::Instance().GetAssetSync<GameObject>(kRecoverable, "SnapshotBench");
    const char* parents[] = {"Hosts/Buff", "Hosts/Boss", "MidBack", "MidForward"};
    // The index wraps around the four parents: effect 6 goes to MidBack, and twenty effects make
    // five under each.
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
        // Without this the restored effects would join the running ones, and each snapshot would
        // be larger than the last. Every snapshot after the first is thus taken of restored
        // effects.
        unloadAll();
        state.ResumeTiming();
        // A fresh reading, because the unloading since `taken` belongs to neither time.
        const auto loading = Clock::now();
        table.LoadEffSnapData(json);
        // Finishing the loads is part of the restore time.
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
    // Read before unloadAll, while the effects of the last restore are still under the table.
    state.counters["restored"] = static_cast<double>(table.GetComponentsInChildren<GameEffRecover>(true).size());
    unloadAll();
}
BENCHMARK(SnapshotAndRestore)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zib
