/*
 * Checks where layout groups and fitters put and size their children. A test builds a small tree,
 * from JSON or by hand, runs a frame so that layout takes effect, and compares rectangles or sizes
 * with worked-out numbers. Changes made afterwards must be picked up by the next frame, or at once
 * when an immediate rebuild is asked for. Counters and exact comparisons guard against needless
 * passes and rounding drift.
 */
#include "platform/toolkit/graphics/mesh_modifier.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/toolkit/layout/fitters.h"
#include "platform/toolkit/layout/grid_layout_group.h"
#include "platform/toolkit/layout/layout_element.h"
#include "platform/toolkit/layout/linear_layout_group.h"
#include "toolkit_test.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;

class LayoutTest : public ToolkitTest {
protected:
    /// The active children's rectangles after a frame, measured from the parent's top left corner, with y downward.
    std::vector<Rect> Places(const Handle<GameObject>& parent) {
        Step();
        const Rect outer = parent->GetRectTransform().GetRect();
        std::vector<Rect> places;
        for (const Ref<GameObject>& child : parent->Children()) {
            if (!child->ActiveSelf()) continue;
            const Rect rect = child->GetRectTransform().GetRect();
            const Vector3 at = child->GetTransform().LocalPosition();
            // A local position is where the child's pivot lies, and each rect is relative to its
            // own pivot, so their sum gives an edge. With centred pivots, a 40 by 10 child at
            // (-25, -20) in a 100 by 50 parent has x = -25 - 20 + 50 = 5 and y = 25 + 20 - 5 = 40.
            places.push_back({at.x + rect.x - outer.x, outer.Max().y - at.y - rect.Max().y, rect.width, rect.height});
        }
        return places;
    }

    static Vector2 SizeOf(const Handle<GameObject>& object) { return object->GetRectTransform().GetRect().Size(); }
};

TEST_F(LayoutTest, ARowGivesTheLeastThenThePreferredThenSharesWhatIsLeft) {
    // Padding is left, right, top, bottom. Of 100, padding and spacing leave 80. The minimums take
    // 20 + 40, and the other 20 goes to the first child, which wants 60, making it 40. At 200
    // wide, 180 are left: 60 and 40 are met, and the spare 80 goes to the flexible child for 120.
    const auto row = Add(R"({"rect": {"sizeDelta": [100, 50]},
        "components": [{"type": "HorizontalLayoutGroup", "padding": [5, 5, 10, 0], "spacing": 10,
                        "childControlWidth": true, "childControlHeight": true, "childAlignment": "LowerLeft"}],
        "children": [
            {"components": [{"type": "LayoutElement", "minWidth": 20, "preferredWidth": 60, "preferredHeight": 10}]},
            {"components": [{"type": "LayoutElement", "minWidth": 40, "flexibleWidth": 1, "flexibleHeight": 1}]}]})");
    EXPECT_THAT(Places(row), ElementsAre(Rect{5, 40, 40, 10}, Rect{55, 10, 40, 40}));
    Lua("it.transform.sizeDelta = Vector2(200, 50)");
    EXPECT_THAT(Places(row), ElementsAre(Rect{5, 40, 60, 10}, Rect{75, 10, 120, 40}));
    // Too narrow even for the minimums: the children keep 20 and 40 and run out of the row rather
    // than shrink.
    Lua("it.transform.sizeDelta = Vector2(10, 50) it:GetComponent(HorizontalLayoutGroup).padding = RectOffset()");
    EXPECT_THAT(Places(row), ElementsAre(Rect{0, 40, 20, 10}, Rect{30, 0, 40, 50}));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenInOnePassForEachChange) {
    const auto column = Node({0, 0, 100, 100});
    column->AddComponent<VerticalLayoutGroup>()->SetChildAlignment(TextAnchor::UpperCenter);
    column->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const auto first = Node({0, 0, 20, 10}, column);
    const auto second = Node({0, 0, 40, 30}, column);
    EXPECT_THAT(Places(column), ElementsAre(Rect{40, 0, 20, 10}, Rect{30, 10, 40, 30}));

    // Read after Places has run a frame, so the layout has settled and just the coming change is
    // counted.
    const uint64_t rebuilds = Layout::RebuildCount();
    first->GetRectTransform().SetSizeDelta({20, 50});
    EXPECT_THAT(Places(column), ElementsAre(Rect{40, 0, 20, 50}, Rect{30, 50, 40, 30}));
    Step(3);
    // One more pass in four frames: the resize is handled once, and writing the results must not
    // mark the layout dirty again.
    EXPECT_EQ(Layout::RebuildCount(), rebuilds + 1);

    first->SetActive(false);
    EXPECT_THAT(Places(column), ElementsAre(Rect{30, 0, 40, 30}));
    second->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Step();
    // With one child inactive and the other ignored, the fitted height falls to 0, while the
    // width, which is not fitted, stays 100.
    EXPECT_EQ(SizeOf(column), Vector2(100, 0));
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedGroupsAndFitters) {
    // The label starts 1000 wide and must be narrowed to 60 before its height is measured, since
    // the width decides where the text wraps. Widths therefore have to be settled from the outside
    // in before heights are taken from the inside out.
    const auto outer = Add(R"({"rect": {"sizeDelta": [60, 0]},
        "components": [{"type": "VerticalLayoutGroup", "childControlWidth": true},
                       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        "children": [{"name": "Label", "rect": {"sizeDelta": [1000, 1]},
                      "components": [{"type": "Text", "text": "word", "fontSize": 20},
                                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]})");
    Step();
    const float line = SizeOf(outer).y;
    EXPECT_NEAR(line, 24, 4);
    Lua("it:GetComponentInChildren(Text).text = 'word word word' Layout.RebuildImmediately(it.transform)");
    // At this size a width of 60 holds one word, so three words make three lines. No frame runs in
    // between, so the immediate rebuild has to do it all.
    EXPECT_NEAR(SizeOf(outer).y, 3 * line, 2);
}

TEST_F(LayoutTest, AColumnOfEqualRowsMeasuresExactlyTheirHeightTimesTheirNumberAndTheGaps) {
    constexpr float kRow = 203.7f;
    constexpr float kSpacing = 20.3f;
    for (const int rows : {3, 57, 400}) {
        std::string children;
        for (int i = 0; i < rows; ++i)
            children += Format(R"({0}{{"rect": {{"sizeDelta": [10, {1}]}}}})", i ? "," : "", kRow);
        const auto column = Add(Format(R"({{"rect": {{}}, "components": [
            {{"type": "VerticalLayoutGroup", "spacing": {0}, "childControlHeight": false}},
            {{"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}}], "children": [{1}]}})",
                                       kSpacing, children));
        Step();
        // Compared exactly: 3 rows give 203.7 * 3 + 20.3 * 2, about 651.7. Adding 400 heights one
        // by one in float would gather rounding errors that the product does not have.
        EXPECT_EQ(SizeOf(column).y, kRow * rows + kSpacing * (rows - 1)) << rows;
    }
}

TEST_F(LayoutTest, AMeshModifierMayAskForAnImmediateRebuild) {
    class Refit final : public MeshEffect {
        void ModifyMesh(VertexHelper&) override {
            GetComponent<LayoutElement>()->SetPreferredWidth(40);
            // Runs layout while the graphic's mesh is being built, which resizes the very object
            // being drawn.
            Layout::RebuildImmediately(GetRectTransform());
        }
    };
    const auto box = Box({0, 0, 100, 100}, kRed);
    box->AddComponent<LayoutElement>();
    box->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    box->AddComponent<Refit>();
    // The box shrinks from 100 to 40 about its centre, so it starts at 30, and the new size shows
    // in the same frame.
    EXPECT_EQ(Pixels::OfScreen().BoundsOf(kRed), (Rect{30, 0, 40, 100}));
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAlongItsAxis) {
    using enum GridLayoutGroup::Constraint;
    using enum GridLayoutGroup::Corner;
    // Places of the second and the fifth cell, and the fitted height. Cells step by 35 and 25.
    // Flexible fits three columns into 100, so the fifth cell is in row two and the height is 2 *
    // 20 + 5 = 45. With two columns there are three rows, 3 * 20 + 2 * 5 = 70. From the lower
    // right, the first cell is at (35, 50) and the second goes left to (0, 50).
    const struct {
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Corner corner;
        LayoutAxis axis;
        Vector2 second;
        Vector2 last;
        float height;
    } cases[] = {
        {Flexible, UpperLeft, LayoutAxis::Horizontal, {35, 0}, {35, 25}, 45},
        {FixedColumnCount, UpperLeft, LayoutAxis::Horizontal, {35, 0}, {0, 50}, 70},
        {FixedColumnCount, LowerRight, LayoutAxis::Horizontal, {0, 50}, {35, 0}, 70},
        {FixedColumnCount, UpperLeft, LayoutAxis::Vertical, {0, 25}, {35, 25}, 70},
        {FixedRowCount, UpperRight, LayoutAxis::Vertical, {70, 25}, {0, 0}, 45},
    };
    const auto object = Node({0, 0, 100, 100});
    const auto grid = object->AddComponent<GridLayoutGroup>();
    object->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    grid->SetCellSize({30, 20});
    grid->SetSpacing({5, 5});
    for (int i = 0; i < 5; ++i) Node({}, object);
    for (const auto& [constraint, corner, axis, second, last, height] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", constraint, corner, axis));
        grid->SetConstraint(constraint);
        grid->SetStartCorner(corner);
        grid->SetStartAxis(axis);
        const std::vector<Rect> places = Places(object);
        EXPECT_EQ(places[1], (Rect{second.x, second.y, 30, 20}));
        EXPECT_THAT(places[4].Min(), IsNear(last));
        EXPECT_EQ(SizeOf(object).y, height);
    }
}

TEST_F(LayoutTest, AnAspectFitterKeepsItsRatioAndFollowsTheParent) {
    using enum AspectRatioFitter::AspectMode;
    const auto parent = Node({0, 0, 100, 100});
    const auto child = Node({0, 0, 40, 40}, parent);
    const auto fitter = child->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(2);
    for (const auto& [mode, size] :
         {std::pair(HeightControlsWidth, Vector2(80, 40)), {EnvelopeParent, {200, 100}}, {FitInParent, {100, 50}}}) {
        fitter->SetAspectMode(mode);
        Step();
        EXPECT_THAT(SizeOf(child), IsNear(size));
    }
    // FitInParent is still set from the loop's last round; now the height of 10 is the tighter
    // limit, which gives 20 by 10.
    parent->GetRectTransform().SetSizeDelta({100, 10});
    Step();
    EXPECT_THAT(SizeOf(child), IsNear(Vector2(20, 10)));
}

}  // namespace
}  // namespace kiln::test
