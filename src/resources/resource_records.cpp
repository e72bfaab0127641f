#include "resources/resource_records.h"

#include "platform/reflect/class.h"

namespace zib {

bool CheckSumData::IsDeleted() const {
    return filesize == -1 && checksum1 == 0 && checksum2 == 0 && version == -1 && patchVersion == -1;
}

int CheckSumData::CompareTo(const CheckSumData& other) const {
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
        .Constant("WWW_LOCAL_PREFIX", WWW_LOCAL_PREFIX);
}

void CheckSumData::Describe(kiln::Class<CheckSumData>& type) {
    type.Summary("One file's line in the table of checksums.")
        .Constructor<std::string, int32_t, uint64_t, uint64_t, int32_t, int32_t>()
        .Doc({"filename", "filesize", "checksum1", "checksum2", "version", "patchVersion"})
        .StoredField("filename", &CheckSumData::filename)
        .StoredField("filesize", &CheckSumData::filesize)
        .StoredField("checksum1", &CheckSumData::checksum1)
        .StoredField("checksum2", &CheckSumData::checksum2)
        .StoredField("version", &CheckSumData::version)
        .StoredField("patchVersion", &CheckSumData::patchVersion)
        .Method("IsDeleted", &CheckSumData::IsDeleted)
        .Doc("True when the record marks the file as removed.")
        .Method("CompareTo", &CheckSumData::CompareTo)
        .Doc("By file name, ignoring case.", {"other"});
}

void PackageMetaInfo::Describe(kiln::Class<PackageMetaInfo>& type) {
    type.Summary("What a package says of itself: its version and its build.")
        .StoredField("recentPatchCount", &PackageMetaInfo::recentPatchCount)
        .StoredField("recentMaxFile", &PackageMetaInfo::recentMaxFile)
        .StoredField("recentMaxSize", &PackageMetaInfo::recentMaxSize)
        .StoredField("oldMaxFile", &PackageMetaInfo::oldMaxFile)
        .StoredField("oldMaxSize", &PackageMetaInfo::oldMaxSize);
}

void CResourceCheckSumData::Describe(kiln::Class<CResourceCheckSumData>& type) {
    type.Summary("The table of checksums, a data asset.")
        .StoredField("GlobalData", &CResourceCheckSumData::GlobalData)
        .StoredField("packageMetaInfo", &CResourceCheckSumData::packageMetaInfo);
}

KILN_CLASS(PluginCommonInfo);
KILN_CLASS(CheckSumData);
KILN_CLASS(PackageMetaInfo);
KILN_CLASS(CResourceCheckSumData, kiln::Asset);

}  // namespace zib
