/*
 * Keeps timers in a ring of slots, so that an advance visits only the slots it crosses.
 * Registering makes an item, records it by id in `s_TickMap` and puts it in the slot of its due
 * time. `OnTick` runs the per-frame callbacks first, then walks the slots from the old time to the
 * new. Removal takes the id out of the map and marks the item, and its list drops it when next
 * drained. All of this shares one `State`, and `Init` must come before the first timer.
 */
#include "core/tasks/tick_mgr.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/log/debugger.h"
#include "platform/base/clock.h"
#include "platform/base/immortal.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// One turn of the ring is 60 * 66 = 3960 ms. A longer timer shares its slot with nearer ones: at
// time 0, 5000 ms goes to slot 75 % 60 = 15, as 990 ms does. It is put back at each visit until it
// is due.
constexpr uint64_t TICK_ITEM_GROUP_NUM = 60;
constexpr uint64_t TICK_STEP = 66;

void Forget(int id);

struct TickItemBase {
    virtual ~TickItemBase() = default;
    /// The entry stays in its list, which drops it at the next visit.
    virtual void Invalidate() = 0;

    int Id = 0;
    bool Valid = true;
    EnumTickType Type = EnumTickType::Loop;
};

template <class Handler>
struct HandlerItem : TickItemBase {
    void Invalidate() override {
        Valid = false;
        TickAction = nullptr;
    }

    template <class... Args>
    void Fire(Args... args) {
        // A loop whose object is gone would go on doing nothing for ever.
        if (Type == EnumTickType::Loop && TickAction.HasExpired()) {
            // This drops the map's share of the item; the caller's `shared_ptr` keeps it alive
            // until `Fire` returns.
            Forget(Id);
            return Invalidate();
        }
        // A handler that throws has still fired: a loop goes on, and a one-shot is spent.
        Guarded([&] { TickAction(args..., Id); });
        // The id stays in `s_TickMap`, so a later `UnRegisterTick` of a spent one-shot still
        // returns true.
        if (Type == EnumTickType::Once) Invalidate();
    }

    Handler TickAction;
};

struct UpdateTickItem final : HandlerItem<UpdateTickHandler> {};

struct TickItem final : HandlerItem<TickHandler> {
    uint32_t Interval = 0;
    // The absolute due time, on the same scale as `s_Now`; it also decides the slot.
    uint64_t NextTickTime = 0;
};

template <class Item>
using ItemList = std::vector<std::shared_ptr<Item>>;

struct State {
    bool s_Inited = false;
    // Read only as an advance begins, so a handler that pauses does not cut short the one in
    // progress.
    bool pause = false;
    uint64_t s_Now = 0;
    /// Where the advance in progress ends; otherwise `s_Now`.
    uint64_t s_FrameEnd = 0;
    uint32_t s_DefaultInterval = 0;
    // Raised before use, so the first id is 2. It goes back to 1 instead of reaching `INT32_MAX`,
    // which keeps ids above 0.
    int s_TickIndex = 1;
    // Timers and per-frame callbacks share this map, and so one range of ids. The lists own the
    // items too.
    std::unordered_map<int, std::shared_ptr<TickItemBase>> s_TickMap;
    std::array<ItemList<TickItem>, TICK_ITEM_GROUP_NUM> s_TickItemGroup;
    // The spare memory for `Drain`, one for all the slots, since they are drained one after
    // another.
    ItemList<TickItem> s_TickItemBack;
    ItemList<UpdateTickItem> s_UpdateTickList;
    ItemList<UpdateTickItem> s_UpdateTickList2;
};

State& TheState() {
    return Immortal<State>();
}

void Forget(int id) {
    TheState().s_TickMap.erase(id);
}

// Times a whole turn apart meet in one slot: 130 / 66 = 1, and 4090 / 66 = 61, which is again 1
// modulo 60.
ItemList<TickItem>& SlotAt(uint64_t time) {
    return TheState().s_TickItemGroup[time / TICK_STEP % TICK_ITEM_GROUP_NUM];
}

template <class Item, class Handler>
std::shared_ptr<Item> NewItem(Handler handler, EnumTickType type) {
    State& state = TheState();
    if (++state.s_TickIndex == INT32_MAX) state.s_TickIndex = 1;
    const auto item = std::make_shared<Item>();
    item->Id = state.s_TickIndex;
    item->Type = type;
    item->TickAction = std::move(handler);
    state.s_TickMap[item->Id] = item;
    return item;
}

template <class Item>
bool Remove(int id) {
    auto& byId = TheState().s_TickMap;
    const auto found = byId.find(id);
    // The cast keeps the two kinds apart: `UnRegisterTick` leaves a per-frame callback alone even
    // when given its id.
    if (found == byId.end() || !dynamic_cast<Item*>(found->second.get())) return false;
    // The entry leaves the map before the handler is dropped, so destructors that this sets off
    // find the id already gone. The extracted node keeps the item alive for the call.
    byId.extract(found).mapped()->Invalidate();
    return true;
}

/// Empties `list` and visits its valid entries, so that the visits can refill it. Each list keeps its own memory, and
/// the spare is out of reach meanwhile in case a handler advances the timers itself.
template <class Item, class Visit>
void Drain(ItemList<Item>& list, ItemList<Item>& spare, Visit visit) {
    ItemList<Item> taken = std::move(spare);
    taken.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list.clear();
    for (std::shared_ptr<Item>& item : taken) {
        // Checked just before each visit, so an entry that an earlier handler of this pass has
        // unregistered does not run.
        if (item->Valid) visit(std::move(item));
    }
    taken.clear();
    spare = std::move(taken);
}

void RunUpdates(uint32_t deltaTime) {
    State& state = TheState();
    // A callback registered from a handler goes into the emptied list and first runs in the next
    // advance. It can come before older ones: if A registers C while A and B are running, the next
    // order is C, A, B.
    Drain(state.s_UpdateTickList, state.s_UpdateTickList2, [&](std::shared_ptr<UpdateTickItem> item) {
        item->Fire(deltaTime);
        if (item->Valid) state.s_UpdateTickList.push_back(std::move(item));
    });
}

void RunSlot(ItemList<TickItem>& slot, uint64_t frameEnd) {
    if (slot.empty()) return;
    Drain(slot, TheState().s_TickItemBack, [frameEnd](std::shared_ptr<TickItem> item) {
        // An entry that is not due belongs to a later time or turn and goes back into its slot
        // unchanged.
        if (item->NextTickTime <= frameEnd) {
            item->Fire();
            // Counted from the due time and not from the frame's end, so a loop keeps its rhythm:
            // due at 100 with an interval of 100, in a frame that ends at 130, it is next due at
            // 200. Where that lies before the frame's end, the missed rounds are skipped: due at
            // 20 with an interval of 20, the next would be 40 and becomes 131.
            const uint64_t next = item->NextTickTime + item->Interval;
            item->NextTickTime = next >= frameEnd ? next : frameEnd + 1;
        }
        // Spent one-shots and timers that were unregistered in their own handler are dropped here.
        if (item->Valid) SlotAt(item->NextTickTime).push_back(std::move(item));
    });
}

/// A delay that a script has worked out may be below 0. If this form refused it, the call would go to the form without
/// an interval, which would take the delay for the timer's type.
int RegisterScriptTick(TickHandler tickFun, int64_t interval, EnumTickType nType) {
    // Without the clamp, -5 would turn into 4294967291 ms, nearly fifty days.
    const auto clamped = static_cast<uint32_t>(std::clamp<int64_t>(interval, 0, UINT32_MAX));
    return TickMgr::RegisterTick(std::move(tickFun), clamped, nType);
}

}  // namespace

void TickMgr::Init(uint32_t interval) {
    State& state = TheState();
    if (std::exchange(state.s_Inited, true)) return;
    state.pause = false;
    state.s_Now = state.s_FrameEnd = 0;
    state.s_DefaultInterval = interval;
}

void TickMgr::OnTick(uint32_t deltaTime) {
    State& state = TheState();
    if (state.pause) return;
    const uint64_t start = state.s_Now;
    // `s_FrameEnd` is set before any handler runs, because `RegisterTick` needs it. `s_Now` moves
    // only at the end, so `GetFrameTime` gives a handler the frame's start.
    const uint64_t end = state.s_FrameEnd = start + deltaTime;
    // An advance of 0 ms runs these callbacks but visits no slot. One from 60 to 160 ms walks
    // slots 0, 1 and 2.
    RunUpdates(deltaTime);
    // The walk begins in the slot where the last one ended: a timer may have become due on its last millisecond.
    for (uint64_t step = start / TICK_STEP; deltaTime > 0 && step <= end / TICK_STEP; ++step)
        RunSlot(SlotAt(step * TICK_STEP), end);
    state.s_Now = state.s_FrameEnd = end;
}

int TickMgr::RegisterTick(TickHandler tickFun, uint32_t interval, EnumTickType nType) {
    const State& state = TheState();
    if (!state.s_Inited) throw Error("a timer was registered before TickMgr.Init");
    // Inside an advance, the frame's start counts only where that does not lead into a slot which may be behind us.
    const uint64_t fromStart = state.s_Now + interval;
    const uint64_t fromEnd = state.s_FrameEnd + interval;
    const auto item = NewItem<TickItem>(std::move(tickFun), nType);
    item->Interval = interval;
    // Outside an advance both sums are equal. In a frame from 0 to 100, a timer of 10 ms would be
    // due at 10, in slot 0, which the walk may have passed; it takes 110, in slot 1. In a frame
    // from 0 to 16, a timer of 100 ms gets 100 or 116, both in slot 1, so the exact 100 is kept.
    item->NextTickTime = &SlotAt(fromStart) == &SlotAt(fromEnd) ? fromStart : fromEnd;
    SlotAt(item->NextTickTime).push_back(item);
    return item->Id;
}

int TickMgr::RegisterTick(TickHandler tickFun, EnumTickType nType) {
    return RegisterTick(std::move(tickFun), TheState().s_DefaultInterval, nType);
}

bool TickMgr::UnRegisterTick(int tickId) {
    if (Remove<TickItem>(tickId)) return true;
    Debugger::LogWarningFormat("UnRegisterTick Error: cant get tickItem [{0}]", tickId);
    return false;
}

int TickMgr::RegisterUpdateTick(UpdateTickHandler tickAction, EnumTickType nType) {
    // Unlike a timer, this needs no `Init`, since it has no due time.
    return TheState().s_UpdateTickList.emplace_back(NewItem<UpdateTickItem>(std::move(tickAction), nType))->Id;
}

void TickMgr::UnRegisterUpdateTick(int tickId) {
    if (!Remove<UpdateTickItem>(tickId))
        Debugger::LogErrorFormat("UnRegisterUpdateTick Error: cant get tickItem [{0}]", tickId);
}

bool TickMgr::ContainsTick(int tickId) {
    return TheState().s_TickMap.contains(tickId);
}

uint64_t TickMgr::GetFrameTime() {
    return TheState().s_Now;
}

void TickMgr::PauseTick() {
    TheState().pause = true;
}

void TickMgr::ContinueTick() {
    TheState().pause = false;
}

void TickMgr::SetTimeScale(float value) {
    // Nothing in `State` changes: the timers follow the scale only as far as the `deltaTime` given
    // to `OnTick` does.
    Time::SetScale(value);
}

void TickMgr::Describe(Class<TickMgr>& type) {
    type.Summary(
            "Millisecond timers in a timing wheel, and callbacks that run every frame. It has no clock: the entry "
            "object advances it. Handlers may register and unregister freely, and their exceptions are logged. A loop "
            "made with `Bind` is unregistered when it falls due after its object has gone. Main thread only.")
        .Static("Init", &Init)
        .Doc("Only the first call counts. `interval` is for the timers that name none.", {"interval"})
        .Static("OnTick", &OnTick)
        .Doc(
            "Runs the per-frame callbacks, then the timers that fall due. A late timer does not fire again to catch "
            "up.",
            {"deltaTime"})
        .Static("RegisterTick", Overload<TickHandler, EnumTickType>(&RegisterTick))
        .Doc(
            "Calls `tickFun` with its id after the interval given to `Init`, once or, for `Loop`, every time; returns "
            "the id, above 0.",
            {"tickFun", "nType"})
        .Static("RegisterTick", &RegisterScriptTick)
        .Doc(
            "A delay that a script has worked out may be below 0. If this form refused it, the call would go to the "
            "form without an interval, which would take the delay for the timer's type.",
            {"tickFun", "interval", "nType"})
        .Static("UnRegisterTick", &UnRegisterTick)
        .Doc("False, with a warning, when no timer has that id.", {"tickId"})
        .Static("RegisterUpdateTick", &RegisterUpdateTick)
        .Doc(
            "Calls `tickAction` every frame, or for `Once` on the next frame only, with the frame's milliseconds and "
            "its id; returns the id.",
            {"tickAction", "nType"})
        .Static("UnRegisterUpdateTick", &UnRegisterUpdateTick)
        .Doc("Stops the per-frame callback of that id; an unknown id is logged as an error.", {"tickId"})
        .Static("ContainsTick", &ContainsTick)
        .Doc("An id is known until it is unregistered, even when it was for one shot and that has been fired.",
             {"tickId"})
        .Static("GetFrameTime", &GetFrameTime)
        .Doc("The sum of all advances, in milliseconds.")
        .Static("GetFrameTime_lua", [] { return static_cast<double>(GetFrameTime()); })
        .Doc("The sum of all advances, in milliseconds, as a number.")
        .Static("GetFrameTimeSecond", &GetFrameTimeSecond)
        .Doc("The sum of all advances, in seconds.")
        .Static("PauseTick", &PauseTick)
        .Doc("Stops the callbacks and the timers until `ContinueTick`; the time does not advance meanwhile.")
        .Static("ContinueTick", &ContinueTick)
        .Doc("Lets the callbacks and the timers run again after `PauseTick`.")
        .Static("SetTimeScale", &SetTimeScale)
        .Doc("Sets the engine's time scale: how fast game time runs, 1 for real time.", {"value"});
}

KILN_CLASS(TickMgr);
KILN_ENUM(EnumTickType, Loop, Once);
KILN_ENUM_SUMMARY(EnumTickType, "Whether a timer of `TickMgr` fires once or again and again.",
                  "Loop: Fires at each interval until it is removed or the object it belongs to is gone.",
                  "Once: Fires once and is then removed.");

}  // namespace zib
