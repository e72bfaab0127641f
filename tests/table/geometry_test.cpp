/*
 * Checks the arithmetic that places cards on the fan and in the middle and head rows, and the
 * choice of a curve for a drawn card. The fan tests call the calculation without a table and
 * compare it with OnFan, which works out the expected place from an angle alone. The row tests
 * open a table first, because those calculations are checked against its layout.
 */
#include <cmath>

#include "support/table/table.h"
#include "table/card_table_mgr.h"

namespace zib::test {
namespace {

using kiln::Vector3;
using kiln::test::IsNear;

// Fixes the fan at 45 degrees and a radius of 1500. The index counts from 0, unlike that of the
// rows, which counts from 1.
Vector3 Slot(int index, int count, int maxShown = 0, float space = 6, float rise = 0, int risen = 0, float lift = 0) {
    return CardTableMgr::CalcCardTransform(index, count, space, 45, 1500, maxShown, true, false, rise, risen, lift);
}

/// The place on a fan of radius 1500 (plus the lift) at that angle.
Vector3 OnFan(float degrees, float lift = 0) {
    // The factor turns degrees into radians. The third component of the place is the card's
    // rotation, opposite in sign to its angle: 6 degrees gives about (156.8, -8.2, -6).
    const float radians = degrees * 0.017453292f;
    return {(1500 + lift) * std::sin(radians), (1500 + lift) * std::cos(radians) - 1500, -degrees};
}

TEST(FanTest, CardsSpreadByTheirSpaceUntilTheFanIsFull) {
    EXPECT_THAT(Slot(0, 1), IsNear(Vector3()));
    for (int i = 0; i < 5; ++i) EXPECT_THAT(Slot(i, 5), IsNear(OnFan(6.0f * i - 12))) << i;
    // Fifteen cards at 6 degrees would need 14 * 6 = 84 degrees, so they are squeezed into 45,
    // from -22.5 to 22.5.
    EXPECT_THAT(Slot(0, 15), IsNear(OnFan(-22.5f)));
    EXPECT_THAT(Slot(14, 15), IsNear(OnFan(22.5f)));
    // Only three slots are shown: the step comes from nine cards, the place from three.
    EXPECT_THAT(Slot(7, 9, 3), IsNear(OnFan(6)));
    // Mirroring turns x and the rotation around and keeps the height.
    const Vector3 mirrored = CardTableMgr::CalcCardTransform(4, 5, 6, 45, 1500, 0, true, true);
    EXPECT_THAT(mirrored, IsNear(Vector3(-OnFan(12).x, OnFan(12).y, 12)));
}

TEST(FanTest, RaisedCardsTakeExtraSpaceAndRise) {
    // Fifteen cards, two raised: each raised card takes a whole space, and the rest share what is left of 45 degrees.
    EXPECT_THAT(Slot(0, 15, 0, 6, 12, 0, 120), IsNear(OnFan(-22.5f, 120)));
    // The two raised cards take 6 degrees each, which leaves 33 for the other 12 gaps, or 2.75
    // each. Index 5 with one raised card before it stands at -22.5 + 6 + 4 * 2.75 = -5.5.
    EXPECT_THAT(Slot(5, 15, 0, 6, 12, 1), IsNear(OnFan(-5.5f)));
    EXPECT_THAT(Slot(14, 15, 0, 6, 12, 2), IsNear(OnFan(22.5f)));
}

TEST(FanTest, NoSpaceBetweenCardsStillGivesAPlace) {
    const Vector3 place = Slot(2, 5, 0, 0, 6, 1);
    EXPECT_FALSE(std::isnan(place.x)) << "a raise with no space divides by zero and must not poison the place";
    // Without space all cards share the centre of the fan.
    EXPECT_THAT(Slot(2, 5, 0, 0), IsNear(Vector3()));
}

class RowTest : public TableTest {
protected:
    void SetUp() override { OpenTable(); }
};

TEST_F(RowTest, MiddleAndHeadRowsCentreTheirCards) {
    for (int idx = 1; idx <= 3; ++idx) {
        EXPECT_THAT(CardTableMgr::CalcMidCardTransform(100, idx, 3), IsNear(Vector3(80.0f * (idx - 2), 0, 0)));
    }
    // Seven cards of 100 do not fit 600: they share what is left of the row.
    EXPECT_THAT(CardTableMgr::CalcMidCardTransform(100, 1, 7), IsNear(Vector3(-3 * 500.0f / 7, 0, 0)));
    EXPECT_THAT(CardTableMgr::CalcHeadCardTransform(40, 1, 2), IsNear(Vector3(-30, 0, 0)));
}

TEST_F(RowTest, ADrawFlightPicksItsCurveByWhereItGoes) {
    // The function returns a pointer to one of the entries passed in, so the lists must outlive
    // the comparisons, which are between addresses.
    std::vector<CardBezierFlyCtrlData> byAngle(3), fromMiddle(3);
    for (int i = 0; i < 3; ++i) byAngle[static_cast<size_t>(i)].ctrls = {Vector3(i), Vector3(i)};
    const CardBezierFlyCtrlData direct;
    const auto pick = [&](float x, MoveToTableType type) {
        return CardTableMgr::GetCatchCardFlyCtrlData(&direct, byAngle, fromMiddle, {x, 0, 0}, type);
    };
    // An x of 40 still counts as the middle, while -40.5 and 41 fall to the left and right curves.
    // A flight into the middle row, or an empty list, takes the direct curve.
    EXPECT_EQ(pick(40, MoveToTableType::PipeToHand), &byAngle[1]);
    EXPECT_EQ(pick(-40.5f, MoveToTableType::PipeToHand), &byAngle[0]);
    EXPECT_EQ(pick(41, MoveToTableType::MidToHand), &byAngle[2]);
    EXPECT_EQ(pick(41, MoveToTableType::PipeToMid), &direct);
    EXPECT_EQ(CardTableMgr::GetCatchCardFlyCtrlData(&direct, {}, fromMiddle, {}, MoveToTableType::PipeToHand), &direct);
    Lua(R"(local points = {}
           for i = 1, 3 do points[i] = CardBezierFlyCtrlData() points[i].ctrls[1] = Vector3(i, 0, 0) end
           local chosen = CardTableMgr.GetCatchCardFlyCtrlData(nil, points, {}, Vector3(50, 0, 0), MoveToTableType.PipeToHand)
           assert(chosen.ctrls[1].x == 3)
           assert(CardTableMgr.GetCatchCardFlyCtrlData(nil, {}, {}, Vector3(), MoveToTableType.PipeToMid) == nil))");
}

}  // namespace
}  // namespace zib::test
