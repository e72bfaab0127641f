#pragma once

#include <string>
#include <string_view>

#include "ui/lookup.h"

namespace kiln {
class Animator;
class Canvas;
enum class SpriteMaskInteraction;
}  // namespace kiln

namespace zib {

class UIManager;

/// The sorting that an effect's part had before the UI first changed it.
class OriginSortingInfo final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<OriginSortingInfo>& type);

    int32_t SortingOrder = 0;
    int32_t SortingLayerID = 0;
};

/// The functions of `UIManager` that sort effects among a window's canvases, measure them, and drive animators.
class UIEffectLibrary {
public:
    /// Gives `go` a canvas that sorts `offset` above the nearest one over it, when there is one.
    static void AddCanvas(kiln::GameObject* go, int32_t offset);
    static void Kiln_SetSortingLayerAndOrder(kiln::GameObject* go, const std::string& sortingLayerName, int32_t order);

    // These sort the active particle systems of `go` at `offset` above the nearest canvas over it.
    static void Kiln_SetParticleLayerOffset(kiln::GameObject* go, int32_t offset);
    static void Kiln_SetParticleLayerOffsetAndMask(kiln::GameObject* go, int32_t offset,
                                                   kiln::SpriteMaskInteraction mask);
    /// Adds the order that each has now, so a second call moves them again.
    static void Kiln_SetParticleLayerOffsetAndMaskFromOrigin(kiln::GameObject* go, int32_t offset,
                                                             kiln::SpriteMaskInteraction mask);
    // These sort all particle systems and canvases of `go`, adding the order that each had at the first call.
    static void Kiln_SetParticleLayerOffsetFromOrigin(kiln::GameObject* go, int32_t offset);
    static void Kiln_SetParticleLayerOffsetWithCanvas(kiln::GameObject* go, kiln::Canvas* canvas, int32_t offset);

    /// Seconds, or -1 for an effect that never ends.
    static float Kiln_GetParticleSystemLength(const kiln::GameObject* gameObject);
    /// Lays the mask texture of every "Alpha Masked" material below `go` over the rectangle of `go`.
    static void Kiln_SetMaskUVOffsetAndTile(const kiln::GameObject* go);

    static void Kiln_SetAnimatorTrigger(kiln::Animator* ani, std::string_view stateName, bool state);
    static void Kiln_SetAnimatorInteger(kiln::Animator* ani, std::string_view stateName, int32_t value);
    static void Kiln_PlayAnimatorBool(kiln::Animator* ani, std::string_view stateName, bool state);
    static void Kiln_SetAnimatorSpeed(kiln::Animator& ani, float speed);
    static void Kiln_ClearAllAnimator(const kiln::GameObject* go, bool bEnable);
    /// True until the layer's state has played through once. `go` may be the animator itself.
    static bool Kiln_CheckAnimatorPlaying(AnyObject go, int32_t layer);
    // Of the first animator, or legacy player, on `obj` or below it.
    static float Kiln_GetAnimatorFirstClipLenth(const kiln::GameObject* obj, std::string_view path);
    static std::string Kiln_GetAnimatorFirstClipName(const kiln::GameObject* obj, std::string_view path);
    static float Kiln_GetAnimationClipLenth(const kiln::GameObject* obj);

protected:
    static void DescribeEffects(kiln::Class<UIManager>& type);
};

}  // namespace zib
