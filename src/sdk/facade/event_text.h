#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/callback.h"
#include "platform/reflect/json.h"
#include "sdk/common/results.h"
#include "sdk/facade/zephsdk_wrap.h"

// How the SDK's results become the text of an event, and the actions that raise one. The actions may run on any
// thread; the event channel moves the handler's call to the main thread.

namespace zib::sdk::event {

using Text = std::optional<std::string>;

inline Text Dictionary(const StatusDictionary& result) {
    return kiln::RecordToJson(kiln::Value(result));
}
/// A text the SDK delivered, unchanged.
inline Text Raw(const Text& text) {
    return text;
}
inline Text RawJson(const std::string& json) {
    return json;
}
inline Text Integer(int32_t number) {
    return std::to_string(number);
}
inline Text ChannelNumber(LoginChannel channel) {
    return Integer(static_cast<int32_t>(channel));
}
inline Text Boolean(bool flag) {
    return flag ? "True" : "False";
}
/// Quoted as a JSON string; null as the text null.
inline Text JsonString(const Text& text) {
    return text ? kiln::ToJson(kiln::Value(*text)) : "null";
}

namespace detail {
template <class R, class Arg>
Arg ArgumentOf(R (*)(Arg));
}  // namespace detail

/// An action that raises the event with its result turned into text by `kRule`.
template <auto kRule>
auto Raise(std::string eventKey) {
    using Arg = decltype(detail::ArgumentOf(kRule));
    return kiln::Callback<void(Arg)>([eventKey = std::move(eventKey)](Arg result) {
        ZEPHSDKWrap::Instance().ZEPHSDKEvent(eventKey, kRule(result));
    });
}

/// One that raises it with a fixed text.
inline kiln::Action RaiseWith(std::string eventKey, Text text) {
    return [eventKey = std::move(eventKey), text = std::move(text)] {
        ZEPHSDKWrap::Instance().ZEPHSDKEvent(eventKey, text);
    };
}

}  // namespace zib::sdk::event
