#pragma once

#include <string>

namespace zib::pack {

/// Adds to the server's directory the patch that brings installations of the old package, with the patches that are
/// there already, to the scripts and bundles of the new one. The new package's content packs are published, and
/// required, with it. Returns the patch's path. The list is written last, so the directory may be served meanwhile.
/// Throws `ArgumentError` when there would be nothing in the patch.
std::string AddHotPatch(const std::string& oldPackage, const std::string& newPackage, const std::string& serverDir);

}  // namespace zib::pack
