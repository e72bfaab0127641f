#pragma once

#include <map>
#include <string>

#include "platform/pack/patch.h"

namespace zib::pack {

/// What a client holds of all that patches can change: a digest for each entry of the script pack and each loose file.
class Holdings {
public:
    void AddEntries(const kiln::ZipReader& scriptPack);
    /// `root` holds bundles under their names; those that begin with `prefix` are taken.
    void AddBundles(const std::string& root, std::string_view prefix = {});
    void Apply(const kiln::Patch& patch);
    /// The patch's files may be there or not, with any content.
    void ExpectAnythingOf(const kiln::Patch& patch);

    bool IsEmpty() const { return m_Entries.empty() && m_Files.empty(); }
    bool operator==(const Holdings&) const = default;

    /// Writes the patch that leads from `before` to these, which are those of `root` and `scriptPack`. Without any
    /// entries there need be no script pack.
    void WritePatch(const Holdings& before, const std::string& root, const kiln::ZipReader* scriptPack,
                    const std::string& path) const;

private:
    using Digests = std::map<std::string, std::string>;

    Digests m_Entries;
    Digests m_Files;
};

}  // namespace zib::pack
