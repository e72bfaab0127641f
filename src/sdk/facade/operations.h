#pragma once

#include "platform/reflect/class.h"
#include "sdk/facade/zephsdk_wrap.h"

namespace zib::sdk {

/// Adds the script facade's operations that only convert their arguments for one Java call.
void DescribeOperations(kiln::Class<ZEPHSDKWrap>& type);

}  // namespace zib::sdk
