/*
 * Registers IOSOnDemandHelper with the reflection system, along with a summary for its readers.
 */
#include "launcher/asset_packs/ios_on_demand_helper.h"

namespace zib {

KILN_CLASS(IOSOnDemandHelper);
KILN_SUMMARY(IOSOnDemandHelper,
             "Keeps track of the iOS store's on-demand resources. This platform has none, so both maps stay empty.");

}  // namespace zib
