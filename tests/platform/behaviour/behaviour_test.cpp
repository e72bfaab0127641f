/*
 * Runs small behaviour trees read from JSON and checks which tasks are asked, in what order and
 * with what result. The trees use probe tasks that write their names into a shared list and take
 * their status from a function each test sets. A test reads a tree, enables it on a new object,
 * ticks the manager by hand and compares the names heard since the last look. The later tests
 * cover default arguments, the errors for bad files and the depth limit.
 */
#include <functional>

#include "platform/base/clock.h"
#include "platform/behaviour/behavior_manager.h"
#include "platform/reflect/json.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum TaskStatus;

/// An action that asks `probe` for its status, and notes its name; `ProbeGate` is a decorator that lets its child run
/// when `probe` says success.
struct Probe {
    // Static because the shapes are shared constants with no state of their own; the fixture
    // resets both members before each test.
    static inline std::function<TaskStatus(const std::string&)> answer;
    static inline std::vector<std::string> heard;

    static TaskStatus Ask(const TaskNode& node) {
        const std::string name = node.arguments[0].ToString();
        // Noted before the answer is asked for, so a probe whose answer throws is still heard.
        // Without an answer set, a probe succeeds.
        heard.push_back(name);
        return answer ? answer(name) : Success;
    }
};

class ProbeShape final : public TaskShape {
public:
    Role GetRole() const override { return Role::Action; }
    TaskStatus OnUpdate(const TaskNode& node, TaskState&, BehaviorTree&) const override { return Probe::Ask(node); }
};

// Keeps the gate's own answer in state.first and its child's result in state.second, so one
// constant shape can serve many running trees.
class ProbeGateShape final : public TaskShape {
public:
    Role GetRole() const override { return Role::Decorator; }
    void OnStart(const TaskNode& node, TaskState& state, BehaviorTree&) const override {
        state.first = Probe::Ask(node);
    }
    bool CanExecute(const TaskNode&, const TaskState& state) const override {
        // Inactive in state.second means that the child has not reported yet; once it has, the
        // child is not run again.
        return state.first == Success && state.second == Inactive;
    }
    void OnChildExecuted(const TaskNode&, TaskState& state, TaskStatus child) const override { state.second = child; }
    TaskStatus OverrideStatus(const TaskNode&, const TaskState& state) const override {
        // A closed gate fails whatever the child's state says, since the child never ran.
        return state.first == Success ? state.second : Failure;
    }
};

// The kinds registered below hold the addresses of these shapes, so the shapes need static
// lifetime.
const ProbeShape kProbe;
const ProbeGateShape kProbeGate;
KILN_REGISTRATION = TaskKind::Register(
    {.name = "Probe", .shape = &kProbe, .fields = {{.name = "name", .type = TaskFieldType::Text, .fallback = "?"}}});
KILN_REGISTRATION = TaskKind::Register(
    {.name = "ProbeGate", .shape = &kProbeGate, .fields = {{.name = "name", .type = TaskFieldType::Text}}});

// The values start at 1, so a member read correctly cannot be mistaken for a zero default.
enum class Suit { Cups = 1, Coins = 2 };
KILN_ENUM(Suit, Cups, Coins);
// Has one field for each way of reading an argument. Fields with members accept an enum member's
// name as well as its number, and flag has a fallback that differs from false.
KILN_REGISTRATION =
    TaskKind::Register({.name = "Typed",
                        .shape = &kProbe,
                        .fields = {{.name = "name", .type = TaskFieldType::Text},
                                   {.name = "count", .type = TaskFieldType::Integer},
                                   {.name = "suit", .type = TaskFieldType::Integer, .members = &enumInfoOf<Suit>},
                                   {.name = "suits", .type = TaskFieldType::IntegerList, .members = &enumInfoOf<Suit>},
                                   {.name = "flag", .type = TaskFieldType::Bool, .fallback = true}}});

// Gives each test a manager that advances only when told, and helpers to read, start and listen to
// trees.
class BehaviourTest : public test::EngineTest {
protected:
    void SetUp() override {
        Probe::answer = nullptr;
        Probe::heard.clear();
        manager = GameObject::Create("Trees")->AddComponent<BehaviorManager>();
        // With manual updates, stepping the engine's time runs no tree; only Tick does, so each
        // test decides where one tick ends.
        manager->SetUpdateInterval(BehaviorManager::UpdateIntervalType::Manual);
    }

    void TearDown() override {
        // Answers often capture a test's locals by reference, and those are gone by now, so the
        // function is dropped before the base class tears down the scene.
        Probe::answer = nullptr;
        test::EngineTest::TearDown();
    }

    // The path is made up and no file is opened; it is what the error messages are expected to
    // begin with.
    static Ref<BehaviorTreeAsset> Tree(std::string_view json) {
        return BehaviorTreeAsset::Read(ParseJson(json), "Bots/Test.tree");
    }

    // Starts the tree without ticking it, so no probe is asked until the test calls Tick.
    Handle<BehaviorTree> Run(const Ref<BehaviorTreeAsset>& asset) {
        const Handle<BehaviorTree> tree = GameObject::Create("Bot")->AddComponent<BehaviorTree>();
        tree->SetExternalBehavior(asset);
        tree->EnableBehavior();
        return tree;
    }

    // Empties the list as it reads, so each call tells only what was heard since the one before.
    std::string Heard() {
        std::string all;
        for (const std::string& name : std::exchange(Probe::heard, {})) all += (all.empty() ? "" : " ") + name;
        return all;
    }

    /// Three probes under a composite, and the statuses that they answer.
    static std::string Three(std::string_view composite) {
        return Format(R"({{"root": "top", "tasks": {{"top": {{"kind": "{0}", "children": ["a", "b", "c"]}},
            "a": {{"kind": "Probe", "name": "a"}}, "b": {{"kind": "Probe", "name": "b"}},
            "c": {{"kind": "Probe", "name": "c"}}}}}})",
                      composite);
    }

    Handle<BehaviorManager> manager;
};

TEST_F(BehaviourTest, CompositesChainInstantTasksWithinOneTick) {
    struct Case {
        std::string_view composite;
        TaskStatus b;
        std::string heard;
        TaskStatus result;
    };
    for (const Case& c : {Case{"Sequence", Success, "a b c", Success}, Case{"Sequence", Failure, "a b", Failure},
                          Case{"Selector", Failure, "a", Success}}) {
        // Only b's status varies, as a and c always succeed. A sequence therefore stops at b when
        // b fails, and a selector stops at a, whatever b would say.
        Probe::answer = [&](const std::string& name) { return name == "b" ? c.b : Success; };
        const Handle<BehaviorTree> tree = Run(Tree(Three(c.composite)));
        manager->Tick();
        EXPECT_EQ(Heard(), c.heard) << c.composite;
        EXPECT_EQ(tree->ExecutionStatus(), c.result) << c.composite;
        EXPECT_FALSE(manager->IsBehaviorEnabled(tree.Get())) << "a finished tree disables itself";
    }

    // The opposite case for a selector: a and b fail, so it moves on to c, all within one tick.
    Probe::answer = [](const std::string& name) { return name == "c" ? Success : Failure; };
    const Handle<BehaviorTree> selector = Run(Tree(Three("Selector")));
    manager->Tick();
    EXPECT_EQ(Heard(), "a b c");
    EXPECT_EQ(selector->ExecutionStatus(), Success);
}

TEST_F(BehaviourTest, ARunningTaskResumesWhereItStoodAndDecoratorsFollowTheirProtocol) {
    int ticksOfB = 0;
    Probe::answer = [&](const std::string& name) {
        // The count goes up before the comparison, so b is running on ticks one and two and
        // succeeds on the third.
        if (name == "b") return ++ticksOfB < 3 ? Running : Success;
        return Success;
    };
    const Handle<BehaviorTree> tree = Run(Tree(R"({"root": "top", "tasks": {
        "top": {"kind": "Sequence", "children": ["a", "gate", "not"]},
        "a": {"kind": "Probe", "name": "a"},
        "gate": {"kind": "ProbeGate", "name": "gate", "children": ["b"]}, "b": {"kind": "Probe", "name": "b"},
        "not": {"kind": "Inverter", "children": ["c"]}, "c": {"kind": "Probe", "name": "c"}}})"));
    manager->Tick();
    EXPECT_EQ(Heard(), "a gate b");
    manager->Tick();
    EXPECT_EQ(Heard(), "b") << "the gate asks once per start, and the sequence does not start over";
    EXPECT_TRUE(manager->IsBehaviorEnabled(tree.Get()));
    manager->Tick();
    // When b finishes, its success passes through the gate and the sequence reaches c in the same
    // tick.
    EXPECT_EQ(Heard(), "b c");
    EXPECT_EQ(tree->ExecutionStatus(), Failure) << "the inverter turns c's success into failure";

    Probe::answer = [](const std::string& name) { return name == "gate" ? Failure : Success; };
    // With no "root" given, the first task written is the root, here the gate itself.
    const Handle<BehaviorTree> closed = Run(Tree(R"({"tasks": {"gate": {"kind": "ProbeGate", "name": "gate",
        "children": ["b"]}, "b": {"kind": "Probe", "name": "b"}}})"));
    manager->Tick();
    // The closed gate fails the tree without asking b.
    EXPECT_EQ(Heard(), "gate");
    EXPECT_EQ(closed->ExecutionStatus(), Failure);
}

TEST_F(BehaviourTest, AWaitCountsGameTime) {
    const Handle<BehaviorTree> tree = Run(Tree(R"({"tasks": {"top": {"kind": "Sequence", "children": ["wait", "a"]},
        "wait": {"kind": "Wait", "seconds": 0.5}, "a": {"kind": "Probe", "name": "a"}}})"));
    // The first tick starts the wait. Game time then reaches 0.4, short of 0.5 seconds, and 0.6
    // after the second step, when the sequence goes on to a.
    manager->Tick();
    StepSeconds(0.4f);
    manager->Tick();
    EXPECT_EQ(Heard(), "");
    StepSeconds(0.2f);
    manager->Tick();
    EXPECT_EQ(Heard(), "a");
    EXPECT_EQ(tree->ExecutionStatus(), Success);
}

TEST_F(BehaviourTest, APauseResumesAndADisableStartsOver) {
    Probe::answer = [](const std::string& name) { return name == "b" ? Running : Success; };
    const Handle<BehaviorTree> tree = Run(Tree(Three("Sequence")));
    manager->Tick();
    EXPECT_EQ(Heard(), "a b");

    // Passing true pauses the tree: it counts as disabled and is not ticked, but keeps its place,
    // so enabling it resumes at b without asking a.
    tree->DisableBehavior(true);
    EXPECT_FALSE(manager->IsBehaviorEnabled(tree.Get()));
    manager->Tick();
    EXPECT_EQ(Heard(), "");
    tree->EnableBehavior();
    manager->Tick();
    EXPECT_EQ(Heard(), "b");

    // Without the argument the place is given up, and the next run begins at a.
    tree->DisableBehavior();
    tree->EnableBehavior();
    manager->Tick();
    EXPECT_EQ(Heard(), "a b");
}

TEST_F(BehaviourTest, ATaskMayStopOrSwapTheTreeThatTicksIt) {
    const Ref<BehaviorTreeAsset> other = Tree(R"({"tasks": {"x": {"kind": "Probe", "name": "x"}}})");
    // Declared before the answer that captures it and set by Run afterwards; that works because no
    // probe is asked before the first Tick.
    Handle<BehaviorTree> tree;
    Probe::answer = [&](const std::string& name) {
        if (name == "a") tree->DisableBehavior();
        if (name == "b") {
            // The swap happens while b of the old run is still being asked. After the nested tick
            // b returns success, yet the old sequence must not go on to c.
            tree->SetExternalBehavior(other);
            tree->EnableBehavior();
            manager->Tick();  // the new run may be ticked at once, from inside the old one's task
        }
        return Success;
    };
    tree = Run(Tree(Three("Sequence")));
    manager->Tick();
    EXPECT_EQ(Heard(), "a") << "the stopped tree goes no further";
    // A tree stopped from inside reports Inactive, not the success that its last task returned.
    EXPECT_EQ(tree->ExecutionStatus(), Inactive);

    tree->SetExternalBehavior(Tree(R"({"tasks": {"top": {"kind": "Sequence", "children": ["b", "c"]},
        "b": {"kind": "Probe", "name": "b"}, "c": {"kind": "Probe", "name": "c"}}})"));
    tree->EnableBehavior();
    manager->Tick();
    EXPECT_EQ(Heard(), "b x") << "the swapped tree's old run ends, and the new one ran to its end";
    EXPECT_EQ(tree->ExternalBehavior(), other);
    EXPECT_FALSE(manager->IsBehaviorEnabled(tree.Get()));
}

TEST_F(BehaviourTest, ATaskThatThrowsFailsAndTheTreeGoesOn) {
    Probe::answer = [](const std::string& name) -> TaskStatus {
        // The exception counts as a failure of that task alone, so the selector tries b next and
        // the tree succeeds. The message is logged with the task's name and kind.
        if (name == "a") throw Error("no cards");
        return Success;
    };
    const Handle<BehaviorTree> tree = Run(Tree(Three("Selector")));
    manager->Tick();
    EXPECT_EQ(Heard(), "a b");
    EXPECT_EQ(tree->ExecutionStatus(), Success);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test: the task \"a\" of kind Probe failed: no cards")));
}

TEST_F(BehaviourTest, TreesKeepTheirOwnStateAndOutliveTheirAsset) {
    Probe::answer = [](const std::string& name) { return name == "b" ? Running : Success; };
    const Ref<BehaviorTreeAsset> asset = Tree(Three("Sequence"));
    const Handle<BehaviorTree> first = Run(asset);
    manager->Tick();
    // Throws away the names from the first tick, so that the check below sees one tick of both
    // trees.
    Heard();
    const Handle<BehaviorTree> second = Run(asset);
    // Both trees are under way when the asset goes, and the next tick shows that neither needs it
    // any more.
    DestroyImmediate(asset);
    manager->Tick();
    EXPECT_EQ(Heard(), "b a b") << "the first resumes at b, the second starts at a";
    EXPECT_TRUE(manager->IsBehaviorEnabled(second.Get()));
}

TEST_F(BehaviourTest, ArgumentsTakeTheirDefaultsAndMemberNames) {
    const Ref<BehaviorTreeAsset> asset = Tree(
        R"({"name": "Typed", "tasks": {"t": {"kind": "Typed", "count": 3, "suit": "Coins", "suits": ["Cups", 2]}}})");
    const TaskNode& task = asset->Layout()->tasks.at(0);
    EXPECT_EQ(asset->Name(), "Typed");
    // The name is left out and its field has no fallback, so it reads as empty text.
    EXPECT_EQ(task.arguments.at(0).ToString(), "");
    EXPECT_EQ(task.arguments.at(1).Integer(), 3);
    EXPECT_EQ(task.arguments.at(2).Integer(), 2);
    // A list may mix names and numbers: "Cups" becomes 1 and the 2 stays as it is.
    EXPECT_THAT(task.arguments.at(3).As<std::vector<int>>(), ElementsAre(1, 2));
    // Left out of the JSON, so this is the field's fallback, true.
    EXPECT_TRUE(task.arguments.at(4).IsTruthy());
}

TEST_F(BehaviourTest, ABadFileIsRefusedWithItsFileTaskAndField) {
    struct Case {
        std::string_view json;
        std::string_view error;
    };
    // Each case breaks one rule. The loops are told apart: one below the root shows up as a second
    // parent for "b", one apart from the root as children that lead back, and a task that lists
    // itself has a message of its own.
    const Case cases[] = {
        {R"({"tasks": {"a": {"kind": "Jump"}}})", R"(task "a", field "kind": there is no kind of task named "Jump")"},
        {R"({"tasks": {"a": {"kind": "Sequence", "children": ["b"]}}})",
         R"(task "a", field "children": there is no task named "b")"},
        {R"({"root": "a", "tasks": {"a": {"kind": "Sequence", "children": ["b"]},
            "b": {"kind": "Sequence", "children": ["c"]}, "c": {"kind": "Sequence", "children": ["b"]}}})",
         R"(task "c", field "children": "b" is a child of "a" already)"},
        {R"({"root": "a", "tasks": {"a": {"kind": "Probe"}, "b": {"kind": "Sequence", "children": ["c"]},
            "c": {"kind": "Inverter", "children": ["b"]}}})",
         R"(task "b", field "children": its children lead back to it)"},
        {R"({"tasks": {"a": {"kind": "Sequence", "children": ["a"]}}})",
         R"(task "a", field "children": "a" leads back to itself)"},
        {R"({"tasks": {"a": {"kind": "Probe"}, "b": {"kind": "Probe"}}})",
         R"(task "b": the root "a" does not reach it)"},
        {R"({"tasks": {"a": {"kind": "Typed", "count": "three"}}})",
         R"(task "a", field "count": an integer is wanted, not text)"},
        {R"({"tasks": {"a": {"kind": "Typed", "suit": "Swords"}}})",
         R"(task "a", field "suit": Suit has no member "Swords")"},
        {R"({"tasks": {"a": {"kind": "Typed", "flag": 1}}})",
         R"(task "a", field "flag": a boolean is wanted, not number)"},
        {R"({"tasks": {"a": {"kind": "Wait", "second": 1}}})",
         R"(task "a", field "second": a task of kind "Wait" has no such field)"},
        {R"({"tasks": {"a": {"kind": "Inverter"}}})",
         R"(task "a", field "children": a decorator has one child, not 0)"},
        {R"({"tasks": {}})", R"("tasks" is an object of named tasks)"},
    };
    for (const Case& c : cases) {
        try {
            Tree(c.json);
            // Reached only when the bad tree was accepted; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(Format("Bots/Test.tree: {0}", c.error)));
        }
    }
}

/// A chain of inverters, `depth` levels in all, that ends in a probe named "leaf".
std::string Chain(int depth) {
    std::string tasks;
    // For a depth of 3 this writes inverters t1 and t2, and the probe becomes t3. For a depth of 1
    // the loop adds nothing and the probe is the root.
    for (int level = 1; level < depth; ++level) {
        tasks += Format(R"("t{0}": {{"kind": "Inverter", "children": ["t{1}"]}}, )", level, level + 1);
    }
    return Format(R"({{"root": "t1", "tasks": {{{0}"t{1}": {{"kind": "Probe", "name": "leaf"}}}}}})", tasks, depth);
}

TEST_F(BehaviourTest, ATreeRunsToItsDepthLimitAndADeeperOneIsRefusedAsItIsRead) {
    const Handle<BehaviorTree> tree = Run(Tree(Chain(BehaviorTreeAsset::kMaxDepth)));
    manager->Tick();
    EXPECT_EQ(Heard(), "leaf");
    // A chain of kMaxDepth levels has kMaxDepth - 1 inverters over a leaf that succeeds. The
    // expected failure therefore holds only while the limit is even; an odd limit would turn it
    // into success.
    EXPECT_EQ(tree->ExecutionStatus(), Failure) << "an odd number of inversions";

    // One level too many and a hugely deep chain must give the same error, which names the first
    // task past the limit and not the deepest one.
    for (const int depth : {BehaviorTreeAsset::kMaxDepth + 1, 100'000}) {
        try {
            Tree(Chain(depth));
            ADD_FAILURE() << depth;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr(Format("Bots/Test.tree: task \"t{0}\": it lies deeper than {1} levels",
                                         BehaviorTreeAsset::kMaxDepth + 1, BehaviorTreeAsset::kMaxDepth)));
        }
    }
}

}  // namespace
}  // namespace kiln
