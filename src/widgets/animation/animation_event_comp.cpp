/*
 * Runs calls at set times of a widget's clips, keeping the records in lists by clip name.
 * `OnUpdate` adds frame time to the records of the clip being played and fires those that are due;
 * `DoAnimLaterEvent` settles that clip's records when the widget is disabled. Both fire through
 * `OnAnimTrigger`, which expects the call to change the lists or clear the record. Records come
 * from a shared pool and go back to it through `Recycle`.
 */
#include "widgets/animation/animation_event_comp.h"

#include <algorithm>

#include "core/log/debugger.h"
#include "core/simple_object_pool.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"

namespace zib {
namespace {

struct EventDataPool : SimpleObjectPool<kiln::Ref<AnimationEventData>> {
    static constexpr int kSize = 50;

    EventDataPool() : SimpleObjectPool(kSize) {}
};

// Clearing `isDone` here is also how `OnAnimTrigger` learns that its record was recycled during
// the call. The action is dropped so that a pooled record does not keep it alive.
void Recycle(const kiln::Ref<AnimationEventData>& record) {
    record->ResetTiming();
    record->actionParam = nullptr;
    kiln::Immortal<EventDataPool>().Release(record);
}

}  // namespace

void AnimationEventData::ResetTiming() {
    duration = 0;
    isDone = false;
    clipLength = 0;
}

void AnimationEventComp::AddActionEvent(const std::string& animName, float triggerTime, kiln::Action action,
                                        bool single, bool disableTrigger) {
    Debugger::LogFormat("[AddAnimEvent] animNmae:{0}, triggerTime:{1}, eventType:eAction, disableTrigger:{2}", animName,
                        triggerTime, disableTrigger);
    // Apart from the timing and the action, a pooled record still holds the values of its last
    // use, so they are all written again here.
    const kiln::Ref<AnimationEventData> record = kiln::Immortal<EventDataPool>().Get();
    record->animName = animName;
    record->triggerTime = triggerTime;
    record->actionParam = std::move(action);
    record->single = single;
    record->disableTrigger = disableTrigger;
    animationEvents[animName].push_back(record);
}

void AnimationEventComp::OnUpdate(const kiln::AnimationClip& clip, float deltaTime) {
    if (animationEvents.empty()) return;
    checkAnimName = clip.Name();
    // By index into the list as it is then: the record behind one that fires and leaves waits for the next frame.
    for (size_t i = 0;; ++i) {
        // Looked up afresh on each pass, because a call may add records or erase the whole entry,
        // which would leave an older pointer dangling.
        const Records* const records = kiln::FindIn(animationEvents, clip.Name());
        if (!records || i >= records->size()) return;
        AnimationEventData& record = *(*records)[i];
        if (record.isDone) continue;
        // Must come before `DueTime()`: a negative trigger time falls back on this length, and
        // with 0 it would be due at once. For a trigger time of 0.5 and frames of 0.2, the
        // duration goes 0.2, 0.4, 0.6 and the call fires on the third frame.
        record.clipLength = clip.Length();
        record.duration += deltaTime;
        if (record.duration >= record.DueTime()) OnAnimTrigger(record, false);
    }
}

void AnimationEventComp::DoAnimLaterEvent() {
    // Taking the name out means that a second disable with no update between them does nothing.
    const auto name = std::exchange(checkAnimName, std::nullopt);
    const Records* const records = name ? kiln::FindIn(animationEvents, *name) : nullptr;
    if (!records) return;
    // Walks a copy, since calls may change the list; `IsListed` then skips records that an earlier
    // call removed.
    for (const auto& record : Records(*records)) {
        if (!IsListed(record)) continue;
        // A length of 0 means that the clip has not been updated since the last reset, so the
        // record is re-armed rather than fired early.
        const bool isPending = !record->isDone && record->clipLength != 0 && record->duration <= record->DueTime();
        isPending && record->disableTrigger ? OnAnimTrigger(record, true) : record->ResetTiming();
    }
}

bool AnimationEventComp::IsListed(const kiln::Ref<AnimationEventData>& record) const {
    const Records* const records = kiln::FindIn(animationEvents, record->animName);
    return records && std::ranges::count(*records, record) > 0;
}

// Takes the reference by value, so the record outlives its removal from the list and its
// `animName` can still be read. `isDone` is set before the call so that a call which disables the
// widget does not fire the same record again.
void AnimationEventComp::OnAnimTrigger(kiln::Ref<AnimationEventData> record, bool revert) {
    record->isDone = true;
    if (record->actionParam) kiln::Guarded(record->actionParam);
    // No longer done: the call has cleared the record, which may serve another event by now.
    if (!record->isDone || !IsListed(record)) return;
    if (record->single) {
        Records& records = animationEvents[record->animName];
        std::erase(records, record);
        if (records.empty()) animationEvents.erase(record->animName);
        Recycle(record);
    } else if (revert) {
        record->ResetTiming();
    }
}

void AnimationEventComp::ClearAllEvents(bool onlySingle) {
    // Entries left empty are removed in a second pass, as erasing them inside this loop would
    // upset the iteration. Removing them lets `OnUpdate` return early once no events are left.
    for (auto& [name, records] : animationEvents) {
        std::erase_if(records, [onlySingle](const kiln::Ref<AnimationEventData>& record) {
            const bool goes = !onlySingle || record->single;
            if (goes) Recycle(record);
            return goes;
        });
    }
    std::erase_if(animationEvents, [](const auto& entry) { return entry.second.empty(); });
}

KILN_ENUM(AnimationEventType, eAction, eSound, eShake, eEffect);
KILN_ENUM_SUMMARY(AnimationEventType, "The kinds of animation event; only `eAction` is ever made.",
                  "eAction: Calls a script's function at a time of a clip.", "eSound: Would play a sound.",
                  "eShake: Would shake the screen.", "eEffect: Would show an effect.");

}  // namespace zib
