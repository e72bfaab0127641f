#include "platform/reflect/json.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using test::IsNear;
using testing::ElementsAre;

struct Tagged {
    virtual ~Tagged() = default;
};

struct Marker final : Component, Tagged {};

/// Runs the test's code from inside its callbacks.
struct Meddler final : Behaviour {
    void OnEnable() override { onEnable ? onEnable() : void(); }
    void OnDestroy() override { onDestroy ? onDestroy() : void(); }
    void OnUpdate() override { onUpdate ? onUpdate() : void(); }

    Action onEnable;
    Action onDestroy;
    Action onUpdate;
};

using HierarchyTest = test::EngineTest;

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPlacementEvenUnderAFlatParent) {
    const auto from = Spawn(
        R"({"transform": {"localPosition": [5, 6, 0], "localEulerAngles": [0, 0, 90], "localScale": [2, 2, 2]}})");
    const auto flat =
        Spawn(R"({"rect": {"sizeDelta": [400, 400], "localEulerAngles": [0, 0, -30], "localScale": [4, 4, 0]}})");
    RectTransform& rect = Spawn(R"({"rect": {"anchorMax": [1, 1], "anchoredPosition": [1, 0]}})", from->GetTransform())
                              ->GetRectTransform();
    const auto corners = rect.WorldCorners();
    EXPECT_THAT(rect.Position(), IsNear(Vector3(5, 8, 0)));

    rect.SetParent(flat->GetTransform());
    for (size_t i = 0; i < corners.size(); ++i) EXPECT_THAT(rect.WorldCorners()[i], IsNear(corners[i]));
    EXPECT_THAT(rect.LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
    EXPECT_THAT(rect.EulerAngles(), IsNear(Vector3(0, 0, 90)));

    flat->GetTransform().SetParent(rect);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HierarchyTest, ARectFollowsItsParentAndItsTwoPositionsStayCoupled) {
    RectTransform& parent = Spawn(R"({"rect": {"sizeDelta": [200, 100]}})")->GetRectTransform();
    const auto child = GameObject::Create("Child", parent);
    const Handle<Transform> plain = child->GetTransform();
    plain->SetLocalPosition({10, 20, 3});
    RectTransform& rect = *child->AddComponent<RectTransform>();
    EXPECT_EQ(plain, &rect);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 20));

    rect.Stretch();
    rect.SetOffsetMin({20, 0});
    parent.SetSizeDelta({400, 100});
    EXPECT_EQ(rect.GetRect().Size(), Vector2(380, 100));
    EXPECT_EQ(plain->LocalPosition(), Vector3(10, 0, 3));
    Step();
    plain->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rect.OffsetMax(), Vector2(-10, 0));
}

TEST_F(HierarchyTest, SearchesFindInterfacesAndPassOverInactiveObjects) {
    const auto root =
        Spawn(R"({"children": [{"name": "Off", "active": false, "children": [{"name": "Deep"}]}, {"name": "On"}]})");
    const auto deep = root->FindChild("Off/Deep")->AddComponent<Marker>();
    const auto on = root->FindChild("On")->AddComponent<Marker>();
    EXPECT_THAT(root->GetComponentsInChildren<Tagged>(), ElementsAre(on));
    EXPECT_THAT(root->GetComponentsInChildren<Tagged>(true), ElementsAre(deep, on));
    EXPECT_EQ(deep->GetGameObject().GetComponentsInParent<Transform>().size(), 2u);
    EXPECT_FALSE(World::Find("Deep"));

    on->GetTransform().SetSiblingIndex(-5);
    EXPECT_EQ(root->GetTransform().Child(0).Name(), "On");
    EXPECT_THROW(root->GetTransform().Child(2), RangeError);
}

TEST_F(HierarchyTest, CallbacksMayChangeTheSceneAndFailAlone) {
    const auto root = Spawn(R"({"active": false, "children": [{"name": "Child"}]})");
    const auto first = root->AddComponent<Meddler>();
    const auto second = root->FindChild("Child")->AddComponent<Meddler>();
    int updates = 0;
    first->onEnable = [&] {
        root->AddComponent<Meddler>()->onUpdate = [] { throw Error("failed"); };
        first->SetEnabled(false);
    };
    first->onUpdate = [] { FAIL(); };
    second->onUpdate = [&] { ++updates; };
    root->SetActive(true);
    Step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(TakeErrors().size(), 2u);

    second->onDestroy = [&] { DestroyImmediate(root); };
    DestroyImmediate(second->GetGameObject());
    Step();
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(HierarchyTest, UnloadingASceneSparesWhatIsKept) {
    const auto content = ReadTemplate(ParseJson(R"({"children": [{"name": "Kept"}, {"name": "Dropped"}]})"), "scene");
    World::LoadScene("Boot", *content);
    World::KeepAcrossScenes(*World::Find("Kept"));
    EXPECT_TRUE(World::UnloadScene("Boot"));
    EXPECT_TRUE(World::Find("Kept"));
    EXPECT_FALSE(World::Find("Dropped"));
}

}  // namespace
}  // namespace kiln
