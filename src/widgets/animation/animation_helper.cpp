/*
 * Poses and plays single clips of a legacy animation by changing the time and speed of their
 * states, and answers a question about animator parameters. Time and speed stay on the state
 * between calls, so one helper's result decides what the next one does: `ReverseAnimation` looks
 * at the time that `ResetAnimation` or `StopAnimationAtLast` left behind. The last two share
 * `Freeze`.
 */
#include "widgets/animation/animation_helper.h"

#include "platform/reflect/class.h"

namespace zib {
namespace {

// Time and speed are set after `Play`, so they hold whatever `Play` did to them. Speed 1 undoes
// the -1 that `ReverseAnimation` may have left. The state is disabled only after `Sample` has
// applied the pose, which keeps the clip from running on from there.
void Freeze(kiln::Animation& animation, const kiln::Ref<kiln::AnimationState>& state, float time) {
    animation.Play(state->name);
    state->time = time;
    state->speed = 1;
    animation.Sample();
    state->enabled = false;
}

}  // namespace

void AnimationHelper::PlayAnimation(kiln::Animation& animation, std::string_view clipName, bool playBegain) {
    animation.PlayForward(clipName, playBegain);
}

void AnimationHelper::StopAnimationAtLast(kiln::Animation& animation, std::string_view clipName) {
    kiln::AnimationState& state = animation.State(clipName);
    Freeze(animation, state, state.Length());
}

void AnimationHelper::ResetAnimation(kiln::Animation& animation, std::string_view clipName) {
    Freeze(animation, animation.State(clipName), 0);
}

void AnimationHelper::ReverseAnimation(kiln::Animation& animation, std::string_view clipName) {
    kiln::AnimationState& state = animation.State(clipName);
    // Only a time of exactly 0 turns the clip round. After `ResetAnimation`, a clip of 2 seconds
    // is set to time 2 and speed -1; after `StopAnimationAtLast` its time is already 2, so it
    // keeps speed 1 and is merely played.
    if (state.time == 0) {
        state.time = state.Length();
        state.speed = -1;
    }
    animation.Play(clipName);
}

void AnimationHelper::SetAnimationSpeed(kiln::Animation& animation, std::string_view clipName, float speed) {
    // The speed is kept on the named state, until `Freeze` puts it back to 1 for instance.
    animation.State(clipName).speed = speed;
    animation.Play();
}

bool AnimatorExt::HasParameterOfType(kiln::Animator& animator, kiln::AnimatorParameterType type,
                                     std::string_view name) {
    for (const kiln::AnimatorParameter& parameter : animator.Parameters()) {
        // The first parameter of that name settles the answer, so a bool "Open" asked for as a
        // trigger gives false.
        if (parameter.name == name) return parameter.type == type;
    }
    return false;
}

// The names in each `Doc` list follow the order of the function's parameters, so a changed
// signature needs its list changed too.
void AnimationHelper::Describe(kiln::Class<AnimationHelper>& type) {
    type.Summary("Drives a legacy animation's clips by name. A name that it does not hold throws.")
        .Static("PlayAnimation", &PlayAnimation)
        .Doc("Plays the clip forward; with `playBegain` from its start, else on from where it stands.",
             {"animation", "clipName", "playBegain"})
        .Static("StopAnimationAtLast", &StopAnimationAtLast)
        .Doc("Shows the last frame and stays there.", {"animation", "clipName"})
        .Static("ResetAnimation", &ResetAnimation)
        .Doc("Shows the first frame and stays there.", {"animation", "clipName"})
        .Static("ReverseAnimation", &ReverseAnimation)
        .Doc("Plays backwards from the end when the clip stands at its start; otherwise it just plays on.",
             {"animation", "clipName"})
        .Static("SetAnimationSpeed", &SetAnimationSpeed)
        .Doc("Then plays the default clip, whichever was named.", {"animation", "clipName", "speed"})
        .Static("ResetAnimatorParameter", &ResetAnimatorParameter)
        .Doc("Puts every parameter of the animator back to its default.", {"animator"});
}

void AnimatorExt::Describe(kiln::Class<AnimatorExt>& type) {
    type.Summary("Questions about an `Animator`'s parameters.")
        .Extension("HasParameterOfType", &HasParameterOfType)
        .Doc("Whether the animator has a parameter of that name and kind.", {"animator", "type", "name"});
}

KILN_CLASS(AnimationHelper);
KILN_CLASS(AnimatorExt);

}  // namespace zib
