#pragma once

#include <string_view>

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"

namespace zib {

/// Drives a legacy animation's clips by name. A name that it does not hold throws.
class AnimationHelper {
public:
    static void Describe(kiln::Class<AnimationHelper>& type);

    static void PlayAnimation(kiln::Animation& animation, std::string_view clipName, bool playBegain);
    /// Shows the last frame and stays there.
    static void StopAnimationAtLast(kiln::Animation& animation, std::string_view clipName);
    /// Shows the first frame and stays there.
    static void ResetAnimation(kiln::Animation& animation, std::string_view clipName);
    /// Plays backwards from the end when the clip stands at its start; otherwise it just plays on.
    static void ReverseAnimation(kiln::Animation& animation, std::string_view clipName);
    /// Then plays the default clip, whichever was named.
    static void SetAnimationSpeed(kiln::Animation& animation, std::string_view clipName, float speed);
    static void ResetAnimatorParameter(kiln::Animator& animator) { animator.ResetParameters(); }
};

class AnimatorExt {
public:
    static void Describe(kiln::Class<AnimatorExt>& type);

    static bool HasParameterOfType(kiln::Animator& animator, kiln::AnimatorParameterType type, std::string_view name);
};

}  // namespace zib
