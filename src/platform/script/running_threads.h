#pragma once

#include <array>
#include <atomic>

struct lua_State;

namespace kiln {

/// The Lua threads of one environment that are running now, the outermost first: its main thread, then each coroutine
/// resumed inside the one before. A signal handler that interrupts the thread which keeps the list may walk it: an
/// entry is written before the count that takes it in, and only entries below the count are read.
class RunningThreads {
public:
    /// Lua refuses to nest resumes as deep as this: its C stack is the tighter limit.
    static constexpr int kCapacity = 200;

    explicit RunningThreads(lua_State* main) { Push(main); }

    /// False when the list is full, and the thread is then not in it.
    bool Push(lua_State* thread) {
        const int count = m_Count.load();
        if (count == kCapacity) return false;
        m_Threads[count].store(thread);
        m_Count.store(count + 1);
        return true;
    }

    void Pop() { m_Count.store(m_Count.load() - 1); }

    /// Safe in a signal handler on the thread that pushes.
    template <class Visit>
    void ForEach(Visit visit) const {
        const int count = m_Count.load();
        for (int i = 0; i < count; ++i) visit(m_Threads[i].load());
    }

private:
    static_assert(std::atomic<lua_State*>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

    std::array<std::atomic<lua_State*>, kCapacity> m_Threads{};
    std::atomic<int> m_Count = 0;
};

}  // namespace kiln
