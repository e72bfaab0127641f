/*
 * Raises the player's own entry in a ranking list in two calls, one that prepares the scene and
 * one that plays the move. SetRankUpCfg stores the ranks, the move type and the rows.
 * OnShowRankUpPrepare then puts the entry on its start row, and ShowRankUpEffect compares the
 * ranks and starts the PlayEffect routine, which waits between its stages. OnEnable wipes the
 * configuration, so it has to be set after the component is enabled. The callbacks from
 * SetCallback outlive that wipe and stay until OnDestroy or the next SetCallback.
 */
#include "table/lobby/rank_up_helper.h"

#include "platform/animation/animation.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

namespace zib {

using namespace kiln;

namespace {

constexpr std::string_view kLiftClip = "MyRankContent_Qi";
constexpr std::string_view kLandingClip = "MyRankContent_Luo";

// An Action that was not set is skipped, so a caller may leave out the stages it does not need.
void Invoke(const Action& action) {
    if (action) action();
}

}  // namespace

void RankUpHelper::OnEnable() {
    ClearConfig();
}

void RankUpHelper::OnStart() {
    if (MyContentInfo) m_Animation = MyContentInfo->GetComponent<Animation>();
}

void RankUpHelper::OnDestroy() {
    ClearConfig();
    _onPlayPrepare = {};
    _onPlayStart = {};
    _onPlayEnd = {};
}

// Equal ranks mean no rise, so after this ShowRankUpEffect returns at its first test (-1 >= -1).
void RankUpHelper::ClearConfig() {
    _beforeRankIdx = -1;
    _myRankIdx = -1;
    _rankUpMoveType = kNotConfigured;
    _hadSetRankUpCfg = false;
}

// Stores the values unchecked; the checks come in the two show methods. A smaller rank is better,
// so 8 to 5 is a rise.
void RankUpHelper::SetRankUpCfg(int32_t beforeRankIdx, int32_t myRankIdx, int32_t rankUpMoveType,
                                Handle<GameObject> targetObj, Handle<GameObject> startObj) {
    _beforeRankIdx = beforeRankIdx;
    _myRankIdx = myRankIdx;
    _rankUpMoveType = rankUpMoveType;
    m_TargetObj = std::move(targetObj);
    m_StartObj = std::move(startObj);
    _hadSetRankUpCfg = true;
}

void RankUpHelper::SetCallback(Action onPlayPrepare, Action onPlayStart, Action onPlayEnd) {
    _onPlayPrepare = std::move(onPlayPrepare);
    _onPlayStart = std::move(onPlayStart);
    _onPlayEnd = std::move(onPlayEnd);
}

void RankUpHelper::OnShowRankUpPrepare() {
    if (!_hadSetRankUpCfg) {
        Log::Error("NotSetRankUpCfg, Check It!");
        return;
    }
    // Both rows are tested before anything changes, so a failed call leaves the target row visible
    // and onPlayPrepare uncalled.
    if (_rankUpMoveType == static_cast<int32_t>(EnumRankUpMoveType::eInScroll)) {
        if (!m_StartObj || !m_TargetObj) {
            Log::Error("a move inside the list needs its start row ({0}) and its target row ({1})",
                       m_StartObj ? m_StartObj->Name() : "none", m_TargetObj ? m_TargetObj->Name() : "none");
            return;
        }
        // The hidden row keeps its transform, from which GetPosByDiffParent later reads the goal.
        // No method of this class shows the row again.
        m_TargetObj->SetActive(false);
    }
    // World positions are used because the entry and the row may have different parents.
    if (MyContentInfo && m_StartObj) MyContentInfo->GetTransform().SetPosition(m_StartObj->GetTransform().Position());
    Invoke(_onPlayPrepare);
}

void RankUpHelper::ShowRankUpEffect() {
    // From 5 to 5 or from 5 to 8 nothing plays, and neither onPlayStart nor onPlayEnd is called.
    if (_myRankIdx >= _beforeRankIdx) return;
    const int32_t moveType = _rankUpMoveType;
    // Move types count from 1 and the durations from 0, so with two durations 1 and 2 pass while 0
    // and 3 are logged. PlayEffect relies on this when it indexes with moveType - 1.
    if (moveType < 1 || moveType > static_cast<int32_t>(DoMoveTypeTime.size())) {
        Log::Error("the rank-up move type {0} has no duration", moveType);
        return;
    }
    const bool inScroll = moveType == static_cast<int32_t>(EnumRankUpMoveType::eInScroll);
    // The goal is fixed before the routine waits, so a row that moves during the lift does not
    // change it.
    FinalYOffset = GetFinalYOffsetByType(moveType, m_TargetObj);
    if (inScroll) PlayClip(kLiftClip);
    StartRoutine(PlayEffect(moveType));
}

// The move type is a parameter, so a configuration set or cleared during the waits does not alter
// a running move. The callbacks are read from the members only when their stage comes.
Routine RankUpHelper::PlayEffect(int32_t moveType) {
    const bool inScroll = moveType == static_cast<int32_t>(EnumRankUpMoveType::eInScroll);
    Log::Info("Start Animation finished!");
    if (inScroll) co_await Seconds(AfterStartAnimationWaitTime);
    Invoke(_onPlayStart);
    // Tested after the wait and the callback, either of which may see the entry go. Ending here
    // skips onPlayEnd.
    if (!MyContentInfo) co_return;
    Transform& entry = MyContentInfo->GetTransform();
    // Only the height changes; x and z stay as they are at this moment.
    Vector3 end = entry.LocalPosition();
    end.y = FinalYOffset;
    // Type 2 takes DoMoveTypeTime[1], 0.3 seconds by default.
    const Tween move = TweenLocalPosition(entry, end, DoMoveTypeTime[moveType - 1]).SetEase(MoveCurveEaseType);
    co_await Until([move] { return !move.IsActive(); });
    if (inScroll) {
        co_await Seconds(AfterMovePlayWaitTime);
        PlayClip(kLandingClip);
        co_await Seconds(AfterEndAnimationWaitTime);
    }
    Invoke(_onPlayEnd);
}

void RankUpHelper::PlayClip(std::string_view name) {
    if (m_Animation) m_Animation->Play(name);
}

float RankUpHelper::GetFinalYOffsetByType(int32_t rankUpMoveType, const Handle<GameObject>& obj) const {
    // A move to the top does not touch obj, which may then be null; the other path dereferences
    // it.
    if (rankUpMoveType == static_cast<int32_t>(EnumRankUpMoveType::eBottomToTop)) return TopYNum;
    return GetPosByDiffParent(obj).y;
}

Vector3 RankUpHelper::GetPosByDiffParent(const Handle<GameObject>& obj) const {
    // A row at local y -200, in a content whose origin lies 50 above this component, gives -150
    // when nothing is scaled or turned. Without ItemContent the local position is taken as a world
    // position.
    const Vector3 local = obj->GetTransform().LocalPosition();
    const Vector3 world = ItemContent ? ItemContent->GetTransform().TransformPoint(local) : local;
    return GetTransform().InverseTransformPoint(world);
}

void RankUpHelper::Describe(Class<RankUpHelper>& type) {
    type.Summary(
            "Plays the rise of the player's own entry in a ranking list when the rank improves: the entry is lifted, "
            "moves to its new place inside the list or to the top of the panel, and settles. The scripts hear of the "
            "preparation, the start of the move and the end.")
        .StoredField("MyContentInfo", &RankUpHelper::MyContentInfo)
        .Doc("The player's own entry, which rises; its animation plays the lift and the landing.")
        .StoredField("ItemContent", &RankUpHelper::ItemContent)
        .Doc("The list's content, whose space the target row's position is read in.")
        .StoredField("TopYNum", &RankUpHelper::TopYNum)
        .Doc("The height that a move to the top of the panel ends at, in local pixels.")
        .StoredField("DoMoveTypeTime", &RankUpHelper::DoMoveTypeTime)
        .Doc("One duration for each move type, from the first.")
        .StoredField("MoveCurveEaseType", &RankUpHelper::MoveCurveEaseType)
        .Doc("The easing of the entry's move.")
        .StoredField("AfterStartAnimationWaitTime", &RankUpHelper::AfterStartAnimationWaitTime)
        .Doc("Seconds between the lift and the move, inside the list.")
        .StoredField("AfterMovePlayWaitTime", &RankUpHelper::AfterMovePlayWaitTime)
        .Doc("Seconds between the move and the landing, inside the list.")
        .StoredField("AfterEndAnimationWaitTime", &RankUpHelper::AfterEndAnimationWaitTime)
        .Doc("Seconds that the landing plays before the end is reported.")
        .Field("FinalYOffset", &RankUpHelper::FinalYOffset)
        .Doc("The height that the entry moves to, worked out when the rise plays.")
        .Method("SetRankUpCfg", &RankUpHelper::SetRankUpCfg)
        .Doc(
            "Sets the rise: the old and the new rank, the move type (an `EnumRankUpMoveType`), the target and the "
            "start row.",
            {"beforeRankIdx", "myRankIdx", "rankUpMoveType", "targetObj", "startObj"})
        .Method("SetCallback", &RankUpHelper::SetCallback)
        .Doc("Sets what the preparation, the start of the move and the end call.",
             {"onPlayPrepare", "onPlayStart", "onPlayEnd"})
        .Method("OnShowRankUpPrepare", &RankUpHelper::OnShowRankUpPrepare)
        .Doc("Puts the entry on its start row; a missing configuration, or a row of a move inside the list, is logged.")
        .Method("ShowRankUpEffect", &RankUpHelper::ShowRankUpEffect)
        .Doc("Plays only when the new rank is better (smaller) than the old one.")
        .Method("GetFinalYOffsetByType", &RankUpHelper::GetFinalYOffsetByType)
        .Doc("The height that a move of that type ends at: `TopYNum` to the top, else the row's.",
             {"rankUpMoveType", "obj"})
        .Method("GetPosByDiffParent", &RankUpHelper::GetPosByDiffParent)
        .Doc("The object's local position read in `ItemContent`'s space and brought into this component's own.",
             {"obj"})
        .Method("TweenMoveScroll", &RankUpHelper::TweenMoveScroll)
        .Doc("Does nothing; kept for the scripts that call it.");
}

// A new move type also needs a duration in DoMoveTypeTime, or ShowRankUpEffect turns it down.
KILN_ENUM(RankUpHelper::EnumRankUpMoveType, eInScroll, eBottomToTop);
KILN_ENUM_SUMMARY(RankUpHelper::EnumRankUpMoveType,
                  "How a rank-up item moves; its duration is the entry of `DoMoveTypeTime` for the number, from 1.",
                  "eInScroll: Inside the list, from its start row to its target row, lifting and landing with clips.",
                  "eBottomToTop: From the bottom straight up to `TopYNum`, without clips.");
KILN_CLASS(RankUpHelper, Behaviour);

}  // namespace zib
