#pragma once

#include <string>
#include <string_view>

namespace zib::pack {

// The parts of a package, relative to it.
/// The content's own streaming files, the version files and the defaults.
inline constexpr std::string_view kStreaming = "streaming";
inline constexpr std::string_view kScriptPack = "streaming/package/scripts.fpk";
/// Every bundle that ships with the package, under its name; the manifest and the route table among them.
inline constexpr std::string_view kBundles = "streaming/assetbundles";
/// The asset packs, which the app store would hold.
inline constexpr std::string_view kAssetPacks = "packs";
/// The bundles named "dlc/PACK/...", under their names. The client gets them from the content server.
inline constexpr std::string_view kContentPacks = "content_packs";
/// The content's own built-in resources, and the usage index.
inline constexpr std::string_view kBuiltinResources = "resources";

/// Writes the package for a content folder. The same content gives the same bytes.
///
/// `out` must be missing, empty or an earlier package, which is replaced. Throws `ContentError`, naming the file,
/// before it has changed anything; and `IoError`.
void BuildPackage(const std::string& content, const std::string& out);

}  // namespace zib::pack
