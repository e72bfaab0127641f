/*
 * Checks the positions, totals and lookups of an item layout, first on five items worked out by
 * hand and then on a thousand against a running sum.
 */
#include "platform/recycling/items_descriptor.h"

#include "platform/base/error.h"

namespace kiln::test {
namespace {

TEST(ItemsDescriptorTest, PositionsFollowEachSizeAndTheSpacing) {
    const Ref<ItemsDescriptor> items = Make<ItemsDescriptor>();
    items->SetLayout(10, 2);
    items->Reset(5);
    items->SetSize(1, 30);
    EXPECT_EQ(items->StartOf(0), 0);
    EXPECT_EQ(items->StartOf(2), 10 + 2 + 30 + 2);
    EXPECT_EQ(items->Total(), 10 * 4 + 30 + 2 * 4);
    // Each offset with the item that covers it, or whose spacing after it does.
    for (const auto& [offset, index] :
         std::vector<std::pair<double, int>>{{-5, 0}, {0, 0}, {11.9, 0}, {12, 1}, {43.9, 1}, {44, 2}, {1000, 4}}) {
        EXPECT_EQ(items->IndexAt(offset), index) << offset;
    }
    // Two items of the default size 10 push the one of size 30 from index 1 to 3.
    items->Insert(0, 2);
    EXPECT_EQ(items->SizeOf(3), 30);
    items->Remove(3, 1);
    EXPECT_EQ(items->Total(), 10 * 6 + 2 * 5);
    // Six items remain, so 6 is the first bad index, and removing two from 5 would run past the
    // end.
    EXPECT_THROW(items->SizeOf(6), RangeError);
    EXPECT_THROW(items->Remove(5, 2), RangeError);
    items->Reset(0);
    EXPECT_EQ(items->IndexAt(3), -1);
    EXPECT_EQ(items->Total(), 0);
}

TEST(ItemsDescriptorTest, ManyItemsOfVaryingSizeAgreeWithAPlainSum) {
    const Ref<ItemsDescriptor> items = Make<ItemsDescriptor>();
    items->SetLayout(50, 3);
    items->Reset(1000);
    std::vector<double> starts{0};
    for (int i = 0; i < 1000; ++i) {
        items->SetSize(i, static_cast<float>(20 + i % 37));
        starts.push_back(starts.back() + 20 + i % 37 + 3);
    }
    for (int i : {0, 1, 511, 512, 513, 999}) {
        EXPECT_DOUBLE_EQ(items->StartOf(i), starts[static_cast<size_t>(i)]);
        // Half a unit past its start is inside the item, as none is smaller than 20.
        EXPECT_EQ(items->IndexAt(starts[static_cast<size_t>(i)] + 0.5), i);
    }
}

}  // namespace
}  // namespace kiln::test
