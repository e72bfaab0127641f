#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "effects/fx/fx_effect_manager.h"
#include "platform/base/async/routine.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "platform/timeline/playable_director.h"
#include "sequencing/steps/fields.h"
#include "table/card_table_mgr.h"

namespace zib {

/// What a step reaches beyond its own settings: the scene objects its clip names, the director that plays it, where its
/// routines run, and the table's gateway to the scripts.
class StepContext {
public:
    StepContext() = default;
    explicit StepContext(const kiln::Handle<kiln::PlayableDirector>& director) : m_Director(director) {}

    /// The object that the reference named when the timeline was built; null for an unbound one.
    kiln::Handle<kiln::GameObject> Resolve(const kiln::ExposedReference& reference) const;
    /// Taken once, when the behaviour is made: later changes to the director's table reach the next play only.
    void Keep(const kiln::ExposedReference& reference);

    const kiln::Handle<kiln::PlayableDirector>& Director() const { return m_Director; }

    /// The card table's query channel, in its forms: (name), (name, int), (name, int, int), (name, int, int, text),
    /// (name, int, text) and (name, table). False while the scripts have registered no gateway.
    template <class... Args>
    bool Call(const std::string& name, const Args&... arguments) const {
        return CardTableMgr::CallLuaGameplayInterface(name, arguments...);
    }
    /// The empty text while the scripts have registered no gateway.
    std::string CallAndRet(const std::string& name, int argument) const {
        return CardTableMgr::CallLuaGameplayInterfaceAndRet(name, argument);
    }
    /// The answer read as a decimal number, blanks and a sign allowed; 0 when it is none.
    int CallAndRetInt(const std::string& name, int argument) const;

    /// The table's blackboard, by the keys of `EffectArgName`: an absent key reads 0, false or null; lists and records
    /// are shared, so a change made through one is what later readers get. Both throw when there is no table, or the
    /// key holds another kind; the timeline player logs that and the hook ends there, so the step is skipped and the
    /// timeline goes on.
    template <class T>
    T Arg(std::string_view key) const {
        return CardTableMgr::GetTimelineArg<T>(key);
    }
    template <class T>
    void SetArg(std::string_view key, T value) const {
        CardTableMgr::SetTimelineArg(key, std::move(value));
    }

private:
    kiln::Handle<kiln::PlayableDirector> m_Director;
    kiln::TextMap<kiln::Handle<kiln::GameObject>> m_References;
};

/// The half of a step that plays: the timeline player's hooks, with the context, routines that end with the play, and
/// the log lines every step writes under its class name.
class StepBehaviour : public kiln::PlayableBehaviour {
public:
    /// A kind of a family whose asset base has `CanCreatePlayable` sets this to ask it before making the behaviour.
    static constexpr bool kConsultsCanCreate = false;

    const StepContext& Context() const { return m_Context; }
    /// The object the step acts on in the current play: its authored `BindObject`, or the child that
    /// `ResolveObjPath` found under it. Null for a kind without one.
    const kiln::Handle<kiln::GameObject>& Bound() const { return m_Bound; }

    /// "[Name] Error: {what}" at the error level.
    void LogStepError(std::string_view what) const;
    /// True when `index` is in [0, count); else logs "[Name] Error: {what} {index} is out of range!" and the step
    /// skips what the index was for. Indices from content and from the scripts pass through here.
    bool InRange(int index, size_t count, std::string_view what) const;

protected:
    /// Runs when the behaviour has its settings and context, before any create hook: work whose answer holds for the
    /// whole play. False leaves the clip without a behaviour, so that it does nothing.
    virtual bool OnBuild() { return true; }

    /// Runs the routine on the playing director. It is stopped when the play is over, so it may use `this` freely.
    kiln::RoutineHandle Host(const kiln::Routine& routine);

    /// "[Name] Start {duration}" at the info level.
    void LogStart() const;
    std::string Name() const;

    /// Makes `Bound()` the child at `path` under `authored`, or `authored` itself for the empty path. Each play starts
    /// again from the authored object, so a replay finds the same child. False, with the step's error logged and no
    /// bound object, when the path names no child; an absent `authored` stays absent for the step to report.
    bool ResolveObjPath(const kiln::Handle<kiln::GameObject>& authored, std::string_view path);

    /// The effect spawn routine: with no bound object logs "Error: BindObject is null!", with no new effect id
    /// "Error: GetNewInstanceId Fail!", and spawns nothing; else loads `FxPath` under the bound object, which owns it.
    /// Returns the effect manager's answer (0 when it refused the id), or nothing when it stopped before the load.
    /// `OnEffectLoaded` hears of the object when it has loaded, the behaviour kept alive until then.
    std::optional<int> LoadEffect(const SpawnFields& fields, kiln::Vector3 scale);
    /// Runs when an effect of `LoadEffect` exists; not after a failed load.
    virtual void OnEffectLoaded(int /*id*/, const kiln::Handle<kiln::GameObject>& /*effect*/) {}

    /// Stops the hosted routines. A kind that overrides it calls this too.
    void OnGraphStop() override;

    ~StepBehaviour() override;

private:
    template <class Kind, class Base, class Authored>
    friend class StepAsset;

    StepContext m_Context;
    kiln::Handle<kiln::GameObject> m_Bound;
    std::vector<kiln::RoutineHandle> m_Routines;
};

/// A step kind's behaviour: its settings record, whose fields it reads as its own, and its hooks.
///
///     struct ShakeSettings {
///         template <class T> static void Describe(kiln::Class<T>& type) { type.Stored("Strength",
///         &ShakeSettings::Strength); } float Strength = 1;
///     };
///     class CameraShakeFrame final : public zib::Step<ShakeSettings> { void OnPlay() override; };
///     ZIB_STEP(CameraShakeFrame, EffectFrameAssetBase);
template <class Settings>
class Step : public StepBehaviour, public Settings {
public:
    using SettingsType = Settings;

protected:
    /// For a kind with `BindFields`: the authored object, or the child at `ObjPath` under it. Call it first in play.
    bool ResolveObjPath()
        requires std::is_base_of_v<BindFields, Settings>
    {
        return StepBehaviour::ResolveObjPath(Context().Resolve(this->BindObject), this->ObjPath);
    }
};

/// A kind that spawns one effect with the shared routine, from its `SpawnFields`, and whose undo unloads it when
/// `AutoDestroy` is set. The effect's id is kept in `_fxInstanceId` (0 for none).
///
///     void OnPlay() override {
///         if (!ResolveObjPath()) return;
///         LogStart();
///         Spawn();
///     }
template <class Settings>
    requires std::is_base_of_v<SpawnFields, Settings>
class SpawnStep : public Step<Settings> {
protected:
    /// The spawn routine: the id it holds now (0 when the manager refused it), or nothing when it loaded nothing.
    /// `scale` replaces the authored one for this load.
    std::optional<int> Spawn() { return Spawn(this->Scale); }
    std::optional<int> Spawn(kiln::Vector3 scale) {
        const std::optional<int> id = this->LoadEffect(*this, scale);
        if (id) _fxInstanceId = *id;
        return id;
    }

    /// Unloads the spawned effect when `AutoDestroy` is set and an effect is held. True when it did.
    bool UndoSpawn() {
        if (!this->AutoDestroy || _fxInstanceId == 0) return false;
        FXEffectManager::Instance().UnloadFX(std::exchange(_fxInstanceId, 0));
        return true;
    }

    void OnStop() override { UndoSpawn(); }

    int _fxInstanceId = 0;
};

/// The authored half of a step kind: the settings record as stored fields, nothing more. Making the behaviour copies
/// them, keeps the scene objects their exposed references name (`BindObject` becomes `Bound()`), turns an unset
/// `EaseMode` into linear, and asks the behaviour's `OnBuild`.
///
/// A kind made by several assets gives each its own `Authored` record, derived from the kind's settings: it describes
/// the fields that asset stores, and its `Configure(Kind&, const StepContext&) const` does that asset's build-time
/// work on the behaviour after the copy (`ZIB_STEP_ASSET`).
template <class Kind, class Base = kiln::PlayableAsset, class Authored = typename Kind::SettingsType>
class StepAsset final : public Base, public Authored {
public:
    using Settings = typename Kind::SettingsType;
    static_assert(std::is_base_of_v<Settings, Authored>, "an asset stores at least its kind's settings");

    static void Describe(kiln::Class<StepAsset>& type) { Authored::Describe(type); }

    kiln::Ref<kiln::PlayableBehaviour> CreatePlayable(kiln::PlayableDirector& director) override {
        if constexpr (requires(const Base& base) { base.CanCreatePlayable(); }) {
            if (Kind::kConsultsCanCreate && !this->CanCreatePlayable()) return nullptr;
        }
        const kiln::Ref<Kind> behaviour = kiln::Make<Kind>();
        static_cast<Settings&>(*behaviour) = static_cast<const Settings&>(*this);
        if constexpr (requires { behaviour->EaseMode = kiln::Ease::Linear; }) {
            if (behaviour->EaseMode == kiln::Ease::Unset) behaviour->EaseMode = kiln::Ease::Linear;
        }
        StepBehaviour& step = *behaviour;
        step.m_Context = StepContext(kiln::Handle<kiln::PlayableDirector>(&director));
        for (const kiln::Member* field : kiln::TypeInfo::Of(*this).StoredFields()) {
            if (field->shape != &kiln::shapeOf<kiln::ExposedReference>) continue;
            step.m_Context.Keep(*static_cast<const kiln::ExposedReference*>(field->AddressIn(Self())));
        }
        if constexpr (requires { step.m_Context.Resolve(behaviour->BindObject); }) {
            step.m_Bound = step.m_Context.Resolve(behaviour->BindObject);
        }
        if constexpr (requires(const Authored& authored) { authored.Configure(*behaviour, step.m_Context); }) {
            static_cast<const Authored&>(*this).Configure(*behaviour, step.m_Context);
        }
        if (!step.OnBuild()) return nullptr;
        return behaviour;
    }

private:
    void* Self() { return this; }
};

}  // namespace zib

namespace zib {

/// Gives a step kind and its asset the line that the reference shows for them.
template <class Kind, class Asset>
bool SummarizeStep(const char* summary) {
    kiln::Class<Kind>().Summary(summary);
    kiln::Class<Asset>().Summary(summary);
    return true;
}

}  // namespace zib

/// Registers a step kind: its behaviour under its own name and its asset under that name with "Asset" after it, derived
/// from the family's asset base. A summary may follow: what the step does when it plays, in a line.
#define ZIB_STEP(Kind, AssetBase, ...)                     \
    KILN_CLASS(Kind);                                      \
    using Kind##Asset = ::zib::StepAsset<Kind, AssetBase>; \
    KILN_CLASS(Kind##Asset, AssetBase)                     \
    __VA_OPT__(; KILN_REGISTRATION = ::zib::SummarizeStep<Kind, Kind##Asset>(__VA_ARGS__))

/// Registers a further asset of a registered kind, storing the `Authored` record.
#define ZIB_STEP_ASSET(Asset, Kind, AssetBase, Authored)       \
    using Asset = ::zib::StepAsset<Kind, AssetBase, Authored>; \
    KILN_CLASS(Asset, AssetBase)
