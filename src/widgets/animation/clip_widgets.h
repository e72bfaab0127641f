#pragma once

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "widgets/animation/animation_event_comp.h"
#include "widgets/bound_widget.h"
#include "widgets/command.h"

namespace zib {

/// What the two widgets that play clips share: the clips' own events, and the calls that scripts time on them.
class ClipWidget : public BoundWidget<> {
public:
    static void Describe(kiln::Class<ClipWidget>& type);

    /// Clips call this by name.
    void OnAnimCustomEvent(const std::string& eventName);

protected:
    virtual kiln::Ref<kiln::AnimationClip> CurrentClip() const = 0;

    /// Looks the player up on first use, and logs when there is none.
    template <class Player>
    bool FindPlayer(kiln::Handle<Player>& player) {
        if (!player) player = GetComponent<Player>();
        if (!player) ReportMissingPlayer();
        return static_cast<bool>(player);
    }

    void AddAnimActionEvent(const CommandArguments& arguments);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { eventComp.ClearAllEvents(false); }
    void ReportMissingPlayer() const;

    AnimationEventComp eventComp;
};

enum class UIAnimationCMDType { Play = 3, StopAtLast, Reset, Reverse, AddAnimActionEvent };

/// Drives the legacy animation on its object.
class UIAnimation final : public ClipWidget, public Commanded<UIAnimationCMDType> {
public:
    static void Describe(kiln::Class<UIAnimation>& type);

private:
    void OnCommand(UIAnimationCMDType command, const CommandArguments& arguments) override;
    kiln::Ref<kiln::AnimationClip> CurrentClip() const override;

    kiln::Handle<kiln::Animation> m_Animation;
    std::string curAnimName;
};

enum class UIAnimatorCMDType {
    SetBool = 3,
    SetTrigger,
    SetInt,
    StopCurrAnim,
    SetToLastFrame,
    AddAnimActionEvent,
    Play,
    Enable
};

/// Drives the animator on its object.
class UIAnimator final : public ClipWidget, public Commanded<UIAnimatorCMDType> {
public:
    static void Describe(kiln::Class<UIAnimator>& type);

private:
    void OnCommand(UIAnimatorCMDType command, const CommandArguments& arguments) override;
    kiln::Ref<kiln::AnimationClip> CurrentClip() const override;

    kiln::Handle<kiln::Animator> m_Animator;
};

}  // namespace zib
