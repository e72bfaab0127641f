/*
 * Checks small helper components: a rect scaled after another, a drag handler, a button that
 * switches objects on and off, and a parent that hides once it is empty. Each test shows its own
 * small tree and drives it through pointers, Lua or direct calls.
 */
#include "widget_test.h"
#include "widgets/helpers/drag_handler.h"
#include "widgets/helpers/size_fit.h"

namespace zib::test {
namespace {

using kiln::Vector2;
using kiln::Vector3;
using kiln::test::IsNear;

class HelpersTest : public WidgetTest {};

TEST_F(HelpersTest, ASizeFitScalesWithTheRectItFollowsAndWaitsForAReferenceSize) {
    const auto root = Show(R"({"rect": {}, "children": [
        {"name": "Followed", "rect": {"sizeDelta": [100, 50]}},
        {"name": "Fit", "rect": {"anchoredPosition": [20, 10]},
         "components": [{"type": "SizeFit", "FollowObj": "#Followed", "defPos": [20, 10], "followDefSize": [0, 50]}]}]})");
    const auto fit = root->FindChild("Fit")->GetComponent<SizeFit>();
    auto& followed = root->FindChild("Followed")->GetRectTransform();
    Step();
    // The reference width is still 0 here, so no ratio can be formed and the scale has to stay at
    // 1.
    followed.SetSizeDelta({150, 50});
    Step(2);
    EXPECT_THAT(fit->GetTransform().LocalScale(), IsNear(Vector3(1))) << "a reference side of 0 is not divided by";

    // The ratios are now 150 / 100 = 1.5 across and 50 / 50 = 1 upwards. The scale takes 1.5 on
    // every axis, while the position uses each axis's own ratio: (20 * 1.5, 10 * 1) = (30, 10).
    fit->followDefSize = {100, 50};
    Step();
    EXPECT_THAT(fit->GetTransform().LocalScale(), IsNear(Vector3(1.5f)));
    EXPECT_THAT(fit->GetTransform().LocalPosition(), IsNear(Vector3(30, 10, 0)));
}

TEST_F(HelpersTest, ADragFollowsOnePointerAndADisabledHandlerForgetsIt) {
    const auto root = Show(R"({"rect": {}, "children": [
        {"name": "Handle", "rect": {"sizeDelta": [100, 100]},
         "components": [{"type": "Image"}, {"type": "DragHandler", "_autoFollow": true, "_autoResetPos": true}]},
        {"name": "Target", "rect": {"anchoredPosition": [50, 0], "sizeDelta": [100, 100]}}]})");
    const auto handler = root->FindChild("Handle")->GetComponent<DragHandler>();
    SetGlobal("handler", handler);
    // The middle callback is nil, so a drag must work without it.
    Lua(R"(handler:SetDragId(7)
           handler:RegDragCallback(function(id) Note('begin', id) end, nil, function(id) Note('end', id) end))");
    // The handle spans -50 to 50 and the target 0 to 100, so they share 50 of 100 units of width:
    // half the area.
    EXPECT_FLOAT_EQ(handler->GetOverlayArea(root->FindChild("Target")->GetRectTransform()), 0.5f);

    const Vector2 centre = CenterOf("Handle");
    kiln::test::Pointer other{*this, 1};
    mouse.Press(centre);
    mouse.MoveTo(centre + Vector2(60, 0), 4);
    // The second pointer presses where the handle has been dragged to, so it does land on it. Its
    // upward move must neither shift the handle nor add notes.
    other.Press(centre + Vector2(60, 0));
    other.MoveTo(centre + Vector2(60, 200), 4);
    other.Release();
    EXPECT_NEAR(CenterOf("Handle").y, centre.y, 1) << "a second finger is ignored";
    mouse.Release();
    EXPECT_EQ(Heard(), "begin:7 end:7");
    // With _autoResetPos on, the handle returns to where it started once released.
    EXPECT_THAT(CenterOf("Handle"), IsNear(centre));

    mouse.Press(centre);
    mouse.MoveTo(centre + Vector2(60, 0), 4);
    // The release happens while the handler is disabled, so it may never hear of it. Disabling
    // must itself forget the pointer.
    handler->SetEnabled(false);
    mouse.Release();
    handler->SetEnabled(true);
    // Throws away the notes of the interrupted drag, so the last check hears only the new pointer.
    Heard();
    const Vector2 left = CenterOf("Handle");
    other.Press(left);
    other.MoveTo(left + Vector2(0, 80), 4);
    other.Release();
    EXPECT_EQ(Heard(), "begin:7 end:7") << "a drag cut short shut out every later pointer";
}

TEST_F(HelpersTest, ASwitchInvertsEachObjectAndAParentShowsWhileItHasChildren) {
    const auto root = Show(R"({"rect": {}, "components": [{"type": "BtnSwitchActive", "SwitchGo": ["#A", "#B"]}],
        "children": [{"name": "A"}, {"name": "B", "active": false},
                     {"name": "Holder", "components": [{"type": "ParentCtrl"}], "children": [{"name": "Only"}]}]})");
    Lua("window:GetComponent(BtnSwitchActive):OnSwitchClick()");
    EXPECT_FALSE(root->FindChild("A")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("B")->ActiveSelf());
    Step();
    // The holder must hide as soon as its last child is destroyed, as no frame runs before the
    // check.
    kiln::DestroyImmediate(root->FindChild("Holder/Only"));
    EXPECT_FALSE(root->FindChild("Holder")->ActiveSelf());
}

}  // namespace
}  // namespace zib::test
