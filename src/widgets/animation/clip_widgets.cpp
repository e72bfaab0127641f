/*
 * Turns script commands into calls on a legacy animation or an animator, and drives the calls
 * timed on their clips. Each `OnCommand` first makes sure of its player, then acts on it or passes
 * a timed call to the shared `eventComp`. On each update `ClipWidget` asks the subclass for its
 * `CurrentClip` and advances the events of that clip. Disabling the widget settles pending events
 * and drops the single ones; destroying it drops them all.
 */
#include "widgets/animation/clip_widgets.h"

#include "core/log/debugger.h"
#include "platform/reflect/class.h"
#include "widgets/animation/animation_helper.h"

namespace zib {
namespace {

/// Just short of the end, where the state may have a transition to take.
constexpr float kLastFrame = 1 - 1e-6f;

}  // namespace

void ClipWidget::OnAnimCustomEvent(const std::string& eventName) {
    // An event without a name is raised as "Open".
    Raise(DynamicPropertyType::AnimCustomEvent, eventName.empty() ? "Open" : eventName);
}

void ClipWidget::AddAnimActionEvent(const CommandArguments& arguments) {
    eventComp.AddActionEvent(arguments.Name(1), arguments.Number(2), arguments.Function(3), arguments.Flag(4),
                             arguments.Flag(5));
}

void ClipWidget::OnUpdate() {
    // Without a clip no time is added, so pending events wait where they are.
    if (const auto clip = CurrentClip()) eventComp.OnUpdate(*clip, kiln::Time::Delta());
}

void ClipWidget::OnDisable() {
    // The order matters: clearing first would drop single events before those that ask to fire on
    // disable could do so. A single event due at 2 seconds, in a widget hidden after 1, fires here
    // when argument 5 is true and is otherwise dropped unfired. Events that are not single stay
    // for the next showing.
    eventComp.DoAnimLaterEvent();
    eventComp.ClearAllEvents(true);
}

void ClipWidget::ReportMissingPlayer() const {
    Debugger::LogError("m_Animation missiong", this);
}

void UIAnimation::OnCommand(UIAnimationCMDType command, const CommandArguments& arguments) {
    using enum UIAnimationCMDType;
    if (!FindPlayer(m_Animation)) return;
    // Handled before `curAnimName` is set, because argument 1 here names the clip to hang the call
    // on, not one to play. Otherwise, adding a call to "Close" while "Open" plays would make
    // `CurrentClip` return "Close" and time the wrong events.
    if (command == AddAnimActionEvent) return ClipWidget::AddAnimActionEvent(arguments);
    const std::string name = curAnimName = arguments.Name(1);
    switch (command) {
        case Play: return AnimationHelper::PlayAnimation(*m_Animation, name, arguments.IsTrueText(2));
        case StopAtLast: return AnimationHelper::StopAnimationAtLast(*m_Animation, name);
        case Reset: return AnimationHelper::ResetAnimation(*m_Animation, name);
        case Reverse: return AnimationHelper::ReverseAnimation(*m_Animation, name);
        // `AddAnimActionEvent` has already returned above, so only values outside the enum come
        // here.
        default: return;
    }
}

// Goes by the clip name of the last command rather than asking the player what it is playing. It
// does not look the player up, so it gives null until a command has found one.
kiln::Ref<kiln::AnimationClip> UIAnimation::CurrentClip() const {
    const auto state = m_Animation ? m_Animation->FindState(curAnimName) : nullptr;
    return state ? state->clip : nullptr;
}

void UIAnimator::OnCommand(UIAnimatorCMDType command, const CommandArguments& arguments) {
    using enum UIAnimatorCMDType;
    if (!FindPlayer(m_Animator)) return;
    kiln::Animator& animator = *m_Animator;
    // Read for all commands alike, though `Enable` takes argument 1 as a true-or-false text and
    // `SetToLastFrame` ignores it.
    const std::string name = arguments.Name(1);
    switch (command) {
        // Only 1 counts as true; 2 gives false just as 0 does.
        case SetBool: return animator.SetBool(name, arguments.Integer(2) == 1);
        case SetInt: return animator.SetInteger(name, arguments.Integer(2));
        case StopCurrAnim: return animator.CrossFade(name, 1);
        case AddAnimActionEvent: return ClipWidget::AddAnimActionEvent(arguments);
        case Enable: return animator.SetEnabled(arguments.IsTrueText(1));
        // The speed belongs to the whole animator and is set each time: after a `Play` at speed 2,
        // a `SetTrigger` without argument 2 brings it back to 1.
        case SetTrigger: animator.SetTrigger(name); return animator.SetSpeed(arguments.Number(2, 1));
        // Works on layer 0 only. The time is a fraction of the state's length, so a state of 2
        // seconds stops about two millionths of a second before its end. `Update(0)` then applies
        // the pose without letting time pass.
        case SetToLastFrame: animator.Play(animator.CurrentStateInfo().id, 0, kLastFrame); return animator.Update(0);
        case Play:
            animator.Update(0);
            animator.Play(name, kiln::Animator::kAnyLayer, 0);
            return animator.SetSpeed(arguments.Number(2, 1));
    }
}

kiln::Ref<kiln::AnimationClip> UIAnimator::CurrentClip() const {
    // A disabled animator yields no clip, which pauses the timed calls without settling them, as
    // `OnDisable` belongs to the widget. A call due at 2 seconds that has counted 1.5 still has
    // 0.5 to go once the animator is enabled again.
    return m_Animator && m_Animator->IsActiveAndEnabled() ? m_Animator->CurrentClip() : nullptr;
}

// Leaves out the binding's members; `UIAnimation` and `UIAnimator` each add them with their own
// `DescribeBinding`.
void ClipWidget::Describe(kiln::Class<ClipWidget>& type) {
    type.Summary(
            "What the two widgets that play clips share: the clips' own events, and the calls that scripts time on "
            "them.")
        .Method("OnAnimCustomEvent", &ClipWidget::OnAnimCustomEvent)
        .Doc("Clips call this by name.", {"eventName"});
}

void UIAnimation::Describe(kiln::Class<UIAnimation>& type) {
    type.Summary("Drives the legacy animation on its object.");
    DescribeBinding(type);
}

void UIAnimator::Describe(kiln::Class<UIAnimator>& type) {
    type.Summary("Drives the animator on its object.");
    DescribeBinding(type);
}

KILN_CLASS(ClipWidget, kiln::Behaviour);
KILN_CLASS(UIAnimation, ClipWidget);
KILN_CLASS(UIAnimator, ClipWidget);
KILN_ENUM(UIAnimationCMDType, Play, StopAtLast, Reset, Reverse, AddAnimActionEvent);
KILN_ENUM_SUMMARY(
    UIAnimationCMDType,
    "The commands that an animation widget takes, reading their arguments from `LuaCommandStack.Stack` from 1; "
    "argument 1 is the clip's name. Without an animation player they log and do nothing.",
    "Play: Plays the clip forwards; with argument 2 the text \"true\", from its start.",
    "StopAtLast: Shows the clip's last frame and stays there.", "Reset: Shows the clip's first frame and stays there.",
    "Reverse: Plays the clip backwards from its end when it stands at its start; otherwise it plays on.",
    "AddAnimActionEvent: Calls the function of argument 3 when the clip of argument 1 has played argument 2 seconds (a "
    "negative time: at its end); with argument 4 true it fires once and goes, else once for each showing; with "
    "argument 5 true it fires early when the widget is hidden first.");
// The two command enums number the same names differently: `Play` is 3 for an animation but 9
// here, and `AddAnimActionEvent` is 7 there and 8 here. A number therefore means something only
// together with its own enum.
KILN_ENUM(UIAnimatorCMDType, SetBool, SetTrigger, SetInt, StopCurrAnim, SetToLastFrame, AddAnimActionEvent, Play,
          Enable);
KILN_ENUM_SUMMARY(
    UIAnimatorCMDType,
    "The commands that an animator widget takes, reading their arguments from `LuaCommandStack.Stack` from 1; "
    "argument 1 is the name of a parameter or a state. Without an animator they log and do nothing.",
    "SetBool: Sets the bool parameter of argument 1, true when argument 2 is 1.",
    "SetTrigger: Sets the trigger of argument 1 and plays at the speed of argument 2, 1 when absent.",
    "SetInt: Sets the integer parameter of argument 1 to argument 2.",
    "StopCurrAnim: Fades over to the state of argument 1, the fade lasting one length of the state playing.",
    "SetToLastFrame: Shows the last frame of the state playing, at once; argument 1 is not read.",
    "AddAnimActionEvent: As `UIAnimationCMDType.AddAnimActionEvent`, for the clip that the animator plays.",
    "Play: Plays the state of argument 1 from its start, on any layer, at the speed of argument 2, 1 when absent.",
    "Enable: Switches the animator on with argument 1 the text \"true\", and off otherwise.");

}  // namespace zib
