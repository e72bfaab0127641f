#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/base/callback.h"
#include "platform/base/strings.h"

namespace zib {

/// Only `eAction` is ever made.
enum class AnimationEventType { eAction = 1, eSound, eShake, eEffect };

/// A call to make once a clip has played for some time.
struct AnimationEventData final : kiln::Object {
    /// Where a negative trigger time stands for the clip's end.
    float DueTime() const { return triggerTime >= 0 ? triggerTime : clipLength; }
    void ResetTiming();

    AnimationEventType animEventType = AnimationEventType::eAction;
    std::string animName;
    float triggerTime = 0;
    bool disableTrigger = false;  ///< Fires early when its widget is disabled.
    bool single = false;
    kiln::Action actionParam;
    float duration = 0;
    bool isDone = false;
    float clipLength = 0;  ///< 0 until the clip has been seen playing.
};

/// The timed calls that scripts have hung on one widget's clips. A call may add calls, or disable or destroy the
/// widget.
class AnimationEventComp {
public:
    /// A call that is not `single` fires once, and again only after the widget has been disabled.
    void AddActionEvent(const std::string& animName, float triggerTime, kiln::Action action, bool single,
                        bool disableTrigger);
    /// `clip` is what the widget is playing.
    void OnUpdate(const kiln::AnimationClip& clip, float deltaTime);
    /// For when the widget is disabled: fires what asked for that, and re-arms the rest.
    void DoAnimLaterEvent();
    void ClearAllEvents(bool onlySingle);

private:
    using Records = std::vector<kiln::Ref<AnimationEventData>>;

    void OnAnimTrigger(kiln::Ref<AnimationEventData> record, bool revert);
    bool IsListed(const kiln::Ref<AnimationEventData>& record) const;

    kiln::TextMap<Records> animationEvents;
    std::optional<std::string> checkAnimName;
};

}  // namespace zib
