#include <algorithm>
#include <ranges>

#include "effects/spine_manager.h"
#include "platform/tween/transform_tweens.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/step.h"
#include "table/player_table.h"
#include "table/ui_spine_helper.h"

// The steps of the boss-skill timelines: the crab steals cards from a hand, the octopus inks cards and changes their
// type, the seagull brings two cards into a hand. The skills leave one record per card or seat on the blackboard
// before the timeline plays, and each step finds its record by the seat it was authored for.

namespace zib {

using namespace kiln;

namespace {

using Octopuses = TableBlackboard::OctopusRecords;
using Seagulls = TableBlackboard::SeagullRecords;

/// The record of that seat that comes first, or last; null for none.
template <class Record>
Record* RecordOf(const std::shared_ptr<std::vector<Record>>& list, int seat, bool last) {
    if (!list) return nullptr;
    const auto ofSeat = [seat](const Record& record) { return record.PlayerIdx == seat; };
    if (!last) {
        const auto found = std::ranges::find_if(*list, ofSeat);
        return found == list->end() ? nullptr : &*found;
    }
    const auto found = std::ranges::find_if(std::views::reverse(*list), ofSeat);
    return found == list->rend() ? nullptr : &*found;
}

}  // namespace

/// A boss-skill step that acts at most once per build of its timeline, even when the timeline is paused and resumed
/// inside its clip; a kind whose undo clears the guard may act again.
template <class Settings>
class BossSkillStep : public Step<Settings> {
protected:
    void OnCreate() override { isPlaying = false; }

    /// False when the step has acted already.
    bool Begin() { return !std::exchange(isPlaying, true); }

    bool isPlaying = false;
};

struct BossSeatSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("PlayerIdx", &BossSeatSettings::PlayerIdx).Doc("The seat, 1 to 4, whose record the step takes.");
    }

    /// The seat, 1 to 4, whose record the step takes.
    int32_t PlayerIdx = 0;
};

/// Lays the robbed hand out again.
class CrapsArranCard final : public BossSkillStep<BossSeatSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        playerTable = PlayerTable::GetPlayerTabBySiteId(PlayerIdx);
        if (playerTable) playerTable->ArrangeCards(0.2f, false, false, nullptr, false);
    }

    Handle<PlayerTable> playerTable;
};

struct CrapsMoveCardSettings : BossSeatSettings, BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = CrapsMoveCardSettings;
        BossSeatSettings::Describe(type);
        BindObjectField::Describe(type);
        type.Stored("PosOffset", &S::PosOffset)
            .Doc("Added to the bound object's place, in the card parent's space.")
            .Stored("Duration", &S::Duration)
            .Doc("Seconds.")
            .Stored("CardIdx", &S::CardIdx)
            .Doc("Into the steal list, by position.");
    }

    Vector3 PosOffset{};
    /// Seconds.
    float Duration = 0;
    /// Into the steal list, by position.
    int32_t CardIdx = 0;
};

/// Carries a stolen card to the bound object, and turns it upright.
class CrapsMoveCardFrame final : public BossSkillStep<CrapsMoveCardSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        const Octopuses list = Context().Arg<Octopuses>(EffectArgName::BossSkillTimeline_CrapsStealCard);
        if (!list || (CardIdx >= 0 && static_cast<size_t>(CardIdx) >= list->size())) return;
        if (!InRange(CardIdx, list->size(), "CardIdx")) return;
        const OctopusesSkillTimelineInfo& record = (*list)[CardIdx];
        if (!record.Card) return;
        if (!Bound()) return LogStepError("BindObject is null!");
        tarCard = record.Card;
        cardUid = record.CardUid;
        Transform& card = tarCard->GetTransform();
        const Handle<Transform> parent = card.Parent();
        const Vector3 world = Bound()->GetTransform().Position();
        const Vector3 target = (parent ? parent->InverseTransformPoint(world) : world) + PosOffset;
        TweenLocalPosition(card, target, CrapsMoveCardSettings::Duration);
        TweenLocalRotation(card, {}, CrapsMoveCardSettings::Duration, RotateMode::Fast);
    }

    Handle<Card> tarCard;
    int cardUid = 0;
};

struct OctopusesCardAddFxSettings : BossSeatSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        BossSeatSettings::Describe(type);
        type.Stored("FxPath", &OctopusesCardAddFxSettings::FxPath)
            .Doc("The ink effect's template, by asset path.")
            .Stored("PosOffset", &OctopusesCardAddFxSettings::PosOffset)
            .Doc("The effect's offset from the card.");
    }

    std::string FxPath;
    Vector3 PosOffset{};
};

/// Puts the ink effect on the seat's inked card; its undo takes it off again, and lets the step act once more.
class OctopusesCardAddFxFrame final : public BossSkillStep<OctopusesCardAddFxSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        const auto* record =
            RecordOf(Context().Arg<Octopuses>(EffectArgName::BossSkillTimeline_OctopusesChangeCard), PlayerIdx, true);
        if (!record || !record->Card) return;
        tarCard = record->Card;
        tarCard->SpawnCardBossSkillFx(FxPath, PosOffset, 0);
    }

    void OnStop() override {
        if (!tarCard || !isPlaying) return;
        isPlaying = false;
        tarCard->UnLoadCardBossSkillFx(0);
    }

    Handle<Card> tarCard;
};

/// Gives the seat's inked card its new type.
class OctopusesChangeCardFrame final : public BossSkillStep<BossSeatSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        const auto* record =
            RecordOf(Context().Arg<Octopuses>(EffectArgName::BossSkillTimeline_OctopusesChangeCard), PlayerIdx, true);
        if (!record || !record->Card) return;
        tarCard = record->Card;
        cardType = record->CardType;
        cardUid = record->CardUid;
        tarCard->DoInkSkillChangeCard(cardType, true);
    }

    Handle<Card> tarCard;
    int cardType = 0;
    int cardUid = 0;
};

struct OctopusesMoveCardSettings : BossSeatSettings, BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = OctopusesMoveCardSettings;
        BossSeatSettings::Describe(type);
        BindObjectField::Describe(type);
        type.Stored("PosOffset", &S::PosOffset)
            .Doc("Added to the bound object's place at the end of the flight.")
            .Stored("Duration", &S::Duration)
            .Doc("Seconds.")
            .Stored("BezierFlyCtrlData", &S::BezierFlyCtrlData)
            .Doc("The control points of the flight's curve.")
            .Stored("IsZero", &S::IsZero)
            .Doc("To the card's own zero point rather than the bound object.");
    }

    Vector3 PosOffset{};
    /// Seconds.
    float Duration = 0;
    CardBezierFlyCtrlData BezierFlyCtrlData;
    /// To the card's own zero point rather than the bound object.
    bool IsZero = false;
};

/// Flies the seat's inked card along its curve to the bound object.
class OctopusesMoveCardFrame final : public BossSkillStep<OctopusesMoveCardSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        playerTable = PlayerTable::GetPlayerTabBySiteId(PlayerIdx);
        if (!playerTable) return;
        const auto* record =
            RecordOf(Context().Arg<Octopuses>(EffectArgName::BossSkillTimeline_OctopusesChangeCard), PlayerIdx, true);
        if (!record || !record->Card) return;
        if (!Bound()) return LogStepError("BindObject is null!");
        tarCard = record->Card;
        cardType = record->CardType;
        cardUid = record->CardUid;
        CardTableMgr::CardMove2EndPos(*tarCard, Bound()->GetTransform(), PosOffset, OctopusesMoveCardSettings::Duration,
                                      BezierFlyCtrlData, IsZero);
    }

    Handle<PlayerTable> playerTable;
    Handle<Card> tarCard;
    int cardType = 0;
    int cardUid = 0;
};

struct OctopusesPlayCardAnimSettings : BossSeatSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        BossSeatSettings::Describe(type);
        type.Stored("State", &OctopusesPlayCardAnimSettings::State)
            .Doc("The ink animation's state, as the card's animator numbers them.")
            .Stored("AutoDestroy", &OctopusesPlayCardAnimSettings::AutoDestroy)
            .Doc("The undo drops the seat's first ink record and destroys its card copy.");
    }

    int32_t State = 0;
    /// The undo drops the seat's first ink record and destroys its card copy.
    bool AutoDestroy = false;
};

/// Plays the ink animation on the card of the seat's first ink record.
class OctopusesPlayCardAnimFrame final : public BossSkillStep<OctopusesPlayCardAnimSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        const auto* record =
            RecordOf(Context().Arg<Octopuses>(EffectArgName::BossSkillTimeline_OctopusesChangeCard), PlayerIdx, false);
        if (!record || !record->Card) return;
        tarCard = record->Card;
        tarCard->DoOctopusesSkillAnim(State);
    }

    void OnStop() override {
        if (!tarCard || !isPlaying) return;
        isPlaying = false;
        if (!AutoDestroy) return;
        const Octopuses list = Context().Arg<Octopuses>(EffectArgName::BossSkillTimeline_OctopusesChangeCard);
        const auto* record = RecordOf(list, PlayerIdx, false);
        if (!record) return;
        const Handle<Card> copy = record->Card;
        list->erase(list->begin() + (record - list->data()));
        if (copy) Destroy(copy->GetGameObject());
    }

    Handle<Card> tarCard;
};

/// Brings the seat's two seagull cards into its hand, which is sorted and laid out again.
class SeagullAddCardAndSortFrame final : public BossSkillStep<BossSeatSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        const auto* record =
            RecordOf(Context().Arg<Seagulls>(EffectArgName::BossSkillTimeline_SeagullsAddCard), PlayerIdx, false);
        if (!record) return;
        // A seat without a hand view is passed over.
        const Handle<PlayerTable> seat = PlayerTable::GetPlayerTabBySiteId(record->PlayerIdx);
        if (!seat) return;
        seat->SeagullsSkillAddAndSortCard(record->PlayerIdx, record->FirCardType, record->SecCardType,
                                          record->FirCardUid, record->SecCardUid);
    }
};

namespace {

/// The seagull's skeleton of the seat's first record whose effect has loaded and carries the helper; null for none.
Handle<UISpineHelper> SeagullSpineOf(const Seagulls& list, int seat, const SeagullSkillTimelineInfo** found) {
    if (!list) return nullptr;
    for (const SeagullSkillTimelineInfo& record : *list) {
        if (record.PlayerIdx != seat) continue;
        const Ref<FXInstance> effect = FXEffectManager::Instance().GetFXInstance(record.FxID);
        // Still loading: the next record.
        if (!effect || !effect->FXObject) continue;
        if (const auto helper = effect->FXObject->GetComponentInChildren<UISpineHelper>(true)) {
            *found = &record;
            return helper;
        }
    }
    return nullptr;
}

}  // namespace

struct SeagullSetupAddCardSettings : BossSeatSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        BossSeatSettings::Describe(type);
        type.Stored("State", &SeagullSetupAddCardSettings::State)
            .Doc("Shows the two card bones, with the record's cards on them, or hides them.");
    }

    /// Shows the two card bones, with the record's cards on them, or hides them.
    bool State = false;
};

class SeagullSetupAddCardFrame final : public BossSkillStep<SeagullSetupAddCardSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        const SeagullSkillTimelineInfo* record = nullptr;
        const Handle<UISpineHelper> helper = SeagullSpineOf(
            Context().Arg<Seagulls>(EffectArgName::BossSkillTimeline_SeagullsAddCard), PlayerIdx, &record);
        if (!helper) return;
        helper->SetBonesState(State);
        if (State) helper->SetBonesImage(record->FirCardType, record->SecCardType);
    }
};

struct SeagullShowCardAnimSettings : BossSeatSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        BossSeatSettings::Describe(type);
        type.Stored("AnimName", &SeagullShowCardAnimSettings::AnimName).Doc("The trigger of the skeleton's animator.");
    }

    /// The trigger of the skeleton's animator.
    std::string AnimName;
};

class SeagullShowCardAnimFrame final : public BossSkillStep<SeagullShowCardAnimSettings> {
    void OnPlay() override {
        if (!Begin()) return;
        const SeagullSkillTimelineInfo* record = nullptr;
        const Handle<UISpineHelper> helper = SeagullSpineOf(
            Context().Arg<Seagulls>(EffectArgName::BossSkillTimeline_SeagullsAddCard), PlayerIdx, &record);
        if (helper) helper->TriggerSkillAnim(AnimName);
    }
};

struct SeagullCreateSpineSettings : BossSeatSettings, SpawnFields, SkeletonAnimationFields {
    template <class T>
    static void Describe(Class<T>& type) {
        BossSeatSettings::Describe(type);
        SpawnFields::Describe(type);
        SkeletonAnimationFields::Describe(type);
    }
};

/// Spawns the seagull's skeleton and plays it; the seat's first record keeps the effect's id for the later steps.
class SeagullCreateSpineAndPlayAnimFrame final : public SpawnStep<SeagullCreateSpineSettings> {
    void OnPlay() override {
        if (!ResolveObjPath()) return;
        LogStart();
        const std::optional<int> id = Spawn();
        if (!id) return;
        const Seagulls list = Context().Arg<Seagulls>(EffectArgName::BossSkillTimeline_SeagullsAddCard);
        if (!list) return;
        if (SeagullSkillTimelineInfo* record = RecordOf(list, PlayerIdx, false)) record->FxID = *id;
        Context().SetArg(EffectArgName::BossSkillTimeline_SeagullsAddCard, list);
    }

    void OnEffectLoaded(int /*id*/, const Handle<GameObject>& effect) override {
        SpineManager::Spine_SG_PlayAnimation(effect.Get(), AnimationName, TrackIndex, IsLoop, MixDuration);
    }
};

ZIB_STEP(CrapsArranCard, BossSkillFrameAssetBase, "Lays the robbed hand out again.");
ZIB_STEP(CrapsMoveCardFrame, BossSkillFrameAssetBase,
         "Carries a stolen card to the bound object, and turns it upright.");
ZIB_STEP(OctopusesCardAddFxFrame, BossSkillFrameAssetBase,
         "Puts the ink effect on the seat's inked card; its undo takes it off again, and lets the step act once more.");
ZIB_STEP(OctopusesChangeCardFrame, BossSkillFrameAssetBase, "Gives the seat's inked card its new type.");
ZIB_STEP(OctopusesMoveCardFrame, BossSkillFrameAssetBase,
         "Flies the seat's inked card along its curve to the bound object.");
ZIB_STEP(OctopusesPlayCardAnimFrame, BossSkillFrameAssetBase,
         "Plays the ink animation on the card of the seat's first ink record.");
ZIB_STEP(SeagullAddCardAndSortFrame, BossSkillFrameAssetBase,
         "Brings the seat's two seagull cards into its hand, which is sorted and laid out again.");
ZIB_STEP(
    SeagullCreateSpineAndPlayAnimFrame, BossSkillFrameAssetBase,
    "Spawns the seagull's skeleton and plays it; the seat's first record keeps the effect's id for the later steps.");
ZIB_STEP(SeagullSetupAddCardFrame, BossSkillFrameAssetBase,
         "Shows the seagull's two card bones, with the seat's record's cards on them, or hides them.");
ZIB_STEP(SeagullShowCardAnimFrame, BossSkillFrameAssetBase,
         "Fires the trigger `AnimName` of the seagull's skeleton that the seat's record spawned.");

}  // namespace zib
