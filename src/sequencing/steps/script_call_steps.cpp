/*
 * Gives timelines a set of steps whose whole effect is one call into the scripts when they play.
 * Each step pairs a settings struct, which holds the stored fields and describes them, with a
 * class whose OnPlay reads those fields as its own members and passes them to `Context().Call`.
 * The function name is fixed in most of them; two take it from their settings. The steps keep no
 * state between plays and use no result of the call.
 */
#include "core/log/debugger.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/lua_params.h"
#include "sequencing/steps/step.h"

// The card table's steps that only hand a request to the scripts.

namespace zib {

using namespace kiln;

struct ComCallLuaInterfaceSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = ComCallLuaInterfaceSettings;
        type.Stored("LuaInterfaceName", &S::LuaInterfaceName)
            .Doc("The request the scripts get; an empty one leaves the step out of the timeline.")
            .Stored("ComParams", &S::ComParams)
            .Doc("The arguments, sent as one table by their keys.");
    }

    std::string LuaInterfaceName;
    std::vector<ComBaseLuaParams> ComParams;
};

/// Sends the request `LuaInterfaceName` with one table of `ComParams`.
class ComCallLuaInterfaceFrame final : public Step<ComCallLuaInterfaceSettings> {
    // Checks the name once, while the timeline is built, so OnPlay can use it without a test of
    // its own. Returning false is what leaves the step out.
    bool OnBuild() override {
        if (!LuaInterfaceName.empty()) return true;
        Debugger::LogError("LuaInterfaceName is null or empty");
        return false;
    }

    void OnPlay() override {
        // ToLuaTable gives null when there is no Lua environment, and then no request is sent. An
        // empty `ComParams` still makes a table, so the request goes out with nothing in it.
        if (const Table arguments = ToLuaTable(ComParams)) Context().Call(LuaInterfaceName, arguments);
    }
};

ZIB_STEP(ComCallLuaInterfaceFrame, GameplayFrameAssetBase,
         "Sends the request `LuaInterfaceName` with one table of `ComParams`.");

struct NotifyToNextStateSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("luaFunc", &NotifyToNextStateSettings::luaFunc)
            .Doc("The script function to call; \"DoNextState\" when empty.")
            .Stored("Params", &NotifyToNextStateSettings::Params)
            .Doc("Up to two numbers passed to it; more is an error.");
    }

    std::string luaFunc;
    std::vector<int32_t> Params;
};

/// Tells the scripts that a stage of the effect is over, with up to two numbers.
class NotifyToNextStateFrame final : public Step<NotifyToNextStateSettings> {
    void OnPlay() override {
        const std::string name = luaFunc.empty() ? "DoNextState" : luaFunc;
        // The numbers go as separate arguments rather than as a table, so each length needs its
        // own call. With `Params` {3, 7} the function gets (3, 7); with {1, 2, 3} only the error
        // is logged and the scripts are not called, so they hear nothing of the stage's end.
        switch (Params.size()) {
            case 0: Context().Call(name); break;
            case 1: Context().Call(name, Params[0]); break;
            case 2: Context().Call(name, Params[0], Params[1]); break;
            default: Debugger::LogError("NotifyToNextStateFrame Error, 未支持的参数长度");
        }
    }
};

struct StateSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("State", &StateSettings::State).Doc("Passed to the scripts' \"InkSkillShowState\".");
    }

    int32_t State = 0;
};

// `State` is sent unchanged and without a range check, so its meaning rests with the scripts.
class InkSkillShowFrame final : public Step<StateSettings> {
    void OnPlay() override { Context().Call("InkSkillShowState", State); }
};

// Stands in where a step has nothing to store: Step still takes a settings type, and this one
// describes no fields.
struct NoSettings {
    template <class T>
    static void Describe(Class<T>&) {}
};

class ScoutChooseFrame final : public Step<NoSettings> {
public:
    // Public, while OnPlay stays private, so that code outside the class can read it.
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override { Context().Call("ShowScoutChooseStateUI"); }
};

// Shared by both seagull steps, so a change to a field here changes what the two of them store.
// `PlayerIdx` starts at 0, outside the seats 1 to 4, and is sent as it stands, so the stored data
// has to name the seat.
struct SeatSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("PlayerIdx", &SeatSettings::PlayerIdx).Doc("The seat, 1 to 4, passed to the scripts.");
    }

    int32_t PlayerIdx = 0;
};

class SeagullsStealingCardsFrame final : public Step<SeatSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override { Context().Call("SeagullsStealingCards", PlayerIdx); }
};

// Shares no state with SeagullsStealingCardsFrame and does not check that it ran. For the scripts
// to get a matching pair, the timeline must hold both steps in order with the same `PlayerIdx`.
class SeagullsStealingCardsDoneFrame final : public Step<SeatSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override { Context().Call("SeagullsStealingCardsDone", PlayerIdx); }
};

struct PopGameChatSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("PlayerIdx", &PopGameChatSettings::PlayerIdx)
            .Doc("The seat, 1 to 4, whose chat pops up.")
            .Stored("GameInChatIdx", &PopGameChatSettings::GameInChatIdx)
            .Doc("Which of the game's chat entries, for the scripts.");
    }

    int32_t PlayerIdx = 0;
    int32_t GameInChatIdx = 0;
};

class PopGameChatFrame final : public Step<PopGameChatSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override {
        LogStart();
        // Arguments go by position, seat first: seat 3 with entry 7 calls DoPopGameChat(3, 7).
        Context().Call("DoPopGameChat", PlayerIdx, GameInChatIdx);
    }
};

struct PopGameChatMessageSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PopGameChatMessageSettings;
        type.Stored("PlayerIdx", &S::PlayerIdx)
            .Doc("The seat, 1 to 4, that says the message.")
            .Stored("MessageKey", &S::MessageKey)
            .Doc("The message's key, for the scripts.")
            .Stored("Delay", &S::Delay)
            .Doc("Milliseconds, for the scripts.");
    }

    int32_t PlayerIdx = 0;
    std::string MessageKey;
    /// Milliseconds, for the scripts.
    int32_t Delay = 2000;
};

class PopGameChatMessageFrame final : public Step<PopGameChatMessageSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override {
        LogStart();
        // The delay goes before the key here, unlike the order of the fields, and the scripts get
        // the arguments by position. The step does not wait itself: it calls at once and passes
        // the delay on, 2000 (two seconds) unless set.
        Context().Call("DoPopGameChatMessage", PlayerIdx, Delay, MessageKey);
    }
};

// These summaries are text of their own, apart from the code: when a step's call changes, the
// function name quoted in its summary has to be changed too.
ZIB_STEP(NotifyToNextStateFrame, GameplayFrameAssetBase,
         "Tells the scripts that a stage of the effect is over, with up to two numbers.");
ZIB_STEP(InkSkillShowFrame, GameplayFrameAssetBase,
         "Tells the scripts (\"InkSkillShowState\") to show the ink skill's stage `State`.");
ZIB_STEP(ScoutChooseFrame, GameplayFrameAssetBase,
         "Tells the scripts (\"ShowScoutChooseStateUI\") to show the scout's choice.");
ZIB_STEP(SeagullsStealingCardsFrame, GameplayFrameAssetBase,
         "Tells the scripts (\"SeagullsStealingCards\") that the seagulls are stealing cards from seat `PlayerIdx`.");
ZIB_STEP(SeagullsStealingCardsDoneFrame, GameplayFrameAssetBase,
         "Tells the scripts (\"SeagullsStealingCardsDone\") that the seagulls have finished stealing from seat "
         "`PlayerIdx`.");
ZIB_STEP(PopGameChatFrame, GameplayFrameAssetBase,
         "Tells the scripts (\"DoPopGameChat\") to pop up chat entry `GameInChatIdx` for seat `PlayerIdx`.");
ZIB_STEP(PopGameChatMessageFrame, GameplayFrameAssetBase,
         "Tells the scripts (\"DoPopGameChatMessage\") to pop up the chat message `MessageKey` for seat `PlayerIdx`.");

}  // namespace zib
