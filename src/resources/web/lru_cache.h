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
template <class K, class V>
class LRUCache2 {
public:
    using RemoveAction = kiln::Callback<void(const K&, const V&)>;

    LRUCache2(int capacity, RemoveAction removeAction, int hours = 0, int minutes = 0, int seconds = 0,
              bool refreshEntries = true)
        : _capacity(capacity),
          _removeAction(std::move(removeAction)),
          _ttl(std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds)),
          _refreshEntries(refreshEntries) {
        if (_ttl.count() > 0) _timer = std::jthread([this](const std::stop_token& stop) { RunTimer(stop); });
    }

    int Count() const {
        const std::scoped_lock lock(m_Mutex);
        return static_cast<int>(m_Nodes.size());
    }

    int Capacity() const { return _capacity; }
    bool IsFull() const { return Count() == _capacity; }

    std::optional<V> TryGetValue(const K& key) {
        const std::scoped_lock lock(m_Mutex);
        const auto found = _entries.find(key);
        if (found == _entries.end()) return std::nullopt;
        if (_refreshEntries) m_Nodes.splice(m_Nodes.begin(), m_Nodes, found->second);
        return found->second->Value;
    }

    void Add(const K& key, V value) { TryAdd(key, std::move(value)); }

    /// Inserts or updates, and makes the entry the most recent one. Always true.
    bool TryAdd(const K& key, V value) {
        const std::scoped_lock lock(m_Mutex);
        while (!_entries.contains(key) && !m_Nodes.empty() && Count() >= _capacity) RemoveOldest();
        if (const auto found = _entries.find(key); found != _entries.end()) {
            found->second->Value = std::move(value);
            m_Nodes.splice(m_Nodes.begin(), m_Nodes, found->second);
        } else {
            m_Nodes.push_front({key, std::move(value), Now()});
            _entries.emplace(key, m_Nodes.begin());
        }
        return true;
    }

    void Clear() {
        const std::scoped_lock lock(m_Mutex);
        while (!m_Nodes.empty()) RemoveOldest();
    }

    /// Stops at the first entry, from the least recent on, that has time left.
    void Purge() {
        if (_ttl.count() <= 0) return;
        const std::scoped_lock lock(m_Mutex);
        while (!m_Nodes.empty() && Now() - m_Nodes.back().LastAccessed > _ttl) RemoveOldest();
    }

private:
    static constexpr std::chrono::seconds kPurgeInterval{5};

    struct CacheNode {
        K Key;
        V Value;
        std::chrono::milliseconds LastAccessed;  ///< Set when it is added; using it does not lengthen its life.
    };

    static std::chrono::milliseconds Now() { return std::chrono::milliseconds(kiln::Time::UtcMilliseconds()); }

    void RemoveOldest() {
        const CacheNode node = std::move(m_Nodes.back());
        m_Nodes.pop_back();
        _entries.erase(node.Key);
        if (_removeAction) _removeAction(node.Key, node.Value);
    }

    void RunTimer(const std::stop_token& stop) {
        std::condition_variable_any sleeper;
        std::unique_lock lock(m_Mutex);
        const auto isStopped = [&] { return stop.stop_requested(); };
        for (auto delay = _ttl; !sleeper.wait_for(lock, stop, delay, isStopped); delay = kPurgeInterval) {
            kiln::Guarded([this] { Purge(); });
        }
    }

    const int _capacity;
    const RemoveAction _removeAction;
    const std::chrono::seconds _ttl;
    const bool _refreshEntries;

    mutable std::recursive_mutex m_Mutex;
    std::list<CacheNode> m_Nodes;  ///< The most recent first.
    std::unordered_map<K, typename std::list<CacheNode>::iterator> _entries;
    std::jthread _timer;
};

}  // namespace zib
