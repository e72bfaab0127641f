#include "sequencing/steps/families.h"
#include "sequencing/steps/table_step.h"

// The card table's steps on the card just played and the cards that go with it: effects on them, the number
// discard-all, and the pass-colour skeleton's flight to a seat.

namespace zib {

using namespace kiln;

struct LastCardSpawnFxSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = LastCardSpawnFxSettings;
        type.Stored("FxPath", &S::FxPath)
            .Stored("PosOffset", &S::PosOffset)
            .Stored("Rotation", &S::Rotation)
            .Stored("Scale", &S::Scale)
            .Stored("AutoDestroy", &S::AutoDestroy);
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

struct NumDiscardAllShowSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("BindObject", &NumDiscardAllShowSettings::BindObject)
            .Stored("EffPath", &NumDiscardAllShowSettings::EffPath);
    }

    ExposedReference BindObject;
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

ZIB_STEP(LastCardSpawnFxFrame, GameplayFrameAssetBase);
ZIB_STEP(NumDiscardAllShowFrame, GameplayFrameAssetBase);
ZIB_STEP(PassColorMoveSpine2HeadFrame, GameplayFrameAssetBase);

}  // namespace zib
