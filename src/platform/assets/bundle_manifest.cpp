/*
 * Walks the stored direct dependencies breadth first, with the result list serving as the queue.
 */
#include "platform/assets/bundle_manifest.h"

#include <unordered_set>

#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"

namespace kiln {

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    std::vector<std::string> found{bundleName};
    // The views point into `bundleName` and `m_Direct`, not into `found`, whose strings move as it
    // grows. Starting with the bundle itself ends cycles such as A, B, A.
    std::unordered_set<std::string_view> seen{bundleName};
    for (size_t i = 0; i < found.size(); ++i) {
        const auto* const direct = FindIn(m_Direct, found[i]);
        if (!direct) continue;
        for (const std::string& name : *direct) {
            if (seen.insert(name).second) found.push_back(name);
        }
    }
    found.erase(found.begin());
    return found;
}

void AssetBundleManifest::Describe(Class<AssetBundleManifest>& type) {
    type.Summary("Which bundles each bundle refers to.").Stored("dependencies", &AssetBundleManifest::m_Direct);
}

KILN_CLASS(AssetBundleManifest, Asset);

}  // namespace kiln
