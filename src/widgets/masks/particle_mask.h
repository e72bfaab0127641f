#pragma once

#include "platform/render/material.h"
#include "platform/toolkit/controls/scroll_rect.h"
#include "platform/toolkit/graphics/mask.h"

namespace zib {

/// Clips a particle system to the rectangle of the nearest rect mask above it, and follows the scroll view that it may
/// lie in. The particles' shader honours "_ClipRect", in world space, while "_UseClipRect" is 1.
class ParticleMask final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<ParticleMask>& type);

    void SetClip();

    /// Unless set, the clip is taken only when the parent changes.
    bool isDynamic = true;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void FindMask();

    kiln::Handle<kiln::RectMask2D> mask;
    kiln::Ref<kiln::Material> material;
    kiln::Handle<kiln::ScrollRect> scrollRect;
};

}  // namespace zib
