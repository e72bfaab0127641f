#pragma once

#include <type_traits>
#include <utility>

namespace kiln {

/// Runs `work` when the scope ends, however it ends.
template <class Work>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Work work) : m_Work(std::move(work)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { m_Work(); }

private:
    Work m_Work;
};

/// Gives a variable a value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_Variable(variable), m_Previous(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { m_Variable = std::move(m_Previous); }

private:
    T& m_Variable;
    T m_Previous;
};

}  // namespace kiln
