/*
 * Runs recycling lists and a grid inside a small view and checks which items the views show, which
 * hooks run in which order, and where the content scrolls to. The list writes its hooks down as
 * text, and Take returns and clears that text, so an assertion covers what happened since the Take
 * before it. Content and parameters are set before Init, and resetting the items then fills the
 * views at once. Items of 50 in a view of 200 give four views at rest and five when scrolled
 * partway.
 */
#include "platform/device/screen.h"
#include "platform/recycling/adapter.h"
#include "platform/recycling/grid_view.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/layout/fitters.h"
#include "platform/toolkit/layout/layout_element.h"
#include "support/pointer/pointer.h"

namespace kiln::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A list that writes down what it is asked to do, as "create 3", "recycle 2>9", "update 9", "hide 2", "shift 4>6".
class Ledger final : public RecyclingAdapter<ItemTemplateParams, ItemViewsHolder> {
public:
    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
    // Runs inside the update, after it has been noted, so a test can reenter or destroy the list
    // while it is being filled.
    std::function<void(ItemViewsHolder&)> onUpdate;

private:
    void Note(const std::string& line) { heard += (heard.empty() ? "" : " ") + line; }

    Ref<ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) override {
        Note("create " + std::to_string(itemIndex));
        return NewViewsHolder(itemIndex, m_Params.itemPrefab->GetGameObject());
    }
    void UpdateViewsHolder(ItemViewsHolder& views) override {
        Note("update " + std::to_string(views.ItemIndex));
        if (onUpdate) onUpdate(views);
    }
    void OnBeforeRecycleOrDisableViewsHolder(ItemViewsHolder& views, int32_t newItemIndex) override {
        // A negative new index means the view is switched off and not handed to another item.
        Note(newItemIndex < 0 ? "hide " + std::to_string(views.ItemIndex)
                              : "recycle " + std::to_string(views.ItemIndex) + ">" + std::to_string(newItemIndex));
    }
    void OnItemIndexChangedDueInsertOrRemove(ItemViewsHolder& views, int32_t oldIndex, bool /*wasInsert*/,
                                             int32_t /*index*/) override {
        Note("shift " + std::to_string(oldIndex) + ">" + std::to_string(views.ItemIndex));
    }
    // Stands in when the parameters give no size: the horizontal test sets defaultItemSize to 40
    // and gets 40, not this height of 50.
    float DefaultItemSizeFromTemplate() const override { return m_Params.itemPrefab->GetRect().height; }
};

class Cells final : public GridAdapter<GridParams, ItemViewsHolder> {
public:
    // Grows with each cell update and is never cleared here, so a test clears it before the action
    // it wants to look at.
    std::vector<int32_t> shown;

private:
    void UpdateCellViewsHolder(ItemViewsHolder& views) override { shown.push_back(views.ItemIndex); }
};

/// A view of 200 by 200 at the middle of a screen of 400 by 400, with items of 50 by 50.
class RecyclingTest : public EngineTest {
protected:
    RecyclingTest() {
        Screen::SetNativeSize(400, 400);
        root = CreateCanvas();
        view = Node("View", root, {200, 200});
        view->AddComponent<Image>();
        content = Node("Content", view, {});
        item = Node("Item", root, {50, 50});
        item->AddComponent<Image>();
        // The template hangs under the root and stays inactive, so it neither shows nor counts
        // among the content's children.
        item->SetActive(false);
    }

    Handle<GameObject> Node(std::string name, const Handle<GameObject>& parent, Vector2 size) {
        const Handle<GameObject> node = GameObject::Create(std::move(name), parent->GetTransform());
        node->AddComponent<RectTransform>()->SetSizeDelta(size);
        return node;
    }

    template <class View>
    View& Attach() {
        View& adapter = *view->AddComponent<View>();
        adapter.content = content->GetRectTransform();
        return adapter;
    }

    Ledger& List(int count, float spacing = 0) {
        Ledger& list = Attach<Ledger>();
        list.Params().itemPrefab = item->GetRectTransform();
        list.Params().contentSpacing = spacing;
        list.Init();
        list.ResetItems(count);
        return list;
    }

    /// Item indices of the views on show, in order.
    static std::vector<int32_t> Shown(const RecyclingView& list) {
        std::vector<int32_t> indices;
        for (int i = 0; i < list.VisibleItemsCount(); ++i) indices.push_back(list.GetItemViewsHolder(i)->ItemIndex);
        return indices;
    }

    void Drag(Vector2 by, int frames = 10) {
        const Vector2 middle = ScreenCenterOf(*view);
        mouse.Press(middle);
        mouse.MoveTo(middle + by, frames);
        mouse.Release();
    }

    Handle<GameObject> root, view, content, item;
    Pointer mouse{*this};
};

TEST_F(RecyclingTest, AResetFillsTheViewsAtOnceAndScrollingHandsThemOn) {
    Ledger& list = List(100);
    EXPECT_EQ(list.Take(), "create 0 update 0 create 1 update 1 create 2 update 2 create 3 update 3");
    EXPECT_EQ(content->GetRectTransform().GetRect().height, 5000);
    // Positions are those of the item's middle, measured downwards from the top: -(50 + 25).
    EXPECT_EQ(list.GetItemViewsHolder(1)->root->AnchoredPosition(), Vector2(0, -75));

    list.ScrollTo(10);
    EXPECT_THAT(Shown(list), ElementsAre(10, 11, 12, 13));
    EXPECT_EQ(list.Take(),
              "recycle 0>10 update 10 recycle 1>11 update 11 recycle 2>12 update 12 recycle 3>13 update 13");
    // Dragged up by 25: item 14 comes in at the bottom and nothing leaves yet.
    mouse.Press(ScreenCenterOf(*view));
    mouse.MoveTo(ScreenCenterOf(*view) + Vector2(0, 25), 2);
    EXPECT_THAT(Shown(list), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_EQ(list.Take(), "create 14 update 14");
    // At offset 575 item 10, which ends at 550, is out of view, and item 15, which starts at 750,
    // is in.
    mouse.MoveTo(ScreenCenterOf(*view) + Vector2(0, 75), 2);
    mouse.Release();
    EXPECT_THAT(list.Take(), HasSubstr("recycle 10>15 update 15"));
    EXPECT_LE(list.ViewsHolderCount(), 6);

    list.ResetItems(3);
    EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2));
    // Three items are 150 high, less than the view, so there is nothing left to scroll.
    EXPECT_EQ(list.ScrollOffset(), 0) << "within the shorter content";
    EXPECT_THAT(list.Take(), HasSubstr("hide"));
}

TEST_F(RecyclingTest, AHorizontalListRunsFromLeftToRight) {
    Ledger& list = Attach<Ledger>();
    list.Params().itemPrefab = item->GetRectTransform();
    list.Params().orientation = RecyclingOrientation::Horizontal;
    list.Params().contentPadding.left = 10;
    list.Params().defaultItemSize = 40;
    list.Init();
    list.ResetItems(100);
    // After the padding item 4 covers 170 to 210, so a fifth view is needed to fill the 200.
    EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(list.GetItemViewsHolder(1)->root->AnchoredPosition().x, 10 + 40 + 20);
    EXPECT_EQ(content->GetRectTransform().GetRect().width, 10 + 4000);
    list.ScrollTo(50);
    EXPECT_EQ(list.ScrollOffset(), 10 + 50 * 40);
    EXPECT_EQ(content->GetRectTransform().AnchoredPosition().x, -(10 + 50 * 40));
    list.Take();
    Drag({-100, 0});
    // The drag moves 10 a frame. Item 55 enters while item 50 is still partly in view, so a view
    // has to be created. At offset 2050 item 50 has left but 56 is not yet in, so its view is
    // hidden first and reused a frame later, still carrying the index 50.
    EXPECT_THAT(list.Take(), HasSubstr("create 55 update 55 hide 50 recycle 50>56 update 56"));
    EXPECT_NEAR(list.GetNormalizedPosition(), list.ScrollOffset() / (4010 - 200), 1e-4);
}

TEST_F(RecyclingTest, InsertingAndRemovingRenumberTheViewsAfterThem) {
    Ledger& list = List(10, 10);
    list.Take();
    list.InsertItems(1, 2);
    // Items are 60 apart. The views of 1 to 3 keep their items and take the new numbers, then the
    // two pushed out of view, now 4 and 5, are reused for the inserted items.
    EXPECT_EQ(list.Take(), "shift 1>3 shift 2>4 shift 3>5 recycle 4>1 update 1 recycle 5>2 update 2");
    EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2, 3));
    list.RemoveItems(0, 2);
    EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2, 3));
    // In "recycle 0>2" the 0 is the old number of a removed item, not the item that has just
    // become 0.
    EXPECT_EQ(list.Take(), "shift 2>0 shift 3>1 recycle 0>2 update 2 recycle 1>3 update 3");
    EXPECT_EQ(list.GetItemsCount(), 10);
    EXPECT_THAT(LuaError("return 1"), testing::IsEmpty());
    EXPECT_THROW(list.RemoveItems(9, 2), RangeError);
    EXPECT_THROW(list.InsertItems(11, 1), RangeError);
    try {
        list.ScrollTo(10);
        // Reached when nothing was thrown. The "View" in the message below is the name the fixture
        // gave the object.
        ADD_FAILURE();
    } catch (const RangeError& error) {
        EXPECT_THAT(error.what(), HasSubstr("View has no item 10 among its 10"));
    }
}

TEST_F(RecyclingTest, AHookMayResetOrDestroyTheListWhileItFillsItsViews) {
    Ledger& list = List(100);
    list.onUpdate = [&](ItemViewsHolder& views) {
        // The reset updates item 11 again from within the hook, and the check on the count keeps
        // that from resetting without end.
        if (views.ItemIndex == 11 && list.GetItemsCount() == 100) list.ResetItems(50);
    };
    list.ScrollTo(10);
    EXPECT_EQ(list.GetItemsCount(), 50);
    EXPECT_THAT(Shown(list), ElementsAre(10, 11, 12, 13));
    int active = 0;
    // A view that the interrupted fill had left switched on would make this five.
    for (const auto& child : content->Children()) active += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 4) << "no view is left showing an item it lost";

    list.onUpdate = [&](ItemViewsHolder&) { Destroy(view); };
    list.ScrollTo(30);
    // The destroyed object goes as the frame ends, so the handle is checked after a step.
    Step();
    EXPECT_FALSE(view);
}

TEST_F(RecyclingTest, AFlingSettlesOnTheNearestItemAndTellsWhichOne) {
    const Handle<Snapper> snapper = view->AddComponent<Snapper>();
    std::vector<int32_t> snapped;
    snapper->SnappingEndedOrCancelled = [&](int32_t index) { snapped.push_back(index); };
    Ledger& list = Attach<Ledger>();
    list.Params().itemPrefab = item->GetRectTransform();
    // The list takes its snapper from the parameters, so it is set before Init like the prefab.
    list.Params().snapper = snapper;
    list.Init();
    list.ResetItems(100);
    Drag({0, 180}, 6);
    StepSeconds(3);
    ASSERT_THAT(snapped, testing::SizeIs(1));
    // The item's middle rests on the view's.
    EXPECT_NEAR(list.ScrollOffset(), snapped[0] * 50 + 25 - 100, 0.01);
    EXPECT_GT(snapped[0], 3);

    EXPECT_TRUE(list.SmoothScrollTo(90, 0.5f));
    EXPECT_FALSE(list.SmoothScrollTo(0, 0.5f)) << "one at a time unless overridden";
    // Halfway through the half second the list has to be between the two places; the next wait
    // brings the total to 0.55, past the end.
    StepSeconds(0.25f);
    EXPECT_GT(list.ScrollOffset(), snapped[0] * 50);
    EXPECT_LT(list.ScrollOffset(), 90 * 50);
    StepSeconds(0.3f);
    // A scroll to an item puts its start at the view's start, unlike snapping, which centres it.
    EXPECT_EQ(list.ScrollOffset(), 90 * 50);
    EXPECT_THAT(Shown(list), ElementsAre(90, 91, 92, 93));
}

TEST_F(RecyclingTest, ALoopingListFollowsItsLastItemWithItsFirst) {
    Ledger& list = Attach<Ledger>();
    list.Params().itemPrefab = item->GetRectTransform();
    list.Params().loopItems = true;
    list.Init();
    list.ResetItems(6);
    list.ScrollTo(5);
    EXPECT_THAT(Shown(list), ElementsAre(5, 0, 1, 2));
    // One lap is 6 * 50 = 300, so dragging back by 400 passes the first item and goes more than
    // once around.
    Drag({0, -400});
    StepSeconds(2);
    EXPECT_EQ(list.VisibleItemsCount() >= 4, true);
    for (int i = 1; i < list.VisibleItemsCount(); ++i) {
        // Neighbours follow each other modulo 6, so 5 is followed by 0.
        EXPECT_EQ(Shown(list)[static_cast<size_t>(i)], (Shown(list)[static_cast<size_t>(i - 1)] + 1) % 6);
    }
    EXPECT_LT(std::abs(list.ScrollOffset()), 300 + 1) << "kept within one lap";
}

TEST_F(RecyclingTest, ATwinPassGivesItemsTheSizeTheirLayoutAsksFor) {
    const auto fitter = item->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    item->AddComponent<LayoutElement>()->SetPreferredHeight(80);
    Ledger& list = List(20);
    list.onUpdate = [&](ItemViewsHolder&) { list.ScheduleComputeVisibilityTwinPass(); };
    // List had already filled the views before the hook was set, so a second reset is needed to
    // run it.
    list.ResetItems(20);
    Step();
    EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2));
    EXPECT_EQ(list.Items().SizeOf(1), 80);
    EXPECT_EQ(list.Items().SizeOf(5), 50) << "not yet measured";
    // With the measured height of 80, item 2 starts at 160 and its middle is at 200.
    EXPECT_EQ(list.GetItemViewsHolder(2)->root->AnchoredPosition(), Vector2(0, -200));
}

TEST_F(RecyclingTest, AGridFillsRowsAndHidesTheCellsPastItsCount) {
    Cells& grid = Attach<Cells>();
    grid.Params().cellPrefab = item->GetRectTransform();
    grid.Params().cellSpacing = 10;
    grid.ResetCells(10);
    // Three cells take 3 * 50 + 2 * 10 = 170, and a fourth would need 230.
    EXPECT_EQ(grid.CellsPerGroup(), 3) << "three of 50 with gaps of 10 fit in 200";
    EXPECT_THAT(grid.shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_FALSE(grid.GetCellViewsHolderIfVisible(11));
    ASSERT_TRUE(grid.GetCellViewsHolderIfVisible(9));
    // Ten cells make four rows, the last holding cell 9 alone; its slots for 10 and 11 have no
    // item and count as not visible.
    EXPECT_FALSE(grid.GetCellViewsHolderIfVisible(10));
    grid.shown.clear();
    // Two more cells fill the fourth row, and inserting at the front updates all twelve, as their
    // contents have moved on.
    grid.InsertCells(0, 2);
    EXPECT_THAT(grid.shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    grid.ResetCells(300);
    grid.shown.clear();
    grid.ScrollToCell(150);
    // Cell 150 opens row 50, as 150 / 3 leaves no remainder, so it is the first one updated.
    EXPECT_EQ(grid.shown.front(), 150);
    EXPECT_THROW(grid.ScrollToCell(300), RangeError);
}

TEST_F(RecyclingTest, WithoutContentOrRoomAViewShowsNothing) {
    view->GetRectTransform().SetSizeDelta({200, 0});
    // Neither failure throws: the list reports an error and shows nothing, and the one without a
    // content stays uninitialised.
    Ledger& list = List(10);
    EXPECT_EQ(list.VisibleItemsCount(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a viewport of no size")));
    Ledger& other = *GameObject::Create("Other", root->GetTransform())->AddComponent<Ledger>();
    other.Init();
    EXPECT_FALSE(other.IsInitialized());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("needs a content")));
}

}  // namespace
}  // namespace kiln::test
