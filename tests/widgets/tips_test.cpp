#include "widget_test.h"

namespace zib::test {
namespace {

/// A bubble in a panel of 600 by 800: an arrow of 40 by 20 and a box with a vertical layout, and a target of 100 by
/// 50 beside them.
class ArrowTipsHolderTest : public WidgetTest {
protected:
    void SetUp() override {
        Show(R"({"rect": {}, "children": [
            {"name": "Tip", "rect": {"sizeDelta": [600, 800]},
             "components": [{"type": "ArrowTipsHolder", "_panelRT": "#Tip", "_arrowRT": "#Tip/Arrow",
                             "_contentRT": "#Tip/Box", "_pivotRT": "#Tip"}],
             "children": [
                {"name": "Arrow", "rect": {"sizeDelta": [40, 20]}, "components": [{"type": "Image"}]},
                {"name": "Box", "rect": {"sizeDelta": [200, 100]},
                 "components": [{"type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 20},
                                 "childControlWidth": true}],
                 "children": [{"name": "Words", "rect": {"sizeDelta": [200, 100]}}]}]},
            {"name": "Target", "rect": {"sizeDelta": [100, 50]}}]})");
        Lua(R"(
            local tip = window.transform:Find('Tip')
            holder, box, arrow = tip:GetComponent(ArrowTipsHolder), tip:Find('Box'), tip:Find('Arrow')
            target = window.transform:Find('Target')
            function Layer() return Layers.LayerToName(tip.gameObject.layer) end
            function Show(x, y, width)
                target.anchoredPosition = Vector2(x, y)
                holder:FollowObject(target.gameObject)
                box.sizeDelta = Vector2(width, 100)
            end
        )");
    }
};

TEST_F(ArrowTipsHolderTest, TheBoxGoesToTheSideAwayFromTheTargetAndCoversTheArrow) {
    Lua("holder:FollowObject(target.gameObject)");
    Step(3);
    Lua("assert(Layer() == 'UIHide', 'nothing is placed until the box changes its size')");

    Lua("Show(50, 100, 199)");
    Step();
    Lua(R"(assert(Layer() == 'UI')
           assert(holder._arrowAngle == 180)
           Near(arrow.localPosition, Vector3(50, 100 - 35 - 30, 0))
           Near(box.localPosition, Vector3(50, 35 - 50 + 9, 0)))");

    Lua("Show(-100, -100, 200.5)");
    Step();
    Lua(R"(assert(holder._arrowAngle == 0)
           Near(arrow.localPosition, Vector3(-100, -100 + 35 + 30, 0))
           Near(box.localPosition, Vector3(-100, -35 + 50 - 19, 0)))");

    Lua("Show(-290, -100, 200)");
    Step();
    // Pushed toward the margin only as far as the arrow allows.
    Lua("Near(box.localPosition.x, -290 - 20 + 100)");
    Lua("Show(-200, -100, 201)");
    Step();
    Lua("Near(box.localPosition.x, -300 + 30 + 100.5)");
}

TEST_F(ArrowTipsHolderTest, ABoxTooWideForThePanelWrapsAtTheWidestItMayBe) {
    Lua("assert(holder:GetMaxContentWidth() == 540) Show(0, 100, 540)");
    Step();
    Lua("assert(Layer() == 'UI') Show(0, 100, 541)");
    Step();
    Lua(R"(local layout = box:GetComponent(VerticalLayoutGroup)
           assert(not layout.childControlWidth)
           Near(box:Find('Words').rect.width, 540 - 30)
           Near(box.localPosition.x, 0))");
}

}  // namespace
}  // namespace zib::test
