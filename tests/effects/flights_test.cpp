/*
 * Runs flying items and flight entities through simulated time and checks their positions, paths
 * and callbacks. A test spawns an object, gives it a configuration, a start and a target, starts
 * it and steps time to readings placed around the configured moments. Callbacks made by noter
 * write to a journal, so an expected string such as "arrive end:1" lists the events since the last
 * reading, in order. Durations in ItemFlyData are in seconds, those in ObjFlightConfigData in
 * milliseconds.
 */
#include "effects/flights/obj_flight_entity.h"
#include "effects_test.h"
#include "platform/device/application.h"
#include "platform/toolkit/graphics/image.h"

namespace zib::test {
namespace {

using namespace kiln;

class FlightTest : public EffectsTest {
protected:
    void SetUp() override {
        Application::SetTargetFrameRate(60);
        Boot({{"Assets/Res/Gameplay/ItemFlyData.asset", R"({"type": "ItemFlyData", "itemFlyDataDic": {"1": {
                   "rotios": [[0.1, 0.2], [0.3, 0]], "scaleValue": 0.5, "speedCureve": [[0, 0, 1, 1], [1, 1, 1, 1]],
                   "duration": 1, "radius": 10, "childOffest": [1, 2], "childShowSpace": 0.1, "childFlyWait": 0.2,
                   "childFlySpace": 0.3, "itemFlyWait": 0.3, "startFlyWait": 0.1, "disEnableWait": 0.5}}})"},
              {"Assets/Res/Gameplay/ObjFlightConfigData.asset",
               R"({"type": "ObjFlightConfigData", "objFlightConfigDataDic": {
                   "1": {"CtrlPosList": [[5, 50]], "CtrlPosRangeList": [[1, 1]], "BornOffset": [0, 7, 0],
                         "BornRangeList": [[1, 2, 1, 2], [11, 12, 11, 12]], "FlyDuration": 1000, "DestroyDelay": 200,
                         "StartFlyDelay": 300, "GroupBornOffset": 50, "BornInterval": 10, "BornGroupArgs": [4, 200],
                         "BornAnimTrigger": "Born", "IsNeedSetIcon": true, "EndFlySound": "Sound/Ding.wav"},
                   "2": {"CtrlPosType": "RotateAngle", "CtrlPosByRotateList": [[0, 0], [90, 10], [0, 0], [0, 0]]}}})"},
              {"Assets/Res/Fx/Coin.prefab",
               R"({"rect": {}, "components": [{"type": "Image"}, {"type": "Animator", "controller": {
                   "parameters": [["QuadrantIdx", "Int"], ["Born", "Trigger"]], "layers": [{"states": [{"name": "Idle"}]}]}}]})"},
              {"Assets/Res/Icon/Gem.png", Content::Picture()},
              {"Assets/Res/Sound/Ding.wav", WaveFile(0.01f)}});
        row = Spawn(R"({"rect": {}, "components": [{"type": "HorizontalLayoutGroup"}]})");
        SetGlobal("row", row);
    }

    void SpawnItem(bool withMover) {
        object = SpawnGo(Format(R"({{"rect": {{}}, "components": [{{"type": "ItemFly"}} {0}]}})",
                                withMover ? R"(, {"type": "BezierMove"})" : ""),
                         row->GetTransform());
        Lua("item = go:GetItemFly() item:SetFlyTyp(1) item:SetFunc(noter('show'), noter('fly'))");
    }

    void SpawnEntity() {
        object =
            SpawnGo(R"({"rect": {}, "children": [{"name": "Pivot", "rect": {}}], "components": [{"type": "BezierMove"},
                             {"type": "ObjFlightEntity", "BezierMove": "#", "EffectPivot": "#Pivot", "MaxLifeTime": 3000}]})",
                    row->GetTransform());
        // listen() is separate from the spawn so that a test can load an effect before the
        // callbacks are set.
        Lua(R"(entity, target = go:GetObjFlightEntity(), Vector3(-100, 100, 0)
               function listen() entity:SetCallback(noter('born'), noter('fly'), noter('arrive'), noter('gone'), noter('loaded')) end)");
    }

    Vector3 Position() const { return object->GetTransform().Position(); }
    Vector3 ControlPoint(int index) {
        // Scripts index from 1, so index 1 here reads entry 2.
        return Lua(Format("return go:GetComponent(BezierMove).ControlPoints[{0}]", index + 1)).As<Vector3>();
    }

    Handle<GameObject> row;
    Handle<GameObject> object;
};

TEST_F(FlightTest, CopiesAppearOnAHalfCircleInEitherOrderOfCalls) {
    SpawnItem(true);
    Lua("item:SetItemInfo(1, 2, 3) item:SetChildBasePos(zero, Vector3(100, 0, 0))");
    // Radius 10 puts child 2 of 3 at 240 degrees: 10 * cos = -5 and 10 * sin = -8.66. Child 1
    // below stands at 300 degrees, at 5 and -8.66. The 2 added in x points to the target's side
    // and so changes sign; the -1 in y does not.
    EXPECT_THAT(Position(), IsNear(Vector3(-5 + 2, -8.66f - 1, 0)));
    SpawnItem(true);
    Lua("item:SetChildBasePos(zero, Vector3(-100, 0, 0)) item:SetItemInfo(1, 1, 3)");
    EXPECT_THAT(Position(), IsNear(Vector3(5 - 2, -8.66f - 1, 0)));

    // The unknown type is reported and type 1 stays in use. The path is 100 long, so the ratios
    // 0.1 and 0.2 put the first point 100 * sqrt(0.05) = 22.4 from the start, and 0.3 puts the
    // second at 30.
    Lua("item:SetFlyTyp(9) item:SetBasePos(zero, Vector3(60, -80, 0))");
    EXPECT_THAT(TakeErrors(), ElementsAre("not find ItemFlyDataRef of id:9!!"));
    EXPECT_THAT(ControlPoint(1), IsNear(Vector3(-10, 20, 0)));
    EXPECT_THAT(ControlPoint(2), IsNear(Vector3(-30, 0, 0)));
}

TEST_F(FlightTest, ACopyAppearsWaitsFliesAndReportsItsEnd) {
    SpawnItem(true);
    // A layout group positions its children itself, so starting the move has to switch the row's
    // group off.
    Lua(R"(item:SetChildBasePos(zero, Vector3(100, 50, 0))
           item:SetItemInfo(2, 3, 3)
           item:StartMove(function() note('arrive') error('and fail') end, noter('over'), false)
           assert(not row:GetComponent(HorizontalLayoutGroup).enabled))");
    EXPECT_EQ(NotesAfter(0.15f), "");
    EXPECT_EQ(NotesAfter(1.2f), "show");
    EXPECT_EQ(NotesAfter(0.1f), "fly");  // At 0.3 + 0.2 + 2 * 0.3, and 0.2 + 0.1 more.
    // The flight lasts from 1.4 to 2.4 and its end is reported 0.5 later, at 2.9. This reading is
    // at 2.85 and the last one at 2.95. The error thrown on arrival must not suppress that second
    // callback.
    EXPECT_EQ(NotesAfter(1.4f), "arrive");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ItemFly of FlyOver error, msg: ")));
    EXPECT_THAT(Position(), IsNear(Vector3(100, 50, 0)));
    EXPECT_THAT(object->GetTransform().LocalScale(), IsNear(Vector3(0.5f)));
    EXPECT_EQ(NotesAfter(0.1f), "over");
}

TEST_F(FlightTest, WithoutAMoverAnItemFliesStraight) {
    SpawnItem(false);
    EXPECT_EQ(NotesOf(R"(item.flyEndDisEable = true
                         item:SetBasePos(Vector3(20, 0, 0), Vector3(120, 0, 0))
                         item:SetItemInfo(2, 0, 0)
                         item:StartMove(noter('arrive'), noter('over'), true))"),
              "fly");
    // One frame of 0.9 covers the wait of 0.3 + 0.1 and half of the flight, so the rest of the
    // frame has to count towards the flight: 20 + 0.5 * 100 = 70.
    Step(1, 0.4f + 0.5f);
    EXPECT_THAT(Position(), IsNear(Vector3(70, 0, 0)));
    EXPECT_EQ(NotesAfter(3), "arrive");
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(FlightTest, AGroupIsSharedOutOverQuadrantsBandsAndTime) {
    std::multiset<int> quadrants;
    for (int child = 0; child < 10; ++child) {
        SpawnEntity();
        Lua(Format("entity:SetObjFlyConfig(1, zero, target, 1, {0}, 10, true, 5) entity:StartPlay(true)", child));
        const Vector2 born(Position());
        // Without its sign and the band's lower edge, a coordinate lies from 0 to 1. Children 0 to
        // 5 use the band from 1 to 2, the later ones that from 11 to 12.
        const Vector2 intoBand = glm::abs(born) - (child <= 5 ? 1.0f : 11.0f);
        EXPECT_TRUE(Rect({0, 0, 1, 1}).Contains(intoBand)) << child;
        const int quadrant = born.y > 0 ? (born.x > 0 ? 1 : 2) : (born.x > 0 ? 4 : 3);
        EXPECT_EQ(Lua("return ObjFlightEntity._GetBornQuadrantData(1, 10)")[child + 1], quadrant);
        quadrants.insert(quadrant);

        // The group's offset of 50, the own delay of 5, 10 per child, 200 more from the fourth
        // child on, and 300 + 1000 + 200 for wait, flight and removal. Child 4 gets 50 + 5 + 40 +
        // 200 + 1500 = 1795.
        EXPECT_EQ(Lua("return entity:GetBornInterval()"), 50 + 5 + 10 * child + (child >= 3 ? 200 : 0) + 1500);
        EXPECT_TRUE(Rect({4, 49, 2, 2}).Contains(Vector2(ControlPoint(1))));
        EXPECT_EQ(ControlPoint(2), Vector3(-100, 100, 0));
    }
    EXPECT_THAT(quadrants, ElementsAre(1, 1, 1, 2, 2, 2, 3, 3, 4, 4));

    Lua("entity:SetObjFlyConfig(2, zero, Vector3(-30, 40, 0), 0, 0, 1)");
    // The direction to the target, (-0.6, 0.8), turned clockwise by 90 degrees is (0.8, 0.6), and
    // 10 times that is (8, 6).
    EXPECT_THAT(ControlPoint(1), IsNear(Vector3(8, 6, 0)));
    Lua(R"(local function shuffled()
               local list = {1, 2, 3, 4, 5, 6, 7, 8, 9}
               ObjFlightEntity.InitRandomSeed(5)
               ObjFlightEntity.ShuffleList(list)
               return table.concat(list)
           end
           assert(shuffled() == shuffled() and shuffled() ~= '123456789'))");
}

TEST_F(FlightTest, AnEntityLivesThroughItsStatesWithItsEffect) {
    SpawnEntity();
    Lua(R"(entity:SetObjFlyConfig(1, zero, target, 0, 0, 1, false, 100)
           assert(entity:LoadFlightEffect('Fx/Coin.prefab', 'Icon/Gem.png', ''))
           listen())");
    EXPECT_EQ(NotesOnceLoaded(), "loaded");
    const auto coin = object->GetComponentInChildren<Animator>();
    EXPECT_EQ(coin->GetInteger("QuadrantIdx"), 2);
    EXPECT_TRUE(coin->GetComponent<Image>()->GetSprite());

    Lua("entity:StartPlay(true)");
    // With its delay of 100 ms the entity is born at 0.1, flies at 0.4, arrives at 1.4 and is gone
    // at 1.6. The readings at 0.35, 1.35 and 1.57 fall just before the next event.
    EXPECT_EQ(NotesAfter(0.35f), "born");
    // The controller has no transition to consume the trigger, so it is still set.
    EXPECT_TRUE(coin->GetBool("Born"));
    EXPECT_THAT(Position(), IsNear(Vector3(0, 7, 0)));
    EXPECT_EQ(NotesAfter(1), "fly");
    EXPECT_EQ(NotesAfter(0.22f), "arrive end:1");
    EXPECT_THAT(Position(), IsNear(Vector3(-100, 100, 0)));

    // The effect is loaded by now, so it arrives before this entity has its callbacks.
    const auto first = object;
    SpawnEntity();
    EXPECT_EQ(NotesOf("entity:LoadFlightEffect('Fx/Coin.prefab') listen() Object.Destroy(go)"), "loaded");
    // This comes from the first entity, which has now passed 1.6; the second was destroyed without
    // being played.
    EXPECT_EQ(NotesAfter(0.1f), "gone");
    EXPECT_FALSE(coin);
    EXPECT_FALSE(first->ActiveSelf());
    DestroyImmediate(first);
    Step();
    // The configuration's bundle stays loaded, while those of the effect, icon and sound have to
    // be released.
    EXPECT_THAT(Content::LoadedBundles(), ElementsAre(HasSubstr("gameplay")));
}

TEST_F(FlightTest, StoppingEndsTheFlightOnceWhereItIs) {
    SpawnEntity();
    Lua(R"(entity.EndShow = true
           entity:SetObjFlyConfig(1, zero, target, 0, 0, 1)
           for i = 1, 2 do entity:LoadFlightEffect('Fx/Coin.prefab') end
           listen()
           entity:StartPlay(true))");
    // Flight begins at 0.3, so the stop below comes in mid-flight.
    NotesAfter(0.5f);
    const Vector3 stoppedAt = Position();
    EXPECT_EQ(NotesOf("entity:StopPlay() entity:StopPlay()"), "arrive gone");
    // A load after the end still calls back, but its effect must not stay: no Animator is left
    // under the object, which EndShow keeps active.
    Lua("entity:LoadFlightEffect('Fx/Coin.prefab')");
    EXPECT_THAT(Split(NotesAfter(5), " "), testing::UnorderedElementsAre("loaded", "end:1"));
    EXPECT_EQ(Position(), stoppedAt);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(object->GetComponentInChildren<Animator>());
}

TEST_F(FlightTest, WhatIsMissingIsLoggedAndTheCallbacksStillRun) {
    SpawnEntity();
    Lua("entity:SetObjFlyConfig(1, zero, target, 0, 0, 1) listen() entity:LoadFlightEffect('Fx/Missing.prefab', "
        "'Icon/Gem.png')");
    EXPECT_EQ(NotesOnceLoaded(), "loaded");
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("issing")));

    // Configuration 9 does not exist, so there is no flight to finish and the MaxLifeTime of 3000
    // ms ends the entity. The callbacks set by listen() survive switching the object off and on.
    Lua("go:SetActive(false) go:SetActive(true) entity:SetObjFlyConfig(1, zero, target, 0, 0, 1) "
        "entity:SetObjFlyConfig(9, zero, target, 0, 0, 1) entity:StartPlay(true)");
    EXPECT_EQ(NotesAfter(3.1f), "gone");
    Lua("effects:UnsetGetInstanceIdFunc(nextId) assert(not entity:LoadFlightEffect('Fx/Coin.prefab'))");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("not find! id=9"), HasSubstr("MaxLifeTime=3000! groupIdx=0, childIdx=0"),
                            HasSubstr("GetNewInstanceId Fail!")));
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("not record"))));
}

}  // namespace
}  // namespace zib::test
