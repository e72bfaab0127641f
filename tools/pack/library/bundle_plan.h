#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zib::pack {

/// Which file goes into which bundle, and what depends on what.
class BundlePlan {
public:
    struct Bundle {
        std::vector<std::string> assets;  ///< Relative to the content folder, as they are written there.
        std::set<std::string> dependencies;
    };

    /// Reads "Assets" and "bundles.json" of a content folder. Throws `ContentError`.
    explicit BundlePlan(std::string content);

    /// By name. The shader bundle is always among them.
    const std::map<std::string, Bundle>& Bundles() const { return m_Bundles; }

    // Data assets, as JSON.
    std::string Manifest() const;
    std::string RouteTable() const;
    std::string UsageIndex() const;

private:
    struct Asset {
        enum class Mark { Unseen, OnPath, Cleared };

        std::string path;
        std::string bundle;
        std::vector<Asset*> references = {};
        Mark mark = Mark::Unseen;
    };

    void ListAssets();
    void ApplyGroups();
    void ReadReferences(Asset& asset);
    static void RefuseCircles(Asset& asset);

    std::string m_Content;
    std::map<std::string, Asset> m_Assets;  ///< By lower-case path.
    std::map<std::string, Bundle> m_Bundles;
};

/// The files below a folder of the content, without the hidden ones that editors and version control leave there.
std::vector<std::string> ListContent(const std::string& directory);

}  // namespace zib::pack
