#pragma once

#include <string_view>

#include "core/log/debugger.h"

namespace zib::sdk {

/// The SDK bridge's log: information lines, filtered by the client's log level.
struct ZephDebug {
    static void Log(std::string_view message) { Debugger::Log(message); }
};

}  // namespace zib::sdk
