#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

namespace kiln {

/// What has changed, in order, so that whoever keeps work derived from it can redo what changed and nothing else.
///
/// Each change raises the count. A consumer keeps the count as of its last look and asks for the changes after it. The
/// log holds a bounded number of changes: when it is full it forgets the older half, and a change that names no subject
/// makes it forget them all; a consumer that last looked before `Since()` must then look at everything.
///
/// The log starts with room for the changes of a busy frame, and grows as it needs, to room for the most; once it has
/// filled, it keeps that room, so that noting a change no longer allocates.
template <class Subject, size_t kMost = size_t{1} << 16>
class ChangeLog {
public:
    struct Change {
        Subject subject;  ///< For comparing only: what it names may be gone since.
        uint64_t count;   ///< The count just after the change.
    };

    static constexpr size_t kMostListed = kMost;
    static constexpr size_t kFirstRoom = std::min<size_t>(kMost, 1024);

    ChangeLog() { m_Listed.reserve(kFirstRoom); }

    uint64_t Count() const { return m_Count; }
    /// Changes up to this count are no longer listed.
    uint64_t Since() const { return m_Since; }
    /// True when every change after `count` is listed.
    bool ListsAllAfter(uint64_t count) const { return count >= m_Since; }

    /// A change of the latest subject again moves that entry forward instead of listing it twice.
    void Note(const Subject& subject) {
        ++m_Count;
        if (!m_Listed.empty() && m_Listed.back().subject == subject) return void(m_Listed.back().count = m_Count);
        // Those who look every so often lose nothing, however long the log has been filling.
        if (m_Listed.size() == kMostListed) ForgetOlderHalf();
        if (m_Listed.size() == m_Listed.capacity()) m_Listed.reserve(std::min(2 * m_Listed.capacity(), kMostListed));
        m_Listed.push_back({subject, m_Count});
    }

    /// A change that concerns every subject.
    void NoteAll() {
        ++m_Count;
        Forget();
    }

    /// In order; empty when nothing changed after `count`.
    std::span<const Change> After(uint64_t count) const {
        return {std::ranges::upper_bound(m_Listed, count, {}, &Change::count), m_Listed.end()};
    }

private:
    void ForgetOlderHalf() {
        const auto kept = m_Listed.begin() + static_cast<std::ptrdiff_t>(kMostListed / 2);
        m_Since = std::prev(kept)->count;
        m_Listed.erase(m_Listed.begin(), kept);
    }

    void Forget() {
        m_Listed.clear();
        m_Since = m_Count;
    }

    std::vector<Change> m_Listed;
    uint64_t m_Count = 0;
    uint64_t m_Since = 0;
};

}  // namespace kiln
