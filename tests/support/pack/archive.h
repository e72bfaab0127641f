#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pack/zip_writer.h"

namespace kiln::test {

/// Names and their bytes, in the order in which they are added.
using ArchiveEntries = std::vector<std::pair<std::string, std::string>>;

/// Writes `entries` as an archive at `path`, each name behind `prefix`.
void WriteArchive(const std::string& path, const ArchiveEntries& entries, Compression compression = Compression::Store,
                  std::string_view prefix = {});

}  // namespace kiln::test
