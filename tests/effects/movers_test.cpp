/*
 * Drives the Bezier mover, the curve helpers, the authoring tool and the spline train, largely
 * through Lua, and compares the results with values worked out by hand. MoverTest boots an empty
 * world at 60 frames a second. SpawnMover publishes the Lua globals mover and far, so it has to
 * run before the snippets that use them. XAfter advances time by one frame of the given length and
 * reads world x from the object member, which must be set by then.
 */
#include "effects/movers/bezier_move.h"
#include "effects/movers/bezier_utility.h"
#include "effects_test.h"
#include "platform/device/application.h"

namespace zib::test {
namespace {

using namespace kiln;

class MoverTest : public EffectsTest {
protected:
    void SetUp() override {
        Boot({});
        Application::SetTargetFrameRate(60);
    }

    /// A straight path from 0 to 300 along which x is 300 times the parameter, under a parent at x = 1000.
    void SpawnMover() {
        object = SpawnGo(R"({"rect": {}, "components": [{"type": "BezierMove"}]})",
                         Spawn(R"({"rect": {"anchoredPosition": [1000, 0]}})")->GetTransform());
        Lua(R"(mover, far = go:GetComponent(BezierMove), Vector3(300, 0, 9)
               mover:SetCtrlPoints(Vector3(100, 0, 0), Vector3(200, 0, 0)))");
    }

    float XAfter(float seconds) {
        Step(1, seconds);
        return object->GetTransform().Position().x;
    }

    Handle<GameObject> object;
};

TEST_F(MoverTest, EachFormOfMoveHasItsEasing) {
    SpawnMover();
    // Halfway through 500 ms the default easing has covered 1 - 0.5^3 = 0.875 of the 300, which is
    // 262.5, and Vector2(1, 0) has covered 0.5^3 = 0.125, which is 37.5. With false the parent's
    // 1000 is added. The order of the rows matters: the fifth runs on the curve that the fourth
    // has set, and the sixth passes nil to get the default back.
    const std::pair<const char*, float> halfway[] = {{"false", 1262.5f},
                                                     {"true", 262.5f},
                                                     {"Vector2(1, 0), true", 37.5f},
                                                     {"Curve.Linear(0, 0, 1, 1), true, false", 150},
                                                     {"true", 150},  // The curve stays.
                                                     {"nil, true, true", 262.5f}};
    for (const auto& [easing, x] : halfway) {
        Lua(Format("mover:StopMove() mover:StartMove(zero, far, 500, {0})", easing));
        EXPECT_NEAR(XAfter(0.25f), x, 0.01f) << easing;
    }
}

TEST_F(MoverTest, AMoveEndsHalfAFrameEarlyAndResetsAfterItsCallback) {
    SpawnMover();
    Lua(R"(mover:StartMove(zero, far, 500, Vector2(0, 0), false)
           mover:SetOnMoveEndAction(function() note('landed') mover:StartMove(far, zero, 500, false) error('and fail') end))");
    // Half a frame at 60 a second is 8.33 ms, so the move ends at 491.67 ms: 490 ms is still short
    // of it and 492 ms is past it.
    EXPECT_LT(XAfter(0.49f), 1290);
    Lua("mover:ChangeEndPoint(Vector3(400, 0, 9))");
    EXPECT_EQ(XAfter(0.002f), 1400);
    EXPECT_EQ(object->GetTransform().Position().z, 0);
    // The reset wipes the move that the callback has started, so x stays at 1400, and the error
    // raised in the callback does not prevent that reset.
    EXPECT_EQ(XAfter(0.2f), 1400);
    EXPECT_EQ(Notes(), "landed");
    EXPECT_EQ(TakeErrors().size(), 1u);

    Lua("mover:StartMove(zero, far, 1e9, true)");
    EXPECT_EQ(XAfter(60), 300);
    Lua("mover:StartMove(zero, far, 500, true) mover:SetOnMoveEndAction(noter('landed'))");
    const float x = XAfter(0.1f);
    // Disabling drops both the move and its callback; enabling does not take the move up again.
    Lua("mover.enabled = false mover.enabled = true");
    EXPECT_EQ(XAfter(1), x);
    EXPECT_EQ(Notes(), "");
}

TEST_F(MoverTest, WithoutATargetFrameRateAMoveTakesItsDuration) {
    // Neither rate yields a frame length to take half of, so the full 500 ms count: 0.4 s is
    // before the end and 0.51 s after it.
    for (int rate : {-1, 0}) {
        Application::SetTargetFrameRate(rate);
        SpawnMover();
        Lua("mover:StartMove(zero, far, 500, true)");
        EXPECT_LT(XAfter(0.4f), 300);
        EXPECT_EQ(XAfter(0.11f), 300);
        Lua("mover:StartMove(far, zero, 0, true)");
        EXPECT_EQ(XAfter(0.01f), 0);
    }
}

TEST_F(MoverTest, ATemplateStartsItsOwnMove) {
    object = Spawn(R"({"rect": {}, "components": [{"type": "BezierMove", "_autoStart": true, "_duration": 100,
                       "_controlPoints": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [50, 0, 0]]}]})");
    EXPECT_EQ(XAfter(1), 50);
    EXPECT_THROW(Spawn(R"({"components": [{"type": "BezierMove", "_controlPoints": []}]})"), ContentError);
}

TEST_F(MoverTest, TheClosestPointOfACurveIsFound) {
    const Vector3 start(0, 0, 0), first(0, 10, 0), second(10, 10, 0), end(10, 0, 0);
    for (const float expected : {0.1f, 0.4f, 0.8f}) {
        const Vector3 onCurve = BezierUtility::BezierPoint(start, first, second, end, expected);
        for (const auto search : {&BezierUtility::ClosestPointOnCurve, &BezierUtility::ClosestPointOnCurveFast}) {
            // Lies outside 0 to 1, so a search that leaves t unwritten fails the check below.
            float t = -1;
            EXPECT_LT(glm::distance(search(onCurve, start, end, first, second, t), onCurve), 0.3f) << expected;
            EXPECT_NEAR(t, expected, 0.02f);
        }
    }
    // Both ends come before the control points, in the arguments and in each half of the result.
    // Midpoints give (0, 4), (4, 8), (8, 4), then (2, 6), (6, 6), and (4, 6) where the halves
    // meet.
    EXPECT_EQ(NotesOf(R"(local a, b, c, d = zero, Vector3(0, 8, 0), Vector3(8, 8, 0), Vector3(8, 0, 0)
                         for _, point in ipairs{BezierUtility.SplitBezier(0.5, a, d, b, c)} do note(point.x, point.y) end)"),
              "0.0:0.0 4.0:6.0 0.0:4.0 2.0:6.0 4.0:6.0 8.0:0.0 6.0:6.0 8.0:4.0");
    Lua("assert(BezierUtility.SqrDistanceToPolyLine(Vector3(3, 2, 0), {zero, Vector3(5, 0, 0), Vector3(9, -9, 0)}) == "
        "4)");
}

TEST_F(MoverTest, DegenerateCurvesEndTheSearch) {
    // The call with a NaN start has no result to check; it passes by returning at all.
    Lua(R"(local point, t = BezierUtility.ClosestPointToSegment(Vector3(5, 5, 5), one, one)
           assert(point == one and t == 0)
           assert(BezierUtility.SqrDistanceToSegment(zero, one, one) == 3)
           BezierUtility.ClosestPointOnCurve(zero, Vector3(0 / 0, 0, 0), one, zero, one)
           local _, from, to = BezierUtility.ClosestPointOnCurveIterative(zero, zero, one, Vector3(0, 5, 0), one, -1, 0.5, 1)
           assert(from >= 0.5 and to < 0.6))");
}

TEST_F(MoverTest, TheAuthoringToolSamplesAndPrintsItsMarkers) {
    SpawnGo(R"({"rect": {}, "children": [{"name": "End", "rect": {"anchoredPosition": [8, 0]}}], "components": [
        {"type": "BezierTool", "BeginPoint": "#", "CenterPoint_1": "#", "CenterPoint_2": "#", "EndPoint": "#End"}]})");
    Step();
    // With three markers at 0 and the end at 8, x is 8t^3. Lua counts from 1, so curve[61] is
    // taken at t = 60 / 120, where x is 1.
    Lua("local tool = go:GetComponent(BezierTool) tool:Print() local curve = tool:SampleCurve() assert(#curve == 120 "
        "and curve[61].x == 1)");
    EXPECT_THAT(Logged(), Contains(HasSubstr("Center2 : (0, 0) \nEnd : (8, 0) \n")));
}

TEST_F(MoverTest, ATrainRunsRoundItsSplineUntilTheSpeedCurveEnds) {
    // Out along x in 1 s, and up in 2 s, each at an even speed.
    object = SpawnGo(R"({"components": [{"type": "SplineMoveGroup",
            "m_splineAsset": {"m_moveTimeList": [1, 2], "m_pointList": [
                [[0, 0, 0], [10, 0, 0]], [[30, 0, 0], [30, 20, 0], [20, 0, 0]], [[30, 60, 0], [0, 0, 0], [30, 40, 0]]]},
            "m_moveSpeedCurveAsset": {"m_moveSpeedCurveList": [[[0, 2], [4, 2]]]}}],
        "children": [{"name": "Rear", "components": [{"type": "SplineMove"}]},
                     {"name": "Front", "components": [{"type": "SplineMove", "m_initMoveTime": 2}]}]})");
    const auto at = [this](const char* name) { return object->FindChild(name)->GetTransform().Position(); };
    Lua("group = go:GetComponent(SplineMoveGroup) group:MoveByType(0) assert(group.m_splineAsset:IsValid())");
    // At speed 2 the spline time grows by 1.5. Rear is then 0.5 s into the 2 s leg, at y = 60 *
    // 0.25; Front goes from 2 to 3.5, which wraps at 3 to 0.5, or x = 15.
    Step(1, 0.75f);
    EXPECT_THAT(at("Rear"), IsNear(Vector3(30, 15, 0)));
    EXPECT_THAT(at("Front"), IsNear(Vector3(15, 0, 0)));

    for (const char* halt : {"group:SetStop(true)", "group:MoveByType(5) group:SetStop(false)"}) {
        Lua(halt);
        Step(1, 1);
        EXPECT_THAT(at("Rear"), IsNear(Vector3(30, 15, 0)));
    }
    Lua("group:MoveByType(0)");
    // Frames ending at 1.75 s and 3.5 s lie within the 4 s speed curve and add 7 to the spline
    // time; later ones add nothing. 1.5 + 7 = 8.5 wraps to 2.5, so y = 60 * 0.75.
    Step(5, 1.75f);
    EXPECT_THAT(at("Rear"), IsNear(Vector3(30, 45, 0)));
    // The end is the third argument and the second control point the fourth: (27 * (2 + 1) + 9 * 7
    // + 20) / 64 = 2.5625.
    Lua("assert(group:Bezier(one * 2, one, one * 20, one * 7, 0.25) == one * 2.5625)");
    Lua("group.m_splineAsset:SetMoveTimeList{5} assert(not group.m_splineAsset:IsValid())");
}

}  // namespace
}  // namespace zib::test
