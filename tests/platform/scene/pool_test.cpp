#include "platform/scene/pool.h"

#include <algorithm>

namespace kiln {
namespace {

TEST(ScenePoolTest, FreedPiecesComeBackLowestAddressFirst) {
    if (!MemoryPool::kPooled) GTEST_SKIP() << "each piece has memory of its own";
    constexpr size_t kSize = 1000;  // Of no scene object, so that no other piece of it is waiting.
    std::vector<void*> pieces;
    for (int i = 0; i < 8; ++i) pieces.push_back(ScenePool().Allocate(kSize));
    for (const int i : {5, 1, 7, 0, 3, 6, 2, 4}) ScenePool().Free(pieces[i], kSize);
    std::ranges::sort(pieces, std::less<>());
    for (void* const piece : pieces) EXPECT_EQ(ScenePool().Allocate(kSize), piece);
    for (void* const piece : pieces) ScenePool().Free(piece, kSize);
}

}  // namespace
}  // namespace kiln
