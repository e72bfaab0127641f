/*
 * Exercises the transform tree of a running engine: placement under new parents, conversion
 * between spaces, component and object searches, callbacks, messages, tags and scene unloading.
 * Objects are mostly spawned from short JSON templates, changed through C++ or Lua, and then
 * compared with values worked out by hand. Meddler lets a test change the scene from inside a
 * callback, while Watcher writes down the notices it receives. Errors that the engine reports
 * instead of throwing are gathered with TakeErrors, so the number of them is part of what several
 * tests expect.
 */
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

// Has no tie to Component, so a search for it can succeed only by looking at the C++ type of each
// component found. The virtual destructor makes it polymorphic.
struct Tagged {
    virtual ~Tagged() = default;
};

struct Marker final : Component, Tagged {};

/// Runs the test's code from inside its callbacks.
struct Meddler final : Behaviour {
    // An empty Action is skipped, so a test sets only the callbacks it needs.
    void OnEnable() override { onEnable ? onEnable() : void(); }
    void OnDestroy() override { onDestroy ? onDestroy() : void(); }
    void OnUpdate() override { onUpdate ? onUpdate() : void(); }

    Action onEnable;
    Action onDestroy;
    Action onUpdate;
};

/// Notes what it hears of the hierarchy, and takes a message by name.
struct Watcher final : Behaviour {
    static void Describe(Class<Watcher>& type) { type.Method("Hear", &Watcher::Hear); }

    void Hear(const std::string& what) {
        // Throws before anything is written down, so a deaf watcher's text stays as it was.
        if (deaf) throw ArgumentError("cannot hear {0}", what);
        heard += what + " ";
    }
    void OnParentChanged() override { Hear("parent"); }
    void OnChildrenChanged() override { Hear("children"); }

    std::string heard;
    bool deaf = false;
};

KILN_CLASS(Watcher, Behaviour);

using HierarchyTest = test::EngineTest;

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPlacementEvenUnderAFlatParent) {
    const auto from = Spawn(
        R"({"transform": {"localPosition": [5, 6, 0], "localEulerAngles": [0, 0, 90], "localScale": [2, 2, 2]}})");
    // A z scale of 0 cannot be divided out, so keeping the world placement has to cope with an
    // axis that has no inverse.
    const auto flat =
        Spawn(R"({"rect": {"sizeDelta": [400, 400], "localEulerAngles": [0, 0, -30], "localScale": [4, 4, 0]}})");
    // The anchored offset (1, 0) is turned by 90 degrees to (0, 1), doubled to (0, 2) and added to
    // (5, 6), which gives (5, 8).
    RectTransform& rect = Spawn(R"({"rect": {"anchorMax": [1, 1], "anchoredPosition": [1, 0]}})", from->GetTransform())
                              ->GetRectTransform();
    const auto corners = rect.WorldCorners();
    EXPECT_THAT(rect.Position(), IsNear(Vector3(5, 8, 0)));

    // The world scale of 2 under a parent of 4 becomes 0.5 in x and y, while z, which has no
    // quotient, comes out as 1. Comparing corners also catches a size changed by the new parent's
    // rect.
    rect.SetParent(flat->GetTransform());
    for (size_t i = 0; i < corners.size(); ++i) EXPECT_THAT(rect.WorldCorners()[i], IsNear(corners[i]));
    EXPECT_THAT(rect.LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
    EXPECT_THAT(rect.EulerAngles(), IsNear(Vector3(0, 0, 90)));

    // The rect is already a child of flat, so this would close a loop. It is refused with one
    // reported error, not an exception.
    flat->GetTransform().SetParent(rect);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HierarchyTest, PointsAndScaleConvertBetweenSpaces) {
    Transform& parent =
        Spawn(R"({"transform": {"localPosition": [1, 2, 3], "localScale": [2, 4, 1]}})")->GetTransform();
    Transform& child = GameObject::Create("Child", parent)->GetTransform();
    child.SetLocalEulerAngles({0, 0, 90});
    child.SetLocalScale({3, 1, 1});
    // The child's x axis lies along the parent's y, so its scale is 3 * 4 = 12, and the other is 1
    // * 2 = 2. The point (1, 0, 0) becomes (3, 0, 0), turns to (0, 3, 0), scales to (0, 12, 0) and
    // moves by (1, 2, 3) to (1, 14, 3).
    EXPECT_THAT(child.LossyScale(), IsNear(Vector3(12, 2, 1)));
    EXPECT_THAT(child.TransformPoint({1, 0, 0}), IsNear(Vector3(1, 14, 3)));
    EXPECT_THAT(child.InverseTransformPoint({1, 14, 3}), IsNear(Vector3(1, 0, 0)));
    // The two differences, 0.000009 and 0.00002, lie on either side of the tolerance. Lua's == on
    // vectors has to follow the same rule.
    EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f)));
    EXPECT_FALSE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f)));
    Lua("assert(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009) and Vector2(1, 2) ~= Vector2(1, 2.00002))");
}

TEST_F(HierarchyTest, AnObjectTurnsToFaceAForwardDirectionAndStaysUpright) {
    Transform& transform = Spawn(R"({"transform": {"localEulerAngles": [0, 0, 30]}})")->GetTransform();
    // Directions need not have unit length, and the 30 degree roll from the template must vanish.
    // Straight up and straight down are the special cases, where the world's up is parallel to the
    // direction and cannot settle the roll.
    for (const auto& [direction, up] : {std::pair(Vector3(2, 0, 0), Vector3(0, 1, 0)),
                                        {Vector3(0, 0, -1), Vector3(0, 1, 0)},
                                        {Vector3(0, 1, 1), Vector3(0, 0.7071f, -0.7071f)},
                                        {Vector3(0, 3, 0), Vector3(0, 0, -1)},
                                        {Vector3(0, -1, 0), Vector3(0, 0, 1)}}) {
        transform.SetForward(direction);
        EXPECT_THAT(transform.Forward(), IsNear(Normalized(direction))) << ToText(direction);
        EXPECT_THAT(transform.Up(), IsNear(up)) << ToText(direction);
    }
    EXPECT_THAT(transform.Right(), IsNear(Vector3(1, 0, 0)));
    SetGlobal("transform", Handle<Transform>(&transform));
    // Facing +x with y up puts right at (0, 0, -1). The zero vector assigned next must leave
    // exactly that.
    Lua("transform.forward = Vector3(1, 0, 0) transform.forward = Vector3(0, 0, 0)");
    EXPECT_THAT(transform.Right(), IsNear(Vector3(0, 0, -1))) << "no direction leaves the rotation as it was";
}

TEST_F(HierarchyTest, ARectFollowsItsParentAndItsTwoPositionsStayCoupled) {
    RectTransform& parent = Spawn(R"({"rect": {"sizeDelta": [200, 100]}})")->GetRectTransform();
    const auto child = GameObject::Create("Child", parent);
    const Handle<Transform> plain = child->GetTransform();
    plain->SetLocalPosition({10, 20, 3});
    // The rect transform takes the place of the plain one, and a handle obtained earlier follows
    // it. The local position carries over as the anchored one.
    RectTransform& rect = *child->AddComponent<RectTransform>();
    EXPECT_EQ(plain, &rect);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 20));

    // Under a parent 400 wide the rect runs from -200 + 20 = -180 to 200, so it is 380 wide with
    // its centre at 10. The z of 3 is left alone.
    rect.Stretch();
    rect.SetOffsetMin({20, 0});
    parent.SetSizeDelta({400, 100});
    EXPECT_EQ(rect.GetRect().Size(), Vector2(380, 100));
    EXPECT_EQ(plain->LocalPosition(), Vector3(10, 0, 3));
    Step();
    // Moving the centre from 10 to 0 shifts the right edge from 200 to 190, which is -10 from the
    // parent's edge.
    plain->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rect.OffsetMax(), Vector2(-10, 0));
}

TEST_F(HierarchyTest, SearchesFindInterfacesAndPassOverInactiveObjects) {
    const auto root =
        Spawn(R"({"children": [{"name": "Off", "active": false, "children": [{"name": "Deep"}]}, {"name": "On"}]})");
    const auto deep = root->FindChild("Off/Deep")->AddComponent<Marker>();
    const auto on = root->FindChild("On")->AddComponent<Marker>();
    EXPECT_THAT(root->GetComponentsInChildren<Tagged>(), ElementsAre(on));
    // Including inactive objects gives hierarchy order, so Deep comes before On.
    EXPECT_THAT(root->GetComponentsInChildren<Tagged>(true), ElementsAre(deep, on));
    EXPECT_EQ(deep->GetGameObject().GetComponentsInParent<Transform>().size(), 2u);
    EXPECT_FALSE(World::Find("Deep"));

    // An index below zero is clamped to the first place, whereas asking for a child past the end
    // throws.
    on->GetTransform().SetSiblingIndex(-5);
    EXPECT_EQ(root->GetTransform().Child(0).Name(), "On");
    EXPECT_THROW(root->GetTransform().Child(2), RangeError);
}

TEST_F(HierarchyTest, CallbacksMayChangeTheSceneAndFailAlone) {
    const auto root = Spawn(R"({"active": false, "children": [{"name": "Child"}]})");
    const auto first = root->AddComponent<Meddler>();
    const auto second = root->FindChild("Child")->AddComponent<Meddler>();
    int updates = 0;
    // Changes the component list and disables the behaviour while it is still being enabled. The
    // added Meddler has no onEnable of its own, so this does not repeat itself.
    first->onEnable = [&] {
        root->AddComponent<Meddler>()->onUpdate = [] { throw Error("failed"); };
        first->SetEnabled(false);
    };
    first->onUpdate = [] { FAIL(); };
    second->onUpdate = [&] { ++updates; };
    root->SetActive(true);
    Step(2);
    // Two frames bring two updates and two errors: a throwing update neither holds up the other
    // behaviour nor stops its own from being called again.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(TakeErrors().size(), 2u);

    // The child's destruction sets off that of its own ancestor, so the inner call meets an object
    // that is already dying.
    second->onDestroy = [&] { DestroyImmediate(root); };
    DestroyImmediate(second->GetGameObject());
    Step();
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(HierarchyTest, MovesAreHeardAboveAndBelow) {
    const auto a = GameObject::Create("A")->AddComponent<Watcher>();
    const auto b = GameObject::Create("B", a->GetTransform())->AddComponent<Watcher>();
    const auto c = GameObject::Create("C")->AddComponent<Watcher>();
    GameObject::Create("Sibling", a->GetTransform());
    a->SetEnabled(false);
    // Creating B under A has already caused notices, so all three start afresh. A is disabled but
    // must still hear.
    a->heard = b->heard = c->heard = "";

    b->GetTransform().SetParent(c->GetTransform());
    c->GetTransform().SetParent(a->GetTransform());
    c->GetTransform().SetSiblingIndex(0);
    // The second notice comes from C's move: a descendant hears when an ancestor gets a new
    // parent.
    EXPECT_EQ(b->heard, "parent parent ");
    DestroyImmediate(b->GetGameObject());
    // B leaving, C arriving and C changing places make three. B's end under C is told to C alone,
    // its direct parent.
    EXPECT_EQ(a->heard, "children children children ");
    EXPECT_EQ(c->heard, "children parent children ");
}

TEST_F(HierarchyTest, ScriptsFindByTagAndLayerAndCallByName) {
    Lua(R"(
        local go = GameObject('Tagged')
        assert(go.tag == 'Untagged' and GameObject.FindWithTag('Player') == nil)
        go.tag = 'Player'
        go.layer = Layers.NameToLayer('UI')
        assert(GameObject.FindWithTag('Player') == go and go.layer == 5 and Layers.LayerToName(go.layer) == 'UI')
        assert(Layers.NameToLayer('Absent') == -1 and Layers.NameToLayer('') == -1 and Layers.LayerToName(99) == '')
        watcher = go:AddComponent(Watcher)
        assert(go:SendMessage('Hear', 'hello') and not go:SendMessage('Absent'))
        assert(go:GetInstanceID() ~= watcher:GetInstanceID())
        go.layer = 32
    )");
    // The refused layer 32 is reported as an error and the earlier layer, 5, stays.
    EXPECT_EQ(Lua("return watcher").As<Handle<Watcher>>()->heard, "hello ");
    EXPECT_EQ(Lua("return GameObject.FindWithTag('Player').layer"), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre("Tagged (GameObject) cannot be put on layer 32"));
}

TEST_F(HierarchyTest, AMessageThatOneBehaviourFailsToTakeStillReachesTheOthers) {
    const Handle<GameObject> object = GameObject::Create("Listeners");
    // Added first, so its exception comes before the other watcher's turn.
    object->AddComponent<Watcher>()->deaf = true;
    const auto hearing = object->AddComponent<Watcher>();
    const Value word[] = {Value("hello")};
    EXPECT_TRUE(object->SendMessage("Hear", word));
    EXPECT_EQ(hearing->heard, "hello ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot hear hello")));
}

TEST_F(HierarchyTest, UnloadingASceneSparesWhatIsKept) {
    const auto content = ReadTemplate(ParseJson(R"({"children": [{"name": "Kept"}, {"name": "Dropped"}]})"), "scene");
    World::LoadScene("Boot", *content);
    // Both objects come from the same scene, so being kept is all that tells them apart. No frame
    // is stepped before the checks, so unloading has to take effect at once.
    World::KeepAcrossScenes(*World::Find("Kept"));
    EXPECT_TRUE(World::UnloadScene("Boot"));
    EXPECT_TRUE(World::Find("Kept"));
    EXPECT_FALSE(World::Find("Dropped"));
}

}  // namespace
}  // namespace kiln
