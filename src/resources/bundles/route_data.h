#pragma once

#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// A bundle and the assets in it, all in lower case.
struct AssetBundleRef {
    static void Describe(kiln::Class<AssetBundleRef>& type);

    std::vector<std::string> assetList;
    std::string assetBundlePath;
};

/// The route table. An asset that it does not list has a bundle of its own.
class AssetBundleRouteData final : public kiln::Asset {
public:
    static void Describe(kiln::Class<AssetBundleRouteData>& type);

    std::vector<AssetBundleRef> list;

private:
    void RefuseRepeats() const;
};

}  // namespace zib
