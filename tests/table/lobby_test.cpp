/*
 * Builds small windows from JSON and checks three moving parts of the lobby: the arc of tabs, the
 * move of a rank up, and the guide hand that swings toward a target. Show puts a window up, a
 * script call starts the movement, stepped time carries it on, and the positions are then read
 * back. A resting place can therefore be compared only after enough time has been stepped for the
 * whole move. The tab tests read all tabs at once through Fan, which needs the window to be set
 * first.
 */
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"
#include "support/pixels/pixels.h"
#include "support/ui/ui.h"
#include "table/lobby/hall_tab_arranger.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace kiln::test;
using testing::ElementsAreArray;

/// Five tabs under an arranger, in the hierarchy by index, each a colour of its own.
constexpr std::string_view kFiveTabs = R"({"name": "Tabs", "rect": {"anchoredPosition": [0, -600]},
    "components": [{"type": "HallTabArranger"}], "children": [
    {"name": "T1", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image", "color": "#FF0000"},
        {"type": "HallTabObj", "TabIndex": 1}]},
    {"name": "T2", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image", "color": "#00FF00"},
        {"type": "HallTabObj", "TabIndex": 2}]},
    {"name": "T3", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image", "color": "#0000FF"},
        {"type": "HallTabObj", "TabIndex": 3}]},
    {"name": "T4", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image", "color": "#FFFF00"},
        {"type": "HallTabObj", "TabIndex": 4}]},
    {"name": "T5", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image", "color": "#00FFFF"},
        {"type": "HallTabObj", "TabIndex": 5}]}]})";

class LobbyTest : public UiTest {
protected:
    Handle<GameObject> window;

    /// Angle, x, y and size of each tab, from the left of the fan.
    std::vector<std::array<float, 4>> Fan() {
        std::vector<std::array<float, 4>> fan;
        for (const auto& tab : window->GetComponentsInChildren<RectTransform>()) {
            // The search also returns the window's own transform, which is not a tab.
            if (&*tab == &window->GetTransform()) continue;
            float z = tab->LocalEulerAngles().z;
            // Euler angles are read from 0 to 360, so a tab turned by -6 degrees comes back as 354
            // and is brought back to -6 here.
            if (z > 180) z -= 360;
            fan.push_back({z, tab->AnchoredPosition().x, tab->AnchoredPosition().y, tab->SizeDelta().x});
        }
        // Sorted by x, because the hierarchy is no guide to the places: the selected tab is moved
        // to its end.
        std::ranges::sort(fan, {}, [](const auto& tab) { return tab[1]; });
        return fan;
    }

    void ExpectFan(const std::vector<std::array<float, 4>>& expected) {
        const auto fan = Fan();
        // Stops here when the counts differ, since the loop below indexes both lists by the size
        // of the first.
        ASSERT_EQ(fan.size(), expected.size());
        for (size_t i = 0; i < fan.size(); ++i) {
            for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(fan[i][k], expected[i][k], 0.06f) << "place " << i << " " << k;
        }
    }
};

TEST_F(LobbyTest, TheTabsLieOnTheirArcAndTheSelectedOneRisesGrowsAndDrawsOnTop) {
    window = Show(kFiveTabs);
    // None raised yet: every tab stands past the gap, one degree off centre.
    const std::vector<std::array<float, 4>> resting = {{29, -234.65f, -18.47f, 120},
                                                       {4, -104.64f, -3.65f, 120},
                                                       {-1, 26.18f, -0.23f, 120},
                                                       {-6, 156.79f, -8.22f, 120},
                                                       {-31, 286.21f, -27.56f, 120}};
    // The places lie on an arc of radius 1500: the tab at 4 degrees has x = -1500 * sin(4) =
    // -104.64. The two end tabs stand at 9 and -11 degrees and are turned 20 further, which gives
    // 29 and -31.
    ExpectFan(resting);

    Lua("HallTabArranger.Instance:SelectTab(2)");
    StepSeconds(0.25f);
    const std::vector<std::array<float, 4>> raised = {{30.5f, -273.36f, -25.13f, 120},
                                                      {5.5f, -143.76f, -6.91f, 120},
                                                      {0, 0, 120, 150},
                                                      {-5.5f, 143.76f, -6.91f, 120},
                                                      {-30.5f, 273.36f, -25.13f, 120}};
    // The selected tab takes the centre, 120 up and 150 wide. Its neighbours stand at 5.5 degrees
    // on either side and the ends 5 further out, at 10.5, which with the extra turn of 20 makes
    // 30.5.
    ExpectFan(raised);
    // The last of the five children is drawn last and so lies over its neighbours.
    EXPECT_EQ(window->GetTransform().Child(4).Name(), "T2");
    Pixels::OfScreen();

    // Selecting the tab that is already raised must start no tween.
    Lua("HallTabArranger.Instance:SelectTab(2)");
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // An index that no tab has lowers the raised one again.
    Lua("HallTabArranger.Instance:SelectTab(9)");
    StepSeconds(0.25f);
    ExpectFan(resting);
}

TEST_F(LobbyTest, ManyTabsOfFewIndicesKeepTheirOrderAndTheFanItsWidestSpan) {
    std::string tabs;
    // Twelve tabs share five indices: T0, T5 and T10 have index 1, T1, T6 and T11 index 2, and the
    // other three indices have two tabs each.
    for (int i = 0; i < 12; ++i) {
        tabs += Format(R"({{"name": "T{0}", "rect": {{"sizeDelta": [120, 120]}},
                           "components": [{{"type": "HallTabObj", "TabIndex": {1}}}]}},)",
                       i, i % 5 + 1);
    }
    // Drops the comma after the last tab, which JSON does not allow.
    tabs.pop_back();
    window =
        Show(Format(R"({{"rect": {{}}, "components": [{{"type": "HallTabArranger"}}], "children": [{0}]}})", tabs));
    Lua("HallTabArranger.Instance:SelectTab(3)");
    StepSeconds(0.25f);
    const auto fan = Fan();
    // The first and last entries are read next, which needs a list that is not empty.
    ASSERT_EQ(fan.size(), 12u);
    // The outer tabs stand at 22.5 degrees, turned 20 degrees further.
    EXPECT_NEAR(fan.front()[0], 42.5f, 0.01f);
    EXPECT_NEAR(fan.back()[0], -42.5f, 0.01f);
    std::vector<std::pair<float, std::string>> byPlace;
    for (const auto& tab : window->GetComponentsInChildren<HallTabObj>()) {
        byPlace.emplace_back(tab->GetRectTransform().AnchoredPosition().x, tab->Name());
    }
    // Pairs compare by x first, so this puts the names in order from left to right.
    std::ranges::sort(byPlace);
    std::vector<std::string> order;
    for (const auto& [x, name] : byPlace) order.push_back(name);
    // Places by index 5, 3, 2, 1, 4; tabs of one index in the order of the hierarchy.
    EXPECT_THAT(order, ElementsAreArray({"T4", "T9", "T2", "T7", "T1", "T6", "T11", "T0", "T5", "T10", "T3", "T8"}));
}

TEST_F(LobbyTest, ARankUpPreparesMovesAndSettlesTellingTheScriptsEachStep) {
    window = Show(R"({"rect": {}, "components": [{"type": "RankUpHelper", "MyContentInfo": "#Mine",
        "ItemContent": "#List"}], "children": [
        {"name": "List", "rect": {"anchoredPosition": [0, 100]}, "children": [
            {"name": "Row1", "rect": {"anchoredPosition": [0, 300]}},
            {"name": "Row5", "rect": {"anchoredPosition": [0, -300]}}]},
        {"name": "Mine", "rect": {}}]})");
    // Each callback adds its word to one string, so a single comparison shows which steps were
    // told, how often and in what order.
    Lua(R"(helper = window:GetComponent(RankUpHelper)
           heard = ''
           local function note(word) return function() heard = heard .. word .. ' ' end end
           helper:SetCallback(note('prepare'), note('start'), note('end'))
           local list = window.transform:Find('List')
           target, start = list:Find('Row1').gameObject, list:Find('Row5').gameObject
           mine = window.transform:Find('Mine'))");
    // Without a configuration the call only logs the error. The prepare callback stays silent, as
    // the single 'prepare' heard further on shows.
    Lua("helper:OnShowRankUpPrepare()");
    EXPECT_THAT(TakeErrors(), ElementsAreArray({"NotSetRankUpCfg, Check It!"}));
    // The first two numbers are equal, so there is nothing to move: ShowRankUpEffect calls neither
    // the start nor the end callback.
    Lua("helper:SetRankUpCfg(5, 5, 1, target, start) helper:OnShowRankUpPrepare() helper:ShowRankUpEffect()");
    EXPECT_EQ(Lua("return heard"), "prepare ");
    EXPECT_FALSE(Lua("return target.activeSelf").IsTruthy());
    // The preparation hides the target row and puts the own row at the height of the start row,
    // measured in the window: the list at 100 plus the row at -300 is -200.
    EXPECT_NEAR(Lua("return mine.localPosition.y").Number(), -200, 0.01);

    // Inside the list: the move to the target row's height takes 0.3 s, and the end comes 0.53 s after it.
    Lua("helper:SetRankUpCfg(5, 1, 1, target, start) helper:ShowRankUpEffect()");
    Step();
    EXPECT_EQ(Lua("return heard"), "prepare start ");
    StepSeconds(0.35f);
    // The target row is at 100 + 300 = 400, and the move of 0.3 s is over by now.
    EXPECT_NEAR(Lua("return mine.localPosition.y").Number(), 400, 0.01);
    // This makes 0.8 s after the first frame, just short of the 0.3 + 0.53 = 0.83 s at which the
    // end is due. The 0.1 s that follow go past it.
    StepSeconds(0.45f);
    EXPECT_EQ(Lua("return heard"), "prepare start ");
    StepSeconds(0.1f);
    EXPECT_EQ(Lua("return heard"), "prepare start end ");

    // From the bottom to the top: to 760, and the end at once.
    Lua("heard = '' helper:SetRankUpCfg(9, 2, 2, nil, nil) helper:ShowRankUpEffect()");
    // No rows are passed this time, so the height cannot come from one of them. The 0.35 s cover
    // only the move, which shows that the end does not wait the further 0.53 s.
    StepSeconds(0.35f);
    EXPECT_EQ(Lua("return heard"), "start end ");
    EXPECT_NEAR(Lua("return mine.localPosition.y").Number(), 760, 0.01);
}

TEST_F(LobbyTest, TheGuideHandSwingsTowardItsTargetAndTheKeeperHoldsItsRotation) {
    window = Show(R"({"rect": {}, "components": [{"type": "MergeFoodItem", "FlyToOrderTime": 0.4, "GuideMoveTime": 0.5,
        "GuideMoveDistance": 50, "GuideTrance": "#Hand"}], "children": [
        {"name": "Hand", "rect": {}, "children": [
            {"name": "Upright", "rect": {}, "components": [{"type": "RotationAutoKeeper", "KeepRotation": [0, 0, 90]}]}]}]})");
    Lua(R"(item = window:GetComponent(MergeFoodItem)
           hand = window.transform:Find('Hand')
           start = hand.position)");
    // Of the three states asked about, 4 takes the 0.4 s of FlyToOrderTime, and 0 and 6 take no
    // time. Both sides are turned into text, so that two separate tables can be compared.
    EXPECT_EQ(Lua("return {item:GetMoveTime(4), item:GetMoveTime(0), item:GetMoveTime(6)}").ToString(),
              Lua("return {0.4, 0, 0}").ToString());
    // The target is where the hand already is, which gives no direction to swing in, so no tween
    // may start.
    Lua("item:EnterGuideState(start)");
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // The target 200 away only sets the direction. The hand goes out by GuideMoveDistance, 50, in
    // 0.5 s and comes back in another 0.5 s.
    Lua("item:EnterGuideState(start + Vector3(200, 0, 0))");
    const auto handX = [&] { return Lua("return (hand.position - start).x").Number(); };
    StepSeconds(0.5f);
    EXPECT_NEAR(handX(), 50, 0.5);
    StepSeconds(0.5f);
    EXPECT_NEAR(handX(), 0, 0.5);
    // Two full swings of 1 s and a further 0.25 s, half of the way out, bring the hand to 25. This
    // also shows that the swing repeats.
    StepSeconds(2.25f);
    EXPECT_NEAR(handX(), 25, 1);

    Lua("hand.localEulerAngles = Vector3(0, 0, 30)");
    // The keeper needs a frame to act. Turned by its parent, the child would otherwise no longer
    // stand at 90 degrees in the world.
    Step();
    EXPECT_NEAR(Lua("return hand:Find('Upright').eulerAngles.z").Number(), 90, 0.01);
    // Leaving the guide has to stop the endless swing and also put the hand back, because it is
    // stopped here part of the way out.
    Lua("item:BackGuideState()");
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_NEAR(Lua("return hand.anchoredPosition.x").Number(), 0, 0.01);
}

TEST_F(LobbyTest, AGuideWithoutItsHandNamesTheField) {
    window = Show(R"({"name": "Food", "rect": {}, "components": [{"type": "MergeFoodItem"}]})");
    Lua("item = window:GetComponent(MergeFoodItem)");
    EXPECT_THAT(LuaError("item:EnterGuideState(Vector3(10, 0, 0))"),
                testing::HasSubstr("Food: GuideTrance is not set"));
    // Going back without a hand must pass quietly, unlike entering, which names the object and its
    // unset field.
    Lua("item:BackGuideState()");
}

}  // namespace
}  // namespace zib::test
