#pragma once

#include <algorithm>
#include <cstdint>

namespace zib {

inline constexpr uint64_t kMegabyte = 1 << 20;

/// The whole megabytes of free disk that a download of this many megabytes asks for: room for the files and for what
/// comes out of them, and never less than the floor.
inline int64_t RoomForDownload(float megabytes, float floorMegabytes) {
    return static_cast<int64_t>(std::max(floorMegabytes, 2 * megabytes));
}

/// Whether a download has outgrown the room that a download of its listed size looks for on the disk, and is to be
/// given up and deleted. Short of that its digest decides: lists misstate sizes, and a server that ignores a range
/// sends the file's start again.
inline bool HasOverrun(uint64_t bytes, uint64_t listedBytes, float floorMegabytes) {
    // Never below 0, since the listed size is not.
    const auto room =
        static_cast<uint64_t>(RoomForDownload(static_cast<float>(listedBytes) / kMegabyte, floorMegabytes));
    return bytes > room * kMegabyte;
}

}  // namespace zib
