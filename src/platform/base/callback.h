#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/object.h"
#include "platform/base/pool.h"

namespace kiln {
namespace detail {

[[noreturn]] void ThrowEmptyCallback();

template <class F>
inline constexpr char kTypeTag = 0;

}  // namespace detail

template <class Signature>
class Callback;

/// A stored function, from C++ or from a script. Copying never allocates, and a callback may replace or clear itself
/// while it runs. Calling an empty one throws `NullReferenceError`. Copies share one body, counted, from
/// `MemoryPool::Common()`; they may be copied and let go on any thread.
///
/// Callbacks are equal when one is a copy of the other, or when they hold equal targets: the same function pointer, the
/// same script function, or `Bind` of the same object and method.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) {
        if constexpr (requires { function.IsEmpty(); }) {
            if (function.IsEmpty()) return;
        }
        m_Body = new Holder<F>(std::move(function));
    }

    Callback(const Callback& other) : m_Body(other.m_Body) {
        if (m_Body) m_Body->uses.fetch_add(1, std::memory_order_relaxed);
    }
    Callback(Callback&& other) noexcept : m_Body(std::exchange(other.m_Body, nullptr)) {}
    ~Callback() {
        if (m_Body && m_Body->uses.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_Body;
    }

    Callback& operator=(Callback other) noexcept {
        std::swap(m_Body, other.m_Body);
        return *this;
    }

    bool IsEmpty() const { return m_Body == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }
    /// True once the object that `Bind` tied the function to is gone, so that calls do nothing any more.
    bool HasExpired() const { return m_Body && m_Body->HasExpired(); }

    R operator()(Args... args) const {
        // A copy, so that the body outlives a call that replaces this callback.
        const Callback held = *this;
        if (!held.m_Body) detail::ThrowEmptyCallback();
        return held.m_Body->Invoke(std::forward<Args>(args)...);
    }

    /// The function inside, when it is an `F`.
    template <class F>
    const F* Target() const {
        return m_Body ? static_cast<const F*>(m_Body->Target(&detail::kTypeTag<F>)) : nullptr;
    }

    bool operator==(const Callback& other) const { return m_Body == other.m_Body || (m_Body && m_Body->Equals(other)); }

private:
    struct Body {
        static void* operator new(size_t size) { return MemoryPool::Common().Allocate(size); }
        static void operator delete(void* memory, size_t size) noexcept { MemoryPool::Common().Free(memory, size); }

        Body() = default;
        Body(const Body&) = delete;
        Body& operator=(const Body&) = delete;
        virtual ~Body() = default;
        virtual R Invoke(Args... args) = 0;
        virtual const void* Target(const void* tag) const = 0;
        virtual bool Equals(const Callback& other) const = 0;
        virtual bool HasExpired() const = 0;

        std::atomic<uint32_t> uses{1};
    };

    template <class F>
    struct Holder final : Body {
        static_assert(alignof(F) <= alignof(std::max_align_t), "the pool does not align further");

        explicit Holder(F held) : function(std::move(held)) {}

        R Invoke(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
        const void* Target(const void* tag) const override { return tag == &detail::kTypeTag<F> ? &function : nullptr; }

        bool Equals(const Callback& other) const override {
            if constexpr (requires { function == function; }) {
                const F* const theirs = other.template Target<F>();
                return theirs && function == *theirs;
            }
            return false;
        }

        bool HasExpired() const override {
            if constexpr (requires { function.HasExpired(); }) return function.HasExpired();
            return false;
        }

        F function;
    };

    Body* m_Body = nullptr;
};

using Action = Callback<void()>;

/// What `Bind` returns.
template <class T, class F>
struct Bound {
    Handle<T> self;
    F function;

    template <class... Args>
        requires std::is_invocable_v<const F&, T&, Args...>
    auto operator()(Args&&... args) const {
        using Result = std::decay_t<std::invoke_result_t<const F&, T&, Args...>>;
        const Ref<T> held = self;
        if (!held) return Result();
        return static_cast<Result>(std::invoke(function, *held, std::forward<Args>(args)...));
    }

    bool HasExpired() const { return !self; }

    bool operator==(const Bound& other) const
        requires std::is_member_function_pointer_v<F>
    {
        return self == other.self && function == other.function;
    }
};

/// Ties a callback to an object, for every callback that outlives the call that made it. Once the object is gone the
/// callback does nothing and returns a default value.
///
///     Bind(this, &Card::OnLanded)
///     Bind(this, [id](Card& self, float progress) { self.Move(id, progress); })
template <class T, class F>
Bound<T, F> Bind(T* self, F function) {
    return {self, std::move(function)};
}

template <class T, bool kOwning, class F>
Bound<T, F> Bind(const BasicReference<T, kOwning>& self, F function) {
    return {self, std::move(function)};
}

}  // namespace kiln
