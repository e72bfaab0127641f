/*
 * Runs small flow graphs, written as JSON, through a FlowMachine and checks which units run, which
 * values they see and how bad graphs are refused. The Note unit defined here serves as the probe:
 * each pass adds an entry to a static list, which Heard joins and empties. A test builds a machine
 * with Machine, fires a custom event with Trigger and compares what Heard returns. Variables and
 * reported errors are read directly from the engine.
 */
#include "platform/flow/flow.h"

#include "platform/device/preferences.h"
#include "platform/flow/flow_machine.h"
#include "platform/reflect/json.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes its value input "text" (an integer with "number") when a flow passes, and leaves by its control output "".
/// Its value output "last" is the last noted text, or "none" for a flow that has not passed here.
class Note final : public Unit {
public:
    // Shared by all Note units, so the order of entries is the order in which the units ran,
    // whatever graph they belong to.
    static inline std::vector<std::string> heard;

    explicit Note(PortType type) : m_Type(type) {}

private:
    // The ports are declared before the control input because its handler captures them by
    // reference and uses them long after Define has returned. The handler gives back the control
    // output by which the flow goes on.
    void Define() override {
        const ControlOutput& exit = AddControlOutput("");
        // The default has to suit the port: "-" for a text, 7 for a number. It shows in the notes
        // when an input was neither linked nor given a default by the graph.
        const ValueInput& text = AddValueInput("text", m_Type, m_Type == PortType::Text ? Value("-") : Value(7));
        const ValueOutput& last = AddValueOutput("last", PortType::Text, [](Flow&) { return Value("none"); });
        AddControlInput("", [&exit, &text, &last](Flow& flow) {
            const Value value = flow.GetValue(text);
            heard.push_back(value.KindName() + " " + value.ToString());
            flow.SetValue(last, value.ToString());
            return &exit;
        });
    }

    PortType m_Type;
};

// Registered while the program's globals are set up, so the kind is known before a test reads a
// graph. A unit without a "type" setting takes text.
KILN_REGISTRATION =
    UnitKind::Register({.name = "Note", .make = [](const UnitSettings& settings) -> std::unique_ptr<Unit> {
                            return std::make_unique<Note>(settings.Get<PortType>("type", PortType::Text));
                        }});

/// Declares two value inputs under one key.
class Twice final : public Unit {
    void Define() override {
        AddValueInput("a", PortType::Any);
        AddValueInput("a", PortType::Any);
    }
};

// Registering the kind raises no complaint; the doubled key is reported when a graph that uses it
// is read.
KILN_REGISTRATION = UnitKind::Register(
    {.name = "Twice", .make = [](const UnitSettings&) -> std::unique_ptr<Unit> { return std::make_unique<Twice>(); }});

class FlowTest : public test::EngineTest {
protected:
    // The list is static and outlives a test, so entries left by an earlier one would otherwise be
    // heard here.
    void SetUp() override { Note::heard.clear(); }

    // Parses the text as if it came from the file "Flow/Test.flow", the name with which error
    // messages then begin. Throws ContentError for a graph that is refused.
    static Ref<FlowGraphAsset> Graph(std::string_view json) {
        return FlowGraphAsset::Read(ParseJson(json), "Flow/Test.flow");
    }

    // Makes a new object for each call, so the machines of one test do not share an object.
    Handle<FlowMachine> Machine(std::string_view json, const std::string& name = "Board") {
        const Handle<GameObject> object = GameObject::Create(name);
        const Handle<FlowMachine> machine = object->AddComponent<FlowMachine>();
        machine->SetGraph(Graph(json));
        return machine;
    }

    // The event is addressed to the machine's object, not to the machine itself, and is matched by
    // name.
    static void Trigger(const Handle<FlowMachine>& machine, std::string_view name, std::vector<Value> arguments = {}) {
        FlowMachine::TriggerCustomEvent(machine->GetGameObject(), name, arguments);
    }

    // Empties the list as it reads it, so each call tells just what ran since the one before.
    // Entries have the form "kind value", such as "number 2".
    static std::string Heard() {
        std::string all;
        for (const std::string& entry : std::exchange(Note::heard, {})) all += (all.empty() ? "" : ", ") + entry;
        return all;
    }
};

TEST_F(FlowTest, ACustomEventRunsTheUnitsThatItsControlLinksReachWithItsArguments) {
    const Handle<FlowMachine> machine = Machine(R"({"units": {
        "hit": {"kind": "CustomEvent", "name": "Hit", "arguments": 2},
        "first": {"kind": "Note"}, "second": {"kind": "Note", "type": "Int32"},
        "third": {"kind": "Note"}, "other": {"kind": "CustomEvent", "name": "Miss"}},
        "control": [["hit", "", "first", ""], ["first", "", "second", ""], ["second", "", "third", ""]],
        "values": [["hit", "argument_0", "first", "text"], ["hit", "argument_1", "second", "text"],
                   ["first", "last", "third", "text"]]})");
    // 2.75 enters an Int32 port and is cut to 2. "third" takes its text from "first", past
    // "second", so a value set by a unit stays readable for the rest of the flow.
    Trigger(machine, "Hit", {"ace", 2.75});
    EXPECT_EQ(Heard(), "text ace, number 2, text ace") << "values cross to later units, converted to each port's type";
    // The linked inputs get empty arguments, which convert to "" and 0. The ports' own defaults,
    // "-" and 7, do not step in, because the inputs are linked.
    Trigger(machine, "Hit");
    EXPECT_EQ(Heard(), "text , number 0, text ") << "an event without arguments still runs";
    Trigger(machine, "Nobody");
    EXPECT_EQ(Heard(), "");
}

TEST_F(FlowTest, AnUnlinkedInputTakesItsDefaultAndAnUnsetOutputItsGetter) {
    const Handle<FlowMachine> machine = Machine(R"({"units": {
        "go": {"kind": "CustomEvent", "name": "Go"},
        "early": {"kind": "Note", "defaults": {"text": 12}}, "late": {"kind": "Note"}, "never": {"kind": "Note"}},
        "control": [["go", "", "early", ""], ["early", "", "late", ""]],
        "values": [["never", "last", "late", "text"]]})");
    // The 12 from the graph replaces "-" and is converted to text. Reading the output of "never"
    // does not run that unit: its getter answers "none", and it adds no note of its own.
    Trigger(machine, "Go");
    EXPECT_EQ(Heard(), "text 12, text none");
}

TEST_F(FlowTest, AValueThatDoesNotFitEndsTheFlowWithAnErrorNamingTheUnit) {
    const Handle<FlowMachine> machine = Machine(R"({"name": "Board", "units": {
        "go": {"kind": "CustomEvent", "name": "Go", "arguments": 1},
        "flag": {"kind": "Note", "type": "Bool"}, "after": {"kind": "Note"}},
        "control": [["go", "", "flag", ""], ["flag", "", "after", ""]],
        "values": [["go", "argument_0", "flag", "text"]]})");
    Trigger(machine, "Go", {3});
    // Reading the input fails before the unit notes anything, and "after" is not reached.
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(Board: unit "flag": )")));
}

TEST_F(FlowTest, VariablesLiveInFivePlaces) {
    const Handle<FlowMachine> machine = Machine(R"({"units": {
        "set": {"kind": "CustomEvent", "name": "Set", "arguments": 2},
        "graph": {"kind": "SetVariable", "scope": "Graph", "name": "score"},
        "object": {"kind": "SetVariable", "scope": "Object", "name": "score"},
        "scene": {"kind": "SetVariable", "scope": "Scene", "name": "score"},
        "app": {"kind": "SetVariable", "scope": "Application", "name": "score"},
        "saved": {"kind": "SetVariable", "scope": "Saved", "name": "best"},
        "elsewhere": {"kind": "SetVariable", "scope": "Object", "name": "score"}},
        "control": [["set", "", "graph", "assign"], ["graph", "assigned", "object", "assign"],
                    ["object", "assigned", "scene", "assign"], ["scene", "assigned", "app", "assign"],
                    ["app", "assigned", "saved", "assign"], ["saved", "assigned", "elsewhere", "assign"]],
        "values": [["set", "argument_0", "graph", "input"], ["set", "argument_0", "object", "input"],
                   ["set", "argument_0", "scene", "input"], ["set", "argument_0", "app", "input"],
                   ["set", "argument_0", "saved", "input"], ["set", "argument_0", "elsewhere", "input"],
                   ["set", "argument_1", "elsewhere", "object"]],
        "variables": {"score": 1}})");
    const Handle<GameObject> other = GameObject::Create("Other");
    // Neither object has a Variables component yet. The assignments to the object and scene scopes
    // then store nothing but do not stop the flow: the later units "app" and "saved" still get
    // their 5.
    Trigger(machine, "Set", {5, other});
    // The 5 replaces the declared 1 in the variables of the machine's running instance.
    EXPECT_EQ(GetVariable(&machine->Instance()->Variables(), "score").Integer(), 5);
    EXPECT_EQ(Variables::OfObject(&machine->GetGameObject()), nullptr) << "an object without declarations keeps none";
    EXPECT_EQ(Variables::OfActiveScene(), nullptr);
    EXPECT_EQ(GetVariable(&Variables::OfApplication(), "score").Integer(), 5);
    // Saved variables are kept together as one JSON object in a single preference.
    EXPECT_EQ(ParseJson(Preferences::GetString("kiln.flow.SavedVariables"))["best"].Integer(), 5);

    machine->GetGameObject().AddComponent<Variables>();
    other->AddComponent<Variables>();
    // sceneWide makes this component stand for the scene's variables instead of those of its own
    // object.
    GameObject::Create("Scene")->AddComponent<Variables>()->sceneWide = true;
    Trigger(machine, "Set", {6, other});
    EXPECT_EQ(GetVariable(Variables::OfObject(&machine->GetGameObject()), "score").Integer(), 6);
    // The "object" input of "elsewhere" sends its assignment to the other object; without that
    // link, Object scope means the machine's own.
    EXPECT_EQ(GetVariable(Variables::OfObject(other.Get()), "score").Integer(), 6);
    EXPECT_EQ(GetVariable(Variables::OfActiveScene(), "score").Integer(), 6);
}

TEST_F(FlowTest, ABadFileIsRefusedWithItsFileUnitAndField) {
    struct Case {
        std::string json;
        std::string_view error;
    };
    // Format puts this in place of {0}; the doubled braces around it come out as single ones.
    constexpr std::string_view kTwo = R"("a": {"kind": "CustomEvent", "name": "A"}, "b": {"kind": "Note"})";
    // An error is charged to the unit at fault: a missing control input to the link's target, an
    // output linked twice to its source. A link to a unit that does not exist can name just the
    // field.
    const Case cases[] = {
        {R"({"units": {"a": {"kind": "Jump"}}})", R"(unit "a", field "kind": there is no kind of unit named "Jump")"},
        {R"({"units": {"a": {"kind": "CustomEvent"}}})", R"(unit "a", field "name": the event's name is missing)"},
        {R"({"units": {"a": {"kind": "CustomEvent", "name": "A", "arguments": "two"}}})",
         R"(unit "a", field "arguments": )"},
        {R"({"units": {"a": {"kind": "Twice"}}})", R"(unit "a": two value inputs are keyed "a")"},
        {R"({"units": {"a": {"kind": "Note", "defaults": {"text": [1]}}}})", R"(unit "a", field "defaults": text: )"},
        {R"({"units": {"a": {"kind": "Note", "defaults": {"word": 1}}}})",
         R"(unit "a", field "defaults": there is no value input keyed "word")"},
        {Format(R"({{"units": {{{0}}}, "control": [["a", "", "c", ""]]}})", kTwo),
         R"("control": there is no unit named "c")"},
        {Format(R"({{"units": {{{0}}}, "control": [["a", "", "b", "enter"]]}})", kTwo),
         R"(unit "b", field "control": there is no control input keyed "enter")"},
        {Format(R"({{"units": {{{0}}}, "control": [["a", "", "b", ""], ["a", "", "b", ""]]}})", kTwo),
         R"(unit "a", field "control": the output "" is linked already)"},
        {R"({"units": {"b": {"kind": "Note"}, "c": {"kind": "Note"}}, "control": [["b", "", "c", ""], ["c", "", "b", ""]]})",
         R"(unit "b", field "control": its links lead back to it)"},
        {R"({"units": {"b": {"kind": "Note"}}, "values": [["b", "last", "b", "text"]]})",
         R"(unit "b", field "values": its links lead back to it)"},
        {Format(R"({{"units": {{{0}}}, "values": [["a", "", "b", "text"], 3]}})", kTwo), R"("values" is a list)"},
    };
    for (const Case& c : cases) {
        try {
            Graph(c.json);
            ADD_FAILURE() << c.json;
        } catch (const ContentError& error) {
            // The file name must come directly before the expected text. That text may stop short,
            // as for "arguments", where the rest of the message is left open.
            EXPECT_THAT(error.what(), HasSubstr(Format("Flow/Test.flow: {0}", c.error)));
        }
    }
}

}  // namespace
}  // namespace kiln
