#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/callback.h"
#include "platform/reflect/value.h"
#include "sdk/common/error_codes.h"
#include "sdk/common/zeph_sdk_dispatcher.h"

// The shapes in which the SDK's outcomes reach their takers, and the one way they reach the main thread.

namespace zib::sdk {

/// The insertion-ordered result map of the SDK's callbacks. Its standard keys "success", "code" and "msg" come first
/// where a result has them. Values are flags, integers, texts (nil for null), integer and text lists, records, and
/// further maps; `kiln::RecordToJson` writes it for the scripts.
using StatusDictionary = kiln::Table;

using StatusAction = kiln::Callback<void(const StatusDictionary&)>;
/// A text that may be null, as Java gave it.
using TextAction = kiln::Callback<void(const std::optional<std::string>&)>;
/// A record or a dictionary written as JSON.
using JsonAction = kiln::Callback<void(const std::string&)>;
using IntAction = kiln::Callback<void(int32_t)>;
using BoolAction = kiln::Callback<void(bool)>;

/// Nil for null.
inline kiln::Value ToValue(const std::optional<std::string>& text) {
    return text ? kiln::Value(*text) : kiln::Value();
}

/// A new status dictionary with "success", "code" and "msg", in that order.
StatusDictionary NewStatus(bool success, int32_t code, const std::optional<std::string>& msg);
/// A new empty one.
inline StatusDictionary NewDictionary() {
    return kiln::Table::NewMap();
}

/// The one crossing from an SDK thread to the main thread: an action that any thread may call, which copies its
/// arguments there and has `target` called with them through `ZephSdkDispatcher`, at once when it is called on the
/// main thread. Everything that reaches Lua comes this way.
template <class... Args>
kiln::Callback<void(Args...)> OnMainThread(kiln::Callback<void(Args...)> target) {
    if (!target) return {};
    return [target = std::move(target)](Args... args) {
        ZephSdkDispatcher::InvokeAsync([target, ... copies = std::decay_t<Args>(args)] { target(copies...); });
    };
}

/// A callback that one thread sets while another calls it. Calls go to a copy taken under the lock, outside it.
template <class Signature>
class SharedSlot {
public:
    using Target = kiln::Callback<Signature>;

    void Set(Target target) {
        const std::scoped_lock lock(m_Mutex);
        m_Target = std::move(target);
    }

    Target Get() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Target;
    }

    /// Calls the current target, when there is one.
    template <class... Args>
    void operator()(Args&&... args) const {
        if (const Target target = Get()) target(std::forward<Args>(args)...);
    }

private:
    mutable std::mutex m_Mutex;
    Target m_Target;
};

}  // namespace zib::sdk
