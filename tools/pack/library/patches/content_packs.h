#pragma once

#include <string>

#include "pack/library/patches/published_package.h"

namespace zib::pack {

/// Puts each content pack of the package on the server as its next version, unless its newest there holds the same.
/// Returns the versions that go with the package, by pack.
kiln::Table PublishContentPacks(const PublishedPackage& package, const std::string& serverDir);
/// The same, and writes those versions into the package as the ones it requires.
kiln::Table PublishAndRequireContentPacks(const std::string& directory, const std::string& serverDir);

}  // namespace zib::pack
