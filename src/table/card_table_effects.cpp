#include "table/card_table_mgr.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "ui/ui_manager_helper.h"

namespace zib {

using namespace kiln;

namespace {

/// The first child's object, or null.
Handle<GameObject> FirstChild(const Handle<GameObject>& pivot) {
    if (!pivot || pivot->GetTransform().ChildCount() == 0) return {};
    return pivot->GetTransform().Child(0).GetGameObject();
}

}  // namespace

void CardTableMgr::ShowChooseColorTimeoutTip(int color) {
    const Handle<GameObject>& pivot = EffectPlayer().ChooseColorFxPivot;
    const Handle<Animator> animator = pivot ? pivot->GetComponentInChildren<Animator>() : Handle<Animator>();
    if (!animator) {
        Log::Error("[ShowChooseColorTimeoutTip]Fail: cannt find animator!");
        return;
    }
    animator->SetInteger(AnimatorParam_SelectedColor, color);
    animator->SetTrigger(AnimatorParam_TimeoutTip);
}

Handle<GameObject> CardTableMgr::GetChooseColorFxPivot(int color) const {
    const Handle<GameObject> first = FirstChild(EffectPlayer().ChooseColorFxPivot);
    if (!first || color == 0) return first;
    return UIManagerHelper::FindDirect(first.Get(), Format("Wild/wild0{0}", color));
}

Handle<GameObject> CardTableMgr::GetDiscardEffectFxPivot() const {
    return FirstChild(EffectPlayer().DiscardEffectPivot);
}

void CardTableMgr::DescribeEffects(Class<CardTableMgr>& type) {
    type.Static("PlayDiscardEffect",
                [](int cardUId, int cardType, int cardColor, int curPlayerIdx, int nextPlayerIdx, bool isClockwise,
                   bool isStacking, int stackingCt, const Table& cardUidList, const std::string& timelinePath,
                   float waitTime, const Table& alivePlayer) {
                    return EffectPlayer().PlayDiscardEffect(cardUId, cardType, cardColor, curPlayerIdx, nextPlayerIdx,
                                                            isClockwise, isStacking, stackingCt, cardUidList,
                                                            timelinePath, waitTime, alivePlayer);
                })
        .Static("PlayForceAddCardEffect",
                [](int siteId, int addCardCount, int byDrawCard, int colorType) {
                    EffectPlayer().PlayForceAddCardEffect(siteId, addCardCount, byDrawCard, colorType);
                })
        .Static("PlayPropAddCardEffect",
                [](int siteId, const Table& cardUids) { EffectPlayer().PlayPropAddCardEffect(siteId, cardUids); })
        .Static("PlayChangeCardTypeEffect",
                [](int siteId, int cardUid, int cardType, const Table& buffFlag) {
                    EffectPlayer().PlayChangeCardTypeEffect(siteId, cardUid, cardType, buffFlag);
                })
        .Static("PlayBossSkillEff",
                [](const std::string& skillTimeline) { EffectPlayer().PlayBossSkillEff(skillTimeline); })
        .Static("PlayChangeColorEffect",
                [](int colorType, bool isClockwise) { EffectPlayer().PlayChangeColorEffect(colorType, isClockwise); })
        .Static("PlayChooseColorEffect",
                [](int colorType, int cardType, int curPlayIdx, bool isStacking, int stackingCt,
                   const Table& cardUidList, const Table& alivePlayer) {
                    return EffectPlayer().PlayChooseColorEffect(colorType, cardType, curPlayIdx, isStacking, stackingCt,
                                                                cardUidList, alivePlayer);
                })
        .Static("PlayDeclareZibEffect", [](int curPlayerIdx) { EffectPlayer().PlayDeclareZibEffect(curPlayerIdx); })
        .Static("PlayGrabCardEffect", [](int curPlayerIdx) { EffectPlayer().PlayGrabCardEffect(curPlayerIdx); })
        .Static("PlayScoutCardEffectInst", [](int curPlayerIdx) { EffectPlayer().PlayScoutCardEffect(curPlayerIdx); })
        .Static("PlayFinishEffect",
                [](const Table& winPlayerIdxes, const Table& failPlayerIdxes, int lastPlayerIdx, bool selfWin,
                   bool myTeamWin, bool isBon, bool lastBon, bool isPvpveType, const Table& statistics) {
                    EffectPlayer().PlayFinishEffect(winPlayerIdxes, failPlayerIdxes, lastPlayerIdx, selfWin, myTeamWin,
                                                    isBon, lastBon, isPvpveType, statistics);
                })
        .Static("PlayPassColorMoveEndAnim",
                [](int fromPlayerIdx, int toPlayerIdx, const std::string& timelinePath, const Table& cardUids,
                   bool playerCrapState) {
                    EffectPlayer().PlayPassColorMoveEndAnim(fromPlayerIdx, toPlayerIdx, timelinePath, cardUids,
                                                            playerCrapState);
                },
                {false})
        .Static("PlayPassColorEnterAnim",
                [](int curPlayerIdx, const std::string& timelinePath) {
                    EffectPlayer().PlayPassColorEnterAnim(curPlayerIdx, timelinePath);
                })
        .Static("PreLoadEffs", [] { EffectPlayer().PreLoadEffs(); })
        .Static("StopFinishTimeLine", [](bool clear) { EffectPlayer().StopFinishTimeLine(clear); })
        .Static("SetDirectArrowRotation", [](bool isClockwise) { EffectPlayer().SetDirectArrowRotation(isClockwise); })
        .Static("SetDirectArrowColor", [](int color) { EffectPlayer().SetDirectArrowColor(color); })
        .Static("ChooseWildCardColor", [] { EffectPlayer().ChooseWildCardColor(); })
        .Static("ShowChooseColorTimeoutTip", &CardTableMgr::ShowChooseColorTimeoutTip)
        .Method("GetChooseColorFxPivot", &CardTableMgr::GetChooseColorFxPivot)
        .Method("GetDiscardEffectFxPivot", &CardTableMgr::GetDiscardEffectFxPivot);
}

}  // namespace zib
