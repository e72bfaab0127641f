#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "support/pixels/pixels.h"
#include "support/pointer/pointer.h"
#include "support/ui/ui.h"
#include "table/world_map/ui_map_line.h"
#include "table/world_map/world_map_util.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;

/// A map of one city row with three road lines, the boat and the bus, and the meta that binds the row, so that scripts
/// can hand the row to the map as `row`.
constexpr std::string_view kMap = R"({"name": "Map", "rect": {}, "components": [{"type": "UIMeta"},
    {"type": "WorldMapUtil", "SignBoat": "#Boat", "SignBus": "#Bus", "WaterObj": "#Water", "DolphinObj": "#Dolphin",
     "JumpContent": "#Jump", "MoveRate": 1}], "children": [
    {"name": "Row", "rect": {}, "components": [{"type": "UIMapLine", "mapUtil": "#:WorldMapUtil"}], "children": [
        {"name": "L1", "components": [{"type": "LineRenderer"}]},
        {"name": "L2", "components": [{"type": "LineRenderer"}]},
        {"name": "L3", "components": [{"type": "LineRenderer"}]}]},
    {"name": "Boat", "children": [{"name": "BoatLook"}]},
    {"name": "Bus", "children": [{"name": "BusLook"}]},
    {"name": "Water"}, {"name": "Dolphin"}, {"name": "Jump"}]})";

/// A road listed top to bottom, with headings that point down and up it.
constexpr std::string_view kRoads = R"([
    {"active": true, "titling": {"x": 2, "y": 1}, "offset": {"x": 0.5, "y": 0},
     "pointInfo": [{"x": 10, "y": 500, "z": 200}, {"x": 20, "y": 300, "z": -100}, {"x": 30, "y": 100, "z": 90}]},
    null])";

class WorldMapTest : public UiTest {
protected:
    WorldMapTest() {
        window = Show(kMap);
        Lua(R"(map = window:GetComponent(WorldMapUtil)
               roads = window.transform:Find('Row'):GetComponent(UIMapLine)
               meta = window:GetComponent(UIMeta)
               meta.BindElements[1] = roads
               row = Bind(0, 'Active')
               boat = window.transform:Find('Boat'))");
    }

    LineRenderer& Line(int number) {
        return *window->FindChild(Format("Row/L{0}", number))->GetComponent<LineRenderer>();
    }

    Handle<GameObject> window;
};

TEST_F(WorldMapTest, RoadsAreDrawnFromTheirJsonAndAnswerForTheStretchBetweenTwoHeights) {
    // The scripts hand the roads over as a property, and the city through a command.
    SetGlobal("json", kRoads);
    Lua("Bind(0, 'MapLine'):SetValue(json) Command(0, 1, 80100002)");
    EXPECT_EQ(Lua("return roads.cityId"), 80100002);
    EXPECT_TRUE(Line(1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Line(2).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Line(3).GetGameObject().ActiveSelf());
    EXPECT_THAT(Line(1).Positions(), ElementsAre(Vector3(30, 100, 0), Vector3(20, 300, 0), Vector3(10, 500, 0)));
    EXPECT_FLOAT_EQ(Line(1).startWidth, 0.0255f);
    const Ref<Material> material = Line(1).OwnMaterial();
    EXPECT_EQ(material->GetTextureScale(PropertyId::MainTexture()), Vector2(2, 1));
    EXPECT_EQ(material->GetTextureOffset(PropertyId::MainTexture()), Vector2(0.5f, 0));

    // Points at either height are left out, and the headings turn up the road.
    Lua(R"(local path = roads:GetTarPosList(Vector3(0, 100, 0), Vector3(0, 500, 0))
           assert(#path == 1 and path[1] == Vector3(20, 300, 0)))");
    // A move passes the points in the order it meets them, whichever way it goes.
    const std::tuple<int, int, const char*> moves[] = {{50, 600, "100 300 500"}, {600, 50, "500 300 100"}};
    for (const auto& [from, to, met] : moves) {
        SetGlobal("from", from);
        SetGlobal("to", to);
        Lua(R"(met = {}
               for _, point in ipairs(roads:GetTarPosList(Vector3(0, from, 0), Vector3(0, to, 0))) do
                   met[#met + 1] = string.format("%d", point.y)
               end)");
        EXPECT_EQ(Lua("return table.concat(met, ' ')").ToString(), met) << from << " to " << to;
    }
    EXPECT_TRUE(Lua("return roads:GetTarPosList(Vector3(0, 301, 0), Vector3(0, 499, 0)) == nil").IsTruthy());

    Lua("roads:UpdateLineY(250)");
    EXPECT_EQ(Line(1).OwnMaterial()->GetFloat("_TarPosY"), 250);

    // Broken text, a node of one point and no text at all draw nothing and answer nothing.
    const std::pair<const char*, bool> bad[] = {
        {"[{\"active\": true, \"pointInfo\": [{\"x\": 1, \"y\": 2, \"z\": 0}]}]", false},
        {"[{\"active\": true, \"pointInfo\": ", true},
        {"", false},
    };
    for (const auto& [json, logged] : bad) {
        SetGlobal("json", json);
        Lua("roads:ApplyJson(json)");
        EXPECT_FALSE(Line(1).GetGameObject().ActiveSelf()) << json;
        EXPECT_TRUE(Lua("return roads:GetTarPosList(Vector3(0, -1000, 0), Vector3(0, 1000, 0)) == nil").IsTruthy());
        EXPECT_EQ(TakeErrors().size(), logged ? 1u : 0u) << json;
    }
}

TEST_F(WorldMapTest, TheBoatSailsAlongItsRoadTurningAtEachPointAndTheLinesFollowItsHeight) {
    Lua(Format("roads:ApplyJson('{0}')", ReplaceAll(kRoads, "\n", " ")));
    Lua(R"(ended = 0
           map:SetFunc(nil, function() ended = ended + 1 end)
           map:SetVehicleInfo(Vector3(30, 50, 0), 0, WorldMapUtil.VehicleType.Boat, 7, 1, row)
           map:SetWorldPosObj(false))");
    EXPECT_TRUE(Lua("return boat.parent == roads.transform").IsTruthy());
    Step();
    EXPECT_EQ(Line(1).OwnMaterial()->GetFloat("_TarPosY"), Lua("return boat.position.y").Number());

    Lua("roads.cityId = 7 map:MoveVehicleInfo(Vector3(0, 600, 0), 45, WorldMapUtil.VehicleType.Boat, 7, row)");
    EXPECT_TRUE(window->FindChild("Water")->ActiveSelf());
    StepSeconds(0.5f);
    // Half way along 100 → 300 → 500 → 600 it sets out toward 500, and takes the road's heading there.
    EXPECT_NEAR(Lua("return boat.localEulerAngles.z").Number(), 20, 0.01);
    StepSeconds(0.6f);
    EXPECT_EQ(Lua("return ended"), 1);
    EXPECT_NEAR(Lua("return boat.localPosition.y").Number(), 600, 0.01);
    EXPECT_NEAR(Lua("return boat.localEulerAngles.z").Number(), 45, 0.01);
    EXPECT_FALSE(window->FindChild("Water")->ActiveSelf());
    EXPECT_EQ(Line(1).OwnMaterial()->GetFloat("_TarPosY"), Lua("return boat.position.y").Number());

    // Without a road between the heights the move ends at once, with the moving sign at the end.
    Lua("map:MoveVehicleInfo(Vector3(5, 700, 0), 0, WorldMapUtil.VehicleType.Boat, 7, row)");
    EXPECT_EQ(Lua("return ended"), 2);
    EXPECT_NEAR(Lua("return boat.localPosition.y").Number(), 700, 0.01);

    // The row goes, with its road and the boat on it: the feed passes the road over, and there is no vehicle.
    Lua("Object.Destroy(roads.gameObject)");
    Step(2);
    EXPECT_EQ(Lua("return map:GetVehiclePos()").ToString(), Lua("return Vector3(-1000, 0, 0)").ToString());
}

TEST_F(WorldMapTest, HeadingsHaveTheirNamesAndAVehicleOfNoTypeNeedsNoSign) {
    const std::pair<float, const char*> headings[] = {{355, "Center"},  {-5, "Center"}, {300, "Right30"},
                                                      {280, "Right44"}, {45, "Left70"}, {80, "Left86"},
                                                      {-300, "Left70"}, {180, nullptr}};
    for (const auto& [degrees, name] : headings) {
        const auto found = WorldMapUtil::HeadingName(degrees);
        EXPECT_EQ(found.value_or(""), name ? name : "") << degrees;
    }
    Lua("map:SetVehicleInfo(Vector3(0, 0, 0), 0, WorldMapUtil.VehicleType.None, 1, 1, row)");
    EXPECT_EQ(Lua("return map:GetVehiclePos()").ToString(), Lua("return Vector3(-1000, 0, 0)").ToString());
    EXPECT_FALSE(window->FindChild("Boat")->ActiveSelf());
}

TEST_F(WorldMapTest, AMoveWithoutARoadPutsTheMovingSignAtTheEnd) {
    Lua(R"(ended = 0
           map:SetFunc(nil, function() ended = ended + 1 end)
           map:SetVehicleInfo(Vector3(0, 0, 0), 0, WorldMapUtil.VehicleType.Bus, 7, 1, row)
           map:MoveVehicleInfo(Vector3(4, 900, 0), 30, WorldMapUtil.VehicleType.Bus, 7, row))");
    EXPECT_EQ(Lua("return ended"), 1);
    EXPECT_EQ(Lua("return window.transform:Find('Row/Bus').localPosition").ToString(),
              Lua("return Vector3(4, 900, 0)").ToString());
    EXPECT_EQ(Lua("return boat.localPosition").ToString(), Lua("return Vector3(0, 0, 0)").ToString());
}

TEST_F(WorldMapTest, TheMapScrollsToACityOnlyOnceAllRowsStandAndOnlyWhenItIsTallerThanItsView) {
    window = Show(R"({"name": "Scrolling", "rect": {}, "components": [{"type": "UIMeta"},
        {"type": "WorldMapUtil", "ScrollRectCom": "#View:ScrollRectExt", "CityItem": "#View/Content/City1:RectTransform",
         "MidPosOffset": 0}], "children": [
        {"name": "View", "rect": {"sizeDelta": [100, 200]},
         "components": [{"type": "ScrollRectExt", "content": "#View/Content:RectTransform", "horizontal": false}],
         "children": [{"name": "Content", "rect": {"sizeDelta": [100, 200], "pivot": [0.5, 1], "anchorMin": [0.5, 1],
                                                   "anchorMax": [0.5, 1]},
             "children": [{"name": "City1", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]}]}]})");
    Lua(R"(map = window:GetComponent(WorldMapUtil)
           meta = window:GetComponent(UIMeta)
           meta.BindElements[1] = window.transform:Find('View/Content/City1'):GetComponent(Image)
           city = Bind(0, 'Active'))");
    // Two rows fill the view exactly, so there is nothing to scroll.
    Lua("map:GotoCityPos(2, city, 0.5, false)");
    Step(2);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // Three rows are expected, and the tween waits for the content to grow to them.
    Lua("map:GotoCityPos(3, city, 0.5, false)");
    StepSeconds(0.5f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    Lua("window.transform:Find('View/Content').sizeDelta = Vector2(100, 300)");
    StepSeconds(0.3f);
    EXPECT_GT(Tween::ActiveCount(), 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The row is measured where the layout has put it once the rows stand, not where it stood when asked: far below
    // at first, far above by the time the content is four rows tall, so the map goes to its top.
    StepSeconds(0.6f);
    Lua(R"(scroll = window.transform:Find('View'):GetComponent(ScrollRectExt)
           scroll.verticalNormalizedPosition = 0.5
           window.transform:Find('View/Content/City1').anchoredPosition = Vector2(0, -5000)
           map:GotoCityPos(4, city, 0.1, false))");
    StepSeconds(0.3f);
    Lua(R"(window.transform:Find('View/Content/City1').anchoredPosition = Vector2(0, 5000)
           window.transform:Find('View/Content').sizeDelta = Vector2(100, 400))");
    StepSeconds(0.6f);
    EXPECT_EQ(Lua("return scroll.verticalNormalizedPosition"), 1);
}

TEST_F(WorldMapTest, PullingPastTheBottomChangesTheWorldOnlyOnceTheCaptionHasCrossedItsMark) {
    // A map without a branch view; its bottom caption rides on the content, and shows from below the view.
    window = Show(R"({"name": "Pulling", "rect": {}, "components": [{"type": "WorldMapUtil",
        "ScrollRectCom": "#View:ScrollRectExt", "TopStartTrans": "#TopStart", "TopEndTrans": "#TopEnd",
        "DownStartTrans": "#DownStart", "DownEndTrans": "#DownEnd", "TopFlagTxt": "#View/Content/Top:UIText",
        "DownFlagTxt": "#View/Content/Down:UIText"}], "children": [
        {"name": "View", "rect": {"sizeDelta": [300, 400]}, "components": [{"type": "Image"},
            {"type": "ScrollRectExt", "content": "#View/Content:RectTransform", "horizontal": false}],
         "children": [{"name": "Content", "rect": {"sizeDelta": [300, 800], "pivot": [0.5, 1], "anchorMin": [0.5, 1],
                                                   "anchorMax": [0.5, 1]}, "children": [
            {"name": "Top", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, 60]},
             "components": [{"type": "UIText", "color": "#FFFFFF"}]},
            {"name": "Down", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, -60]},
             "components": [{"type": "UIText", "color": "#FFFFFF"}]}]}]},
        {"name": "TopStart", "rect": {"anchoredPosition": [0, 300]}},
        {"name": "TopEnd", "rect": {"anchoredPosition": [0, 240]}},
        {"name": "DownStart", "rect": {"anchoredPosition": [0, -300]}},
        {"name": "DownEnd", "rect": {"anchoredPosition": [0, -240]}}]})");
    Lua(R"(map = window:GetComponent(WorldMapUtil)
           changes = 0
           map:SetFunc(function() changes = changes + 1 end, nil)
           down = window.transform:Find('View/Content/Down'):GetComponent(UIText))");
    kiln::test::Pointer finger(*this, 0);
    const Vector2 middle = kiln::test::ScreenCenterOf(*window->FindChild("View"));
    const auto pull = [&](float distance) {
        finger.Press(middle - Vector2(0, 150));
        finger.MoveTo(middle - Vector2(0, 150) + Vector2(0, distance), 20);
        Step(5);
        const double alpha = Lua("return down.color.a").Number();
        finger.Release();
        return alpha;
    };
    // Past the end of the content by a little: the caption rises from its start toward its mark, but stays short.
    const double shortAlpha = pull(500);
    EXPECT_GT(shortAlpha, 0.01);
    EXPECT_LT(shortAlpha, 1);
    EXPECT_EQ(Lua("return changes"), 0);
    StepSeconds(1);
    EXPECT_NEAR(Lua("return down.color.a").Number(), 0, 1e-3);
    // Far past it: the caption crosses its mark, and letting go changes the world once.
    EXPECT_GT(pull(1200), 1);
    EXPECT_EQ(Lua("return changes"), 1);
    StepSeconds(1);
    EXPECT_EQ(Lua("return changes"), 1);
    EXPECT_NEAR(Lua("return down.color.a").Number(), 0, 1e-3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(WorldMapTest, ARoadFromItsJsonIsDrawnInTheCamerasWorldUnderTheBoat) {
    Screen::SetNativeSize(200, 200);
    Spawn(
        R"({"transform": {"localPosition": [0, 0, -100]}, "components": [{"type": "Camera", "orthographicSize": 5}]})");
    // The map's canvas is scaled into the camera's world: a road of world units, 0.0255 wide by default.
    const Handle<GameObject> world = Spawn(R"({"name": "World", "components": [
        {"type": "WorldMapUtil", "SignBoat": "#Boat", "MoveRate": 1},
        {"type": "UIMapLine", "mapUtil": "#:WorldMapUtil", "lineWidth": 0.3}], "children": [
        {"name": "L1", "components": [{"type": "LineRenderer", "color": "#00FF00"}]},
        {"name": "Boat", "components": [{"type": "SpriteRenderer"}]}]})");
    const auto boat = world->FindChild("Boat")->GetComponent<SpriteRenderer>();
    boat->sprite = Sprite::Create(kiln::test::SolidTexture(kiln::test::kRed, 8, 8), {}, Vector2(0.5f), 10);
    boat->SetSortingOrder(1);
    const auto roads = world->GetComponent<UIMapLine>();
    roads->ApplyJson(R"([{"active": true, "pointInfo": [{"x": -3, "y": -4, "z": 0}, {"x": 0, "y": 0, "z": 30},
                                                       {"x": 3, "y": 4, "z": -30}]}])");
    boat->GetTransform().SetLocalPosition({-3, -4, 0});
    world->GetComponent<WorldMapUtil>()->SetWorldPosObj(false);
    Step();
    const kiln::test::Pixels start = kiln::test::Pixels::OfScreen();
    EXPECT_GT(start.Count(kiln::test::kGreen), 500);
    EXPECT_THAT(start.At(40, 20), kiln::test::IsColor(kiln::test::kRed));
    // The boat at the road's top end.
    kiln::TweenLocalPath(boat->GetTransform(), std::vector<kiln::Vector3>{{0, 0, 0}, {3, 4, 0}}, 1);
    StepSeconds(1.1f);
    EXPECT_THAT(kiln::test::Pixels::OfScreen().At(160, 180), kiln::test::IsColor(kiln::test::kRed));
}

}  // namespace
}  // namespace zib::test
