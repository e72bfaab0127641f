#include <algorithm>

#include "table/card_table_mgr.h"
#include "table/player_table.h"

// How cards leave a seat's hand onto the table: the play of one card and discard-all.

namespace zib {

using namespace kiln;

void PlayerTable::OnCardPlay(const Handle<Card>& card, bool realDespawn) {
    if (!card) return;
    RemoveOnHnadCard(card);
    CardTableMgr& table = CardTableMgr::Current();
    if (!realDespawn || card->DiscardDestory) {
        table.DespawnTmpCard(card);
    } else {
        table.DespawnCard(card);
    }
    if (const Handle<CardEffect> effects = CardTableMgr::GetCardEffectIns()) effects->SetLastPlayCard(card);
}

void PlayerTable::RemoveOnHnadCard(const Handle<Card>& card) {
    if (const auto held = std::ranges::find(_handCards, card); held != _handCards.end()) _handCards.erase(held);
}

void PlayerTable::DescribePlaying(Class<PlayerTable>& type) {
    type.Method("OnCardPlay", &PlayerTable::OnCardPlay).Method("RemoveOnHnadCard", &PlayerTable::RemoveOnHnadCard);
}

}  // namespace zib
