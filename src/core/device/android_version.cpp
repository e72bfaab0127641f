/*
 * Gives native code and scripts the API level by reading a static field of a Java class.
 */
#include "core/device/android_version.h"

#include "platform/java/java_object.h"
#include "platform/reflect/class.h"

namespace zib::ZEPH::Scripts::Android::Utils {

int32_t AndroidVersion::SDK_INT() {
    // Made on the first call and kept, so later calls reuse the class handle and read only the
    // field.
    static const kiln::JavaClass version("android.os.Build$VERSION");
    return version.GetStatic<int32_t>("SDK_INT");
}

void AndroidVersion::Describe(kiln::Class<AndroidVersion>& type) {
    type.Summary("The Android system's version numbers, as the device reports them.")
        .StaticProperty("SDK_INT", &SDK_INT)
        .Doc("The device's API level.");
}
KILN_CLASS(AndroidVersion);

}  // namespace zib::ZEPH::Scripts::Android::Utils
