#include <chrono>

#include "platform/physics/box_collider_2d.h"
#include "support/bench/bench.h"
#include "support/table/storm.h"
#include "table/storm/storm_card.h"
#include "table/storm/storm_card_mgr.h"

namespace zib {
namespace {

using namespace kiln;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 40;
constexpr int kFrames = 60 * 60;
constexpr int kWindow = 10 * 60;

test::Storm& Client() {
    static test::Storm& client = []() -> auto& {
        auto& made = static_cast<test::Storm&>(kiln::test::UseBenchEngine(std::make_unique<test::Storm>()));
        made.OpenStorm();
        return made;
    }();
    return client;
}

/// Forty lines of five, a stage line before every tenth, at a speed that brings the last one in as the minute ends.
/// The gateway keeps no journal, and every card may cover.
constexpr std::string_view kCourse = R"(
    local row, lines = 0, courseLines
    StormCardMgr.RegistLuaGameplayInterface(function(name)
        if name ~= 'TrySpawnCard' then return true end
        row = row + 1
        if row > lines then return false end
        local stage = (row - 1) // 10 + 1
        if row % 10 == 1 then storm:GenerateLineTips('Stage ' .. stage) end
        for i = 1, 5 do storm:SpawnCard(100 * i + 10 + row % 10, stage, 200, 0.5, row) end
        return true
    end))";

/// The pairs that the trigger step tests: each trigger against every other collider, and each pair of triggers once.
double TriggerPairs() {
    double triggers = 0, others = 0;
    for (const BoxCollider2D* collider : BoxCollider2D::All()) (collider->isTrigger ? triggers : others) += 1;
    return triggers * others + triggers * (triggers - 1) / 2;
}

void NewRound(test::Storm& client, StormCardMgr& storm) {
    storm.ChangeToEndState();
    StormCardMgr::OnGameEnd();
    client.Step();
    client.StartGame(110);
    client.SetGlobal("courseLines", kLines);
    client.Lua(kCourse);
}

/// A round of forty lines scrolling for a minute of fixed frames while a player takes each card as it shows. The
/// frame time and the colliders in the world stay flat as cards pass: a taken card leaves the world.
///
/// The first round warms the engine up: what a round's cards need is made then, and the reset at its end gives it back
/// to the pools and caches that the next round takes it from. The allocations are counted in the rounds after it,
/// which should make none. A quiet frame spawns, takes and lands no card (the sounds and sprites that taps asked for
/// may still load and go); an idle frame comes once the course has run out.
void StormRound(benchmark::State& state) {
    test::Storm& client = Client();
    StormCardMgr& storm = *StormCardMgr::Instance();
    double early = 0, late = 0, collidersEarly = 0, collidersLate = 0, pairsEarly = 0, pairsLate = 0;
    int64_t allocations = 0, firstRoundAllocations = 0, quietAllocations = 0, quietFrames = 0, taken = 0,
            idleAllocations = 0, rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewRound(client, storm);
        const bool warmUp = rounds++ == 0;
        state.ResumeTiming();
        int next = 1;
        for (int frame = 0; frame < kFrames; ++frame) {
            const int64_t allocated = kiln::test::AllocationCount();
            const int spawned = storm.CurActiveCard() + next;
            const auto start = Clock::now();
            bool took = false;
            for (Handle<StormCard> card; (card = storm.FindCard(next)) && card->IsShow; ++next) {
                card->OnClick();
                took = true;
                ++taken;
            }
            client.Step();
            const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const int64_t made = kiln::test::AllocationCount() - allocated;
            (warmUp ? firstRoundAllocations : allocations) += made;
            // Quiet when nothing was spawned or taken.
            if (!warmUp && !took && storm.CurActiveCard() + next == spawned) {
                quietAllocations += made;
                ++quietFrames;
            }
            const auto colliders = static_cast<double>(BoxCollider2D::All().size());
            if (frame < kWindow) {
                early += millis;
                collidersEarly += colliders;
                pairsEarly += TriggerPairs();
            } else if (frame >= kFrames - kWindow) {
                late += millis;
                collidersLate += colliders;
                pairsLate += TriggerPairs();
            }
        }
        // The course has run out and every card is taken: the board scrolls on with nothing to do.
        state.PauseTiming();
        client.Step(kWindow);
        const int64_t idle = kiln::test::AllocationCount();
        client.Step(kWindow);
        idleAllocations += kiln::test::AllocationCount() - idle;
        state.ResumeTiming();
    }
    const double windows = static_cast<double>(state.iterations()) * kWindow;
    state.counters["firstTenSecondsMsPerFrame"] = early / windows;
    state.counters["lastTenSecondsMsPerFrame"] = late / windows;
    state.counters["collidersFirstTenSeconds"] = collidersEarly / windows;
    state.counters["collidersLastTenSeconds"] = collidersLate / windows;
    state.counters["triggerPairsFirstTenSeconds"] = pairsEarly / windows;
    state.counters["triggerPairsLastTenSeconds"] = pairsLate / windows;
    state.counters["cardsTaken"] = static_cast<double>(taken) / static_cast<double>(state.iterations());
    state.counters["firstRoundAllocationsPerFrame"] = static_cast<double>(firstRoundAllocations) / kFrames;
    state.counters["allocationsPerFrame"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations() - 1) * kFrames);
    state.counters["quietFrames"] = static_cast<double>(quietFrames) / static_cast<double>(state.iterations() - 1);
    state.counters["quietAllocationsPerFrame"] =
        quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0;
    state.counters["idleAllocationsPerFrame"] = static_cast<double>(idleAllocations) / windows;
}
BENCHMARK(StormRound)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The same course with nobody tapping. Each card that reaches the lose line starts the lose timeline, and the state
/// stays with the timeline's steps and the scripts, which here leave it at play: the untaken cards scroll on, off the
/// board, and stay in the collider world until the reset, so the trigger step tests more pairs as cards pass.
void StormRoundUntaken(benchmark::State& state) {
    test::Storm& client = Client();
    StormCardMgr& storm = *StormCardMgr::Instance();
    double early = 0, late = 0, pairsEarly = 0, pairsLate = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewRound(client, storm);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = Clock::now();
            client.Step();
            const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (frame < kWindow) {
                early += millis;
                pairsEarly += TriggerPairs();
            } else if (frame >= kFrames - kWindow) {
                late += millis;
                pairsLate += TriggerPairs();
            }
        }
    }
    const double windows = static_cast<double>(state.iterations()) * kWindow;
    state.counters["firstTenSecondsMsPerFrame"] = early / windows;
    state.counters["lastTenSecondsMsPerFrame"] = late / windows;
    state.counters["triggerPairsFirstTenSeconds"] = pairsEarly / windows;
    state.counters["triggerPairsLastTenSeconds"] = pairsLate / windows;
    state.counters["collidersAtTheEnd"] = static_cast<double>(BoxCollider2D::All().size());
}
BENCHMARK(StormRoundUntaken)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zib
