#pragma once

#include "platform/base/log.h"

namespace kiln {

/// The engine's log, behind the tween library's prefix.
class TweenLog {
public:
    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        Log::Info(kPrefixed, Format(format, args...));
    }

    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        Log::Error(kPrefixed, Format(format, args...));
    }

private:
    static constexpr std::string_view kPrefixed = "[Tween] {0}";
};

}  // namespace kiln
