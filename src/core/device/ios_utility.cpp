#include "core/device/ios_utility.h"

#include "platform/reflect/class.h"

namespace zib {

void IOSUtility::Describe(kiln::Class<IOSUtility>& type) {
    type.Static("GetNetworkInfo", &GetNetworkInfo)
        .Static("GetDetailNetworkInfo", &GetDetailNetworkInfo)
        .Static("GetFreeDiskSpace", &GetFreeDiskSpace)
        .Static("GetBatteryLevel", &GetBatteryLevel)
        .Static("SetAltIcon", &SetAltIcon)
        .Static("IsAppStoreODR", &IsAppStoreODR)
        .Static("GetKeyChainValue", &GetKeyChainValue)
        .Static("SetKeyChainValue", &SetKeyChainValue);
}
KILN_CLASS(IOSUtility);

}  // namespace zib
