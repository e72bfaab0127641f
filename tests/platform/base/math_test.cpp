/*
 * Pins down numeric edge cases: saturating float conversion, Euler angles brought into one turn,
 * rectangle edges and curve evaluation.
 */
#include "platform/base/math/curve.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using test::IsNear;

TEST(MathTest, FloatsBecomeIntegersWithoutUndefinedBehaviour) {
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate(1e30), INT32_MAX);
    EXPECT_EQ(Truncate<uint32_t>(-1), 0u);
    // A tie goes to the even neighbour, so 2.5 gives 2.
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(MathTest, EulerAnglesComeBackInOneTurn) {
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, -90})), IsNear(Vector3(340, 200, 270)));
    // At a pitch of 90 degrees yaw and roll turn about one axis, so only their difference
    // survives: 50 - 20 = 30, with roll 0.
    EXPECT_THAT(ToEuler(FromEuler({90, 50, 20})), IsNear(Vector3(90, 30, 0)));
}

TEST(MathTest, MovingARectsEdgeKeepsTheOppositeOne) {
    Rect viewport{0, 0, 1, 1};
    viewport.SetXMin(-0.01f);
    viewport.SetYMin(0.02f);
    // The far edge stays at 1, so the width grows to 1 + 0.01.
    EXPECT_EQ(viewport, (Rect{-0.01f, 0.02f, 1.01f, 0.98f}));
    viewport.SetXMax(0.5f);
    viewport.SetYMax(2);
    EXPECT_THAT(viewport.Min(), IsNear(Vector2(-0.01f, 0.02f)));
    EXPECT_THAT(viewport.Max(), IsNear(Vector2(0.5f, 2)));
}

TEST(MathTest, CurvesFollowTangentsWeightsAndSteps) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // An infinite tangent makes a step: the first key's value holds until the second key's time.
    EXPECT_EQ((Curve{{{0, 1, 0, INFINITY}, {1, 2}}}.Evaluate(0.9f)), 1);
    // Control points at times 0, 1, 1, 1 and values 0, 0, 1, 1: half-way along, the time is 7/8.
    EXPECT_NEAR((Curve{{{.outWeight = 1}, {.time = 1, .value = 1, .inWeight = 0}}}.Evaluate(0.875f)), 0.5f, 1e-4);
}

}  // namespace
}  // namespace kiln
