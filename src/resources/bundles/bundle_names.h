#pragma once

#include <string>
#include <string_view>

// The names on which the client and the packer agree.

namespace zib::bundle_names {

/// Below the streaming assets and below the patch directory.
inline constexpr std::string_view kDirectory = "assetbundles";
inline constexpr std::string_view kManifestBundle = "assetbundles";
inline constexpr std::string_view kManifestAsset = "assetbundlemanifest";
inline constexpr std::string_view kRouteAsset = "assets/res/core/assetbundleroutedata.asset";
inline constexpr std::string_view kShaderBundle = "assets/res/shader.assetbundle";
/// The built-in resource that numbers the bundles for the usage record.
inline constexpr std::string_view kUsageIndex = "IndexHashList";
/// How the names of the bundles in the install-time pack begin. Any other name begins with its own pack's.
inline constexpr std::string_view kInstallTimePrefix = "assets/";

/// The bundle of an asset that the route table does not list.
inline std::string OwnBundleOf(std::string_view lowerCasePath) {
    return std::string(lowerCasePath) + ".assetbundle";
}

}  // namespace zib::bundle_names
