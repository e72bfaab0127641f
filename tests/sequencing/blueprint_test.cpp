/*
 * Runs flow graphs whose units call Lua functions, and checks the order, the value types and the
 * failures of those calls. The main graph is stored as Flow/Board.flow, a script puts it on a
 * FlowMachine of the object "Board", and mgr:Trigger raises its event with arguments. Control and
 * values then pass from unit to unit, while the Lua functions leave words in a list that Notes()
 * returns and empties. The Lua table "bound" decides whether the board has a script object. The
 * remaining tests cover the manager, the Lua executor, the scripts' helpers and two scene
 * components.
 */
#include "core/scripts/lua_host_manager.h"
#include "platform/base/files.h"
#include "platform/flow/flow_machine.h"
#include "platform/flow/units.h"
#include "platform/reflect/json.h"
#include "sequencing/blueprint/invoke_lua.h"
#include "sequencing/blueprint/look_at_camera_forward.h"
#include "sequencing/blueprint/tm_blueprint_mgr.h"
#include "sequencing/blueprint/tmbf_ui_helper.h"
#include "sequencing/blueprint/ugui_click_region.h"
#include "support/content/content.h"
#include "support/core/core.h"
#include "support/pointer/pointer.h"

namespace zib::test {
namespace {

using kiln::test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

/// "Score" adds its two arguments through Board.Add, shows the sum and its name through the board's own Show, and keeps
/// the sum as the graph's "total".
constexpr std::string_view kBoardGraph = R"({"name": "Board", "units": {
    "score": {"kind": "CustomEvent", "name": "Score", "arguments": 2},
    "add": {"kind": "InvokeLua", "member": {"scope": "Board", "funName": "Add", "funType": 1,
        "def_params": [{"param": "a", "type": "Int32"}, {"param": "b", "type": "Int32"}],
        "def_rets": [{"param": "sum", "type": "Int64"}, {"param": "name", "type": "Text"}]}},
    "show": {"kind": "InvokeLua", "member": {"scope": "Board", "funName": "Show", "funType": 0,
        "def_params": [{"param": "sum", "type": "Double"}, {"param": "name", "type": "Text"},
                       {"param": "flag", "type": "Bool"}]}},
    "keep": {"kind": "SetVariable", "scope": "Graph", "name": "total"},
    "after": {"kind": "InvokeLua", "member": {"funName": "After", "funType": 2}}},
    "control": [["score", "", "add", ""], ["add", "", "show", ""], ["show", "", "keep", "assign"],
                ["keep", "assigned", "after", ""]],
    "values": [["score", "argument_0", "add", "in_Val1"], ["score", "argument_1", "add", "in_Val2"],
               ["add", "out_Val1", "show", "in_Val1"], ["add", "out_Val2", "show", "in_Val2"],
               ["add", "out_Val1", "keep", "input"]],
    "variables": {"total": 0}})";

/// The scripts' side: the manager table that binds scene objects to script objects, and the functions.
constexpr std::string_view kScripts = R"(
    notes = {}
    function note(...)
        local words = table.pack(...)
        for i = 1, words.n do words[i] = tostring(words[i]) end
        notes[#notes + 1] = table.concat(words, ' ')
    end
    function Notes() local all = table.concat(notes, ', ') notes = {} return all end

    bound = {}
    TMBFMgr = {GetLuaInstance = function(self, id) return bound[id] end}
    Board = {}
    function Board.Add(a, b)
        note('add', math.type(a), a, b)
        return a + b, 'sum' .. (a + b)
    end
    function Board.Show(self, sum, name, flag) note('show', self and self.name, math.type(sum), sum, name, flag) end
    function After() note('after') end

    mgr = TMBluePrintMgr.Instance
    board = GameObject('Board')
    machine = board:AddComponent(FlowMachine)
    machine.graph = ResourceManager.Instance:GetAssetSync('Flow/Board.flow', 'test')
)";

class BlueprintTest : public CoreTest {
protected:
    void SetUp() override {
        // The content has to be there before the scripts run, as they load the graph from it at
        // once.
        content.Boot({{"Assets/Res/Flow/Board.flow", std::string(kBoardGraph)}});
        Lua(kScripts);
    }

    // Reading also empties the list, so each check sees just the calls made since the last one.
    std::string Notes() { return Lua("return Notes()").ToString(); }

    Content content{*this};
};

TEST_F(BlueprintTest, ACustomEventCallsLuaFunctionsWithTypedInputsAndOutputs) {
    // 3.9 becomes 3 for an Int32 input, so Add gets 2 and 3 and returns 5 and "sum5". Show
    // declares its input as Double and so receives 5.0, while "flag" has no link and falls back to
    // false.
    Lua("bound[board:GetInstanceID()] = {name = 'board'} mgr:Trigger(board, 'Score', {2, 3.9})");
    EXPECT_EQ(Notes(), "add integer 2 3, show board float 5.0 sum5 false, after")
        << "inputs are converted to their types, the board's script object comes first, and a flag left unlinked is "
           "false";
    const auto* graph = TMBFUIHelper::GetGraphReference(Lua("return board").As<kiln::Handle<kiln::GameObject>>().Get());
    ASSERT_NE(graph, nullptr);
    // The variable takes the sum from Add's Int64 output, not from Show's input, so it is still an
    // integer.
    EXPECT_EQ(kiln::GetVariable(&const_cast<kiln::FlowGraphInstance*>(graph)->Variables(), "total").Integer(), 5);
    EXPECT_THAT(Logged(), testing::Contains("Trigger BP Event:Score"));

    // Missing arguments count as 0, so Add returns 0 and "sum0". Emptying "bound" takes the script
    // object away from the board.
    Lua("bound = {} mgr:Trigger(board, 'Score', {})");
    EXPECT_EQ(Notes(), "add integer 0 0, show nil float 0.0 sum0 false, after")
        << "an event without arguments still runs, and an object that is bound to nothing passes nil";
    // The message appears once because Show, with funType 0, is the call that needs the script
    // object. Add has funType 1 and goes without it.
    EXPECT_THAT(TakeErrors(), ElementsAre("Board所对应的LuaClass不存在"));
}

TEST_F(BlueprintTest, AMissingFunctionIsPassedOverAndAFailedCallGoesNoFurther) {
    Lua("Board.Add = nil mgr:Trigger(board, 'Score', {1, 2})");
    // Control passes through the unit whose function is missing. Its outputs read as 0 and an
    // empty text, which is why two spaces stand before "false".
    EXPECT_EQ(Notes(), "show nil float 0.0  false, after") << "the outputs of a call that never happened are defaults";
    EXPECT_THAT(TakeErrors(), ElementsAre("Lua函数Board Add不存在，请确认是否已经删除", "Board所对应的LuaClass不存在"));

    // The unit declares two results and the function gives one, which counts as a failed call. The
    // new function writes no note, so the empty list shows that neither Show nor After was
    // reached.
    Lua("function Board.Add(a, b) return a + b end mgr:Trigger(board, 'Score', {1, 2})");
    EXPECT_EQ(Notes(), "") << "the reporter raises, so the flow ends at the failed call";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(Board: unit "add": Lua function Board.Add run error )"
                                                    "\nthe function gave 1 results for 2 outputs")));

    // An error raised inside the function ends in the same report as a wrong number of results.
    Lua("function Board.Add(a, b) error('no luck') end mgr:Trigger(board, 'Score', {1, 2})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lua function Board.Add run error \n")));
}

TEST_F(BlueprintTest, AUnitShowsItsDescriptionAsPorts) {
    // Units keep the order in which they are written, so the tests below find "go" at 1, "bare" at
    // 2 and "two" at 3.
    const auto graph = kiln::FlowGraphAsset::Read(kiln::ParseJson(R"({"units": {
        "odd": {"kind": "InvokeLua", "member": {"scope": "Board", "funName": "Add", "funType": 7}},
        "go": {"kind": "CustomEvent", "name": "Go"},
        "bare": {"kind": "InvokeLua"},
        "two": {"kind": "InvokeLua", "member": {"funName": "Two", "funType": 2,
            "def_params": [{"param": "n", "type": "Int16"}, {"param": "s", "type": "Text"}],
            "def_rets": [{"param": "r", "type": "Bool"}]}}},
        "control": [["go", "", "odd", ""]]})"),
                                                  "Flow/Ports.flow");
    const auto instance = graph->Instantiate(nullptr);
    auto& two = *instance->Units().at(3);
    // Ports are numbered from 1 in the order of def_params, and an input without a link starts
    // from its type's default: 0 for Int16, an empty text for Text.
    EXPECT_EQ(two.FindValueInput("in_Val1")->fallback.Integer(), 0);
    EXPECT_EQ(two.FindValueInput("in_Val2")->fallback.ToString(), "");
    EXPECT_NE(two.FindValueOutput("out_Val1"), nullptr);
    // Two parameters are described, so there is no third port.
    EXPECT_EQ(two.FindValueInput("in_Val3"), nullptr);
    EXPECT_NE(two.FindControlInput(""), nullptr);
    EXPECT_NE(two.FindControlOutput(""), nullptr);
    EXPECT_EQ(instance->Units().at(2)->FindControlInput(""), nullptr) << "no description, no ports";
    EXPECT_EQ(dynamic_cast<InvokeLua&>(two).inArgumentCount, 2);

    // Control goes from "go" to "odd", whose funType 7 is none of the kinds 0, 1 and 2 used by the
    // other units. The failure is logged and does not leave Raise.
    dynamic_cast<kiln::CustomEvent&>(*instance->Units().at(1)).Raise({});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error lua funtype = 7")));
}

TEST_F(BlueprintTest, TheManagerIsOneAndADestroyNobodyAskedForEndsIt) {
    Lua("mgr:Create(true)");
    EXPECT_THAT(Logged(), testing::Contains("begin start bulePrint env with debugmode=True"));
    // Create hands the flag on, so the manager and TMXGraphUtility agree on it.
    EXPECT_TRUE(Lua("return mgr.debugMode and TMXGraphUtility.debugMode").IsTruthy());
    EXPECT_TRUE(Lua("return TMBluePrintMgr.Instance == mgr and mgr.gameObject.name == 'TMBluePrintMgr'").IsTruthy());

    Lua("TMBluePrintMgr.DestorySingleton()");
    // After DestorySingleton the next use of Instance makes a new manager, and the script's "mgr"
    // still refers to the old one.
    EXPECT_TRUE(Lua("local fresh = TMBluePrintMgr.Instance return fresh ~= nil and fresh ~= mgr").IsTruthy());
    // Destroying the object directly is the other way to end it: Instance then stays nil and no
    // new manager is made.
    Lua("Object.Destroy(TMBluePrintMgr.Instance.gameObject)");
    // Destroy takes effect during the frame, so Instance is checked after it.
    Step();
    EXPECT_TRUE(Lua("return TMBluePrintMgr.Instance == nil").IsTruthy());
}

TEST_F(BlueprintTest, TheExecutorFindsNothingOnceLuaHasClosed) {
    // The test holds on to the executor while the Lua environment goes, as a graph that is still
    // running might. The pointer has to stay usable after that.
    ITMBFLuaExcuse* const excuse = TMXGraphUtility::luaExcuse();
    ASSERT_NE(excuse, nullptr);
    EXPECT_TRUE(excuse->GetLuaFunction("After"));
    LuaHostManager::DisposeLuaEnv();
    EXPECT_FALSE(excuse->GetLuaFunction("After"));
    // With Lua gone, the lookup reports the function as missing, in the same words as for a
    // deleted one, and returns an empty function.
    EXPECT_THAT(TakeErrors(), ElementsAre("Lua函数After不存在，请确认是否已经删除"));
    // Calling an empty function throws, so callers have to check what the lookup gave them first.
    EXPECT_THROW(excuse->CallLuaFunctionWithReturns({}, {}), kiln::ArgumentError);
}

TEST_F(BlueprintTest, ScriptsReachTheVariablesAndThePlatform) {
    // The scene variable is set and still reads nil, because setting does not declare it. The
    // names show the three kinds of call: 0 gives "Board:Show", 1 gives "Board.Add", and 2 drops
    // the scope and gives "After".
    Lua(R"(TMBFUIHelper.SetVarApp('coins', 3)
           TMBFUIHelper.SetVarSaved('best', 'ace')
           TMBFUIHelper.SetVarScene('round', 1)
           assert(TMBFUIHelper.GetVarApp('coins') == 3)
           assert(TMBFUIHelper.GetVarSaved('best') == 'ace')
           assert(TMBFUIHelper.GetVarScene('round') == nil, 'no scene declares variables')
           local platform = TMBFPlatform()
           assert(platform:IsAndroid() and not platform:IsIOS() and platform.name == 'android')
           assert(TMLuaFunctionInfoExt.LuaFunName(TMLuaFunctionInfo('Board', 'Show', 0)) == 'Board:Show')
           assert(TMLuaFunctionInfoExt.LuaFunName(TMLuaFunctionInfo('Board', 'Add', 1)) == 'Board.Add')
           assert(TMLuaFunctionInfoExt.LuaFunName(TMLuaFunctionInfo('Board', 'After', 2)) == 'After'))");
}

TEST_F(BlueprintTest, TheEngineReadsTheLinesOfTheFilesThatExist) {
    const std::string file = Directory() / "Board.lua";
    // The two lines end differently, and the last break is followed by nothing. The engine should
    // still find two lines, without a third, empty one.
    kiln::WriteFile(file, "Board = {}\r\nreturn Board\n");
    // Doubled braces are Format's way to write a single one. The second path has no file and is
    // skipped, so there is one entry. The lines lose their breaks, while luaCodeStr keeps the text
    // exactly as it was written.
    Lua(kiln::Format(R"(local engine = TMLuaEngine()
                  engine:InitLuaMachine()
                  engine:ReadLua({{'{0}', '{0}.missing'}})
                  assert(#engine.luaCodes == 1 and #engine.luaCodes[1] == 2 and engine.luaCodes[1][2] == 'return Board')
                  assert(engine.luaCodeStr[1] == 'Board = {{}}\r\nreturn Board\n'))",
                     file));
    EXPECT_THAT(Logged(), testing::Contains("filePath: " + file));
}

TEST_F(BlueprintTest, ObjectsFaceAwayFromTheCameraUnlessTheyLookForward) {
    // Turned by 90 degrees around y, the camera looks along +x. Objects facing away from that
    // point along (-1, 0, 0), and with look_forward along (1, 0, 0).
    const auto camera = Spawn(R"({"name": "Eye", "transform": {"localEulerAngles": [0, 90, 0]},
                                  "components": [{"type": "Camera"}]})");
    const auto holder = Spawn(R"({"name": "Cards", "children": [{"name": "A"}, {"name": "B"}]})");
    const auto look = holder->AddComponent<LookAtCameraForward>();
    look->camera = camera->GetComponent<kiln::Camera>();
    Step();
    // An empty list would pass this loop unnoticed; the at(1) below throws unless both children
    // were collected.
    for (const auto& card : look->all_goes) {
        EXPECT_THAT(card->GetTransform().Rotation() * kiln::Vector3(0, 0, 1), IsNear(kiln::Vector3(-1, 0, 0)));
    }
    // The flag is read again each frame, so changing it takes effect at the next Step without
    // setting up the component anew.
    look->look_forward = true;
    Step();
    EXPECT_THAT(look->all_goes.at(1)->GetTransform().Rotation() * kiln::Vector3(0, 0, 1),
                IsNear(kiln::Vector3(1, 0, 0)));
}

TEST_F(BlueprintTest, AClickRegionCatchesClicksAndDrawsNothing) {
    const auto canvas = kiln::test::CreateCanvas();
    // The region has no image or text, so the click region is what the pointer can hit on behalf
    // of the Button.
    const auto region = Spawn(R"({"name": "Region", "rect": {"sizeDelta": [200, 100]},
                                  "components": [{"type": "UGUIClickRegion"}, {"type": "Button"}]})",
                              canvas->GetTransform());
    SetGlobal("region", region);
    Lua("clicks = 0 region:GetComponent(Button).onClick:AddListener(function() clicks = clicks + 1 end)");
    kiln::test::Pointer(*this).Click(*region);
    EXPECT_EQ(Lua("return clicks").As<int>(), 1);
    // No vertices are built, yet the click arrived: the region is hit by its rectangle and not by
    // what it draws.
    EXPECT_EQ(region->GetComponent<UGUIClickRegion>()->BuiltMesh().VertexCount(), 0);
}

}  // namespace
}  // namespace zib::test
