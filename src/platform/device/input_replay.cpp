/*
 * Plays recorded input back. `Play` turns a JSON file into a list of events sorted by frame, and
 * each call of `InjectDueEvents` advances a frame counter and hands the events that have come due
 * to `Input::Inject`. Both work on one shared `State`, so a new `Play` drops what was left of the
 * one before and starts counting again.
 */
#include "platform/device/input_replay.h"

#include <algorithm>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/device/input.h"
#include "platform/reflect/class.h"
#include "platform/reflect/content.h"
#include "platform/reflect/json.h"

namespace kiln {
namespace {

struct ReplayedEvent : InputEvent {
    static const TypeInfo& DescribedType() { return DescribeUnlisted<ReplayedEvent>("InputEvent"); }

    static void Describe(Class<ReplayedEvent>& type) {
        type.Summary("One pointer or key event of an input file, replayed at its frame.")
            .Stored("frame", &ReplayedEvent::frame)
            .Stored("type", &ReplayedEvent::type)
            .Stored("position", &ReplayedEvent::position)
            .Doc("Of the mouse or the finger; also for `Scroll`.")
            .Stored("id", &ReplayedEvent::id)
            .Doc("The mouse button (0 primary, 1 secondary, 2 middle), or the finger.")
            .Stored("scroll", &ReplayedEvent::scroll)
            .Doc("Notches; up and right are positive.")
            .Stored("key", &ReplayedEvent::key)
            .Stored("text", &ReplayedEvent::text)
            .Stored("on", &ReplayedEvent::on)
            .Doc("For `Focus` and `Pause`.");
    }

    int64_t frame = 1;
};

struct State {
    std::vector<ReplayedEvent> events;
    size_t next = 0;
    int64_t frame = 0;
};

}  // namespace

void InputReplay::Play(const std::string& path) {
    std::vector<ReplayedEvent> events;
    try {
        Reading reading;
        Convert(ParseJson(ReadFile(path)), shapeOf<decltype(events)>, &events, &reading);
    } catch (const Error& error) {
        throw ContentError("{0}: {1}", path, error);
    }
    // `InjectDueEvents` only walks forward, so the list must be in frame order. The sort is stable
    // so that events of one frame keep the file's order, such as a press before its release.
    std::ranges::stable_sort(events, {}, &ReplayedEvent::frame);
    // Reached only when the whole file was converted, so a bad file leaves the running replay as
    // it was.
    Immortal<State>() = {std::move(events)};
}

void InputReplay::InjectDueEvents() {
    auto& [events, next, frame] = Immortal<State>();
    // Counted up first, so the first call after `Play` is frame 1. Events at frames 1, 1 and 3 go
    // out as two, none and one.
    ++frame;
    while (next < events.size() && events[next].frame <= frame) Input::Inject(events[next++]);
}

}  // namespace kiln
