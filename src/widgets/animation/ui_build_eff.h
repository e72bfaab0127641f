#pragma once

#include "platform/render/material.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/tween/tween.h"
#include "widgets/bound_widget.h"

namespace zib {

/// Dissolves an image in or out, on a copy of a material that is the image's alone.
class UIBuildEff final : public BoundWidget<>, public ICommand {
public:
    static void Describe(kiln::Class<UIBuildEff>& type);

    /// Every command is `SetMatThreshold`.
    void Execute(int32_t type) override;
    void SetMatThreshold(float value, float duration);

    kiln::Handle<kiln::Image> TarImg;
    kiln::Ref<kiln::Material> LockMat;

private:
    void OnWake() override { GiveOwnMaterial(); }
    void OnDisable() override { MatTweener.Kill(); }
    void OnDestroy() override;
    void GiveOwnMaterial();

    kiln::Ref<kiln::Material> m_Copy;
    kiln::Tween MatTweener;
};

}  // namespace zib
