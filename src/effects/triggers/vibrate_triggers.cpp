/*
 * Turns button clicks and animation events into requests to VibrateEffectProxy. A click sends the
 * component's own fields. An animation event carries its settings itself: ReadPulses parses them
 * into a Pulses value for single-kind vibrations, while the sequence component forwards the text
 * unread. Requests from here are sent with a delay of 0 or, for a sequence, with no delay
 * argument.
 */
#include "effects/triggers/vibrate_triggers.h"

#include "core/log/debugger.h"
#include "effects/vibrate_effect_proxy.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/controls/button.h"

namespace zib {

using namespace kiln;

namespace {

// The two defaults serve events without a text, which give a type and nothing else.
struct Pulses {
    int type;
    int count = 1;
    int interval = kDefaultVibrateGap;
};

// The text "1,3,50" gives type 1, three pulses and a gap of 50. An empty text with the integer 2
// gives type 2, one pulse and a gap of 100.
Pulses ReadPulses(const AnimationEvent& event) {
    if (event.stringParameter.empty()) return {event.intParameter};
    const std::vector<std::string_view> parts = Split(event.stringParameter, ",");
    const auto number = [&](size_t index) {
        // The index is tested before the part is read, so a text with too few parts ends in the
        // same FormatError as one that does not parse. Parts after the third are not looked at.
        const auto parsed = index < parts.size() ? ParseNumber<int>(parts[index]) : std::nullopt;
        if (!parsed) throw FormatError("\"{0}\" is not three integers", event.stringParameter);
        return *parsed;
    };
    return {number(0), number(1), number(2)};
}

}  // namespace

// Without a button no listener is added and the component does nothing.
void UGUIClickVibrate::OnWake() {
    if (DestButton) DestButton->onClick.AddListener(Bind(this, &UGUIClickVibrate::OnClick));
}

void UGUIClickVibrate::OnClick() const {
    VibrateEffectProxy::Vibrate(VibrateType, Count, Interapt, 0);
}

// A malformed text is logged with the clip's name and the event is dropped, so the FormatError
// does not reach whoever raised the event. Other exceptions pass through.
void VibrateEffectAnimEvent::DoVibrateEffect(const AnimationEvent& event) const {
    Pulses pulses{};
    try {
        pulses = ReadPulses(event);
    } catch (const FormatError& error) {
        return Debugger::LogErrorFormat("[VibrateEffectAnimEvent]DoVibrateEffect Error: anim={0}, error={1}",
                                        event.clipName, error);
    }
    Debugger::LogFormat("[VibrateEffectAnimEvent]DoVibrateEffect: anim={0}, count={1}", event.clipName, pulses.count);
    VibrateEffectProxy::Vibrate(pulses.type, pulses.count, pulses.interval, 0);
}

// The text is not checked here, so a malformed sequence is for the scripts to handle; no
// FormatError arises as it does for single vibrations.
void VibrateSequenceEffectAnimEvent::DoSequenceVibrateEffect(const AnimationEvent& event) const {
    if (event.stringParameter.empty()) return;
    Debugger::LogFormat("[VibrateEffectAnimEvent]DoVibrateEffect: anim={0}, seq={1}", event.clipName,
                        event.stringParameter);
    VibrateEffectProxy::SequenceVibrate(event.stringParameter);
}

void UGUIClickVibrate::Describe(Class<UGUIClickVibrate>& type) {
    type.Summary("Vibrates for each click of a button.")
        .StoredField("VibrateType", &UGUIClickVibrate::VibrateType)
        .Doc("How strong each pulse is, a `VibrateEffectProxy.EnumVibrateType` as a number.")
        .StoredField("Count", &UGUIClickVibrate::Count)
        .Doc("The number of pulses.")
        .StoredField("Interapt", &UGUIClickVibrate::Interapt)
        .Doc("The milliseconds between two pulses.")
        .StoredField("DestButton", &UGUIClickVibrate::DestButton)
        .Doc("The `Button` whose clicks it hears.");
}

void VibrateEffectAnimEvent::Describe(Class<VibrateEffectAnimEvent>& type) {
    type.Summary("Vibrates for the events of its object's animation clips.")
        .Method("DoVibrateEffect", &VibrateEffectAnimEvent::DoVibrateEffect)
        .Doc("The event's text is \"type,count,interval\". Without a text, its integer is the type of one pulse.",
             {"event"});
}

void VibrateSequenceEffectAnimEvent::Describe(Class<VibrateSequenceEffectAnimEvent>& type) {
    type.Summary("The same, with the event's text as a vibration sequence.")
        .Method("DoSequenceVibrateEffect", &VibrateSequenceEffectAnimEvent::DoSequenceVibrateEffect)
        .Doc("Plays the event's text as a vibration sequence; an event without a text does nothing.", {"event"});
}

KILN_CLASS(UGUIClickVibrate, Behaviour);
KILN_CLASS(VibrateEffectAnimEvent, Behaviour);
KILN_CLASS(VibrateSequenceEffectAnimEvent, Behaviour);

}  // namespace zib
