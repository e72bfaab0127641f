#include "launcher/content_packs/dlc_records.h"

#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

kiln::Ref<DLCVerInfo> DLCVerInfo::Parse(std::string_view text) {
    return kiln::ReadLenient<kiln::Ref<DLCVerInfo>>(ParseJsonObject(text));
}

std::string DLCVerInfo::ToJson() const {
    return kiln::StoredToJson(*this);
}

DLCListConfig DLCListConfig::Parse(std::string_view text) {
    const kiln::Table json = ParseJsonObject(text);
    if (json["patch_list"].IsNil()) throw kiln::FormatError("a content pack's list lacks \"patch_list\"");
    return kiln::ReadLenient<DLCListConfig>(json);
}

void DLCListItem::TakeFirsts() {
    if (ls.empty() || sizes.empty() || sizes.front() < 0)
        throw kiln::FormatError("a content pack's file lacks its name or its size");
    file = ls.front();
    size = static_cast<uint64_t>(sizes.front());
}

void DLC_Downloading_Info::GetAllDownloadSize(double& totalSize, double& succeedSize, double& oneTotalSize,
                                              double& oneSucceedSize) const {
    totalSize = static_cast<double>(totalDownloadSize);
    succeedSize = static_cast<double>(succeedDownloadSize);
    oneTotalSize = static_cast<double>(oneTotalDownloadSize);
    oneSucceedSize = static_cast<double>(oneSucceedDownloadSize);
}

void DLCVerItem::Describe(kiln::Class<DLCVerItem>& type) {
    type.Constructor<>()
        .StoredField("require_v", &DLCVerItem::require_v)
        .StoredField("v", &DLCVerItem::v)
        .StoredField("min_svn_ver", &DLCVerItem::min_svn_ver);
}
KILN_CLASS(DLCVerItem);

void DLCVerInfo::Describe(kiln::Class<DLCVerInfo>& type) {
    type.Constructor<>().StoredField("dlcMap", &DLCVerInfo::dlcMap);
}
KILN_CLASS(DLCVerInfo);

const kiln::TypeInfo& DLCListItem::DescribedType() {
    return kiln::DescribeUnlisted<DLCListItem>("DLCListItem");
}

void DLCListItem::Describe(kiln::Class<DLCListItem>& type) {
    type.Stored("ls", &DLCListItem::ls)
        .Stored("size", &DLCListItem::sizes)
        .Stored("v", &DLCListItem::v)
        .Stored("md5", &DLCListItem::md5)
        .Stored("min_svn_ver", &DLCListItem::min_svn_ver)
        .AfterLoad(&DLCListItem::TakeFirsts);
}

const kiln::TypeInfo& DLCListConfig::DescribedType() {
    return kiln::DescribeUnlisted<DLCListConfig>("DLCListConfig");
}

void DLCListConfig::Describe(kiln::Class<DLCListConfig>& type) {
    type.Stored("ver", &DLCListConfig::ver)
        .Stored("patch_list", &DLCListConfig::patch_list)
        .Stored("full_patch_list", &DLCListConfig::full_patch_list);
}

void DLC_Downloading_Info::Describe(kiln::Class<DLC_Downloading_Info>& type) {
    type.Field("totalCount", &DLC_Downloading_Info::totalCount)
        .Field("succeedCount", &DLC_Downloading_Info::succeedCount)
        .Field("totalDownloadSize", &DLC_Downloading_Info::totalDownloadSize)
        .Field("succeedDownloadSize", &DLC_Downloading_Info::succeedDownloadSize)
        .Field("oneTotalDownloadSize", &DLC_Downloading_Info::oneTotalDownloadSize)
        .Field("oneSucceedDownloadSize", &DLC_Downloading_Info::oneSucceedDownloadSize)
        .Method("GetAllDownloadSize", &DLC_Downloading_Info::GetAllDownloadSize);
}
KILN_CLASS(DLC_Downloading_Info);

KILN_ENUM(DLC_CheckValid_Result, Valid, NoExist, TooOld, Error);
KILN_ENUM(DLC_GetSize_Result, Succeed, NetworkNotReachable, DownloadFail, Error);
KILN_ENUM(DLC_DownLoadJson_Result, Succeed, NetworkNotReachable, DownloadFail, Error);
KILN_ENUM(DLC_Download_Detail, Error, Succeed, Newest, DiskFreeNotEnough, NetworkNotReachable, DownloadFail, MD5Fail,
          ApplyFail);

}  // namespace zib
