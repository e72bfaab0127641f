#pragma once

#include <cstdint>
#include <string>

#include "platform/java/java_object.h"
#include "platform/reflect/value.h"

namespace zib {

/// The framework's Java utility class, method for method. A Java exception arrives as a `JavaError`. Any thread.
class AndroidUtility {
public:
    static constexpr char SDK_PACKAGE[] = "com.pelqiun.corvane.nativetools.Utilities";

    static void Describe(kiln::Class<AndroidUtility>& type);

    static int32_t GetNetworkInfo() { return jc().CallStatic<int32_t>("GetNetworkInfo"); }
    static int32_t GetDetailNetworkInfo() { return jc().CallStatic<int32_t>("GetDetailNetworkInfo"); }
    /// In megabytes.
    static int64_t GetFreeDiskSpace() { return jc().CallStatic<int64_t>("GetFreeDiskSpace"); }
    static int64_t GetFreeDiskSpaceInternal() { return jc().CallStatic<int64_t>("GetFreeDiskSpaceInternal"); }
    static std::string GetInternalPath() { return jc().CallStatic<std::string>("GetInternalPath"); }
    static float GetBatteryLevel() { return jc().CallStatic<float>("GetBatteryLevel"); }

    template <class T>
    static T GetSharedPreferencesValue(const std::string& sharedPreName, const std::string& key, const T& defaultVal) {
        return jc().CallStatic<T>("GetSharedPreferencesValue", sharedPreName, key, defaultVal);
    }

    template <class T>
    static void SetSharedPreferencesValue(const std::string& sharedPreName, const std::string& key, const T& value) {
        jc().CallStatic("SetSharedPreferencesValue", sharedPreName, key, value);
    }

    // How this build is packaged for the store.
    static bool IsGooglePlayAAB() { return true; }
    static bool IsLargePlayAAB() { return true; }

    // Both call a static method of any Java class, with nil, flags, numbers and texts. The second returns its result.
    static void CallStatic(const std::string& className, const std::string& method, kiln::Arguments args);
    static kiln::Value GetStatic(const std::string& className, const std::string& method, kiln::Arguments args);

private:
    static const kiln::JavaClass& jc();
};

}  // namespace zib
