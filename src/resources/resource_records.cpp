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
    type.Constant("WWW_PREFIX", WWW_PREFIX).Constant("WWW_LOCAL_PREFIX", WWW_LOCAL_PREFIX);
}

void CheckSumData::Describe(kiln::Class<CheckSumData>& type) {
    type.Constructor<std::string, int32_t, uint64_t, uint64_t, int32_t, int32_t>()
        .StoredField("filename", &CheckSumData::filename)
        .StoredField("filesize", &CheckSumData::filesize)
        .StoredField("checksum1", &CheckSumData::checksum1)
        .StoredField("checksum2", &CheckSumData::checksum2)
        .StoredField("version", &CheckSumData::version)
        .StoredField("patchVersion", &CheckSumData::patchVersion)
        .Method("IsDeleted", &CheckSumData::IsDeleted)
        .Method("CompareTo", &CheckSumData::CompareTo);
}

void PackageMetaInfo::Describe(kiln::Class<PackageMetaInfo>& type) {
    type.StoredField("recentPatchCount", &PackageMetaInfo::recentPatchCount)
        .StoredField("recentMaxFile", &PackageMetaInfo::recentMaxFile)
        .StoredField("recentMaxSize", &PackageMetaInfo::recentMaxSize)
        .StoredField("oldMaxFile", &PackageMetaInfo::oldMaxFile)
        .StoredField("oldMaxSize", &PackageMetaInfo::oldMaxSize);
}

void CResourceCheckSumData::Describe(kiln::Class<CResourceCheckSumData>& type) {
    type.StoredField("GlobalData", &CResourceCheckSumData::GlobalData)
        .StoredField("packageMetaInfo", &CResourceCheckSumData::packageMetaInfo);
}

KILN_CLASS(PluginCommonInfo);
KILN_CLASS(CheckSumData);
KILN_CLASS(PackageMetaInfo);
KILN_CLASS(CResourceCheckSumData, kiln::Asset);

}  // namespace zib
