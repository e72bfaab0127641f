#pragma once

#include <string_view>

#include "platform/java/java_object.h"
#include "sdk/android/zeph_android_sdk.h"

// What the platform-neutral facade's operations share: the bridge, and one call of the SDK's manager.

namespace zib::sdk::calls {

inline ZephAndroidSDK& Bridge() {
    return ZephAndroidSDK::GetInstance();
}

inline const kiln::JavaObject& Activity() {
    return Bridge().Activity();
}

/// Calls the SDK's manager.
template <class Result = void, class... Args>
Result Sdk(std::string_view method, const Args&... args) {
    return Bridge().Manager().Call<Result>(method, args...);
}

}  // namespace zib::sdk::calls
