/*
 * Checks that OrderedMap walks its entries in the order they were added, through erasing, adding
 * again, copying and clearing. The typed test runs once with the default allocator and once with a
 * PoolAllocator, and a last test compares entry addresses to show that the pool hands erased
 * memory out again.
 */
#include "platform/base/ordered_map.h"

#include <set>
#include <string>
#include <vector>

#include "platform/base/pool.h"

namespace kiln {
namespace {

// The allocator takes this function as a template argument, so each container type that names it
// draws on the same pool, made at the first call.
MemoryPool& MapPool() {
    static MemoryPool pool;
    return pool;
}

/// Keys longer than any string keeps in place, so that an index that kept a freed key would be caught.
std::string KeyOf(int i) {
    return "a key long enough to live on the heap #" + std::to_string(i);
}

template <class Map>
std::vector<std::pair<std::string, int>> Walk(const Map& map) {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& [key, value] : map) entries.emplace_back(key, value);
    return entries;
}

template <class Map>
class OrderedMapTest : public testing::Test {};

using Maps = testing::Types<
    OrderedMap<std::string, int>,
    OrderedMap<std::string, int, std::hash<std::string>, PoolAllocator<std::pair<const std::string, int>, &MapPool>>>;
TYPED_TEST_SUITE(OrderedMapTest, Maps);

TYPED_TEST(OrderedMapTest, KeepsOrderAndValuesThroughErasingAndAddingAgain) {
    TypeParam map;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(map.try_emplace(KeyOf(i), i).second);
    EXPECT_FALSE(map.try_emplace(KeyOf(3), 30).second);
    for (int i = 0; i < 10; i += 2) EXPECT_EQ(map.erase(KeyOf(i)), 1u);
    EXPECT_EQ(map.erase(KeyOf(0)), 0u);
    // New entries go to the end of the walk, wherever their memory comes from.
    for (int i = 10; i < 14; ++i) map[KeyOf(i)] = i;
    // Writing to a key that is present changes its value and leaves its place, so 5 still stands
    // between 3 and 9.
    map[KeyOf(5)] = 50;
    // Erasing through an iterator returns the next entry in the walk: 9, because 8 went with the
    // even keys.
    const auto next = map.erase(map.find(KeyOf(7)));
    ASSERT_NE(next, map.end());
    EXPECT_EQ(next->first, KeyOf(9));

    const std::vector<std::pair<std::string, int>> expected = {
        {KeyOf(1), 1},   {KeyOf(3), 3},   {KeyOf(5), 50},  {KeyOf(9), 9},
        {KeyOf(10), 10}, {KeyOf(11), 11}, {KeyOf(12), 12}, {KeyOf(13), 13},
    };
    EXPECT_EQ(Walk(map), expected);
    EXPECT_EQ(map.size(), expected.size());
    for (const auto& [key, value] : expected) EXPECT_EQ(*FindIn(map, key), value) << key;
    for (const int gone : {0, 2, 7, 8}) EXPECT_FALSE(map.contains(KeyOf(gone))) << gone;

    TypeParam copy(map);
    TypeParam assigned;
    assigned = map;
    // Emptying the source after both copies were made shows that they own their entries and share
    // none with it.
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(KeyOf(1)), map.end());
    EXPECT_EQ(Walk(copy), expected);
    EXPECT_EQ(Walk(assigned), expected);
    // A cleared map must take a key it held before as new, with no trace of the old value.
    map[KeyOf(1)] = 100;
    EXPECT_EQ(Walk(map), (std::vector<std::pair<std::string, int>>{{KeyOf(1), 100}}));
}

TEST(OrderedMapPoolTest, AnEntryTakesTheMemoryThatAnErasedOneGaveBack) {
    if (!MemoryPool::kPooled) GTEST_SKIP() << "under the address sanitizer every piece has memory of its own";
    OrderedMap<int, std::string, std::hash<int>, PoolAllocator<std::pair<const int, std::string>, &MapPool>> map;
    // Collects addresses in a set, so that the comparison below ignores the order in which pieces
    // are reused.
    const auto places = [&] {
        std::set<const void*> entries;
        for (const auto& entry : map) entries.insert(&entry);
        return entries;
    };
    for (int i = 0; i < 20; ++i) map[i] = KeyOf(i);
    const std::set<const void*> before = places();
    // The entries are erased one by one and as many are added, so the twenty new ones should need
    // no fresh memory.
    for (int i = 0; i < 20; ++i) map.erase(i);
    for (int i = 20; i < 40; ++i) map[i] = KeyOf(i);
    EXPECT_EQ(places(), before);
    for (int i = 20; i < 40; ++i) EXPECT_EQ(map[i], KeyOf(i));
}

}  // namespace
}  // namespace kiln
