/*
 * Adds one patch to the list of a released version. It rebuilds what an up-to-date installation
 * holds from the old package and the listed patches, compares that with the new package, and
 * writes the difference as a zip. The content packs are published before the comparison, because
 * their versions count as part of the change.
 */
#include "pack/library/patches/hot_patch.h"

#include "pack/library/package.h"
#include "pack/library/patches/content_packs.h"
#include "pack/library/patches/holdings.h"
#include "pack/library/patches/published_package.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"
#include "platform/reflect/json.h"

namespace zib::pack {
namespace {

using kiln::Format;
using kiln::Table;
using kiln::Value;

Holdings HoldingsOf(const PublishedPackage& package, const kiln::ZipReader& scriptPack) {
    Holdings holdings;
    holdings.AddEntries(scriptPack);
    holdings.AddBundles(package.PathOf(kBundles));
    return holdings;
}

}  // namespace

std::string AddHotPatch(const std::string& oldPackage, const std::string& newPackage, const std::string& serverDir) {
    const PublishedPackage released(oldPackage);
    const PublishedPackage wanted(newPackage);
    // The released version names the directory, as its installations are the ones to be patched;
    // the new package's version plays no part in the path.
    const std::string directory = Format("{0}/{1}/{2}/pub_patch", serverDir, released.platform, released.version);
    const Table list = ReadJsonObject(directory + "/patch.json", Table::NewMap({{"ver", 0}}));
    if (list["patch_list"].IsNil()) list.Set("patch_list", Table::NewList());
    const auto items = list["patch_list"].As<Table>();

    Holdings installed = HoldingsOf(released, kiln::ZipReader(released.PathOf(kScriptPack)));
    // Below the build number, the client would take the patched data for an older build's and throw it away.
    int32_t resourceVersion = std::max(released.buildNumber, wanted.buildNumber);
    for (const Value& item : items.Items()) {
        // Stands before the skip below, so that the new number exceeds those of all listed
        // patches. With builds 100 and 120 and a listed 121, the new patch gets 122.
        resourceVersion = std::max(resourceVersion, item["svn_ver"].Or(0));
        // A package at patch version 3 already contains the steps from 1 and 2, so only those from
        // 3 onwards are applied.
        if (item["v"].Or(0) < released.patchVersion) continue;
        installed.Apply(kiln::Patch(Format("{0}/patches/{1}", directory, item["file"])));
    }

    const kiln::ZipReader scriptPack(wanted.PathOf(kScriptPack));
    const Holdings holdings = HoldingsOf(wanted, scriptPack);
    const Table contentPacks = PublishContentPacks(wanted, serverDir);
    const Value lastContentPacks = items.Items().empty() ? Table::NewMap() : items.Items().back()["dlc_ver"];
    // A change in content pack versions alone is enough for a patch, even if its zip then changes
    // no script or bundle.
    if (holdings == installed && kiln::ToJson(contentPacks) == kiln::ToJson(lastContentPacks)) {
        throw kiln::ArgumentError(
            "there is nothing to patch: installations that are up to date already hold what "
            "\"{0}\" holds",
            newPackage);
    }

    // With a new list and a package at patch version 1 the file is 1-2.zip; with a list at 5 it is
    // 5-6.zip.
    const int32_t from = std::max(list["ver"].Or(0), released.patchVersion);
    const std::string name = Format("{0}-{1}.zip", from, from + 1);
    const std::string path = directory + "/patches/" + name;
    holdings.WritePatch(installed, wanted.PathOf(kBundles), &scriptPack, path);

    items.Append(Table::NewMap({{"v", from},
                                {"to", from + 1},
                                {"file", name},
                                {"size", kiln::FileSize(path)},
                                {"md5", kiln::FileMd5Hex(path)},
                                {"svn_ver", resourceVersion + 1},
                                {"dlc_ver", contentPacks}}));
    list.Set("ver", from + 1);
    WriteJsonObject(directory + "/patch.json", list);
    released.ProvideGameConfig(serverDir);
    return path;
}

}  // namespace zib::pack
