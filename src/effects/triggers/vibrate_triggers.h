#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

// Components that ask for vibrations, without code.

namespace kiln {
class Button;
}

namespace zib {

/// The gap between two pulses, where none is given.
inline constexpr int kDefaultVibrateGap = 100;

/// Vibrates for each click of a button.
class UGUIClickVibrate final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UGUIClickVibrate>& type);

    int VibrateType = 0;
    int Count = 1;
    int Interapt = kDefaultVibrateGap;
    kiln::Handle<kiln::Button> DestButton;

private:
    void OnWake() override;
    void OnClick() const;
};

/// Vibrates for the events of its object's animation clips.
class VibrateEffectAnimEvent final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<VibrateEffectAnimEvent>& type);

    /// The event's text is "type,count,interval". Without a text, its integer is the type of one pulse.
    void DoVibrateEffect(const kiln::AnimationEvent& event) const;
};

/// The same, with the event's text as a vibration sequence.
class VibrateSequenceEffectAnimEvent final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<VibrateSequenceEffectAnimEvent>& type);

    void DoSequenceVibrateEffect(const kiln::AnimationEvent& event) const;
};

}  // namespace zib
