#pragma once

#include <cstdint>
#include <string>

#include "platform/base/strings.h"

namespace kiln {

/// Where the parts of an archive lie in its file, which libzip does not tell. It lets an archive that is stored inside
/// another be read in place.
struct ZipLayout {
    /// Walks the records of an archive that `ZipWriter` wrote, from `offset` on. Throws `IoError`.
    static ZipLayout Scan(const std::string& path, uint64_t offset = 0);

    uint64_t length = 0;
    /// The entries that are not compressed, with the offsets of their bytes in the file.
    TextMap<uint64_t> stored;
};

}  // namespace kiln
