/*
 * Describes the card table's flight, timing, layout and skill records to a class registry, giving
 * each type a summary and each listed member a name and a line of help text. Each Describe builds
 * its entry as one chain of calls on the Class object it is handed, and the KILN_CLASS lines at
 * the end name the same nine types. Seven types list their data with StoredField, while the two
 * skill records use Field. The only runtime logic here is the indexed read of a flight's control
 * points, which the described Get method also goes through.
 */
#include "table/card_settings.h"

#include "platform/base/error.h"
#include "table/card.h"

namespace zib {

using namespace kiln;

// Returns the point by value, so changing the result leaves `ctrls` as it was.
Vector3 CardBezierFlyCtrlData::operator[](int index) const {
    // The index goes through At rather than a plain subscript, so a bad index ends in the throw
    // that Get's text promises. With the two points of a pair, 0 and 1 are good, and -1 or 2
    // throws.
    return At(ctrls, index);
}

// The order of the chain matters to the reader: each Doc describes the entry just before it, so a
// new member goes in together with its Doc and never between another member and its text. Get is a
// lambda because it gives operator[] a callable name; it adds no check of its own and relies on
// the one in the operator. The list after its text names the parameter `index`.
void CardBezierFlyCtrlData::Describe(Class<CardBezierFlyCtrlData>& type) {
    type.Summary("The two inner control points of a cubic Bezier flight, in the flying card's parent space.")
        .Constructor()
        .Doc("A pair of control points at the origin.")
        .StoredField("ctrls", &CardBezierFlyCtrlData::ctrls)
        .Doc("The two control points: the first near the start, the second near the end.")
        .Method("Get", [](const CardBezierFlyCtrlData& self, int index) { return self[index]; })
        .Doc("Control point `index`, from 0. Throws outside the list.", {"index"});
}

// Pace and path are described apart: PlayCardCurvePoint bends time, while HandPlay2Center and
// MidPlay2Center bend the route. There are three flight times, for a card from the hand, from the
// middle and dragged, but control points only for the first two. The text of MidDiscardTime
// continues that of DiscardTime, so the two entries must stay next to each other in this order.
void CardMoveConfigData::Describe(Class<CardMoveConfigData>& type) {
    type.Summary("The play flight of one kind of card: a hand holds one for number cards and one for function cards.")
        .StoredField("PlayCardCurvePoint", &CardMoveConfigData::PlayCardCurvePoint)
        .Doc("The point that bends the play flight's time curve; (1, 0) for an even pace.")
        .StoredField("DiscardTime", &CardMoveConfigData::DiscardTime)
        .Doc("Seconds that a played card flies from the hand to the pile.")
        .StoredField("MidDiscardTime", &CardMoveConfigData::MidDiscardTime)
        .Doc("Of a card shown in the middle.")
        .StoredField("DragDiscardTime", &CardMoveConfigData::DragDiscardTime)
        .Doc("Seconds that a card dragged onto the table flies to the pile.")
        .StoredField("DiscardSizeTweenEase", &CardMoveConfigData::DiscardSizeTweenEase)
        .Doc("The easing of the card's change of size on its way to the pile.")
        .StoredField("HandPlay2Center", &CardMoveConfigData::HandPlay2Center)
        .Doc("The control points of the flight from the hand to the pile.")
        .StoredField("MidPlay2Center", &CardMoveConfigData::MidPlay2Center)
        .Doc("The control points of the flight from the middle to the pile.");
}

// The turn, the move and the effect each have a wait and a run time. GetAllTime is described as
// covering the move pair alone: with moveWaitTime 0.2 and moveRunTime 0.5 it gives 0.7, however
// long the turn or the effect lasts. Code that must outlast the effect has to take effWaitTime and
// effRunTime into account itself.
void LastCardMoveConfigData::Describe(Class<LastCardMoveConfigData>& type) {
    type.Summary("The flight of a player's last card.")
        .StoredField("animationName", &LastCardMoveConfigData::animationName)
        .Doc("The clip that the last card plays on its way.")
        .StoredField("rotWaitTime", &LastCardMoveConfigData::rotWaitTime)
        .Doc("Seconds before the last card turns.")
        .StoredField("rotRunTime", &LastCardMoveConfigData::rotRunTime)
        .Doc("Seconds that the last card takes to turn to its tilt.")
        .StoredField("moveWaitTime", &LastCardMoveConfigData::moveWaitTime)
        .Doc("Seconds before the last card sets off.")
        .StoredField("moveRunTime", &LastCardMoveConfigData::moveRunTime)
        .Doc("Seconds that the last card takes to move to the pile.")
        .StoredField("effWaitTime", &LastCardMoveConfigData::effWaitTime)
        .Doc("Seconds before the last card's effect starts.")
        .StoredField("effRunTime", &LastCardMoveConfigData::effRunTime)
        .Doc("Seconds that the last card's effect stays before the card is lowered.")
        .StoredField("movCurve", &LastCardMoveConfigData::movCurve)
        .Doc("The easing of the last card's move to the pile.")
        .Method("GetAllTime", &LastCardMoveConfigData::GetAllTime)
        .Doc("Seconds from the last card's start to its landing: its wait and its move.");
}

// The three interval fields work together as a falling series with a floor. As described, an
// Interval_Init of 0.3, an Interval_Decrease of 0.1 and an Interval_Min of 0.15 give gaps of 0.3,
// 0.2, 0.15 and then 0.15 for the rest. MoveTime stays the same for each card, so flights overlap
// whenever the gap is shorter than it.
void DiscardAllMoveConfigData::Describe(Class<DiscardAllMoveConfigData>& type) {
    type.Summary("The flights of a discard-all: the flight time and the gap between cards, which shrinks to its least.")
        .StoredField("MoveTime", &DiscardAllMoveConfigData::MoveTime)
        .Doc("Seconds that each card of a discard-all flies.")
        .StoredField("Interval_Init", &DiscardAllMoveConfigData::Interval_Init)
        .Doc("Seconds between the first card and the second.")
        .StoredField("Interval_Decrease", &DiscardAllMoveConfigData::Interval_Decrease)
        .Doc("Seconds that the gap between two cards shrinks by, card after card.")
        .StoredField("Interval_Min", &DiscardAllMoveConfigData::Interval_Min)
        .Doc("The least gap between two cards, in seconds.");
}

// Each duration comes in a normal and a quick form, chosen by batch size: a batch of 3 uses
// expandTime and crossExpandTime, a batch of 4 the quick pair. tweenTime has no quick form. The
// limit of 4 is written into four of these texts, so a change to it in GetExpandTime or
// GetCrossExpandTime must be carried over here by hand.
void CacthTimeInfo::Describe(Class<CacthTimeInfo>& type) {
    type.Summary("The timing of one kind of draw flight.")
        .StoredField("tweenTime", &CacthTimeInfo::tweenTime)
        .Doc("Seconds that a drawn card takes to fly to its place.")
        .StoredField("expandTime", &CacthTimeInfo::expandTime)
        .Doc("Seconds that the hand takes to make room for a drawn card, in a batch of fewer than 4.")
        .StoredField("crossExpandTime", &CacthTimeInfo::crossExpandTime)
        .Doc("Seconds between one drawn card and the next, in a batch of fewer than 4.")
        .StoredField("quickExpandTime", &CacthTimeInfo::quickExpandTime)
        .Doc("Seconds that the hand takes to make room for a drawn card, in a batch of 4 or more.")
        .StoredField("quickCrossExpandTime", &CacthTimeInfo::quickCrossExpandTime)
        .Doc("Seconds between one drawn card and the next, in a batch of 4 or more.")
        .Method("GetExpandTime", &CacthTimeInfo::GetExpandTime)
        .Doc("`ct` is the number of cards drawn in one batch.", {"ct"})
        .Method("GetCrossExpandTime", &CacthTimeInfo::GetCrossExpandTime)
        .Doc("Seconds between one drawn card and the next, for a batch of `ct` cards.", {"ct"});
}

// IsSymmetry is listed like the rest although the summary excludes it from what a hand copies on a
// flip, so setting it in a preset does not recentre a hand that flips. CardSpace and CardRangeMax
// are angles in degrees while Radius is in pixels; the room between cards on screen therefore
// depends on both CardSpace and Radius. A MaxDisplayNum of 0 turns folding off rather than hiding
// the cards.
void FlipOverData::Describe(Class<FlipOverData>& type) {
    type.Summary("A preset of a hand's layout. A hand copies all but `IsSymmetry` when its cards flip over.")
        .StoredField("IsBack", &FlipOverData::IsBack)
        .Doc("The hand's cards are face down.")
        .StoredField("CardScale", &FlipOverData::CardScale)
        .Doc("The scale of the hand's cards.")
        .StoredField("IsShowCardsNum", &FlipOverData::IsShowCardsNum)
        .Doc("Shows how many cards the hand holds.")
        .StoredField("CardSpace", &FlipOverData::CardSpace)
        .Doc("The room between cards, in degrees of the arc.")
        .StoredField("CardRangeMax", &FlipOverData::CardRangeMax)
        .Doc("The widest arc of the hand, in degrees.")
        .StoredField("Radius", &FlipOverData::Radius)
        .Doc("The radius of the hand's arc, in pixels.")
        .StoredField("MaxDisplayNum", &FlipOverData::MaxDisplayNum)
        .Doc("The most cards shown before a long hand folds; 0 for no limit.")
        .StoredField("IsSymmetry", &FlipOverData::IsSymmetry)
        .Doc("The arc is centred on the hand.")
        .StoredField("IsCardRevertAngle", &FlipOverData::IsCardRevertAngle)
        .Doc("The cards turn the other way along the arc.");
}

// The quoted names repeat the members' spelling exactly, down to the differing capitals of
// StartTimelinePath and EndTimeLinePath. The compiler checks the member pointers but not the
// strings, so a rename has to change both. A nil PlayCardCure is a valid setting, not an error.
void BuffEffectRef::Describe(Class<BuffEffectRef>& type) {
    type.Summary("The table effect of one buff.")
        .StoredField("PlayCardDuration", &BuffEffectRef::PlayCardDuration)
        .Doc("Seconds that a card played through the buff flies to the pile.")
        .StoredField("StartTimelinePath", &BuffEffectRef::StartTimelinePath)
        .Doc("The timeline played when the buff starts.")
        .StoredField("EndTimeLinePath", &BuffEffectRef::EndTimeLinePath)
        .Doc("The timeline played when the buff ends.")
        .StoredField("PlayCardCure", &BuffEffectRef::PlayCardCure)
        .Doc("The easing of the flight of a card played through the buff; nil for a straight one.");
}

// One record serves two skills, so CardType has two readings: the type the card takes or the one
// it had. Code that reads it must know which case it is in. Card may be nil, also in a newly
// constructed record, and needs a test before use.
void OctopusesSkillTimelineInfo::Describe(Class<OctopusesSkillTimelineInfo>& type) {
    type.Summary("A card that an octopus changes or a crab steals.")
        .Constructor()
        .Doc("A record with no card.")
        .Field("Card", &OctopusesSkillTimelineInfo::Card)
        .Doc("The card that the skill acts on; nil when it has none.")
        .Field("PlayerIdx", &OctopusesSkillTimelineInfo::PlayerIdx)
        .Doc("The seat whose card it is.")
        .Field("CardType", &OctopusesSkillTimelineInfo::CardType)
        .Doc("The type that the card takes, or had.")
        .Field("CardUid", &OctopusesSkillTimelineInfo::CardUid)
        .Doc("The card's id in this game.");
}

// The cards are held as two pairs of type and id, and a pair must be filled from the same card.
// FxID differs from the other fields in that the skill's steps produce it while they run; 0 means
// that there is no effect to refer to.
void SeagullSkillTimelineInfo::Describe(Class<SeagullSkillTimelineInfo>& type) {
    type.Summary("The two cards that a seagull adds to a seat, and the effect that the skill's steps make.")
        .Constructor()
        .Doc("A record of no cards.")
        .Field("PlayerIdx", &SeagullSkillTimelineInfo::PlayerIdx)
        .Doc("The seat that the cards go to.")
        .Field("FirCardType", &SeagullSkillTimelineInfo::FirCardType)
        .Doc("The type of the first card added.")
        .Field("FirCardUid", &SeagullSkillTimelineInfo::FirCardUid)
        .Doc("The id of the first card added.")
        .Field("SecCardType", &SeagullSkillTimelineInfo::SecCardType)
        .Doc("The type of the second card added.")
        .Field("SecCardUid", &SeagullSkillTimelineInfo::SecCardUid)
        .Doc("The id of the second card added.")
        .Field("FxID", &SeagullSkillTimelineInfo::FxID)
        .Doc("The id of the effect that the skill's steps made; 0 for none.");
}

// One line for each type with a Describe above, in the same order. A type added to this file
// follows the same pattern, with both a Describe and a line here.
KILN_CLASS(CardBezierFlyCtrlData);
KILN_CLASS(CardMoveConfigData);
KILN_CLASS(LastCardMoveConfigData);
KILN_CLASS(DiscardAllMoveConfigData);
KILN_CLASS(CacthTimeInfo);
KILN_CLASS(FlipOverData);
KILN_CLASS(BuffEffectRef);
KILN_CLASS(OctopusesSkillTimelineInfo);
KILN_CLASS(SeagullSkillTimelineInfo);

}  // namespace zib
