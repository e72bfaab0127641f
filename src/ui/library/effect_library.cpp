/*
 * Sorts particle systems and nested canvases against a canvas, measures how long an effect runs,
 * fits mask textures to a rectangle and drives animators. Sorting takes one of two paths.
 * SortActiveParticles works out an order from the canvas and, on request, from the order the
 * renderer has at that moment. SortFromOrigin instead keeps the first order in an
 * OriginSortingInfo on the part, so repeated calls start from the same number. DescribeEffects
 * publishes the functions on the UIManager type.
 */
#include "ui/library/effect_library.h"

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/graphics/graphic.h"
#include "ui/library/null_check.h"
#include "ui/sorting/canvas_sorting.h"
#include "ui/ui_manager.h"

namespace zib {

using namespace kiln;

namespace {

// Four of the sorting functions pass this name to the null check, so a logged message with it can
// come from any of them.
constexpr std::string_view kSetOffset = "Kiln_SetParticleLayerOffset";
// Cannot be mistaken for a measured length, because measuring starts at 0 and only ever takes a
// larger value.
constexpr float kEndless = -1;

// Used as the condition in front of each dereference of `go`. It logs at info level, while the
// check of the same name in the graphic library logs errors.
constexpr NullCheck IsThere(&TweenLog::Info<std::string_view>, "go is null in {0}");

/// The renderer of each particle system on `go` and below it; null for a system that has none.
std::vector<Handle<Renderer>> ParticleRenderers(const GameObject& go, bool includeInactive = false) {
    std::vector<Handle<Renderer>> renderers;
    for (const Handle<ParticleSystem>& system : go.GetComponentsInChildren<ParticleSystem>(includeInactive)) {
        renderers.push_back(system->GetComponent<Renderer>());
    }
    return renderers;
}

// Each order is the offset plus the canvas order, plus the renderer's present order when
// `addCurrentOrder` is set. With a canvas at 100, an offset of 5 and a renderer at 3, that gives
// 105 without the flag and 108 with it.
void SortActiveParticles(const GameObject& go, int32_t offset, std::optional<SpriteMaskInteraction> mask,
                         bool addCurrentOrder = false) {
    // Without a canvas there is no order to build on, so the particles keep their sorting and
    // nothing is logged.
    const auto canvas = UIManager::GetComponentFromParent<Canvas>(&go);
    if (!canvas) return;
    for (const Handle<Renderer>& renderer : ParticleRenderers(go)) {
        // Adding 0 instead of the present order makes the result depend on the canvas and the
        // offset alone, so the call can be repeated without moving anything.
        renderer->SetSortingOrder(
            SumOfOrders(offset, canvas->SortingOrder(), addCurrentOrder ? renderer->SortingOrder() : 0));
        renderer->SetSortingLayerId(canvas->SortingLayerId());
        // No mask given means that each renderer keeps the interaction it already has.
        if (mask) renderer->SetMaskInteraction(*mask);
    }
}

/// `part` is a renderer or a canvas.
template <class Sorted>
void SortFromOrigin(Sorted& part, const Canvas& canvas, int32_t offset) {
    // The component doubles as a marker: if it is there, the part has been sorted before and its
    // present order is no longer its own.
    Handle<OriginSortingInfo> origin = part.template GetComponent<OriginSortingInfo>();
    if (!origin) {
        origin = part.GetGameObject().template AddComponent<OriginSortingInfo>();
        // Must be read before the order is overwritten below, or the record would hold an order
        // that the UI has set.
        origin->SortingOrder = part.SortingOrder();
        origin->SortingLayerID = part.SortingLayerId();
    }
    // Starts from the recorded order, not the present one. A part first at 3, with an offset of 5
    // and a canvas at 100, lands on 108 however often this runs, and on 208 once the canvas is at
    // 200.
    part.SetSortingOrder(SumOfOrders(offset, origin->SortingOrder, canvas.SortingOrder()));
    part.SetSortingLayerId(canvas.SortingLayerId());
}

// Null both when no animator is found and when the animator has no current clip, so callers need a
// single test. `report` is handed on to the lookup: the length query passes true, the name query
// false.
Ref<AnimationClip> FirstClipOf(const GameObject* obj, bool report) {
    const auto animator = UIManager::_Kiln_GetUGUIElementInChildren<Animator>(obj, report);
    return animator ? animator->CurrentClip() : nullptr;
}

}  // namespace

void UIEffectLibrary::AddCanvas(GameObject* go, int32_t offset) {
    // Looked up before anything is added, so that `go` stays unchanged when no canvas is found.
    const auto parent = UIManager::GetComponentFromParent<Canvas>(go);
    if (!parent) return;
    const auto canvas = go->GetOrAddComponent<Canvas>();
    // A nested canvas sorts with its parent until it overrides that; the layer and order set below
    // would otherwise have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerId(parent->SortingLayerId());
    canvas->SetSortingOrder(SumOfOrders(parent->SortingOrder(), offset));
    // Graphics below `go` now draw through the new canvas, so it has to supply the same extra
    // vertex data as the parent did.
    canvas->SetAdditionalShaderChannels(parent->AdditionalShaderChannels());
}

// Unlike AddCanvas, this needs no canvas above: the layer is given by name and the order is
// absolute.
void UIEffectLibrary::Kiln_SetSortingLayerAndOrder(GameObject* go, const std::string& sortingLayerName, int32_t order) {
    if (!go) return TweenLog::Error("go is null in Kiln_SetSortingLayerAndOrder");
    const auto canvas = go->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    CanvasSorting{sortingLayerName, order}.ApplyTo(*canvas);
    canvas->AddShaderChannels(kTexCoordChannels);
}

void UIEffectLibrary::Kiln_SetParticleLayerOffset(GameObject* go, int32_t offset) {
    if (IsThere(go, kSetOffset)) SortActiveParticles(*go, offset, std::nullopt);
}

void UIEffectLibrary::Kiln_SetParticleLayerOffsetAndMask(GameObject* go, int32_t offset, SpriteMaskInteraction mask) {
    if (IsThere(go, "Kiln_SetParticleLayerOffsetAndMask")) SortActiveParticles(*go, offset, mask);
}

void UIEffectLibrary::Kiln_SetParticleLayerOffsetAndMaskFromOrigin(GameObject* go, int32_t offset,
                                                                   SpriteMaskInteraction mask) {
    // Here the added order is the one each renderer has at the call, not the one in
    // OriginSortingInfo. With a canvas at 100 and an offset of 5, a renderer at 3 goes to 108 and
    // on the next call to 213.
    if (IsThere(go, kSetOffset)) SortActiveParticles(*go, offset, mask, true);
}

void UIEffectLibrary::Kiln_SetParticleLayerOffsetFromOrigin(GameObject* go, int32_t offset) {
    if (!IsThere(go, kSetOffset)) return;
    // A null canvas is passed on deliberately simply: the called function tests for it and logs
    // it.
    Kiln_SetParticleLayerOffsetWithCanvas(go, UIManager::GetComponentFromParent<Canvas>(go).Get(), offset);
}

void UIEffectLibrary::Kiln_SetParticleLayerOffsetWithCanvas(GameObject* go, Canvas* canvas, int32_t offset) {
    if (!IsThere(go, kSetOffset)) return;
    if (!canvas) return Log::Error("canvas is null");
    // This is the layer of the scene objects, which decides what cameras draw. It is separate from
    // the sorting layer that SortFromOrigin sets.
    UIManager::Kiln_SetLayer(*go, canvas->GetGameObject().Layer(), true);
    // Inactive parts are included, so those switched on later already have their place and their
    // recorded origin.
    for (const Handle<Renderer>& renderer : ParticleRenderers(*go, true)) SortFromOrigin(*renderer, *canvas, offset);
    for (const Handle<Canvas>& nested : go->GetComponentsInChildren<Canvas>(true))
        SortFromOrigin(*nested, *canvas, offset);
}

// The result is the longest single part, not a sum. A system with a delay of 0.5, a duration of 2
// and a lifetime of 3 counts 0.5 + 3 = 3.5; an animator clip of 4 seconds beside it raises the
// result to 4.
float UIEffectLibrary::Kiln_GetParticleSystemLength(const GameObject* gameObject) {
    if (!IsThere(gameObject, "Kiln_GetParticleSystemLength")) return 0;
    float length = 0;
    for (const Handle<ParticleSystem>& system : gameObject->GetComponentsInChildren<ParticleSystem>()) {
        // A system that does not emit adds no time, and is skipped before its loop flag could make
        // the whole effect endless.
        if (!system->emission.enabled) continue;
        const auto& main = system->main;
        // One looping system settles the answer, so the remaining systems and the animators are
        // not looked at.
        if (main.loop) return kEndless;
        // A start value may be a range; its largest constant is taken so that the estimate covers
        // the longest case.
        const float playing = std::max(main.duration, main.startLifetime.LargestConstant());
        length = std::max(length, main.startDelay.LargestConstant() + playing);
    }
    for (const Handle<Animator>& animator : gameObject->GetComponentsInChildren<Animator>()) {
        if (!animator->Controller()) continue;
        // Every clip of the controller counts, whether or not a state is playing it. A clip is
        // counted for one pass, so animators alone never give the endless result.
        for (const Ref<AnimationClip>& clip : animator->Controller()->Clips()) {
            if (clip && !clip->IsEmpty()) length = std::max(length, clip->Length());
        }
    }
    return length;
}

void UIEffectLibrary::Kiln_SetMaskUVOffsetAndTile(const GameObject* go) {
    if (!go) return;
    const RectTransform& rect = go->GetRectTransform();
    const Vector2 worldSize = rect.GetRect().Size() * Vector2(rect.LossyScale());
    // The offset from the rectangle's centre to its pivot. For a pivot of (0, 0) and a world size
    // of 4 by 2 it is (-2, -1).
    const Vector2 toPivot = (rect.Pivot() - 0.5f) * worldSize;
    // The transform's position is that of the pivot, so the offset is taken back along the
    // rectangle's own axes, which keeps the centre right when it is rotated.
    const Vector2 center(rect.Position() - rect.Right() * toPivot.x - rect.Up() * toPivot.y);
    // A rectangle without width or height gets a tile of 0 on that axis rather than an infinite
    // one.
    const Vector2 tile(DivideOrZero(1, worldSize.x), DivideOrZero(1, worldSize.y));

    const auto align = [&](Material& material) {
        if (!material.GetShader() || !Contains(material.GetShader()->Name(), "Alpha Masked")) return;
        // World x maps to x * tile + offset, which puts the centre at 0.5. For a width of 4
        // centred on x = 10 the tile is 0.25 and the offset -2, so x = 8 gives 0 and x = 12 gives
        // 1.
        material.SetTextureOffset("_AlphaTex", 0.5f - center * tile);
        material.SetTextureScale("_AlphaTex", tile);
    };
    for (const Handle<Graphic>& graphic : go->GetComponentsInChildren<Graphic>()) align(*graphic->GetMaterial());
    // The shared material is changed, so every renderer that uses it gets this placement.
    for (const Handle<Renderer>& renderer : ParticleRenderers(*go)) align(*renderer->SharedMaterial());
}

void UIEffectLibrary::Kiln_SetAnimatorTrigger(Animator* ani, std::string_view stateName, bool state) {
    // Resetting withdraws a trigger that no transition has used up yet.
    if (ani) state ? ani->SetTrigger(stateName) : ani->ResetTrigger(stateName);
}

void UIEffectLibrary::Kiln_SetAnimatorInteger(Animator* ani, std::string_view stateName, int32_t value) {
    if (ani) ani->SetInteger(stateName, value);
}

void UIEffectLibrary::Kiln_PlayAnimatorBool(Animator* ani, std::string_view stateName, bool state) {
    if (ani) ani->SetBool(stateName, state);
}

// Takes a reference, so unlike the setters above it has no null case: the caller must have an
// animator.
void UIEffectLibrary::Kiln_SetAnimatorSpeed(Animator& ani, float speed) {
    ani.SetSpeed(speed);
}

void UIEffectLibrary::Kiln_ClearAllAnimator(const GameObject* go, bool bEnable) {
    if (!go) return;
    for (const Handle<Animator>& animator : go->GetComponentsInChildren<Animator>()) animator->SetEnabled(bEnable);
}

bool UIEffectLibrary::Kiln_CheckAnimatorPlaying(AnyObject go, int32_t layer) {
    const Handle<Animator> animator = ComponentOf<Animator>(go);
    // The whole part of the normalized time counts finished passes: 0.5 is halfway, 1.2 is in the
    // second pass and gives false. Exactly 1 still counts as playing.
    if (animator) return animator->CurrentStateInfo(layer).normalizedTime <= 1;
    // The lookup fails alike for a missing object and for one without an animator; testing `go`
    // again picks the message that fits.
    TweenLog::Error(go ? "Kiln_CheckAnimatorPlaying error, ani is null"
                       : "Kiln_CheckAnimatorPlaying error, go is null");
    return false;
}

float UIEffectLibrary::Kiln_GetAnimatorFirstClipLenth(const GameObject* obj, std::string_view) {
    // The clip is the one current at the time of the call, so the answer can change as the
    // animator moves between states.
    const Ref<AnimationClip> clip = FirstClipOf(obj, true);
    return clip ? clip->Length() : 0;
}

std::string UIEffectLibrary::Kiln_GetAnimatorFirstClipName(const GameObject* obj, std::string_view) {
    const Ref<AnimationClip> clip = FirstClipOf(obj, false);
    return clip ? clip->Name() : "";
}

float UIEffectLibrary::Kiln_GetAnimationClipLenth(const GameObject* obj) {
    const auto player = UIManager::_Kiln_GetUGUIElementInChildren<Animation>(obj);
    // A player may have no default clip, so that is tested as well before its length is read.
    return player && player->DefaultClip() ? player->DefaultClip()->Length() : 0;
}

// Each Doc belongs to the Static before it, and its name list follows the order of the function's
// parameters. The published names are separate strings, so renaming a C++ function does not rename
// what callers use.
void UIEffectLibrary::DescribeEffects(Class<UIManager>& type) {
    type.Static("AddCanvas", &AddCanvas)
        .Doc("Gives `go` a canvas that sorts `offset` above the nearest one over it, when there is one.",
             {"go", "offset"})
        .Static("Kiln_SetSortingLayerAndOrder", &Kiln_SetSortingLayerAndOrder)
        .Doc("Gives `go` a canvas of its own, sorted on that layer at that order.", {"go", "sortingLayerName", "order"})
        .Static("Kiln_SetParticleLayerOffset", &Kiln_SetParticleLayerOffset)
        .Doc("Sorts the active particle systems of `go` `offset` orders above the nearest canvas over it.",
             {"go", "offset"})
        .Static("Kiln_SetParticleLayerOffsetAndMask", &Kiln_SetParticleLayerOffsetAndMask)
        .Doc("As `Kiln_SetParticleLayerOffset`, and sets how they meet sprite masks.", {"go", "offset", "mask"})
        .Static("Kiln_SetParticleLayerOffsetAndMaskFromOrigin", &Kiln_SetParticleLayerOffsetAndMaskFromOrigin)
        .Doc("Adds the order that each has now, so a second call moves them again.", {"go", "offset", "mask"})
        .Static("Kiln_SetParticleLayerOffsetFromOrigin", &Kiln_SetParticleLayerOffsetFromOrigin)
        .Doc(
            "Sorts every particle system and canvas of `go` above the nearest canvas over it, `offset` past the order "
            "each first had.",
            {"go", "offset"})
        .Static("Kiln_SetParticleLayerOffsetWithCanvas", &Kiln_SetParticleLayerOffsetWithCanvas)
        .Doc(
            "As `Kiln_SetParticleLayerOffsetFromOrigin`, above `canvas`, and puts `go` on its layer. A missing canvas "
            "is logged.",
            {"go", "canvas", "offset"})
        .Static("Kiln_GetParticleSystemLength", &Kiln_GetParticleSystemLength)
        .Doc("Seconds, or -1 for an effect that never ends.", {"gameObject"})
        .Static("Kiln_SetMaskUVOffsetAndTile", &Kiln_SetMaskUVOffsetAndTile)
        .Doc("Lays the mask texture of every \"Alpha Masked\" material below `go` over the rectangle of `go`.", {"go"})
        .Static("Kiln_SetAnimatorTrigger", &Kiln_SetAnimatorTrigger)
        .Doc("Sets the trigger of that name, or with `state` false resets it; nothing without an animator.",
             {"ani", "stateName", "state"})
        .Static("Kiln_SetAnimatorInteger", &Kiln_SetAnimatorInteger)
        .Doc("Sets the animator's integer of that name; nothing without an animator.", {"ani", "stateName", "value"})
        .Static("Kiln_PlayAnimatorBool", &Kiln_PlayAnimatorBool)
        .Doc("Sets the animator's bool of that name; nothing without an animator.", {"ani", "stateName", "state"})
        .Static("Kiln_SetAnimatorSpeed", &Kiln_SetAnimatorSpeed)
        .Doc("Sets how fast the animator plays; 1 is its own pace.", {"ani", "speed"})
        .Static("Kiln_ClearAllAnimator", &Kiln_ClearAllAnimator)
        .Doc("Turns every animator on `go` and below it on or off.", {"go", "bEnable"})
        .Static("Kiln_CheckAnimatorPlaying", &Kiln_CheckAnimatorPlaying)
        .Doc("True until the layer's state has played through once. `go` may be the animator itself.", {"go", "layer"})
        .Static("Kiln_GetAnimatorFirstClipLenth", &Kiln_GetAnimatorFirstClipLenth)
        .Doc("Seconds of the current clip of the first animator on `obj` or below it; 0 for none. `path` is not used.",
             {"obj", "path"})
        .Static("Kiln_GetAnimatorFirstClipName", &Kiln_GetAnimatorFirstClipName)
        .Doc(
            "The name of the current clip of the first animator on `obj` or below it; empty for none. `path` is not "
            "used.",
            {"obj", "path"})
        .Static("Kiln_GetAnimationClipLenth", &Kiln_GetAnimationClipLenth)
        .Doc("Seconds of the default clip of the first animation player on `obj` or below it; 0 for none.", {"obj"});
}

// SortFromOrigin fills both fields straight after adding the component and leaves them alone from
// then on.
void OriginSortingInfo::Describe(Class<OriginSortingInfo>& type) {
    type.Summary("The sorting that an effect's part had before the UI first changed it.")
        .StoredField("SortingOrder", &OriginSortingInfo::SortingOrder)
        .Doc("The order that the part had.")
        .StoredField("SortingLayerID", &OriginSortingInfo::SortingLayerID)
        .Doc("The sorting layer that the part had.");
}

KILN_CLASS(OriginSortingInfo, Behaviour);

}  // namespace zib
