#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/log/debugger.h"
#include "platform/base/callback.h"

namespace zib {

/// A bounded stack of objects to use again. `T` is a `Ref`, a `Handle` or a smart pointer. It takes no lock.
template <class T>
class SimpleObjectPool {
public:
    using Hook = kiln::Callback<void(const T&)>;

    /// Without `actionOnCreate`, objects are made by their default constructor.
    explicit SimpleObjectPool(int poolSize, Hook actionOnGet = {}, Hook actionOnRelease = {},
                              kiln::Callback<T()> actionOnCreate = {})
        : _actionOnCreate(std::move(actionOnCreate)),
          _actionOnGet(std::move(actionOnGet)),
          _actionOnRelease(std::move(actionOnRelease)),
          _poolSize(poolSize) {}

    int GetPoolSize() const { return static_cast<int>(_stack.size()); }

    /// Fills the pool up to `size`, even past its bound.
    void PreCreate(int size) {
        while (GetPoolSize() < size) _stack.push_back(Create());
    }

    T Get() {
        T element = _stack.empty() ? Create() : Pop();
        if (_actionOnGet) _actionOnGet(element);
        return element;
    }

    /// False when the pool is full. An object that the pool holds already is reported, and not taken again.
    bool Release(T element) {
        if (GetPoolSize() >= _poolSize) return false;
        if (std::ranges::find(_stack, element) != _stack.end()) {
            Debugger::LogError("ObjectPool.Release Error: trying to release object that is already released to pool.");
            return true;
        }
        if (_actionOnRelease) _actionOnRelease(element);
        _stack.push_back(std::move(element));
        return true;
    }

private:
    T Create() const {
        using Target = std::remove_reference_t<decltype(*std::declval<T>())>;
        if constexpr (std::is_default_constructible_v<Target>) {
            if (!_actionOnCreate) {
                if constexpr (std::is_same_v<T, kiln::Ref<Target>>) return kiln::Make<Target>();
                if constexpr (!std::is_base_of_v<kiln::Reference, T>) return T(new Target());
            }
        }
        return _actionOnCreate();
    }

    T Pop() {
        T top = std::move(_stack.back());
        _stack.pop_back();
        return top;
    }

    std::vector<T> _stack;
    kiln::Callback<T()> _actionOnCreate;
    Hook _actionOnGet;
    Hook _actionOnRelease;
    int _poolSize;
};

}  // namespace zib
