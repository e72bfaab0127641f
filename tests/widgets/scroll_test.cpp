/*
 * Drags, commands and flings scroll views and checks where the content comes to rest and what is
 * reported. The vertical tests fill one JSON template, kColumn, through Column; the horizontal
 * ones bring their own scenes. Expected positions are worked out from item sizes, gaps and padding
 * and held within the scrollable range, which is the content's length less the view's. Reports are
 * the widget's key, a colon and a value, and Heard empties them, so a later empty result means
 * that nothing new came.
 */
#include "widget_test.h"

namespace zib::test {
namespace {

using kiln::Vector2;
using testing::HasSubstr;

/// A view of 400 by 400 over a column laid out from the top.
constexpr std::string_view kColumn = R"(
    {"name": "View", "rect": {"sizeDelta": [400, 400]},
     "components": [{"type": "Image"}, {"type": "SCROLL", "content": "#View/Content", "horizontal": false SETTINGS}],
     "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
                   "components": [{"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 5}},
                                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"} LIST],
                   "children": [CHILDREN]}]})";

// The settings and the list are put after existing JSON values and must start with a comma if they
// are not empty. Each replacement also searches the text put in by the earlier ones, so the
// arguments must not contain the placeholders still to be filled, such as LIST in the settings.
std::string Column(std::string_view scroll, std::string_view children, std::string_view settings = "",
                   std::string_view list = "") {
    return kiln::ReplaceAll(
        kiln::ReplaceAll(kiln::ReplaceAll(kiln::ReplaceAll(kColumn, "SCROLL", scroll), "SETTINGS", settings), "LIST",
                         list),
        "CHILDREN", children);
}

// Rows are 200 high. Switching the first and last off shows whether indices count active children
// only: of five rows, three remain.
std::string Rows(int count, bool firstAndLastInactive = false) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        const bool active = !firstAndLastInactive || (i != 0 && i != count - 1);
        rows += std::string(i ? "," : "") + R"({"name": "Row)" + std::to_string(i) + R"(", "active": )" +
                (active ? "true" : "false") + R"(, "rect": {"sizeDelta": [380, 200]}})";
    }
    return rows;
}

class ScrollWidgetTest : public WidgetTest {
protected:
    // The move is spread over the given frames, so the same distance in fewer frames is a faster
    // fling.
    void Drag(Vector2 by, int frames) {
        mouse.Press(CenterOf("View"));
        mouse.MoveTo(CenterOf("View") + by, frames);
        mouse.Release();
    }
};

TEST_F(ScrollWidgetTest, AScrollRectExtGoesToItsActiveChildrenAndNamesTheNearestAfterAFling) {
    Open(Column("ScrollRectExt", Rows(5, true), R"(, "autoJumpLimit": 60)"));
    // The three active children sit at 0, 0.5 and 1 in itemPosList. Command 1 takes an index
    // counted from 0 and a duration, so index 3 is out of range and must raise an error. Dragging
    // is blocked until the move is over.
    Lua(R"(
        ext = Widget('View', ScrollRectExt, 'OnAutoJum')
        ext:CheckContentChild()
        assert(#ext.itemPosList == 3 and ext.itemPosList[2] == 0.5 and ext.itemPosList[3] == 1)
        Command(0, 1, 1, 0.5)
        assert(not ext.canDrag)
        assert(not pcall(Command, 0, 1, 3, 0.5))
    )");
    StepSeconds(0.6f);
    Lua("Near(ext.verticalNormalizedPosition, 0.5) assert(ext.canDrag)");
    EXPECT_EQ(Heard(), "") << "no report before a drag has re-armed it";

    // Up, past the bottom, where the normalised position is 0.
    Drag({0, 150}, 3);
    StepSeconds(3);
    EXPECT_EQ(Heard(), "0:0") << "one report, of the child nearest where the fling stopped";
    StepSeconds(1);
    EXPECT_EQ(Heard(), "");
    // Where this fling stops is not worked out, so any of the three children will do.
    Drag({0, -100}, 3);
    StepSeconds(3);
    EXPECT_THAT(Heard(), testing::MatchesRegex("0:[0-2]")) << "another drag, another report";
    // Starting from a known position makes it visible that, with dragging switched off by command
    // 4, the next drag moves nothing.
    Lua("ext.verticalNormalizedPosition = 0");
    Lua("Command(0, 4, false)");
    Drag({0, -300}, 3);
    Lua("assert(not ext.IsDraging) Near(ext.verticalNormalizedPosition, 0)");
}

TEST_F(ScrollWidgetTest, ALimitedDragStopsItsMarginPastTheEnds) {
    // Unrestricted movement has no stop of its own, so the limit alone holds the content. The
    // first margin, 30, applies before the start and the second, 20, past the end.
    Open(Column("ScrollRectExt", Rows(3),
                R"(, "LimitDrag": true, "LimitOffest": [30, 20], "movementType": "Unrestricted")"));
    Lua("ext = Widget('View', ScrollRectExt) ended = 0 ext.EndDrag = function() ended = ended + 1 end");
    Drag({0, -200}, 10);
    Lua("Near(ext.content.anchoredPosition.y, -30) assert(ended == 1)");
    Drag({0, 900}, 10);
    // Three rows of 200 with two gaps of 10 and the padding of 5 are 625 high; 225 of them are out of view.
    Lua("Near(ext.content.anchoredPosition.y, 225 + 20)");
}

constexpr std::string_view kTemplate = R"({"name": "Item", "rect": {"sizeDelta": [380, 100]},
    "components": [{"type": "UIMeta"}]})";

TEST_F(ScrollWidgetTest, AListViewGoesToItemsWithinTheContent) {
    Open(Column(
        "ScrollRectExt", std::string(kTemplate), "",
        R"(, {"type": "UIListView", "m_ScrollRect": "#View", "m_ItemTemplate": "#View/Content/Item", "autoJump": true})"));
    // The template is switched off so that it takes no room in the layout. The layout is rebuilt
    // after adding items, before positions are asked for. Item 3 gives 3 * 100 + 2 * 10 + 5 = 325,
    // which leaves the gap above it in view. Item 9 would give 985, but ten items make the content
    // 1095 high, so it stops at 1095 - 400 = 695.
    Lua(R"(
        list = Widget('View/Content', UIListView, 'OnScrollChange', 'OnAutoJum')
        window.transform:Find('View/Content/Item').gameObject:SetActive(false)
        local item, index = list:AddItemFromTemplate()
        assert(index == 0 and item.gameObject.name == 'Item0')
        list:GotoItemPos(0, 0)
        assert(list.m_ScrollRect.content.anchoredPosition.y == 0)
        list:GotoItemPos(1, 0)
        assert(list.m_ScrollRect.content.anchoredPosition.y == 0, 'content shorter than the view stays at its start')
        for i = 1, 9 do list:AddItemFromTemplate() end
        list:ForceRebuildLayout()
        list:GotoItemPos(3, 0)
        Near(list.m_ScrollRect.content.anchoredPosition.y, 100 * 3 + 10 * 2 + 5)
        list:GotoItemPos(9, 0)
        Near(list.m_ScrollRect.content.anchoredPosition.y, 1000 + 9 * 10 + 5 - 400)
    )");
    Step();
    EXPECT_EQ(Heard(), "0:(0, 695)");
    // Nothing until the content has moved 10 since the last report.
    Lua("list.m_ScrollRect.content.anchoredPosition = Vector2(0, 690)");
    Step();
    EXPECT_EQ(Heard(), "");
    // The distance counts from the last reported place: 684 is 11 from 695, though just 6 from the
    // silent 690.
    Lua("list.m_ScrollRect.content.anchoredPosition = Vector2(0, 684)");
    Step();
    EXPECT_EQ(Heard(), "0:(0, 684)");
    // A move that takes time reports on its way, before the half second is over.
    Lua("list:GotoItemPos(0, 0.5)");
    StepSeconds(0.2f);
    EXPECT_THAT(Heard(), HasSubstr("0:"));

    // Later items move down one index but keep their names; an index outside the list gives nil.
    Lua("list:DeleteItem(0) assert(list:GetItemCount() == 9 and list:GetItemByIdx(0).name == 'Item1')");
    Lua("assert(list:GetItemByIdx(9) == nil and list:GetItemByIdx(-1) == nil)");
}

TEST_F(ScrollWidgetTest, AListViewNamesTheItemNearestWhereAFlingEnds) {
    Open(Column(
        "ScrollRectExt", std::string(kTemplate), "",
        R"(, {"type": "UIListView", "m_ScrollRect": "#View", "m_ItemTemplate": "#View/Content/Item", "autoJump": true})"));
    Lua(R"(
        list = Widget('View/Content', UIListView, 'OnAutoJum')
        window.transform:Find('View/Content/Item').gameObject:SetActive(false)
        for i = 1, 10 do list:AddItemFromTemplate() end
    )");
    // Lets the layout place the ten items before the drag starts.
    Step();
    Drag({0, 180}, 4);
    StepSeconds(3);
    const std::string heard = Heard();
    const float scrolled = Lua("return list.m_ScrollRect.content.anchoredPosition.y").As<float>();
    // Item i begins at 100 i + 10 (i - 1) + 5.
    const int nearest = std::max(0, static_cast<int>(std::lround((scrolled + 5) / 110)));
    EXPECT_EQ(heard, "0:" + std::to_string(nearest));
}

TEST_F(ScrollWidgetTest, AHorizontalListMeasuresItemsByTheirWidths) {
    Open(R"({"name": "View", "rect": {"sizeDelta": [300, 100]},
             "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "#View/Content", "vertical": false}],
             "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5]},
                           "components": [{"type": "HorizontalLayoutGroup", "spacing": 10, "padding": {"left": 7}},
                                          {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"},
                                          {"type": "UIListView", "m_ScrollRect": "#View"}]}]},
            {"name": "Items", "children": [{"rect": {"sizeDelta": [100, 50]}}, {"rect": {"sizeDelta": [150, 50]}},
                                           {"rect": {"sizeDelta": [200, 50]}}, {"rect": {"sizeDelta": [250, 50]}}]})");
    // Adding an item moves it out of Items, so child 0 is a new one each time. Item 2 has 100 +
    // 150 = 250 of widths before it; with one gap, the padding of 7 and the offset of 2 taken off,
    // the content goes to -265. GotoMidPos for the last item is held at the end: the content is 7
    // + 700 + 30 = 737 wide, so -437 in a view of 300.
    Lua(R"(
        list = Widget('View/Content', UIListView)
        local items = window.transform:Find('Items')
        for i = 0, 3 do assert(list:AddItem(items:GetChild(0).gameObject) == i) end
        assert(list:AddItem(nil) == -1)
        assert(list:GetItemMoveSizeX(2) == 250 and list:GetItemMoveSizeX(9) == 700)
        assert(list:GetAllItemPosX() == 0 + 100 + 250)
        list:SetOffset(2)
        list:GotoItemPos(2, 0)
        Near(list.transform.anchoredPosition.x, -(250 + 10 + 7 - 2))
        list:GotoItemPos(0, 0)
        Near(list.transform.anchoredPosition.x, 0)
        list:GotoMidPos(3, 0)
        Near(list.transform.anchoredPosition.x, 300 - (7 + 700 + 30))
    )");
}

TEST_F(ScrollWidgetTest, APagerEasesToTheNearestPageAndStepsWithinItsPages) {
    // Four active pages of 200 fill the content of 800; the inactive child is not a page.
    Open(R"({"name": "View", "rect": {"sizeDelta": [200, 100]},
             "components": [{"type": "Image"}, {"type": "ScrollRectExt", "content": "#View/Content", "vertical": false},
                            {"type": "UICenterOnChild", "UIGrid": "#View/Content"}],
             "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [800, 0]},
                           "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "Off", "active": false}]}]})");
    // Command 3 reaches the pager through the scroll widget: 0 goes a page on, 1 a page back. Four
    // steps on from page 0 stop at 3, while setting page 4 directly raises an error.
    Lua(R"(
        pager = Find('View', UICenterOnChild)
        Widget('View', ScrollRectExt)
        assert(pager:GetTotalPages() == 4)
        pager:ToLeft()
        assert(pager:GetCurrentPageIndex() == 0)
        Command(0, 3, 0) Command(0, 3, 0) Command(0, 3, 0) Command(0, 3, 0)
        assert(pager:GetCurrentPageIndex() == 3)
        Command(0, 3, 1)
        assert(pager:GetCurrentPageIndex() == 2)
        assert(not pcall(pager.SetCurrentPageIndex, pager, 4))
    )");
    StepSeconds(2);
    // Page i of four rests at i / 3, since the scrollable range holds three page widths.
    Lua("Near(pager.scrollRect.horizontalNormalizedPosition, 2 / 3)");
    mouse.Press(CenterOf("View"));
    // Page 2 rests at 400; dragging 130 back leaves 270, nearer to page 1 at 200 than to 400.
    mouse.MoveTo(CenterOf("View") + Vector2(130, 0), 10);
    mouse.Release();
    // The page is chosen on release, before the easing has run.
    Lua("assert(pager:GetCurrentPageIndex() == 1, pager:GetCurrentPageIndex())");
    StepSeconds(2);
    Lua("Near(pager.scrollRect.horizontalNormalizedPosition, 1 / 3)");
}

}  // namespace
}  // namespace zib::test
