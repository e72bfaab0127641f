/*
 * Keeps a list of handlers for each usable event and calls them in the order they were added. Each
 * public call first finds the event's registry, which also rejects events outside the usable
 * range. While an event is being broadcast its list stays untouched: changes are queued or
 * flagged, then applied once the last handler has returned. Script functions are first converted
 * to the handler type that the event carries, and then take the same path as native handlers.
 */
#include "core/events/event_manager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;
using Handler = EventManager::Handler;

// The last event that can be used. It bounds the check in `RegistryOf` and sizes the array there,
// so a new usable event must come no later than this one, or this must move.
constexpr auto kLastBound = EnumEventType::OnLoadingTextChange;

// An add or a removal asked for during a broadcast, held until the broadcast ends.
struct DelayInfo {
    Handler handler;
    bool isAdd;
};

// The state of one event. Each event has its own flag, so a handler may broadcast a different
// event, and changes to that other event are not held back by this one.
struct Registry {
    std::vector<Handler> handlers;
    std::vector<DelayInfo> delay;
    bool needRelease = false;
    bool isBroadcasting = false;
};

// The range check must precede the indexing. Events are numbered from 1 to 9, so the array has 10
// slots and slot 0 stays empty. `operation` serves only the error's text.
Registry& RegistryOf(EnumEventType type, std::string_view operation) {
    if (type < EnumEventType::OnExtractABBProcess || type > kLastBound)
        throw ArgumentError("CEventManager.{0} got unknown event type", operation);
    return ProcessState<std::array<Registry, static_cast<size_t>(kLastBound) + 1>>()[static_cast<size_t>(type)];
}

bool CarriesText(EnumEventType type) {
    return type == EnumEventType::OnLoadingTextChange;
}

// Runs once per handler, inside the guard in `Broadcast`. A wrong argument count is therefore
// logged for each handler instead of reaching the broadcaster, and goes unnoticed when there are
// no handlers.
void Call(const Handler& handler, Arguments arguments) {
    if (arguments.size() != 1) throw ArgumentError("the event's handlers take 1 argument, not {0}", arguments.size());
    if (const auto* onText = std::get_if<EventManager::TextHandler>(&handler))
        return (*onText)(arguments[0].As<std::string>());
    std::get<EventManager::ProgressHandler>(handler)(arguments[0].As<float>());
}

/// A script's function has no signature of its own, so it takes the event's.
Handler FromScript(EnumEventType type, const Value& function) {
    // An event that cannot be used is treated as carrying a progress here; `RegistryOf` rejects it
    // right after.
    if (CarriesText(type)) return function.As<EventManager::TextHandler>();
    return function.As<EventManager::ProgressHandler>();
}

}  // namespace

void EventManager::AddListener(EnumEventType type, Handler handler) {
    Registry& registry = RegistryOf(type, "AddListener");
    // Checked before queueing, so a handler of the wrong kind throws to the caller that adds it
    // and not later, when the queue is replayed.
    if (std::holds_alternative<TextHandler>(handler) != CarriesText(type))
        throw ArgumentError("CEventManager.AddListener got wrong delegate type");
    // Appending to `handlers` now could move its storage under the loop in `Broadcast`. Duplicates
    // are not looked for yet, as the replay comes back through this method.
    if (registry.isBroadcasting) return registry.delay.push_back({std::move(handler), true});
    if (std::ranges::count(registry.handlers, handler) == 0) registry.handlers.push_back(std::move(handler));
}

// A handler that is not there is ignored, and so is one of the wrong kind, since it equals nothing
// in the list. One removed during a broadcast is still called in that pass if its turn has not
// come.
void EventManager::RemoveListener(EnumEventType type, const Handler& handler) {
    Registry& registry = RegistryOf(type, "RemoveListener");
    if (registry.isBroadcasting) return registry.delay.push_back({handler, false});
    std::erase(registry.handlers, handler);
}

void EventManager::RemoveAllListener(EnumEventType type) {
    Registry& registry = RegistryOf(type, "RemoveListener");
    // During a broadcast this only leaves a mark; outside one it also resets the mark, which is
    // how the call at the end of `Broadcast` finishes the job.
    registry.needRelease = registry.isBroadcasting;
    if (!registry.isBroadcasting) registry.handlers.clear();
}

void EventManager::Broadcast(EnumEventType type, Arguments arguments) {
    Registry& registry = RegistryOf(type, "Broadcast");
    if (registry.isBroadcasting) throw ArgumentError("CEventManager.Broadcast recursive broadcast is now allowed");
    {
        // The inner scope must close before the replay below: with the flag still set, the
        // replayed calls would queue themselves again.
        const ScopedValue broadcasting(registry.isBroadcasting, true);
        for (const Handler& handler : registry.handlers) Guarded([&] { Call(handler, arguments); });
    }
    // The queue is moved out first and replayed in order. If A and B are listed, and A adds C and
    // removes B, this pass calls A and B, and the next calls A and C.
    for (const auto& [handler, isAdd] : std::exchange(registry.delay, {}))
        isAdd ? AddListener(type, handler) : RemoveListener(type, handler);
    // Comes after the replay, so it also drops handlers that were added during the same broadcast.
    if (registry.needRelease) RemoveAllListener(type);
}

void EventManager::Describe(Class<EventManager>& type) {
    type.Summary(
            "The bus of the loading events. Those up to `OnLoadingSceneProces` carry a progress, `OnLoadingTextChange` "
            "a text, and the rest cannot be used: that, and a handler of the wrong kind, is an `ArgumentError`. Adding "
            "and removing during an event's broadcast take effect at its end. Main thread only.")
        .Static("AddListener", [](EnumEventType event, const Value& f) { AddListener(event, FromScript(event, f)); })
        .Doc("Calls `f` at each broadcast of the event, with its progress or its text.", {"event", "f"})
        .Static("RemoveListener",
                [](EnumEventType event, const Value& f) { RemoveListener(event, FromScript(event, f)); })
        .Doc("Stops calling `f` at the event.", {"event", "f"})
        .Static("RemoveAllListener", &RemoveAllListener)
        .Doc("Stops calling every handler of the event.", {"type"})
        .Static("Broadcast", Overload<EnumEventType, Arguments>(&Broadcast))
        .Doc(
            "A handler's exception is logged, as are arguments that do not fit it. Throws inside the same event's "
            "broadcast.",
            {"type", "arguments"});
}

KILN_CLASS(EventManager);
// `GMAddPuzzle` and `TotalCount` can be named by scripts too, but lie past `kLastBound`, so using
// them throws.
KILN_ENUM(EnumEventType, OnExtractABBProcess, OnCopyResourceProcess, OnPatchStartUpProcess, OnLaunchGameProcess,
          OnLoginProcess, OnPlatformAuthProcess, OnConnectGasProcess, OnLoadingSceneProces, OnLoadingTextChange,
          GMAddPuzzle, TotalCount);
KILN_ENUM_SUMMARY(
    EnumEventType, "The events that `EventManager` broadcasts.",
    "OnExtractABBProcess: A progress of unpacking the resources that come with the app; only scripts broadcast it.",
    "OnCopyResourceProcess: A progress of copying the first resources into place; only scripts broadcast it.",
    "OnPatchStartUpProcess: A progress of the launcher's patching; only scripts broadcast it.",
    "OnLaunchGameProcess: A progress of starting the game after the launcher; only scripts broadcast it.",
    "OnLoginProcess: A progress of signing in; only scripts broadcast it.",
    "OnPlatformAuthProcess: A progress of the platform account's sign-in; only scripts broadcast it.",
    "OnConnectGasProcess: A progress of connecting to the game's server; only scripts broadcast it.",
    "OnLoadingSceneProces: The loading screen's progress while a scene loads, 0.4 to 0.6 of the whole; the client "
    "broadcasts it each frame.",
    "OnLoadingTextChange: A new text for the loading screen; its handlers take a text.",
    "GMAddPuzzle: Not in use: adding, removing or broadcasting it is an `ArgumentError`.",
    "TotalCount: The number of members, not an event; an `ArgumentError` as `GMAddPuzzle` is.");

}  // namespace zib
