#include "core/log/debugger.h"
#include "effects/spine_manager.h"
#include "platform/toolkit/graphics/text.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/table_step.h"
#include "widgets/tween/twyn_ext.h"

// The card table's steps of the clown trap on a draw pile, and of drawing from a trapped pile.

namespace zib {

using namespace kiln;

/// A step at one draw pile: the pile of the next player in the diving course, where each seat has its own, and else the
/// common pile, 1. The clown effects are kept by pile on the blackboard, and so are the trap counts.
template <class Settings>
class PileStep : public TableStep<Settings> {
protected:
    static constexpr int kPiles = 4;

    /// The pile's number; 0, with an error, when the next player names no pile.
    int Pile() const {
        if (!CardTableMgr::Current().IsDiveCourse) return 1;
        const int pile = this->Context().template Arg<int>(EffectArgName::NextPlayerIdx);
        if (pile >= 1 && pile <= kPiles) return pile;
        this->LogStepError(Format("pile {0} is out of range!", pile));
        return 0;
    }

    /// A list by pile from the blackboard; four zeros for one that is missing or empty.
    TableBlackboard::IntList PileList(std::string_view key) const {
        TableBlackboard::IntList list = this->Context().template Arg<TableBlackboard::IntList>(key);
        if (!list || list->empty()) list = std::make_shared<std::vector<int>>(kPiles);
        return list;
    }

    /// The clown list's entry of the pile, or null with an error when the list is too short.
    int* Clown(const TableBlackboard::IntList& clowns, int pile) const { return this->Numbered(*clowns, pile, "pile"); }
};

struct SpawnClownEffectSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        BindObjectField::Describe(type);
        type.Stored("EffectPath", &SpawnClownEffectSettings::EffectPath)
            .Doc("The clown effect's template, by asset path.");
    }

    std::string EffectPath;
};

/// Places the clown on the pile, where `BindObject` is, in place of the clown that was there.
class SpawnClownEffectFrame final : public PileStep<SpawnClownEffectSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override {
        LogStart();
        const int pile = Pile();
        if (pile == 0) return;
        const Handle<RectTransform> parent = CardTableMgr::Current().GetCardDivePipeTrans(pile);
        const Handle<GameObject> place = Context().Resolve(BindObject);
        if (!parent || !place) return LogStepError("BindObject is null!");
        const Vector3 position = parent->InverseTransformPoint(place->GetTransform().Position());
        const int id = NewEffectId();
        if (id == 0) return;
        const TableBlackboard::IntList clowns = PileList(Name::PlayClownEffectFrame_EffectIns);
        int* clown = Clown(clowns, pile);
        if (!clown) return;
        Unload(*clown);
        *clown = Load(id, EffectPath, Handle<GameObject>(parent->GetGameObject()), position, Vector3(0),
                      Vector3(pile == 1 ? 1.0f : 0.8f), LayerDefine::UIFX, [](int, const Handle<GameObject>&) {});
        Context().SetArg(Name::PlayClownEffectFrame_EffectIns, clowns);
    }
};

struct PlayClownEffectAnimSettings : SkeletonAnimationFields {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayClownEffectAnimSettings;
        SkeletonAnimationFields::Describe(type);
        type.Stored("AutoDestroy", &S::AutoDestroy)
            .Doc("The clip's end removes the clown.")
            .Stored("FxWithAnimPath", &S::FxWithAnimPath)
            .Doc("Authored, and not read: the clown's skeleton is always at \"Pivot/ClownBox\".");
    }

    /// The clip's end removes the clown.
    bool AutoDestroy = false;
    /// Authored, and not read: the clown's skeleton is always at "Pivot/ClownBox".
    std::string FxWithAnimPath;
};

/// Plays an animation of the pile's clown; with `AutoDestroy` its clip's end removes the clown.
class PlayClownEffectAnimFrame final : public PileStep<PlayClownEffectAnimSettings> {
    void OnPlay() override {
        LogStart();
        const int pile = Pile();
        if (pile == 0) return;
        const TableBlackboard::IntList clowns = PileList(Name::PlayClownEffectFrame_EffectIns);
        const int* clown = Clown(clowns, pile);
        if (!clown) return;
        if (*clown == 0) return Debugger::LogError("[PlayClownEffectAnimFrame]error: cannot found clown effect");
        const Handle<GameObject> effect = EffectObject(*clown);
        if (!effect) return;
        if (const Handle<GameObject> box = effect->FindChild("Pivot/ClownBox")) {
            SpineManager::Spine_SG_PlayAnimation(box.Get(), AnimationName, TrackIndex, IsLoop, MixDuration);
        }
        _isStarted = true;
    }

    void OnStop() override {
        if (!AutoDestroy || !_isStarted) return;
        _isStarted = false;
        const int pile = Pile();
        if (pile == 0) return;
        const TableBlackboard::IntList clowns = PileList(Name::PlayClownEffectFrame_EffectIns);
        int* clown = Clown(clowns, pile);
        if (!clown || *clown == 0) return;
        Unload(*clown);
        Context().SetArg(Name::PlayClownEffectFrame_EffectIns, clowns);
    }

    bool _isStarted = false;
};

struct MoveClownEffect2PipeSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("TargetPos", &MoveClownEffect2PipeSettings::TargetPos).Doc("By pile, the clown's anchored place.");
    }

    /// By pile, the clown's anchored place.
    std::vector<Vector3> TargetPos;
};

/// Moves the pile's clown to its place at the pile over the clip's length.
class MoveClownEffect2PipeFrame final : public PileStep<MoveClownEffect2PipeSettings> {
    void OnPlay() override {
        const double duration = Duration();
        LogStart();
        const int pile = Pile();
        if (pile == 0) return;
        const TableBlackboard::IntList clowns = PileList(Name::PlayClownEffectFrame_EffectIns);
        const int* clown = Clown(clowns, pile);
        if (!clown) return;
        if (*clown == 0) return Debugger::LogError("[MoveClownEffect2PipeFrame]error: cannot found clown effect");
        Vector3 target(-43, 86, 0);
        if (!CardTableMgr::Current().IsDiveCourse || pile != 1) {
            const Vector3* authored = Numbered(TargetPos, pile, "pile");
            if (!authored) return;
            target = *authored;
        }
        const Handle<GameObject> effect = EffectObject(*clown);
        if (!effect) return;
        if (RectTransform* rect = effect->FindRectTransform()) {
            TwynExt::DOAnchorMove(*rect, Vector2(target), static_cast<float>(duration));
        }
    }
};

struct UpdateClownStackCtSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = UpdateClownStackCtSettings;
        type.Stored("BindCtTagRoot", &S::BindCtTagRoot)
            .Doc("Authored, and not read: the table has each pile's marker.")
            .Stored("BindCtTagText", &S::BindCtTagText)
            .Doc("Authored, and not read: the table has each pile's marker text.")
            .Stored("ClownTrapCt", &S::ClownTrapCt)
            .Doc("Traps that make one step of the multiplier; 0 shows none.")
            .Stored("ForceHide", &S::ForceHide)
            .Doc("Hides the marker whatever the count.");
    }

    /// Authored, and not read: the table has each pile's marker.
    ExposedReference BindCtTagRoot;
    ExposedReference BindCtTagText;
    /// Traps that make one step of the multiplier.
    int32_t ClownTrapCt = 3;
    bool ForceHide = false;
};

/// Shows the pile's clown marker with its multiplier from two steps on, and hides it below.
class UpdateClownStackCtFrame final : public PileStep<UpdateClownStackCtSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override {
        LogStart();
        const int pile = Pile();
        if (pile == 0) return;
        const int* traps = Numbered(*PileList(Name::PipeTrapCt), pile, "pile");
        if (!traps) return;
        const int steps = ClownTrapCt == 0 ? 0 : *traps / ClownTrapCt;
        const CardTableMgr& table = CardTableMgr::Current();
        const Handle<GameObject> marker = table.GetCardDiveClownGo(pile);
        if (!marker) return LogStepError("the pile has no clown marker");
        if (steps >= 2 && !ForceHide) {
            if (const Handle<Text> text = table.GetCardDiveClownTxt(pile)) text->SetText(Format("X{0}", steps));
            marker->GetTransform().SetLocalScale(Vector3(1));
        } else {
            marker->GetTransform().SetLocalScale(Vector3(0));
        }
    }
};

struct PlayClownAddCardEffectSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayClownAddCardEffectSettings;
        type.Stored("FxPath", &S::FxPath)
            .Doc("The effect's template, by asset path.")
            .Stored("PosOffset", &S::PosOffset)
            .Doc("From the pile's anchor.")
            .Stored("Rotation", &S::Rotation)
            .Doc("Euler angles in degrees.")
            .Stored("Scale", &S::Scale)
            .Doc("The effect's local scale.")
            .Stored("Layer", &S::Layer)
            .Doc("The engine layer given to the effect and its children; 0 keeps the template's.")
            .Stored("AutoDestroy", &S::AutoDestroy)
            .Doc("The clip's end unloads the effect.")
            .Stored("NeedCachFxID", &S::NeedCachFxID)
            .Doc("Publishes the effect's id under \"PlayEffectFrame_EffectIns\", for `PlayEffectSpineAnimFrame`.")
            .Stored("PauseClearCache", &S::PauseClearCache)
            .Doc("With `NeedCachFxID` and `AutoDestroy`, the clip's end sets that key back to 0.");
    }

    std::string FxPath;
    Vector3 PosOffset{};
    Vector3 Rotation{};
    Vector3 Scale{1, 1, 1};
    CustomLayerField Layer;
    bool AutoDestroy = true;
    /// Publishes the effect's id under "PlayEffectFrame_EffectIns", for `PlayEffectSpineAnimFrame`.
    bool NeedCachFxID = false;
    /// With both, the clip's end takes the published id back.
    bool PauseClearCache = false;
};

/// Shows an effect at the pile's anchor when cards are drawn from it.
class PlayClownAddCardEffectFrame final : public PileStep<PlayClownAddCardEffectSettings> {
    void OnPlay() override {
        LogStart();
        const int pile = Pile();
        if (pile == 0) return;
        const Handle<RectTransform> anchor = CardTableMgr::Current().GetCardPipeAnchorTrans(pile);
        if (!anchor) return LogStepError("the pile has no anchor");
        _fxInstanceId =
            Spawn(FxPath, Handle<GameObject>(anchor->GetGameObject()), PosOffset, Rotation, Scale, Layer._layer);
        if (_fxInstanceId != 0 && NeedCachFxID) Context().SetArg(Name::PlayEffectFrame_EffectIns, _fxInstanceId);
    }

    void OnStop() override {
        if (!AutoDestroy || _fxInstanceId == 0) return;
        Unload(_fxInstanceId);
        if (NeedCachFxID && PauseClearCache) Context().SetArg(Name::PlayEffectFrame_EffectIns, 0);
    }

    int _fxInstanceId = 0;
};

struct PlayEffectSpineAnimSettings : SkeletonAnimationFields {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayEffectSpineAnimSettings;
        SkeletonAnimationFields::Describe(type);
        type.Stored("AutoDestory", &S::AutoDestory)
            .Doc("The clip's end unloads the effect and clears its published id.")
            .Stored("FxWithAnimPath", &S::FxWithAnimPath)
            .Doc("The skeleton's child in the effect, by path; \"Pivot/Spine\" when empty.");
    }

    /// The clip's end removes the effect.
    bool AutoDestory = false;
    /// The skeleton's child in the effect; "Pivot/Spine" when empty.
    std::string FxWithAnimPath;
};

/// Plays a skeleton animation on the effect published on the blackboard under "PlayEffectFrame_EffectIns".
class PlayEffectSpineAnimFrame final : public TableStep<PlayEffectSpineAnimSettings> {
    void OnPlay() override {
        LogStart();
        const int id = Context().Arg<int>(Name::PlayEffectFrame_EffectIns);
        if (id == 0) return Debugger::LogError("[PlayEffectSpineAnimFrame]error: cannot found spine effect");
        const Handle<GameObject> effect = EffectObject(id);
        if (!effect) return;
        if (const Handle<GameObject> skeleton =
                effect->FindChild(FxWithAnimPath.empty() ? std::string_view("Pivot/Spine") : FxWithAnimPath)) {
            SpineManager::Spine_SG_PlayAnimation(skeleton.Get(), AnimationName, TrackIndex, IsLoop, MixDuration);
        }
        _isStarted = true;
    }

    void OnStop() override {
        if (!AutoDestory || !_isStarted) return;
        _isStarted = false;
        if (int id = Context().Arg<int>(Name::PlayEffectFrame_EffectIns); id != 0) {
            Unload(id);
            Context().SetArg(Name::PlayEffectFrame_EffectIns, 0);
        }
    }

    bool _isStarted = false;
};

ZIB_STEP(SpawnClownEffectFrame, GameplayFrameAssetBase,
         "Places the clown on the pile, where `BindObject` is, in place of the clown that was there.");
ZIB_STEP(PlayClownEffectAnimFrame, GameplayFrameAssetBase,
         "Plays an animation of the pile's clown; with `AutoDestroy` its clip's end removes the clown.");
ZIB_STEP(MoveClownEffect2PipeFrame, GameplayFrameAssetBase,
         "Moves the pile's clown to its place at the pile over the clip's length.");
ZIB_STEP(UpdateClownStackCtFrame, GameplayFrameAssetBase,
         "Shows the pile's clown marker with its multiplier from two steps on, and hides it below.");
ZIB_STEP(PlayClownAddCardEffectFrame, GameplayFrameAssetBase,
         "Shows an effect at the pile's anchor when cards are drawn from it.");
ZIB_STEP(PlayEffectSpineAnimFrame, GameplayFrameAssetBase,
         "Plays a skeleton animation on the effect published on the blackboard under \"PlayEffectFrame_EffectIns\".");

}  // namespace zib
