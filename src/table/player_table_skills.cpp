#include <algorithm>

#include "core/config/build_config.h"
#include "effects/fx/fx_effect_manager.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/player_view.h"

// The boss skills that work on a seat's hand.

namespace zib {

using namespace kiln;

namespace {

constexpr char kCrapCollectTimeline[] = "Assets/Res/Timeline/ZibPlay/BossSkill/CrapSkill2_ShouJi.asset";
constexpr char kCrapReturnTimeline[] = "Assets/Res/Timeline/ZibPlay/BossSkill/CrapSkill2_Hui.asset";
constexpr char kCrapFlyingCardFx[] = "Assets/Res/Fx/Spine/Boss/JiJuXie/FeiPai/FeiPai.prefab";
const Vector3 kCrapFlyingCardOffset{-100, 165, 0};
constexpr float kCrapReturnWait = 0.3f;
constexpr float kCrapLayoutTime = 0.2f;

void PlayBossTimeline(const char* path) {
    if (const Handle<CardEffect> effects = CardTableMgr::GetCardEffectIns()) effects->PlayBossSkillEff(path);
}

}  // namespace

// Crab forbid: the cards of a draw under it are taken as they arrive, and the crab collects them.

void PlayerTable::RemoveLuaOnHandCard(const Handle<Card>& card) {
    if (!card || !card->GetCardInfo() || std::ranges::find(_handCards, card) == _handCards.end()) return;
    CardTableMgr::CallLuaGameplayInterface("CrapRemoveAddCard", _CurSiteIdx, card->GetCardInfo()->CardUid);
}

void PlayerTable::DelayToShow(float delay, bool /*isLast*/) {
    _CrapAddList.push_back(1);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(PlayCrapShouJiAnim(delay));
}

Routine PlayerTable::PlayCrapShouJiAnim(float delay) {
    if (delay > 0) co_await Seconds(delay);
    PlayBossTimeline(kCrapCollectTimeline);
    CreateCrapFeiPaiEffect();
    if (!_CrapAddList.empty()) _CrapAddList.pop_front();
    if (_CrapAddList.empty()) StartRoutine(PlayCrapHuiAnim());
}

void PlayerTable::CreateCrapFeiPaiEffect() {
    const Handle<PlayerView> view = PlayerView::GetPlayerViewBySiteId(SiteIdx);
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    if (!view || id <= 0) return;
    if (effects.LoadFX(id, kCrapFlyingCardFx, Value(view->GetBossSkillPivot()), kCrapFlyingCardOffset, Vector3(),
                       Vector3(1), LayerDefine::UIFX) > 0) {
        _CrapFeiPaiFxList.push_back(id);
    }
}

Routine PlayerTable::PlayCrapHuiAnim() {
    co_await Seconds(kCrapReturnWait);
    PlayBossTimeline(kCrapReturnTimeline);
    if (!_handCards.empty() && IsShowCardsNum) {
        if (_handCards.back()) _handCards.back()->SetCardsNum(true, GetHandCardCt(), false);
        ArrangeCards(kCrapLayoutTime, false, false, nullptr, false);
    }
    for (const int id : std::exchange(_CrapFeiPaiFxList, {})) FXEffectManager::Instance().UnloadFX(id);
}

void PlayerTable::RemoveAndDestroyOnHandCard(const Handle<Card>& card, bool isLast) {
    if (const auto held = std::ranges::find(_handCards, card); card && held != _handCards.end()) {
        _handCards.erase(held);
        CardTableMgr::Current().DestroyCard(card);
    }
    if (!isLast) return;
    PlayBossTimeline(kCrapReturnTimeline);
    if (!_handCards.empty() && IsShowCardsNum) {
        if (_handCards.back()) _handCards.back()->SetCardsNum(true, GetHandCardCt(), false);
        ArrangeCards(kCrapLayoutTime, false, false, nullptr, false);
    }
}

void PlayerTable::DescribeSkills(Class<PlayerTable>& type) {
    type.Method("RemoveLuaOnHandCard", &PlayerTable::RemoveLuaOnHandCard)
        .Method("RemoveAndDestroyOnHandCard", &PlayerTable::RemoveAndDestroyOnHandCard)
        .Method("DelayToShow", &PlayerTable::DelayToShow);
}

}  // namespace zib
