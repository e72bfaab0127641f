/*
 * Shows and removes the effects on one seat's portrait and hands out the seat's anchors. A public
 * call loads an effect through Show and keeps the returned id in a handler field; Unload empties
 * that field and releases the effect, so a handler of 0 means nothing is shown. The outcome of a
 * challenge adds a one-shot tick that later removes the be-challenged effect, and removing that
 * effect by hand cancels the tick. OnWake fetches the RectTransform that LeavePlay and
 * GetPlayerRect use, and a static map finds a view by its seat once RegistPlayerview has run.
 */
#include "table/player_view.h"

#include "core/config/build_config.h"
#include "core/log/debugger.h"
#include "core/tasks/tick_mgr.h"
#include "effects/fx/fx_effect_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "resources/resource_manager.h"
#include "table/template_fields.h"

namespace zib {

using namespace kiln;

namespace {

// Applied to the declared-Zib effect alone: the be-challenged effect shares the same pivot but is
// shown without an offset.
const Vector3 kZibStateOffset{37, -57, 0};

}  // namespace

Handle<PlayerView> PlayerView::GetPlayerViewBySiteId(int site) {
    // A lookup that adds nothing to the map, where operator[] would leave an empty entry for an
    // unknown seat.
    const auto* const found = FindIn(playerViewList, site);
    return found ? *found : nullptr;
}

void PlayerView::RegistPlayerview(int siteIdx) {
    // A second view registered under the same number replaces the first.
    playerViewList[siteIdx] = this;
}

void PlayerView::InitView() {
    _rtSelf = GetTransform().GetGameObject().FindRectTransform();
}

// The id returned here is what the caller must keep and later give to Unload. `operation` serves
// the error text and nothing else.
int PlayerView::Show(const char* operation, const std::string& path, const Handle<GameObject>& pivot, Vector3 offset) {
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    if (id == 0) {
        Debugger::LogErrorFormat("[{0}] Error: GetNewInstanceId Fail!", operation);
        return 0;
    }
    return effects.LoadFX(id, path, Value(pivot), offset, Vector3(), Vector3(1), LayerDefine::UIFX);
}

void PlayerView::Unload(int& handler) {
    // The handler is zeroed before the effect is unloaded, so a repeated call finds 0 and does
    // nothing.
    if (const int id = std::exchange(handler, 0); id != 0) FXEffectManager::Instance().UnloadFX(id);
}

void PlayerView::BeginCountDown() {
    // The old effect has to go first: overwriting the handler would lose its id, and nothing could
    // unload it afterwards.
    ClearCountDownFx();
    _countDownFxHandler = Show("BeginCountDown", CountDownFxPath, CountDownFxPivot, Vector3());
}

void PlayerView::ClearCountDownFx() {
    Unload(_countDownFxHandler);
}

void PlayerView::EnterZibState() {
    LeaveZibState();
    // A new call ends an earlier challenge, along with the pending tick that would have removed
    // its effect.
    RemoveChallengeZibFx();
    _zibStateFxHandler = Show("EnterZibState", ZibStateFxPath, ZibStateFxPivot, kZibStateOffset);
}

void PlayerView::LeaveZibState() {
    Unload(_zibStateFxHandler);
}

void PlayerView::EnterBeChallengeZib() {
    // The declared-Zib effect is left alone, so both effects can be shown at once and IsZibStated
    // stays true during a challenge.
    RemoveChallengeZibFx();
    _beChallengeZibFxHandler = Show("EnterBeChallengeZib", BeChallengeZibFxPath, ZibStateFxPivot, Vector3());
}

void PlayerView::SetBeChallengeZibAnim(const std::string& triggerName) {
    // Without a be-challenged effect there is nothing to animate or to remove later, so no tick is
    // registered either.
    if (_beChallengeZibFxHandler == 0) return;
    const Ref<FXInstance> record = FXEffectManager::Instance().GetFXInstance(_beChallengeZibFxHandler);
    // With no record or no object the outcome is not played, and a tick that is already pending
    // keeps its time.
    if (!record || !record->FXObject) return;
    // A missing pivot or animator skips just the trigger; the removal below is still scheduled, so
    // the effect does not stay.
    if (const Handle<GameObject> pivot = record->FXObject->FindChild("Pivot")) {
        if (const Handle<Animator> animator = pivot->GetComponent<Animator>()) animator->SetTrigger(triggerName);
    }
    // The tick of an earlier outcome would remove this effect too early.
    CancelChallengeTick();
    // The time runs from the latest outcome: with one at 0 ms and another at 1000 ms, the first
    // tick is cancelled and the effect goes at 4000 ms, not at 3000.
    m_ChallengeTick = TickMgr::RegisterTick(Bind(this, &PlayerView::_clearAllChallengeZibFx), CHALLENGE_OUTCOME_TIME,
                                            EnumTickType::Once);
}

void PlayerView::RemoveChallengeZibFx() {
    // Cancelled along with the effect, because a tick left running would remove the effect of a
    // later challenge.
    CancelChallengeTick();
    Unload(_beChallengeZibFxHandler);
}

void PlayerView::_clearAllChallengeZibFx(int /*tickId*/) {
    // `m_ChallengeTick` still holds the id of the tick that is firing, so this call also
    // unregisters it and brings the field back to 0.
    RemoveChallengeZibFx();
}

void PlayerView::CancelChallengeTick() {
    if (const int tick = std::exchange(m_ChallengeTick, 0); tick != 0) TickMgr::UnRegisterTick(tick);
}

// Releases whatever the resource manager holds for these two pivots, which goes beyond the effects
// whose ids this view keeps. Either pivot may be unset and is then skipped.
void PlayerView::_clearFxOwner() {
    ResourceManager& resources = ResourceManager::Instance();
    if (ZibStateFxPivot) resources.DestroyOrCancelAllAsset(Value(ZibStateFxPivot));
    if (IceCreamEndPointPivot) resources.DestroyOrCancelAllAsset(Value(IceCreamEndPointPivot));
}

void PlayerView::LeavePlay() {
    // The view's own effects are unloaded by id first, so their handlers are 0 before the pivots
    // are cleared at the end.
    ClearCountDownFx();
    LeaveZibState();
    RemoveChallengeZibFx();
    GetTransform().SetLocalScale(Vector3(1));
    // Tolerates a view without a RectTransform, whereas GetPlayerRect demands one.
    if (_rtSelf) _rtSelf->SetAnchoredPosition({});
    _clearFxOwner();
}

// Two opposite corners are taken to world space and subtracted. A rect with x -50 and width 100,
// on a view at world x 300 with scale 2, gives corners at 200 and 400, so x is 200 and the width
// 200.
Vector4 PlayerView::GetPlayerRect() const {
    // Need has to come first, since the lines below use `_rtSelf` without a check of their own.
    const Rect r = Need(_rtSelf, *this, "_rtSelf").GetRect();
    const Vector3 p = _rtSelf->TransformPoint({r.x, r.y, 0});
    const Vector3 q = _rtSelf->TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {p.x, p.y, q.x - p.x, q.y - p.y};
}

void PlayerView::OnDestroy() {
    // The pending tick is bound to this view, so it is withdrawn before the view is gone. The
    // effects are not unloaded here; LeavePlay does that.
    CancelChallengeTick();
}

void PlayerView::Describe(Class<PlayerView>& type) {
    type.Summary(
            "The portrait area of one seat: the turn countdown, the declared-Zib and the be-challenged effects, and "
            "the anchors where the rest of the table puts effects for the seat. Views register under their seat "
            "number; seat 1 is the local player. Each effect is shown (its id is not 0) or not, and showing one "
            "replaces the one before.")
        .Static("GetPlayerViewBySiteId", &PlayerView::GetPlayerViewBySiteId)
        .Doc("Nil for a seat that is not registered.", {"site"})
        .StoredField("NormalSize", &PlayerView::NormalSize)
        .Doc("The view's size at rest.")
        .StoredField("PopoDirection", &PlayerView::PopoDirection)
        .Doc("Which way the seat's speech bubble points.")
        .StoredField("SiteId", &PlayerView::SiteId)
        .Doc("The seat, from 1.")
        .StoredField("CountDownFxPath", &PlayerView::CountDownFxPath)
        .Doc("The turn marker's effect.")
        .StoredField("ZibStateFxPath", &PlayerView::ZibStateFxPath)
        .Doc("The effect of a seat that has called its last card.")
        .StoredField("BeChallengeZibFxPath", &PlayerView::BeChallengeZibFxPath)
        .Doc("The effect of a seat whose last-card call is challenged.")
        .StoredField("CountDownFxPivot", &PlayerView::CountDownFxPivot)
        .Doc("Where the turn marker shows.")
        .StoredField("ZibStateFxPivot", &PlayerView::ZibStateFxPivot)
        .Doc("Where that effect shows.")
        .StoredField("EmojiPivot", &PlayerView::EmojiPivot)
        .Doc("Where the seat's emoji show.")
        .StoredField("IceCreamEndPointPivot", &PlayerView::IceCreamEndPointPivot)
        .Doc("Where the ice cream's flight ends.")
        .StoredField("InteractiveSendPivot", &PlayerView::InteractiveSendPivot)
        .Doc("Where the effects that this seat sends start.")
        .StoredField("InteractiveReceivePivot", &PlayerView::InteractiveReceivePivot)
        .Doc("Where the effects sent to this seat land.")
        .StoredField("BossSkillPivot", &PlayerView::BossSkillPivot)
        .Doc("Where a boss's skill shows.")
        .StoredField("PassColorSpinePosPivot", &PlayerView::PassColorSpinePosPivot)
        .Doc("Where the passed colour's skeleton stands.")
        .StoredField("PassColorCardPivot", &PlayerView::PassColorCardPivot)
        .Doc("Where a passed colour card goes.")
        .Method("RegistPlayerview", &PlayerView::RegistPlayerview)
        .Doc("Leaves `SiteId` as it is.", {"siteIdx"})
        .Method("InitView", &PlayerView::InitView)
        .Doc("Sets the view up for a new game.")
        .Method("BeginCountDown", &PlayerView::BeginCountDown)
        .Doc("Gives the seat the turn marker.")
        .Method("TurnLeave", &PlayerView::TurnLeave)
        .Doc("Takes the turn marker away.")
        .Method("ClearCountDownFx", &PlayerView::ClearCountDownFx)
        .Doc("Unloads the turn marker.")
        .Method("IsZibStated", &PlayerView::IsZibStated)
        .Doc("True while the seat shows its last-card call.")
        .Method("EnterZibState", &PlayerView::EnterZibState)
        .Doc("Also removes the be-challenged effect.")
        .Method("LeaveZibState", &PlayerView::LeaveZibState)
        .Doc("Takes that away.")
        .Method("EnterBeChallengeZib", &PlayerView::EnterBeChallengeZib)
        .Doc("Shows that the seat's last-card call is challenged.")
        .Method("SetBeChallengeZibAnim", &PlayerView::SetBeChallengeZibAnim)
        .Doc("Plays the outcome on the be-challenged effect, and removes that effect 3 s later.", {"triggerName"})
        .Method("RemoveChallengeZibFx", &PlayerView::RemoveChallengeZibFx)
        .Doc("Takes the challenge away.")
        .Method("GetZibStateFxPivot", &PlayerView::GetZibStateFxPivot)
        .Doc("Where the seat's last-card call shows, `ZibStateFxPivot`; nil when the template has none.")
        .Method("GetEmojiPivot", &PlayerView::GetEmojiPivot)
        .Doc("Where the seat's emoji show, `EmojiPivot`; nil when the template has none.")
        .Method("GetIceCreamEndPointPivot", &PlayerView::GetIceCreamEndPointPivot)
        .Doc("Where the ice cream's flight to the seat ends; nil when the template has none.")
        .Method("GetBossSkillPivot", &PlayerView::GetBossSkillPivot)
        .Doc("Where a boss's skill shows for the seat, `BossSkillPivot`; nil when the template has none.")
        .Method("LeavePlay", &PlayerView::LeavePlay)
        .Doc("Ends the seat's part in the game.")
        .Method("GetPlayerRect", &PlayerView::GetPlayerRect)
        .Doc("The view's area in the world: x, y, width and height.");
}

KILN_ENUM(PlayerView::AnimationState, eSit, eTurn2Play);
KILN_ENUM_SUMMARY(PlayerView::AnimationState,
                  "The seat's head animation; declared for the scripts, the view reads none.",
                  "eSit: Sitting, waiting for its turn.", "eTurn2Play: Its turn has come, and it plays.");
KILN_CLASS(PlayerView, Behaviour);

}  // namespace zib
