/*
 * Gathers the entries in a `ZipWriter`, all compressed alike, and writes the file once the last is
 * added.
 */
#include "support/pack/archive.h"

namespace kiln::test {

void WriteArchive(const std::string& path, const ArchiveEntries& entries, Compression compression,
                  std::string_view prefix) {
    ZipWriter writer;
    for (const auto& [name, bytes] : entries) writer.Add(std::string(prefix) + name, bytes, compression);
    writer.Write(path);
}

}  // namespace kiln::test
