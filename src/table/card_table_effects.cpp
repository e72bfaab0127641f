#include "table/card_table_mgr.h"

namespace zib {

using namespace kiln;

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
        .Static("ChooseWildCardColor", [] { EffectPlayer().ChooseWildCardColor(); });
}

}  // namespace zib
