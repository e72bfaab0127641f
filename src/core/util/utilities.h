#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/reflect/fwd.h"
#include "platform/scene/component.h"

namespace zib {

/// Small operations on texts, times and ids that the client and the scripts share.
class Utilities {
public:
    static constexpr std::string_view APP_TIME_UUID = "KEY_CLIENT_APP_TIME_UUID";
    static constexpr std::string_view KEY_PREFIX = "UseAssetBundleInEditor";

    static void Describe(kiln::Class<Utilities>& type);

    /// True for nil and for a destroyed object.
    static bool IsNull(const kiln::Value& obj);
    /// For a singleton component that wakes: logs an error when the instance published so far still lives.
    static void CheckMultipleInst(const kiln::Handle<kiln::Component>& obj);

    /// Gzip, as Base64.
    static std::string CompressGZip(std::string_view data);
    static std::string CompressGZipBytes(std::string_view data);
    // Neither inflates to more than `InflateLimit` bytes: a small input may stand for gigabytes.
    /// Undoes `CompressGZip`. Throws `FormatError`.
    static std::string ZipUnCompressStringToString(std::string_view str);
    /// Takes a zlib stream, not gzip. A failure is logged and gives the empty text.
    static std::string ZipUnCompressBytesToString(std::string_view inputBytes);
    /// The setting "inflate.limitMegabytes", 64 unless it is set.
    static uint64_t InflateLimit();
    /// In lower case, and with "?" for every character outside ASCII.
    static std::string GetStringMD5(std::string_view input);

    /// Makes the directory that would hold the file. A failure is logged.
    static void SafeCreateDirectory(const std::string& filePath);

    static double GetClientUTCTimeMillisecond() { return static_cast<double>(kiln::Time::UtcMilliseconds()); }
    static double GetClientUTCTimeSecond() { return GetClientUTCTimeMillisecond() / 1000; }
    /// Since the start of 1970 on that date's own clock.
    static int64_t TotalSeconds(kiln::DateTime dateTime) { return dateTime.milliseconds / 1000; }

    static bool IsIPValid(const std::string& address);
    /// 0 for a text that is no number.
    static int TryParseInt(std::string_view intString);
    /// Takes group separators and a trailing sign. The empty text is logged and gives 0; a malformed one throws.
    static float SafeParseFloat(std::string_view str);

    static std::string GetNewGUID();
    static std::string GetSafeUUID();
    /// 0 up to, but without, `count`.
    static int GetUniformRandomRange(int count);
    /// An id that is kept in the preferences until it is cleared.
    static std::string GetAppTimeUUID();
    static void ClearAppTimeUUID();
    static std::string GetAPPUUIDKey();

    static bool IsUseAssetBundleEditor() { return false; }
};

}  // namespace zib
