/*
 * Flies an effect from one seat to another, shows a second effect where it lands, and saves or
 * restores the effects under the table as JSON text. A flight takes a hidden object from the first
 * cache or loads one, the mover carries it, and the mover's end action shows the hit from the
 * second cache in the same way. Both caches are keyed by the id of the timer that hides the
 * object, so an entry moves to a new key at each show. Loaded ids are listed for unloading. Saving
 * and restoring both refill `snapList`.
 */
#include <algorithm>
#include <ranges>

#include "core/config/build_config.h"
#include "core/tasks/tick_mgr.h"
#include "effects/fx/fx_effect_manager.h"
#include "effects/movers/bezier_move.h"
#include "platform/base/log.h"
#include "platform/reflect/json.h"
#include "table/card_table_mgr.h"
#include "table/player_table.h"
#include "table/player_view.h"
#include "table/template_fields.h"
#include "ui/library/layout_library.h"
#include "widgets/tween/twynn_curve_entity.h"

namespace zib {

using namespace kiln;

namespace {

/// How much longer than its show an interactive effect stays before its timer hides it.
constexpr uint32_t kHideMargin = 50;

// Seats count from 1, so 0 is refused like a number above `SEAT_COUNT`. Both seats of a flight are
// checked here before anything is loaded or shown.
void CheckSeat(int seat) {
    if (seat < 1 || seat > PlayerTable::SEAT_COUNT) throw RangeError("seat {0} is outside 1 to 4", seat);
}

/// The first object of the cache that is free for another show of `path`: loaded from it and hidden, or destroyed.
template <class Cache>
auto FindFree(Cache& cache, const std::string& path) {
    // An entry whose object is gone counts as free too, so a caller must either drop dead entries
    // first or test the object before using it.
    return std::ranges::find_if(cache, [&](const auto& entry) {
        const auto& [object, loadedFrom] = entry.second;
        return loadedFrom == path && !(object && object->ActiveSelf());
    });
}

/// Forgets the latest listing of the id.
void Unlist(std::vector<int>& ids, int id) {
    // `base()` of a reverse iterator points one past the element found, hence the `std::prev`. In
    // {7, 9, 7} a search for 7 erases index 2 and keeps index 0. When nothing matches, `base()` is
    // `begin()` and the list stays as it is.
    if (const auto listed = std::ranges::find(ids | std::views::reverse, id); listed.base() != ids.begin())
        ids.erase(std::prev(listed.base()));
}

// `erase` returns the following entry, so the walk goes on from a valid iterator. If the timer of
// a dropped entry still fires, its hide function finds no entry and does nothing.
void DropDead(auto& cache) {
    for (auto entry = cache.begin(); entry != cache.end();)
        entry = entry->second.object ? std::next(entry) : cache.erase(entry);
}

/// The entry at `index` of a snapshot as it was read; null, logged, when it is not one.
std::optional<EffSnapEntry> ReadSnapEntry(const Value& item, size_t index) {
    // Returns `std::nullopt`, so that each check below can log its reason and leave in one
    // statement.
    const auto refuse = [&](std::string_view why) {
        Log::Error("[CardTableMgr]LoadEffSnapData: entry {0} {1}, and is passed over", index, why);
        return std::nullopt;
    };
    // A list is a `Table` as well, so `IsTable` alone would let a nested array through.
    if (!item.IsTable() || item.As<Table>().IsList()) return refuse("is not an object");
    EffSnapEntry entry;
    const Table members = item.As<Table>();
    const Value path = members["resPath"];
    if (!path.IsText() || path.Text().empty()) return refuse("has no \"resPath\" text");
    entry.resPath = path.Text();
    // The entries are searched by key so that a missing "resTree" can be told from a null one. The
    // first is refused; the second leaves `entry.resTree` empty, which places the effect right
    // under the root.
    const std::vector<TableEntry> all = members.Entries();
    const auto tree = std::ranges::find_if(
        all, [](const TableEntry& member) { return member.key.IsText() && member.key.Text() == "resTree"; });
    if (tree == all.end()) return refuse("has no \"resTree\"");
    if (tree->value.IsText()) {
        entry.resTree = std::string(tree->value.Text());
    } else if (!tree->value.IsNil()) {
        return refuse("has a \"resTree\" that is neither a text nor null");
    }
    return entry;
}

}  // namespace

// Shows the flying effect at once when a hidden object of `moveEffectPath` is cached. Otherwise
// the flight starts when the loaded object arrives. `effectPath` is just carried along until the
// landing.
void CardTableMgr::PlayInteractiveEffect(const std::string& moveEffectPath, const std::string& effectPath,
                                         int startPlayerIdx, int endPlayerIdx) {
    CheckSeat(startPlayerIdx);
    CheckSeat(endPlayerIdx);
    // Must come before `FindFree`: with the dead entries gone, what it finds is a live, hidden
    // object, which is used below without a test.
    DropDead(m_DicInteractiveEffectCache);
    if (const auto free = FindFree(m_DicInteractiveEffectCache, moveEffectPath);
        free != m_DicInteractiveEffectCache.end()) {
        // Copied out, because the `erase` below ends the life of the entry that `free` points at.
        const InteractiveEffect effect = free->second;
        m_DicInteractiveEffectCache.erase(free);
        Cache(m_DicInteractiveEffectCache, effect, m_InteractiveEffectMoveTime, &CardTableMgr::RemoveInteractiveEffect);
        effect.object->SetActive(true);
        InteractiveEffectMove(*effect.object, effectPath, startPlayerIdx, endPlayerIdx);
        return;
    }
    // `[=]` copies both paths although the parameters are references, since the object may arrive
    // after the caller's strings are gone. The object enters the cache on arrival, so a second
    // play of the same path before then loads an object of its own.
    LoadInteractiveEffect(moveEffectPath, [=](CardTableMgr& self, GameObject& object) {
        object.GetTransform().SetLocalPosition(Vector3(0));
        self.Cache(self.m_DicInteractiveEffectCache, {&object, moveEffectPath}, self.m_InteractiveEffectMoveTime,
                   &CardTableMgr::RemoveInteractiveEffect);
        self.InteractiveEffectMove(object, effectPath, startPlayerIdx, endPlayerIdx);
    });
}

// Flies `obj` from the sender's send pivot to the receiver's receive pivot. An object without a
// `BezierMove` does not fly and brings no hit. Both callers have cached the object with its timer
// already, so it is hidden again even when this function returns early or throws.
void CardTableMgr::InteractiveEffectMove(GameObject& obj, const std::string& effectPath, int startPlayerIdx,
                                         int endPlayerIdx) {
    const Handle<BezierMove> mover = obj.GetComponent<BezierMove>();
    if (!mover) return;
    const Handle<PlayerView> sender = PlayerView::GetPlayerViewBySiteId(startPlayerIdx);
    const Handle<PlayerView> receiver = PlayerView::GetPlayerViewBySiteId(endPlayerIdx);
    if (!sender || !receiver) {
        throw NullReferenceError("seats {0} and {1} need their views for an interactive effect", startPlayerIdx,
                                 endPlayerIdx);
    }
    // The points of the flight are local to `InteractiveControlPivot`, the same pivot that
    // `LoadInteractiveEffect` hands to the effect manager.
    const auto start = ToInteractiveArea(Need(sender->InteractiveSendPivot, *sender, "InteractiveSendPivot"));
    const auto end = ToInteractiveArea(Need(receiver->InteractiveReceivePivot, *receiver, "InteractiveReceivePivot"));
    if (!start || !end) return Log::Error("[CardTableMgr]InteractiveEffectMove: a seat is off the effects' plane");

    // The sender gives the tens and the receiver the units: seat 2 to seat 3 is 10 * 2 + 3, so
    // "InteractiveControlPoint23". The way back has its own point, 32.
    const std::string pointName = Format("InteractiveControlPoint{0}", 10 * startPlayerIdx + endPlayerIdx);
    const Handle<Transform> point = Need(InteractiveControlPivot, *this, "InteractiveControlPivot").Find(pointName);
    // Without its point the effect flies straight.
    const std::optional<Vector2> curvePoint = point ? ToInteractiveArea(*point) : (*start + *end) / 2.0f;
    if (!point) Log::Warning("[CardTableMgr]InteractiveEffectMove: there is no {0}", pointName);
    if (!curvePoint) return Log::Error("[CardTableMgr]InteractiveEffectMove: {0} is off the effects' plane", pointName);
    // Both control points are the same, so the path bends towards one place. The fallback is the
    // midpoint: from (0, 0) to (100, 40) it is (50, 20), which lies on the straight line.
    mover->SetCtrlPoints(Vector3(*curvePoint, 0), Vector3(*curvePoint, 0));
    // Set for each flight, before it starts, because a reused object has to land with this
    // flight's effect and place. Both are copied into the action, which runs after this function
    // has returned.
    mover->SetOnMoveEndAction(
        Bind(this, [effectPath, end = *end](CardTableMgr& self) { self.ShowInteractiveArrival(effectPath, end); }));

    // Stays empty when the object has no curve component or its list is empty; otherwise the first
    // curve is taken.
    std::optional<Curve> speed;
    if (const Handle<TwynnCurveEntity> curves = obj.GetComponent<TwynnCurveEntity>();
        curves && !curves->GetCurve().empty())
        speed = curves->GetCurve().front();
    mover->StartMove(Vector3(*start, 0), Vector3(*end, 0), static_cast<float>(m_InteractiveEffectMoveTime), speed,
                     false, true);
}

// Runs as the mover's end action. Reuses a hidden object of `effectPath` from the second cache, or
// loads one and places it on arrival.
void CardTableMgr::ShowInteractiveArrival(const std::string& effectPath, Vector2 end) {
    const Vector3 place(end, 0);
    if (const auto free = FindFree(m_DicInteractiveEffectCache2, effectPath);
        free != m_DicInteractiveEffectCache2.end()) {
        const InteractiveEffect effect = free->second;
        m_DicInteractiveEffectCache2.erase(free);
        // This show is lost with its object; the next one loads the effect again.
        if (!effect.object) return;
        Cache(m_DicInteractiveEffectCache2, effect, m_InteractiveEffectPlayTime,
              &CardTableMgr::RemoveInteractiveEffect2);
        effect.object->SetActive(true);
        effect.object->GetTransform().SetLocalPosition(place);
        return;
    }
    LoadInteractiveEffect(effectPath, [=](CardTableMgr& self, GameObject& object) {
        object.GetTransform().SetLocalPosition(place);
        self.Cache(self.m_DicInteractiveEffectCache2, {&object, effectPath}, self.m_InteractiveEffectPlayTime,
                   &CardTableMgr::RemoveInteractiveEffect2);
    });
}

// Takes a new id, lists it and starts the load. The id stays listed after the object has arrived,
// so that `UnloadInteractiveEffects` can still unload it. A null arrival or a refusal takes it off
// the list, and `onArrived` is then not called.
void CardTableMgr::LoadInteractiveEffect(const std::string& path,
                                         Callback<void(CardTableMgr&, GameObject&)> onArrived) {
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    // Listed first, because a template that is loaded already arrives inside the call.
    m_lstInteractiveEffect.push_back(id);
    const auto arrived = Bind(this, [onArrived](CardTableMgr& self, int fxId, const Handle<GameObject>& object) {
        if (object) return onArrived(self, *object);
        // The effect manager has let the id go.
        Unlist(self.m_lstInteractiveEffect, fxId);
    });
    const Value area(Need(InteractiveControlPivot, *this, "InteractiveControlPivot"));
    // A refused id may be in the list twice, once for the effect that owns it. `Unlist` takes the
    // latest listing, the one added above.
    if (effects.LoadFX(id, path, area, Vector3(0), Vector3(0), Vector3(1), LayerDefine::UI, arrived) != id) {
        // Refused: the id belongs to another effect.
        Unlist(m_lstInteractiveEffect, id);
    }
}

// Starts the timer that ends the show and files the effect under that timer's id. The timer comes
// first because its id is the key. With a `shownTime` of 1000 the object is hidden after 1050, so
// a flight of that length can reach its end first.
void CardTableMgr::Cache(InteractiveCache& cache, InteractiveEffect effect, uint32_t shownTime,
                         void (CardTableMgr::*hide)(int)) {
    const int timer = TickMgr::RegisterTick(Bind(this, hide), shownTime + kHideMargin, EnumTickType::Once);
    cache[timer] = std::move(effect);
}

// `id` is the timer's id, which is also the cache key. The entry stays after its object is hidden:
// that is what makes it free for the next show.
void CardTableMgr::RemoveInteractiveEffect(int id) {
    TickMgr::UnRegisterTick(id);
    if (const InteractiveEffect* effect = FindIn(m_DicInteractiveEffectCache, id); effect && effect->object)
        effect->object->SetActive(false);
}

// The same for the landing effects. It is a function of its own because a timer id does not tell
// which cache it belongs to.
void CardTableMgr::RemoveInteractiveEffect2(int id) {
    TickMgr::UnRegisterTick(id);
    if (const InteractiveEffect* effect = FindIn(m_DicInteractiveEffectCache2, id); effect && effect->object)
        effect->object->SetActive(false);
}

// The list is emptied before the first unload, so whatever an unload sets off sees no stale ids.
// The latest load goes first.
void CardTableMgr::UnloadInteractiveEffects() {
    FXEffectManager& effects = FXEffectManager::Instance();
    for (const int id : std::exchange(m_lstInteractiveEffect, {}) | std::views::reverse) effects.UnloadFX(id);
}

std::optional<Vector2> CardTableMgr::ToInteractiveArea(const Transform& point) {
    RectTransform& area = Need(InteractiveControlPivot, *this, "InteractiveControlPivot");
    return UILayoutLibrary::WorldToUILocalPosition(area, point.Position());
}

// Returns a JSON array with one object per effect that gives a snapshot, or nothing when none
// does. `snapList` is refilled on the way.
std::optional<std::string> CardTableMgr::GetEffSnapData() {
    const std::vector<Handle<GameEffRecover>> recovers = GetGameObject().GetComponentsInChildren<GameEffRecover>(true);
    if (recovers.empty()) return std::nullopt;
    snapList.clear();
    for (const Handle<GameEffRecover>& recover : recovers) {
        if (const EffSnapEntry* entry = recover->GetSnapShot(std::string(GetGameObject().Name())))
            snapList.push_back(*entry);
    }
    if (snapList.empty()) return std::nullopt;
    const Table list = Table::NewList();
    // Both keys are put in for each entry, with nil for an effect right under the root, because
    // `ReadSnapEntry` refuses an entry without "resTree".
    for (const EffSnapEntry& entry : snapList) {
        list.Append(
            Table::NewMap({{"resPath", entry.resPath}, {"resTree", entry.resTree ? Value(*entry.resTree) : Value()}}));
    }
    return ToJson(list);
}

// Text that is not JSON, or not an array, is logged and leaves `snapList` untouched. The entries
// are all read before the first effect is loaded.
void CardTableMgr::LoadEffSnapData(const std::string& str) {
    Value parsed;
    try {
        parsed = ParseJson(str);
    } catch (const FormatError& error) {
        return Log::Error("[CardTableMgr]LoadEffSnapData: {0}", error.what());
    }
    if (!parsed.IsTable() || !parsed.As<Table>().IsList())
        return Log::Error("[CardTableMgr]LoadEffSnapData: a snapshot is a JSON array, not {0}", parsed.KindName());
    snapList.clear();
    const std::vector<Value> items = parsed.As<Table>().Items();
    // The index is passed on plus one, so the log counts entries from 1.
    for (size_t index = 0; index < items.size(); ++index) {
        if (std::optional<EffSnapEntry> entry = ReadSnapEntry(items[index], index + 1)) snapList.push_back(*entry);
    }
    // Walks a copy, because an effect may arrive inside the load call and its recovery could lead
    // to code that refills `snapList`.
    for (const EffSnapEntry& entry : std::vector(snapList)) LoadSnapEntry(entry);
}

void CardTableMgr::LoadSnapEntry(const EffSnapEntry& entry) {
    // Written for an effect right under the root.
    const Handle<Transform> parent = entry.resTree ? GetTransform().Find(*entry.resTree) : GetTransform();
    // Just the `Find` branch can come back empty, which is why `*entry.resTree` may be read for
    // the message.
    if (!parent) {
        return Log::Error("[CardTableMgr]LoadEffSnapData: there is no \"{0}\" under the table for {1}", *entry.resTree,
                          entry.resPath);
    }
    FXEffectManager& effects = FXEffectManager::Instance();
    const Handle<GameObject> owner = parent->GetGameObject();
    // These ids are not put in `m_lstInteractiveEffect`, so `UnloadInteractiveEffects` leaves the
    // restored effects alone. The callback captures nothing and so does not depend on this table
    // when the effect arrives.
    effects.LoadFX(effects.GetNewInstanceId(), entry.resPath, Value(owner), Vector3(0), Vector3(0), Vector3(1),
                   LayerDefine::UIFX, [](int fxId, const Handle<GameObject>& effect) {
                       if (!effect) return;
                       const Handle<GameEffRecover> recover = effect->GetComponent<GameEffRecover>();
                       if (!recover) {
                           return Log::Warning("[CardTableMgr]LoadEffSnapData: {0} has no GameEffRecover",
                                               effect->Name());
                       }
                       recover->DoRecover(fxId);
                   });
}

// Adds this group of methods to the type that `Describe` builds. The names in braces follow the
// order of the parameters.
void CardTableMgr::DescribeInteractive(Class<CardTableMgr>& type) {
    type.Method("PlayInteractiveEffect", &CardTableMgr::PlayInteractiveEffect)
        .Doc("Flies an effect from one seat to another, and plays the hit where it lands.",
             {"moveEffectPath", "effectPath", "startPlayerIdx", "endPlayerIdx"})
        .Method("GetEffSnapData", &CardTableMgr::GetEffSnapData)
        .Doc("None when no effect can be saved.")
        .Method("LoadEffSnapData", &CardTableMgr::LoadEffSnapData)
        .Doc("Spawns the effects of a snapshot again. What cannot be read or placed is logged and passed over.",
             {"str"});
}

}  // namespace zib
