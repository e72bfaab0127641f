#include "sequencing/steps/families.h"
#include "sequencing/steps/table_step.h"

// The card table's steps of an item used on cards of one's own hand: the chosen cards rise above the others, show the
// item's effects, change, and drop back into the hand. They find the seat and the cards when the timeline is built,
// and let go of them when it stops.

namespace zib {

using namespace kiln;

/// A step on the cards that the acting seat chose for an item.
template <class Settings>
class ItemStep : public TableStep<Settings> {
protected:
    /// The cards of the uids in the blackboard's list that the hand holds, in the list's order.
    std::vector<Handle<Card>> ChosenCards(PlayerTable& hand) const {
        std::vector<Handle<Card>> cards;
        if (const auto uids = this->Context().template Arg<TableBlackboard::IntList>(EffectArgName::CardUID)) {
            for (const int uid : *uids) {
                if (Handle<Card> card = hand.PeekCard(uid)) cards.push_back(std::move(card));
            }
        }
        return cards;
    }

    /// Shows entry 0 of the paths behind the card and every later one in front of it, each with a new id.
    void ShowEffects(const Card& card, const std::vector<std::string>& paths, std::vector<int>& ids) const {
        for (size_t i = 0; i < paths.size(); ++i) {
            const Handle<Transform>& anchor = i == 0 ? card.BackFxTrans : card.TopFxTrans;
            if (!anchor) {
                this->LogStepError("the card has no effect anchor");
                continue;
            }
            ids.push_back(this->Spawn(paths[i], Handle<GameObject>(anchor->GetGameObject()), Vector3(0)));
        }
    }

    static void UnloadAll(std::vector<int>& ids) {
        for (int id : std::exchange(ids, {})) TableStep<Settings>::Unload(id);
    }
};

struct ItemEffectSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("FxPathes", &ItemEffectSettings::FxPathes)
            .Doc("The first behind the card, the others in front of it.");
    }

    /// The first behind the card, the others in front of it.
    std::vector<std::string> FxPathes = std::vector<std::string>(2);
};

struct ItemSettings {
    template <class T>
    static void Describe(Class<T>&) {}
};

/// The chosen card shows the item's effects from the timeline's build to its stop, and its select-for-use animation.
class ChangeCardStartFrame final : public ItemStep<ItemEffectSettings> {
    void OnCreate() override {
        playerTable = ActingHand(*this);
        if (!playerTable) return;
        tarCard = playerTable->PeekCard(Context().Arg<int>(Name::CardUID));
        if (tarCard) ShowEffects(*tarCard, FxPathes, fxIdList);
    }

    void OnPlay() override {
        if (tarCard) tarCard->PlaySelCardUseAnim();
    }

    void OnGraphStop() override {
        tarCard = nullptr;
        playerTable = nullptr;
        UnloadAll(fxIdList);
        StepBehaviour::OnGraphStop();
    }

    Handle<Card> tarCard;
    Handle<PlayerTable> playerTable;
    std::vector<int> fxIdList;
};

/// The chosen card drops back and the hand is laid out again; the card is in the hand again when the timeline stops.
class ChangeCardEndFrame final : public ItemStep<ItemSettings> {
    void OnCreate() override {
        playerTable = ActingHand(*this);
        if (playerTable) tarCard = playerTable->PeekCard(Context().Arg<int>(Name::CardUID));
    }

    void OnPlay() override {
        if (!tarCard) return;
        tarCard->SetTopLayer(true, "Dialog", -8888);
        tarCard->ShowPropCardDownAnim();
        if (playerTable) playerTable->ArrangeCards(0.2f, false, false, nullptr, false);
    }

    void OnGraphStop() override {
        if (tarCard) tarCard->SetCardState(EnumCardState::InHand);
        tarCard = nullptr;
        playerTable = nullptr;
        StepBehaviour::OnGraphStop();
    }

    Handle<Card> tarCard;
    Handle<PlayerTable> playerTable;
};

/// The chosen cards come above the others with the item's effects when the timeline is built, and rise when it plays.
class PropCardUpFrame final : public ItemStep<ItemEffectSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnCreate() override {
        cardList.clear();
        fxIdList.clear();
        playerTable = ActingHand(*this);
        if (!playerTable) return;
        cardList = ChosenCards(*playerTable);
        for (const Handle<Card>& card : cardList) {
            card->SetTopLayer(false, "Dialog", -8888);
            ShowEffects(*card, FxPathes, fxIdList);
        }
    }

    void OnPlay() override {
        for (const Handle<Card>& card : std::vector(cardList)) {
            if (card) card->ShowPropCardUpAnim();
        }
    }

    void OnGraphStop() override {
        playerTable = nullptr;
        cardList.clear();
        UnloadAll(fxIdList);
        StepBehaviour::OnGraphStop();
    }

    Handle<PlayerTable> playerTable;
    std::vector<Handle<Card>> cardList;
    std::vector<int> fxIdList;
};

/// The change animation of the chosen card; when its clip ends the card takes its new type and buffs, once.
class ChangeCardFrame final : public ItemStep<ItemSettings> {
    void OnCreate() override {
        isPlaying = false;
        playerTable = ActingHand(*this);
        if (!playerTable) return;
        cardUid = Context().Arg<int>(Name::CardUID);
        tarCard = playerTable->PeekCard(cardUid);
        if (!tarCard) return;
        cardType = Context().Arg<int>(Name::CardType);
        const TableBlackboard::BuffList buffs = Context().Arg<TableBlackboard::BuffList>(Name::BuffList);
        buffList = buffs ? *buffs : std::vector<EnumBuff>{};
    }

    void OnPlay() override {
        if (!tarCard) return;
        isPlaying = true;
        tarCard->PlayChangeCardAnim();
    }

    void OnStop() override {
        if (!isPlaying || !playerTable) return;
        isPlaying = false;
        playerTable->ChangeCardTypeByItem(cardUid, cardType, buffList);
    }

    void OnGraphStop() override {
        tarCard = nullptr;
        playerTable = nullptr;
        StepBehaviour::OnGraphStop();
    }

    int cardUid = 0;
    int cardType = 0;
    std::vector<EnumBuff> buffList;
    Handle<Card> tarCard;
    Handle<PlayerTable> playerTable;
    bool isPlaying = false;
};

/// The chosen cards drop back into the hand, which is laid out again with them in it.
class PropCardDownFrame final : public ItemStep<ItemSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnCreate() override {
        cardList.clear();
        playerTable = ActingHand(*this);
        if (playerTable) cardList = ChosenCards(*playerTable);
    }

    void OnPlay() override {
        if (cardList.empty() || !playerTable) return;
        for (const Handle<Card>& card : std::vector(cardList)) {
            if (!card) continue;
            card->SetTopLayer(true, "Dialog", -8888);
            card->ShowPropCardDownAnim();
        }
        playerTable->PropCard2LatestSite(cardList);
    }

    void OnGraphStop() override {
        playerTable = nullptr;
        cardList.clear();
        StepBehaviour::OnGraphStop();
    }

    Handle<PlayerTable> playerTable;
    std::vector<Handle<Card>> cardList;
};

ZIB_STEP(ChangeCardStartFrame, GameplayFrameAssetBase,
         "The chosen card shows the item's effects from the timeline's build to its stop, and its select-for-use "
         "animation.");
ZIB_STEP(ChangeCardFrame, GameplayFrameAssetBase,
         "The change animation of the chosen card; when its clip ends the card takes its new type and buffs, once.");
ZIB_STEP(ChangeCardEndFrame, GameplayFrameAssetBase,
         "The chosen card drops back and the hand is laid out again; the card is in the hand again when the timeline "
         "stops.");
ZIB_STEP(PropCardUpFrame, GameplayFrameAssetBase,
         "The chosen cards come above the others with the item's effects when the timeline is built, and rise when it "
         "plays.");
ZIB_STEP(PropCardDownFrame, GameplayFrameAssetBase,
         "The chosen cards drop back into the hand, which is laid out again with them in it.");

}  // namespace zib
