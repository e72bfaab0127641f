#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/value.h"

namespace zib::pack {

/// What the servers need to know of a package that `zib-pack package` has made.
struct PublishedPackage {
    /// Throws for a directory that is no package.
    explicit PublishedPackage(std::string path);

    /// "dlc_ver.json" as a map; an empty one when the package lists no content packs.
    kiln::Table RequiredPackVersions() const;
    /// Writes a "game_config.json" that names this version as the released one, unless the server has that file.
    void ProvideGameConfig(const std::string& serverDir) const;

    /// `part` is one of the constants of package.h.
    std::string PathOf(std::string_view part) const { return kiln::Format("{0}/{1}", directory, part); }

    std::string directory;
    std::string streaming;
    /// As URLs spell them.
    std::string platform;
    std::string version;
    int32_t buildNumber = 0;
    int32_t patchVersion = 0;
};

/// The JSON object in the file; `fallback` when there is no such file.
kiln::Table ReadJsonObject(const std::string& path, const kiln::Table& fallback);
void WriteJsonObject(const std::string& path, const kiln::Table& object);

}  // namespace zib::pack
