#pragma once

#include <algorithm>
#include <cstdint>

namespace zib {

inline constexpr uint64_t kMegabyte = 1 << 20;

/// Whether a download has outgrown the room that was looked for on the disk, and is to be given up and deleted. Short
/// of that its digest decides: lists misstate sizes, and a server that ignores a range sends the file's start again.
inline bool HasOverrun(uint64_t bytes, uint64_t listedBytes) {
    return bytes > std::max(100 * kMegabyte, 2 * listedBytes);
}

}  // namespace zib
