/*
 * Runs one card of the Storm board from scrolling to removal. The shared `StormCardMgr` holds the
 * game state, the scroll speed and the top card; the card asks it on each frame and each tap, and
 * copes with its absence. A tap or a sweep first marks the card taken through `IsClickHide`, then
 * starts a single flight, whose end hands `CardUid` to `DespawnCard`. That flag keeps a sweep from
 * starting a second flight on a card that is already leaving. Sprites are loaded under the card's
 * own handle, so a redraw or its destruction releases them together.
 */
#include "table/storm/storm_card.h"

#include <array>
#include <cmath>

#include "platform/base/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/tween/transform_tweens.h"
#include "resources/resource_manager.h"
#include "table/card_data.h"
#include "table/storm/storm_card_mgr.h"
#include "table/storm/storm_effect.h"
#include "ui/keyed_binders.h"

namespace zib {

using namespace kiln;

namespace {

constexpr float kTopCardFlight = 0.25f;
constexpr int kFlightResolution = 10;
constexpr float kSweepFlight = 0.2f;
// Seconds from the start of the middle effect to the hide animation. With the next wait, the card
// is cleared 1.5 + 0.55 = 2.05 seconds after it arrives.
constexpr float kDiscardAllWait = 1.5f;
constexpr float kDiscardAllHide = 0.55f;

}  // namespace

float StormCard::SweepDelay(int index) {
    const auto fade = static_cast<float>(std::pow(0.9, index));
    return 1 + 0.05f * (static_cast<float>(index) - 1) + 0.1f * fade;
}

void StormCard::OnWake() {
    SetColliderOn(true);
}

// Switches the collider back on after `Take` or a tap switched it off; `IsClickHide` is left as it
// is.
void StormCard::OnEnable() {
    SetColliderOn(true);
}

void StormCard::OnLateUpdate() {
    const Handle<StormCardMgr> manager = StormCardMgr::Instance();
    // Cards scroll in `Play` alone, so changing the manager's state freezes the whole board
    // without telling each card.
    if (!manager || manager->State() != StormState::Play) return;
    Transform& transform = GetTransform();
    Vector3 place = transform.LocalPosition();
    // Scaling by the frame time keeps the speed independent of the frame rate: 200 a second over a
    // 0.02 second frame moves the card by 4.
    place.y += manager->ScrollMoveSpeed() * Time::Delta();
    transform.SetLocalPosition(place);
}

void StormCard::OnDestroy() {
    // The owner key must be the one that `Draw` loads under, or the sprites would stay held and a
    // pending load could finish for a destroyed card.
    ResourceManager::Instance().DestroyOrCancelAllAsset(Owner(Handle<StormCard>(this)));
}

void StormCard::SetTrigger(AnimatorId name) const {
    if (CardAnimator) CardAnimator->SetTrigger(name);
}

void StormCard::ResetTrigger(AnimatorId name) const {
    if (CardAnimator) CardAnimator->ResetTrigger(name);
}

void StormCard::SetColliderOn(bool on) const {
    if (const Handle<BoxCollider2D> collider = GetComponent<BoxCollider2D>()) collider->SetEnabled(on);
}

void StormCard::Take() {
    IsClickHide = true;
    SetColliderOn(false);
}

void StormCard::PlayRotateTrigger() const {
    // A trigger stays set until the animator uses it, so a leftover `Idle` could pull the card out
    // of its rotation. Cards right of the world's centre turn one way; those at x = 0 or left of
    // it turn the other.
    ResetTrigger(Idle);
    SetTrigger(GetTransform().Position().x > 0 ? RotateMove02 : RotateMove);
}

void StormCard::OnClick() {
    const Handle<StormCardMgr> manager = StormCardMgr::Instance();
    if (!manager || (manager->State() != StormState::Play && manager->State() != StormState::Guide)) return;
    // The manager decides whether the card may cover the top one. On a refusal the card only shows
    // the mistake and can still be tapped.
    if (!manager->TryCoverTopCard(CardType, GetTransform().Position())) {
        SetTrigger(MistakeFeedBack);
        return;
    }
    // Set before `DoLastCardCheck`, so the card already counts as taken while the manager checks.
    IsClickHide = true;
    manager->DoLastCardCheck();
    SetColliderOn(false);
    if (CardType == StormCardMgr::kDiscardAllType) {
        DiscardAllNumCardEffect();
    } else {
        FlyOntoTopCard();
    }
}

// Relies on `OnClick` having found a manager, as it uses the instance without a test.
void StormCard::FlyOntoTopCard() {
    StormCardMgr& manager = *StormCardMgr::Instance();
    Transform& transform = GetTransform();
    transform.SetParent(manager.TopTitlePanelTrans, true);
    const Vector3 from = transform.Position();
    // With no top card front the path leads back to the start, but the flight still completes and
    // the card is still despawned.
    const Vector3 to = manager.FirstCardFront ? manager.FirstCardFront->GetTransform().Position() : from;
    const Vector3 middle = (from + to) / 2.0f;
    // The bend scales the midpoint about the world's origin, not about the line of flight. From
    // (200, -300) to (0, 500) the midpoint is (100, 100), so the bend is (100 * `m_OffsetX`, 100 /
    // `m_OffsetY`); a midpoint at x = 0 gets no sideways bend.
    const Vector3 bend(middle.x * m_OffsetX, middle.y / m_OffsetY, 0);
    const auto landed = [](StormCard& card) {
        const Handle<StormCardMgr> owner = StormCardMgr::Instance();
        if (!owner) return;
        // The top card's look changes on landing, although the manager accepted the card at the
        // tap.
        owner->UpdateViewTopCard();
        owner->DespawnCard(card.CardUid, false, false);
    };
    const std::array path{bend, to};
    m_Flight = TweenPath(transform, path, kTopCardFlight, PathType::CatmullRom, kFlightResolution)
                   .SetEase(Ease::Linear)
                   .OnComplete(Bind(this, landed));
    PlayRotateTrigger();
}

void StormCard::DiscardAllNumCardEffect() {
    StormCardMgr& manager = *StormCardMgr::Instance();
    // Stops the scrolling and makes `OnClick` ignore taps on other cards. This class never sets
    // the state back to `Play`.
    manager.ChangeToState(StormState::Pause);
    Transform& transform = GetTransform();
    transform.SetAsLastSibling();
    const Vector3 middle =
        manager.MiddleDiscardAllTrans ? manager.MiddleDiscardAllTrans->Position() : transform.Position();
    const auto arrived = [](StormCard& card) {
        const Handle<StormCardMgr> owner = StormCardMgr::Instance();
        if (owner && owner->_StormEffect) owner->_StormEffect->PlayCardEffect(StormCardMgr::kDiscardAllType);
        // The card is passed as a parameter, not captured: the lambda object is gone after the
        // first suspension, while the coroutine frame keeps its parameters.
        card.StartRoutine([](StormCard& self) -> Routine {
            co_await Seconds(kDiscardAllWait);
            self.ResetTrigger(Idle);
            self.SetTrigger(SkillHide);
            co_await Seconds(kDiscardAllHide);
            self.Clear();
        }(card));
    };
    m_Flight = TweenPosition(transform, middle, kSweepFlight).SetEase(Ease::Linear).OnComplete(Bind(this, arrived));
}

void StormCard::DoFlyToMiddleEffect(int index) {
    if (IsClickHide) return;
    // Taken at once, though the flight starts over a second later, so the card cannot be tapped
    // while it waits its turn.
    Take();
    ResetTrigger(Idle);
    SetTrigger(GetTransform().Position().x > 0 ? SkillRotate02 : SkillRotate01);
    StartRoutine(SweepTo(true, SweepDelay(index)));
}

void StormCard::DoFlyToBottomEffect(int index) {
    if (IsClickHide) return;
    Take();
    ResetTrigger(Idle);
    StartRoutine(SweepTo(false, SweepDelay(index)));
}

Routine StormCard::SweepTo(bool toMiddle, float delay) {
    co_await Seconds(delay);
    const Handle<StormCardMgr> manager = StormCardMgr::Instance();
    if (!manager) co_return;
    Transform& transform = GetTransform();
    // Read after the wait, since the board may have scrolled meanwhile. A missing anchor leaves
    // the target at the card's own place, so the tween still ends in `Clear`. The downward sweep
    // replaces y alone, and the card drops straight down.
    Vector3 target = transform.Position();
    if (toMiddle && manager->MiddleDiscardAllTrans) target = manager->MiddleDiscardAllTrans->Position();
    if (!toMiddle && manager->PropDiscardAllTrans) target.y = manager->PropDiscardAllTrans->Position().y;
    m_Flight =
        TweenPosition(transform, target, kSweepFlight).SetEase(Ease::Linear).OnComplete(Bind(this, [](StormCard& card) {
            card.Clear();
        }));
    PlayRotateTrigger();
}

void StormCard::Clear() {
    if (const Handle<StormCardMgr> manager = StormCardMgr::Instance()) manager->DespawnCard(CardUid, false, false);
}

void StormCard::ChangeCurCardState() {
    // Recorded even without a manager. The stage line and speed travel with the card, so the board
    // changes pace when a card of the new stage appears.
    IsShow = true;
    const Handle<StormCardMgr> manager = StormCardMgr::Instance();
    if (!manager) return;
    manager->ChangeCurStageLine(StageLine);
    manager->ChangeMoveSpeed(StageVec, StageNum, StageChangeTime, false);
}

void StormCard::UpdateCardPos(Vector3 pos) {
    GetTransform().SetLocalPosition(pos);
}

void StormCard::DrawRes(const std::string& frontRes, const std::string& funcRes, const std::string& cornerRes) {
    const Handle<StormCardMgr> manager = StormCardMgr::Instance();
    const std::string prefix = manager ? manager->CardUsePrefix : std::string();
    const auto use = [&](const std::string& res) { return CardResHelper::GetUseCardRes(res, prefix); };
    Draw({.frontRes = frontRes,
          .funcRes = funcRes,
          .cornerRes = cornerRes,
          .frontUse = use(frontRes),
          .funcUse = use(funcRes),
          .cornerUse = use(cornerRes)});
}

void StormCard::Draw(const StormCardFaces& faces) {
    const Owner owner(Handle<StormCard>(this));
    // Comes before the new loads, because a late sprite of the former face could otherwise land on
    // top of the new one.
    ResourceManager::Instance().DestroyOrCancelAllAsset(owner);
    const auto draw = [&](const Handle<Image>& image, const std::string& res, const std::string& path) {
        // The plain name decides whether a face is drawn, while the resolved path is what gets
        // loaded. An empty name leaves the image untouched.
        if (image && !res.empty()) KeyedBinders::LoadSprite(*image, path, owner);
    };
    draw(FrontImg, faces.frontRes, faces.frontUse);
    draw(FuncImg, faces.funcRes, faces.funcUse);
    draw(CornerImg, faces.cornerRes, faces.cornerUse);
}

void StormCard::ChangeCardType(int cardType) {
    if (const Handle<StormCardMgr> manager = StormCardMgr::Instance()) {
        Draw(manager->FacesOf(cardType));
    } else {
        std::string funcRes, frontRes, cornerRes;
        // This helper fills the sign before the front, whereas `DrawRes` takes the front first.
        // All are strings, so a swap would compile unnoticed.
        CardResHelper::GetCardFrontRes(cardType, funcRes, frontRes);
        CardResHelper::GetCardCornerRes(cardType, false, cornerRes);
        DrawRes(frontRes, funcRes, cornerRes);
    }
    // From here on a tap is judged by the new type; drawing worked from the argument and does not
    // read this field.
    CardType = cardType;
}

void StormCard::ShowHintTipAnim() {
    SetTrigger(Hint);
}

void StormCard::ShowIdleAnim() {
    SetTrigger(Idle);
}

void StormCard::Describe(Class<StormCard>& type) {
    using C = StormCard;
    type.Summary(
            "One card of the Storm board. It scrolls with the board, is marked shown when it crosses the show line, "
            "takes the player's tap, and clears itself by one of four flights: onto the top card after a good tap, "
            "into the middle after a tap on the discard-all card, and into the middle or down to the bottom when the "
            "board is swept. Each flight ends with the manager's `DespawnCard`. Its collider goes off once it is "
            "taken, so it meets no trigger line and takes no tap after that.")
        .Constant("m_OffsetX", m_OffsetX)
        .Doc("How much the flight onto the top card bends sideways: the midpoint's x is multiplied by it.")
        .Constant("m_OffsetY", m_OffsetY)
        .Doc("How much the flight onto the top card bends down: the midpoint's y is divided by it.")
        .StoredField("FrontImg", &C::FrontImg)
        .Doc("The card's front image.")
        .StoredField("FuncImg", &C::FuncImg)
        .Doc("The card's sign image.")
        .StoredField("CornerImg", &C::CornerImg)
        .Doc("The card's corner image.")
        .StoredField("CardAnimator", &C::CardAnimator)
        .Doc("The card's animator: its hint, rest, mistake and flights.")
        .Field("CardType", &C::CardType)
        .Doc("The card's type.")
        .Field("CardUid", &C::CardUid)
        .Doc("The card's id in this game, counted from 1.")
        .Field("StageVec", &C::StageVec)
        .Doc("The speed, in pixels a second, that the card's stage scrolls at once the card is shown.")
        .Field("StageChangeTime", &C::StageChangeTime)
        .Doc("Seconds.")
        .Field("StageNum", &C::StageNum)
        .Doc("The stage that the card belongs to.")
        .Field("StageLine", &C::StageLine)
        .Doc("The stage line that the card belongs to; it comes into view with the card.")
        .Field("IsClickHide", &C::IsClickHide)
        .Doc("Taken, by a tap or a sweep; never cleared.")
        .Field("IsShow", &C::IsShow)
        .Doc("Whether the card has crossed the show line.")
        .Method("OnClick", &C::OnClick)
        .Doc("The tap, which the card template's click control calls.")
        .Method("ChangeCurCardState", &C::ChangeCurCardState)
        .Doc("It has crossed the show line.")
        .Method("UpdateCardPos", &C::UpdateCardPos)
        .Doc("Puts the card at that local position on the board.", {"pos"})
        .Method("DrawRes", &C::DrawRes)
        .Doc("Gives back the card's sprites, then loads the three named ones.", {"frontRes", "funcRes", "cornerRes"})
        .Method("ChangeCardType", &C::ChangeCardType)
        .Doc("Turns the card into `cardType` and draws its faces.", {"cardType"})
        .Method("DiscardAllNumCardEffect", &C::DiscardAllNumCardEffect)
        .Doc("Pauses the game and flies the discard-all card to the middle, where it plays and clears itself.")
        .Method("DoFlyToMiddleEffect", &C::DoFlyToMiddleEffect)
        .Doc("`index` counts from 1 in the sweep's order.", {"index"})
        .Method("DoFlyToBottomEffect", &C::DoFlyToBottomEffect)
        .Doc("Takes the card and, after its turn in the sweep, flies it down off the board; `index` counts from 1.",
             {"index"})
        .Method("ShowHintTipAnim", &C::ShowHintTipAnim)
        .Doc("Plays the hint on the card.")
        .Method("ShowIdleAnim", &C::ShowIdleAnim)
        .Doc("Puts the card back at rest.");
}

// Names the base class too, unlike the plain replay structs, because the card is a scene
// component.
KILN_CLASS(StormCard, Behaviour);

}  // namespace zib
