#include "core/device/ios_utility.h"

#include "platform/reflect/class.h"

namespace zib {

void IOSUtility::Describe(kiln::Class<IOSUtility>& type) {
    type.Summary("The iOS counterpart of `AndroidUtility`. In this build every answer is fixed.")
        .Static("GetNetworkInfo", &GetNetworkInfo)
        .Static("GetDetailNetworkInfo", &GetDetailNetworkInfo)
        .Static("GetFreeDiskSpace", &GetFreeDiskSpace)
        .Static("GetBatteryLevel", &GetBatteryLevel)
        .Static("SetAltIcon", &SetAltIcon)
        .Doc({"iconName"})
        .Static("IsAppStoreODR", &IsAppStoreODR)
        .Static("GetKeyChainValue", &GetKeyChainValue)
        .Doc({"keyChainName", "key", "defaultValue"})
        .Static("SetKeyChainValue", &SetKeyChainValue)
        .Doc({"keyChainName", "key", "value"});
}
KILN_CLASS(IOSUtility);

}  // namespace zib
