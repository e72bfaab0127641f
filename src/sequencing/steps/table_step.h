#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/build_config.h"
#include "effects/fx/fx_effect_manager.h"
#include "platform/base/strings.h"
#include "sequencing/steps/step.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"

namespace zib {

/// The hand of the acting seat (`CurPlayerIdx`); null, with the step's error, when that seat has none.
inline kiln::Handle<PlayerTable> ActingHand(const StepBehaviour& step) {
    const int seat = step.Context().Arg<int>(EffectArgName::CurPlayerIdx);
    kiln::Handle<PlayerTable> hand = PlayerTable::GetPlayerTabBySiteId(seat);
    if (!hand) step.LogStepError(kiln::Format("seat {0} has no hand", seat));
    return hand;
}

/// A step of the card table: its settings, and what the table's steps have in common. They read and write the table's
/// blackboard (`Context().Arg`) under the names of `EffectArgName`, find the table's places by seat or pile number
/// (1 to 4), and load their effects, as a rule on the effect layer, under the table's pivots.
///
/// A number from the blackboard that names no seat is an error of whoever wrote it: the step logs it and does nothing
/// more, and the timeline goes on.
template <class Settings>
class TableStep : public Step<Settings> {
protected:
    using Name = EffectArgName;

    static CardEffect& Effects() { return *CardTableMgr::GetCardEffectIns(); }

    /// The entry of number `number` (from 1) in the list; null, with an error that names `what`, when there is none.
    template <class T>
    const T* Numbered(const std::vector<T>& list, int number, std::string_view what) const {
        if (number >= 1 && number <= static_cast<int>(list.size())) return &list[static_cast<size_t>(number - 1)];
        this->LogStepError(kiln::Format("{0} {1} is out of range!", what, number));
        return nullptr;
    }
    template <class T>
    T* Numbered(std::vector<T>& list, int number, std::string_view what) const {
        return const_cast<T*>(Numbered(std::as_const(list), number, what));
    }

    /// The object that the seat's entry of the effect player's pivots names; null, with an error, when it names none.
    kiln::Handle<kiln::GameObject> SeatPivot(const std::vector<kiln::Handle<kiln::GameObject>>& pivots,
                                             int seat) const {
        const kiln::Handle<kiln::GameObject>* pivot = Numbered(pivots, seat, "seat");
        if (pivot && !*pivot) this->LogStepError(kiln::Format("seat {0} has no pivot", seat));
        return pivot ? *pivot : nullptr;
    }

    /// A new effect id; 0, with the step's id error, when there is none to be had.
    int NewEffectId() const {
        const int id = FXEffectManager::Instance().GetNewInstanceId();
        if (id == 0) this->LogStepError("GetNewInstanceId Fail!");
        return id;
    }

    /// Loads the effect under its parent, which owns it. The id, or 0 when the manager refused it.
    static int Load(int id, const std::string& path, const kiln::Handle<kiln::GameObject>& parent, kiln::Vector3 offset,
                    kiln::Vector3 rotation = kiln::Vector3(0), kiln::Vector3 scale = kiln::Vector3(1),
                    int layer = LayerDefine::UIFX, CSFxLoadedCallback onLoaded = {}) {
        return FXEffectManager::Instance().LoadFX(id, path, kiln::Value(parent), offset, rotation, scale, layer,
                                                  std::move(onLoaded));
    }

    /// Both of the above: 0 when there was no id or the manager refused it.
    int Spawn(const std::string& path, const kiln::Handle<kiln::GameObject>& parent, kiln::Vector3 offset,
              kiln::Vector3 rotation = kiln::Vector3(0), kiln::Vector3 scale = kiln::Vector3(1),
              int layer = LayerDefine::UIFX, CSFxLoadedCallback onLoaded = {}) const {
        const int id = NewEffectId();
        return id == 0 ? 0 : Load(id, path, parent, offset, rotation, scale, layer, std::move(onLoaded));
    }

    /// Unloads the effect when there is one, and forgets its id.
    static void Unload(int& id) {
        if (id != 0) FXEffectManager::Instance().UnloadFX(std::exchange(id, 0));
    }

    /// The object of a loaded effect; null while it loads, and, with the manager's error, for an id it does not know.
    static kiln::Handle<kiln::GameObject> EffectObject(int id) {
        const kiln::Ref<FXInstance> instance = FXEffectManager::Instance().GetFXInstance(id);
        return instance ? instance->FXObject : kiln::Handle<kiln::GameObject>();
    }
};

}  // namespace zib
