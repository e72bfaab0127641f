/*
 * Publishes each content pack of a package into a directory of its own on the server.
 * PublishContentPacks groups the package's files by pack; Publish then replays the steps already
 * listed there to learn what the newest version holds, and adds a version only if the pack
 * differs. The resulting versions go back to the caller, and through PublishAndRequireContentPacks
 * into the package too.
 */
#include "pack/library/patches/content_packs.h"

#include "pack/library/package.h"
#include "pack/library/patches/holdings.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/files.h"

namespace zib::pack {
namespace {

using kiln::Format;
using kiln::Table;
using kiln::Value;

/// To the client, a pack of this version is one that it does not have.
constexpr int32_t kAbsentVersion = 1;

// The file must be written before this call, since its size and MD5 are read from disk.
Table Describe(const std::string& directory, const std::string& file, int32_t version) {
    const std::string path = directory + '/' + file;
    const Value names[] = {file};
    const Value sizes[] = {kiln::FileSize(path)};
    return Table::NewMap({{"v", version},
                          {"ls", Table::NewList(names)},
                          {"size", Table::NewList(sizes)},
                          {"md5", kiln::FileMd5Hex(path)},
                          {"min_svn_ver", 0}});
}

/// Each version gets two files: the step from the version before, and the whole for clients further behind.
int32_t Publish(const Holdings& bundles, const std::string& root, const std::string& directory) {
    const std::string listPath = directory + "/dlc_patch.json";
    const std::string patches = directory + "/patches";
    const Table list = ReadJsonObject(listPath, Table::NewMap({{"ver", kAbsentVersion},
                                                               {"patch_list", Table::NewList()},
                                                               {"full_patch_list", Table::NewList()}}));
    Holdings newest;
    // Gathers the files that any step ever brought, without their digests. A patch from here thus
    // carries all files of the pack and removes the ones dropped on the way.
    Holdings anyOlder;
    for (const Value& item : list["patch_list"].As<Table>().Items()) {
        const kiln::Patch step(Format("{0}/{1}", patches, item["ls"][1]));
        newest.Apply(step);
        anyOlder.ExpectAnythingOf(step);
    }
    if (bundles == newest) return list["ver"].As<int32_t>();

    // A new list starts at 1, so the first version published is 2, with 2.zip alone. The next
    // change adds 3.zip and 3-full.zip.
    const int32_t version = list["ver"].As<int32_t>() + 1;
    const auto add = [&](const char* key, const Holdings& before, const std::string& file) {
        bundles.WritePatch(before, root, nullptr, patches + '/' + file);
        list[key].As<Table>().Append(Describe(patches, file, version));
    };
    add("patch_list", newest, Format("{0}.zip", version));
    if (!newest.IsEmpty()) add("full_patch_list", anyOlder, Format("{0}-full.zip", version));
    list.Set("ver", version);
    // Comes after the zips, so the list on disk never names a version whose files are still to be
    // written.
    WriteJsonObject(listPath, list);
    return version;
}

}  // namespace

Table PublishContentPacks(const PublishedPackage& package, const std::string& serverDir) {
    const std::string root = package.PathOf(kContentPacks);
    std::set<std::string> names;
    for (const std::string& bundle : kiln::ListFiles(root + "/dlc")) names.emplace(kiln::Split(bundle, "/").front());

    // Packs listed here that have no files in the package keep their entry.
    const Table versions = package.RequiredPackVersions();
    for (const std::string& name : names) {
        Holdings bundles;
        // The closing slash keeps pack "a" from taking the files of pack "ab".
        bundles.AddBundles(root, Format("dlc/{0}/", name));
        versions.Set(name,
                     Publish(bundles, root, Format("{0}/{1}/dlc_packages/{2}", serverDir, package.platform, name)));
    }
    return versions;
}

Table PublishAndRequireContentPacks(const std::string& directory, const std::string& serverDir) {
    const PublishedPackage package(directory);
    const Table versions = PublishContentPacks(package, serverDir);
    if (versions.Length() > 0) WriteJsonObject(package.streaming + "/dlc_ver.json", versions);
    package.ProvideGameConfig(serverDir);
    return versions;
}

}  // namespace zib::pack
