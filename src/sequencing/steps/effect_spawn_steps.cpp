#include <algorithm>

#include "effects/spine_manager.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/step.h"
#include "ui/sorting/render_layer_util.h"

// The effect steps that put effects on the table and take them away.

namespace zib {

using namespace kiln;

struct SpawnFxSettings : SpawnFields {
    template <class T>
    static void Describe(Class<T>& type) {
        SpawnFields::Describe(type);
        DescribeCache(type);
    }

    template <class T>
    static void DescribeCache(Class<T>& type) {
        type.Stored("NeedCachFxID", &SpawnFxSettings::NeedCachFxID)
            .Doc("Publishes the effect's id under \"PlayEffectFrame_EffectIns\", for later steps and the table's code.")
            .Stored("PauseClearCache", &SpawnFxSettings::PauseClearCache)
            .Doc("With `NeedCachFxID`, the undo that unloads the effect sets that key back to 0.");
    }

    /// Publishes the effect's id under "PlayEffectFrame_EffectIns", for later steps and the table's code.
    bool NeedCachFxID = false;
    /// With `NeedCachFxID`, the undo that unloads the effect sets that key back to 0.
    bool PauseClearCache = false;
};

/// Spawns one effect under the bound object; with `AutoPlaySpine` its skeleton's animation starts once it has loaded.
class SpawnFxEffectFrame final : public SpawnStep<SpawnFxSettings> {
public:
    // Only the asset that picks its path from a list sets these.
    bool AutoPlaySpine = false;
    std::string SpineAnimName = "animation";

private:
    void OnPlay() override {
        if (!ResolveObjPath()) return;
        LogStart();
        const std::optional<int> id = Spawn();
        if (id && NeedCachFxID) Context().SetArg(EffectArgName::PlayEffectFrame_EffectIns, *id);
    }

    void OnEffectLoaded(int /*id*/, const Handle<GameObject>& effect) override {
        if (AutoPlaySpine) SpineManager::Spine_SG_PlayAnimation(effect.Get(), SpineAnimName, 0, false, 0);
    }

    void OnStop() override {
        if (UndoSpawn() && NeedCachFxID && PauseClearCache) {
            Context().SetArg(EffectArgName::PlayEffectFrame_EffectIns, 0);
        }
    }
};

/// The spawn whose path the scripts choose for a seat when the timeline is built; their empty answer keeps the
/// authored one.
struct SpawnFxDynamicSettings : SpawnFxSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        SpawnFxSettings::Describe(type);
        type.Stored("SiteId", &SpawnFxDynamicSettings::SiteId)
            .Doc("The seat for which the scripts' \"GetZIBEffectPath\" gives the path.");
    }

    SpawnFxDynamicSettings() { FxPath = "Assets/Res/Fx/ZibPlay/ZIBState/Prefab/ZIBEffect.prefab"; }

    void Configure(SpawnFxEffectFrame& step, const StepContext& context) const {
        std::string answer = context.CallAndRet("GetZIBEffectPath", SiteId);
        if (!answer.empty()) step.FxPath = std::move(answer);
    }

    int32_t SiteId = 1;
};

/// The spawn whose path the scripts pick from a list, by a 1-based index, when the timeline is built.
struct SpawnFxMutiSettings : SpawnFxSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = SpawnFxMutiSettings;
        BindFields::Describe(type);
        DescribeCache(type);
        type.Stored("FrameType", &S::FrameType)
            .Doc("The frame skin that the scripts' \"GetFrameResIndex\" turns into a 1-based index of `FxPaths`.")
            .Stored("FxPaths", &S::FxPaths)
            .Doc("The effects' templates, by asset path; one is spawned.")
            .Stored("PosOffset", &S::PosOffset)
            .Doc("From the bound object.")
            .Stored("Rotation", &S::Rotation)
            .Doc("Euler angles in degrees.")
            .Stored("Scale", &S::Scale)
            .Doc("The effect's local scale.")
            .Stored("Layer", &S::Layer)
            .Doc("The engine layer given to the effect and its children; 0 keeps the template's.")
            .Stored("AutoDestroy", &S::AutoDestroy)
            .Doc("The step's undo unloads what its play spawned.")
            .Stored("AutoPlaySpine", &S::AutoPlaySpine)
            .Doc("Plays `SpineAnimName` on the effect's skeleton once it has loaded.")
            .Stored("SpineAnimName", &S::SpineAnimName)
            .Doc("The skeleton's animation that `AutoPlaySpine` plays, once.");
    }

    /// An answer past the list spawns from the empty path, which the effect manager reports.
    void Configure(SpawnFxEffectFrame& step, const StepContext& context) const {
        const int index = std::max(context.CallAndRetInt("GetFrameResIndex", FrameType) - 1, 0);
        step.FxPath = step.InRange(index, FxPaths.size(), "GetFrameResIndex") ? FxPaths[index] : "";
        step.AutoPlaySpine = AutoPlaySpine;
        step.SpineAnimName = SpineAnimName;
    }

    int32_t FrameType = 7;
    std::vector<std::string> FxPaths = std::vector<std::string>(10);
    bool AutoPlaySpine = false;
    std::string SpineAnimName = "animation";
};

struct CreateAndPlaySpineSettings : SpawnFields, SkeletonAnimationFields {
    template <class T>
    static void Describe(Class<T>& type) {
        SpawnFields::Describe(type);
        SkeletonAnimationFields::Describe(type);
    }
};

/// Spawns an effect and plays an animation of its skeleton once it has loaded.
class CreateAndPlaySpineFrame final : public SpawnStep<CreateAndPlaySpineSettings> {
    void OnPlay() override {
        if (!ResolveObjPath()) return;
        LogStart();
        Spawn();
    }

    void OnEffectLoaded(int /*id*/, const Handle<GameObject>& effect) override {
        SpineManager::Spine_SG_PlayAnimation(effect.Get(), AnimationName, TrackIndex, IsLoop, MixDuration);
    }
};

struct PassColorSpineLoadSettings : SpawnFields {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PassColorSpineLoadSettings;
        SpawnFields::Describe(type);
        type.Stored("SpineSkin", &S::SpineSkin)
            .Doc("Skin names by the room's colour number; entry 0 when there is none.")
            .Stored("AutoPlaySpine", &S::AutoPlaySpine)
            .Doc("Sets the skin and plays `SpineAnimName` once the effect has loaded.")
            .Stored("SpineAnimName", &S::SpineAnimName)
            .Doc("The skeleton's animation to play once; empty plays none.");
    }

    /// By the room's colour number; entry 0 when there is none.
    std::vector<std::string> SpineSkin = std::vector<std::string>(5);
    bool AutoPlaySpine = false;
    std::string SpineAnimName;
};

/// Spawns the colour-pass skeleton in the skin of the room's colour, mirrored for seat 2.
class PassColorSpineLoadFrame final : public SpawnStep<PassColorSpineLoadSettings> {
    /// The room's colour is asked once, when the timeline is built; a colour past the skins uses the empty one.
    bool OnBuild() override {
        const int colour = Context().CallAndRetInt("GetRoomColor", 0);
        const int index = colour >= 1 ? colour : 0;
        if (InRange(index, SpineSkin.size(), "GetRoomColor")) SpineSkinName = SpineSkin[index];
        return true;
    }

    void OnPlay() override {
        if (!ResolveObjPath()) return;
        LogStart();
        if (!Bound()) {
            LogStepError("BindObject is null!");
            return;
        }
        // From the authored scale on every play, so that a replay mirrors as the first did.
        Vector3 scale = Scale;
        if (Context().Arg<int>(EffectArgName::CurPlayerIdx) == 2) scale.x = -Scale.x;
        Spawn(scale);
    }

    void OnEffectLoaded(int /*id*/, const Handle<GameObject>& effect) override {
        if (!AutoPlaySpine) return;
        if (!SpineSkinName.empty()) SpineManager::Spine_SG_SetSkin(effect.Get(), SpineSkinName);
        if (!SpineAnimName.empty()) SpineManager::Spine_SG_PlayAnimation(effect.Get(), SpineAnimName, 0, false, 0);
    }

    std::string SpineSkinName;
};

struct OwnerSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        BindObjectField::Describe(type);
    }
};

/// Unloads every effect that the bound object owns.
class DespawnFxEffectFrame final : public Step<OwnerSettings> {
    void OnPlay() override {
        LogStart();
        if (!Bound()) {
            LogStepError("BindObject is null!");
            return;
        }
        FXEffectManager::Instance().UnloadFXByOwner(Owner(Bound()));
    }
};

/// The same, in silence.
class DestoryOwnerEffFrame final : public Step<OwnerSettings> {
    void OnPlay() override {
        if (Bound()) FXEffectManager::Instance().UnloadFXByOwner(Owner(Bound()));
    }
};

struct ChangeObjLayerSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = ChangeObjLayerSettings;
        BindObjectField::Describe(type);
        type.Stored("LayerName", &S::LayerName)
            .Doc("The sorting layer to lift the object onto.")
            .Stored("SortOrder", &S::SortOrder)
            .Doc("The object's order within that layer.")
            .Stored("IsRemove", &S::IsRemove)
            .Doc("Releases the object's own sorting at once, however many requests hold it.");
    }

    std::string LayerName;
    int32_t SortOrder = 0;
    /// Releases the object's own sorting at once, however many requests hold it.
    bool IsRemove = false;
};

/// Lifts the bound object onto a sorting layer of its own, or drops it again.
class ChangeObjLayerFrame final : public Step<ChangeObjLayerSettings> {
    void OnPlay() override {
        LogStart();
        if (!Bound()) {
            LogStepError("BindObject is null!");
            return;
        }
        if (IsRemove) {
            RenderLayerUtil::Instance().RemoveRenderLayer(*Bound(), true);
        } else {
            RenderLayerUtil::Instance().ModifyRenderLayer(*Bound(), LayerName, SortOrder);
        }
    }
};

ZIB_STEP(SpawnFxEffectFrame, EffectFrameAssetBase,
         "Spawns one effect under the bound object; with `AutoPlaySpine` its skeleton's animation starts once it has "
         "loaded.");
ZIB_STEP_ASSET(SpawnFxEffectDynamicAsset, SpawnFxEffectFrame, EffectFrameAssetBase, SpawnFxDynamicSettings);
KILN_SUMMARY(
    SpawnFxEffectDynamicAsset,
    "An effect spawn step whose path the scripts give for a seat when the timeline is built; their empty answer "
    "keeps the authored one.");
ZIB_STEP_ASSET(SpawnFxEffectMutiAsset, SpawnFxEffectFrame, EffectFrameAssetBase, SpawnFxMutiSettings);
KILN_SUMMARY(SpawnFxEffectMutiAsset,
             "An effect spawn step that takes its path from a list, by the frame skin that the scripts name when the "
             "timeline is built.");
ZIB_STEP(CreateAndPlaySpineFrame, EffectFrameAssetBase,
         "Spawns an effect and plays an animation of its skeleton once it has loaded.");
ZIB_STEP(PassColorSpineLoadFrame, EffectFrameAssetBase,
         "Spawns the colour-pass skeleton in the skin of the room's colour, mirrored for seat 2.");
ZIB_STEP(DespawnFxEffectFrame, EffectFrameAssetBase, "Unloads every effect that the bound object owns.");
ZIB_STEP(DestoryOwnerEffFrame, EffectFrameAssetBase,
         "Unloads every effect that the bound object owns, and logs nothing when there is no object.");
ZIB_STEP(ChangeObjLayerFrame, EffectFrameAssetBase,
         "Lifts the bound object onto a sorting layer of its own, or drops it again.");

}  // namespace zib
