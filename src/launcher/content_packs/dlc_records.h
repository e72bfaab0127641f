#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/json_fields.h"
#include "platform/reflect/fwd.h"

// The records and outcomes of content packs. `Parse` throws for a text that is not of the record's form.

namespace zib {

enum class DLC_CheckValid_Result { Valid, NoExist, TooOld, Error };
enum class DLC_GetSize_Result { Succeed, NetworkNotReachable, DownloadFail, Error };
enum class DLC_DownLoadJson_Result { Succeed, NetworkNotReachable, DownloadFail, Error };
enum class DLC_Download_Detail {
    Error,
    Succeed,
    Newest,
    DiskFreeNotEnough,
    NetworkNotReachable,
    DownloadFail,
    MD5Fail,
    ApplyFail
};

/// What is known locally of one pack.
struct DLCVerItem final : kiln::Object {
    static void Describe(kiln::Class<DLCVerItem>& type);

    /// The version that the installed client needs.
    int32_t require_v = 0;
    /// The version that has been applied.
    int32_t v = 0;
    int32_t min_svn_ver = 0;
};

/// "local_dlc_ver.txt". The file and the scripts can both leave the map, or an item of it, null.
struct DLCVerInfo final : kiln::Object {
    using Map = kiln::OrderedMap<std::string, kiln::Ref<DLCVerItem>>;

    static void Describe(kiln::Class<DLCVerInfo>& type);
    static kiln::Ref<DLCVerInfo> Parse(std::string_view text);
    std::string ToJson() const;

    std::optional<Map> dlcMap = Map();
};

/// A file that brings a pack to version `v`.
struct DLCListItem {
    static const kiln::TypeInfo& DescribedType();
    static void Describe(kiln::Class<DLCListItem>& type);

    /// The first of the item's "ls".
    std::string file;
    /// The first of its "size".
    uint64_t size = 0;
    int32_t v = 0;
    std::string md5;
    /// The lowest resource version that may take the file.
    int32_t min_svn_ver = 0;

    /// As the list gives them: file names and their sizes, of which only the first are used.
    std::vector<std::string> ls;
    std::vector<int32_t> sizes;

private:
    /// Throws for an item without a name or a size.
    void TakeFirsts();
};

/// "dlc_patch.json"
struct DLCListConfig {
    static const kiln::TypeInfo& DescribedType();
    static void Describe(kiln::Class<DLCListConfig>& type);

    /// Throws also for a list without "patch_list", and for an item without a name or a size.
    static DLCListConfig Parse(std::string_view text);

    /// The newest version.
    int32_t ver = 0;
    /// Each leads on from the version before it.
    std::vector<DLCListItem> patch_list;
    /// Each leads on from any older version.
    std::vector<DLCListItem> full_patch_list;
};

/// The progress of a pack's download, in files and in bytes; "one" is the current file.
struct DLC_Downloading_Info {
    static void Describe(kiln::Class<DLC_Downloading_Info>& type);

    void GetAllDownloadSize(double& totalSize, double& succeedSize, double& oneTotalSize, double& oneSucceedSize) const;

    int32_t totalCount = 0;
    int32_t succeedCount = 0;
    uint64_t totalDownloadSize = 0;
    uint64_t succeedDownloadSize = 0;
    uint64_t oneTotalDownloadSize = 0;
    uint64_t oneSucceedDownloadSize = 0;
};

using DLCSizeCallback = kiln::Callback<void(float bytes, DLC_GetSize_Result)>;
using DLCProgressCallback = kiln::Callback<void(DLC_Downloading_Info)>;
using DLCEndCallback = kiln::Callback<void(bool success, DLC_Download_Detail)>;

}  // namespace zib
