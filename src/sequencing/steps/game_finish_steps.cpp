#include <algorithm>

#include "platform/base/math/random.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/fields.h"
#include "sequencing/steps/table_step.h"
#include "table/player_table.h"

// The card table's steps at the end of a game: the winners' and the last player's heads, the local side's celebration,
// the losers' cards turned into coins, and the scores.

namespace zib {

using namespace kiln;

struct PlayFinishEffectSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayFinishEffectSettings;
        type.Stored("FxPathesBySiteIdx", &S::FxPathesBySiteIdx)
            .Doc("By seat.")
            .Stored("OnWinPlayer", &S::OnWinPlayer)
            .Doc("Shows the effect at every winner's head.")
            .Stored("OnLastPlayer", &S::OnLastPlayer)
            .Doc("Shows the effect at the head of the last seat that played.")
            .Stored("PosOffset", &S::PosOffset)
            .Doc("From the seat's head.");
    }

    /// By seat.
    std::vector<std::string> FxPathesBySiteIdx = std::vector<std::string>(4);
    bool OnWinPlayer = false;
    bool OnLastPlayer = false;
    Vector3 PosOffset{};
};

/// Shows a finish effect at the heads of the winners and of the last player; the effects stay after the timeline.
class PlayFinishEffectFrame final : public TableStep<PlayFinishEffectSettings> {
    void OnPlay() override {
        LogStart();
        if (FxPathesBySiteIdx.size() != 4) {
            return LogStepError(Format("fxPathes count={0} is wrong!", FxPathesBySiteIdx.size()));
        }
        if (OnWinPlayer) {
            if (const auto winners = Context().Arg<TableBlackboard::IntList>(Name::WinSiteIdxes)) {
                for (const int seat : *winners) SpawnAt(seat);
            }
        }
        if (OnLastPlayer) SpawnAt(Context().Arg<int>(Name::LastPlaySiteIdx));
    }

    void SpawnAt(int seat) {
        const Handle<GameObject> pivot = SeatPivot(Effects().PlayerHeadFxPivots, seat);
        if (!pivot) return;
        if (const int id = Spawn(FxPathesBySiteIdx[static_cast<size_t>(seat - 1)], pivot, PosOffset)) {
            _fxInstanceIds.push_back(id);
        }
    }

    std::vector<int> _fxInstanceIds;
};

struct PlayFinishOtherEffSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayFinishOtherEffSettings;
        BindObjectField::Describe(type);
        type.Stored("FxPaths", &S::FxPaths)
            .Doc("The flower first; without `isFlower` one of the first three at random.")
            .Stored("PosOffset", &S::PosOffset)
            .Doc("From the bound object.")
            .Stored("Rotation", &S::Rotation)
            .Doc("Euler angles in degrees.")
            .Stored("Scale", &S::Scale)
            .Doc("The effect's local scale.")
            .Stored("Layer", &S::Layer)
            .Doc("The engine layer given to the effect and its children; 0 keeps the template's.")
            .Stored("AutoDestroy", &S::AutoDestroy)
            .Doc("The clip's end unloads the effect.")
            .Stored("isFlower", &S::isFlower)
            .Doc(
                "Shows the first effect for the side's win; else one of the first three, only when the local player "
                "won.");
    }

    /// The flower first; without `isFlower` one of the first three at random.
    std::vector<std::string> FxPaths;
    Vector3 PosOffset{};
    Vector3 Rotation{};
    Vector3 Scale{1, 1, 1};
    CustomLayerField Layer;
    bool AutoDestroy = true;
    bool isFlower = false;
};

/// Celebrates the local side's win: the flower for the side, or, when the local player won, one of three effects.
class PlayFinishOtherEffFrame final : public TableStep<PlayFinishOtherEffSettings> {
    void OnPlay() override {
        LogStart();
        const Handle<GameObject> parent = Context().Resolve(BindObject);
        if (!parent) return LogStepError("BindObject is null!");
        const int id = NewEffectId();
        if (id == 0) return;
        const StepContext& board = Context();
        if (!board.Arg<bool>(Name::MyTeamWin) || (board.Arg<bool>(Name::IsBon) && !board.Arg<bool>(Name::LastBon)) ||
            FxPaths.empty()) {
            return;
        }
        int chosen = 0;
        if (!isFlower) {
            if (!board.Arg<bool>(Name::SelfWin)) return;
            chosen = static_cast<int>(Random::Shared().NextInt(0, 3));
            if (!InRange(chosen, FxPaths.size(), "effect")) return;
        }
        _fxInstanceId =
            Load(id, FxPaths[static_cast<size_t>(chosen)], parent, PosOffset, Rotation, Scale, Layer._layer);
    }

    void OnStop() override {
        if (AutoDestroy) Unload(_fxInstanceId);
    }

    int _fxInstanceId = 0;
};

struct PlayFinishConvertCoinSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayFinishConvertCoinSettings;
        type.Stored("ConvertCoinEffShowSpace", &S::ConvertCoinEffShowSpace)
            .Doc("Cards between two that show the coin effect, from the second card on.")
            .Stored("MaxConvertCoinTime", &S::MaxConvertCoinTime)
            .Doc(
                "The first wait between two cards, in seconds; it shrinks by `ConverChangeRate` a card down to the "
                "least.")
            .Stored("MinConvertCoinTime", &S::MinConvertCoinTime)
            .Doc("The least wait between two cards, in seconds.")
            .Stored("ConverChangeRate", &S::ConverChangeRate)
            .Doc("Seconds taken off the wait at each card.");
    }

    /// Cards between two that show the coin effect, from the second card on.
    int32_t ConvertCoinEffShowSpace = 1;
    /// The first wait between two cards, in seconds; it shrinks by `ConverChangeRate` a card down to the least.
    float MaxConvertCoinTime = 0.2f;
    float MinConvertCoinTime = 0.1f;
    float ConverChangeRate = 0.02f;
};

/// Turns the losers' hand cards into coins one after another, the waits between them shrinking card by card. The
/// conversions run on by their own waits, whatever becomes of the timeline.
class PlayFinishConvertCoinFrame final : public TableStep<PlayFinishConvertCoinSettings> {
    void OnPlay() override {
        convertCards.clear();
        if (Context().Arg<bool>(Name::IsBon) || !Context().Arg<bool>(Name::MyTeamWin)) return;
        if (const auto losers = Context().Arg<TableBlackboard::IntList>(Name::FailSiteIdxes)) {
            for (const int seat : *losers) Collect(seat);
        }
        int last = 0;
        float delay = 0;
        for (int i = 1; const Handle<Card>& card : std::vector(convertCards)) {
            if (!card) continue;
            const bool alone = card->PlayerTable && card->PlayerTable->GetHandCardCt() == 1;
            const bool showCoin = i - last > ConvertCoinEffShowSpace || (last == 0 && i > 1) || alone;
            card->CardConvertCoin(i, showCoin, delay);
            if (showCoin) last = i;
            delay += std::max(MaxConvertCoinTime - ConverChangeRate * static_cast<float>(i - 1), MinConvertCoinTime);
            ++i;
        }
    }

    /// The seat's hand cards: the top seat's from first to last, every other seat's from last to first.
    void Collect(int seat) {
        const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(seat);
        if (!hand) return LogStepError(Format("seat {0} has no hand", seat));
        const std::vector<Handle<Card>>& cards = hand->GetHandCard();
        if (seat == 3) {
            convertCards.insert(convertCards.end(), cards.begin(), cards.end());
        } else {
            convertCards.insert(convertCards.end(), cards.rbegin(), cards.rend());
        }
    }

    std::vector<Handle<Card>> convertCards;
};

struct PlayFinishShowScoreSettings {
    template <class T>
    static void Describe(Class<T>&) {}
};

/// Shows each seat's score change, in games of the Pvpve type.
class PlayFinishShowScoreFrame final : public TableStep<PlayFinishShowScoreSettings> {
    void OnPlay() override {
        if (!Context().Arg<bool>(Name::IsPvpveType)) return;
        const TableBlackboard::IntList scores = Context().Arg<TableBlackboard::IntList>(Name::Statistics);
        if (!scores) return;
        for (int seat = 1; seat <= PlayerTable::SEAT_COUNT; ++seat) {
            const int* score = Numbered(*scores, seat, "seat");
            if (!score) return;
            if (const Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(seat)) hand->PlayChangeScore(*score);
        }
    }
};

ZIB_STEP(
    PlayFinishEffectFrame, GameplayFrameAssetBase,
    "Shows a finish effect at the heads of the winners and of the last player; the effects stay after the timeline.");
ZIB_STEP(
    PlayFinishOtherEffFrame, GameplayFrameAssetBase,
    "Celebrates the local side's win: the flower for the side, or, when the local player won, one of three effects.");
ZIB_STEP(PlayFinishConvertCoinFrame, GameplayFrameAssetBase,
         "Turns the losers' hand cards into coins one after another, the waits between them shrinking card by card. "
         "The conversions run on by their own waits, whatever becomes of the timeline.");
ZIB_STEP(PlayFinishShowScoreFrame, GameplayFrameAssetBase,
         "Shows each seat's score change, in games of the Pvpve type.");

}  // namespace zib
