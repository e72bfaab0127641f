/*
 * Plays the card table's special-card effects as timeline steps, each a settings record plus a
 * behaviour that `StepAsset::CreatePlayable` fills with a copy of that record. On play a step
 * takes the current card, seat, colour or stack size from the table, then starts an effect, an
 * animator or a sound; some undo that in `OnStop`. An effect's object exists only once it has
 * loaded, so work on it waits for the load callback or for a later frame. The skip-all step must
 * play before the colour step, which recolours and unloads the effects whose ids it finds on the
 * blackboard.
 */
#include <algorithm>

#include "core/log/debugger.h"
#include "core/util/scene_object_ext.h"
#include "core/util/utilities.h"
#include "effects/sound/sound_group.h"
#include "effects/sound/sound_manager.h"
#include "effects/spine_manager.h"
#include "platform/animation/animator.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/tween/transform_tweens.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/table_step.h"

// The card table's steps that show what action and wild cards do: skip-all, super reverse, stacking, the colour choice
// and the shark's devour.

namespace zib {

using namespace kiln;

// The step reads these fields as its own members. They are a copy made when the behaviour is
// created, so a change made during play would not reach the asset.
struct PlaySkipAllEffectSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("EffectPath", &PlaySkipAllEffectSettings::EffectPath).Doc("The effect's template, by asset path.");
    }

    std::string EffectPath;
};

/// Sends one effect from the played card to the head of every seat still in the game, over the clip's length, and
/// leaves their ids on the blackboard for `StartChangeSkipAllColorFrame`.
class PlaySkipAllEffectFrame final : public TableStep<PlaySkipAllEffectSettings> {
    // With no last played card nothing is spawned and the blackboard key keeps what it held. With
    // a card but no seats, an empty list is published instead.
    void OnPlay() override {
        _duration = Duration();
        LogStart();
        const Handle<Card> card = Effects().GetLastPlayCard();
        if (!card) return;
        _startPos = card->GetGameObject().GetTransform().Position();
        const TableBlackboard::IntList seats = Context().Arg<TableBlackboard::IntList>(Name::AlivePlayerIdxList);
        auto ids = std::make_shared<std::vector<int>>();
        // A missing seat list counts as an empty one, so the loop is skipped and the list is still
        // published below.
        for (const int seat : seats ? *seats : std::vector<int>{}) {
            const Handle<GameObject> pivot = SeatPivot(Effects().PlayerHeadFxPivots, seat);
            if (!pivot) continue;
            // The callback runs once the effect has loaded, so it carries its own copies of the
            // start and the duration and tests the pivot again. The flight takes the full duration
            // counted from that moment, and aims at where the pivot is then, not where it was when
            // the step began.
            const int id = Spawn(EffectPath, pivot, Vector3(0), Vector3(0), Vector3(1), LayerDefine::UIFX,
                                 [from = _startPos, pivot, duration = static_cast<float>(_duration)](
                                     int, const Handle<GameObject>& effect) {
                                     if (!effect || !pivot) return;
                                     Transform& moved = effect->GetTransform();
                                     moved.SetPosition(from);
                                     TweenPosition(moved, pivot->GetTransform().Position(), duration);
                                 });
            // A seat without a pivot, or whose effect got no id, leaves no entry, so a position in
            // the list is not a seat number. Seats 1, 2 and 4 with no pivot for 2 give two ids,
            // for 1 and 4.
            if (id > 0) ids->push_back(id);
        }
        Context().SetArg(Name::PlaySkipAllEffectFrame_EffectInsListKey, std::move(ids));
    }

    Vector3 _startPos{};
    double _duration = 0;
};

struct StartChangeSkipAllColorSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("TriggerInterval", &StartChangeSkipAllColorSettings::TriggerInterval)
            .Doc("Milliseconds between two effects.");
    }

    /// Milliseconds between two effects.
    float TriggerInterval = 0;
};

/// Turns the skip-all effects to the chosen colour one after another, at most one a frame, and removes them when its
/// clip ends.
class StartChangeSkipAllColorFrame final : public TableStep<StartChangeSkipAllColorSettings> {
public:
    // Makes `CreatePlayable` ask the asset base's `CanCreatePlayable` first, where the base has
    // one; a refusal leaves the clip without a behaviour. It has to be public, as `StepAsset`
    // reads it from outside the class.
    static constexpr bool kConsultsCanCreate = true;

private:
    static constexpr AnimatorId kHasChoose = "HasChoose";
    static constexpr AnimatorId kColor = "Color";

    // Shares the list the skip-all step published rather than copying it. With no list the step
    // stays idle: the frame and stop hooks both return on the null pointer.
    void OnPlay() override {
        LogStart();
        _fxIdArray = Context().Arg<TableBlackboard::IntList>(Name::PlaySkipAllEffectFrame_EffectInsListKey);
        if (!_fxIdArray) return;
        _curIdx = 0;
        _startTS = Utilities::GetClientUTCTimeMillisecond();
        _color = Context().Arg<int>(Name::ColorType);
    }

    void OnProcessFrame(float) override {
        if (!_fxIdArray || _curIdx >= static_cast<int>(_fxIdArray->size())) return;
        // Each due time is counted from the start of the play, not from the effect before it, so a
        // delay does not push the later ones back. With an interval of 100 the entries are due at
        // 0, 100 and 200 ms; if the first finishes loading only at 250 ms, the other two follow in
        // the next two frames. Time comes from the client's clock, and the hook's own argument is
        // unused.
        const double due = _startTS + static_cast<double>(TriggerInterval * static_cast<float>(_curIdx));
        if (Utilities::GetClientUTCTimeMillisecond() < due) return;
        if (const int id = (*_fxIdArray)[static_cast<size_t>(_curIdx)]; id > 0) {
            // The manager may no longer know the id. The entry then has no animator to set and is
            // passed over, whereas an effect that is still loading holds back those behind it.
            const Ref<FXInstance> instance = FXEffectManager::Instance().GetFXInstance(id);
            // Still loading: its turn comes again next frame.
            if (instance && !instance->FXObject) return;
            if (const Handle<Animator> animator =
                    instance ? instance->FXObject->GetComponent<Animator>() : Handle<Animator>()) {
                // The colour goes in before the flag, so that the animator already has the right
                // colour when it learns that a choice was made.
                animator->SetInteger(kColor, _color);
                animator->SetBool(kHasChoose, true);
            }
        }
        ++_curIdx;
    }

    // Removes the effects that the skip-all step spawned, including those whose turn for the
    // colour never came. Emptying the field first makes a second stop return at once.
    void OnStop() override {
        if (!_fxIdArray) return;
        for (const int id : *std::exchange(_fxIdArray, nullptr)) {
            if (id > 0) FXEffectManager::Instance().UnloadFX(id);
        }
        // The ids are dead after the loop. Clearing the key keeps a later colour step from picking
        // them up when no new skip-all has played.
        Context().SetArg(Name::PlaySkipAllEffectFrame_EffectInsListKey, TableBlackboard::IntList());
    }

    TableBlackboard::IntList _fxIdArray;
    double _startTS = 0;
    int _curIdx = 0;
    int _color = 0;
};

struct PlayReboundEffectAnimSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayReboundEffectAnimSettings;
        // Describes the inherited field along with the record's own. `CreatePlayable` keeps scene
        // objects only for references among the stored fields, so without this
        // `Resolve(BindObject)` would find nothing.
        BindObjectField::Describe(type);
        type.Stored("EffectPath", &S::EffectPath)
            .Doc("The rebound effect's template, by asset path.")
            .Stored("PosOffset", &S::PosOffset)
            .Doc("From the bound object.");
    }

    std::string EffectPath;
    Vector3 PosOffset{};
};

/// Shows the super reverse's rebound effect turning toward the seat whose turn comes. It replaces the one before.
class PlayReboundEffectAnimFrame final : public TableStep<PlayReboundEffectAnimSettings> {
    void OnPlay() override {
        LogStart();
        const Handle<GameObject> parent = Context().Resolve(BindObject);
        if (!parent) return LogStepError("BindObject is null!");
        // The new id is reserved before the old effect is touched: when none is to be had, the
        // effect already on show stays.
        const int id = NewEffectId();
        if (id == 0) return;
        // The id lives on the blackboard, not in a member, because the effect outlasts its clip:
        // this step has no `OnStop`, and the next play, which may be another clip's, takes the
        // effect away. A value of 0 means there is none.
        if (int previous = Context().Arg<int>(Name::PlayReboundEffectFrame_EffectIns); previous != 0) {
            Unload(previous);
            Context().SetArg(Name::PlayReboundEffectFrame_EffectIns, 0);
        }
        const int seat = Context().Arg<int>(Name::NextTurnPlayerIdx);
        Debugger::LogFormat("[PlayReboundEffectAnimFrame] nextPlayIdx {0}", seat);
        static const std::string kTowards[] = {"Bottom", "Left", "Top", "Right"};
        // Seats count from 1, so seat 3 reads entry 2, "Top". A number outside 1 to 4, such as the
        // 0 of an absent key, falls back to "Left".
        const std::string& animation = seat >= 1 && seat <= 4 ? kTowards[seat - 1] : kTowards[1];
        // The key gets what `Load` returns, at once and not when the effect appears, so a
        // following play can replace an effect that is still loading. The callback holds its own
        // copy of the animation's name.
        Context().SetArg(Name::PlayReboundEffectFrame_EffectIns,
                         Load(id, EffectPath, parent, PosOffset, Vector3(0), Vector3(1), LayerDefine::UIFX,
                              [animation](int, const Handle<GameObject>& effect) {
                                  if (!effect) return;
                                  const Handle<GameObject> skeleton = effect->FindChild("Pivot/SuperReverse");
                                  if (skeleton)
                                      SpineManager::Spine_SG_PlayAnimation(skeleton.Get(), animation, 0, false, 0);
                              }));
    }
};

struct PlayStackingEffectSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayStackingEffectSettings;
        BindObjectField::Describe(type);
        type.Stored("PosOffset", &S::PosOffset)
            .Doc("From the bound object.")
            .Stored("StackingCtZoon", &S::StackingCtZoon)
            .Doc("The largest stack of each zone, ascending; the zone's effect is the same entry of `FxPathesByZoon`.")
            .Stored("FxPathesByZoon", &S::FxPathesByZoon)
            .Doc("The effects' templates by zone, by asset path.");
    }

    Vector3 PosOffset{};
    /// The largest stack of each zone, ascending; the zone's effect is the same entry of `FxPathesByZoon`.
    std::vector<int32_t> StackingCtZoon;
    std::vector<std::string> FxPathesByZoon;
};

/// Shows the size of a stack of draw cards, with an effect that grows by zones of stack sizes.
class PlayStackingEffectFrame final : public TableStep<PlayStackingEffectSettings> {
    void OnPlay() override {
        const Handle<GameObject> parent = Context().Resolve(BindObject);
        if (!parent) return LogStepError("BindObject is null!");
        LogStart();
        // A play outside stacking is normal, so it ends here without an error.
        if (!Context().Arg<bool>(Name::IsStacking)) return;
        const int count = Context().Arg<int>(Name::StackCount);
        // Each bound belongs to its own zone. With bounds 3, 6 and 10, a stack of 3 gives index 0,
        // 4 gives index 1, and 11 finds no zone and is logged below.
        const auto zone = std::ranges::find_if(StackingCtZoon, [count](int32_t most) { return most >= count; });
        const auto index = static_cast<size_t>(zone - StackingCtZoon.begin());
        // The two lists are authored apart and may differ in length. The end of the zones, a
        // missing path and an empty path are all refused before the path is used.
        if (zone == StackingCtZoon.end() || index >= FxPathesByZoon.size() || FxPathesByZoon[index].empty()) {
            return LogStepError(Format("Cannt find fxPath! StackCount={0}", count));
        }
        _fxInstanceId =
            Spawn(FxPathesByZoon[index], parent, PosOffset, Vector3(0), Vector3(1), LayerDefine::UIFX,
                  [count](int, const Handle<GameObject>& effect) {
                      if (!effect) return;
                      const auto text =
                          SceneObjectExt::GetComponentAtPath(effect->GetTransform(), TypeOf<Text>(), "Text").As<Text>();
                      // The label stops at "+99", while the zone is still chosen by the full
                      // count. An effect without a `Text` child is shown without a number.
                      if (text) text->SetText(Format("+{0}", std::min(count, 99)));
                  });
    }

    void OnStop() override { Unload(_fxInstanceId); }

    int _fxInstanceId = 0;
};

// The step has nothing to author, but the record is still needed: `StepAsset` derives from it and
// calls its `Describe`.
struct StartChooseColorAnimSettings {
    template <class T>
    static void Describe(Class<T>&) {}
};

/// Starts the colour choice's animation in the chosen colour.
class StartChooseColorAnimFrame final : public TableStep<StartChooseColorAnimSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    static constexpr AnimatorId kSelectedColor = "SelectedColor";
    static constexpr AnimatorId kChooseColor = "ChooseColor";

    void OnPlay() override {
        LogStart();
        const Handle<GameObject>& pivot = Effects().ChooseColorFxPivot;
        // A missing pivot and a pivot without an animator end the same way, in the warning below.
        const Handle<Animator> animator = pivot ? pivot->GetComponentInChildren<Animator>() : Handle<Animator>();
        if (!animator) return Debugger::LogWarning("[StartChooseColorAnimFrame]Fail: cannt find animator!");
        // The colour is set before the trigger, so the animation that the trigger starts finds the
        // new colour and not the one from an earlier choice.
        animator->SetInteger(kSelectedColor, Context().Arg<int>(Name::ColorType));
        animator->SetTrigger(kChooseColor);
    }
};

struct PlayChooseColorSoundSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayChooseColorSoundSettings;
        type.Stored("SoundPathByColor", &S::SoundPathByColor)
            .Doc("By colour, 1 first: the sound of each chosen colour.")
            .Stored("Priority", &S::Priority)
            .Doc("Decides which sound gives way when the group is full.")
            .Stored("IsLoop", &S::IsLoop)
            .Doc("The sound starts again at its end.")
            .Stored("Volume", &S::Volume)
            .Doc("From 0, silent, to 1.")
            .Stored("AutoDestroy", &S::AutoDestroy)
            .Doc("The clip's end stops the sound.");
    }

    std::vector<std::string> SoundPathByColor;
    SoundManager::SoundEventPriority Priority = SoundManager::SoundEventPriority::NORMAL;
    bool IsLoop = false;
    float Volume = 0;
    bool AutoDestroy = false;
};

/// Plays the sound of the chosen colour; with `AutoDestroy` its clip's end stops it.
class PlayChooseColorSoundFrame final : public TableStep<PlayChooseColorSoundSettings> {
    void OnPlay() override {
        LogStart();
        // Read from the key `ChooseColor`, whereas the animation steps above read `ColorType`. An
        // absent key gives 0, which the range test refuses.
        const int colour = Context().Arg<int>(Name::ChooseColor);
        const int count = static_cast<int>(SoundPathByColor.size());
        if (colour < 1 || colour > count) {
            return Debugger::LogErrorFormat("PlayChooseColorSoundFrame Error, color:{0}, cfgLen:{1}", colour, count);
        }
        // Colours start at 1 and the list at 0, so colour 1 plays the first path. With four paths,
        // colours 1 to 4 pass the test above and 5 is logged.
        _soundId = SoundManager::freeSoundGroup().Play2DSound(static_cast<int>(SoundManager::SoundType::SFX),
                                                              SoundPathByColor[static_cast<size_t>(colour - 1)],
                                                              static_cast<int>(Priority), IsLoop, {}, Volume, false);
        m_HasSound = true;
    }

    void OnStop() override {
        // Without `AutoDestroy` the sound is left to run past the clip, and this step does not
        // stop it.
        if (!AutoDestroy || !m_HasSound) return;
        m_HasSound = false;
        SoundManager::freeSoundGroup().StopSound(_soundId);
    }

    /// As the sound manager answered: a failed play's code is kept, and stopped, like a handle.
    int _soundId = 0;
    // Tells whether a play reached the sound manager. `_soundId` cannot tell, because it keeps
    // whatever the manager answered, failure codes included.
    bool m_HasSound = false;
};

struct DevourMidSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        BindObjectField::Describe(type);
        type.Stored("isWater", &DevourMidSettings::isWater)
            .Doc("The shark comes in with a splash; else its fin comes in on land.")
            .Stored("FxPath", &DevourMidSettings::FxPath)
            .Doc("The shark's template, by asset path.");
    }

    bool isWater = false;
    std::string FxPath;
};

/// Shows the shark that devours the middle pile: its fin comes in on land, and swims on when the clip ends; in water it
/// comes in with a splash, which the clip's end removes. The shark itself stays.
class DevourMidFrame final : public TableStep<DevourMidSettings> {
    static constexpr char kSplashPath[] = "Assets/Res/Fx/ZibPlay/Shark/Prefab/SharkFx_In.prefab";
    static constexpr AnimatorId kIn = "In";

    void OnPlay() override {
        const Handle<GameObject> parent = Context().Resolve(BindObject);
        if (!parent) return LogStepError("BindObject is null!");
        // The callback holds a reference to the behaviour, which keeps it alive until the load
        // ends. The id that `Spawn` returns is not kept, as this step never unloads the shark.
        Spawn(FxPath, parent, Vector3(0), Vector3(0), Vector3(1), LayerDefine::UIFX,
              [self = Ref<DevourMidFrame>(this)](int, const Handle<GameObject>& shark) { self->OnShark(shark); });
    }

    void OnShark(const Handle<GameObject>& shark) {
        if (!shark) return;
        // Kept for `OnStop`, and set only by a successful load: if the shark has not appeared when
        // the clip ends, there is nothing to switch to swimming.
        fxObj = shark;
        if (!isWater) return SpineManager::Spine_SG_PlayAnimation(shark.Get(), "SharkFin_In", 0, false, 0);
        // The splash hangs on a child of the shark's template. If that child is missing, the error
        // is logged and the shark still makes its entrance below.
        if (const Handle<GameObject> splash = shark->FindChild("BaseFxPivot/Fx")) {
            sharkInId = Spawn(kSplashPath, splash, Vector3(0));
        } else {
            LogStepError("the shark has no BaseFxPivot/Fx");
        }
        if (const Handle<Animator> animator = shark->GetComponent<Animator>()) animator->SetTrigger(kIn);
    }

    // On land the shark changes to its swimming animation; in water only the splash is unloaded.
    void OnStop() override {
        if (!fxObj) return;
        if (!isWater) return SpineManager::Spine_SG_PlayAnimation(fxObj.Get(), "Swim", 0, true, 0);
        Unload(sharkInId);
    }

    Handle<GameObject> fxObj;
    int sharkInId = 0;
};

// Each registration also defines the asset type, here `PlaySkipAllEffectFrameAsset`, and gives the
// text to both the behaviour and the asset. The texts repeat the class comments above, so a change
// in behaviour means changing both.
ZIB_STEP(PlaySkipAllEffectFrame, GameplayFrameAssetBase,
         "Sends one effect from the played card to the head of every seat still in the game, over the clip's length, "
         "and leaves their ids on the blackboard for `StartChangeSkipAllColorFrame`.");
ZIB_STEP(StartChangeSkipAllColorFrame, GameplayFrameAssetBase,
         "Turns the skip-all effects to the chosen colour one after another, at most one a frame, and removes them "
         "when its clip ends.");
ZIB_STEP(
    PlayReboundEffectAnimFrame, GameplayFrameAssetBase,
    "Shows the super reverse's rebound effect turning toward the seat whose turn comes. It replaces the one before.");
ZIB_STEP(PlayStackingEffectFrame, GameplayFrameAssetBase,
         "Shows the size of a stack of draw cards, with an effect that grows by zones of stack sizes.");
ZIB_STEP(StartChooseColorAnimFrame, GameplayFrameAssetBase,
         "Starts the colour choice's animation in the chosen colour.");
ZIB_STEP(PlayChooseColorSoundFrame, GameplayFrameAssetBase,
         "Plays the sound of the chosen colour; with `AutoDestroy` its clip's end stops it.");
ZIB_STEP(DevourMidFrame, GameplayFrameAssetBase,
         "Shows the shark that devours the middle pile: its fin comes in on land, and swims on when the clip ends; in "
         "water it comes in with a splash, which the clip's end removes. The shark itself stays.");

}  // namespace zib
