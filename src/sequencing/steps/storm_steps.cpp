#include "core/log/debugger.h"
#include "platform/animation/animator.h"
#include "platform/device/application.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/lua_params.h"
#include "sequencing/steps/step.h"
#include "table/storm/storm_card_mgr.h"

// The steps of the Storm mini-game's timelines. Each acts only while the game runs: a timeline previewed by a tool
// changes nothing. The undo of the spawn is not limited that way.

namespace zib {

using namespace kiln;

namespace {

/// Whether a step should act: only while the game runs.
bool InPlay() {
    return Application::IsPlaying();
}

}  // namespace

struct StormCallLuaSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("LuaInterfaceName", &StormCallLuaSettings::LuaInterfaceName)
            .Doc("The request the Storm game's scripts get; an empty one leaves the step out of the timeline.")
            .Stored("ComParams", &StormCallLuaSettings::ComParams)
            .Doc("The arguments, sent as one table by their keys.");
    }

    std::string LuaInterfaceName;
    std::vector<ComBaseLuaParams> ComParams;
};

/// Sends the request `LuaInterfaceName` with one table of `ComParams` through the Storm game's own gateway. Its answer
/// is not used.
class StormCallLuaFrame final : public Step<StormCallLuaSettings> {
    bool OnBuild() override {
        if (!LuaInterfaceName.empty()) return true;
        Debugger::LogError("LuaInterfaceName is null or empty");
        return false;
    }

    void OnPlay() override {
        if (!InPlay()) return;
        if (const Table arguments = ToLuaTable(ComParams)) {
            StormCardMgr::CallLuaGameplayInterface(LuaInterfaceName, arguments);
        }
    }
};

struct StormStateSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("State", &StormStateSettings::State).Doc("The state the Storm game goes to.");
    }

    StormState State = StormState::Init;
};

class StormChangeGameState final : public Step<StormStateSettings> {
    void OnPlay() override {
        if (!InPlay()) return;
        const EnumInfo* const names = enumInfoOf<StormState>;
        Debugger::LogFormat(
            "[StormChangeGameState] Start: {0} State: {1}", Duration(),
            names ? names->NameOf(static_cast<int64_t>(State)) : std::to_string(static_cast<int>(State)));
        StormCardMgr::TimelineChangeGameState(State);
    }
};

struct StormGoStateSettings : BindFields {
    template <class T>
    static void Describe(Class<T>& type) {
        BindFields::Describe(type);
        type.Stored("State", &StormGoStateSettings::State).Doc("Active.");
    }

    /// Active.
    bool State = false;
};

class StormChangeGoState final : public Step<StormGoStateSettings> {
    void OnPlay() override {
        if (!InPlay() || !ResolveObjPath()) return;
        Debugger::LogFormat("[StormChangeGoState] Start: {0}", Duration());
        if (!Bound()) return LogStepError("BindObject is null!");
        Bound()->SetActive(State);
    }
};

struct NoStormSettings {
    template <class T>
    static void Describe(Class<T>&) {}
};

/// Stops the board and sends every shown card that is left to the middle, one by one in a shuffled order.
class StormClearAllShowCard final : public Step<NoStormSettings> {
    void OnPlay() override {
        if (!InPlay()) return;
        Debugger::LogFormat("[StormClearAllShowCard] Start: {0}", Duration());
        StormCardMgr::TimelineClearAllShowCard();
    }
};

/// The clear item: the same cards go down, and the board goes on.
class StormPropClearAllShowCard final : public Step<NoStormSettings> {
    void OnPlay() override {
        if (!InPlay()) return;
        Debugger::LogFormat("[StormPropClearAllShowCard] Start: {0}", Duration());
        StormCardMgr::TimelinePropClearAllShowCard();
    }
};

struct StormGoAnimatorSettings : BindFields {
    template <class T>
    static void Describe(Class<T>& type) {
        BindFields::Describe(type);
        type.Stored("AnimName", &StormGoAnimatorSettings::AnimName).Doc("A trigger's name.");
    }

    /// A trigger's name.
    std::string AnimName;
};

/// Fires the trigger afresh: reset, then set.
class StormPlayGoAnimator final : public Step<StormGoAnimatorSettings> {
    void OnPlay() override {
        if (!InPlay() || !ResolveObjPath()) return;
        Debugger::LogFormat("[StormPlayGoAnimator] Start: {0} AnimName: {1}", Duration(), AnimName);
        if (!Bound()) return LogStepError("BindObject is null!");
        const Handle<Animator> animator = Bound()->GetComponent<Animator>();
        if (!animator) return LogStepError("Animator is null!");
        const AnimatorId trigger(AnimName);
        animator->ResetTrigger(trigger);
        animator->SetTrigger(trigger);
    }
};

/// Spawns one effect under the bound object; with `AutoDestroy` its undo unloads it.
class StormSpawnFxFrame final : public SpawnStep<SpawnFields> {
    void OnPlay() override {
        if (!InPlay() || !ResolveObjPath()) return;
        LogStart();
        Spawn();
    }
};

ZIB_STEP(StormCallLuaFrame, StormPlayFrameAssetBase,
         "Sends the request `LuaInterfaceName` with one table of `ComParams` through the Storm game's own gateway. Its "
         "answer is not used.");
ZIB_STEP(StormChangeGameState, StormPlayFrameAssetBase, "Sets the Storm game's state, while the game runs.");
ZIB_STEP(StormChangeGoState, StormPlayFrameAssetBase, "Switches an object of the storm game on or off.");
ZIB_STEP(StormClearAllShowCard, StormPlayFrameAssetBase,
         "Stops the board and sends every shown card that is left to the middle, one by one in a shuffled order.");
ZIB_STEP(StormPropClearAllShowCard, StormPlayFrameAssetBase,
         "The clear item: the same cards go down, and the board goes on.");
ZIB_STEP(StormPlayGoAnimator, StormPlayFrameAssetBase, "Fires the trigger afresh: reset, then set.");
ZIB_STEP(StormSpawnFxFrame, StormPlayFrameAssetBase,
         "Spawns one effect under the bound object; with `AutoDestroy` its undo unloads it.");

}  // namespace zib
