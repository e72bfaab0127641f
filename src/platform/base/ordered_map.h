#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

namespace kiln {

/// A hash map that is walked in insertion order. Adding and erasing leave the other entries where they are.
///
/// Its entries and its index take their memory from `Allocator`. A map whose entries come and go all the time, such
/// as one by owner, takes a `PoolAllocator`, so that what an erased entry gave back serves the next one.
template <class Key, class T, class Hash = std::hash<Key>, class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedMap {
    template <class U>
    using Rebound = typename std::allocator_traits<Allocator>::template rebind_alloc<U>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using allocator_type = Allocator;
    using iterator = typename std::list<value_type, Rebound<value_type>>::iterator;
    using const_iterator = typename std::list<value_type, Rebound<value_type>>::const_iterator;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) = default;

    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }

    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }

    OrderedMap& operator=(OrderedMap other) {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    bool contains(const Key& key) const { return m_Index.contains(key); }

    iterator find(const Key& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : found->second;
    }

    const_iterator find(const Key& key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : const_iterator(found->second);
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = m_Entries.emplace(end(), key, T(std::forward<Args>(args)...));
        m_Index.emplace(key, added);
        return {added, true};
    }

    T& operator[](const Key& key) { return try_emplace(key).first->second; }

    iterator erase(const_iterator entry) {
        m_Index.erase(entry->first);
        return m_Entries.erase(entry);
    }

    iterator erase(iterator entry) { return erase(const_iterator(entry)); }

    size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(const_iterator(found));
        return 1;
    }

    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

private:
    using Index = std::unordered_map<Key, iterator, Hash, std::equal_to<Key>, Rebound<std::pair<const Key, iterator>>>;

    std::list<value_type, Rebound<value_type>> m_Entries;
    Index m_Index;
};

/// The value under `key` in any kind of map, or null.
template <class Map, class Key>
auto* FindIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace kiln
