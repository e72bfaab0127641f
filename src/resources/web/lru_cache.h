#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/base/callback.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace zib {

/// A map of limited size that drops the entry used longest ago. Any thread may use it, and so may its callback.
///
/// With a time to live, a thread of its own drops the entries that were added longer ago than that, and the callback
/// then runs on that thread.
template <class Key, class T>
class LRUCache2 {
public:
    using RemoveAction = kiln::Callback<void(const Key&, const T&)>;

    LRUCache2(int capacity, RemoveAction removeAction, std::chrono::seconds timeToLive = {}, bool refreshEntries = true)
        : m_Capacity(capacity),
          m_RemoveAction(std::move(removeAction)),
          m_TimeToLive(timeToLive),
          m_RefreshEntries(refreshEntries) {
        if (m_TimeToLive.count() > 0) m_Timer = std::jthread([this](const std::stop_token& stop) { RunTimer(stop); });
    }

    int Count() const {
        const std::scoped_lock lock(m_Mutex);
        return static_cast<int>(m_Nodes.size());
    }

    int Capacity() const { return m_Capacity; }
    bool IsFull() const { return Count() == m_Capacity; }

    std::optional<T> TryGetValue(const Key& key) {
        const std::scoped_lock lock(m_Mutex);
        const auto found = m_Entries.find(key);
        if (found == m_Entries.end()) return std::nullopt;
        if (m_RefreshEntries) m_Nodes.splice(m_Nodes.begin(), m_Nodes, found->second);
        return found->second->value;
    }

    /// Inserts or updates, and makes the entry the most recent one.
    void Add(const Key& key, T value) {
        const std::scoped_lock lock(m_Mutex);
        while (!m_Entries.contains(key) && !m_Nodes.empty() && Count() >= m_Capacity) RemoveOldest();
        if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
            found->second->value = std::move(value);
            m_Nodes.splice(m_Nodes.begin(), m_Nodes, found->second);
        } else {
            m_Nodes.push_front({key, std::move(value), Now()});
            m_Entries.emplace(key, m_Nodes.begin());
        }
    }

    void Clear() {
        const std::scoped_lock lock(m_Mutex);
        while (!m_Nodes.empty()) RemoveOldest();
    }

    /// Stops at the first entry, from the least recent on, that has time left.
    void Purge() {
        if (m_TimeToLive.count() <= 0) return;
        const std::scoped_lock lock(m_Mutex);
        while (!m_Nodes.empty() && Now() - m_Nodes.back().added > m_TimeToLive) RemoveOldest();
    }

private:
    static constexpr std::chrono::seconds kPurgeInterval{5};

    struct CacheNode {
        Key key;
        T value;
        std::chrono::milliseconds added;
    };

    static std::chrono::milliseconds Now() { return std::chrono::milliseconds(kiln::Time::UtcMilliseconds()); }

    void RemoveOldest() {
        const CacheNode node = std::move(m_Nodes.back());
        m_Nodes.pop_back();
        m_Entries.erase(node.key);
        if (m_RemoveAction) m_RemoveAction(node.key, node.value);
    }

    void RunTimer(const std::stop_token& stop) {
        std::condition_variable_any sleeper;
        std::unique_lock lock(m_Mutex);
        const auto isStopped = [&] { return stop.stop_requested(); };
        for (auto delay = m_TimeToLive; !sleeper.wait_for(lock, stop, delay, isStopped); delay = kPurgeInterval) {
            kiln::Guarded([this] { Purge(); });
        }
    }

    const int m_Capacity;
    const RemoveAction m_RemoveAction;
    const std::chrono::seconds m_TimeToLive;
    const bool m_RefreshEntries;

    mutable std::recursive_mutex m_Mutex;
    std::list<CacheNode> m_Nodes;  ///< The most recent first.
    std::unordered_map<Key, typename std::list<CacheNode>::iterator> m_Entries;
    std::jthread m_Timer;
};

}  // namespace zib
