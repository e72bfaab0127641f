/*
 * Plays named clips on one object, and starting one clip stops the others. The list of states is
 * built on first use from the authored clips, and lookups go through `States()`, which also clears
 * empty references. Starting a clip marks its state as enabled; the time moves in `OnStage`, which
 * hands each enabled state's pose and the span just played to the mixer, then applies them
 * together. `Sample` shows the same states without moving their time.
 */
#include "platform/animation/animation.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

// Rewinds as well as stops, so the next play begins at 0. The speed is kept.
void Halt(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
}

}  // namespace

// The flag is set before the clips are added, because `AddClip` comes back here through
// `FindState` and would otherwise recurse without end. Later changes to `m_Clips` do not reach the
// list.
Animation::List<Ref<AnimationState>>& Animation::States() {
    // On first use, because clips are played on objects that have never been active.
    if (!std::exchange(m_HasStates, true)) {
        for (const Ref<AnimationClip>& clip : m_Clips) {
            if (clip) AddClip(clip, clip->Name());
        }
        // A listed clip with the default clip's name takes precedence over it.
        if (m_DefaultClip && !FindState(m_DefaultClip->Name())) AddClip(m_DefaultClip, m_DefaultClip->Name());
    }
    // Callers dereference the entries without a test, so empty ones go first. The erase can move
    // entries, so this must not be called inside a loop over the list.
    std::erase_if(m_States, [](const Ref<AnimationState>& state) { return !state; });
    return m_States;
}

void Animation::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
    if (!clip) return;
    // The lookup builds the list on first use, so the authored clips are in before this one. With
    // no match `replaced` is null, and the erase removes nothing because the nulls are already
    // gone. The new state is disabled at 0, so replacing a playing clip stops it.
    const Ref<AnimationState> replaced = FindState(name);
    std::erase(m_States, replaced);
    m_States.push_back(Make<AnimationState>(name, clip));
}

Ref<AnimationState> Animation::FindState(std::string_view name) {
    for (const Ref<AnimationState>& state : States()) {
        if (state->name == name) return state;
    }
    return {};
}

AnimationState& Animation::State(std::string_view name) {
    if (const Ref<AnimationState> state = FindState(name)) return *state;
    throw RangeError("{0} has no clip \"{1}\"", *this, name);
}

bool Animation::Play(std::string_view name) {
    const Ref<AnimationState> state = FindState(name);
    if (state) {
        PlayState(*state);
    } else {
        Log::Error("{0} has no clip \"{1}\" to play", *this, name);
    }
    return static_cast<bool>(state);
}

bool Animation::Play() {
    if (!m_DefaultClip) return false;
    // `SetDefaultClip` may have come after the list was built. The match is by name: if another
    // clip was added under it, that one plays.
    if (!FindState(m_DefaultClip->Name())) AddClip(m_DefaultClip, m_DefaultClip->Name());
    return Play(m_DefaultClip->Name());
}

void Animation::PlayForward(std::string_view name, bool rewind) {
    AnimationState& state = State(name);
    // Halting clears `enabled`, so `PlayState` counts a fresh start. Without `rewind`, a playing
    // state goes on from its time.
    if (rewind) Halt(state);
    state.speed = 1;
    PlayState(state);
}

void Animation::PlayState(AnimationState& state) {
    for (const Ref<AnimationState>& other : States()) {
        if (other != &state && other->enabled) Halt(*other);
    }
    // Marks a start when the state was disabled. The `|=` keeps a start that `OnStage` has not
    // handled yet when the clip is played again.
    state.m_JustStarted |= !std::exchange(state.enabled, true);
}

void Animation::Stop(std::string_view name) {
    for (const Ref<AnimationState>& state : States()) {
        // A disabled state is rewound too, which drops a `time` that was set on it beforehand.
        if (name.empty() || state->name == name) Halt(*state);
    }
}

bool Animation::IsPlaying(std::string_view name) {
    return std::ranges::any_of(States(), [name](const Ref<AnimationState>& state) {
        return state->enabled && (name.empty() || state->name == name);
    });
}

void Animation::Sample() {
    GameObject& root = GetGameObject();
    for (const Ref<AnimationState>& state : States()) {
        // Without a `Pass`, and with `m_JustStarted` untouched, the start is still there for the
        // next `OnStage`.
        if (state->enabled && state->clip) m_Mixer.Add(root, *state->clip, state->time);
    }
    m_Mixer.Apply(root);
}

void Animation::OnEnable() {
    JoinStage(Stage::Animation);
    if (m_PlayAutomatically && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    // Disabling just the component keeps the states enabled at their times, so `OnEnable` finds
    // them playing and does not start the default clip.
    if (!GetGameObject().ActiveInHierarchy()) Stop();
}

void Animation::OnStage(Stage) {
    // This goes through `States()`, so the list is built and free of nulls before the loop reads
    // `m_States` directly.
    if (!IsPlaying()) return;
    GameObject& root = GetGameObject();
    for (const Ref<AnimationState>& playing : m_States) {
        AnimationState& state = *playing;
        if (!state.enabled || !state.clip) continue;
        const float from = std::exchange(state.time, state.time + Time::Delta() * state.speed);
        m_Mixer.Add(root, *state.clip, state.time);
        m_Mixer.Pass(*state.clip, from, state.time, std::exchange(state.m_JustStarted, false));
        // With a length of 2, a step of 0.2 from 1.9 gives 2.1 and ends a `Once` clip. Its pose is
        // already in the mixer, so the end is shown although `Halt` sets the time to 0. At speed 0
        // nothing ends, and a backwards play from 0 ends at its first step. Other wrap modes count
        // on past the length.
        const bool ended = state.speed > 0 ? state.time >= state.Length() : state.speed < 0 && state.time <= 0;
        if (ended && state.clip->Wrap() == ClipWrap::Once) Halt(state);
    }
    m_Mixer.Apply(root);
}

// Setting `enabled` directly goes past `PlayState`: other states are not stopped and
// `m_JustStarted` is not set. Several states can then be enabled at once, and each is added to the
// mixer.
void AnimationState::Describe(Class<AnimationState>& type) {
    type.Summary("How one clip of an `Animation` is playing.")
        .Field("name", &AnimationState::name)
        .Field("clip", &AnimationState::clip)
        .Field("time", &AnimationState::time)
        .Field("speed", &AnimationState::speed)
        .Doc("Negative plays backwards.")
        .Field("enabled", &AnimationState::enabled)
        .Property("length", &AnimationState::Length);
}

void Animation::Describe(Class<Animation>& type) {
    type.Summary(
            "The legacy player: plays one named clip at a time on its object. A clip that plays once shows its end, "
            "then stops and rewinds. Deactivating the object stops everything.")
        .StoredField("clip", &Animation::m_DefaultClip)
        .Doc("The default `AnimationClip`, which `Play()` plays.")
        .Stored("clips", &Animation::m_Clips)
        .StoredField("playAutomatically", &Animation::m_PlayAutomatically)
        .Doc("Whether the default clip plays each time the component is enabled.")
        .Property("isPlaying", [](Animation& self) { return self.IsPlaying(); })
        .Doc("Whether any clip is playing.")
        .Method("AddClip", &Animation::AddClip)
        .Doc("Replaces a clip of the same name.", {"clip", "name"})
        .Method("GetState", &Animation::FindState)
        .Doc("Nil when there is no such clip.", {"name"})
        .Method("Play", Overload<>(&Animation::Play))
        .Doc(
            "Plays from where the clip's state stands, and stops the others. An unknown name is logged and gives "
            "false.")
        .Method("Play", Overload<std::string_view>(&Animation::Play))
        .Doc(
            "Plays from where the clip's state stands, and stops the others. An unknown name is logged and gives "
            "false.",
            {"name"})
        .Method("Stop", &Animation::Stop)
        .Doc("Stops and rewinds: one clip, or all for the empty name.", {"name"})
        .Method("IsPlaying", &Animation::IsPlaying)
        .Doc("One clip, or any for the empty name.", {"name"})
        .Method("Sample", &Animation::Sample)
        .Doc("Shows the enabled states as they stand, now.");
}

KILN_CLASS(AnimationState);
KILN_CLASS(Animation, Behaviour);

}  // namespace kiln
