/*
 * Carries an object from its making to the freeing of its memory, beside a counted cell that may
 * outlive it. `DestroyImmediate` runs `TearDown` and buries the object, so that references test
 * false; `FinishDestruction` frees the memory later. An object whose last `Ref` simply goes is
 * freed at once, without `TearDown`. The lists between the two steps are shared and take no lock.
 */
#include "platform/base/object.h"

#include <memory>
#include <vector>

#include <cxxabi.h>

#include "platform/base/error.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"

namespace kiln {
namespace {

std::atomic<uint32_t> s_Made{0};
std::atomic<int64_t> s_Count{0};

struct Graveyard {
    std::vector<Handle<Object>> doomed;
    std::vector<Ref<Object>> buried;
    std::vector<std::unique_ptr<Object>> replaced;
};

int32_t NextInstanceId() {
    // The remainder is 0 to INT32_MAX - 1, so an id is never 0, which a null reference reports.
    return static_cast<int32_t>(s_Made.fetch_add(1, std::memory_order_relaxed) % INT32_MAX) + 1;
}

}  // namespace

void detail::Cell::Release(bool owning) {
    // Freeing the object drops its own reference to the cell; the one released below keeps the
    // cell alive until then.
    if (owning && owners.fetch_sub(1, std::memory_order_acq_rel) == 1) FreeStorage();
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void detail::Cell::FreeStorage() {
    live.store(nullptr, std::memory_order_relaxed);
    if (storage) storage->m_Destroyed.store(true, std::memory_order_relaxed);
    // Emptied before the delete, which is how `~Object` tells this from a constructor that threw.
    // A second call deletes null, which does nothing.
    delete std::exchange(storage, nullptr);
}

Object::Object() : m_Cell(new detail::Cell{.live = this, .storage = this, .instanceId = NextInstanceId()}) {
    s_Count.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    s_Count.fetch_sub(1, std::memory_order_relaxed);
    if (m_Cell->storage == this) {
        // A constructor threw, so the `Ref` that `Make` would have returned never came to be.
        m_Cell->live = nullptr;
        m_Destroyed = true;
        // Otherwise `Release` would delete this object again. It takes the counts from 1 owner and
        // 2 references to 0 and 1; the `Release` after it frees the cell.
        m_Cell->storage = nullptr;
        m_Cell->Release(true);
    }
    m_Cell->Release(false);
}

std::string Object::ClassName() const {
    const char* const mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string_view name = readable ? readable.get() : mangled;
    return std::string(UnqualifiedName(name.substr(0, name.find('<'))));
}

int64_t Object::Count() {
    return s_Count;
}

void Object::Bury(Object& object) {
    if (object.IsDestroyed()) return;
    // This `Ref` holds the memory until `FinishDestruction`, even when every other owner lets go.
    Immortal<Graveyard>().buried.emplace_back(object);
    object.m_Cell->live = nullptr;
    object.m_Destroyed = true;
}

void Object::Replace(Object& old, Object& fresh) {
    detail::Cell* const abandoned = std::exchange(fresh.m_Cell, old.m_Cell);
    abandoned->live = nullptr;
    abandoned->storage = nullptr;
    // Drops the reference that `fresh` held as an object. With `storage` null, a `Ref` still on
    // this cell frees no object when it goes.
    abandoned->Release(false);

    detail::Cell& kept = *old.m_Cell;
    // Both objects now point at this cell, and each destructor releases it once.
    kept.Retain(false);
    kept.live = &fresh;
    kept.storage = &fresh;
    kept.type = nullptr;
    Immortal<Graveyard>().replaced.emplace_back(&old);
}

std::string Reference::ToString() const {
    const Object* const object = GetObject();
    return object ? object->ToString() : "null";
}

void Reference::ThrowUnusable() const {
    if (IsNull()) throw NullReferenceError("a null reference was used");
    throw NullReferenceError("object {0} was used after it had been destroyed", InstanceId());
}

void ReferenceAccess::Assign(Reference& target, bool owning, const Reference& source) {
    // Retained before the old cell is released, so assigning a reference to itself cannot free the
    // object.
    if (source.m_Cell) source.m_Cell->Retain(owning);
    if (detail::Cell* const previous = std::exchange(target.m_Cell, source.m_Cell)) previous->Release(owning);
}

void Destroy(const Handle<Object>& object) {
    if (object) Immortal<Graveyard>().doomed.push_back(object);
}

void DestroyImmediate(const Reference& object) {
    const Ref<Object> dying = object.GetObject();
    // The flag stops a `TearDown` that destroys its own object from running again; `dying` keeps
    // the memory meanwhile.
    if (!dying || std::exchange(dying.Identity()->tearingDown, true)) return;
    Object& target = *dying;
    Guarded([&] { target.TearDown(); });
    Object::Bury(target);
}

void FinishDestruction() {
    // By index, because tearing down and freeing may add to these lists.
    auto& [doomed, buried, replaced] = Immortal<Graveyard>();
    for (size_t i = 0; i < doomed.size(); ++i) DestroyImmediate(doomed[i]);
    doomed.clear();
    // Frees the object even where `Ref`s remain; they keep only the cell. A `Destroy` called from
    // a destructor here waits for the next call.
    for (size_t i = 0; i < buried.size(); ++i) buried[i].Identity()->FreeStorage();
    buried.clear();
    replaced.clear();
}

}  // namespace kiln
