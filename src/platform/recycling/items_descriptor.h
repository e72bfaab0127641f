#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/reflect/fwd.h"

namespace kiln {

/// The sizes of a recycling view's items along its scroll axis, each followed by the same spacing. Any item may have
/// its own size; the rest have the default. Positions and the item at a position take a time that grows with the
/// logarithm of the count, so that a view of a hundred thousand items scrolls and jumps as quickly as one of ten.
class ItemsDescriptor final : public Object {
public:
    static void Describe(Class<ItemsDescriptor>& type);

    /// More items than any view shows; a larger count is refused as a mistake.
    static constexpr int32_t kMaxCount = 1 << 24;

    int32_t Count() const { return static_cast<int32_t>(m_Sizes.size()); }
    float DefaultSize() const { return m_DefaultSize; }
    float Spacing() const { return m_Spacing; }
    void SetLayout(float defaultSize, float spacing);

    /// Throws `RangeError` for an index outside the items.
    float SizeOf(int32_t index) const;
    void SetSize(int32_t index, float size);

    /// Where the item begins, measured from the first one's start: the items before it and their spacing.
    double StartOf(int32_t index) const;
    /// The items and the spacing between them.
    double Total() const;
    /// The item that covers `offset`, or whose spacing after it does. Clamped to the items; -1 when there are none.
    int32_t IndexAt(double offset) const;

    // All with the default size. Each throws `RangeError` before it changes anything.
    void Reset(int32_t count);
    void Insert(int32_t index, int32_t count);
    void Remove(int32_t index, int32_t count);

private:
    void CheckIndex(int32_t index) const;
    static void CheckCount(int64_t count);
    /// Builds the sums from the sizes, in one walk.
    void Rebuild();

    float m_DefaultSize = 100;
    float m_Spacing = 0;
    std::vector<float> m_Sizes;
    /// A Fenwick tree over the sizes with their spacing: each node holds the sum of a run of items ending at it.
    std::vector<double> m_Sums;
    /// The largest power of two within the count, where a search down the tree begins.
    size_t m_TopStep = 0;
};

}  // namespace kiln
