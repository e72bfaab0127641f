/*
 * Reads the versions, build number and platform of a finished package from its streaming
 * directory, and holds the JSON file helpers that the patch lists share. A package is read once,
 * on construction; the other methods go back to its files when called.
 */
#include "pack/library/patches/published_package.h"

#include "core/config/game_util.h"
#include "pack/library/package.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/device/settings.h"
#include "platform/reflect/json.h"

namespace zib::pack {

using kiln::Table;
using kiln::Value;

// `streaming` is built from `directory`, which works because `directory` is declared first in the
// struct.
PublishedPackage::PublishedPackage(std::string path) : directory(std::move(path)), streaming(PathOf(kStreaming)) {
    if (!kiln::FileExists(streaming + "/ver.txt")) throw kiln::IoError("\"{0}\" is not a package", directory);
    version = kiln::ReadFile(streaming + "/ver.txt");
    // Text that is no number becomes 0, which the check below rejects together with an unusable
    // version name.
    patchVersion = kiln::ParseNumber<int32_t>(kiln::ReadFile(streaming + "/patch_ver.txt")).value_or(0);
    if (!kiln::IsPlainName(version) || patchVersion < 1)
        throw kiln::ContentError("\"{0}\" has bad versions", directory);

    const Table settings = ReadJsonObject(streaming + "/settings.json", Table::NewMap());
    buildNumber = kiln::ParseNumber<int32_t>(settings["build.number"].Or(CClientVersion::g_BuildVersion)).value_or(0);
    // Settings are shared by the whole process and PlatformStr takes no argument, so the setting
    // must come first. The result is kept in the object because the next package constructed sets
    // it anew.
    kiln::Settings::Set("platform", settings["platform"]);
    platform = GameUtil::PlatformStr();
}

Table PublishedPackage::RequiredPackVersions() const {
    const Value json = kiln::TryParseJson(kiln::TryReadFile(streaming + "/dlc_ver.json").value_or(""));
    return json.IsTable() ? json.As<Table>() : Table::NewMap();
}

void PublishedPackage::ProvideGameConfig(const std::string& serverDir) const {
    const std::string served = kiln::Format("{0}/{1}/game_config.json", serverDir, platform);
    if (kiln::FileExists(served)) return;
    const Table config = ReadJsonObject(streaming + "/game_config.json", Table::NewMap());
    // A version that does not parse as a number is written as -1.
    config.Set("game_version", kiln::ParseNumber<int32_t>(version).value_or(-1));
    WriteJsonObject(served, config);
}

Table ReadJsonObject(const std::string& path, const Table& fallback) {
    if (!kiln::FileExists(path)) return fallback;
    const Value json = kiln::TryParseJson(kiln::ReadFile(path));
    // Damaged content must not pass for a missing file, or a patch list would start over from its
    // fallback.
    if (!json.IsTable()) throw kiln::ContentError("\"{0}\" is not a JSON object", path);
    return json.As<Table>();
}

void WriteJsonObject(const std::string& path, const Table& object) {
    kiln::WriteFile(path, kiln::ToJson(object, true) + '\n');
}

}  // namespace zib::pack
