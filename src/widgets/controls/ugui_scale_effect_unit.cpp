/*
 * Plays a button's press and release clips on an `Animation` that it fills on waking. Each pointer
 * event passes `IsPressable` before it reaches `Play`, and a release also chooses between the
 * opening and the reset clip by `RevertAnim`. Enabling starts the default clip; it and the
 * ordinary release may each start a routine that waits and then plays the loop. Disabling can put
 * back both the scale and the turn.
 */
#include "widgets/controls/ugui_scale_effect_unit.h"

#include "core/log/debugger.h"
#include "platform/reflect/class.h"

namespace zib {

void UGUIScaleEffectUnit::OnWake() {
    _scalePivot = GetTransform().Find(RootScale ? "" : "ScalePivot");
    _button = GetComponent<kiln::Button>();
    _selectable = GetComponent<kiln::Selectable>();
    _animation = GetGameObject().GetOrAddComponent<kiln::Animation>();
    // An `Animation` already on the object could bring its own automatic start and default clip.
    // Both are cleared, so that clips start through `Play`.
    _animation->SetPlayAutomatically(false);
    _animation->SetDefaultClip(nullptr);
    for (const auto& [name, clip] : {std::pair(POINTER_DOWN, PointerDownAnim),
                                     {POINTER_UP, PointerUpAnim},
                                     {POINTER_UP_Reset, PointerUpResetAnim},
                                     {POINTER_Def, PointerDefAnim},
                                     {POINTER_Loop, PointerLoopAnim}}) {
        // An unset clip is left out, so playing its name ends in the log.
        if (clip) _animation->AddClip(clip, std::string(name));
    }
}

void UGUIScaleEffectUnit::OnEnable() {
    // Without a default clip the loop is not started either, whatever `DefChangeToLoop` says.
    if (!PointerDefAnim) return;
    Play(POINTER_Def);
    if (DefChangeToLoop) StartRoutine(LoopAfter(DefAnimTime));
}

void UGUIScaleEffectUnit::OnDisable() {
    if (!DisableReset) return;
    ResetScale();
    ResetRevertAnimState();
}

void UGUIScaleEffectUnit::OnPointerDown(kiln::PointerEventData& /*event*/) {
    if (IsPressable()) Play(POINTER_DOWN);
}

void UGUIScaleEffectUnit::OnPointerUp(kiln::PointerEventData& /*event*/) {
    // Tested again on release: a button that was disabled while held plays nothing and keeps its
    // turn.
    if (!IsPressable()) return;
    // The flag flips on each such release, but only when a reset clip exists. From false, the
    // first release leaves true and goes on to the up clip; the second leaves false, plays the
    // reset clip and returns, so no loop follows it.
    if (PointerUpResetAnim && std::exchange(RevertAnim, !RevertAnim)) return Play(POINTER_UP_Reset);
    Play(POINTER_UP);
    if (RevertToLoop) StartRoutine(LoopAfter(UpAnimationTime));
}

void UGUIScaleEffectUnit::ResetScale() {
    if (_scalePivot) _scalePivot->SetLocalScale(kiln::Vector3(1));
}

// A failure stops here, so the caller goes on and may still start its loop.
void UGUIScaleEffectUnit::Play(std::string_view name) {
    try {
        _animation->PlayForward(name, /*rewind=*/false);
    } catch (const std::exception& failure) {
        Debugger::Log(failure.what());
    }
}

kiln::Routine UGUIScaleEffectUnit::LoopAfter(float seconds) {
    co_await kiln::Seconds(seconds);
    Play(POINTER_Loop);
}

void UGUIScaleEffectUnit::Describe(kiln::Class<UGUIScaleEffectUnit>& type) {
    using Unit = UGUIScaleEffectUnit;
    type.Summary(
            "Plays clips as the button on its object is pressed and released. With a reset clip the releases take "
            "turns, so that the button can open and close something.")
        .StoredField("PointerDownAnim", &Unit::PointerDownAnim)
        .Doc("The clip played on a press.")
        .StoredField("PointerUpAnim", &Unit::PointerUpAnim)
        .Doc("The clip played on a release.")
        .StoredField("PointerUpResetAnim", &Unit::PointerUpResetAnim)
        .Doc(
            "The clip played on every other release, to close what the release before opened; none makes every release "
            "the same.")
        .StoredField("PointerDefAnim", &Unit::PointerDefAnim)
        .Doc("Plays on enabling.")
        .StoredField("PointerLoopAnim", &Unit::PointerLoopAnim)
        .Doc("The clip that loops after a release or the default clip, when asked for.")
        .StoredField("RevertToLoop", &Unit::RevertToLoop)
        .Doc("Whether the loop follows a release, after `UpAnimationTime` seconds.")
        .StoredField("UpAnimationTime", &Unit::UpAnimationTime)
        .Doc("Seconds from a release to the loop.")
        .StoredField("DefChangeToLoop", &Unit::DefChangeToLoop)
        .Doc("Whether the loop follows the default clip, after `DefAnimTime` seconds.")
        .StoredField("DefAnimTime", &Unit::DefAnimTime)
        .Doc("Seconds from the default clip to the loop.")
        .StoredField("RootScale", &Unit::RootScale)
        .Doc("The clips scale this object, and not its child \"ScalePivot\".")
        .StoredField("DisableReset", &Unit::DisableReset)
        .Doc("Whether disabling puts the scale back to 1 and makes the next release the opening one.")
        .StoredField("RevertAnim", &Unit::RevertAnim)
        .Doc("The next release plays the reset clip.")
        .Method("ResetScale", &Unit::ResetScale)
        .Doc("Puts the scaled object's scale back to 1.")
        .Method("ResetRevertAnimState", &Unit::ResetRevertAnimState)
        .Doc("Makes the next release the opening one, not the reset.");
}

KILN_CLASS(UGUIScaleEffectUnit, kiln::Behaviour);

}  // namespace zib
