/*
 * Each step class here inherits its settings struct through Step, so the fields that Describe
 * registers are read in OnPlay as plain members. The steps reach their target in different ways:
 * the animation, button and raycaster steps look up a component once in OnCreate, while those with
 * BindFields call ResolveObjPath on each play before they read Bound(). Sound and vibration need
 * no object. Only the animation and sound steps remember what they started, so that OnStop can end
 * it when the settings ask; the others override no OnStop and leave their change in place.
 */
#include "core/log/debugger.h"
#include "effects/sound/sound_group.h"
#include "effects/sound/sound_manager.h"
#include "effects/spine_manager.h"
#include "effects/vibrate_effect_proxy.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/events/graphic_raycaster.h"
#include "sequencing/steps/animator_values.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/step.h"
#include "ui/library/graphic_library.h"
#include "ui/ui_manager_helper.h"

// The effect steps that fire one thing when their clip starts: an animation, a skeleton animation, a sound, a
// vibration, or a switch of an object, a button or a raycaster.

namespace zib {

using namespace kiln;

struct AnimationPlaySettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = AnimationPlaySettings;
        // A static Describe hides the base's, so the base has to be called by name; without this
        // call the inherited binding would not be described for this type.
        BindObjectField::Describe(type);
        type.Stored("AutoStop", &S::AutoStop)
            .Doc("The undo stops the component, after this step's own play only.")
            .Stored("AnimName", &S::AnimName)
            .Doc("Empty for the component's default clip.");
    }

    /// The undo stops the component, after this step's own play only.
    bool AutoStop = false;
    /// Empty for the component's default clip.
    std::string AnimName;
};

/// Plays a clip of the bound object's legacy animation.
class AnimationPlayFrame final : public Step<AnimationPlaySettings> {
    void OnCreate() override {
        // Cleared here so that an undo that comes before the first play stops nothing.
        m_StartPlay = false;
        // Looked up once: an animation component added to the object later is not seen by OnPlay.
        // With no bound object the handle stays as it was, null at first, and OnPlay logs the
        // error.
        if (Bound()) m_BindAnim = Bound()->GetComponent<Animation>();
    }

    void OnPlay() override {
        if (!m_BindAnim) {
            Debugger::LogErrorFormat("[{0}] BindAnim is null!", Name());
            return;
        }
        if (AnimName.empty()) {
            m_BindAnim->Play();
        } else {
            m_BindAnim->Play(AnimName);
        }
        // Set only past the null check, so that OnStop can tell this step's own play from one
        // started elsewhere on the same component.
        m_StartPlay = true;
    }

    void OnStop() override {
        // With `AutoStop` on, a play that ended at the missing-component error has left
        // m_StartPlay false, so the undo returns here.
        if (!AutoStop || !m_StartPlay) return;
        if (m_BindAnim) m_BindAnim->Stop();
        // A second undo with no play in between must not stop a clip that something else has
        // started since.
        m_StartPlay = false;
    }

    Handle<Animation> m_BindAnim;
    bool m_StartPlay = false;
};

struct AnimatorControlSettings : BindFields {
    using EnumValueType = zib::EnumValueType;

    template <class T>
    static void Describe(Class<T>& type) {
        using S = AnimatorControlSettings;
        BindFields::Describe(type);
        type.Stored("ValueType", &S::ValueType)
            .Doc("The parameter's kind, which says how `Value` reads.")
            .Stored("State", &S::State)
            .Doc("The parameter's name.")
            .Stored("Value", &S::Value)
            .Doc("Read as the kind's type; a trigger reads none.");
    }

    EnumValueType ValueType = EnumValueType::Bool;
    /// The parameter's name.
    std::string State;
    /// Read as the kind's type; a trigger reads none.
    std::string Value;
};

/// Sets a parameter of the bound object's animator, or fires a trigger of it.
class AnimatorControlFrame final : public Step<AnimatorControlSettings> {
public:
    using EnumValueType = AnimatorControlSettings::EnumValueType;

private:
    void OnPlay() override {
        // Resolved on each play, and before Bound() is read; when it fails, the step ends without
        // reaching LogStart.
        if (!ResolveObjPath()) return;
        // Looked up anew on each play, unlike the legacy animation's component. A missing object
        // and a missing animator both become null here, so both end in the same error below.
        m_BindAnim = Bound() ? Bound()->GetComponent<Animator>() : nullptr;
        LogStart();
        if (!m_BindAnim) return LogStepError("Animator is null!");
        if (SetAnimatorValue(*m_BindAnim, ValueType, State, Value)) return;
        // Indexed by the numeric value of the kind, so the order has to follow the enum: a kind of
        // value 1 is reported as "Float". Triggers have no name here because they read no value; a
        // new kind whose value can fail to read needs its name added.
        constexpr std::string_view kKinds[] = {"Bool", "Float", "Int"};
        LogStepError(Format("Value \"{0}\" is not a {1}!", Value, kKinds[static_cast<int>(ValueType)]));
    }

    Handle<Animator> m_BindAnim;
};

struct SpineSAPlaySettings : SkeletonAnimationFields, BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        // Two bases supply fields, and each needs its own qualified call; dropping one would leave
        // its fields undescribed.
        SkeletonAnimationFields::Describe(type);
        BindObjectField::Describe(type);
    }
};

/// Plays an animation of the bound object's skeleton in the world.
class SpineSAPlayAnimFrame final : public Step<SpineSAPlaySettings> {
    void OnPlay() override {
        LogStart();
        // The settings hold BindObjectField, not BindFields, so there is no path to resolve:
        // Bound() is passed on as it stands at play time.
        SpineManager::Spine_SA_PlayAnimation(Bound().Get(), AnimationName, TrackIndex, IsLoop, MixDuration);
    }
};

struct SpineSGPlaySettings : SkeletonAnimationFields, BindFields {
    template <class T>
    static void Describe(Class<T>& type) {
        SkeletonAnimationFields::Describe(type);
        BindFields::Describe(type);
    }
};

/// Plays an animation of the skeleton in or under the bound object on a canvas.
class SpineSGPlayAnimFrame final : public Step<SpineSGPlaySettings> {
    void OnPlay() override {
        // Unlike the step for skeletons in the world, this one has a path to resolve first; when
        // that fails, no animation is requested.
        if (!ResolveObjPath()) return;
        LogStart();
        SpineManager::Spine_SG_PlayAnimation(Bound().Get(), AnimationName, TrackIndex, IsLoop, MixDuration);
    }
};

struct PlaySoundSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlaySoundSettings;
        type.Stored("SoundPath", &S::SoundPath)
            .Doc("The sound's clip, by asset path.")
            .Stored("Priority", &S::Priority)
            .Doc("Decides which sound gives way when the group is full.")
            .Stored("IsLoop", &S::IsLoop)
            .Doc("The sound starts again at its end.")
            .Stored("Volume", &S::Volume)
            .Doc("From 0, silent, to 1.")
            .Stored("AutoDestroy", &S::AutoDestroy)
            .Doc("The undo stops the sound that this step's play started.");
    }

    std::string SoundPath;
    SoundManager::SoundEventPriority Priority = SoundManager::SoundEventPriority::NORMAL;
    bool IsLoop = false;
    // The default is silent, so a step is heard only once its volume is set.
    float Volume = 0;
    /// The undo stops the sound that this step's play started.
    bool AutoDestroy = false;
};

/// Plays a 2D effect sound in the free group.
class PlaySoundFrame final : public Step<PlaySoundSettings> {
    void OnPlay() override {
        LogStart();
        // An error code comes back as the handle; stopping it later finds nothing.
        _soundId = SoundManager::freeSoundGroup().Play2DSound(static_cast<int>(SoundManager::SoundType::SFX), SoundPath,
                                                              static_cast<int>(Priority), IsLoop, {}, Volume, false);
    }

    void OnStop() override {
        // An id of 0 means there is nothing to stop: no play yet, or one already undone. With
        // `AutoDestroy` off, this step leaves the sound running past the clip.
        if (!AutoDestroy || _soundId == 0) return;
        // The field becomes 0 before StopSound runs, so one play is stopped at most once. An id of
        // 7, say, is passed on here, and the next OnStop returns at the check above.
        SoundManager::freeSoundGroup().StopSound(std::exchange(_soundId, 0));
    }

    int _soundId = 0;
};

struct VibrateSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = VibrateSettings;
        type.Stored("VibrateType", &S::VibrateType)
            .Doc("How strong each pulse is.")
            .Stored("Count", &S::Count)
            .Doc("The number of pulses.")
            .Stored("Interapt", &S::Interapt)
            .Doc("The interval between pulses, for the scripts.");
    }

    VibrateEffectProxy::EnumVibrateType VibrateType = VibrateEffectProxy::EnumVibrateType::Light;
    int32_t Count = 1;
    /// The interval between vibrations, for the scripts.
    int32_t Interapt = 100;
};

class VibrateEffectFrame final : public Step<VibrateSettings> {
    void OnPlay() override {
        // The pulses are not timed here: count and interval go to the proxy in one call, 1 and 100
        // by default. With no OnStop override, the undo does not cut them short.
        VibrateEffectProxy::Vibrate(static_cast<int>(VibrateType), VibrateSettings::Count, Interapt, 0);
    }
};

struct SequenceVibrateSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("SequenceString", &SequenceVibrateSettings::SequenceString).Doc("Only the scripts read it.");
    }

    /// Only the scripts read it.
    std::string SequenceString;
};

// The string is passed on without being parsed, so a malformed pattern is not noticed in this
// step.
class SequenceVibrateEffectFrame final : public Step<SequenceVibrateSettings> {
    void OnPlay() override {
        if (!SequenceString.empty()) VibrateEffectProxy::SequenceVibrate(SequenceString);
    }
};

struct SetActiveSettings : BindFields {
    template <class T>
    static void Describe(Class<T>& type) {
        BindFields::Describe(type);
        type.Stored("Active", &SetActiveSettings::Active).Doc("Shows the object, or hides it.");
    }

    // The default hides: a step whose field is left alone switches its object off.
    bool Active = false;
};

/// Shows or hides the bound object, for good.
class SetActiveFrame final : public Step<SetActiveSettings> {
    void OnPlay() override {
        if (!ResolveObjPath()) return;
        LogStart();
        // Checked apart from the path, since Bound() is dereferenced next. Coming after LogStart,
        // the error follows the step's start in the log.
        if (!Bound()) return LogStepError("BindObject is null!");
        Bound()->SetActive(Active);
    }
};

// Shared by the button and the raycaster steps, so a change to the field or its stored name
// reaches the assets of both.
struct EnableSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        BindObjectField::Describe(type);
        type.Stored("Enable", &EnableSettings::Enable).Doc("Makes the button clickable, or not.");
    }

    bool Enable = false;
};

/// Makes the bound object's button clickable or not.
class SetBtnEnableFrame final : public Step<EnableSettings> {
    void OnCreate() override {
        // Found once, at creation; a button put on the object later is not picked up by OnPlay.
        if (Bound()) m_BindBtn = Bound()->GetComponent<Button>();
    }

    void OnPlay() override {
        LogStart();
        UIManagerHelper::UISetInteractable(m_BindBtn.Get(), Enable);
    }

    Handle<Button> m_BindBtn;
};

/// Turns the bound object's UI raycaster on or off.
class SetRaycastEnableFrame final : public Step<EnableSettings> {
    void OnCreate() override {
        if (Bound()) m_BindGraphicRaycaster = Bound()->GetComponent<GraphicRaycaster>();
    }

    void OnPlay() override {
        LogStart();
        // Takes the handle found in OnCreate. There is no undo, so the setting outlasts the clip
        // until something else changes it.
        UIGraphicLibrary::Kiln_UGUISetRaycasterEnable(m_BindGraphicRaycaster, Enable);
    }

    Handle<GraphicRaycaster> m_BindGraphicRaycaster;
};

// Every step class above has one entry below, all under the same asset base. Most texts repeat the
// comment on the class, so change both together; the two vibration steps are described only here.
ZIB_STEP(AnimationPlayFrame, EffectFrameAssetBase, "Plays a clip of the bound object's legacy animation.");
ZIB_STEP(AnimatorControlFrame, EffectFrameAssetBase,
         "Sets a parameter of the bound object's animator, or fires a trigger of it.");
ZIB_STEP(SpineSAPlayAnimFrame, EffectFrameAssetBase, "Plays an animation of the bound object's skeleton in the world.");
ZIB_STEP(SpineSGPlayAnimFrame, EffectFrameAssetBase,
         "Plays an animation of the skeleton in or under the bound object on a canvas.");
ZIB_STEP(PlaySoundFrame, EffectFrameAssetBase, "Plays a 2D effect sound in the free group.");
ZIB_STEP(VibrateEffectFrame, EffectFrameAssetBase,
         "Vibrates the phone `Count` times, `Interapt` apart, when the clip starts.");
ZIB_STEP(
    SequenceVibrateEffectFrame, EffectFrameAssetBase,
    "Hands the pattern `SequenceString` to the scripts' vibration, when the clip starts; an empty one does nothing.");
ZIB_STEP(SetActiveFrame, EffectFrameAssetBase, "Shows or hides the bound object, for good.");
ZIB_STEP(SetBtnEnableFrame, EffectFrameAssetBase, "Makes the bound object's button clickable or not.");
ZIB_STEP(SetRaycastEnableFrame, EffectFrameAssetBase, "Turns the bound object's UI raycaster on or off.");

}  // namespace zib
