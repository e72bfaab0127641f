#include "widgets/animation/animation_helper.h"

#include "platform/reflect/class.h"

namespace zib {
namespace {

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
    if (state.time == 0) {
        state.time = state.Length();
        state.speed = -1;
    }
    animation.Play(clipName);
}

void AnimationHelper::SetAnimationSpeed(kiln::Animation& animation, std::string_view clipName, float speed) {
    animation.State(clipName).speed = speed;
    animation.Play();
}

bool AnimatorExt::HasParameterOfType(kiln::Animator& animator, kiln::AnimatorParameterType type,
                                     std::string_view name) {
    for (const kiln::AnimatorParameter& parameter : animator.Parameters()) {
        if (parameter.name == name) return parameter.type == type;
    }
    return false;
}

void AnimationHelper::Describe(kiln::Class<AnimationHelper>& type) {
    type.Static("PlayAnimation", &PlayAnimation)
        .Static("StopAnimationAtLast", &StopAnimationAtLast)
        .Static("ResetAnimation", &ResetAnimation)
        .Static("ReverseAnimation", &ReverseAnimation)
        .Static("SetAnimationSpeed", &SetAnimationSpeed)
        .Static("ResetAnimatorParameter", &ResetAnimatorParameter);
}

void AnimatorExt::Describe(kiln::Class<AnimatorExt>& type) {
    type.Extension("HasParameterOfType", &HasParameterOfType);
}

KILN_CLASS(AnimationHelper);
KILN_CLASS(AnimatorExt);

}  // namespace zib
