/*
 * Holds the authored data of a clip and maps a time of play to a place within it. After loading,
 * `Prepare` sorts the events and stretches the length to cover the keys and events, and
 * `LocalTime` works with that length. The descriptions lay out the tracks, events and clips for
 * storage and scripts, and the registration ties clips to their file extension.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/assets/asset_kind.h"
#include "platform/reflect/class.h"

namespace kiln {

// `time` may be any number of lengths on, since the players do not wrap it. With a length of 2, a
// loop at 5 gives 1. At exactly 2 it falls through to the clamp and gives 2, while 4 gives 0.
float AnimationClip::LocalTime(float time) const {
    // A loop that is put at its end shows its last frame.
    if (m_Wrap == ClipWrap::Loop && time != m_Length) return Repeat(time, m_Length);
    // Folds a cycle of two lengths into a triangle. With a length of 2, time 1 gives 2 - |1 - 2| =
    // 1, time 2 gives 2, and time 3 gives 2 - |3 - 2| = 1 on the way back.
    if (m_Wrap == ClipWrap::PingPong) return m_Length - std::abs(Repeat(time, 2 * m_Length) - m_Length);
    // `Once` and `ClampForever` are the same here; they differ in that `Animation` halts a `Once`
    // clip at its end. A negative time gives the first frame.
    return Clamp(time, 0, m_Length);
}

void AnimationClip::Prepare() {
    if (!m_AuthoredName.empty()) SetName(m_AuthoredName);
    // Stable, so that events at the same time keep their authored order. The next line needs the
    // sort, as it takes the last event for the latest.
    std::ranges::stable_sort(m_Events, {}, &AnimationEvent::time);
    // The length can grow here but not shrink: authored as 2 with an event at 2.5 and a last key
    // at 3 it becomes 3, while an authored 5 stays 5.
    m_Length = std::max(m_Length, m_Events.empty() ? 0 : m_Events.back().time);
    for (const ClipTrack& track : m_Tracks) m_Length = std::max(m_Length, track.keys.EndTime());
}

void ClipTrack::Describe(Class<ClipTrack>& type) {
    type.Summary("One number over time, written into a described field or property.")
        .Stored("path", &ClipTrack::path)
        .Doc("Below the animated object.")
        .Stored("component", &ClipTrack::component)
        .Doc("A class name; empty for the transform, or for the object itself (\"active\").")
        .Stored("field", &ClipTrack::field)
        .Doc("\"alpha\", or one part of a record: \"localPosition.x\". A flag is set above 0.5.")
        .Stored("keys", &ClipTrack::keys);
}

// `clipName` is a plain field and not a stored one, because it is filled in on firing and is no
// part of the authored data.
void AnimationEvent::Describe(Class<AnimationEvent>& type) {
    type.Summary(
            "Calls `functionName` on the animated object's behaviours. The method takes nothing, the text, the float, "
            "the integer or this whole record.")
        .StoredField("time", &AnimationEvent::time)
        .Doc("The seconds into the clip at which it fires.")
        .StoredField("functionName", &AnimationEvent::functionName)
        .Doc("The name of the method that it calls on the object's behaviours.")
        .StoredField("stringParameter", &AnimationEvent::stringParameter)
        .Doc("The text that the method may take.")
        .StoredField("floatParameter", &AnimationEvent::floatParameter)
        .Doc("The number that the method may take.")
        .StoredField("intParameter", &AnimationEvent::intParameter)
        .Doc("The integer that the method may take.")
        .Field("clipName", &AnimationEvent::clipName)
        .Doc("The name of the clip whose event fired; filled in when it fires.");
}

// `length` appears twice: the stored one is the authored value, the property is what scripts read
// after `Prepare` has stretched it. `Prepare` has to run after loading, since it reads the name,
// the tracks and the events.
void AnimationClip::Describe(Class<AnimationClip>& type) {
    type.Summary(
            "Curves over time for the fields of an object and its children, with events, played by an `Animation` or "
            "an `Animator`.")
        .Stored("name", &AnimationClip::m_AuthoredName)
        .Stored("length", &AnimationClip::m_Length)
        .Stored("wrapMode", &AnimationClip::m_Wrap)
        .Stored("tracks", &AnimationClip::m_Tracks)
        .Stored("events", &AnimationClip::m_Events)
        .AfterLoad(&AnimationClip::Prepare)
        .Property("length", &AnimationClip::Length)
        .Doc("The clip's length in seconds: as authored, or up to its last key or event when that is later.")
        .Property("isLooping", &AnimationClip::IsLooping)
        .Doc("Whether it plays round: looping or back and forth.");
}

KILN_CLASS(ClipTrack);
KILN_CLASS(AnimationEvent);
KILN_CLASS(AnimationClip, Asset);
KILN_REGISTRATION = AssetKind::Register(AssetKind::Data<AnimationClip>({".anim"}));
// A new wrap mode needs its name here and in the summary below. Without a branch of its own in
// `LocalTime` it is clamped, and `IsLooping` gives false for it.
KILN_ENUM(ClipWrap, Once, Loop, PingPong, ClampForever);
KILN_ENUM_SUMMARY(ClipWrap, "What an animation clip does after its end.",
                  "Once: Plays to the end once; an `Animation` then stops the clip and puts it back at its start.",
                  "Loop: Starts again from the beginning at each end.",
                  "PingPong: Plays forwards, then backwards, and so on.",
                  "ClampForever: Holds the last frame after the end, still playing, until it is stopped.");

}  // namespace kiln
