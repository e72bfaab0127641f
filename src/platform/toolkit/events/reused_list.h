#pragma once

#include <vector>

#include "platform/base/immortal.h"

namespace kiln {

/// An empty list lent for as long as it lives, whose memory stays for the next one. Each living one has a list of its
/// own, so a handler that raycasts again from within a raycast cannot overwrite what its caller is still walking.
template <class T>
class ReusedList {
public:
    ReusedList() {
        std::vector<std::vector<T>>& spare = Spare();
        if (spare.empty()) return;
        m_List = std::move(spare.back());
        spare.pop_back();
    }
    ReusedList(const ReusedList&) = delete;
    ReusedList& operator=(const ReusedList&) = delete;
    ~ReusedList() {
        m_List.clear();
        Spare().push_back(std::move(m_List));
    }

    std::vector<T>& operator*() { return m_List; }
    std::vector<T>* operator->() { return &m_List; }

private:
    /// Like the raycasters themselves, these belong to the main thread.
    static std::vector<std::vector<T>>& Spare() { return Immortal<std::vector<std::vector<T>>>(); }

    std::vector<T> m_List;
};

}  // namespace kiln
