#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/log/debugger.h"
#include "platform/base/callback.h"

namespace zib::ZEPH::Scripts::Android::Utils {

/// A bounded stack of objects to use again, safe for any thread. Distinct from the client's own `SimpleObjectPool`,
/// which takes no lock and can make its objects with a callback.
template <class T>
class SimpleObjectPool {
public:
    using Element = std::shared_ptr<T>;
    using Hook = kiln::Callback<void(T&)>;

    explicit SimpleObjectPool(int poolSize, Hook actionOnGet = {}, Hook actionOnRelease = {})
        : _actionOnGet(std::move(actionOnGet)), _actionOnRelease(std::move(actionOnRelease)), _poolSize(poolSize) {}

    /// A kept object, else a new one. The get hook runs outside the lock.
    Element Get() {
        Element element;
        {
            const std::scoped_lock lock(_mutex);
            if (!_stack.empty()) {
                element = std::move(_stack.back());
                _stack.pop_back();
            }
        }
        if (!element) element = std::make_shared<T>();
        if (_actionOnGet) _actionOnGet(*element);
        return element;
    }

    /// Keeps the object while fewer than the pool's size are kept, and drops it otherwise. The release hook runs inside
    /// the lock. Releasing the object on top again is logged, and it is not kept twice; only the top is compared.
    void Release(Element element) {
        if (!element) return;
        const std::scoped_lock lock(_mutex);
        if (static_cast<int>(_stack.size()) >= _poolSize) return;
        if (!_stack.empty() && _stack.back() == element) {
            // Kept twice, it would be handed out to two callers.
            Debugger::LogError("ObjectPool.Release Error: trying to release object that is already released to pool.");
            return;
        }
        if (_actionOnRelease) _actionOnRelease(*element);
        _stack.push_back(std::move(element));
    }

    int CountHeld() const {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(_stack.size());
    }

private:
    mutable std::mutex _mutex;
    std::vector<Element> _stack;
    Hook _actionOnGet;
    Hook _actionOnRelease;
    int _poolSize;
};

}  // namespace zib::ZEPH::Scripts::Android::Utils

namespace zib::sdk {
namespace utils = ZEPH::Scripts::Android::Utils;
}  // namespace zib::sdk
