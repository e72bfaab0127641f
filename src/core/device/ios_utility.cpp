/*
 * Registers a set of fixed answers under the names that scripts call, so script code can run
 * unchanged where no iOS system stands behind it. Nothing is stored: a `SetKeyChainValue` followed
 * by a `GetKeyChainValue` for the same key still gives the caller's own default.
 */
#include "core/device/ios_utility.h"

#include "platform/reflect/class.h"

namespace zib {

// The parameter names are listed by hand in the order of each signature, since the header leaves
// most of them commented out; keep the two in step.
void IOSUtility::Describe(kiln::Class<IOSUtility>& type) {
    type.Summary("The iOS counterpart of `AndroidUtility`. In this build every answer is fixed.")
        .Static("GetNetworkInfo", &GetNetworkInfo)
        .Doc("The iOS network kind; 0 in this build.")
        .Static("GetDetailNetworkInfo", &GetDetailNetworkInfo)
        .Doc("The iOS detailed network kind; 0 in this build.")
        .Static("GetFreeDiskSpace", &GetFreeDiskSpace)
        .Doc("The free space on iOS, in megabytes; 0 in this build.")
        .Static("GetBatteryLevel", &GetBatteryLevel)
        .Doc("The battery's charge on iOS, from 0 to 100; 100 in this build.")
        .Static("SetAltIcon", &SetAltIcon)
        .Doc("Would show another app icon on iOS; does nothing in this build.", {"iconName"})
        .Static("IsAppStoreODR", &IsAppStoreODR)
        .Doc("Whether resources come from the App Store's on-demand delivery; false in this build.")
        .Static("GetKeyChainValue", &GetKeyChainValue)
        .Doc("The value kept in the iOS keychain; `defaultValue` in this build.",
             {"keyChainName", "key", "defaultValue"})
        .Static("SetKeyChainValue", &SetKeyChainValue)
        .Doc("Would keep the value in the iOS keychain; does nothing in this build.", {"keyChainName", "key", "value"});
}
KILN_CLASS(IOSUtility);

}  // namespace zib
