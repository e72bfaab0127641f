#include "platform/animation/animator.h"
#include "sequencing/steps/animator_values.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/table_step.h"

// The card table's steps on the card just played and the cards that go with it: effects on them, the number
// discard-all, and the pass-colour skeleton's flight to a seat.

namespace zib {

using namespace kiln;

namespace {

/// Sets the parameter on the card's animator; a value that does not read as its kind is the step's error.
void SetOn(const StepBehaviour& step, const Card& card, EnumValueType type, const std::string& name,
           const std::string& value) {
    const Handle<Animator> animator = card.GetGameObject().GetComponent<Animator>();
    if (!animator || SetAnimatorValue(*animator, type, name, value)) return;
    step.LogStepError(Format("Value \"{0}\" of {1} does not read as its kind!", value, name));
}

}  // namespace

struct LastCardPlayAnimatorSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = LastCardPlayAnimatorSettings;
        type.Stored("ValueType", &S::ValueType)
            .Doc("The parameter's kind, which says how `Value` reads.")
            .Stored("State", &S::State)
            .Doc("The animator parameter.")
            .Stored("Value", &S::Value)
            .Doc("Read as the kind's type; a trigger reads none.");
    }

    EnumValueType ValueType = EnumValueType::Bool;
    /// The animator parameter.
    std::string State;
    std::string Value;
};

/// Sets a parameter of the played card's animator, and counts the card in the acting seat's discard-all.
class LastCardPlayAnimatorFrame final : public TableStep<LastCardPlayAnimatorSettings> {
    void OnPlay() override {
        LogStart();
        const Handle<Card> card = Effects().GetLastPlayCard();
        if (!card) return;
        if (const Handle<PlayerTable> hand = ActingHand(*this)) hand->AddDiscard(card);
        SetOn(*this, *card, ValueType, State, Value);
    }
};

struct CardListPlayAnimatorSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = CardListPlayAnimatorSettings;
        type.Stored("ValueType", &S::ValueType)
            .Doc("The parameters' kind, which says how `Value` and `Value2` read.")
            .Stored("State", &S::State)
            .Doc("The animator parameter.")
            .Stored("Value", &S::Value)
            .Doc("For `State`, read as the kind's type; a trigger reads none.")
            .Stored("State2", &S::State2)
            .Doc("The animator parameter of the second card and every other one after it.")
            .Stored("Value2", &S::Value2)
            .Doc("For `State2`, read as the kind's type.")
            .Stored("CardLight", &S::CardLight)
            .Doc("Highlights the cards, and lifts them in the acting seat's hand.");
    }

    EnumValueType ValueType = EnumValueType::Bool;
    /// For the first card and every other one after it; `State2` and `Value2` for the others.
    std::string State;
    std::string Value;
    std::string State2;
    std::string Value2;
    /// Highlights the cards, and lifts them in the acting seat's hand.
    bool CardLight = false;
};

/// Sets a parameter of the animators of the cards that go to the pile with the played one, alternating two of them.
class CardListPlayAnimatorFrame final : public TableStep<CardListPlayAnimatorSettings> {
    void OnPlay() override {
        LogStart();
        const TableBlackboard::CardList cards = Context().Arg<TableBlackboard::CardList>(Name::CardObjectList);
        if (!cards || cards->empty()) return;
        for (size_t i = 0; const Handle<Card>& card : std::vector(*cards)) {
            const bool even = i++ % 2 == 0;
            if (!card) continue;
            SetOn(*this, *card, ValueType, even ? State : State2, even ? Value : Value2);
            card->SetIsHighlight(CardLight);
        }
        if (!CardLight) return;
        if (const Handle<PlayerTable> hand = ActingHand(*this)) hand->ArrangeCards(0.2f, true, false, nullptr, false);
    }
};

struct DiscardAllMoveUpSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = DiscardAllMoveUpSettings;
        type.Stored("MoveTime", &S::MoveTime)
            .Doc("Seconds each card takes to reach the row.")
            .Stored("IntervalInit", &S::IntervalInit)
            .Doc("Seconds between the first card and the next.")
            .Stored("IntervalDecrease", &S::IntervalDecrease)
            .Doc("Seconds taken off the interval at each card.")
            .Stored("IntervalMin", &S::IntervalMin)
            .Doc("The least interval, in seconds.")
            .Stored("IsRandomIndex", &S::IsRandomIndex)
            .Doc("Sends the cards up in a shuffled order; the side seats keep theirs.")
            .Stored("PosYList", &S::PosYList)
            .Doc("By seat, the height of the row in the middle.")
            .Stored("TargetScale", &S::TargetScale)
            .Doc("The cards' scale in the row.")
            .Stored("MoveCurve", &S::MoveCurve)
            .Doc("Eases the rise when it has keys; else it is linear.")
            .Stored("EndAnimTrigger", &S::EndAnimTrigger)
            .Doc("The trigger each card's animator gets when it arrives; empty fires none.");
    }

    /// Seconds.
    float MoveTime = 0;
    float IntervalInit = 0;
    float IntervalDecrease = 0;
    float IntervalMin = 0;
    bool IsRandomIndex = false;
    /// By seat, the height of the row in the middle.
    std::vector<float> PosYList;
    float TargetScale = 0;
    std::optional<Curve> MoveCurve;
    std::string EndAnimTrigger;
};

/// The rise of a discard-all: the cards leave the acting seat's hand and line up in the middle, one after another. The
/// side seats send the played card up with them, first and once; the rise runs on whatever becomes of the timeline.
class DiscardAllMoveUpFrame final : public TableStep<DiscardAllMoveUpSettings> {
    void OnPlay() override {
        LogStart();
        const Handle<Card> played = Effects().GetLastPlayCard();
        const TableBlackboard::CardList cards = Context().Arg<TableBlackboard::CardList>(Name::CardObjectList);
        if (!cards || cards->empty()) {
            if (played) played->OnDiscardFloatingEnd();
            return;
        }
        const int seat = Context().Arg<int>(Name::CurPlayerIdx);
        const float* posY = Numbered(PosYList, seat, "seat");
        if (!posY) return;
        const bool side = seat == 2 || seat == 4;
        // The list is shared with the later steps; a second play finds the card there already.
        if (side && played && cards->front() != played) cards->insert(cards->begin(), played);
        const Handle<PlayerTable> hand = ActingHand(*this);
        if (!hand) return;
        for (const Handle<Card>& card : std::vector(*cards)) hand->AddDiscard(card);
        StepRunner::Start(hand->DoDiscardAllMoveUp(*cards, MoveTime, IntervalInit, IntervalDecrease, IntervalMin,
                                                   IsRandomIndex && !side, *posY, TargetScale, MoveCurve,
                                                   EndAnimTrigger, seat == 2));
    }
};

struct DiscardAllFallSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = DiscardAllFallSettings;
        type.Stored("MoveTime", &S::MoveTime)
            .Doc("Seconds.")
            .Stored("IntervalInit", &S::IntervalInit)
            .Doc("Seconds between the first card and the next.")
            .Stored("IntervalDecrease", &S::IntervalDecrease)
            .Doc("Seconds taken off the interval at each card.")
            .Stored("IntervalMin", &S::IntervalMin)
            .Doc("The least interval, in seconds.")
            .Stored("LastCardFloating", &S::LastCardFloating)
            .Doc("The played card stays up until the fall ends; not for the side seats.")
            .Stored("IsNumDis", &S::IsNumDis)
            .Doc("A number discard-all: the cards shrink away as temporary copies, and the hand is laid out again.")
            .Stored("reason", &S::reason)
            .Doc("Reported with the end; a negative one reports nothing.");
    }

    /// Seconds.
    float MoveTime = 0;
    float IntervalInit = 0;
    float IntervalDecrease = 0;
    float IntervalMin = 0;
    bool LastCardFloating = false;
    bool IsNumDis = false;
    /// Reported with the end; a negative one reports nothing.
    int32_t reason = 0;
};

/// The fall of a discard-all onto the pile, last card first; the scripts hear its end ("OnStateAnimEnd", 3, reason)
/// even when there was nothing to fall.
class DiscardAllFallFrame final : public TableStep<DiscardAllFallSettings> {
    void OnPlay() override {
        LogStart();
        const TableBlackboard::CardList cards = Context().Arg<TableBlackboard::CardList>(Name::CardObjectList);
        if (!cards || cards->empty()) {
            if (reason >= 0) {
                Context().Call("OnStateAnimEnd", static_cast<int>(CardTableMgr::EnumRoomAnimType::eDisCardAll), reason);
            }
            return;
        }
        const int seat = Context().Arg<int>(Name::CurPlayerIdx);
        const Handle<PlayerTable> hand = ActingHand(*this);
        if (!hand) return;
        StepRunner::Start(hand->DoDiscardAllFall(*cards, MoveTime, IntervalInit, IntervalDecrease, IntervalMin,
                                                 LastCardFloating && seat != 2 && seat != 4, IsNumDis, reason));
    }
};

struct LastCardSpawnFxSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = LastCardSpawnFxSettings;
        type.Stored("FxPath", &S::FxPath)
            .Doc("The effect's template, by asset path.")
            .Stored("PosOffset", &S::PosOffset)
            .Doc("From the played card.")
            .Stored("Rotation", &S::Rotation)
            .Doc("Euler angles in degrees.")
            .Stored("Scale", &S::Scale)
            .Doc("The effect's local scale.")
            .Stored("AutoDestroy", &S::AutoDestroy)
            .Doc("The clip's end unloads the effect.");
    }

    std::string FxPath;
    Vector3 PosOffset{};
    Vector3 Rotation{};
    Vector3 Scale{};
    bool AutoDestroy = false;
};

/// Shows an effect on the played card; with `AutoDestroy` its clip's end removes it.
class LastCardSpawnFxFrame final : public TableStep<LastCardSpawnFxSettings> {
    void OnPlay() override {
        LogStart();
        const Handle<Card> card = Effects().GetLastPlayCard();
        if (!card) return;
        _fxInstanceId = Spawn(FxPath, Handle<GameObject>(card->GetGameObject()), PosOffset, Rotation, Scale);
    }

    void OnStop() override {
        if (AutoDestroy) Unload(_fxInstanceId);
    }

    int _fxInstanceId = 0;
};

struct NumDiscardAllShowSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        BindObjectField::Describe(type);
        type.Stored("EffPath", &NumDiscardAllShowSettings::EffPath)
            .Doc("The discard-all effect's template, by asset path.");
    }

    std::string EffPath;
};

/// Shows the number discard-all on its card in the discard pile, turned as the card is; the clip's end plays the card's
/// ration, and the timeline's stop removes the effect and the card's temporary copies.
class NumDiscardAllShowFrame final : public TableStep<NumDiscardAllShowSettings> {
    void OnCreate() override {
        cardUid = Context().Arg<int>(Name::CardUID);
        tarCard = CardTableMgr::Current().PeekCard(cardUid);
    }

    void OnPlay() override {
        if (!tarCard) return;
        const Handle<GameObject> parent = Context().Resolve(BindObject);
        if (!parent) return LogStepError("BindObject is null!");
        isPlaying = true;
        rotation = tarCard->RtSelf ? tarCard->RtSelf->LocalEulerAngles() : Vector3(0);
        fxId = Spawn(EffPath, parent, Vector3(0), rotation);
    }

    void OnStop() override {
        if (isPlaying && tarCard) tarCard->PlayRationAnim();
    }

    void OnGraphStop() override {
        if (isPlaying && tarCard) {
            if (const Handle<CardTableMgr> table = CardTableMgr::Instance()) table->DestoryTmpCard(cardUid);
            Unload(fxId);
        }
        StepBehaviour::OnGraphStop();
    }

    int cardUid = 0;
    Handle<Card> tarCard;
    int fxId = 0;
    Vector3 rotation{};
    bool isPlaying = false;
};

struct PassColorSettings {
    template <class T>
    static void Describe(Class<T>&) {}
};

/// The pass-colour skeleton flies to the receiving seat; the clip's end puts it back.
class PassColorMoveSpine2HeadFrame final : public TableStep<PassColorSettings> {
    void OnPlay() override {
        isPlaying = true;
        LogStart();
        CardTableMgr::Current().PlayPassColorSpineNodeMoveAnim(Context().Arg<int>(Name::CurPlayerIdx));
    }

    void OnStop() override {
        if (isPlaying) CardTableMgr::Current().ResetPassColorSpineNodeMoveAnim();
    }

    /// Stays set: each later stop puts the skeleton back again.
    bool isPlaying = false;
};

/// The passed cards enter the receiving hand, or, while the crab's forbid is on, leave it.
class PassColorCardMid2HandFrame final : public TableStep<PassColorSettings> {
    void OnPlay() override {
        const Handle<PlayerTable> hand = ActingHand(*this);
        if (!hand) return;
        const TableBlackboard::IntList uids = Context().Arg<TableBlackboard::IntList>(Name::PassColorCardList);
        hand->DoPassColorCardEnter2Hand(uids ? *uids : std::vector<int>{}, Context().Arg<bool>(Name::PlayerCrapState));
    }
};

ZIB_STEP(LastCardPlayAnimatorFrame, GameplayFrameAssetBase,
         "Sets a parameter of the played card's animator, and counts the card in the acting seat's discard-all.");
ZIB_STEP(
    CardListPlayAnimatorFrame, GameplayFrameAssetBase,
    "Sets a parameter of the animators of the cards that go to the pile with the played one, alternating two of them.");
ZIB_STEP(DiscardAllMoveUpFrame, GameplayFrameAssetBase,
         "The rise of a discard-all: the cards leave the acting seat's hand and line up in the middle, one after "
         "another. The side seats send the played card up with them, first and once; the rise runs on whatever becomes "
         "of the timeline.");
ZIB_STEP(DiscardAllFallFrame, GameplayFrameAssetBase,
         "The fall of a discard-all onto the pile, last card first; the scripts hear its end (\"OnStateAnimEnd\", 3, "
         "reason) even when there was nothing to fall.");
ZIB_STEP(LastCardSpawnFxFrame, GameplayFrameAssetBase,
         "Shows an effect on the played card; with `AutoDestroy` its clip's end removes it.");
ZIB_STEP(NumDiscardAllShowFrame, GameplayFrameAssetBase,
         "Shows the number discard-all on its card in the discard pile, turned as the card is; the clip's end plays "
         "the card's ration, and the timeline's stop removes the effect and the card's temporary copies.");
ZIB_STEP(PassColorCardMid2HandFrame, GameplayFrameAssetBase,
         "The passed cards enter the receiving hand, or, while the crab's forbid is on, leave it.");
ZIB_STEP(PassColorMoveSpine2HeadFrame, GameplayFrameAssetBase,
         "The pass-colour skeleton flies to the receiving seat; the clip's end puts it back.");

}  // namespace zib
