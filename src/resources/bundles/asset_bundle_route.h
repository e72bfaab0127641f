#pragma once

#include <optional>
#include <string>

#include "platform/assets/asset_packs.h"
#include "platform/base/strings.h"
#include "resources/bundles/route_data.h"

namespace zib {

/// Says which bundle holds an asset, and where that bundle's file is. Paths and names are in lower case.
class IAssetBundleRoute {
public:
    virtual ~IAssetBundleRoute() = default;

    virtual const std::string& LookupAssetBundleName(const std::string& assetPath) = 0;
    virtual kiln::AssetLocation LookupAssetBundlePath(const std::string& bundleName) = 0;
};

/// Takes a bundle from the patch directory, the patch route map, an asset pack or the streaming assets: the first that
/// has it. What the packs answered is remembered for the run, a miss too.
class AssetBundleRoute final : public IAssetBundleRoute {
public:
    static constexpr std::string_view AAB_INSTALL_TIME_PACKET_NAME = kiln::AssetPacks::kInstallTimePack;

    /// The archive that first run unpacks into the internal path; empty when there is none.
    static std::string GetAABInstallTimeAssetBundleApkPath();
    static std::string PatchedPath(std::string_view bundleName);
    static std::string PackagedPath(std::string_view bundleName);

    explicit AssetBundleRoute(const AssetBundleRouteData& table);

    const std::string& LookupAssetBundleName(const std::string& assetPath) override;
    kiln::AssetLocation LookupAssetBundlePath(const std::string& bundleName) override;
    /// From bundle names to files.
    void SetPatchRouteMap(kiln::TextMap<std::string> routes) { _patchRouteDict = std::move(routes); }

private:
    using Answer = std::optional<kiln::AssetLocation>;

    static std::string GetAssetPackName(const std::string& bundleName);

    const Answer& GetFromODR(const std::string& bundleName);
    Answer AskAssetPack(const std::string& bundleName);

    kiln::TextMap<std::string> _assetBundleNameDict;
    kiln::TextMap<std::string> _patchRouteDict;
    kiln::TextMap<std::string> _pathDict;
    kiln::TextMap<kiln::Ref<kiln::AssetPackRequest>> _assetPackDict;
    kiln::TextMap<Answer> _odrRouteDict;
};

}  // namespace zib
