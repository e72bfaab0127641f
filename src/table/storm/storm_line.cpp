/*
 * Scrolls the captions of a Storm course and turns contacts with its trigger lines into calls on
 * cards, captions and the card manager. The enter handlers pass the other collider through
 * UntakenCardOf, so a taken card sets nothing off. The warning line alone remembers who is inside;
 * the others react to each contact and forget it. The manager is fetched and tested at every use,
 * because these components may run while there is none.
 */
#include "table/storm/storm_line.h"

#include <algorithm>

#include "platform/animation/animation.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "table/storm/storm_card.h"
#include "table/storm/storm_card_mgr.h"
#include "widgets/animation/animation_helper.h"
#include "widgets/text/ui_text.h"

namespace zib {

using namespace kiln;

void StormLine::OnWake() {
    if (const Handle<BoxCollider2D> collider = GetComponent<BoxCollider2D>()) collider->SetEnabled(true);
}

// Repeats what OnWake does, so a line whose collider was switched off can meet the show line's
// trigger again after it is re-enabled.
void StormLine::OnEnable() {
    if (const Handle<BoxCollider2D> collider = GetComponent<BoxCollider2D>()) collider->SetEnabled(true);
}

void StormLine::OnLateUpdate() {
    const Handle<StormCardMgr> manager = StormCardMgr::Instance();
    // Outside the Play state the line stays where it is, so the captions halt whenever the manager
    // leaves that state.
    if (!manager || manager->State() != StormState::Play) return;
    Transform& transform = GetTransform();
    Vector3 place = transform.LocalPosition();
    // Scaling by the frame time keeps the speed independent of the frame rate: at a speed of 200
    // and a frame of 0.02 seconds the line rises by 4. A negative speed moves it down.
    place.y += manager->ScrollMoveSpeed() * Time::Delta();
    transform.SetLocalPosition(place);
}

void StormLine::UpdateTips(const std::string& tips) {
    if (TipsText) TipsText->SetText(tips);
}

void StormLine::UpdatePos(Vector3 pos) {
    GetTransform().SetLocalPosition(pos);
}

void StormLine::ShowTipsAnim() {
    // Activated first, so that the clip starts on an object that is already showing.
    GetGameObject().SetActive(true);
    if (TipsAnim) AnimationHelper::PlayAnimation(*TipsAnim, EnterAnimName, true);
}

void StormLine::ShowEnterAnim() {
    ShowTipsAnim();
    const Handle<StormCardMgr> manager = StormCardMgr::Instance();
    // The wild-rule check follows the entry clip only when GuaranteeType is 2; with any other
    // value, or without a manager, the method does no more than ShowTipsAnim.
    if (manager && manager->GuaranteeType == 2) manager->DoWildRuleCheck();
}

// A collider without a card and a card already taken both give null, so callers need a single
// test.
Handle<StormCard> UntakenCardOf(BoxCollider2D& collider) {
    const Handle<StormCard> card = collider.GetComponent<StormCard>();
    return card && !card->IsClickHide ? card : nullptr;
}

void StormShowLineTrigger::OnTriggerEnter2D(BoxCollider2D& other) {
    // The other collider may be on a card and on a stage line at once; each is told.
    const Handle<GameObject> object(&other.GetGameObject());
    // The object's handle is taken before this call and tested after it, so an object that is
    // destroyed while its card changes state is not asked for a line.
    if (const Handle<StormCard> card = UntakenCardOf(other)) card->ChangeCurCardState();
    if (!object) return;
    if (const Handle<StormLine> line = object->GetComponent<StormLine>()) line->ShowEnterAnim();
}

void StormWarningLineTrigger::OnTriggerEnter2D(BoxCollider2D& other) {
    const Handle<StormCard> card = UntakenCardOf(other);
    if (!card) return;
    // A card that enters again, or through a second collider, must count once, or
    // TirggerWarningNum would be too high.
    if (std::ranges::find(m_Inside, card) == m_Inside.end()) m_Inside.push_back(card);
    Refresh();
}

void StormWarningLineTrigger::OnTriggerExit2D(BoxCollider2D& other) {
    // Asks for the card directly, not through UntakenCardOf, so that a card taken while inside is
    // found and removed too.
    const Handle<StormCard> card = other.GetComponent<StormCard>();
    if (card) std::erase(m_Inside, card);
    Refresh();
}

// Drops stale cards before counting, so both the number and the warning come from the same cleaned
// list. With two cards inside and one taken, the next refresh gives 1 and the warning stays on;
// when the other leaves, it gives 0 and the warning goes off. The manager is told on each refresh,
// even when nothing changed.
void StormWarningLineTrigger::Refresh() {
    // A card that was taken or destroyed while inside leaves too; as its collider goes off it also says so.
    std::erase_if(m_Inside, [](const Handle<StormCard>& card) { return !card || card->IsClickHide; });
    TirggerWarningNum = static_cast<int>(m_Inside.size());
    if (const Handle<StormCardMgr> manager = StormCardMgr::Instance()) manager->SetWarningState(!m_Inside.empty());
}

void StormLoseLineTrigger::OnTriggerEnter2D(BoxCollider2D& other) {
    if (!UntakenCardOf(other)) return;
    // Only asks for the check; what follows from it is decided in the manager.
    if (const Handle<StormCardMgr> manager = StormCardMgr::Instance()) manager->CheckLose();
}

void StormGuideLineTrigger::OnTriggerEnter2D(BoxCollider2D& other) {
    const Handle<StormCard> card = UntakenCardOf(other);
    if (!card) return;
    // Nothing is remembered here, so a card that enters twice asks for its guide twice.
    if (const Handle<StormCardMgr> manager = StormCardMgr::Instance()) manager->TriggerGuideType(card->CardType);
}

void StormLine::Describe(Class<StormLine>& type) {
    type.Summary(
            "The caption that scrolls between two stages of a Storm course, and plays its entry clip at the show line.")
        .StoredField("TipsText", &StormLine::TipsText)
        .Doc("The line's caption.")
        .StoredField("TipsAnim", &StormLine::TipsAnim)
        .Doc("Plays the line's entry clip.")
        .StoredField("EnterAnimName", &StormLine::EnterAnimName)
        .Doc("The name of the line's entry clip.")
        .Method("UpdateTips", &StormLine::UpdateTips)
        .Doc("Sets the line's caption.", {"tips"})
        .Method("UpdatePos", &StormLine::UpdatePos)
        .Doc("Puts the line at that local position on the board.", {"pos"})
        .Method("ShowTipsAnim", &StormLine::ShowTipsAnim)
        .Doc("Shows the line and plays its entry clip from the start.")
        .Method("ShowEnterAnim", &StormLine::ShowEnterAnim)
        .Doc("The same, then the manager's guarantee check.");
}

void StormShowLineTrigger::Describe(Class<StormShowLineTrigger>& type) {
    type.Summary("Where a card is shown and starts its stage, and a stage line plays its entry.");
}

void StormWarningLineTrigger::Describe(Class<StormWarningLineTrigger>& type) {
    type.Summary(
            "Shows the manager's warning while an untaken card is inside it: a card leaves the set when it goes out, "
            "is taken, or is switched off or destroyed.")
        .Property("TirggerWarningNum", [](const StormWarningLineTrigger& line) { return line.TirggerWarningNum; })
        .Doc("How many untaken cards are inside the warning line.");
}

void StormLoseLineTrigger::Describe(Class<StormLoseLineTrigger>& type) {
    type.Summary("An untaken card that reaches it loses the game.");
}

void StormGuideLineTrigger::Describe(Class<StormGuideLineTrigger>& type) {
    type.Summary("Asks the scripts for the guide of each untaken card that reaches it.");
}

KILN_CLASS(StormLine, Behaviour);
KILN_CLASS(StormShowLineTrigger, Behaviour);
KILN_CLASS(StormWarningLineTrigger, Behaviour);
KILN_CLASS(StormLoseLineTrigger, Behaviour);
KILN_CLASS(StormGuideLineTrigger, Behaviour);

}  // namespace zib
