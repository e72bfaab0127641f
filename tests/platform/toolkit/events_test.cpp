/*
 * Checks how pointer input becomes events: which objects a point hits, which handlers hear of it,
 * and in what order. Recording components forward handler calls to a callback, which the fixture
 * hooks to a log; a test moves the mouse or a finger, then compares the log, and reading it
 * empties it. Raycast tests compare lists of hit objects instead, topmost first. The objects start
 * as a panel 200 wide and 100 high with a child button over its left half, so x 50 lands on the
 * button and x 150 on the bare panel.
 */
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/events/graphic_raycaster.h"
#include "platform/toolkit/events/polygon_shape.h"
#include "platform/toolkit/graphics/mask.h"
#include "platform/toolkit/graphics/text.h"
#include "toolkit_test.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Behaviour {
public:
    // Handlers call this without checking that it is set, so assign it right after adding the
    // component, before an event can arrive.
    Callback<void(const char*, PointerEventData&)> hear;
};

class Presses final : public Listener,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
    void OnPointerDown(PointerEventData& event) override { hear("down", event); }
    void OnPointerUp(PointerEventData& event) override { hear("up", event); }
    void OnPointerClick(PointerEventData& event) override { hear("click", event); }
};

class Drags final : public Listener, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    void OnBeginDrag(PointerEventData& event) override { hear("begin", event); }
    void OnDrag(PointerEventData& event) override { hear("drag", event); }
    void OnEndDrag(PointerEventData& event) override { hear("end", event); }
};

class Hovers final : public Listener, public IPointerEnterHandler, public IPointerExitHandler {
    void OnPointerEnter(PointerEventData& event) override { hear("enter", event); }
    void OnPointerExit(PointerEventData& event) override { hear("exit", event); }
};

/// Raycasts elsewhere while its own object's hit is being weighed.
class RaycastsAgain final : public Behaviour, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2, const Camera*) override {
        for (const RaycastResult& hit : EventSystem::RaycastAll(elsewhere)) seen.push_back(hit.gameObject);
        return true;
    }

    // Must lie off the filter's own object and its children, or the nested raycast would ask this
    // filter again without end.
    Vector2 elsewhere;
    std::vector<Handle<GameObject>> seen;
};

class EventsTest : public ToolkitTest {
protected:
    // The lambda copies the name but holds the fixture by pointer. Assigning a new hear to the
    // returned handle replaces the logging, which some tests use to throw, destroy or raycast
    // instead.
    template <class T>
    Handle<T> Listen(const Handle<GameObject>& object, std::string name) {
        const Handle<T> listener = object->AddComponent<T>();
        listener->hear = [this, name](const char* what, PointerEventData&) { m_Heard.push_back(name + " " + what); };
        return listener;
    }

    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }

    static std::vector<Handle<GameObject>> HitsAt(Vector2 point) {
        std::vector<Handle<GameObject>> objects;
        for (const RaycastResult& hit : EventSystem::RaycastAll(point)) objects.push_back(hit.gameObject);
        return objects;
    }

    // Must stay above button, whose initialiser takes panel as its parent.
    Handle<GameObject> panel = Box({0, 0, 200, 100});
    Handle<GameObject> button = Box({0, 0, 100, 100}, kWhite, panel);

private:
    std::vector<std::string> m_Heard;
};

TEST_F(EventsTest, AClickGoesToEveryHandlerOfTheNearestObjectThatHasOne) {
    Listen<Presses>(panel, "a");
    Listen<Presses>(panel, "b");
    // A disabled handler does not count, so the press at (50, 50) climbs from the button to the
    // panel, where both components hear it.
    Listen<Presses>(button, "off")->SetEnabled(false);
    mouse.Press({50, 50});
    // This leaves the button but not the panel, so press and release resolve to the same handling
    // object and the click still follows.
    mouse.MoveTo({150, 50});
    mouse.Release();
    EXPECT_THAT(Heard(), ElementsAre("a down", "b down", "a up", "b up", "a click", "b click"));

    // The panel ends at y 100. Released at y 150, it still gets its up as the pressed object, but
    // no click.
    mouse.Drag({50, 50}, {50, 150});
    EXPECT_THAT(Heard(), ElementsAre("a down", "b down", "a up", "b up"));
}

TEST_F(EventsTest, ADragBeginsPastTheThresholdAndSuppressesTheClick) {
    Listen<Drags>(panel, "panel");
    Listen<Presses>(button, "button");
    mouse.Drag({50, 50}, {59, 50}, 3);
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up", "button click"));
    // The 9 pixels above stayed a click; 18 pass the threshold. The button was pressed but the
    // panel takes the drag, so the button gets its up early, between the begin and the first drag,
    // and no click later.
    mouse.Drag({50, 50}, {68, 50}, 3);
    EXPECT_THAT(Heard(),
                ElementsAre("button down", "panel begin", "button up", "panel drag", "panel drag", "panel end"));

    // With press and drag on the same object, the up waits for the release and comes just before
    // the end.
    Listen<Drags>(button, "button");
    mouse.Drag({50, 50}, {70, 50}, 1);
    EXPECT_THAT(Heard(), ElementsAre("button down", "button begin", "button drag", "button up", "button end"));
}

TEST_F(EventsTest, FingersAreFollowedApartAndCarryTheirCamera) {
    const auto camera = UseCamera();
    std::vector<std::string> drags;
    panel->AddComponent<Drags>()->hear = [&](std::string_view what, PointerEventData& event) {
        EXPECT_EQ(event.PressEventCamera(), camera.Get());
        if (what == "drag")
            drags.push_back(Format("{0} {1} {2}", event.pointerId, event.pressPosition.x, event.delta.x));
    };
    Pointer first(*this, 0);
    Pointer second(*this, 7);
    first.Press({10, 50});
    second.Press({190, 50});
    first.MoveTo({30, 50});
    second.MoveTo({150, 50});
    first.Release();
    second.MoveTo({145, 50});
    // Each entry is pointer id, press x and delta x. Finger 7 goes from 190 to 150 to 145, so its
    // deltas are -40 and -5 while its press x stays 190.
    EXPECT_THAT(std::exchange(drags, {}), ElementsAre("0 10 20", "7 190 -40", "7 190 -5"));

    first.Press({10, 50});
    for (const float x : {30, 40, 50}) {
        // No frame runs between these moves, so each finger gets one summed drag: 10 to 50 is 40,
        // and 145 to 50 is -95.
        for (const int finger : {0, 7}) Input::Inject({InputEventType::TouchMove, {x, 50}, finger});
    }
    // The release lands at x 10, where this Pointer last was, not at the injected 50, hence the
    // final drag of -40.
    first.Release();
    EXPECT_THAT(drags, ElementsAre("0 10 40", "7 190 -95", "0 10 -40")) << "moves within a frame count as one";
    second.Release();
}

TEST_F(EventsTest, EnterAndExitComeOnlyToWhatThePointerCrosses) {
    Listen<Hovers>(panel, "panel");
    Listen<Hovers>(button, "button");
    mouse.MoveTo({50, 50});
    mouse.MoveTo({150, 50});
    EXPECT_THAT(Heard(), ElementsAre("button enter", "panel enter", "button exit"));
    mouse.MoveTo({150, 150});
    // A finger does not hover: touching down enters the panel and lifting exits it.
    Pointer(*this, 0).Click({150, 50});
    EXPECT_THAT(Heard(), ElementsAre("panel exit", "panel enter", "panel exit"));
}

TEST_F(EventsTest, HandlersMayThrowOrDestroyAndLosingTheFocusEndsAPress) {
    Listen<Presses>(button, "")->hear = [](const char*, PointerEventData&) { throw Error("broken"); };
    // The throw before this costs one error and does not stop the next handler. Destroying the
    // button then keeps "gone" from being called, and the press does not pass on to the panel.
    Listen<Presses>(button, "")->hear = [&](const char*, PointerEventData&) { DestroyImmediate(button); };
    Listen<Presses>(button, "gone");
    Listen<Presses>(panel, "panel");
    mouse.Click({50, 50});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 1);

    mouse.Press({50, 50});
    // Losing the focus sends the up without a click, and the later release adds nothing.
    Frame::SendFocus(false);
    mouse.Release();
    EXPECT_THAT(Heard(), ElementsAre("panel down", "panel up"));
}

TEST_F(EventsTest, HitsComeTopmostFirstAndNestedCanvasesNeedARaycaster) {
    const auto cover = Node({0, 0, 100, 100});
    cover->AddComponent<Text>();
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(cover, button, panel));
    // A nested canvas takes the button's graphic away from the outer raycaster, so it drops out of
    // the hits until it has a raycaster of its own.
    const auto nested = button->AddComponent<Canvas>();
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(cover, panel));
    button->AddComponent<GraphicRaycaster>();
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(cover, button, panel));
    nested->SetOverrideSorting(true);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(button, cover, panel));
    nested->SetSortingOrder(-1);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(cover, panel, button));

    const auto overlay = Box({0, 0, 100, 100}, kWhite, CreateCanvas());
    overlay->GetComponentInParent<Canvas>()->SetSortingOrder(-9);
    // With the camera in use, the separate canvas comes first in spite of its order of -9.
    UseCamera();
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(overlay, cover, panel, button));
}

TEST_F(EventsTest, ARaycastFromWithinARaycastLeavesTheOuterOneWhole) {
    const auto cover = Box({0, 0, 100, 100}, kWhite, button);
    const auto filter = button->AddComponent<RaycastsAgain>();
    filter->elsewhere = {150, 50};
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(cover, button, panel));
    // Asked for the cover and for the button.
    EXPECT_THAT(filter->seen, ElementsAre(panel, panel));

    // The pointer's own raycast, and a handler that raycasts too.
    filter->seen.clear();
    // This hear no longer logs, so "after" shows that the handlers behind it still run once the
    // nested raycast returns.
    Listen<Presses>(button, "button")->hear = [&](const char*, PointerEventData&) { HitsAt({150, 50}); };
    Listen<Presses>(button, "after");
    mouse.Click({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("after down", "after up", "after click"));
    EXPECT_THAT(filter->seen, testing::AllOf(testing::Not(IsEmpty()), testing::Each(panel)));
}

TEST_F(EventsTest, MasksGroupsAndFlagsKeepThePointerOut) {
    // The button now straddles the panel's top edge at y 100: y 120 is on the button alone, y 80
    // on both.
    button->GetRectTransform().SetAnchoredPosition({50, 100});
    EXPECT_THAT(HitsAt({50, 120}), ElementsAre(button));
    panel->AddComponent<RectMask2D>();
    EXPECT_THAT(HitsAt({50, 120}), IsEmpty());

    panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_THAT(HitsAt({50, 80}), IsEmpty());
    // Ignoring parent groups frees the button from the panel's group, while the panel itself stays
    // out of the hits.
    button->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_THAT(HitsAt({50, 80}), ElementsAre(button));
    // Half a turn about y shows the button's back, which takes no hits.
    button->GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(HitsAt({50, 80}), IsEmpty());
    button->GetTransform().SetLocalEulerAngles({});
    button->GetComponent<Image>()->SetEnabled(false);
    EXPECT_THAT(HitsAt({50, 80}), IsEmpty()) << "a graphic that is switched off";
    button->GetComponent<Image>()->SetEnabled(true);
    button->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_THAT(HitsAt({50, 80}), IsEmpty());
}

TEST_F(EventsTest, ScriptsRaycastAndHandAnEventToAnyObject) {
    Listen<Presses>(panel, "panel");
    Lua(R"(local hit = EventSystem.RaycastAll(Vector2(50, 50))[1].gameObject
           assert(not ExecuteEvents.Execute(hit, PointerEventData(), EventKind.PointerClick))
           ExecuteEvents.ExecuteHierarchy(hit, PointerEventData(), EventKind.PointerUp))");
    EXPECT_THAT(Heard(), ElementsAre("panel up"));
}

TEST_F(EventsTest, APolygonShapeHasConcaveEdgesHolesAndAnOffset) {
    const auto camera = UseCamera();
    const auto shape = Add(R"({"components": [{"type": "PolygonShape", "offset": [10, 0], "paths": [
        [[0, 0], [60, 0], [60, 60], [30, 30], [0, 60]], [[10, 5], [20, 5], [20, 15], [10, 15]]]}]})")
                           ->GetComponent<PolygonShape>();
    // The shape's origin is at screen (100, 100) and the offset moves it to (110, 100). So (140,
    // 140) is (30, 40) in the path, in the notch above (30, 30), and (125, 110) is (15, 10), in
    // the hole. (105, 110) would be inside without the offset.
    for (const auto& [point, inside] : {std::pair(Vector2(140, 120), true),
                                        {{140, 140}, false},
                                        {{125, 110}, false},
                                        {{105, 110}, false},
                                        {{165, 150}, true}}) {
        EXPECT_EQ(shape->ContainsScreenPoint(point, camera.Get()), inside) << ToText(point);
        EXPECT_EQ(shape->OverlapPoint(Vector2(camera->ScreenToWorldPoint({point, 0}))), inside) << ToText(point);
    }
    // Two paths exist, so index 2 is one past the last.
    EXPECT_THROW(shape->SetPath(2, {}), RangeError);
}

}  // namespace
}  // namespace kiln::test
