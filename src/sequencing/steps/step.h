#pragma once

#include <string>

#include "platform/base/async/routine.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "platform/timeline/playable_director.h"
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

protected:
    /// Runs when the behaviour has its settings and context, before any create hook: work whose answer holds for the
    /// whole play. False leaves the clip without a behaviour, so that it does nothing.
    virtual bool OnBuild() { return true; }

    /// Runs the routine on the playing director. It is stopped when the play is over, so it may use `this` freely.
    kiln::RoutineHandle Host(const kiln::Routine& routine);

    /// "[Name] Start {duration}" at the info level.
    void LogStart() const;
    /// "[Name] Error: {what}" at the error level.
    void LogStepError(std::string_view what) const;
    std::string Name() const;

    /// Stops the hosted routines. A kind that overrides it calls this too.
    void OnGraphStop() override;

    ~StepBehaviour() override;

private:
    template <class Kind, class Base>
    friend class StepAsset;

    StepContext m_Context;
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
};

/// The authored half of a step kind: the settings record as stored fields, nothing more. Making the behaviour copies
/// them, keeps the scene objects their exposed references name, and asks the behaviour's `OnBuild`.
template <class Kind, class Base = kiln::PlayableAsset>
class StepAsset final : public Base, public Kind::SettingsType {
public:
    using Settings = typename Kind::SettingsType;

    static void Describe(kiln::Class<StepAsset>& type) { Settings::Describe(type); }

    kiln::Ref<kiln::PlayableBehaviour> CreatePlayable(kiln::PlayableDirector& director) override {
        if constexpr (requires(const Base& base) { base.CanCreatePlayable(); }) {
            if (Kind::kConsultsCanCreate && !this->CanCreatePlayable()) return nullptr;
        }
        const kiln::Ref<Kind> behaviour = kiln::Make<Kind>();
        static_cast<Settings&>(*behaviour) = static_cast<const Settings&>(*this);
        StepBehaviour& step = *behaviour;
        step.m_Context = StepContext(kiln::Handle<kiln::PlayableDirector>(&director));
        for (const kiln::Member* field : kiln::TypeInfo::Of(*this).StoredFields()) {
            if (field->shape != &kiln::shapeOf<kiln::ExposedReference>) continue;
            step.m_Context.Keep(*static_cast<const kiln::ExposedReference*>(field->AddressIn(Self())));
        }
        if (!step.OnBuild()) return nullptr;
        return behaviour;
    }

private:
    void* Self() { return this; }
};

}  // namespace zib

/// Registers a step kind: its behaviour under its own name and its asset under that name with "Asset" after it, derived
/// from the family's asset base.
#define ZIB_STEP(Kind, AssetBase)                          \
    KILN_CLASS(Kind);                                      \
    using Kind##Asset = ::zib::StepAsset<Kind, AssetBase>; \
    KILN_CLASS(Kind##Asset, AssetBase)
