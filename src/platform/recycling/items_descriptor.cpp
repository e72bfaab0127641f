/*
 * Keeps item sizes in a plain array and, beside it, a Fenwick tree of sizes plus spacing that
 * answers position queries in logarithmic time. Changing one size updates the few nodes above it,
 * while a change of count or layout rebuilds the whole tree in linear time. The array and the tree
 * must have equal lengths whenever a query runs.
 */
#include "platform/recycling/items_descriptor.h"

#include <bit>

#include "platform/base/error.h"
#include "platform/reflect/class.h"

namespace kiln {

void ItemsDescriptor::SetLayout(float defaultSize, float spacing) {
    m_DefaultSize = defaultSize;
    m_Spacing = spacing;
    // The spacing is part of each node, so the sums must be built again. Items already present
    // keep their sizes, and a new default applies only to those added or reset later.
    Rebuild();
}

void ItemsDescriptor::CheckIndex(int32_t index) const {
    if (index < 0 || index >= Count()) throw RangeError("item {0} is outside a list of {1} items", index, Count());
}

float ItemsDescriptor::SizeOf(int32_t index) const {
    CheckIndex(index);
    return m_Sizes[static_cast<size_t>(index)];
}

void ItemsDescriptor::SetSize(int32_t index, float size) {
    CheckIndex(index);
    float& stored = m_Sizes[static_cast<size_t>(index)];
    const double change = static_cast<double>(size) - stored;
    stored = size;
    // Nodes count from 1, and adding the lowest set bit leads to the next node whose run includes
    // this item. For index 4 among 8 items, nodes 5, 6 and 8 take the change.
    for (size_t node = static_cast<size_t>(index) + 1; node <= m_Sums.size(); node += node & -node) {
        m_Sums[node - 1] += change;
    }
}

double ItemsDescriptor::StartOf(int32_t index) const {
    if (index <= 0) return 0;
    double sum = 0;
    // Clearing the lowest set bit jumps to the run that ends just before this one: the start of
    // item 6 is node 6 (items 4 and 5) plus node 4 (items 0 to 3). An index past the end gives the
    // end of the last item's spacing.
    for (size_t node = std::min(static_cast<size_t>(index), m_Sums.size()); node > 0; node &= node - 1) {
        sum += m_Sums[node - 1];
    }
    return sum;
}

double ItemsDescriptor::Total() const {
    // The sum includes spacing after the last item, which is taken off: three items of 100 with
    // spacing 10 give 330 - 10 = 320.
    return m_Sizes.empty() ? 0 : StartOf(Count()) - m_Spacing;
}

int32_t ItemsDescriptor::IndexAt(double offset) const {
    if (m_Sizes.empty()) return -1;
    // Down the tree: the most items whose sizes and spacing together do not pass the offset.
    size_t before = 0;
    // For those three items and offset 115, step 2 fails as 220 is past it, then step 1 passes
    // with 110, which gives item 1. This relies on no item having a negative size plus spacing.
    for (size_t step = m_TopStep; step > 0; step >>= 1) {
        if (before + step <= m_Sums.size() && m_Sums[before + step - 1] <= offset) {
            before += step;
            offset -= m_Sums[before - 1];
        }
    }
    // An offset at or past the end has passed every item, so it is brought back to the last one. A
    // negative offset passes none and gives 0.
    return static_cast<int32_t>(std::min(before, m_Sizes.size() - 1));
}

void ItemsDescriptor::CheckCount(int64_t count) {
    if (count > kMaxCount) throw RangeError("{0} items are more than a list holds", count);
}

void ItemsDescriptor::Reset(int32_t count) {
    CheckCount(count);
    m_Sizes.assign(static_cast<size_t>(std::max(count, 0)), m_DefaultSize);
    Rebuild();
}

void ItemsDescriptor::Insert(int32_t index, int32_t count) {
    if (index < 0 || index > Count())
        throw RangeError("items cannot be inserted at {0} in a list of {1}", index, Count());
    // New items push the later ones on with their own sizes intact. A negative count inserts
    // nothing.
    m_Sizes.insert(m_Sizes.begin() + index, static_cast<size_t>(std::max(count, 0)), m_DefaultSize);
    Rebuild();
}

void ItemsDescriptor::Remove(int32_t index, int32_t count) {
    // The 64-bit sum keeps a large `count` from wrapping round and slipping past the check.
    if (index < 0 || count < 0 || int64_t{index} + count > Count()) {
        throw RangeError("items {0} to {1} are outside a list of {2}", index, int64_t{index} + count - 1, Count());
    }
    m_Sizes.erase(m_Sizes.begin() + index, m_Sizes.begin() + index + count);
    Rebuild();
}

void ItemsDescriptor::Rebuild() {
    const size_t count = m_Sizes.size();
    m_Sums.resize(count);
    for (size_t i = 0; i < count; ++i) m_Sums[i] = static_cast<double>(m_Sizes[i]) + m_Spacing;
    // Ascending order matters: each node is complete before it is added to its parent, as node 1
    // goes into 2, then 2 into 4.
    for (size_t node = 1; node <= count; ++node) {
        const size_t parent = node + (node & -node);
        if (parent <= count) m_Sums[parent - 1] += m_Sums[node - 1];
    }
    // With 10 items the search begins at step 8.
    m_TopStep = count ? std::bit_floor(count) : 0;
}

void ItemsDescriptor::Describe(Class<ItemsDescriptor>& type) {
    type.Summary(
            "The sizes of a recycling view's items along its scroll axis, each followed by the same spacing. Any item "
            "may have its own size; the rest have the default. Positions and the item at a position take a time that "
            "grows with the logarithm of the count, so that a view of a hundred thousand items scrolls and jumps as "
            "quickly as one of ten.")
        .Property("itemsCount", &ItemsDescriptor::Count)
        .Doc("The number of items.")
        .Property("DefaultSize", &ItemsDescriptor::DefaultSize)
        .Doc("The size of an item that has none of its own.")
        .Method("GetItemSize", &ItemsDescriptor::SizeOf)
        .Doc("Throws `RangeError` for an index outside the items.", {"index"})
        .Method("SetItemSize", &ItemsDescriptor::SetSize)
        .Doc("Gives one item its own size; throws `RangeError` for an index outside the items.", {"index", "size"})
        .Method("GetItemStart", &ItemsDescriptor::StartOf)
        .Doc("Where the item begins, measured from the first one's start: the items before it and their spacing.",
             {"index"})
        .Method("GetTotalSize", &ItemsDescriptor::Total)
        .Doc("The items and the spacing between them.");
}

KILN_CLASS(ItemsDescriptor);

}  // namespace kiln
