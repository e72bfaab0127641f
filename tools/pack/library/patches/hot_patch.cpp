#include "pack/library/patches/hot_patch.h"

#include "pack/library/package.h"
#include "pack/library/patches/content_packs.h"
#include "pack/library/patches/holdings.h"
#include "pack/library/patches/published_package.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"

namespace zib::pack {
namespace {

using kiln::Format;
using kiln::Table;
using kiln::Value;

constexpr const char* kGameConfig = "/game_config.json";

Holdings HoldingsOf(const PublishedPackage& package, const kiln::ZipReader& scriptPack) {
    Holdings holdings;
    holdings.AddEntries(scriptPack);
    holdings.AddBundles(package.PathOf(kBundles));
    return holdings;
}

/// Only an app that is at least of the released version looks for patches.
void ProvideGameConfig(const PublishedPackage& released, const std::string& platformDir) {
    if (kiln::FileExists(platformDir + kGameConfig)) return;
    const Table config = ReadJsonObject(released.streaming + kGameConfig, Table::NewMap());
    config.Set("game_version", kiln::ParseNumber<int32_t>(released.version).value_or(-1));
    WriteJsonObject(platformDir + kGameConfig, config);
}

}  // namespace

std::string AddHotPatch(const std::string& oldPackage, const std::string& newPackage, const std::string& serverDir) {
    const PublishedPackage released(oldPackage);
    const PublishedPackage wanted(newPackage);
    const std::string platformDir = serverDir + '/' + released.platform;
    const std::string directory = Format("{0}/{1}/pub_patch", platformDir, released.version);
    const Table list = ReadJsonObject(directory + "/patch.json", Table::NewMap({{"ver", 0}}));
    if (list["patch_list"].IsNil()) list.Set("patch_list", Table::NewList());
    const auto items = list["patch_list"].As<Table>();

    Holdings installed = HoldingsOf(released, kiln::ZipReader(released.PathOf(kScriptPack)));
    // Below the build number, the client would take the patched data for an older build's and throw it away.
    int32_t resourceVersion = std::max(released.buildNumber, wanted.buildNumber);
    for (const Value& item : items.Items()) {
        resourceVersion = std::max(resourceVersion, item["svn_ver"].Or(0));
        if (item["v"].Or(0) < released.patchVersion) continue;
        installed.Apply(kiln::Patch(Format("{0}/patches/{1}", directory, item["file"])));
    }

    const int32_t from = std::max(list["ver"].Or(0), released.patchVersion);
    const std::string name = Format("{0}-{1}.zip", from, from + 1);
    const std::string path = directory + "/patches/" + name;
    const kiln::ZipReader scriptPack(wanted.PathOf(kScriptPack));
    HoldingsOf(wanted, scriptPack).WritePatch(installed, wanted.PathOf(kBundles), &scriptPack, path);

    items.Append(Table::NewMap({{"v", from},
                                {"to", from + 1},
                                {"file", name},
                                {"size", kiln::FileSize(path)},
                                {"md5", kiln::FileMd5Hex(path)},
                                {"svn_ver", resourceVersion + 1},
                                {"dlc_ver", PublishContentPacks(wanted, serverDir)}}));
    list.Set("ver", from + 1);
    WriteJsonObject(directory + "/patch.json", list);
    ProvideGameConfig(released, platformDir);
    return path;
}

}  // namespace zib::pack
