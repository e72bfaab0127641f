#pragma once

namespace zib {

/// Loads the manifest and the route table, the patched ones first, and hands them to the bundle cache. A failure is
/// logged and leaves the cache without them.
void InitializeAssetBundleManager();

}  // namespace zib
