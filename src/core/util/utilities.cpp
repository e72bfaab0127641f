/*
 * Registers with the scripting layer a set of static helpers for texts, compression, digests,
 * files, number parsing and ids, and defines the longer ones. Most keep no state; the exception is
 * the app id, which lives in the preferences under a key that `GetAPPUUIDKey` builds and that
 * reading and clearing share. The id helpers build on each other: `GetNewGUID` feeds
 * `GetSafeUUID`, which feeds `GetAppTimeUUID`, and the digest also serves the key. Both inflating
 * functions take their bound from `InflateLimit`. Failures are handled in three ways, by throwing,
 * by logging or by a default value, so look at each function before relying on one.
 */
#include "core/util/utilities.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>

#include "core/singleton.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/math/random.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"

namespace zib {

using namespace kiln;

namespace {

// Counted in units of 1048576 bytes, and read again at each call of `InflateLimit`.
const Setting<int64_t> kInflateLimitMegabytes(
    "inflate.limitMegabytes", 64,
    "the most bytes that inflating one archive or one compressed text may give; past it the inflating fails");

}  // namespace

// Only nil and an object reference that no longer holds an object count: false, 0 and the empty
// text are values, and give false.
bool Utilities::IsNull(const Value& obj) {
    return obj.IsNil() || (obj.GetKind() == Value::Kind::Object && !obj.GetObject());
}

// The caller passes the instance published before it, not itself. An empty handle is the normal
// case and returns silently; nothing is destroyed or replaced here.
void Utilities::CheckMultipleInst(const Handle<Component>& obj) {
    if (!obj) return;
    Log::Error("Multiple Instance {0} type: {1} found, Please Check", obj->Name(), FullTypeName(TypeInfo::Of(obj)));
}

std::string Utilities::CompressGZip(std::string_view data) {
    return ToBase64(CompressGZipBytes(data));
}

// The gzip wrapping is the one `ZipUnCompressStringToString` expects once the Base64 is off.
// `ZipUnCompressBytesToString` asks for the zlib wrapping, so it is not the inverse of this.
std::string Utilities::CompressGZipBytes(std::string_view data) {
    return Compress(data, Wrapping::Gzip);
}

// Runs the steps of `CompressGZip` backwards: Base64 off, inflate, then decode the bytes as text.
// Nothing is caught here, so a failure in any step reaches the caller.
std::string Utilities::ZipUnCompressStringToString(std::string_view str) {
    return DecodeText(Decompress(FromBase64(str), Wrapping::Gzip, InflateLimit()));
}

std::string Utilities::ZipUnCompressBytesToString(std::string_view inputBytes) {
    try {
        // The text repair stands inside the try as well, so its exceptions are also logged. The
        // caller sees the same empty text for a failure and for a stream that holds nothing.
        return RepairUtf8(Decompress(inputBytes, Wrapping::Zlib, InflateLimit()));
    } catch (const std::exception& error) {
        Log::Error("Zip Uncompress Fail: {0}", error);
        return {};
    }
}

uint64_t Utilities::InflateLimit() {
    constexpr int kMegabyteShift = 20;
    // Negative settings become 0 before the cast; cast first, -1 would turn into an enormous
    // unsigned limit. The default 64 gives 64 << 20 = 67108864 bytes.
    return static_cast<uint64_t>(std::max<int64_t>(kInflateLimitMegabytes.Get(), 0)) << kMegabyteShift;
}

std::string Utilities::GetStringMD5(std::string_view input) {
    // Each UTF-16 unit that is no ASCII becomes one "?", so a character beyond the first 65536 becomes two.
    std::string ascii;
    // Goes by whole characters, not by UTF-8 bytes: "é" is two bytes but must count as one unit.
    for (const char32_t character : ToUtf32(input)) {
        if (character < 0x80) {
            ascii += static_cast<char>(character);
        } else {
            ascii.append(character < 0x10000 ? 1 : 2, '?');
        }
    }
    return Md5Hex(ascii);
}

void Utilities::SafeCreateDirectory(const std::string& filePath) {
    try {
        // Only the directory part is created; the file itself is neither made nor opened.
        CreateDirectories(DirectoryOf(filePath));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

bool Utilities::IsIPValid(const std::string& address) {
    if (address.find('\0') != std::string::npos) return false;
    // Only a place for the result, which is not used. The IPv6 type is the larger of the two, 16
    // bytes against 4, so it has room for either family.
    in6_addr parsed;
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1 || inet_pton(AF_INET6, address.c_str(), &parsed) == 1;
}

int Utilities::TryParseInt(std::string_view intString) {
    // A caller cannot tell "0" from a text that failed to parse.
    return ParseNumber<int>(intString).value_or(0);
}

float Utilities::SafeParseFloat(std::string_view str) {
    if (str.empty()) {
        Log::Error("!!! SafeParseFloat str == null");
        return 0;
    }
    const auto isSign = [](char c) { return c == '+' || c == '-'; };
    std::string_view text = Trim(str);
    // Must be read before the sign is cut off below. Both "-5" and "5-" give -5.
    const bool negative = text.starts_with('-') || text.ends_with('-');
    if (!text.empty() && isSign(text.front())) {
        // Only one sign is removed: "-5-" keeps its last one and is refused by the character test
        // below. So is "- 5", because of its space, whereas "5 -" is trimmed to "5".
        text.remove_prefix(1);
    } else if (!text.empty() && isSign(text.back())) {
        // White space may stand before a trailing sign, but not after a leading one.
        text = Trim(text.substr(0, text.size() - 1));
    }

    // Separators stand only between the digits before the point.
    const size_t point = std::min(text.find('.'), text.size());
    // "1,234.5" splits at index 5 and becomes "1234" + ".5". In "1.2,3" the comma comes after the
    // point, stays in, and makes the text malformed. Without a point, the second part is empty.
    const std::string digits = ReplaceAll(text.substr(0, point), ",", "").append(text.substr(point));
    // The character test also keeps out exponents and words such as "1e5" or "nan", which a number
    // parser might take. A leading comma has to be looked for in `text`, since `digits` has lost
    // it.
    const bool isPlain = !text.starts_with(',') && digits.find_first_not_of("0123456789.") == std::string::npos;
    const auto number = isPlain ? ParseNumber<float>(digits) : std::nullopt;
    if (!number) throw FormatError("\"{0}\" is no number", str);
    return negative ? -*number : *number;
}

std::string Utilities::GetNewGUID() {
    // A version 4 UUID, each half from a seed of its own.
    const uint64_t high = (Random().NextBits() & ~0xF000ULL) | 0x4000;
    // The shift clears the top two bits and the OR sets the highest, leaving binary 10, the UUID
    // variant. The first digit of this half is therefore 8, 9, a or b.
    const uint64_t low = Random().NextBits() >> 2 | 1ULL << 63;
    std::string text = ToLower(Format("{0:X16}{1:X16}", high, low));
    // Each position allows for the dashes already put in, so they must go in from left to right.
    // The 32 digits end up in groups of 8, 4, 4, 4 and 12.
    for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

std::string Utilities::GetSafeUUID() {
    // Both parts are plain ASCII, so the digest replaces nothing with "?".
    return GetStringMD5(GetNewGUID() + ToText(Time::UtcMilliseconds()));
}

int Utilities::GetUniformRandomRange(int count) {
    if (count <= 0) return 0;
    // Widened before `abs`: the hash -2147483648 becomes 2147483648, which an `int` cannot hold.
    // The remainder is below `count`, so the cast back fits. For example, hash -7 with `count` 5
    // gives 2.
    return static_cast<int>(std::abs(int64_t{StringHash(GetNewGUID())}) % count);
}

std::string Utilities::GetAPPUUIDKey() {
    // Several installations on one Windows machine share their preferences.
    const bool isWindowsPlayer = Application::Platform() == RuntimePlatform::WindowsPlayer;
    // On other platforms the key is the bare `APP_TIME_UUID`. Changing how it is built would leave
    // ids stored under the old key unfound.
    return (isWindowsPlayer ? GetStringMD5(Application::DataPath()) : "").append(APP_TIME_UUID);
}

std::string Utilities::GetAppTimeUUID() {
    const std::string key = GetAPPUUIDKey();
    // An empty stored text counts as no id, which is what `ClearAppTimeUUID` relies on when it
    // writes one.
    if (Preferences::GetString(key).empty()) Preferences::SetString(key, GetSafeUUID());
    return Preferences::GetString(key);
}

void Utilities::ClearAppTimeUUID() {
    Preferences::SetString(GetAPPUUIDKey(), "");
}

// The names given here are what scripts call, so renaming one breaks them even if the C++ name
// stays. Two names lead to `IsNull`. `LongNum2Str` casts to unsigned, so -1 comes out as
// 18446744073709551615.
void Utilities::Describe(Class<Utilities>& type) {
    type.Summary("Small operations on texts, times and ids that the client and the scripts share.")
        .Constant("APP_TIME_UUID", APP_TIME_UUID)
        .Doc("The preference that keeps the id of `GetAppTimeUUID`, after the prefix of `GetAPPUUIDKey`.")
        .Constant("KEY_PREFIX", KEY_PREFIX)
        .Doc("The preference name of the editor's bundle switch; kept for the scripts.")
        .Static("CheckObjectHasBeenDestoryed", &IsNull)
        .Doc("True for nil and for a destroyed object.", {"obj"})
        .Static("IsNull", &IsNull)
        .Doc("True for nil and for a destroyed object.", {"obj"})
        .Static("CheckMultipleInst", &CheckMultipleInst)
        .Doc("For a singleton component that wakes: logs an error when the instance published so far still lives.",
             {"obj"})
        .Static("CompressGZip", &CompressGZip)
        .Doc("The data compressed with gzip, as Base64 text.", {"data"})
        .Static("CompressGZipBytes", &CompressGZipBytes)
        .Doc("The data compressed with gzip, as bytes.", {"data"})
        .Static("ZipUnCompressStringToString", &ZipUnCompressStringToString)
        .Doc("Undoes `CompressGZip`. Throws `FormatError`.", {"str"})
        .Static("ZipUnCompressBytesToString", &ZipUnCompressBytesToString)
        .Doc("Takes a zlib stream, not gzip. A failure is logged and gives the empty text.", {"inputBytes"})
        .Static("GetStringMD5", &GetStringMD5)
        .Doc("In lower case, and with \"?\" for every character outside ASCII.", {"input"})
        .Static("SafeCreateDirectory", &SafeCreateDirectory)
        .Doc("Makes the directory that would hold the file. A failure is logged.", {"filePath"})
        .Static("GetClientUTCTimeMillisecond", &GetClientUTCTimeMillisecond)
        .Doc("The device's clock, in milliseconds since 1970 UTC.")
        .Static("GetClientUTCTimeSecond", &GetClientUTCTimeSecond)
        .Doc("The device's clock, in seconds since 1970 UTC, with the milliseconds as a fraction.")
        .Static("TotalSeconds", &TotalSeconds)
        .Doc("Since the start of 1970 on that date's own clock.", {"dateTime"})
        .Static("IsIPValid", &IsIPValid)
        .Doc("Whether the text is an IPv4 or IPv6 address.", {"address"})
        .Static("TryParseInt", &TryParseInt)
        .Doc("0 for a text that is no number.", {"intString"})
        .Static("LongNum2Str", [](int64_t num) { return ToText(static_cast<uint64_t>(num)); })
        .Doc("The number in decimal, a negative one read as unsigned 64 bits.", {"num"})
        .Static("SafeParseFloat", &SafeParseFloat)
        .Doc(
            "Takes group separators and a trailing sign. The empty text is logged and gives 0; a malformed one throws.",
            {"str"})
        .Static("GetNewGUID", &GetNewGUID)
        .Doc("A new random UUID, as 36 lower-case characters with dashes.")
        .Static("GetSafeUUID", &GetSafeUUID)
        .Doc("A new random id: 32 lower-case hexadecimal digits.")
        .Static("GetUniformRandomRange", &GetUniformRandomRange)
        .Doc("0 up to, but without, `count`.", {"count"})
        .Static("GetAPPUUIDKey", &GetAPPUUIDKey)
        .Doc(
            "The preference that keeps the id of `GetAppTimeUUID`; on Windows it begins with a digest of the data "
            "path.")
        .Static("GetAppTimeUUID", &GetAppTimeUUID)
        .Doc("An id that is kept in the preferences until it is cleared.")
        .Static("ClearAppTimeUUID", &ClearAppTimeUUID)
        .Doc("Forgets the id of `GetAppTimeUUID`, so that the next call makes a new one.")
        .Static("Sleep_lua", [](int time) { std::this_thread::sleep_for(std::chrono::milliseconds(time)); })
        .Doc("Blocks the calling thread for that many milliseconds.", {"time"})
        .Static("IsLowEndIOSDevice", [] { return false; })
        .Doc("Whether the device is a weak iPhone; always false here.")
        .Static("SetUseAssetBundleEditor", [](bool) {})
        .Doc("Does nothing: bundles always come from the package.", {"useEditor"})
        .Static("IsUseAssetBundleEditor", &IsUseAssetBundleEditor)
        .Doc("Always false: bundles always come from the package.");
}

KILN_CLASS(Utilities);

}  // namespace zib
