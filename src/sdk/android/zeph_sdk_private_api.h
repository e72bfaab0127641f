#pragma once

#include <string>

#include "sdk/android/zeph_android_sdk.h"
#include "sdk/common/results.h"

namespace zib::sdk {

/// The entry of the SDK's own analytics events, such as the word filter's reports.
struct ZephSdkPrivateApi {
    /// Sent at once on the caller's thread, with `sdkInfo` nested under "add_zeph_sdk_info".
    static void LogSdkInternalBI(const std::string& logType, const StatusDictionary& data,
                                 const StatusDictionary& sdkInfo) {
        ZephAndroidSDK::GetInstance().LogSdkBI(logType, data, sdkInfo);
    }
};

}  // namespace zib::sdk
