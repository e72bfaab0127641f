/*
 * Runs one state machine for each layer of a controller and blends the clips of their states into
 * the object. `Update` takes transitions, moves the cursors, feeds the mixer layer by layer and
 * applies the result. When no layer has anything to show or decide, the animator leaves the
 * animation stage and rests, and a shared clock tells it later how much time it missed. So code
 * that changes parameters or runs calls `Stir` first, and code that reads a state's time calls
 * `CatchUp`. `Prepare` sets up the runs and values on demand, which lets calls work before the
 * first update.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/reflect/class.h"

namespace kiln {
namespace {

// Booleans and triggers are held as numbers too, so `If` and `IfNot` test against 0. `Equals` and
// `NotEqual` compare exactly, with no tolerance.
bool Passes(const AnimatorCondition& condition, double value) {
    switch (condition.test) {
        case AnimatorTest::If: return value != 0;
        case AnimatorTest::IfNot: return value == 0;
        case AnimatorTest::Greater: return value > condition.threshold;
        case AnimatorTest::Less: return value < condition.threshold;
        case AnimatorTest::Equals: return value == condition.threshold;
        case AnimatorTest::NotEqual: return value != condition.threshold;
    }
    return false;
}

/// The game time that the frames' animation stages have played, by which a resting animator makes up what it missed.
double s_AnimationClock = 0;

// The sum is kept as a double so that short frames still count after a long session; just the
// difference is narrowed to float, in `CatchUp`.
const FrameTask kTick(Stage::Animation, [] { s_AnimationClock += Time::Delta(); });

}  // namespace

// The old runs and values do not fit the new controller, so `Prepare` builds them again on next
// use. There is nothing to catch up, as the old runs are dropped. Setting the same controller
// again also starts over.
void Animator::SetController(Ref<AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Prepared = false;
    SetResting(false);
}

void Animator::SetSpeed(float speed) {
    // The missed time is credited at the old speed first. After 2 seconds of rest at speed 1, a
    // change to 3 must count them as 2 and not as 6.
    CatchUp(IsActiveAndEnabled());
    m_Speed = speed;
}

void Animator::OnEnable() {
    // The time while disabled does not count.
    CatchUp(false);
    // A resting animator stays out of the stage until `SetResting(false)` joins it again.
    if (!m_Resting) JoinStage(Stage::Animation);
}

void Animator::OnDisable() {
    // Credits the rest up to now, as the time until this call was still played. The `true` is
    // fixed because the component is just being disabled.
    CatchUp(true);
    if (!GetGameObject().ActiveInHierarchy()) {
        // A deactivated object starts over, so the next `Prepare` resets runs and parameters. The
        // rest is ended so that `OnEnable` joins the stage.
        m_Prepared = false;
        SetResting(false);
    }
}

bool Animator::Prepare() {
    if (!m_Controller) return false;
    if (!std::exchange(m_Prepared, true)) {
        // The runs are sized before the parameters are reset, because `ResetParameters` calls
        // `Stir`, which may walk them.
        m_Runs.assign(m_Controller->Layers().size(), {});
        ResetParameters();
    }
    return true;
}

// Gives the parameters as the controller defines them, with their defaults; the current values are
// in `m_Values`.
std::vector<AnimatorParameter> Animator::Parameters() const {
    return m_Controller ? m_Controller->Parameters() : std::vector<AnimatorParameter>();
}

void Animator::ResetParameters() {
    if (!m_Controller) return;
    Stir();
    m_Values.clear();
    m_Values.reserve(m_Controller->Parameters().size());
    for (const AnimatorParameter& parameter : m_Controller->Parameters()) {
        // The values stand in the order of the controller's parameters, so a condition's
        // `parameterIndex` serves for both lists. A trigger starts unset whatever its default
        // says.
        m_Values.push_back(parameter.type == AnimatorParameterType::Trigger ? 0 : parameter.defaultValue);
    }
}

void Animator::Set(AnimatorId name, AnimatorParameterType type, double value) {
    // Preparing first matters for a value set before the first update: a later `Prepare` would
    // overwrite it with the default.
    const auto index = Prepare() ? m_Controller->FindParameter(name) : std::nullopt;
    // An equal value returns before `Stir`, so a script that sets the same value every frame does
    // not wake a resting animator.
    if (!index || m_Controller->Parameters()[*index].type != type || m_Values[*index] == value) return;
    Stir();
    m_Values[*index] = value;
}

// The type is not checked, unlike in `Set`: any parameter can be read as a number.
double Animator::Get(AnimatorId name) {
    const auto index = Prepare() ? m_Controller->FindParameter(name) : std::nullopt;
    return index ? m_Values[*index] : 0;
}

// Null for no controller or a layer out of range, so callers need no check of their own. A result
// that is not null also proves `layer` a valid index into the controller's layers.
Animator::LayerRun* Animator::RunOf(int layer) {
    return Prepare() && layer >= 0 && layer < std::ssize(m_Runs) ? &m_Runs[layer] : nullptr;
}

std::optional<Animator::Place> Animator::Find(AnimatorId state, int layer) {
    // `RunOf` ends the loop after the last layer, or at once without a controller. With
    // `kAnyLayer` the first layer that has the state wins.
    for (int i = 0; RunOf(i); ++i) {
        const auto found = layer == kAnyLayer || layer == i ? m_Controller->Layers()[i].FindState(state) : std::nullopt;
        if (found) return Place{static_cast<size_t>(i), *found};
    }
    return std::nullopt;
}

void Animator::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
    const auto place = Find(state, layer);
    if (!place) return;
    Stir();
    LayerRun& run = m_Runs[place->layer];
    // Any fade is dropped, even when the state asked for is the current one. Fading from A to B,
    // `Play` of A without a time lets A go on alone, while `Play` of B starts B again from 0.
    run.next.reset();
    if (!normalizedTime && run.current.state == place->state) return;
    const float length = m_Controller->Layers()[place->layer].states[place->state].Length();
    // The time is given in lengths: 0.25 in a state of 2 seconds starts at 0.5 seconds.
    run.current = {place->state, normalizedTime.value_or(0) * length};
}

void Animator::CrossFade(AnimatorId state, float normalizedDuration, int layer) {
    const auto place = Find(state, layer);
    if (!place) return;
    Stir();
    LayerRun& run = m_Runs[place->layer];
    // The length is that of the state being left, not of the target: 0.25 from a state of 2
    // seconds fades for 0.5 seconds. It is read before `BeginFade`, which may change the current
    // state.
    const float length = m_Controller->Layers()[place->layer].states[run.current.state].Length();
    BeginFade(run, place->state, normalizedDuration * length);
}

void Animator::CrossFadeInFixedTime(AnimatorId state, float seconds, int layer) {
    const auto place = Find(state, layer);
    if (!place) return;
    Stir();
    BeginFade(m_Runs[place->layer], place->state, seconds);
}

void Animator::BeginFade(LayerRun& run, size_t state, float seconds) {
    // A fade that is interrupted jumps to its target, which then becomes the state being left. A
    // run holds two cursors at most, so the older state drops out at once.
    if (run.next) run.current = *run.next;
    run.next = Cursor{state};
    run.fadeElapsed = 0;
    run.fadeDuration = seconds;
}

bool Animator::IsTrigger(const AnimatorCondition& condition) const {
    return m_Controller->Parameters()[condition.parameterIndex].type == AnimatorParameterType::Trigger;
}

// A transition without conditions always holds, which leaves the decision to its exit time, if it
// has one.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return Passes(condition, m_Values[condition.parameterIndex]);
    });
}

bool Animator::MayLeadFrom(const AnimatorTransition& transition, const LayerRun& run) const {
    // A standing condition would start the same state again every frame.
    const bool isThere = transition.stateIndex == run.next.value_or(run.current).state;
    // During a fade the state compared is the target. A trigger makes the repeat harmless, because
    // taking the transition uses it up.
    return !isThere || std::ranges::any_of(transition.conditions, [this](const auto& c) { return IsTrigger(c); });
}

void Animator::TakeTransition(const AnimatorLayer& layer, LayerRun& run) {
    const AnimatorState& state = layer.states[run.current.state];
    const auto take = [&](const AnimatorTransition& transition) {
        const float normalizedTime = run.current.time / state.Length();
        // The time is not wrapped: an exit time of 0.75 in a state of 2 seconds is reached at 1.5
        // seconds and stays reached in later loops.
        if (transition.exitTime && normalizedTime < *transition.exitTime) return false;
        if (!ConditionsHold(transition)) return false;
        // Triggers are cleared once the whole transition passes. One that still waits for the exit
        // time or another condition stays set.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (IsTrigger(condition)) m_Values[condition.parameterIndex] = 0;
        }
        BeginFade(run, transition.stateIndex, transition.duration);
        return true;
    };
    // These come before the state's own transitions and may interrupt a fade. The state's own wait
    // until the fade is over.
    for (const AnimatorTransition& transition : layer.anyState) {
        if (MayLeadFrom(transition, run) && take(transition)) return;
    }
    // `any_of` is used for its early stop: `take` acts when it passes, so the first transition
    // that passes is the last one tried.
    if (!run.next) std::ranges::any_of(state.transitions, take);
}

void Animator::Advance(const AnimatorLayer& layer, Cursor& cursor, float delta, float weight) {
    const AnimatorState& state = layer.states[cursor.state];
    // `delta` already carries the animator's speed, and the state's speed comes on top. The time
    // also moves without a clip, so that exit times work in an empty state.
    const float from = std::exchange(cursor.time, cursor.time + delta * state.speed);
    if (!state.clip) return;
    m_Mixer.Add(GetGameObject(), *state.clip, cursor.time, weight);
    m_Mixer.Pass(*state.clip, from, cursor.time, std::exchange(cursor.justStarted, false));
}

void Animator::Update(float delta) {
    if (!Prepare()) return SetResting(true);
    // A script may call this during a rest, so the missed time is added before the new step.
    CatchUp(IsActiveAndEnabled());
    delta *= m_Speed;
    for (size_t i = 0; i < m_Runs.size(); ++i) {
        const AnimatorLayer& layer = m_Controller->Layers()[i];
        LayerRun& run = m_Runs[i];
        TakeTransition(layer, run);
        // The absolute value lets a fade go on while the animator plays backwards. Outside a fade
        // the sum has no effect, as `BeginFade` sets it to 0.
        run.fadeElapsed += std::abs(delta);
        // Written as a negated `<`, so a fade of 0 seconds ends at once, even with a `delta` of 0.
        // A fade that remains has a duration above its elapsed time, so the division below cannot
        // be by 0. The cursor moves over whole, so the new state keeps the time it played while
        // fading in.
        if (run.next && !(run.fadeElapsed < run.fadeDuration)) run.current = *std::exchange(run.next, std::nullopt);

        const float arrived = run.next ? run.fadeElapsed / run.fadeDuration : 0;
        // The two weights add up to 1: 0.1 seconds into a fade of 0.5, the old state has 0.8 and
        // the new one 0.2.
        Advance(layer, run.current, delta, 1 - arrived);
        if (run.next) Advance(layer, *run.next, delta, arrived);
        m_Mixer.NextLayer();
    }
    // Setters and events can replace the controller or deactivate the object, which clears
    // `m_Prepared`. It is tested first below, because `IsSettled` reads the runs against the
    // controller's layers and they may no longer match.
    m_Mixer.Apply(GetGameObject());
    // What the clips' setters and events did is already in place: a rest that they ended has ended.
    SetResting(m_Prepared && IsSettled());
}

// True when further updates would show nothing and change no state. Conditions depend on
// `m_Values`, and `Set` and `ResetParameters` call `Stir` before changing them, so the answer
// holds until then. New code that changes values or runs must do the same.
bool Animator::IsSettled() const {
    for (size_t i = 0; i < m_Runs.size(); ++i) {
        const AnimatorLayer& layer = m_Controller->Layers()[i];
        const LayerRun& run = m_Runs[i];
        if (run.next) return false;
        const AnimatorState& state = layer.states[run.current.state];
        if (state.clip && !state.clip->IsEmpty()) return false;
        // A transition whose conditions hold is taken next, or waits for its exit time.
        const auto mayFire = [&](const AnimatorTransition& transition) { return ConditionsHold(transition); };
        if (std::ranges::any_of(layer.anyState, [&](const auto& t) { return MayLeadFrom(t, run) && mayFire(t); }))
            return false;
        if (std::ranges::any_of(state.transitions, mayFire)) return false;
    }
    return true;
}

void Animator::SetResting(bool resting) {
    if (resting == m_Resting) return;
    m_Resting = resting;
    // Going to rest, this marks where the missed time begins. Leaving it, time not yet credited is
    // lost, which is why `Stir` catches up first.
    m_CaughtUpAt = s_AnimationClock;
    if (resting) {
        LeaveStage(Stage::Animation);
    } else {
        JoinStage(Stage::Animation);
    }
}

void Animator::Stir() {
    // Must come before the rest ends, since `CatchUp` does nothing for an animator that is not
    // resting.
    CatchUp(IsActiveAndEnabled());
    SetResting(false);
}

// `running` says whether the missed time counts. The mark moves either way, so with `false` the
// time is thrown away and cannot be credited later.
void Animator::CatchUp(bool running) {
    if (!m_Resting) return;
    const auto missed = static_cast<float>(s_AnimationClock - std::exchange(m_CaughtUpAt, s_AnimationClock));
    if (!running || missed == 0 || !m_Prepared || !m_Controller) return;
    for (size_t i = 0; i < m_Runs.size(); ++i) {
        LayerRun& run = m_Runs[i];
        const float delta = missed * m_Speed;
        // One step is enough for any span, because a resting layer has no fade, no clip content
        // and no transition about to fire. With 3 seconds missed, an animator speed of 2 and a
        // state speed of 0.5, the time grows by 3.
        run.current.time += delta * m_Controller->Layers()[i].states[run.current.state].speed;
        run.fadeElapsed += std::abs(delta);
    }
}

AnimatorStateInfo Animator::CurrentStateInfo(int layer) {
    // During a rest the cursor stands still, so without this the normalized time would be out of
    // date. The animator goes on resting.
    CatchUp(IsActiveAndEnabled());
    const LayerRun* const run = RunOf(layer);
    if (!run) return {};
    const AnimatorState& state = m_Controller->Layers()[layer].states[run->current.state];
    return {state.name, run->current.time / state.Length(), state.Length()};
}

Ref<AnimationClip> Animator::CurrentClip(int layer) {
    // No `CatchUp` is needed here or in `IsInTransition`: a rest moves times but never changes the
    // state or begins a fade.
    const LayerRun* const run = RunOf(layer);
    return run ? m_Controller->Layers()[layer].states[run->current.state].clip : nullptr;
}

bool Animator::IsInTransition(int layer) {
    const LayerRun* const run = RunOf(layer);
    return run && run->next;
}

// `normalizedTime` goes on past 1 even for a clip that does not loop, as the cursor is not
// clamped: 3 seconds into a state of 2 gives 1.5.
void AnimatorStateInfo::Describe(Class<AnimatorStateInfo>& type) {
    type.Summary("Where a layer of an animator stands. During a cross-fade that is still the state being left.")
        .Field("nameHash", &AnimatorStateInfo::id)
        .Doc("The state's name as its hash, from `Animator.StringToHash`.")
        .Field("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .Doc(
            "How far the state has played, in its lengths: 0.5 halfway through the first time, past 1 once it has "
            "looped.")
        .Field("length", &AnimatorStateInfo::length)
        .Doc("The state's length in seconds: its clip's, or 1 without a clip.")
        .Method("IsName", &AnimatorStateInfo::IsName)
        .Doc("Whether the state has that name, or that hash.", {"name"});
}

// `controller` and `speed` are set through their setters, so that a change restarts the machine or
// settles the missed time first. The lists in braces are defaults for the last arguments; for
// `Play`, `nullptr` stands for no time given.
void Animator::Describe(Class<Animator>& type) {
    type.Summary(
            "Runs a controller's state machines on its object. Unknown parameters, states and layers are harmless. "
            "Reactivating the object starts it over, parameters included; disabling the component only pauses it.")
        .StoredProperty("controller", &Animator::m_Controller, &Animator::SetController)
        .Doc("The `AnimatorController` that it runs; setting another starts over.")
        .StoredProperty("speed", &Animator::m_Speed, &Animator::SetSpeed)
        .Doc("A factor on the game time that it plays by; 0 stands still.")
        .Property("parameters", &Animator::Parameters)
        .Doc("The controller's `AnimatorParameter`s; empty without a controller.")
        .Static("StringToHash", [](std::string_view name) { return AnimatorId(name); })
        .Doc("The integer that stands for a parameter's or a state's name, which the calls take in its place.",
             {"name"})
        .Method("SetTrigger", &Animator::SetTrigger)
        .Doc("Sets a trigger, which holds until a transition uses it up. A name of another kind, or none, is ignored.",
             {"name"})
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Doc("Clears a trigger that no transition has used.", {"name"})
        .Method("SetBool", &Animator::SetBool)
        .Doc("Sets a boolean parameter; a name of another kind is ignored.", {"name", "value"})
        .Method("SetInteger", &Animator::SetInteger)
        .Doc("Sets an integer parameter; a name of another kind is ignored.", {"name", "value"})
        .Method("SetFloat", &Animator::SetFloat)
        .Doc("Sets a number parameter; a name of another kind is ignored.", {"name", "value"})
        .Method("GetBool", &Animator::GetBool)
        .Doc("A parameter's value as a boolean; false for an unknown one.", {"name"})
        .Method("GetInteger", &Animator::GetInteger)
        .Doc("A parameter's value, truncated to an integer; 0 for an unknown one.", {"name"})
        .Method("GetFloat", &Animator::GetFloat)
        .Doc("A parameter's value as a number; 0 for an unknown one.", {"name"})
        .Method("Play", &Animator::Play, {kAnyLayer, nullptr})
        .Doc("Without a time, a state that is playing goes on and any other starts from 0.",
             {"state", "layer", "normalizedTime"})
        .Method("CrossFade", &Animator::CrossFade, {kAnyLayer})
        .Doc("The fade lasts that share of the current state's length.", {"state", "normalizedDuration", "layer"})
        .Method("CrossFadeInFixedTime", &Animator::CrossFadeInFixedTime, {kAnyLayer})
        .Doc("The fade lasts that many seconds.", {"state", "seconds", "layer"})
        .Method("Update", &Animator::Update)
        .Doc("Advances and shows the result at once.", {"delta"})
        .Method("GetCurrentStateInfo", &Animator::CurrentStateInfo, {0})
        .Doc("Where the layer stands: an `AnimatorStateInfo`, empty for an unknown layer.", {"layer"})
        .Method("GetCurrentClip", &Animator::CurrentClip, {0})
        .Doc("Nil when the state has none.", {"layer"})
        .Method("IsInTransition", &Animator::IsInTransition, {0})
        .Doc("Whether the layer is cross-fading into another state.", {"layer"});
}

KILN_CLASS(AnimatorStateInfo);
KILN_CLASS(Animator, Behaviour);

}  // namespace kiln
