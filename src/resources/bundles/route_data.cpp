#include "resources/bundles/route_data.h"

#include <unordered_set>

#include "platform/reflect/class.h"

namespace zib {

void AssetBundleRouteData::RefuseRepeats() const {
    std::unordered_set<std::string_view> seen;
    for (const AssetBundleRef& bundle : list) {
        for (const std::string& path : bundle.assetList) {
            if (!seen.insert(path).second) throw kiln::ArgumentError("\"{0}\" is listed twice", path);
        }
    }
}

void AssetBundleRef::Describe(kiln::Class<AssetBundleRef>& type) {
    type.Summary("A bundle and the assets in it, all in lower case.")
        .Stored("assetList", &AssetBundleRef::assetList)
        .Stored("assetBundlePath", &AssetBundleRef::assetBundlePath);
}

void AssetBundleRouteData::Describe(kiln::Class<AssetBundleRouteData>& type) {
    type.Summary("The route table. An asset that it does not list has a bundle of its own.")
        .Stored("list", &AssetBundleRouteData::list)
        .AfterLoad(&AssetBundleRouteData::RefuseRepeats);
}

KILN_CLASS(AssetBundleRef);
KILN_CLASS(AssetBundleRouteData, kiln::Asset);

}  // namespace zib
