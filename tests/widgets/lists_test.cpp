/*
 * Exercises the recycling lists, the grid, pull reporting and the fitters around a plain list,
 * with Lua callbacks and a simulated mouse. Most tests build their scene with View, which sets the
 * chosen list type over hidden templates; callbacks then call Note, and Heard returns the notes as
 * one string, with the arguments of one call joined by colons. Heard also empties the record, so
 * it is called with its result dropped before a step whose notes matter. The expected strings fix
 * which callbacks run and also their order. Positive y is up the screen, so a drag with positive y
 * brings in later items.
 */
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using kiln::Vector2;
using testing::HasSubstr;
using testing::StartsWith;

/// A view of 400 by 400 and two templates of 380 by 100: A is blue, B is orange, and each shows its item's index as a
/// strip of that many tenths of its width. The grid's cell is blue, and 120 by 120.
constexpr std::string_view kTemplates = R"(
    {"name": "Templates", "active": false, "children": [
        {"name": "A", "rect": {"sizeDelta": [380, 100]}, "components": [{"type": "Image", "color": "#3070D0"}, {"type": "UIMeta"}],
         "children": [{"name": "Views", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [0, 20]},
                       "components": [{"type": "Image", "color": "#FFFFFF"}]}]},
        {"name": "B", "rect": {"sizeDelta": [380, 100]}, "components": [{"type": "Image", "color": "#E08020"}, {"type": "UIMeta"}],
         "children": [{"name": "Views", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [0, 20]},
                       "components": [{"type": "Image", "color": "#FFFFFF"}]}]},
        {"name": "Cell", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image", "color": "#3070D0"}],
         "children": [{"name": "ScalePivot", "rect": {}},
                      {"name": "Views", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [0, 20]},
                       "components": [{"type": "Image", "color": "#FFFFFF"}]}]}]})";

// Builds the scene text by filling in the list type and then its parameters. The templates are
// added after both replacements, so their text is not touched by them, and the comma at the end of
// the view joins the two.
std::string View(std::string_view list, std::string_view params) {
    return kiln::ReplaceAll(kiln::ReplaceAll(R"(
        {"name": "View", "rect": {"sizeDelta": [400, 400]},
         "components": [{"type": "Image", "color": "#202028"}, {"type": "RectMask2D"}, {"type": "Snapper"},
                        {"type": "LIST", "content": "#View/Content", "m_Params": {PARAMS}}],
         "children": [{"name": "Content", "rect": {}}]},)",
                                             "LIST", list),
                            "PARAMS", params) +
           std::string(kTemplates);
}

class ListTest : public WidgetTest {
protected:
    // The number of frames sets the speed at release: the same distance in fewer frames leaves the
    // list moving faster, which matters to the tests that wait for it to settle.
    void Drag(Vector2 by, int frames) {
        mouse.Press(CenterOf("View"));
        mouse.MoveTo(CenterOf("View") + by, frames);
        mouse.Release();
    }
};

/// Scripts that note what a list's helper hears, and draw each item's index on its view.
constexpr std::string_view kListener = R"(
    function Listen(list)
        local cb = list.notifyCallback
        cb.BindListItem = function(meta, type) Note('bind', type) end
        cb.UpdateListItem = function(index, meta)
            Note('update', index)
            meta.transform:Find('Views').sizeDelta = Vector2(38 * (index % 10 + 1), 20)
        end
        cb.OnRecycleCallback = function(root, index) Note('recycle', index) end
        cb.OnNewItemShowCallback = function(index) Note('show', index) end
        return cb
    end
)";

TEST_F(ListTest, AMultiTemplateListScrollsRecyclesByTypeSnapsInsertsAndRemoves) {
    Open(View("UIMultiplePrefabLoopListView",
              R"("PrefabList": ["#Templates/A", "#Templates/B"], "contentSpacing": 10, "snapper": "#View:Snapper")"));
    Lua(kListener);
    // Types count from 1 and pick the template from PrefabList, so items 1, 4, 7 and so on use B
    // and the rest A. They are set before Fill, which needs them to make its views.
    Lua(R"(
        list = Widget('View', UIMultiplePrefabLoopListView)
        assert(meta:GetMultiplePrefabLoopListView(0) == list)
        Listen(list)
        for i = 0, 99 do list:SetTypeData(i, i % 3 == 1 and 2 or 1) end
        list:Fill(100)
    )");
    // Items are 100 high with gaps of 10, so item 3 spans 330 to 430 and is the last to reach into
    // the 400 high view. Each new view is bound once, with its type, before its first update.
    EXPECT_EQ(Heard(), "bind:1 update:0 bind:2 update:1 bind:1 update:2 bind:1 update:3");
    Lua("assert(list.VisibleItemsCount == 4 and list:GetItemsCount() == 100)");
    // Overscroll gives only while the finger moves down.
    const auto elastic = [&] { return Lua("return list.m_Params.elasticMovement").As<bool>(); };
    EXPECT_FALSE(elastic()) << "off after a fill";
    mouse.Press(CenterOf("View"));
    mouse.MoveTo(CenterOf("View") - Vector2(0, 30), 3);
    EXPECT_TRUE(elastic());
    mouse.MoveTo(CenterOf("View"), 3);
    EXPECT_FALSE(elastic());
    mouse.Release();
    StepSeconds(1);
    // Drops what the small drag noted, so that the next expectation starts from an empty record.
    Heard();
    kiln::test::Pixels::OfScreen();

    // Up by 230. Item 4, of type 2, comes in before item 1 leaves, and gets a view of its own. Item 0's view is put
    // aside as it leaves, and handed to item 5 when that comes; item 1's is put aside last.
    mouse.Press(CenterOf("View"));
    // Item 4 starts at 440 and comes in after 40 of scrolling, item 0 ends at 100 and leaves then,
    // item 5 starts at 550 and comes in after 150, and item 1 ends at 210. Item 6 would need 260,
    // so a drag of 230 stops short of it. Item 5 can use item 0's view because both are of type 1;
    // item 4 cannot wait for item 1's.
    mouse.MoveTo(CenterOf("View") + Vector2(0, 230), 12);
    EXPECT_EQ(Heard(), "bind:2 update:4 recycle:0 recycle:0 show:5 update:5 recycle:1");
    mouse.Release();
    StepSeconds(2);
    Heard();
    // Installs the notes again but without the update callback, and collects the snapped items in
    // a table, so that a second report would show up as a count of 2.
    Lua(R"(
        snapped = {}
        list:SetSnapperFunc(function(index) snapped[#snapped + 1] = index end)
        Listen(list).UpdateListItem = nil
    )");
    Drag({0, 200}, 4);
    StepSeconds(3);
    // One drag must report one snap. The item's place in the content plus the content's own scroll
    // gives its place in the view, and -200 is the middle of the 400 high view, measured down from
    // its top.
    Lua(R"(
        assert(#snapped == 1, #snapped)
        local view = list:GetItemViewsHolderIfVisible(snapped[1])
        Near(view.root.anchoredPosition.y + list.content.anchoredPosition.y, -200)
    )");
    Heard();

    // Scrolling to the first shown item puts it exactly at the top, which makes the comparison of
    // indices exact. Since the scroll position stays, the top view has the same index after three
    // items come in before it, although it now stands for another item. The listener's counter
    // shows one event for each change, not one for each item.
    Lua(R"(
        updated = 0
        list.OnItemsUpdated:AddListener(function() updated = updated + 1 end)
        local first = list:GetItemViewsHolder(0).ItemIndex
        list:ScrollTo(first)
        list:ChangeItemsCount(ItemCountChangeMode.INSERT, 3, 0)
        -- The content's start stays, so the new items push the others down.
        assert(list:GetItemViewsHolder(0).ItemIndex == first and updated == 1 and list:GetItemsCount() == 103)
        list:ChangeItemsCount(ItemCountChangeMode.REMOVE, 3, 0)
        assert(list:GetItemViewsHolder(0).ItemIndex == first and updated == 2 and list:GetItemsCount() == 100)
    )");
    // The mode -1 is REMOVE. With 100 items the last index is 99, so 100 is the first one out of
    // range, both for a removal and for a scroll; each error names the view and the range.
    EXPECT_THAT(LuaError("list:ChangeItemsCount(-1, 1, 100)"), HasSubstr("View has no items 100 to 100"));
    EXPECT_THAT(LuaError("list:ScrollTo(100)"), HasSubstr("View has no item 100 among its 100"));
}

TEST_F(ListTest, ItsOwnCallbacksMayRefillOrDestroyTheList) {
    Open(View("UIMultiplePrefabLoopListView", R"("PrefabList": ["#Templates/A"])"));
    // The callback fills the list again from inside the first fill. The test for a count of 100
    // keeps this to a single refill, because the count is 50 from then on.
    Lua(R"(
        list = Widget('View', UIMultiplePrefabLoopListView)
        for i = 0, 99 do list:SetTypeData(i, 1) end
        list.notifyCallback.UpdateListItem = function(index)
            Note(index)
            if index == 1 and list:GetItemsCount() == 100 then list:Fill(50) end
        end
        list:Fill(100)
        assert(list:GetItemsCount() == 50 and list.VisibleItemsCount == 4)
    )");
    // The first 0 and 1 belong to the outer fill. The inner one then shows 0 to 3, and the outer
    // must not go on to 2 and 3 with views that are no longer its own.
    EXPECT_EQ(Heard(), "0 1 0 1 2 3") << "the refill shows its own items, and the first fill stops";
    // Destroy takes effect at the end of the frame, so the scroll goes on with the list still
    // there. The callback may run for several items and ask for the same object to be destroyed
    // again.
    Lua(R"(
        list.notifyCallback.UpdateListItem = function(index) Object.Destroy(list.gameObject) end
        list:ScrollTo(30)
    )");
    // Lets the frame end, which is when the object really goes.
    Step();
    EXPECT_FALSE(window->FindChild("View")) << "gone at the end of the frame, without a fault on the way";
}

TEST_F(ListTest, AListWithoutATemplateLogsAndShowsNothing) {
    Open(View("UIMutableLoopListView", R"("contentSpacing": 10)"));
    // Exactly one error is expected, and it comes from opening the scene, before a script touches
    // the list.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("View] a recycling view has no item template")));
    // A fill afterwards is accepted without raising, but makes no views.
    Lua("list = Widget('View', UIMutableLoopListView) list:Fill(10) assert(list.VisibleItemsCount == 0)");
}

TEST_F(ListTest, ThePlainRecyclingListMakesNoViewsOfItsOwn) {
    Open(View("LoopListView", R"("itemPrefab": "#Templates/A")"));
    // The scene gives the view no component for pulling, so the one found here was added by the
    // list itself.
    Lua("list = Find('View', LoopListView) assert(list.pullToRefreshComponent and list.IsInitialized)");
    // An empty fill needs no views and therefore passes even before a helper is set.
    Lua("list:Fill(0) list.notifyCallback = UGUILoopListViewHelper()");
    // The first real item asks the helper for a view, and the base helper has no way to make one,
    // so the error reaches the caller.
    EXPECT_THAT(LuaError("list:Fill(3)"), HasSubstr("CreateViewsHolder is not implemented"));
}

TEST_F(ListTest, AnItemWithoutATypeIsAnErrorThatLeavesTheListWorking) {
    Open(View("UIMultiplePrefabLoopListView", R"("PrefabList": ["#Templates/A", "#Templates/B"])"));
    Lua(kListener);
    Lua("list = Widget('View', UIMultiplePrefabLoopListView) Listen(list)");
    // An item whose type was not set reads as 0, which is no valid type, as types start at 1.
    EXPECT_THAT(LuaError("list:InitialJump(40, 100)"), HasSubstr("Unrecognized model type: 0"));
    Lua("for i = 0, 99 do list:SetTypeData(i, 1) end list:Fill(100)");
    // The jump keeps the callbacks quiet during its reset. That silence has to end even when the
    // jump raises, or this later fill would note nothing.
    EXPECT_THAT(Heard(), StartsWith("bind:1 update:0")) << "a jump that raised does not leave the list silent";
    // Storing a type that has no template is accepted here; the error comes when a view is needed.
    Lua("list:SetTypeData(50, 3)");
    // Type 3 becomes index 2 in the list of two templates, so the message shows the number counted
    // from 0.
    EXPECT_THAT(LuaError("list:ScrollTo(50)"), HasSubstr("index 2 is outside a list of 2"));
}

TEST_F(ListTest, AnInitialJumpFillsOnlyTheViewsThatTheJumpBringsIn) {
    Open(View("UIMultiplePrefabLoopListView", R"("PrefabList": ["#Templates/A"])"));
    Lua(kListener);
    Lua("list = Widget('View', UIMultiplePrefabLoopListView) Listen(list) for i = 0, 99 do list:SetTypeData(i, 1) end");
    // The reset shows items 0 to 3, four of 100 without gaps in a view of 400. The jump then puts
    // item 40 in the middle, from 150 to 250, so 38 and 42 are each cut in half at the edges and
    // five views are needed.
    Lua("list:InitialJump(40, 100)");
    // Items 0 to 3 were shown by the reset without a word; the jump hands their views to 38 to 41, and makes one
    // for 42.
    EXPECT_EQ(Heard(),
              "recycle:0 show:38 bind:1 update:38 recycle:1 show:39 bind:1 update:39 recycle:2 show:40 bind:1 "
              "update:40 recycle:3 show:41 bind:1 update:41 bind:1 update:42");
    // Item 0 is not shown any more, so refreshing it does nothing; only 40 is updated.
    Lua("list:Refresh(40) list:Refresh(0)");
    EXPECT_EQ(Heard(), "update:40");
}

TEST_F(ListTest, AResizingListTakesItsItemsSizesAndLoopsWhenItHasEnough) {
    // The line prefers a height of 140 while the list assumes 90 at first. This difference is what
    // makes the list take sizes from its views.
    Open(R"({"name": "View", "rect": {"sizeDelta": [400, 1000]},
             "components": [{"type": "Image", "color": "#202028"}, {"type": "RectMask2D"},
                            {"type": "UIMutableLoopListView", "content": "#View/Content",
                             "m_Params": {"itemPrefab": "#Line", "defaultItemSize": 90, "contentSpacing": 10, "loopItems": true}}],
             "children": [{"name": "Content", "rect": {}}]},
            {"name": "Line", "active": false, "rect": {"sizeDelta": [380, 90]},
             "components": [{"type": "Image", "color": "#50A060"}, {"type": "UIMeta"}, {"type": "LayoutElement", "preferredHeight": 140},
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]})");
    // The typed lookups answer only for their own kind of list, so the second gives nil for the
    // same number. With a view of 1000, 12 is the smallest count that can loop, and the test fills
    // exactly that many.
    Lua(R"(
        list = Widget('View', UIMutableLoopListView)
        assert(meta:GetMutableLoopListView(0) == list and meta:GetMultiplePrefabLoopListView(0) == nil)
        -- Too few items to loop: one item sits in the middle, (1000 - 90) / 2 from either end.
        assert(not list.m_Params.loopItems and list.m_Params.contentPadding.top == 455)
        assert(not list:CanLoop(11) and list:CanLoop(12))
        list.notifyCallback.UpdateListItem = function(index) Note(index) end
        list:Fill(12)
    )");
    // The fitter works during layout, so the item's real height is known after a frame and not
    // straight after Fill.
    Step();
    // The size is now the preferred 140 instead of the default 90. Making the view one unit higher
    // forces the list to work out its layout again.
    Lua(R"(
        assert(list.Items:GetItemSize(0) == 140, list.Items:GetItemSize(0))
        list.transform.sizeDelta = Vector2(400, 1001)
    )");
    Step(2);
    // Looping is on after the change of size, and the padding is 10, equal to the spacing, in
    // place of the 455 that centred a single item.
    Lua("assert(list.m_Params.loopItems and list.m_Params.contentPadding.bottom == 10)");
    kiln::test::Pixels::OfScreen();
}

TEST_F(ListTest, AGridFillsItsCellsAndAnimatesItsScrollsForTwiceTheTime) {
    Open(View("LoopGridView",
              R"("cellPrefab": "#Templates/Cell", "numCellsPerGroup": 3, "cellSpacing": 5, "contentSpacing": 5)"));
    // The grid hands its callback a holder in place of an index. The strip is a tenth of the
    // cell's 120 for each step, so cell 4 shows 60.
    Lua(R"(
        grid = Find('View', LoopGridView)
        grid.notifyCallback.UpdateGridItem = function(holder)
            Note(holder.ItemIndex)
            holder:GetViews().sizeDelta = Vector2(12 * (holder.ItemIndex % 10 + 1), 20)
        end
        grid.notifyCallback.OnRecycleCallback = function(root, index) Note('recycle', index) end
        grid:Fill(40)
    )");
    // Rows are 125 apart, so the fourth starts at 375 and shows 25 of its 120. Four rows of three
    // make the cells 0 to 11.
    EXPECT_EQ(Heard(), "0 1 2 3 4 5 6 7 8 9 10 11");
    kiln::test::Pixels::OfScreen();
    // A cell that is out of view has no object: 4 is on screen and 20 is not. The index 39 is the
    // last of the 40 cells.
    Lua(R"(
        assert(grid:GetCellViewGo(4) and grid:GetCellViewGo(20) == nil)
        assert(grid:GetHolder(4):GetViews().name == 'Views')
        assert(grid:GridSmoothScrollTo(39, 0.3, 0, 0, nil, function() Note('done') end, false))
    )");
    // The requested 0.3 seconds are doubled to 0.6, so at 0.5 the end must not have been reported
    // yet.
    StepSeconds(0.5f);
    EXPECT_THAT(Heard(), testing::Not(HasSubstr("done")));
    // This passes 0.6 seconds, to 0.7 in all.
    StepSeconds(0.2f);
    EXPECT_THAT(Heard(), HasSubstr("done"));
    // The last row holds cell 39 alone, as 13 full rows take 39 cells. Its two free places must
    // not answer as cells 40 and 41.
    Lua("assert(grid:GetCellViewGo(39) and grid:GetCellViewGo(40) == nil)");
    // Dragging down from the end brings earlier rows back in, and the last rows leave below and
    // are recycled.
    Drag({0, -300}, 6);
    StepSeconds(1);
    EXPECT_THAT(Heard(), HasSubstr("recycle:"));
    // Cells are added at the front and taken away at the back, and the count goes from 40 to 42
    // and back. The snapper is attached only now, so the scrolls and drags before it run without
    // snapping.
    Lua(R"(
        grid:Fill(40)
        grid:GridScrollTo(0, 0, 0)
        grid:InsertCells(0, 2)
        assert(grid:GetCellsCount() == 42 and grid:GetCellViewGo(41) == nil and grid:GetCellViewGo(0))
        grid:RemoveCells(40, 2)
        assert(grid:GetCellsCount() == 40)
        grid.m_Params.snapper = Find('View', Snapper)
        grid.m_Params.snapper.SnappingEndedOrCancelled = function(row) snapped = row end
    )");
    Step();
    Heard();
    // Clears what attaching the snapper may have reported, so the value read below comes from the
    // drag.
    Lua("snapped = nil");
    Drag({0, 250}, 5);
    StepSeconds(3);
    // The row whose middle is nearest the view's comes to rest there: rows are 120 high with gaps of 5.
    Lua("assert(snapped > 0) Near(grid.ScrollOffset, snapped * 125 + 60 - 200)");
    // The jump also changes the count to 5. The second row then has a place left over, which must
    // not answer as cell 5.
    Lua("grid:InitialJump(0, 5) assert(grid:GetCellViewGo(4) and not grid:GetCellViewGo(5))");
    kiln::test::Pixels::OfScreen();
}

TEST_F(ListTest, APullPastAnEdgeReportsItsBeginningItsStrengthAndItsRelease) {
    Open(View("UIMultiplePrefabLoopListView", R"("PrefabList": ["#Templates/A"])"));
    // The strength during the pull goes into a global, since it is reported over and over, while
    // the events that happen once are noted in order.
    Lua(R"(
        list = Widget('View', UIMultiplePrefabLoopListView)
        for i = 0, 99 do list:SetTypeData(i, 1) end
        list:Fill(100)
        local cb = list.notifyCallback
        cb.OnBeginDragCallback = function() Note('begin') end
        cb.OnBeginPullDragCallback = function() Note('pull') end
        cb.OnPullDragCallback = function(power) last = power end
        cb.OnEndPullDragCallback = function(amount) Note('released', string.format('%.2f', amount)) end
        cb.OnEndDragCallback = function() Note('end') end
    )");
    // Down at the top: a pull from the start. The screen's mean side is 1500, so 375 pixels count 1.
    mouse.Press(CenterOf("View"));
    mouse.MoveTo(CenterOf("View") - Vector2(0, 375), 15);
    kiln::test::Pixels::OfScreen();
    mouse.Release();
    // The end of the drag is noted before the release of the pull, and the amount at release
    // equals the last strength reported.
    EXPECT_EQ(Heard(), "begin pull end released:1.00");
    Lua("Near(last, 1)");
    StepSeconds(1);
    // Up, away from the end: a drag, not a pull, which comes back to nothing.
    Drag({0, 200}, 5);
    EXPECT_EQ(Heard(), "begin end");
}

}  // namespace
}  // namespace zib::test

namespace zib::test {
namespace {
TEST_F(ListTest, APullIsFollowedOnlyAtItsEdgeAndEndsWhenTheFingerTurnsBack) {
    Open(View("UIMultiplePrefabLoopListView", R"("PrefabList": ["#Templates/A"])"));
    Lua(R"(
        list = Widget('View', UIMultiplePrefabLoopListView)
        for i = 0, 99 do list:SetTypeData(i, 1) end
        local cb = list.notifyCallback
        cb.OnBeginDragCallback = function() Note('begin') end
        cb.OnBeginPullDragCallback = function() Note('pull') end
        cb.OnPullDragCallback = function(power) last = power end
        cb.OnEndPullDragCallback = function(amount) Note('released', string.format('%.1f', amount)) end
        cb.OnEndDragCallback = function() Note('end') end
        refresh = list.pullToRefreshComponent
    )");
    // Each stop is an offset from the press point, not from the stop before it, and takes five
    // frames. The last strength is cleared first, so nil afterwards means that this drag reported
    // none.
    const auto drag = [&](std::initializer_list<float> stops) {
        Lua("last = nil");
        mouse.Press(CenterOf("View"));
        for (float y : stops) mouse.MoveTo(CenterOf("View") + Vector2(0, y), 5);
        mouse.Release();
        StepSeconds(2);
        return Heard();
    };
    // Short content: every drag pulls, either way.
    Lua("list:Fill(2)");
    // The strength is the distance over 375, negative for a pull from the end: -150 / 375 = -0.4.
    EXPECT_EQ(drag({150}), "begin pull end released:-0.4");
    // After the release the pull keeps its state and its sign. The next drag depends on this.
    Lua("assert(refresh._State == StateEnum.PULLING_WAITING_FOR_RELEASE and refresh._CurrentDragSign == -1)");
    // The released pull stays: no new pull begins, and the old direction goes on.
    EXPECT_EQ(drag({150}), "begin end released:-0.4");
    // Back past the press point: no release, and the pull is over.
    EXPECT_EQ(drag({150, -75}), "begin end");
    // From 150 to -75 in five even steps of 45 the finger passes 105, 60 and 15 before it crosses
    // the press point. The last strength would then be -15 / 375 = -0.04, which is why a small
    // negative value is expected and not 0.
    Lua("assert(refresh._State == StateEnum.NONE and last < 0 and last > -0.1, last)");

    // Long content: up at the top is a drag, until the view reaches the end.
    Lua("list:Fill(100) list.m_Params.elasticMovement = true");
    // The beginning of a pull is noted here, but no strength and no release follow, since the end
    // of the content is far away.
    EXPECT_EQ(drag({300}), "begin pull end");
    Lua("assert(last == nil and refresh._State == StateEnum.NONE)");
    // At the last item the same movement does meet the edge.
    Lua("list:ScrollTo(99)");
    EXPECT_EQ(drag({150}), "begin pull end released:-0.4");
    // The state has to be reset as well. The released pull would otherwise go on, and the drag
    // would be reported as its continuation.
    Lua("refresh._State = StateEnum.NONE refresh._AllowPullFromEnd = false");
    EXPECT_EQ(drag({150}), "begin end") << "a pull from the end is not followed at all";
}

TEST_F(ListTest, AScriptDrivenListHandsEveryStepToItsFunctions) {
    Open(R"({"name": "View", "rect": {"sizeDelta": [400, 400]},
             "components": [{"type": "Image", "color": "#202028"}, {"type": "RectMask2D"},
                            {"type": "UIOSACommon", "content": "#View/Content", "m_Params": {"contentSpacing": 10}}],
             "children": [{"name": "Content", "rect": {}}]},)" +
         std::string(kTemplates));
    // Each callback notes its arguments, so the strings below show which row came with which
    // index. The size callback makes item 0 only 50 high on a reset, which later decides how many
    // views fit. The views come from template A, which is set here because the list cannot start
    // without one.
    Lua(R"(
        list = Find('View', UIOSACommon)
        assert(not list.IsInitialized, 'no template: nothing until the first rows')
        list.m_Params.itemPrefab = window.transform:Find('Templates/A')
        list.onCreateViewHolderCb = function(views, row, index) Note('create', row.name, index) end
        list.onUpdateViewsHolderCb = function(views, row, index) Note('update', row and row.name, index) end
        list.onBeforeRecycleOrDisableViewsHolderCb = function(views, index) Note('recycle', views.ItemIndex, index) end
        list.onItemIndexChangedDueInsertOrRemoveCb = function(views, row, index) Note('shift', row and row.name, index) end
        list.collectItemsSizesCb = function(mode, count, index, sizes)
            Note('sizes', mode, count, index)
            if mode == ItemCountChangeMode.RESET then sizes:SetItemSize(0, 50) end
        end
        local dispose = function() print('disposed') end
        list.onDisposeCb = dispose
        assert(list.onDisposeCb == dispose, 'a function set is read back')
        list:TransferLuaListDataToOSA({{name = 'a'}, {name = 'b'}, {name = 'c'}})
        assert(list.Data.Count == 3 and list.Data:Get(0).luaTbData.name == 'a')
    )");
    // The sizes are asked for first, with mode 0, the count 3 and no insertion index, then each
    // view is created and updated in turn.
    EXPECT_EQ(Heard(), "sizes:0:3:-1 create:a:0 update:a:0 create:b:1 update:b:1 create:c:2 update:c:2");
    // With no rows left, each view is given back with -1, meaning that no new item takes it.
    Lua("list:TransferLuaListDataToOSA({})");
    EXPECT_EQ(Heard(), "recycle:0:-1 recycle:1:-1 recycle:2:-1");
    Lua(R"(
        local rows = {}
        for i = 1, 20 do rows[i] = {name = 'r' .. i} end
        list:TransferLuaListDataToOSA(rows)
    )");
    // Leaves out the notes of filling 20 rows, which are not what is tested next.
    Heard();
    // Two items fewer at the start, the short first one among them: the views of 2 to 4 now show 0 to 2, and of the
    // two that lost their items one goes to 3. The rows stay as the script left them.
    Lua("list:ChangeItemsCount(ItemCountChangeMode.REMOVE, 2, 0)");
    // Before the removal five views were needed: with item 0 only 50 high, item 4 starts at 390.
    // Afterwards every shown item is 100 high, so item 3 starts at 330 and item 4 would start at
    // 440, outside the view. One of the five views is therefore left over.
    EXPECT_EQ(Heard(), "sizes:-1:2:0 shift:r1:0 shift:r2:1 shift:r3:2 recycle:0:3 update:r4:3 recycle:1:-1");
    // The mode 1 is INSERT. After the removal 18 of the 20 items are left, so 99 lies far beyond
    // the end.
    EXPECT_THAT(LuaError("list:ChangeItemsCount(1, 1, 99)"), HasSubstr("View cannot insert items at 99 among its 18"));
}

TEST_F(ListTest, APlainListAndTheFittersAroundIt) {
    Open(R"({"name": "List", "rect": {"sizeDelta": [600, 100]},
             "components": [{"type": "ExtHorizontalLayoutGroup", "m_ForbidYLayout": true, "spacing": 10, "childControlHeight": true, "childForceExpandHeight": true},
                            {"type": "UGUIListView", "m_ItemTemplate": "#Cell"}]},
            {"name": "Cell", "active": false, "rect": {"sizeDelta": [100, 40], "anchoredPosition": [0, -7]}},
            {"name": "Note", "rect": {},
             "components": [{"type": "LayoutElement", "preferredWidth": 800, "preferredHeight": 300},
                            {"type": "LimitedContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}]},
            {"name": "Label", "rect": {},
             "components": [{"type": "Image"}, {"type": "LayoutElement", "minWidth": 30, "preferredWidth": 70, "preferredHeight": 20},
                            {"type": "ContentSizeFitter", "horizontalFit": "MinSize", "verticalFit": "PreferredSize"},
                            {"type": "UGUIContentSizeFitterImmediate"}]},
            {"name": "Row", "rect": {"sizeDelta": [300, 50]},
             "components": [{"type": "HorizontalLayoutGroup", "padding": {"left": 3}}],
             "children": [{"name": "Badge", "rect": {"sizeDelta": [10, 10]},
                           "components": [{"type": "FixCompDataByListItem", "RectList": ["#Row/Badge"], "Hlg": "#Row:HorizontalLayoutGroup",
                                           "OrigSizeDataList": [[10, 10]], "FinalSizeDataList": [[40, 40]], "HlgLeftPos": [12.7, 3]}]}]})");
    // An object not made from the template is refused with -1 and does not count. Removing the
    // first item moves the second to index 0. The label's width follows its minimum, 30, and its
    // height the preferred 20, both available at once. Switching the badge off restores its first
    // size and the padding of 3; switching it on gives the final size, and the padding of 12.7 is
    // cut to the whole number 12.
    Lua(R"(
        local list = Find('List', UGUIListView)
        assert(UIManager.Kiln_GetUGUIListView(window, 'List') == list)
        assert(UIManagerHelper.GetListView(list.gameObject) == list)
        local first, index = list:AddItemFromTemplate()
        assert(first.name == 'Cell0' and index == 0)
        local second = list:AddItemFromTemplate()
        assert(list:AddItem(GameObject('plain')) == -1 and list:GetItemCount() == 2)
        list:RemoveItem(first)
        assert(list:GetItemByIdx(0) == second and list:GetItemByIdx(1) == nil)
        list:SetAnchoredPositionWithDelta(Vector2(5, 5))
        Near(list.transform.anchoredPosition, Vector2(5, 5))

        local label = Find('Label', UGUIContentSizeFitterImmediate)
        Near(label:GetPreferredSize(), Vector2(30, 20))
        local badge = Find('Row/Badge', FixCompDataByListItem)
        badge.enabled = false
        assert(badge.transform.sizeDelta.x == 10 and Find('Row', HorizontalLayoutGroup).padding.left == 3)
        badge.enabled = true
        assert(badge.transform.sizeDelta.x == 40 and Find('Row', HorizontalLayoutGroup).padding.left == 12)
        second.transform.anchoredPosition = Vector2(0, -7)
    )");
    // The layout groups and the fitter do their work during a frame, so the sizes are read after
    // one.
    Step();
    // The note would like 800 by 300, but its width stops at 500. The cell keeps its height of 40
    // and its y of -7 although the group is told to control and expand heights, because the layout
    // along y is forbidden.
    Lua(R"(
        Near(Find('Note', RectTransform).sizeDelta, Vector2(500, 300))
        local cell = Find('List', UGUIListView):GetItemByIdx(0).transform
        Near(cell.sizeDelta, Vector2(100, 40))
        Near(cell.anchoredPosition.y, -7)
        local group = Find('List', ExtHorizontalLayoutGroup)
        group.forbidYLayout = false
    )");
    Step();
    // With the vertical layout allowed, the cell is stretched to the list's full height of 100.
    Lua("Near(Find('List', UGUIListView):GetItemByIdx(0).transform.sizeDelta.y, 100)");
}

}  // namespace
}  // namespace zib::test
