/*
 * Blends animation clips into one weighted average per field, writes the averages through
 * reflection and then calls the methods that the clips' events name. During a frame, Add sums
 * samples into channels and Pass queues events; Apply then writes, sends and clears both for the
 * next frame. A clip is bound to channels on its first Add, and clips that animate the same field
 * share a channel. Bindings are looked up by clip alone, so one mixer has to be given the same
 * root each time.
 */
#include "platform/animation/clip_mixer.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/type.h"

namespace kiln {
namespace {

/// However fast a loop plays, a frame sends the events of no more turns than this.
constexpr int kMaxTurns = 16;

// A named component is the only candidate, and its absence gives null. Without one, the transform
// goes before the game object, which is taken only when the transform has no such member.
Handle<Object> TargetOf(GameObject& node, const ClipTrack& track, std::string_view field) {
    if (!track.component.empty()) return node.FindComponent(TypeInfo::Find(track.component));
    if (TypeInfo::Of(node.GetTransform()).FindMember(field)) return node.GetTransform();
    return node;
}

// A blend has to land on a value the field can hold. Half true and half false gives 0.5, which is
// not above the limit and so counts as false; 2.6 becomes 3 in a whole-number field.
Value NumberFor(const Member& member, float value) {
    if (member.shape->form == Shape::Form::Bool) return value > 0.5f;
    const bool isWhole = member.shape->form == Shape::Form::Integer || member.shape->form == Shape::Form::Enum;
    return isWhole ? Value(RoundToInt(value)) : Value(value);
}

// The form of the first parameter decides which part of the event is passed. Nil means that the
// method is called without an argument.
Value ArgumentFor(const Method& method, const AnimationEvent& event) {
    if (method.parameters.empty() || !method.parameters[0].shape) return {};
    switch (method.parameters[0].shape->form) {
        case Shape::Form::Record: return event;
        case Shape::Form::Float:
        case Shape::Form::Double: return event.floatParameter;
        case Shape::Form::Integer:
        case Shape::Form::Enum: return event.intParameter;
        default: return event.stringParameter;
    }
}

}  // namespace

// The result points into m_Clips, so it holds only until another clip is bound.
const ClipMixer::BoundClip& ClipMixer::BindClip(GameObject& root, AnimationClip& clip) {
    for (const BoundClip& bound : m_Clips) {
        if (bound.clip == &clip) return bound;
    }
    // Only the entries of vanished clips go. Their channels stay, because other clips refer to
    // channels by index.
    std::erase_if(m_Clips, [](const BoundClip& bound) { return !bound.clip; });
    BoundClip& bound = m_Clips.emplace_back(BoundClip{clip});
    // A track that cannot be bound still gets its -1, so that Add can use one index for both the
    // channels and the clip's tracks.
    for (const ClipTrack& track : clip.Tracks()) bound.channels.push_back(BindTrack(root, clip, track));
    return bound;
}

// Gives the index of the track's channel, or -1. A missing node or component is passed over in
// silence, but an unknown class or an unsuitable field is logged.
int ClipMixer::BindTrack(GameObject& root, const AnimationClip& clip, const ClipTrack& track) {
    if (!track.component.empty() && !TypeInfo::Find(track.component)) {
        Log::Error("{0}: there is no class \"{1}\" to animate", clip, track.component);
        return -1;
    }
    // One clip serves trees that lack some of its nodes.
    const Handle<GameObject> node = root.FindChild(track.path);
    // One name is a field, and two are a field and a part of it, as in "a.b". With three, neither
    // member nor part is taken as the written one and the track is refused.
    const auto names = Split(track.field, ".");
    Channel channel{.target = node ? TargetOf(*node, track, names[0]) : nullptr};
    if (!channel.target) return -1;

    channel.member = TypeInfo::Of(channel.target).FindMember(names[0]);
    const Shape* const shape = channel.member && channel.member->IsWritable() ? channel.member->shape : nullptr;
    if (shape && names.size() == 2 && shape->form == Shape::Form::Record)
        channel.part = shape->type().FindMember(names[1]);
    const Member* const written = names.size() == 1 ? channel.member : channel.part;
    // Tries the number 0 in the form that Write would use, so a field that takes no number is
    // turned down once, at binding.
    if (!shape || !written || FitOf(NumberFor(*written, 0), *written->shape) < Fit::Good) {
        Log::Error("{0}: {1} has no number \"{2}\" to animate", clip, channel.target, track.field);
        return -1;
    }
    // Clips can only be averaged in a common channel; with one each, the last write would simply
    // win.
    const auto found = std::ranges::find_if(m_Channels, [&](const Channel& other) {
        return other.target == channel.target && other.member == channel.member && other.part == channel.part;
    });
    const auto index = static_cast<int>(found - m_Channels.begin());
    if (found == m_Channels.end()) m_Channels.push_back(channel);
    return index;
}

void ClipMixer::Add(GameObject& root, AnimationClip& clip, float time, float weight) {
    const BoundClip& bound = BindClip(root, clip);
    const float local = clip.LocalTime(time);
    for (size_t i = 0; i < bound.channels.size(); ++i) {
        if (bound.channels[i] < 0) continue;
        Channel& channel = m_Channels[bound.channels[i]];
        // The first clip of a new layer to reach this channel drops what earlier layers summed. If
        // layer 0 adds 2 at weight 1 and layer 1 adds 5 at weight 0.5, the channel holds 2.5 at
        // 0.5, and Apply writes 5.
        if (std::exchange(channel.layer, m_Layer) != m_Layer) channel.sum = channel.weight = 0;
        channel.sum += clip.Tracks()[i].keys.Evaluate(local) * weight;
        channel.weight += weight;
    }
}

void ClipMixer::Pass(AnimationClip& clip, float from, float to, bool justStarted) {
    const auto& events = clip.Events();
    if (events.empty()) return;
    const int direction = to < from ? -1 : 1;
    const bool loops = clip.IsLooping() && clip.Length() > 0;
    // From the turn before, whose last moment is this one's first.
    const int64_t first = loops ? int64_t{FloorToInt(from / clip.Length())} - (direction > 0 && !justStarted) : 0;
    // With a looping clip of length 2 going from 1.5 to 2.5, first is -1 and turns is 2. An event
    // at 0.25 then falls at -1.75, 0.25 and 2.25, and only the last is passed. A clip that does
    // not loop has turn 0 alone.
    const int64_t turns = loops ? std::min<int64_t>(std::abs(FloorToInt(to / clip.Length()) - first), kMaxTurns) : 0;
    for (int64_t step = 0; step <= turns; ++step) {
        const int64_t turn = first + step * direction;
        // Compared with 0 rather than 1, because the remainder of a negative odd turn is -1.
        const bool mirrored = clip.Wrap() == ClipWrap::PingPong && turn % 2 != 0;
        for (size_t i = 0; i < events.size(); ++i) {
            // Queues events in the order play meets them, given that the clip lists them by time.
            // Playing backwards through a mirrored turn runs forwards again.
            const size_t index = (direction > 0) != mirrored ? i : events.size() - 1 - i;
            // The turning points belong to the forward turns on either side.
            if (mirrored && (events[index].time == 0 || events[index].time == clip.Length())) continue;
            const float within = mirrored ? clip.Length() - events[index].time : events[index].time;
            const float at = static_cast<float>(turn) * clip.Length() + within;
            // An event exactly at `to` is sent now, and the next stretch starts there, so `from`
            // is left out to keep it from being sent twice.
            const bool passed = at >= std::min(from, to) && at <= std::max(from, to) && (at != from || justStarted);
            if (passed) m_Due.push_back({clip, index});
        }
    }
}

void ClipMixer::Apply(GameObject& root) {
    m_Layer = 0;
    // By index and by copy, because a setter may play another clip.
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        // Cleared even when nothing is written, so a channel whose target is gone carries nothing
        // over. A field that no clip mixed this frame has weight 0 and keeps its value.
        const float weight = std::exchange(m_Channels[i].weight, 0);
        const float sum = std::exchange(m_Channels[i].sum, 0);
        if (weight > 0 && m_Channels[i].target) Guarded([&] { Write(Channel(m_Channels[i]), sum / weight); });
    }
    if (m_Due.empty()) return;
    // The queue is emptied before the first event goes out, because a receiver may queue more or
    // apply again. What it queues waits for the next Apply.
    SmallList<DueEvent, 8> due;
    for (DueEvent& event : m_Due) due.Add(std::move(event));
    m_Due.clear();
    for (const DueEvent& event : due) Guarded([&] { Send(root, event); });
}

void ClipMixer::Write(const Channel& channel, float value) {
    const Value self = channel.target;
    if (channel.part) {
        // Reads the whole record and stores it back with one part changed, so the other parts keep
        // their values and the member's own setter runs.
        const Value whole = channel.member->Get(self);
        channel.part->Set(whole, NumberFor(*channel.part, value));
        channel.member->Set(self, whole);
    } else {
        channel.member->Set(self, NumberFor(*channel.member, value));
    }
    // Called for each channel written, so a behaviour with three animated fields hears of it three
    // times a frame.
    if (const auto behaviour = channel.target.As<Behaviour>()) behaviour->OnAnimated();
}

void ClipMixer::Send(GameObject& root, const DueEvent& due) {
    // Asked for each event, because an earlier one may have destroyed the root.
    if (root.IsDestroyed() || !due.clip) return;
    // A copy, so that filling in the clip's name leaves the clip's own event as it was.
    AnimationEvent event = due.clip->Events()[due.index];
    event.clipName = due.clip->Name();
    bool received = false;
    for (const Handle<Behaviour>& behaviour : root.GetComponents<Behaviour>()) {
        // A method called earlier in this loop may have destroyed a behaviour further down the
        // list.
        if (!behaviour) continue;
        const Overloads* const overloads = FindIn(TypeInfo::Of(behaviour).Instance().methods, event.functionName);
        if (!overloads) continue;
        const Value argument = ArgumentFor(*overloads->methods.front(), event);
        received |= CallByName(*behaviour, event.functionName, Arguments(&argument, argument.IsNil() ? 0 : 1));
    }
    if (!received) Log::Warning("{0}: nothing on {1} has the method \"{2}\"", due.clip, root, event.functionName);
}

}  // namespace kiln
