/*
 * Follows objects from waking to destruction, along with copying, component memory and routines.
 * Probe writes each callback into a shared log under its label, and a test takes the log to
 * compare the exact order. Most tests build the same parent and child pair, whose references to
 * each other show whether a copy points at its own parts. Frames advance only through Step, which
 * is also when delayed destruction happens and memory is given back.
 */
#include <array>

#include "platform/reflect/event.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives the objects that write to it and the test itself, so entries from setup stay until they
// are taken.
std::vector<std::string> s_Calls;

// Empties the log as it reads it, so each comparison covers only the calls made since the last
// one.
std::vector<std::string> TakeCalls() {
    return std::exchange(s_Calls, {});
}

class Probe final : public Behaviour {
public:
    // The described fields can be filled from a template and are carried into copies, and Note can
    // be named as an event's listener. The onDestroy action is not described, so tests set it by
    // hand.
    static void Describe(Class<Probe>& type) {
        type.Stored("label", &Probe::label)
            .Stored("other", &Probe::other)
            .Stored("onPing", &Probe::onPing)
            .Method("Note", &Probe::Note);
    }

    void Note(const std::string& what) { s_Calls.push_back(label + " " + what); }

    // Notes before it waits, so the first tick is logged within StartRoutine and each later one
    // when a frame resumes it.
    Routine Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            Note("tick");
            co_await NextFrame();
        }
    }

    Routine TickThenFail() {
        co_await Tick(2);
        throw Error("failed");
    }

    // The error thrown two routines down passes through both awaits, so the note after it must not
    // appear.
    Routine Outer() {
        co_await TickThenFail();
        Note("unreachable");
    }

    std::string label;
    Handle<Probe> other;
    Event<> onPing;
    Action onDestroy;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }

    void OnDestroy() override {
        // Logged before the action runs, so whatever the action destroys is noted after this
        // entry.
        Note("destroy");
        if (onDestroy) onDestroy();
    }
};

KILN_CLASS(Probe, Behaviour);

/// Once its fields are in, instantiates the pattern that waits, while the copy that it is a part of is still being
/// made.
class Nester final : public Behaviour {
public:
    static void Describe(Class<Nester>& type) {
        type.AfterLoad([](Nester& self) {
            // The pattern is taken out before it is instantiated, so it is used once, even if the
            // nested copy should load a Nester too.
            if (const Ref<GameObject> pattern = std::exchange(s_Pattern, nullptr)) self.nested = Instantiate(*pattern);
        });
    }

    static inline Ref<GameObject> s_Pattern;
    Handle<GameObject> nested;
};

KILN_CLASS(Nester, Behaviour);

// Of sizes that nothing else here has: one within the pool's pieces and one beyond its largest.
class SmallBallast final : public Component {
public:
    static void Describe(Class<SmallBallast>&) {}
    std::array<std::byte, 900> bytes{};
};

class LargeBallast final : public Component {
public:
    static void Describe(Class<LargeBallast>&) {}
    std::array<std::byte, 3 * MemoryPool::kLargest> bytes{};
};

KILN_CLASS(SmallBallast, Component);
KILN_CLASS(LargeBallast, Component);

// The name #B is looked up within the template: other receives B's Probe, and onPing calls Note
// with "ping" on that same Probe. B stretches over its parent less 20 in width, which makes it 180
// by 100.
constexpr std::string_view kPair = R"({"name": "A", "rect": {"sizeDelta": [200, 100]},
    "components": [{"type": "Probe", "label": "a", "other": "#B",
                    "onPing": [{"target": "#B:Probe", "method": "Note", "argument": "ping"}]}],
    "children": [{"name": "B", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0]},
                  "components": [{"type": "Probe", "label": "b"}]}]})";

using LifeCycleTest = test::EngineTest;

TEST_F(LifeCycleTest, CallbacksComeInOrderAndDestroyingWaitsForTheEndOfTheFrame) {
    const auto root = Spawn(kPair);
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enable", "b wake", "b enable"));
    const auto child = root->FindChild("B");
    // Asking twice must not destroy twice, and the object stays usable until the frame ends. The
    // step therefore still delivers the start callbacks before it disables and destroys.
    Destroy(root);
    Destroy(root);
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    // A handle to a destroyed object tests as false yet is not null, so it can be told from one
    // that was never set. Using it throws.
    EXPECT_FALSE(child.IsNull());
    EXPECT_THROW(child->Name(), NullReferenceError);
}

TEST_F(LifeCycleTest, APartOfADestroyedObjectNoLongerReachesIt) {
    const auto root = Spawn(kPair);
    // Plain references are needed here: a handle would throw on its own, before the call reached
    // the destroyed part. They may be used only until the next Step.
    const Transform& transform = root->FindChild("B")->GetTransform();
    const Probe& probe = *root->GetComponent<Probe>();
    DestroyImmediate(root->FindChild("B")->GetComponent<Probe>());
    EXPECT_NO_THROW(transform.GetGameObject());
    DestroyImmediate(root);
    // Their memory stays until the end of the frame.
    EXPECT_TRUE(transform.IsDestroyed());
    EXPECT_THROW(transform.GetGameObject(), NullReferenceError);
    EXPECT_THROW(probe.Name(), NullReferenceError);
}

TEST_F(LifeCycleTest, ACallbackMayDestroyTheTransformOfItsDyingObject) {
    const auto root = Spawn(kPair);
    const auto child = root->FindChild("B");
    // Aims at the transform of the object that is already being destroyed. The log must show each
    // callback once, in the usual order.
    root->GetComponent<Probe>()->onDestroy = [&] { DestroyImmediate(root->GetTransform()); };
    TakeCalls();
    DestroyImmediate(root);
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(LifeCycleTest, AChildCanLeaveADyingTreeOnlyBeforeItsOwnEnd) {
    // The parent's onDestroy runs before the child's, so detaching there saves the child, which
    // was already disabled with the tree and must become active again. From the child's own
    // onDestroy it is too late.
    for (const bool inTime : {true, false}) {
        const auto root = Spawn(kPair);
        const auto child = root->FindChild("B");
        (inTime ? root : child)->GetComponent<Probe>()->onDestroy = [child] { child->GetTransform().SetParent({}); };
        DestroyImmediate(root);
        ASSERT_EQ(static_cast<bool>(child), inTime);
        if (inTime) EXPECT_TRUE(child->GetComponent<Probe>()->IsActiveAndEnabled());
    }
}

TEST_F(LifeCycleTest, ACopyRefersToItsOwnParts) {
    const int64_t before = Object::Count();
    const auto copy = Instantiate(*Spawn(kPair));
    const auto probe = copy->GetComponent<Probe>();
    EXPECT_EQ(copy->Name(), "A(Clone)");
    EXPECT_EQ(probe->other, copy->FindChild("B")->GetComponent<Probe>());
    EXPECT_EQ(probe->other->GetRectTransform().GetRect().Size(), Vector2(180, 100));
    // Only the copied B is relabelled, so "copy ping" proves that the event's target was
    // redirected as well; the original would have logged "b ping".
    probe->other->label = "copy";
    TakeCalls();
    probe->onPing.Invoke();
    EXPECT_THAT(TakeCalls(), ElementsAre("copy ping"));
    // Ends the original and the copy together, so the object count must return to its starting
    // value.
    Quit();
    EXPECT_EQ(Object::Count(), before);
}

TEST_F(LifeCycleTest, ACopyMadeWhileAnotherIsBeingMadeKeepsToItsOwnParts) {
    // Named beyond the length of a short text.
    const Ref<GameObject> outer = ReadTemplate(ParseJson(R"({"name": "OuterWithALongerName",
        "components": [{"type": "Nester"}, {"type": "Probe", "label": "outer", "other": "#B"}],
        "children": [{"name": "B", "components": [{"type": "Probe", "label": "outer b"}]}]})"),
                                               "test");
    // Set after the outer template is read, so that reading it finds no pattern waiting. Both
    // templates have a B and a #B reference, so mixing up the two copies in progress would show in
    // the checks below.
    Nester::s_Pattern = ReadTemplate(ParseJson(kPair), "test");
    const auto copy = Instantiate(*outer);
    const auto nested = copy->GetComponent<Nester>()->nested;
    ASSERT_TRUE(nested);
    EXPECT_EQ(copy->Name(), "OuterWithALongerName(Clone)");
    EXPECT_EQ(nested->Name(), "A(Clone)");
    EXPECT_EQ(copy->GetComponent<Probe>()->other, copy->FindChild("B")->GetComponent<Probe>());
    EXPECT_EQ(nested->GetComponent<Probe>()->other, nested->FindChild("B")->GetComponent<Probe>());
}

TEST_F(LifeCycleTest, AComponentsMemoryGoesBackForTheNextOfItsClassAndALargeOneToTheHeap) {
    const auto object = Spawn(R"({"name": "Hold"})");
    const auto small = object->AddComponent<SmallBallast>();
    // Kept only to compare addresses, and not read through once the component is gone.
    const void* const memory = small.Get();
    const auto large = object->AddComponent<LargeBallast>();
    // Leaves a mark in the old memory, so the zero expected later shows that a new component
    // starts with cleared bytes.
    large->bytes.fill(std::byte{1});
    DestroyImmediate(small);
    DestroyImmediate(large);
    // Destroyed components keep their memory until the frame ends, so the pool gets the piece back
    // only here.
    Step();
    EXPECT_FALSE(large);
    // Freed with the size of its own class, it waits in the pool for the next piece of that size.
    if (MemoryPool::kPooled) {
        void* const next = MemoryPool::Common().Allocate(sizeof(SmallBallast));
        EXPECT_EQ(next, memory);
        MemoryPool::Common().Free(next, sizeof(SmallBallast));
    }
    EXPECT_EQ(object->AddComponent<LargeBallast>()->bytes.back(), std::byte{0});
    EXPECT_EQ(object->Components().size(), 2u);
}

TEST_F(LifeCycleTest, ACopyOfAComponentIsTheCopysComponentAndMayWakeWhileInactive) {
    const auto shelf = Spawn(R"({"name": "Shelf", "active": false})");
    const auto original = Spawn(kPair)->FindChild("B")->GetComponent<Probe>();
    TakeCalls();
    // Copying a component copies its whole object and returns the matching component. Under an
    // inactive parent no callback runs.
    const Handle<Probe> copy = Instantiate(*original, shelf->GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetGameObject().Name(), "B(Clone)");
    EXPECT_EQ(copy->GetGameObject().Parent(), shelf.Get());
    EXPECT_THAT(TakeCalls(), ElementsAre());

    // Waking by hand works while inactive and happens once. Moving the copy out to the root then
    // brings only the enable.
    copy->Wake();
    copy->Wake();
    EXPECT_THAT(TakeCalls(), ElementsAre("b wake"));
    copy->GetTransform().SetParent({});
    EXPECT_THAT(TakeCalls(), ElementsAre("b enable"));
    SetGlobal("probe", original);
    Lua("local copy = GameObject.Instantiate(probe, nil, false) assert(copy ~= probe and copy.gameObject.name == "
        "'B(Clone)')");
}

TEST_F(LifeCycleTest, RoutinesNestPassErrorsUpAndDieWithDeactivation) {
    const auto probe = Spawn(kPair)->GetComponent<Probe>();
    // Gets the start callbacks out of the way, so the log holds ticks alone.
    Step();
    TakeCalls();
    const RoutineHandle outer = probe->StartRoutine(probe->Outer());
    EXPECT_THAT(TakeCalls(), ElementsAre("a tick"));
    // The first frame brings the second tick. In the next, Tick ends, the error rises through
    // Outer and is reported, and the routine is over.
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a tick"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed")));
    EXPECT_FALSE(outer.IsRunning());

    const RoutineHandle ticking = probe->StartRoutine(probe->Tick(100));
    // Disabling the behaviour leaves its routines running; deactivating its object ends them.
    probe->SetEnabled(false);
    EXPECT_TRUE(ticking.IsRunning());
    probe->GetGameObject().SetActive(false);
    EXPECT_FALSE(ticking.IsRunning());
}

}  // namespace
}  // namespace kiln
