/*
 * Drives the timer wheel by hand through TickMgr::OnTick and checks in which advance a handler
 * runs. During an advance GetFrameTime() still gives the time at its start, so a handler due at
 * 100 records 99 when the advance goes from 99 to 132. Update ticks run once per advance and
 * timers by their due time, but both draw their ids from one sequence. A one-shot stays registered
 * after firing until it is removed by its id.
 */
#include "core/tasks/tick_mgr.h"

#include "support/core/core.h"

namespace zib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using Timers = test::CoreTest;

TEST_F(Timers, FireInTheAdvanceThatHoldsTheirTime) {
    struct Case {
        const char* what;
        uint32_t phase;  ///< Of the wheel at the registration.
        uint32_t interval;
        EnumTickType type;
        uint32_t frame;
        int frames;
        std::vector<uint64_t> startsOfFiringAdvances;
    };
    // An advance includes its end. At 66 per frame a loop of 33 is due at 33 and 66 and fires
    // twice, while a loop of 10 at 100 per frame fires once per advance. The one-shot of 5000 at
    // 33 per frame fires in advance 151, which starts at 151 * 33 = 4983.
    const Case cases[] = {
        {"a loop", 0, 100, EnumTickType::Loop, 33, 7, {99, 198}},
        {"a late loop does not catch up", 0, 10, EnumTickType::Loop, 100, 2, {0, 100}},
        {"due again at the very end, in the next slot", 0, 33, EnumTickType::Loop, 66, 1, {0, 0}},
        {"more than a turn away", 0, 5000, EnumTickType::Once, 33, 400, {4983}},
        {"due on the last millisecond of a slot", 65, 0, EnumTickType::Once, 33, 2, {0}},
        {"an advance longer than a turn", 0, 5000, EnumTickType::Once, 9000, 2, {0}},
        {"time stands still", 0, 0, EnumTickType::Once, 0, 3, {}},
    };
    for (const Case& c : cases) {
        // Moves the clock to phase past a multiple of 66, wherever the previous case left it. From
        // 70 with phase 65 it advances 66 - 4 + 65 = 127, to 197 = 2 * 66 + 65.
        TickMgr::OnTick(66 - TickMgr::GetFrameTime() % 66 + c.phase);
        const uint64_t start = TickMgr::GetFrameTime();
        std::vector<uint64_t> fired;
        const int id =
            TickMgr::RegisterTick([&](int) { fired.push_back(TickMgr::GetFrameTime() - start); }, c.interval, c.type);
        for (int i = 0; i < c.frames; ++i) TickMgr::OnTick(c.frame);
        EXPECT_THAT(fired, ElementsAreArray(c.startsOfFiringAdvances)) << c.what;
        EXPECT_TRUE(TickMgr::UnRegisterTick(id)) << c.what;
    }
}

TEST_F(Timers, HandlersMayFailAndChangeTheTimers) {
    // The error in first must not stop the other handlers, and doomed, due in the same advance,
    // must not run once removed. Nested is registered while the clock reads 0, but its 50 count
    // from the end of that advance: 33 + 50 = 83 lies between 66 and 99.
    Lua(R"(
        calls = {}
        local function note(name) calls[#calls + 1] = name .. "@" .. TickMgr.GetFrameTime() end
        local doomed
        first = TickMgr.RegisterTick(function()
            TickMgr.UnRegisterTick(doomed)
            TickMgr.RegisterTick(function() note("nested") end, 50, EnumTickType.Once)
            error("broken handler")
        end, 10, EnumTickType.Once)
        doomed = TickMgr.RegisterTick(function() note("doomed") end, 10, EnumTickType.Loop)
        TickMgr.RegisterTick(function(id) note("default") TickMgr.UnRegisterTick(id) end, EnumTickType.Loop)
        TickMgr.RegisterUpdateTick(function(delta)
            note("update" .. delta)
            TickMgr.RegisterUpdateTick(function() note("later") end, EnumTickType.Once)
        end, EnumTickType.Once)
        for _ = 1, 4 do TickMgr.OnTick(33) end
        assert(first == 2 and TickMgr.ContainsTick(first) and not TickMgr.ContainsTick(doomed))
    )");
    EXPECT_EQ(Lua("return table.concat(calls, ' ')"), "update33@0 default@0 later@33 nested@66");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(Timers, AScriptsDelayThatHasPassedIsDueAtOnce) {
    // A negative delay must not wrap: as an unsigned 32-bit interval, -20 would be 4294967276 ms.
    Lua(R"(
        local fired = ""
        TickMgr.RegisterTick(function() fired = fired .. TickMgr.GetFrameTime() .. " " end, -20, EnumTickType.Once)
        for _ = 1, 10 do TickMgr.OnTick(10) end
        assert(fired == "0 ", fired)
    )");
}

TEST_F(Timers, ABoundLoopGoesWithItsObject) {
    const kiln::Handle<kiln::GameObject> owner = kiln::GameObject::Create("Owner");
    std::vector<std::string> calls;
    const auto note = [&calls, &owner](std::string name) {
        // The trailing auto... lets one handler serve both signatures, (int) for timers and
        // (uint32_t, int) for update ticks.
        return kiln::Bind(owner, [&calls, name](kiln::GameObject&, auto...) { calls.push_back(name); });
    };
    const int loop = TickMgr::RegisterTick(note("loop"), 10, EnumTickType::Loop);
    const int once = TickMgr::RegisterTick(note("once"), 30, EnumTickType::Once);
    const int update = TickMgr::RegisterUpdateTick(note("update"), EnumTickType::Loop);
    const int unbound = TickMgr::RegisterTick([&](int) { calls.emplace_back("unbound"); }, 10, EnumTickType::Loop);
    TickMgr::OnTick(10);
    EXPECT_THAT(calls, UnorderedElementsAre("loop", "update", "unbound"));

    kiln::DestroyImmediate(owner);
    calls.clear();
    // These advances pass 30, where once is due. With its owner gone it stays silent but keeps its
    // id, while the bound loops are dropped.
    for (int i = 0; i < 3; ++i) TickMgr::OnTick(10);
    EXPECT_THAT(calls, ElementsAre("unbound", "unbound", "unbound"));
    EXPECT_FALSE(TickMgr::ContainsTick(loop));
    EXPECT_FALSE(TickMgr::ContainsTick(update));
    EXPECT_TRUE(TickMgr::ContainsTick(once)) << "a one-shot stays until it is unregistered";
    EXPECT_TRUE(TickMgr::UnRegisterTick(unbound));
}

TEST_F(Timers, PauseStopsTheClockAndIdsKeepTheirKind) {
    int frames = 0;
    const int update = TickMgr::RegisterUpdateTick([&](uint32_t, int) { ++frames; }, EnumTickType::Loop);
    const int timer = TickMgr::RegisterTick([](int) { FAIL(); }, 50, EnumTickType::Once);
    TickMgr::PauseTick();
    TickMgr::OnTick(100);
    TickMgr::ContinueTick();
    // Both removals get an id of the other kind and must leave it alone, so update still runs in
    // the next advance.
    EXPECT_FALSE(TickMgr::UnRegisterTick(update));
    TickMgr::UnRegisterUpdateTick(timer);
    TickMgr::OnTick(20);

    EXPECT_EQ(frames, 1);
    EXPECT_EQ(TickMgr::GetFrameTime(), 20u);
    EXPECT_THAT(Logged(), Contains("UnRegisterTick Error: cant get tickItem [2]"));
    EXPECT_THAT(TakeErrors(), ElementsAre("UnRegisterUpdateTick Error: cant get tickItem [3]"));
}

}  // namespace
}  // namespace zib
