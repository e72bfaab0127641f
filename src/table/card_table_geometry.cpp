/*
 * Works out where cards sit and moves cards, the draw pile and the passed colour between places on
 * the table. The layout functions are arithmetic on counts and sizes and return a place without
 * moving anything. The flights set the start pose first and then start tweens or a `BezierMove`,
 * which run on after the call returns. Tweens take seconds and the mover takes milliseconds, and
 * the mover works in the parent's space. The skeleton's flight stores its starting place in the
 * table, and the matching reset reads it back, so the flight has to come first.
 */
#include <array>
#include <cmath>

#include "effects/movers/bezier_move.h"
#include "effects/spine_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/math/random.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/player_view.h"
#include "table/template_fields.h"
#include "widgets/animation/animation_helper.h"

// Where cards sit on a hand's fan and in the rows of the middle, and the flights between the table's places.

namespace zib {

using namespace kiln;

namespace {

/// Single precision, as the fan has always been worked out.
constexpr float kDegreesToRadians = 0.017453292f;
// The margin only decides whether the cards fit a row; the overlap below sets the distance between
// cards that do.
constexpr float kMidRowMargin = 50;
constexpr float kMidRowOverlap = 20;
constexpr float kHeadRowWidth = 160;
constexpr float kAngleBand = 40;
// A list of flights by angle needs an entry for each result of `AngleIndexOf`; a shorter one is
// ignored.
constexpr int kByAngleEntries = 3;
constexpr float kPipeToMidTime = 0.5f;
constexpr float kPipeBackTime = 0.45f;
// In milliseconds, as the mover takes it, unlike the two times above, which are tween seconds.
constexpr float kSpineNodeFlight = 400;

// The states of the pile's animator that count as a forced draw. A state missing from this list
// makes `GetCatchCardFlyCtrlData` choose the ordinary flight while it plays.
constexpr std::array<AnimatorId, 3> kForceCatchStates{"CardPipe_CatchForcedBack", "CardPipe_CatchForcedNotice",
                                                      "DivingClash_CardPipe_CatchForcedNotice"};

/// 0 left of the middle, 1 in it, 2 right of it.
int AngleIndexOf(Vector3 targetPos) {
    // Both edges belong to the middle: x of -40 and 40 give 1, -41 gives 0 and 41 gives 2.
    if (targetPos.x < -kAngleBand) return 0;
    return targetPos.x > kAngleBand ? 2 : 1;
}

// `idx` counts from 1, so that the row is centred on 0: of three cards, the second sits at 0 and
// the others one step to each side.
Vector3 RowPlace(float rowWidth, float defWidth, int idx, int ct) {
    const auto count = static_cast<float>(ct);
    const int fit = FloorToInt(rowWidth / (defWidth + kMidRowMargin));
    // For a row of 600 and cards 100 wide, four fit. Four cards stand 80 apart, from -120 to 120.
    // Ten do not fit and stand 500 / 10 = 50 apart, from -225 to 225, which keeps their outer
    // edges inside the row.
    const float step = fit < ct ? (rowWidth - defWidth) / count : defWidth - kMidRowOverlap;
    return {(static_cast<float>(idx) - (0.5f * count + 0.5f)) * step, 0, 0};
}

// Flights along control points need a `BezierMove` on the flying object itself. Throwing here
// names the object that lacks it.
BezierMove& MoverOf(const Component& component) {
    const Handle<BezierMove> mover = component.GetComponent<BezierMove>();
    if (!mover) throw ContentError("{0}: there is no BezierMove", component.GetGameObject().Path());
    return *mover;
}

}  // namespace

// Lays the hand out as angles on a circle. It first picks a step between cards so that the fan
// keeps within `cardRangeMax` degrees, then turns the card's angle into a point. `cardIdx` counts
// from 0. `allRiseUpSpace` is the part of the range that the raised cards take up, and `riseUpCt`
// their number.
Vector3 CardTableMgr::CalcCardTransform(int cardIdx, int cardCt, float cardSpaceSet, float cardRangeMax,
                                        float radiusSet, int maxShowNum, bool bSymmetry, bool bRevert,
                                        float allRiseUpSpace, int riseUpCt, float riseUpRadius) {
    const float s = cardSpaceSet;
    const float U = allRiseUpSpace;
    float R = cardRangeMax;
    int n = cardCt;
    int i = cardIdx;
    // Uses the full count, before the limit below cuts it, so hidden cards still narrow this first
    // step. The step serves to choose a case, and just the second case keeps it.
    const float d = std::max(1.5f * static_cast<float>(n), SpaceMinCt);
    float step = R / d;
    // 0 or less means no limit. With a limit of 10, every card from index 9 on gets the place of
    // the tenth, so the surplus lies in one stack.
    if (maxShowNum > 0) {
        n = std::min(n, maxShowNum);
        i = std::min(i, maxShowNum - 1);
    }
    // In floats: the counts come from scripts, and may be as large as they like.
    const float gaps = static_cast<float>(n) - 1;
    // With no space between cards U / s is not a number, and every test below then fails as it should.
    const float B = gaps - U / s;
    // The factor on the raised cards' spacing: 1 leaves it whole. In the two cases that change it,
    // it is chosen so that U * f + step * B comes to R.
    float f = 1;
    if (step * B > R) {
        step = n > 1 ? R / gaps : s;
        f = U != 0 ? (R - B * step) / U : 0;
    } else if (step * B + U > R) {
        // The raised cards give way and the others keep the step. With R 150, s 25, U 125, ten
        // cards and `SpaceMinCt` at most 15, the step is 10 and B is 4, so f is 110 / 125 = 0.88
        // and the parts are 110 + 40 = 150.
        f = U != 0 ? (R - step * B) / U : 0;
    } else if (gaps * s <= R) {
        // Few cards keep their full spacing, and the range shrinks to what they use, so that
        // centring still works. Three cards at 25 use 50 degrees and stand at -25, 0 and 25.
        R = gaps * s;
        step = s;
    } else {
        // The raised cards keep their full spacing and the others share the rest. Ten cards with R
        // 150, s 25 and U 50 give 100 / 7, about 14.3 degrees. A lone card has no gap to share.
        step = n < 2 ? s : (R - U) / B;
    }
    const auto k = static_cast<float>(riseUpCt);
    // Counts the raised cards' spacing first, then one step for each card after them. Taking off
    // half the range centres the fan on 0; taking off all of it makes the fan end at 0, so three
    // cards at 25 stand at -50, -25 and 0.
    const float theta = k * s * f + step * (static_cast<float>(i) - k) - (bSymmetry ? R / 2 : R);
    const float radius = radiusSet + riseUpRadius;
    const float x = (bRevert ? -1.0f : 1.0f) * radius * std::sin(theta * kDegreesToRadians);
    // Subtracting the plain radius puts the top of the arc at y 0, or at `riseUpRadius` for a
    // raised card. With radius 76, a card at 25 degrees sits near x 32, y -7, turned by -25.
    // `bRevert` mirrors x and the turn but leaves y.
    const float y = radius * std::cos(theta * kDegreesToRadians) - radiusSet;
    return {x, y, bRevert ? theta : -theta};
}

Vector3 CardTableMgr::CalcMidCardTransform(float defWidth, int idx, int ct) {
    CardTableMgr& table = Current();
    // The sign is dropped because a rect's width can be negative, and `RowPlace` needs a length.
    const float width = std::abs(Need(table.DrawColorPivot, table, "DrawColorPivot").GetRect().width);
    return RowPlace(width, defWidth, idx, ct);
}

Vector3 CardTableMgr::CalcHeadCardTransform(float defWidth, int idx, int ct) {
    return RowPlace(kHeadRowWidth, defWidth, idx, ct);
}

// Returns a pointer into the caller's own arguments, or null when `directFly2Hand` is null and is
// chosen. The result must not outlive those arguments.
const CardBezierFlyCtrlData* CardTableMgr::GetCatchCardFlyCtrlData(
    const CardBezierFlyCtrlData* directFly2Hand, const std::vector<CardBezierFlyCtrlData>& directFly2HandByAngle,
    const std::vector<CardBezierFlyCtrlData>& midFly2Hand, Vector3 targetPos, MoveToTableType moveType) {
    const int angle = AngleIndexOf(targetPos);
    // The forced draw is tested first, so it also overrides a `PipeToMid` move. After that,
    // `PipeToMid` takes the direct flight whatever the angle.
    if (IsInForceCatchState()) return &At(midFly2Hand, angle);
    if (moveType == MoveToTableType::PipeToMid) return directFly2Hand;
    if (directFly2HandByAngle.size() >= kByAngleEntries) return &directFly2HandByAngle[static_cast<size_t>(angle)];
    return directFly2Hand;
}

bool CardTableMgr::IsInForceCatchState() {
    // Answers false when there is no table or no pile animator, so this can be asked at any time,
    // unlike the functions that go through `Current()`.
    if (!instance || !instance->_cardPipeAnimator) return false;
    const AnimatorStateInfo state = instance->_cardPipeAnimator->CurrentStateInfo(0);
    return std::ranges::any_of(kForceCatchStates, [&](AnimatorId name) { return state.IsName(name); });
}

Vector2 CardTableMgr::GetCard2CardPipeScale(const Card& card) {
    CardTableMgr& table = Current();
    const Vector2 pile = Need(table.CardPipeAnchor, table, "CardPipeAnchor").GetRect().Size();
    // Worked out per axis, so a pile card of 90 by 120 against a card of 180 by 360 gives 0.5 and
    // 0.33. The flights start at this scale and grow to 1.
    return pile / Need(card.RtSelf, card, "RtSelf").GetRect().Size();
}

void CardTableMgr::CardRandomMove2Table(RectTransform& start, RectTransform& end, float duration,
                                        const CardBezierFlyCtrlData* ctrlData, float randomAngle, float fixAngle) {
    CardTableMgr& table = Current();
    const Vector3 target = end.Position();
    start.SetRotation(Need(table.CardPipeAnchor, table, "CardPipeAnchor").Rotation());
    // 0 means that no angle was given, so an exact 0 needs `randomAngle` 0 as well. With
    // `randomAngle` 15 the card lands turned between -15 and 15 degrees.
    if (fixAngle == 0) fixAngle = Random::Shared().NextFloat(-randomAngle, randomAngle);
    TweenLocalRotation(start, {0, 0, fixAngle}, duration);
    const Handle<Card> card = start.GetComponent<Card>();
    // An object without a `Card` starts at full size, as there is no card rect to compare with the
    // pile.
    const Vector2 pileScale = card ? GetCard2CardPipeScale(*card) : Vector2(1);
    start.SetLocalScale({pileScale, 1});
    TweenScale(start, Vector3(1), duration);
    // Without control points the flight is straight and needs no `BezierMove`.
    if (!ctrlData) {
        TweenPosition(start, target, duration);
        return;
    }
    BezierMove& mover = MoverOf(start);
    mover.SetCtrlPoints((*ctrlData)[0], (*ctrlData)[1]);
    // The mover works in the parent's space.
    const Handle<Transform> parent = start.Parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    mover.StartMove(start.LocalPosition(), local, duration * 1000, false);
}

void CardTableMgr::CardMove2Table(Card& card, Transform& end, float duration, float endAngle, int cardMirrorType,
                                  bool isShowOtherBack, const std::string& iceCreamAnimName, int roomColor) {
    CardTableMgr& table = Current();
    Transform& transform = card.GetTransform();
    const Handle<RectTransform> anchor = table.GetCardPipeAnchorTrans(card.SeatOfCard());
    transform.SetRotation(Need(anchor, table, "CardPipeAnchor").Rotation());
    // The mirror change waits for the landing, so the card flies with its old face. The lambda
    // holds copies of its arguments, since the caller's string may be gone by then.
    TweenPosition(transform, end.Position(), duration)
        .OnComplete(Bind(&card, [cardMirrorType, isShowOtherBack, iceCreamAnimName](Card& self) {
            if (cardMirrorType > 0) self.ChangeMirrorType(cardMirrorType, isShowOtherBack, iceCreamAnimName);
        }));
    // The jellyfish colour is applied at the start of the flight, not on landing; 0 leaves the
    // card as it is.
    if (roomColor > 0) {
        card.ChangeJellyfishCardEffect(roomColor);
        card.SetDelayShowJellyFishAnim(roomColor);
    }
    TweenLocalRotation(transform, {0, 0, endAngle}, duration);
    transform.SetLocalScale({GetCard2CardPipeScale(card), 1});
    TweenScale(transform, Vector3(1), duration);
}

// With `isZero` both `end` and `posOffset` are ignored and the card flies to the origin of its
// parent's space.
void CardTableMgr::CardMove2EndPos(Card& card, Transform& end, Vector3 posOffset, float duration,
                                   const CardBezierFlyCtrlData& ctrlData, bool isZero) {
    RectTransform& rect = Need(card.RtSelf, card, "RtSelf");
    BezierMove& mover = MoverOf(rect);
    mover.SetCtrlPoints(ctrlData[0], ctrlData[1]);
    const Vector3 target = isZero ? Vector3() : rect.InverseTransformPoint(end.Position()) + posOffset;
    mover.StartMove(rect.LocalPosition(), target, duration * 1000, false);
}

void CardTableMgr::FlyCardPipe2Mid(float offset) {
    CardTableMgr& table = Current();
    RectTransform& pivot = Need(table.CardPipePivot, table, "CardPipePivot");
    const float half = Need(table._rect, table, "_rect").GetRect().width / 2;
    const float pileX = Need(table.CardPipe, table, "CardPipe").AnchoredPosition().x;
    // The pivot moves by what the pile lacks to half the table's width: at width 1920 with the
    // pile at x 300, that is 960 - 300 = 660.
    TweenAnchoredPosition(pivot, {half - pileX, offset}, kPipeToMidTime);
}

void CardTableMgr::FlyCardPipeBack(float delay) {
    CardTableMgr& table = Current();
    // The pile's resting place is anchored position zero of the pivot, so no earlier position has
    // to be stored.
    TweenAnchoredPosition(Need(table.CardPipePivot, table, "CardPipePivot"), {}, kPipeBackTime).SetDelay(delay);
}

void CardTableMgr::InkSkillChangeCard(Card& card, int cardChangeType, bool isShowOtherBack) {
    if (cardChangeType > 0) card.DoInkSkillChangeCard(cardChangeType, isShowOtherBack);
}

void CardTableMgr::ResetPassColorPivotDefault() {
    AnimationHelper::PlayAnimation(Need(PassColorAnim, *this, "PassColorAnim"), "DrawCardPivot_Defult", false);
}

void CardTableMgr::ResetPassColorPivotScale() {
    Need(PassColorPivot, *this, "PassColorPivot").SetLocalScale(Vector3(1));
}

void CardTableMgr::PlayPassColorPivotMoveAnim(int toPlayerSiteId) {
    // Any seat but 2 gets the general clip; the number is not checked here.
    const char* const clip = toPlayerSiteId == 2 ? "DrawCardPivot_Move02" : "DrawCardPivot_Move";
    AnimationHelper::PlayAnimation(Need(PassColorAnim, *this, "PassColorAnim"), clip, false);
}

void CardTableMgr::PlayPassColorSpineAnim(const std::string& spineAnimName) {
    SpineManager::Spine_SG_PlayAnimation(&Need(PassColorSpineGo, *this, "PassColorSpineGo"), spineAnimName, 0, false,
                                         0);
}

void CardTableMgr::PlayPassColorSpineNodeMoveAnim(int playerIdx) {
    // Checked before anything is touched, because the seat number is turned into list indexes
    // below.
    if (playerIdx < 1 || playerIdx > PlayerTable::SEAT_COUNT) {
        throw ArgumentError("seat {0} is not one of 1 to {1}", playerIdx, PlayerTable::SEAT_COUNT);
    }
    Transform& node = Need(PassColorSpineGo, *this, "PassColorSpineGo").GetTransform();
    const Handle<PlayerView> view = PlayerView::GetPlayerViewBySiteId(playerIdx);
    if (!view) throw NullReferenceError("seat {0} has no player view", playerIdx);
    const Vector3 world = Need(view->PassColorSpinePosPivot, *view, "PassColorSpinePosPivot").Position();
    // Stored before the mover starts, for `ResetPassColorSpineNodeMoveAnim`. Each flight
    // overwrites it, so the reset goes back to the start of the latest one.
    PassColorSpineGoPos = node.LocalPosition();
    const Handle<Transform> parent = node.Parent();
    const Vector3 target = parent ? parent->InverseTransformPoint(world) : world;
    const auto point = [&](int index) {
        if (index >= static_cast<int>(PassColorMoveControlPoints.size())) {
            throw ContentError("{0}: PassColorMoveControlPoints has no entry {1}", GetGameObject().Path(), index);
        }
        return PassColorMoveControlPoints[static_cast<size_t>(index)];
    };
    BezierMove& mover = MoverOf(node);
    // Each seat owns two neighbouring entries: seat 1 uses 0 and 1, seat 4 uses 6 and 7. Four
    // seats therefore need eight points, and a shorter list throws just for the seats it does not
    // reach.
    mover.SetCtrlPoints(point(2 * playerIdx - 2), point(2 * playerIdx - 1));
    mover.StartMove(PassColorSpineGoPos, target, kSpineNodeFlight, false);
}

void CardTableMgr::ResetPassColorSpineNodeMoveAnim() {
    // Puts the node at the stored place at once, without a flight, so it is meant to follow a call
    // of `PlayPassColorSpineNodeMoveAnim`.
    Need(PassColorSpineGo, *this, "PassColorSpineGo").GetTransform().SetLocalPosition(PassColorSpineGoPos);
}

void CardTableMgr::DescribeGeometry(Class<CardTableMgr>& type) {
    using M = CardTableMgr;
    type.Static("CalcCardTransform", &M::CalcCardTransform, {0.0f, 0, 0.0f})
        .Doc("A card's place on a hand's fan: x and y in pixels, z its turn in degrees.",
             {"cardIdx", "cardCt", "cardSpaceSet", "cardRangeMax", "radiusSet", "maxShowNum", "bSymmetry", "bRevert",
              "allRiseUpSpace", "riseUpCt", "riseUpRadius"})
        .Static("CalcMidCardTransform", &M::CalcMidCardTransform)
        .Doc("A card's place in the middle row, sized by `DrawColorPivot`: x in pixels, from the row's middle.",
             {"defWidth", "idx", "ct"})
        .Static("CalcHeadCardTransform", &M::CalcHeadCardTransform)
        .Doc("A card's place in the small row at a seat's head: x in pixels, from the row's middle.",
             {"defWidth", "idx", "ct"})
        .Static("GetCatchCardFlyCtrlData",
                [](std::optional<CardBezierFlyCtrlData> directFly2Hand,
                   const std::vector<CardBezierFlyCtrlData>& directFly2HandByAngle,
                   const std::vector<CardBezierFlyCtrlData>& midFly2Hand, Vector3 targetPos,
                   MoveToTableType moveType) -> std::optional<CardBezierFlyCtrlData> {
                    // The optional becomes a pointer, null for nil, and the chosen pointer may
                    // lead into this lambda's own parameters. That is why the result is returned
                    // as a copy.
                    const CardBezierFlyCtrlData* const chosen =
                        GetCatchCardFlyCtrlData(directFly2Hand ? &*directFly2Hand : nullptr, directFly2HandByAngle,
                                                midFly2Hand, targetPos, moveType);
                    if (!chosen) return std::nullopt;
                    return *chosen;
                })
        .Doc(
            "The control points for a draw into a hand at `targetPos`: by angle, the middle's while a forced draw "
            "plays; nil for none.",
            {"directFly2Hand", "directFly2HandByAngle", "midFly2Hand", "targetPos", "moveType"})
        .Static("IsInForceCatchState", &M::IsInForceCatchState)
        .Doc("Whether the draw pile plays a forced draw now.")
        .Static("GetCard2CardPipeScale", &M::GetCard2CardPipeScale)
        .Doc("The size of the pile's top card over the card's own, on each axis.", {"card"})
        .Static("CardRandomMove2Table",
                [](RectTransform& start, RectTransform& end, float duration,
                   std::optional<CardBezierFlyCtrlData> ctrlData, float randomAngle, float fixAngle) {
                    // nil for the control points becomes null, which selects the straight flight.
                    CardRandomMove2Table(start, end, duration, ctrlData ? &*ctrlData : nullptr, randomAngle, fixAngle);
                },
                {0.0f, 0.0f})
        .Doc(
            "Flies a card from the pile to `end` in `duration` seconds, at `fixAngle` degrees, or at random within "
            "`randomAngle`.",
            {"start", "end", "duration", "ctrlData", "randomAngle", "fixAngle"})
        .Static("CardMove2Table", &M::CardMove2Table, {0.0f, 0, false, "", 0})
        .Doc(
            "Flies the card to `end` in `duration` seconds, growing from the pile's size to its own; a mirror card "
            "turns to `cardMirrorType` when it lands, and a jellyfish card takes colour `roomColor`.",
            {"card", "end", "duration", "endAngle", "cardMirrorType", "isShowOtherBack", "iceCreamAnimName",
             "roomColor"})
        .Static("CardMove2EndPos", &M::CardMove2EndPos, {false})
        .Doc(
            "Flies the card along the control points to `end`, offset by `posOffset`, in `duration` seconds; to its "
            "own place with `isZero`.",
            {"card", "end", "posOffset", "duration", "ctrlData", "isZero"})
        .Static("FlyCardPipe2Mid", &M::FlyCardPipe2Mid)
        .Doc("Moves the draw pile to the middle of the table, `offset` pixels up.", {"offset"})
        .Static("FlyCardPipeBack", &M::FlyCardPipeBack)
        .Doc("After `delay` seconds, moves the draw pile back to its place.", {"delay"})
        .Static("InkSkillChangeCard", &M::InkSkillChangeCard, {0, false})
        .Doc("Turns the card into `cardChangeType` and redraws it; 0 leaves it.",
             {"card", "cardChangeType", "isShowOtherBack"})
        .Method("ResetPassColorPivotDefault", &M::ResetPassColorPivotDefault)
        .Doc("Plays the passed colour's clip of rest.")
        .Method("ResetPassColorPivotScale", &M::ResetPassColorPivotScale)
        .Doc("Sets the passed colour back to its own scale.")
        .Method("PlayPassColorPivotMoveAnim", &M::PlayPassColorPivotMoveAnim)
        .Doc("Plays the passed colour's move to a seat: one clip for seat 2, another for the rest.", {"toPlayerSiteId"})
        .Method("PlayPassColorSpineAnim", &M::PlayPassColorSpineAnim)
        .Doc("Plays that animation once on the passed colour's skeleton.", {"spineAnimName"})
        .Method("PlayPassColorSpineNodeMoveAnim", &M::PlayPassColorSpineNodeMoveAnim)
        .Doc(
            "Flies the passed colour's skeleton to the seat's view along its control points. Throws for a seat out of "
            "1 to 4.",
            {"playerIdx"})
        .Method("ResetPassColorSpineNodeMoveAnim", &M::ResetPassColorSpineNodeMoveAnim)
        .Doc("Puts the passed colour's skeleton back where it stood before its flight.");
}

}  // namespace zib
