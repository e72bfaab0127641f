#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The push module's records. It stands apart from the main SDK bridge: its own Java manager, its own converters.

namespace zib::ZEPHPushSdk::Script::Common {

using Text = std::optional<std::string>;

/// One local notification. Delays and periods are in seconds.
struct LocalPushItem {
    /// The id by which it is cancelled.
    int32_t PushId = 0;
    Text Title;
    /// Not sent on Android.
    Text SubTitle;
    Text Body = "";
    /// Handed back when the notification is opened.
    Text ExtInfo;
    /// Not sent on Android.
    int32_t Badge = 0;
    bool Repeat = false;
    /// Before the first showing.
    int64_t TimeInterval = 0;
    int32_t RepeatTimeInterval = 0;
    Text LargeIconFilePath;
    Text ImageFilePath;
    /// The Android notification channel.
    Text ChannelId;
    Text Sound;
    /// The alarm may fire late.
    bool IsInexact = false;
    /// The title and the body travel as UTF-8 bytes.
    bool IsByteArrayPushContent = false;
};

struct NotificationEnabledStatus {
    static constexpr int32_t StatusUnknown = 0;
    static constexpr int32_t StatusAuthorized = 1;
    static constexpr int32_t StatusUnauthorized = 2;
};

}  // namespace zib::ZEPHPushSdk::Script::Common
