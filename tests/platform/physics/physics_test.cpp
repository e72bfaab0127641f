#include "platform/device/screen.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d_raycaster.h"
#include "platform/scene/transform.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/events/handlers.h"
#include "support/pointer/pointer.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts of the colliders on its object as "enter other" and "exit other".
class Hears final : public Behaviour, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        heard->push_back(Format("{0} enter {1}", Name(), other.Name()));
    }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        heard->push_back(Format("{0} exit {1}", Name(), other.Name()));
    }

    std::vector<std::string>* heard = nullptr;
};

class Taps final : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++count; }

    int count = 0;
};

/// World units are screen pixels here: an overlay of 200 by 200, and a raycaster without a camera.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        Screen::SetNativeSize(200, 200);
        const Handle<GameObject> events = GameObject::Create("Events");
        events->AddComponent<EventSystem>();
        events->AddComponent<Physics2DRaycaster>();
    }

    /// A box of that size centred at the place, heard.
    Handle<BoxCollider2D> Box(std::string name, Vector2 place, Vector2 size, bool trigger = false) {
        const Handle<GameObject> object = GameObject::Create(std::move(name));
        object->GetTransform().SetPosition(Vector3(place, 0));
        const Handle<BoxCollider2D> box = object->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        object->AddComponent<Hears>()->heard = &heard;
        return box;
    }

    static void MoveTo(const Handle<BoxCollider2D>& box, Vector2 place) {
        box->GetTransform().SetPosition(Vector3(place, 0));
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, BoxesMeetATriggerAsTheirTransformsMoveAndTheStepReportsInTheOrderOfMaking) {
    const auto line = Box("line", {0, 100}, {400, 2}, true);
    const auto a = Box("a", {-50, 0}, {20, 20});
    const auto b = Box("b", {50, 0}, {20, 20});
    // Two plain colliders never meet; nor do they hear anything while no trigger is near.
    MoveTo(b, {-50, 5});
    Step();
    EXPECT_THAT(Heard(), IsEmpty());

    // b was made after a, so its contact is reported second although both began in the same step.
    MoveTo(b, {50, 95});
    MoveTo(a, {-50, 95});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("line enter a", "a enter line", "line enter b", "b enter line"));
    Step();
    EXPECT_THAT(Heard(), IsEmpty());

    // The box of a parent's child moves with the parent and turns with it.
    const auto c = Box("c", {0, 0}, {60, 4});
    c->GetTransform().SetParent(a->GetTransform(), false);
    a->GetTransform().SetLocalEulerAngles({0, 0, 90});
    MoveTo(a, {-50, 130});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("line exit a", "a exit line", "line enter c", "c enter line"));
    EXPECT_FLOAT_EQ(c->Bounds().height, 60);

    // The contacts that end go oldest first, whatever the order of the boxes.
    MoveTo(a, {-50, 300});
    MoveTo(b, {50, 300});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("line exit b", "b exit line", "line exit c", "c exit line"));
}

TEST_F(PhysicsTest, ABoxThatCrossesATriggerWithinOneStepStillMeetsIt) {
    const auto line = Box("line", {0, 100}, {400, 2}, true);
    const auto card = Box("card", {0, 0}, {20, 20});
    Step();
    // A long frame carries the card far past the line: the contact begins and ends in that step.
    MoveTo(card, {0, 900});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("line enter card", "card enter line", "line exit card", "card exit line"));
    // A sweep that passes beside the line, or that moves the line along with the card, meets nothing.
    MoveTo(card, {500, -900});
    Step();
    MoveTo(card, {600, 900});
    MoveTo(line, {0, 1000});
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
    // When both move, what counts is how they move against each other.
    MoveTo(card, {0, 0});
    MoveTo(line, {0, 100});
    Step();
    MoveTo(card, {0, 300});
    MoveTo(line, {0, 200});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("line enter card", "card enter line", "line exit card", "card exit line"));
    // Until its first step a new collider sweeps nothing: it begins where it was put.
    const auto late = Box("late", {0, 0}, {20, 20});
    MoveTo(late, {0, 900});
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PhysicsTest, SwitchingOffDeactivatingOrDestroyingEndsTheContactsAtOnceOldestFirst) {
    const std::pair<const char*, void (*)(const Handle<BoxCollider2D>&)> ways[] = {
        {"switched off", [](const Handle<BoxCollider2D>& box) { box->SetEnabled(false); }},
        {"deactivated", [](const Handle<BoxCollider2D>& box) { box->GetGameObject().SetActive(false); }},
        {"destroyed", [](const Handle<BoxCollider2D>& box) { Destroy(box->GetGameObject()); }},
    };
    for (const auto& [way, end] : ways) {
        const auto card = Box("card", {0, 0}, {20, 20});
        const auto upper = Box("upper", {0, 8}, {400, 2}, true);
        const auto lower = Box("lower", {0, -8}, {400, 2}, true);
        Step();
        Heard();
        end(card);
        // A destroyed object goes as the frame ends. The card's own handler hears too, as it is still enabled.
        if (std::string_view(way) == "destroyed") Step();
        EXPECT_THAT(Heard(), ElementsAre("card exit upper", "upper exit card", "card exit lower", "lower exit card"))
            << way;
        Step();
        EXPECT_THAT(Heard(), IsEmpty()) << way;
        // A collider that comes back on meets the lines anew.
        if (card && !card->Enabled()) {
            card->SetEnabled(true);
            Step();
            EXPECT_THAT(Heard(),
                        ElementsAre("card enter upper", "upper enter card", "card enter lower", "lower enter card"));
        }
        for (const auto& box : {card, upper, lower}) {
            if (box) Destroy(box->GetGameObject());
        }
        Step();
        Heard();
    }
}

TEST_F(PhysicsTest, TapsHitColliderThatAreOnAndScriptsSeeTheBox) {
    const auto card = Box("card", {100, 100}, {40, 60});
    const Handle<Taps> taps = card->GetGameObject().AddComponent<Taps>();
    Pointer mouse(*this);
    mouse.Click({110, 125});
    mouse.Click({130, 100});
    EXPECT_EQ(taps->count, 1);
    card->SetEnabled(false);
    mouse.Click({100, 100});
    EXPECT_EQ(taps->count, 1);

    SetGlobal("card", card);
    Lua(R"(card.enabled = true
           card.size = Vector2(10, 10)
           card.offset = Vector2(20, 0)
           assert(card:OverlapPoint(Vector2(121, 104)) and not card:OverlapPoint(Vector2(100, 100)))
           card.isTrigger = true)");
    EXPECT_TRUE(card->isTrigger);
    Step();
    EXPECT_EQ(card->Bounds(), Rect(115, 95, 10, 10));
}

}  // namespace
}  // namespace kiln::test
