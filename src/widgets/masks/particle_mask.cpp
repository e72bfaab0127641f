/*
 * Hands the world rectangle of an enclosing mask to a particle system's material, so that the
 * shader can clip to it. FindMask looks up the mask and the scroll view among the parents and
 * listens for scrolling, and SetClip writes the rectangle as it is at that moment. OnWake has to
 * fetch the material first, since SetClip does nothing without it.
 */
#include "widgets/masks/particle_mask.h"

#include "platform/particles/particle_system.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

namespace {

const PropertyId kClipRect("_ClipRect");
const PropertyId kUseClipRect("_UseClipRect");

}  // namespace

void ParticleMask::OnWake() {
    if (const Handle<ParticleSystemRenderer> renderer = GetComponent<ParticleSystemRenderer>()) {
        material = renderer->OwnMaterial();
    }
}

void ParticleMask::OnEnable() {
    // With isDynamic set, enabling leaves the clip alone, and the mask is looked up when the
    // parent changes.
    if (!isDynamic) FindMask();
}

void ParticleMask::OnParentChanged() {
    FindMask();
}

void ParticleMask::FindMask() {
    mask = GetComponentInParent<RectMask2D>();
    const Handle<ScrollRect> scroll = GetComponentInParent<ScrollRect>();
    SetClip();
    // A second call under the same scroll view stops here, so the listener is not added twice in a
    // row.
    if (!scroll || scroll == scrollRect) return;
    // A listener on an earlier scroll view stays: it sets the clip of the mask that holds the particles now.
    scrollRect = scroll;
    scroll->onValueChanged.AddListener(Bind(this, [](ParticleMask& self, Vector2) { self.SetClip(); }));
}

void ParticleMask::SetClip() {
    if (!mask || !material) return;
    const std::array<Vector3, 4> corners = mask->GetRectTransform().WorldCorners();
    // Corners 0 and 2 are bottom left and top right, so the vector holds the minimum and the
    // maximum, not a size: a mask from (-2, -1) to (2, 1) gives (-2, -1, 2, 1). It is a snapshot,
    // so a mask moved by anything but scrolling needs another SetClip.
    material->SetVector(kClipRect, {corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    material->SetFloat(kUseClipRect, 1);
}

void ParticleMask::Describe(Class<ParticleMask>& type) {
    type.Summary(
            "Clips a particle system to the rectangle of the nearest rect mask above it, and follows the scroll view "
            "that it may lie in. The particles' shader honours \"_ClipRect\", in world space, while \"_UseClipRect\" "
            "is 1.")
        .StoredField("isDynamic", &ParticleMask::isDynamic)
        .Doc("Unless set, the clip is taken only when the parent changes.")
        .Method("SetClip", &ParticleMask::SetClip)
        .Doc("Clips the particles to the mask's rectangle as it is now.");
}

KILN_CLASS(ParticleMask, Behaviour);

}  // namespace zib
