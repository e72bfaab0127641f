#pragma once

#include <vector>

#include "platform/recycling/recycling_view.h"

namespace kiln {

/// The models of a recycling view's items, kept in step with its count: each change of the list changes the view's
/// items the same way, keeping the scroll velocity.
template <class T>
class SimpleDataList final : public Object {
public:
    explicit SimpleDataList(RecyclingView& view) : m_View(view) {}

    int32_t Count() const { return static_cast<int32_t>(m_Items.size()); }
    const std::vector<T>& List() const { return m_Items; }
    /// Null, or the default, for an index outside the list.
    T Get(int32_t index) const { return index >= 0 && index < Count() ? m_Items[static_cast<size_t>(index)] : T(); }

    void ResetItems(std::vector<T> items, bool contentPanelEndEdgeStationary = false) {
        m_Items = std::move(items);
        if (m_View) m_View->ResetItems(Count(), contentPanelEndEdgeStationary, true);
    }
    void InsertItems(int32_t index, std::vector<T> items, bool contentPanelEndEdgeStationary = false) {
        if (index < 0 || index > Count()) throw RangeError("rows cannot be inserted at {0} among {1}", index, Count());
        const auto count = static_cast<int32_t>(items.size());
        m_Items.insert(m_Items.begin() + index, std::make_move_iterator(items.begin()),
                       std::make_move_iterator(items.end()));
        if (m_View) m_View->InsertItems(index, count, contentPanelEndEdgeStationary, true);
    }
    void RemoveItems(int32_t index, int32_t count, bool contentPanelEndEdgeStationary = false) {
        if (index < 0 || count < 0 || int64_t{index} + count > Count()) {
            throw RangeError("rows {0} to {1} are outside a list of {2}", index, int64_t{index} + count - 1, Count());
        }
        m_Items.erase(m_Items.begin() + index, m_Items.begin() + index + count);
        if (m_View) m_View->RemoveItems(index, count, contentPanelEndEdgeStationary, true);
    }

private:
    Handle<RecyclingView> m_View;
    std::vector<T> m_Items;
};

}  // namespace kiln
