/*
 * Turns the names inside a loaded state-machine asset into indices, and makes its types known to
 * reflection and the asset system. After a load, the parameterless Link hashes the parameter names
 * and then gives each transition the index of its target state and each condition the index of its
 * parameter. Names are compared by their 32-bit hashes, so scripts may pass a name or its hash.
 * The indices fit only while states and parameters keep the order they had when Link ran.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/assets/asset_kind.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

template <class List, class Projection = std::identity>
std::optional<size_t> IndexOf(const List& list, AnimatorId id, Projection projection = {}) {
    // The first match wins. Of two entries with the same name, or with names whose hashes collide,
    // the later one cannot be reached by id.
    const auto found = std::ranges::find(list, id, projection);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

}  // namespace

// Text is hashed as a name even when it looks like a number, so "5" and 5 give different ids.
// Anything else is read as the hash itself, which is the form that ToValue hands out.
AnimatorId Crossing<AnimatorId>::FromValue(const Value& value) {
    if (value.IsText()) return value.Text();
    AnimatorId id;
    id.hash = value.As<int32_t>();
    return id;
}

// Hashes the state names anew on each call, while the hashes of parameters are kept in a list. An
// empty result means that this layer has no such state, even if another layer has one.
std::optional<size_t> AnimatorLayer::FindState(AnimatorId id) const {
    return IndexOf(states, id, [](const AnimatorState& state) { return AnimatorId(state.name); });
}

// The position found also fits m_Parameters, because Link fills the id list from it in the same
// order. Until Link has run the list is empty and nothing is found.
std::optional<size_t> AnimatorController::FindParameter(AnimatorId id) const {
    return IndexOf(m_ParameterIds, id);
}

// Goes layer by layer and state by state. A clip that two states share is listed twice, and a
// state without a clip adds nothing.
std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorLayer& layer : m_Layers) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip) clips.push_back(state.clip);
        }
    }
    return clips;
}

// The parameter ids have to be ready before any transition is linked, because its conditions look
// them up through FindParameter. The first name that leads nowhere ends the whole pass with an
// ArgumentError.
void AnimatorController::Link() {
    // Without this, a second run would append the ids again behind the old ones.
    m_ParameterIds.clear();
    for (const AnimatorParameter& parameter : m_Parameters) m_ParameterIds.emplace_back(parameter.name);
    for (AnimatorLayer& layer : m_Layers) {
        // A layer begins in its first state, so index 0 must exist.
        if (layer.states.empty()) throw ArgumentError("a layer has no states");
        for (AnimatorTransition& transition : layer.anyState) Link(layer, transition);
        for (AnimatorState& state : layer.states) {
            // Events carry the name of their clip, so a nameless clip borrows that of its state.
            // When several states share the clip, the first one with a name of its own gives it.
            if (state.clip && state.clip->Name().empty()) state.clip->SetName(state.name);
            for (AnimatorTransition& transition : state.transitions) Link(layer, transition);
        }
    }
}

// Looks for the target only among the states of the given layer, so a transition cannot cross into
// another one. In a layer with the states Idle, Walk and Run, a transition to "Run" gets
// stateIndex 2.
void AnimatorController::Link(const AnimatorLayer& layer, AnimatorTransition& transition) const {
    const auto state = layer.FindState(transition.to);
    if (!state) throw ArgumentError("a transition leads to \"{0}\", which is no state", transition.to);
    transition.stateIndex = *state;
    for (AnimatorCondition& condition : transition.conditions) {
        const auto parameter = FindParameter(condition.parameter);
        if (!parameter) throw ArgumentError("a condition tests \"{0}\", which is no parameter", condition.parameter);
        condition.parameterIndex = *parameter;
    }
}

void AnimatorParameter::Describe(Class<AnimatorParameter>& type) {
    type.Summary("One parameter of an animator controller: its name, its kind and its default.")
        .StoredField("name", &AnimatorParameter::name)
        .Doc("The name that scripts and conditions use.")
        .StoredField("type", &AnimatorParameter::type)
        .Doc("Its kind, an `AnimatorParameterType`.")
        .StoredField("defaultValue", &AnimatorParameter::defaultValue)
        .Doc("Its value when the animator starts: a number, 1 for true.");
}

// The parameterIndex is left out of the stored fields, because Link works it out from the name
// after each load. The same goes for the stateIndex of a transition.
void AnimatorCondition::Describe(Class<AnimatorCondition>& type) {
    type.Summary("What a transition of an animator controller waits for: a parameter compared with a threshold.")
        .Stored("parameter", &AnimatorCondition::parameter)
        .Stored("test", &AnimatorCondition::test)
        .Stored("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Class<AnimatorTransition>& type) {
    type.Summary(
            "Taken when all its conditions hold, and not before `exitTime` when it has one. Taking it uses up its "
            "triggers.")
        .Stored("to", &AnimatorTransition::to)
        .Stored("conditions", &AnimatorTransition::conditions)
        .Stored("exitTime", &AnimatorTransition::exitTime)
        .Doc("Normalised.")
        .Stored("duration", &AnimatorTransition::duration)
        .Doc("Of the cross-fade, in seconds.");
}

void AnimatorState::Describe(Class<AnimatorState>& type) {
    type.Summary(
            "One state of an animator controller: the clip it plays, at what speed, and the transitions out of it.")
        .Stored("name", &AnimatorState::name)
        .Stored("clip", &AnimatorState::clip)
        .Stored("speed", &AnimatorState::speed)
        .Stored("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(Class<AnimatorLayer>& type) {
    type.Summary("One state machine. It begins in its first state; a later layer overrides what an earlier one writes.")
        .Stored("states", &AnimatorLayer::states)
        .Stored("anyState", &AnimatorLayer::anyState)
        .Doc("Tried first, also during a cross-fade.");
}

void AnimatorController::Describe(Class<AnimatorController>& type) {
    type.Summary("The states, transitions and parameters that an `Animator` plays; a JSON asset.")
        .Stored("parameters", &AnimatorController::m_Parameters)
        .Stored("layers", &AnimatorController::m_Layers)
        .AfterLoad(Overload<>(&AnimatorController::Link))
        .Property("animationClips", &AnimatorController::Clips)
        .Doc("The clips of all states.");
}

KILN_CLASS(AnimatorParameter);
KILN_CLASS(AnimatorCondition);
KILN_CLASS(AnimatorTransition);
KILN_CLASS(AnimatorState);
KILN_CLASS(AnimatorLayer);
KILN_CLASS(AnimatorController, Asset);
KILN_REGISTRATION = AssetKind::Register(AssetKind::Data<AnimatorController>({".controller"}));
KILN_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);
KILN_ENUM_SUMMARY(
    AnimatorParameterType, "The kinds of animator parameter.", "Float: A number, set with `SetFloat`.",
    "Int: A whole number, set with `SetInteger`.", "Bool: True or false, set with `SetBool`.",
    "Trigger: Set with `SetTrigger`; it holds until a transition that tests it is taken, which clears it.");
KILN_ENUM(AnimatorTest, If, IfNot, Greater, Less, Equals, NotEqual);
KILN_ENUM_SUMMARY(AnimatorTest, "How an animator condition compares its parameter with its threshold.",
                  "If: Holds while the parameter is true or set; the threshold is not read.",
                  "IfNot: Holds while the parameter is false or 0; the threshold is not read.",
                  "Greater: Holds while the parameter is greater than the threshold.",
                  "Less: Holds while the parameter is less than the threshold.",
                  "Equals: Holds while the parameter equals the threshold.",
                  "NotEqual: Holds while the parameter differs from the threshold.");

}  // namespace kiln
