#include "launcher/asset_packs/ios_on_demand_helper.h"

namespace zib {

KILN_CLASS(IOSOnDemandHelper);

}  // namespace zib
