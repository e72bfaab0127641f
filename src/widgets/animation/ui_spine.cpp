/*
 * Turns property changes and numbered commands into `SpineManager` calls on the widget's own
 * object, and keeps no playback state itself. Commands come in through `OnCommand`, which reads
 * the arguments and calls the same public methods that scripts can call directly, so a change to
 * one of those methods reaches both routes.
 */
#include "widgets/animation/ui_spine.h"

#include "effects/spine_manager.h"
#include "platform/reflect/class.h"
#include "widgets/tween/tween_properties.h"

namespace zib {
namespace {

// Both ways of playing name this same track, so a new animation takes the place of the current one
// instead of being layered over it.
constexpr int kTrack = 0;

}  // namespace

void UISpine::OnPropertyChange(PropertyObject& obj) {
    if (obj.PropertyType == DynamicPropertyType::TweenPosition) return ApplyTweenPosition(GetTransform(), V4Of(obj));
    // Other property types are ignored, and an empty path leaves the skeleton with the data it
    // has.
    if (obj.PropertyType != DynamicPropertyType::SkeletonDataAsset || PathOf(obj).empty()) return;
    SpineManager::Spine_SG_DoRealodSpineData(&GetGameObject(), PathOf(obj), OwnerId());
}

void UISpine::OnCommand(UISpineCMDType command, const CommandArguments& arguments) {
    using Command = UISpineCMDType;
    // Every command has a name as argument 1, so it is read once before the switch; the meaning of
    // arguments 2 and 3 depends on the command. `PlayAnimation` with "idle", "true" and 0.2 loops
    // "idle" after a mix of 0.2 seconds.
    const std::string name = arguments.Name(1);
    // The commands are numbered from 1 to 4. A value outside them matches no case, and nothing
    // happens.
    switch (command) {
        case Command::PlayAnimation: return PlayAnimationState(name, arguments.IsTrueText(2), arguments.Number(3));
        case Command::SetSkin: return SetSkin(name);
        case Command::SetMixAnimation: return SetAnimationMix(name, arguments.Name(2), arguments.Number(3));
        case Command::PlayMixAnim: return PlayMixAnim(name, arguments.IsTrueText(2));
    }
}

void UISpine::PlayAnimationState(const std::string& name, bool isLoop, float mixDuration) {
    SpineManager::Spine_SG_PlayAnimation(&GetGameObject(), name, kTrack, isLoop, mixDuration, nullptr);
}

// Takes no mix time, unlike `PlayAnimationState`; times for a pair of animations are set
// beforehand through `SetAnimationMix`.
void UISpine::PlayMixAnim(const std::string& name, bool isLoop) {
    SpineManager::Spine_SG_PlayMixAnimation(&GetGameObject(), name, kTrack, isLoop, nullptr);
}

// The pair is ordered: a time set from "walk" to "run" says nothing about going from "run" to
// "walk".
void UISpine::SetAnimationMix(const std::string& from, const std::string& to, float mixDuration) {
    SpineManager::Spine_SG_SetMixAnimation(&GetGameObject(), from, to, mixDuration);
}

void UISpine::SetSkin(const std::string& name) {
    SpineManager::Spine_SG_SetSkin(&GetGameObject(), name);
}

void UISpine::Describe(kiln::Class<UISpine>& type) {
    type.Summary("Drives the first track of the UI skeleton on or below its object.");
    DescribeBinding(type)
        .Method("PlayAnimationState", &UISpine::PlayAnimationState)
        .Doc("From the set-up pose.", {"name", "isLoop", "mixDuration"})
        .Method("PlayMixAnim", &UISpine::PlayMixAnim)
        .Doc("Mixing in from what is playing.", {"name", "isLoop"})
        .Method("SetAnimationMix", &UISpine::SetAnimationMix)
        .Doc("Sets the seconds over which the skeleton mixes from one animation into the other.",
             {"from", "to", "mixDuration"})
        .Method("SetSkin", &UISpine::SetSkin)
        .Doc("Dresses the skeleton in the skin of that name.", {"name"});
}

KILN_CLASS(UISpine, kiln::Behaviour);
KILN_ENUM(UISpineCMDType, PlayAnimation, SetSkin, SetMixAnimation, PlayMixAnim);
KILN_ENUM_SUMMARY(
    UISpineCMDType,
    "The commands that a skeleton widget takes, reading their arguments from `LuaCommandStack.Stack` from 1; argument "
    "1 is an animation's or a skin's name. They work on the first skeleton on or below the widget's object, on track "
    "0.",
    "PlayAnimation: Plays the animation of argument 1 afresh from the set-up pose, looping with argument 2 the text "
    "\"true\", mixing from others over argument 3 seconds.",
    "SetSkin: Dresses the skeleton in the skin of argument 1.",
    "SetMixAnimation: Mixes from the animation of argument 1 into that of argument 2 over argument 3 seconds, for "
    "every skeleton of the same data.",
    "PlayMixAnim: Plays the animation of argument 1, mixing over from the one playing, looping with argument 2 the "
    "text \"true\".");

}  // namespace zib
