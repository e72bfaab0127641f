/*
 * Sets one float of an image's dissolve material, at once or by a tween. The float would show on
 * every image that shares the material, so the image is first moved to a copy of the template,
 * which lasts until the object is destroyed.
 */
#include "widgets/animation/ui_build_eff.h"

#include "platform/reflect/class.h"
#include "platform/tween/graphic_tweens.h"
#include "widgets/command.h"

namespace zib {
namespace {

constexpr char kThreshold[] = "_Threshold";
constexpr float kLocked = 2;

}  // namespace

void UIBuildEff::GiveOwnMaterial() {
    // Waking and an early `SetMatThreshold` may both call this; the second finds `m_Copy` and
    // keeps it. An image whose material already bears this name keeps that material.
    if (m_Copy || TarImg->GetMaterial()->Name() == "TwoColDissolve") return;
    m_Copy = LockMat->Copy();
    m_Copy->SetFloat(kThreshold, kLocked);
    TarImg->SetMaterial(m_Copy);
}

void UIBuildEff::OnDestroy() {
    kiln::Destroy(m_Copy);
    if (TarImg) TarImg->SetMaterial(nullptr);
}

void UIBuildEff::Execute(int32_t /*type*/) {
    const CommandArguments arguments;
    SetMatThreshold(arguments.Number(1), arguments.Number(2));
}

void UIBuildEff::SetMatThreshold(float value, float duration) {
    // A window is filled in before it first wakes, when the image still has a material that others share.
    if (!IsAwake()) GiveOwnMaterial();
    // A tween still running would go on overwriting the new value.
    MatTweener.Kill();
    // The negated test sends zero, negative and NaN durations alike down the immediate path.
    if (!(duration > 0)) return TarImg->GetMaterial()->SetFloat(kThreshold, value);
    MatTweener = kiln::TweenMaterialFloat(*TarImg->GetMaterial(), kThreshold, value, duration);
}

void UIBuildEff::Describe(kiln::Class<UIBuildEff>& type) {
    type.Summary("Dissolves an image in or out, on a copy of a material that is the image's alone.");
    DescribeBinding(type)
        .StoredField("TarImg", &UIBuildEff::TarImg)
        .Doc("The image that dissolves.")
        .StoredField("LockMat", &UIBuildEff::LockMat)
        .Doc("The material template whose copy the image dissolves on.")
        .Method("SetMatThreshold", &UIBuildEff::SetMatThreshold)
        .Doc("Tweens the dissolve's threshold to the value over the seconds, at once for 0.", {"value", "duration"});
}

KILN_CLASS(UIBuildEff, kiln::Behaviour);

}  // namespace zib
