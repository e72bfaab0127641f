/*
 * Checks how timeline steps are loaded, built, played and stopped, first with a step defined here
 * and then with the game's own request steps. A clip's JSON fills the step's settings, and the
 * step's hooks report through CallAndRet to a Lua gateway that SetUp registers. The gateway
 * appends each request to one list, which Heard joins and empties, so the expected strings are
 * records of events in their order. SetUp has to boot the content and spawn the host before a test
 * can call Play.
 */
#include "effects/timeline/timeline_script_object.h"
#include "platform/base/strings.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/step.h"
#include "support/content/content.h"
#include "support/core/core.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct ProbeSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        // These names are the keys a clip uses in its JSON. A key left out keeps the member's
        // default, as clip b is built with 0 ticks.
        type.Stored("BindObject", &ProbeSettings::BindObject)
            .Stored("Other", &ProbeSettings::Other)
            .Stored("Label", &ProbeSettings::Label)
            .Stored("Ticks", &ProbeSettings::Ticks);
    }

    // Holds a name, not an object: "Card" is looked up in m_ExpLst, which gives the path
    // "Hand/Ace" below the host's BindRoot.
    ExposedReference BindObject;
    ExposedReference Other;
    std::string Label = "probe";
    int32_t Ticks = 0;
};

/// Tells the scripts what it was built with, and while it plays, asks them "tick" once a frame, `Ticks` times.
class ProbeFrame final : public Step<ProbeSettings> {
    static std::string NameOf(const Handle<GameObject>& object) {
        return std::string(object ? object->Name() : "none");
    }

    // The report comes before the return, so the scripts hear of an inert step as well. Returning
    // false takes the step out of the play: neither OnPlay nor OnStop is called for it.
    bool OnBuild() override {
        Context().CallAndRet(
            "built " + Label + " " + NameOf(Context().Resolve(BindObject)) + " " + NameOf(Context().Resolve(Other)),
            Ticks);
        return Label != "inert";
    }

    void OnPlay() override {
        LogStart();
        // Host ties the routine to the play, so a stopped timeline ends it even with ticks left.
        Host(Tick());
    }

    void OnStop() override { Context().CallAndRet("stop " + Label, 0); }

    Routine Tick() {
        for (int32_t tick = 1; tick <= Ticks; ++tick) {
            // The wait comes first, so a tick is asked only in a frame after OnPlay; with Ticks at
            // 0 the loop does not wait at all.
            co_await NextFrame();
            Context().CallAndRet("tick " + Label, tick);
        }
    }
};

// Clips name this step ProbeFrameAsset, while its log lines begin with [ProbeFrame].
ZIB_STEP(ProbeFrame, GameplayFrameAssetBase);

std::string Timeline(std::string_view clips) {
    // Braces in the template are doubled for Format; those inside the clips are not, since they
    // arrive as an argument.
    return Format(R"({{"type": "TimelineScriptObject", "m_WrapMode": "None", "m_ExpLst": [["Card", "Hand/Ace"]],
                       "m_Playable": {{"tracks": [{{"type": "GameplayTrack", "name": "Steps", "clips": [{0}]}}]}}}})",
                  clips);
}

/// A table with a hand, whose timelines play under "Table"; the scripts' gateway notes each request with its arguments,
/// a table as its sorted "key=value" pairs.
class StepsTest : public CoreTest {
protected:
    void SetUp() override {
        content.Boot({
            {"Assets/Res/Probe/Play.asset",
             Timeline(R"([0, 1, {"type": "ProbeFrameAsset", "BindObject": "Card", "Label": "a", "Ticks": 3}],
                         [0.5, 0.25, {"type": "ProbeFrameAsset", "Other": "Card", "Label": "b"}],
                         [0.9, 0.1, {"type": "ProbeFrameAsset", "Label": "inert"}])")},
            {"Assets/Res/Call/Play.asset", Timeline(R"([0, 1, {"type": "ComCallLuaInterfaceFrameAsset",
                 "LuaInterfaceName": "ShowChoice", "ComParams": [
                     {"Type": 1, "LuaKey": "name", "LuaStrValue": "first"},
                     {"Type": 2, "LuaKey": "seat", "LuaIntValue": 3},
                     {"Type": 3, "LuaKey": "delay", "LuaFloatValue": 0.5},
                     {"Type": 4, "LuaKey": "wild", "LuaBoolValue": true},
                     {"Type": 5, "LuaKey": "at", "LuaVector3Value": [1, 2, 3]},
                     {"Type": 0, "LuaKey": "none", "LuaIntValue": 7},
                     {"Type": 6, "LuaKey": "beyond", "LuaIntValue": 8},
                     {"Type": 1, "LuaKey": "name", "LuaStrValue": "second"}]}],
                 [1, 1, {"type": "ComCallLuaInterfaceFrameAsset", "ComParams": [{"Type": 2, "LuaKey": "x"}]}])")},
            {"Assets/Res/Requests/Play.asset", Timeline(R"(
                [0, 0.1, {"type": "NotifyToNextStateFrameAsset"}],
                [0.1, 0.1, {"type": "NotifyToNextStateFrameAsset", "luaFunc": "GoOn", "Params": [3]}],
                [0.2, 0.1, {"type": "NotifyToNextStateFrameAsset", "Params": [3, 7]}],
                [0.3, 0.1, {"type": "NotifyToNextStateFrameAsset", "Params": [3, 7, 9]}],
                [0.4, 0.1, {"type": "InkSkillShowFrameAsset", "State": 2}],
                [0.5, 0.1, {"type": "ScoutChooseFrameAsset"}],
                [0.6, 0.1, {"type": "SeagullsStealingCardsFrameAsset", "PlayerIdx": 2}],
                [0.7, 0.1, {"type": "SeagullsStealingCardsDoneFrameAsset", "PlayerIdx": 2}],
                [0.8, 0.1, {"type": "PopGameChatFrameAsset", "PlayerIdx": 4, "GameInChatIdx": 6}],
                [0.9, 0.5, {"type": "PopGameChatMessageFrameAsset", "PlayerIdx": 3, "MessageKey": "hurry"}])")},
            {"Assets/Res/NoTable/Play.asset",
             Timeline(R"([0, 0.5, {"type": "PassColorSpineLoadFrameAsset", "BindObject": "Card"}],
                         [0.5, 0.1, {"type": "NotifyToNextStateFrameAsset"}])")},
            {"Assets/Res/Unknown/Play.asset", Timeline(R"([0, 1, {"type": "NoSuchFrameAsset"}])")},
            {"Assets/Res/Wrong/Play.asset",
             Timeline(R"([0, 1, {"type": "ProbeFrameAsset"}], [1, 1, {"type": "ProbeFrameAsset", "Ticks": "many"}])")},
        });
        // BindRoot is the Table node, so the paths in m_ExpLst start below it. No card table is
        // opened here, and the test of a step without one relies on that.
        table = Spawn(R"({"name": "Host", "components": [{"type": "PlayableDirectorListener", "BindRoot": "#Table"}],
                "children": [{"name": "Table", "children": [{"name": "Hand", "children": [{"name": "Ace"}]}]}]})");
        SetGlobal("host", table);
        // Lua's pairs has no fixed order, so the parts are sorted to make the text comparable. The
        // list is a global because Play and Heard reach it from separate chunks.
        Lua(R"(heard = {}
               local function text(value)
                   if type(value) ~= 'table' then return tostring(value) end
                   local pairs_ = {}
                   for key, item in pairs(value) do pairs_[#pairs_ + 1] = key .. '=' .. text(item) end
                   table.sort(pairs_)
                   return '{' .. table.concat(pairs_, ' ') .. '}'
               end
               CardTableMgr.RegistLuaGameplayInterface(function(name, ...)
                   local words = {name}
                   for _, value in ipairs({...}) do words[#words + 1] = text(value) end
                   heard[#heard + 1] = table.concat(words, ' ')
                   return true
               end))");
    }

    void Play(std::string_view name) {
        // The end callback writes to the same list as the gateway, so "done" can be checked for
        // its place after the last stop.
        Lua(Format("host:PlayTimeline('CardEffect', '{0}/Play.asset', function() heard[#heard + 1] = 'done' end)",
                   name));
        content.FinishLoads();
    }

    /// What the scripts heard since the last call, in order.
    std::string Heard() { return Lua("local all = table.concat(heard, ', ') heard = {} return all").ToString(); }

    std::string HeardAfter(float seconds) {
        StepSeconds(seconds);
        return Heard();
    }

    Content content{*this};
    Handle<GameObject> table;
};

TEST_F(StepsTest, AStepIsBuiltFromItsSettingsWithItsObjectsResolvedBeforeAnyPlays) {
    Play("Probe");
    EXPECT_EQ(Heard(), "built a Ace none 3, built b none Ace 0, built inert none none 0")
        << "every step is built before the first plays; an unbound reference is no object";
    EXPECT_EQ(HeardAfter(0.3f), "tick a 1, tick a 2, tick a 3") << "a hosted routine runs frame by frame";
    // Step b runs from 0.5 to 0.75 seconds and so stops before a, which ends at 1.
    EXPECT_EQ(HeardAfter(2), "stop b 0, stop a 0, done") << "the step that declined to be built never plays";
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"[ProbeFrame] Start 1", "[ProbeFrame] Start 0.25"}));
}

TEST_F(StepsTest, AHostedRoutineEndsWithThePlay) {
    Play("Probe");
    Step();
    Heard();
    Lua("host:StopTimeline()");
    // Step b was due at 0.5 seconds and had not played, yet it is told to stop too: OnStop has to
    // work for a step that was built but not played.
    EXPECT_EQ(HeardAfter(0.5f), "stop a 0, stop b 0") << "a stop plays nothing further and ends the routine";
}

TEST_F(StepsTest, AScriptCallHandsItsArgumentsOverAsOneTable) {
    Play("Call");
    EXPECT_THAT(TakeErrors(), ElementsAre("LuaInterfaceName is null or empty"))
        << "a call without a name is refused when the timeline is built";
    // Types 0 and 6 are the ones dropped. The second clip has no LuaInterfaceName and adds no
    // call, but the timeline still runs to its end.
    EXPECT_EQ(HeardAfter(3), "ShowChoice {at=(1, 2, 3) delay=0.5 name=second seat=3 wild=true}, done")
        << "the later of two keys holds, and arguments of no known type are left out";
}

TEST_F(StepsTest, TableRequestsReachTheScriptsInTheOrderOfTheirSteps) {
    Play("Requests");
    // Without Params the call has no arguments, one or two are passed on, and three are refused
    // with an error. That is why nothing stands between DoNextState 3 7 and the next clip's
    // InkSkillShowState.
    EXPECT_EQ(HeardAfter(2),
              "DoNextState, GoOn 3, DoNextState 3 7, InkSkillShowState 2, ShowScoutChooseStateUI, "
              "SeagullsStealingCards 2, SeagullsStealingCardsDone 2, DoPopGameChat 4 6, "
              "DoPopGameChatMessage 3 2000 hurry, done");
    EXPECT_THAT(TakeErrors(), ElementsAre("NotifyToNextStateFrame Error, 未支持的参数长度"));
    EXPECT_THAT(Logged(),
                testing::IsSupersetOf({"[PopGameChatFrame] Start 0.1", "[PopGameChatMessageFrame] Start 0.5"}));
}

TEST_F(StepsTest, AStepThatReadsTheBlackboardWithoutATableIsSkippedAndTheTimelineGoesOn) {
    Play("NoTable");
    // The first step asks for the room colour before it fails for want of a table, so that request
    // is still heard.
    EXPECT_EQ(HeardAfter(2), "GetRoomColor 0, DoNextState, done");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no card table")));
}

TEST_F(StepsTest, ATimelineWithAnUnknownStepOrAWrongFieldFailsToLoad) {
    for (const auto& [name, message] : {std::pair("Unknown", "NoSuchFrameAsset"), {"Wrong", "Ticks"}}) {
        Play(name);
        // Not even "done" is heard. In Wrong the first clip is valid, but nothing is built from it
        // either: one bad clip refuses the whole timeline.
        EXPECT_EQ(HeardAfter(2), "") << name;
        EXPECT_THAT(TakeErrors(), Contains(testing::AllOf(HasSubstr(name), HasSubstr(message)))) << name;
    }
}

}  // namespace
}  // namespace zib::test
