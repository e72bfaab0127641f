#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/reflect/fwd.h"

namespace kiln {

/// Which bundles each bundle refers to.
class AssetBundleManifest final : public Asset {
public:
    static void Describe(Class<AssetBundleManifest>& type);

    /// The direct and the indirect ones, each once and the nearer first; never the bundle itself.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

private:
    std::map<std::string, std::vector<std::string>> m_Direct;
};

}  // namespace kiln
