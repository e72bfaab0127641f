#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/pack/zip_reader.h"

namespace kiln {

struct ExtractProgress {
    int entries = 0;
    uint64_t bytes = 0;
};

/// Throws `IoError` when an entry is a link, or has a name that leads out of the directory it would be unpacked in.
void RequireConfinedEntries(const ZipReader& archive);

/// Unpacks the entries whose names start with `prefix` below `directory`, without that prefix, and syncs them to disk.
/// An archive that fails `RequireConfinedEntries` is refused before anything is written. `onProgress` is called on the
/// calling thread after each block and each entry. Throws `IoError`.
void Extract(const ZipReader& archive, const std::string& directory,
             const std::function<void(const ExtractProgress&)>& onProgress = {}, std::string_view prefix = {});

}  // namespace kiln
