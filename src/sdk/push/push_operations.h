#pragma once

#include "platform/reflect/class.h"
#include "sdk/common/results.h"
#include "sdk/facade/zephsdk_wrap.h"

namespace zib::sdk {

/// Adds the script facade's push operations.
void DescribePushOperations(kiln::Class<ZEPHSDKWrap>& type);

/// The facade's one handler of received pushes, the same object for every registration. It only logs.
const StatusAction& PushReceiveHandler();

}  // namespace zib::sdk
