/*
 * Sorts the files below "Assets" into bundles and works out which bundle needs which. The
 * constructor does the work in a fixed order: list the files, move those that "bundles.json"
 * names, resolve references, then refuse circles and fill the bundles. Dependencies run between
 * bundles, so they can be drawn up only after the groups have been applied. The three JSON methods
 * just read the finished bundles.
 */
#include "pack/library/bundle_plan.h"

#include "platform/assets/asset_kind.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/json.h"
#include "resources/bundles/bundle_names.h"

namespace zib::pack {
namespace {

using kiln::AssetKind;
using kiln::ContentError;
using kiln::Table;
using kiln::ToLower;
using kiln::Value;

constexpr char kGroupsFile[] = "bundles.json";

/// The packer knows no classes, so it goes by the look of a file: an object or a comment opens a JSON document.
bool IsDocument(std::string_view lowerCasePath, std::string_view bytes) {
    const AssetKind* const kind = AssetKind::OfFile(lowerCasePath);
    if (kind) return kind->decode == &AssetKind::DecodeJson;
    bytes = kiln::Trim(bytes, " \t\r\n\xEF\xBB\xBF");
    // Other source text can open with a comment too, so such a file counts only if it parses to a
    // table. One that opens with a brace counts unparsed, so a syntax error in it reaches the
    // decoder instead of making the file pass for plain data.
    const bool opensWithComment = bytes.starts_with("//") || bytes.starts_with("/*");
    return bytes.starts_with('{') || (opensWithComment && kiln::TryParseJson(bytes).IsTable());
}

template <class Range>
Table ListOf(const Range& items) {
    const Table list = Table::NewList();
    for (const auto& item : items) list.Append(item);
    return list;
}

/// From the lower-case path of a file or a folder to its bundle.
std::map<std::string, std::string> ReadGroups(const std::string& content) {
    std::map<std::string, std::string> groups;
    const std::optional<std::string> text = kiln::TryReadFile(content + "/" + kGroupsFile);
    if (!text) return groups;
    try {
        for (const auto& [key, paths] : kiln::ParseJson(*text).As<Table>().Entries()) {
            const std::string name = ToLower(key.ToString());
            // The name becomes a path in the package, and its part before the first slash can pick
            // the pack: "ui/icons" passes, "icons" is refused.
            if (!kiln::IsConfinedPath(name) || !kiln::Contains(name, "/")) {
                throw kiln::ArgumentError("the bundle \"{0}\" needs a name of the form PACK/PATH", name);
            }
            for (const std::string& path : paths.As<std::vector<std::string>>()) {
                // Trimmed and in lower case, "Assets/UI/" and "assets/ui" are one listing, refused
                // the second time even under the same bundle.
                if (!groups.emplace(ToLower(kiln::Trim(path, "/")), name).second) {
                    throw kiln::ArgumentError("\"{0}\" is listed twice", path);
                }
            }
        }
    } catch (const kiln::Error& error) {
        throw ContentError("{0}: {1}", kGroupsFile, error);
    }
    return groups;
}

}  // namespace

std::vector<std::string> ListContent(const std::string& directory) {
    std::vector<std::string> files = kiln::ListFiles(directory);
    // The slash in front lets one test catch a hidden name at the start as well: ".git/config" is
    // seen as "/.git/config".
    std::erase_if(files, [](const std::string& path) { return kiln::Contains("/" + path, "/."); });
    return files;
}

BundlePlan::BundlePlan(std::string content) : m_Content(std::move(content)) {
    ListAssets();
    ApplyGroups();
    for (auto& [key, asset] : m_Assets) ReadReferences(asset);

    m_Bundles.try_emplace(std::string(bundle_names::kShaderBundle));
    for (auto& [key, asset] : m_Assets) {
        RefuseCircles(asset);
        Bundle& bundle = m_Bundles[asset.bundle];
        bundle.assets.push_back(asset.path);
        for (const Asset* other : asset.references) {
            // Only direct references to another bundle count, and the set keeps one entry however
            // many assets share it.
            if (other->bundle != asset.bundle) bundle.dependencies.insert(other->bundle);
        }
    }
}

std::string BundlePlan::Manifest() const {
    const Table dependencies = Table::NewMap();
    for (const auto& [name, bundle] : m_Bundles) dependencies.Set(name, ListOf(bundle.dependencies));
    return kiln::ToJson(Table::NewMap({{"type", "AssetBundleManifest"}, {"dependencies", dependencies}}));
}

std::string BundlePlan::RouteTable() const {
    const Table list = Table::NewList();
    for (const auto& [name, bundle] : m_Bundles) {
        std::vector<std::string> paths;
        for (const std::string& path : bundle.assets) {
            // An asset in the bundle that its path gives needs no route; a bundle without moved
            // assets gets no entry.
            if (bundle_names::OwnBundleOf(ToLower(path)) != name) paths.push_back(ToLower(path));
        }
        if (!paths.empty()) list.Append(Table::NewMap({{"assetList", ListOf(paths)}, {"assetBundlePath", name}}));
    }
    return kiln::ToJson(Table::NewMap({{"type", "AssetBundleRouteData"}, {"list", list}}));
}

std::string BundlePlan::UsageIndex() const {
    const Table hashes = Table::NewList();
    const Table conflicts = Table::NewList();
    std::set<int32_t> taken;
    for (const auto& [name, bundle] : m_Bundles) {
        // The first name in map order takes a hash. A later one with the same hash is listed by
        // name instead, so a hash appears once.
        if (const int32_t hash = kiln::StringHash(name); taken.insert(hash).second) {
            hashes.Append(hash);
        } else {
            conflicts.Append(name);
        }
    }
    return kiln::ToJson(Table::NewMap({{"hashes", hashes}, {"conflicts", conflicts}}));
}

void BundlePlan::ListAssets() {
    for (const std::string& file : ListContent(m_Content + "/Assets")) {
        const std::string path = "Assets/" + file;
        const std::string key = ToLower(path);
        if (path.ends_with(kiln::AssetFile::kSettingsSuffix)) {
            // Settings are no assets of their own. The result is dropped here, and the file later
            // travels beside its asset.
            AssetKind::DecodeJson(kiln::ReadFile(m_Content + "/" + path), path);
            continue;
        }
        if (key == bundle_names::kRouteAsset) throw ContentError("{0}: the packer writes the route table itself", path);
        const std::string bundle(key.ends_with(".shader") ? bundle_names::kShaderBundle
                                                          : bundle_names::OwnBundleOf(key));
        if (const auto [other, isNew] = m_Assets.emplace(key, Asset{path, bundle}); !isNew) {
            throw ContentError("{0}: differs from \"{1}\" only in letter case", path, other->second.path);
        }
    }
}

void BundlePlan::ApplyGroups() {
    // A folder sorts before what it holds, so the most exact listing has the last word.
    for (const auto& [listed, bundle] : ReadGroups(m_Content)) {
        bool matched = false;
        for (auto at = m_Assets.lower_bound(listed); at != m_Assets.end() && at->first.starts_with(listed); ++at) {
            // "assets/ui" is also a prefix of "assets/ui.png", which is not in that folder. Skip
            // it rather than stop: "." sorts before "/", so the folder's files are still to come.
            if (at->first != listed && at->first[listed.size()] != '/') continue;
            at->second.bundle = bundle;
            matched = true;
        }
        if (!matched) throw ContentError("{0}: there is nothing at \"{1}\"", kGroupsFile, listed);
    }
}

void BundlePlan::ReadReferences(Asset& asset) {
    std::string bytes = kiln::ReadFile(m_Content + "/" + asset.path);
    if (!IsDocument(ToLower(asset.path), bytes)) return;
    for (const std::string& path : kiln::ReferencesIn(AssetKind::DecodeJson(std::move(bytes), asset.path))) {
        Asset* const other = kiln::FindIn(m_Assets, ToLower(path));
        if (!other) throw ContentError("{0}: refers to \"{1}\", which does not exist", asset.path, path);
        // The pointer stays good because a std::map does not move its elements and none are added
        // or removed after ListAssets.
        asset.references.push_back(other);
    }
}

void BundlePlan::RefuseCircles(Asset& asset) {
    if (asset.mark == Asset::Mark::Cleared) return;
    // Coming upon an asset that is still on the path closes a circle: with A to B to A, the second
    // visit to A ends here.
    if (asset.mark == Asset::Mark::OnPath) throw ContentError("{0}: its references lead back to itself", asset.path);
    asset.mark = Asset::Mark::OnPath;
    for (Asset* other : asset.references) RefuseCircles(*other);
    // Set only after all references are done. An asset reached by two routes is then walked once
    // and not taken for a circle.
    asset.mark = Asset::Mark::Cleared;
}

}  // namespace zib::pack
