#pragma once

#include <cstdint>

#include "platform/reflect/fwd.h"

namespace zib::ZEPH::Scripts::Android::Utils {

struct AndroidVersion {
    static void Describe(kiln::Class<AndroidVersion>& type);

    /// The device's API level.
    static int32_t SDK_INT();
};

}  // namespace zib::ZEPH::Scripts::Android::Utils
