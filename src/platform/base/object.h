#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/pool.h"

namespace kiln {

class Object;
class Reference;
class TypeInfo;

namespace detail {

/// An object's identity. Every reference points here, so it outlives the object for as long as anyone remembers it.
/// Taken from `MemoryPool::Common()`, and let go on whichever thread drops the last reference.
struct Cell {
    static void* operator new(size_t size) { return MemoryPool::Common().Allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { MemoryPool::Common().Free(memory, size); }

    std::atomic<Object*> live;                   ///< Null once destroyed.
    Object* storage;                             ///< Null once the memory is freed.
    std::atomic<const TypeInfo*> type{nullptr};  ///< Cached by the type registry.
    std::atomic<uint32_t> owners{1};             ///< The `Ref`s.
    std::atomic<uint32_t> references{2};         ///< The `Ref`s, the `Handle`s and the object itself.
    int32_t instanceId;
    bool tearingDown = false;

    void Retain(bool owning) {
        references.fetch_add(1, std::memory_order_relaxed);
        if (owning) owners.fetch_add(1, std::memory_order_relaxed);
    }
    void Release(bool owning);
    void FreeStorage();
};

}  // namespace detail

/// The base of everything that has an identity: scene objects, components, assets, and plain objects that scripts hold.
///
/// Objects are made with `Make`. One ends when its last `Ref` goes, or earlier when it is destroyed. The memory of a
/// destroyed object stays until the end of the frame, so `this` and plain C++ references are good for the rest of any
/// call, whatever a callback does. Anything kept longer is a `Ref` or a `Handle`.
class Object {
public:
    /// Taken from `MemoryPool::Common()`, to which a freed object's memory goes back for the next one of its size. The
    /// destructor is virtual, so freeing is told the size of the class that was made. A class that needs more than
    /// `std::max_align_t` gets its memory from the general heap.
    static void* operator new(size_t size) { return MemoryPool::Common().Allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { MemoryPool::Common().Free(memory, size); }
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::align_val_t alignment) noexcept {
        ::operator delete(memory, alignment);
    }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique in the process, above zero.
    int32_t InstanceId() const { return m_Cell->instanceId; }
    bool IsDestroyed() const { return m_Destroyed.load(std::memory_order_relaxed); }
    /// The name of the object's C++ class, without namespaces.
    std::string ClassName() const;
    virtual std::string ToString() const { return ClassName(); }
    /// The memory that an owner of this object keeps alive, its own included, where that is worth a collector's
    /// notice: a script's reference to a message is small, and what it holds is not.
    virtual size_t HeldBytes() const { return 0; }

    /// How many objects are in memory; for finding leaks.
    static int64_t Count();

protected:
    Object();

    /// Runs once when the object is destroyed, while references to it still work.
    virtual void TearDown() {}
    /// Makes every reference test false, without `TearDown`, and frees the memory at the end of the frame.
    static void Bury(Object& object);
    /// Points every reference to `old` at `fresh`, to which nothing else may refer. `old` is freed with the frame.
    static void Replace(Object& old, Object& fresh);

private:
    friend class Reference;
    friend struct detail::Cell;
    friend void DestroyImmediate(const Reference& object);

    detail::Cell* m_Cell;
    /// What the cell's `live` says of this object, kept here too so that asking reads no other memory.
    std::atomic<bool> m_Destroyed{false};
};

/// What `Ref` and `Handle` share. A reference is null, live or destroyed, and tests true only when live. References are
/// equal when they name the same object, destroyed or not.
class Reference {
public:
    explicit operator bool() const { return GetObject() != nullptr; }
    /// True only for a reference that names nothing; a destroyed object is not null.
    bool IsNull() const { return m_Cell == nullptr; }
    /// 0 for null. A destroyed object keeps its id.
    int32_t InstanceId() const { return m_Cell ? m_Cell->instanceId : 0; }
    /// Null unless live.
    Object* GetObject() const { return m_Cell ? m_Cell->live.load(std::memory_order_relaxed) : nullptr; }
    /// The object's text, or "null".
    std::string ToString() const;
    detail::Cell* Identity() const { return m_Cell; }

    friend bool operator==(const Reference& a, const Reference& b) { return a.m_Cell == b.m_Cell; }
    friend bool operator==(const Reference& a, const Object* b) { return a.m_Cell == CellOf(b); }
    /// Ambiguous for a destroyed object: test the reference itself, or ask `IsNull`.
    friend bool operator==(const Reference&, std::nullptr_t) = delete;

protected:
    Reference() = default;
    Reference(const Reference&) = delete;
    ~Reference() = default;

    static detail::Cell* CellOf(const Object* object) { return object ? object->m_Cell : nullptr; }
    [[noreturn]] void ThrowUnusable() const;

    detail::Cell* m_Cell = nullptr;

private:
    friend class ReferenceAccess;
};

/// A checked reference to a `T`: using a null or destroyed one throws `NullReferenceError`. `T` may be incomplete where
/// the reference is only declared, and may be an interface that the object implements. Spelt `Ref` or `Handle`.
template <class T, bool kOwning>
class BasicReference : public Reference {
public:
    using Target = T;

    BasicReference() = default;
    BasicReference(std::nullptr_t) {}
    BasicReference(const BasicReference& other) : BasicReference(other.m_Cell) {}
    BasicReference(BasicReference&& other) noexcept { m_Cell = std::exchange(other.m_Cell, nullptr); }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    BasicReference(U* object) : BasicReference(CellOf(ObjectOf(object))) {}

    template <class U>
        requires(std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>)
    BasicReference(U& object) : BasicReference(CellOf(&object)) {}

    template <class U, bool kOtherOwning>
        requires std::is_convertible_v<U*, T*>
    BasicReference(const BasicReference<U, kOtherOwning>& other) : BasicReference(other.Identity()) {}

    ~BasicReference() {
        if (m_Cell) m_Cell->Release(kOwning);
    }

    BasicReference& operator=(BasicReference other) noexcept {
        std::swap(m_Cell, other.m_Cell);
        return *this;
    }

    /// Null unless live.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(GetObject());
        } else {
            return dynamic_cast<T*>(GetObject());
        }
    }

    T* operator->() const {
        T* const object = Get();
        if (!object) ThrowUnusable();
        return object;
    }

    T& operator*() const { return *operator->(); }

    /// The same object as a `U`; null when it is not live or is no `U`.
    template <class U>
    BasicReference<U, kOwning> As() const {
        return dynamic_cast<U*>(GetObject());
    }

private:
    template <class U, class... Args>
    friend BasicReference<U, true> Make(Args&&... args);

    explicit BasicReference(detail::Cell* cell) {
        m_Cell = cell;
        if (cell) cell->Retain(kOwning);
    }

    template <class U>
    static const Object* ObjectOf(U* object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }

    void Adopt(const Object* fresh) { m_Cell = CellOf(fresh); }
};

/// Shares ownership: for plain objects and assets.
template <class T>
using Ref = BasicReference<T, true>;

/// Does not own: for scene objects and components, and for pointing back at an owner.
template <class T>
using Handle = BasicReference<T, false>;

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    Ref<T> made;
    made.Adopt(new T(std::forward<Args>(args)...));
    return made;
}

/// Assigns to a reference whose static type is known only to a class description.
class ReferenceAccess {
public:
    static void Assign(Reference& target, bool owning, const Reference& source);
};

// Destroying is for the main thread. Destroying nothing, or something twice, does nothing.

/// Destroys the object at the end of the frame.
void Destroy(const Handle<Object>& object);
void DestroyImmediate(const Reference& object);
inline void DestroyImmediate(Object& object) {
    DestroyImmediate(Handle<Object>(object));
}
/// Carries out the pending `Destroy` calls, and frees the memory of all that has been destroyed. The frame loop calls
/// it, where no object has a method running.
void FinishDestruction();

}  // namespace kiln

template <class T, bool kOwning>
struct std::hash<kiln::BasicReference<T, kOwning>> {
    size_t operator()(const kiln::Reference& reference) const { return static_cast<size_t>(reference.InstanceId()); }
};
