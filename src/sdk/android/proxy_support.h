#pragma once

#include <string>
#include <string_view>

#include "platform/base/format.h"
#include "platform/java/java_proxy.h"
#include "platform/reflect/json.h"
#include "sdk/android/android_class_name.h"
#include "sdk/android/proxies.h"
#include "sdk/common/zeph_debug.h"
#include "sdk/utils/trans_failed_code_utils.h"

// What the proxies' sources share.

namespace zib::sdk::proxy::detail {

using Codes = utils::TransFailedCodeUtils;

/// The prefix, the SDK's code, ", msg = " and the message.
inline void LogFailure(std::string_view prefix, int32_t code, const Text& msg) {
    ZephDebug::Log(kiln::Format("{0}{1}, msg = {2}", prefix, code, msg.value_or("")));
}

/// A record as the scripts get it.
template <class Record>
std::string ToJson(const Record& record) {
    return kiln::StoredToJson(record);
}

/// Calls the action when there is one.
template <class Action, class... Args>
void Give(const Action& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
}

}  // namespace zib::sdk::proxy::detail
