#include "launcher/content_packs/dlc_records.h"

#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {
namespace {

using kiln::Table;
using kiln::Value;

kiln::Ref<DLCVerItem> ReadVerItem(const Value& json) {
    if (json.IsNil()) return nullptr;
    auto item = kiln::Make<DLCVerItem>();
    item->require_v = ReadInteger(json["require_v"]);
    item->v = ReadInteger(json["v"]);
    item->min_svn_ver = ReadInteger(json["min_svn_ver"]);
    return item;
}

Value WriteVerItem(const kiln::Ref<DLCVerItem>& item) {
    if (!item) return {};
    return Table::NewMap({{"require_v", item->require_v}, {"v", item->v}, {"min_svn_ver", item->min_svn_ver}});
}

DLCListItem ReadListItem(const Value& json) {
    const Value file = json["ls"][1];
    const int32_t size = ReadInteger(json["size"][1], -1);
    if (file.IsNil() || size < 0) throw kiln::FormatError("a content pack's file lacks its name or its size");
    return {.file = file.As<std::string>(),
            .size = static_cast<uint64_t>(size),
            .v = ReadInteger(json["v"]),
            .md5 = json["md5"].As<std::string>(),
            .min_svn_ver = ReadInteger(json["min_svn_ver"])};
}

}  // namespace

kiln::Ref<DLCVerInfo> DLCVerInfo::Parse(std::string_view text) {
    auto info = kiln::Make<DLCVerInfo>();
    for (const auto& [key, packs] : ParseJsonObject(text).Entries()) {
        if (key != Value("dlcMap")) continue;
        if (packs.IsNil()) {
            info->dlcMap.reset();
            break;
        }
        for (const auto& [name, item] : packs.As<Table>().Entries())
            (*info->dlcMap)[name.ToString()] = ReadVerItem(item);
    }
    return info;
}

std::string DLCVerInfo::ToJson() const {
    Table packs;
    if (dlcMap) {
        packs = Table::NewMap();
        for (const auto& [name, item] : *dlcMap) packs.Set(name, WriteVerItem(item));
    }
    return kiln::ToJson(Table::NewMap({{"dlcMap", packs}}));
}

DLCListConfig DLCListConfig::Parse(std::string_view text) {
    const Table json = ParseJsonObject(text);
    if (json["patch_list"].IsNil()) throw kiln::FormatError("a content pack's list lacks \"patch_list\"");
    return {.ver = ReadInteger(json["ver"]),
            .patch_list = ReadEach(json["patch_list"], ReadListItem),
            .full_patch_list = ReadEach(json["full_patch_list"], ReadListItem)};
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
        .Field("require_v", &DLCVerItem::require_v)
        .Field("v", &DLCVerItem::v)
        .Field("min_svn_ver", &DLCVerItem::min_svn_ver);
}
KILN_CLASS(DLCVerItem);

void DLCVerInfo::Describe(kiln::Class<DLCVerInfo>& type) {
    type.Constructor<>().Field("dlcMap", &DLCVerInfo::dlcMap);
}
KILN_CLASS(DLCVerInfo);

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
