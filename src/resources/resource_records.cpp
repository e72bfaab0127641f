/*
 * Gives the resource records their few operations and describes them for reflection. A
 * `CheckSumData` can tell whether it stands for a removed file and can be ordered by name; the
 * table holds such records beside the package's own numbers. Each `Describe` ties text names to
 * members, and the macros at the end list the described types. The two events only turn themselves
 * into text.
 */
#include "resources/resource_records.h"

#include "platform/reflect/class.h"

namespace zib {

bool CheckSumData::IsDeleted() const {
    // All five values must match, so an empty file, with a size of 0, is not taken for a removed
    // one. The checksums are unsigned and use 0 here where the other fields use -1. The name plays
    // no part.
    return filesize == -1 && checksum1 == 0 && checksum2 == 0 && version == -1 && patchVersion == -1;
}

int CheckSumData::CompareTo(const CheckSumData& other) const {
    // Negative, zero or positive, as from `std::string::compare`. Both names are put in upper case
    // first, so "Data.bin" and "DATA.BIN" give 0, whatever their other fields hold.
    return kiln::ToUpper(filename).compare(kiln::ToUpper(other.filename));
}

std::string ResourceRefIncreaseEvent::ToString() const {
    return kiln::Format("ResourceRefIncreaseEvent assetBundleName: {0}, owner: {1}", assetBundleName, owner);
}

std::string ResourceRefDecreaseEvent::ToString() const {
    return kiln::Format("ResourceRefDecreaseEvent assetBundleName: {0}, owner: {1}", assetBundleName, owner);
}

void PluginCommonInfo::Describe(kiln::Class<PluginCommonInfo>& type) {
    type.Summary("What stands before a path to make an address of it.")
        .Constant("WWW_PREFIX", WWW_PREFIX)
        .Doc("Put before a path of the streaming assets to make an address of it: the empty string.")
        .Constant("WWW_LOCAL_PREFIX", WWW_LOCAL_PREFIX)
        .Doc("Put before a local path to make a URL of it: \"file://\".");
}

void CheckSumData::Describe(kiln::Class<CheckSumData>& type) {
    type.Summary("One file's line in the table of checksums.")
        .Constructor<std::string, int32_t, uint64_t, uint64_t, int32_t, int32_t>()
        .Doc("A line of these six values, in order.",
             {"filename", "filesize", "checksum1", "checksum2", "version", "patchVersion"})
        .StoredField("filename", &CheckSumData::filename)
        .Doc("The file's name.")
        .StoredField("filesize", &CheckSumData::filesize)
        .Doc("The file's size in bytes; -1 for a removed file.")
        .StoredField("checksum1", &CheckSumData::checksum1)
        .Doc("The first of the file's two checksums.")
        .StoredField("checksum2", &CheckSumData::checksum2)
        .Doc("The second of the file's two checksums.")
        .StoredField("version", &CheckSumData::version)
        .Doc("The version of the file; -1 for a removed file.")
        .StoredField("patchVersion", &CheckSumData::patchVersion)
        .Doc("The patch that brought the file; -1 for a removed file.")
        .Method("IsDeleted", &CheckSumData::IsDeleted)
        .Doc("True when the record marks the file as removed.")
        .Method("CompareTo", &CheckSumData::CompareTo)
        .Doc("By file name, ignoring case.", {"other"});
}

void PackageMetaInfo::Describe(kiln::Class<PackageMetaInfo>& type) {
    type.Summary("What a package says of itself: its version and its build.")
        .StoredField("recentPatchCount", &PackageMetaInfo::recentPatchCount)
        .Doc("The number of recent patches, as the build recorded it.")
        .StoredField("recentMaxFile", &PackageMetaInfo::recentMaxFile)
        .Doc("The most files of a recent patch, as the build recorded it.")
        .StoredField("recentMaxSize", &PackageMetaInfo::recentMaxSize)
        .Doc("The largest size of a recent patch, as the build recorded it.")
        .StoredField("oldMaxFile", &PackageMetaInfo::oldMaxFile)
        .Doc("The most files of an older patch, as the build recorded it.")
        .StoredField("oldMaxSize", &PackageMetaInfo::oldMaxSize)
        .Doc("The largest size of an older patch, as the build recorded it.");
}

void CResourceCheckSumData::Describe(kiln::Class<CResourceCheckSumData>& type) {
    type.Summary("The table of checksums, a data asset.")
        .StoredField("GlobalData", &CResourceCheckSumData::GlobalData)
        .Doc("A `CheckSumData` for each file.")
        .StoredField("packageMetaInfo", &CResourceCheckSumData::packageMetaInfo)
        .Doc("The `PackageMetaInfo` of the package.");
}

KILN_CLASS(PluginCommonInfo);
KILN_CLASS(CheckSumData);
KILN_CLASS(PackageMetaInfo);
// The second argument is the base class, which the three plain structs above do not have.
KILN_CLASS(CResourceCheckSumData, kiln::Asset);

}  // namespace zib
