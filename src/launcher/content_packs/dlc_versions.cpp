/*
 * Keeps one record of the packs' versions in memory, loads it from disk when first needed, and
 * works out from it what a pack lacks. Required versions enter from the package or a hot patch
 * through UpdateLocalDLCVer, and applied files set the current version through
 * UpdateLocalDLCVerByNewDLC. CheckValid compares the two numbers, while GetNeedPatchList walks the
 * server's list upwards from the current one. The functions share State, and those that update an
 * item save the record afterwards.
 */
#include "launcher/content_packs/dlc_versions.h"

#include "launcher/content_packs/dlc_files.h"
#include "launcher/zidare.h"
#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/application.h"
#include "platform/reflect/json.h"

namespace zib {
namespace {

using kiln::Log;
using kiln::Ref;

// Used for log lines only; the choice between files compares bytes.
constexpr uint64_t kKilobyte = 1000;

struct Known {
    // Empty until dlcSwitch has read the package or SetDlcSwitch has been called.
    std::optional<bool> isOn;
    // While this is null, each localDLCVer call tries the disk again.
    Ref<DLCVerInfo> record;
};

Known& State() {
    return kiln::Immortal<Known>();
}

/// Empty for a file that cannot be read.
std::string ReadText(const std::string& path) {
    return kiln::DecodeText(kiln::TryReadFile(path).value_or(""));
}

std::string ReadPackagedVersions() {
    return ReadText(kiln::Application::StreamingAssetsPath() + "/dlc_ver.json");
}

DLCVerInfo& StartNewRecord() {
    return *(State().record = kiln::Make<DLCVerInfo>());
}

// Changes the required version only. A pack at version 5 whose requirement goes from 5 to 7 keeps
// its 5, and CheckValid then answers TooOld.
void Require(DLCVerInfo::Map& packs, const std::string& dlcName, int32_t version) {
    // Asked before operator[] below, which adds a missing entry and would make a new pack look
    // listed.
    const bool wasListed = packs.contains(dlcName);
    Ref<DLCVerItem>& item = packs[dlcName];
    if (!item) {
        if (wasListed) Log::Error("dlc===_UpdateLocalDLCVer===不应该出现这种情况 {0}", dlcName);
        item = kiln::Make<DLCVerItem>();
    } else if (item->require_v != version) {
        Log::Info("dlc===hit {0} 版本失效: {1} => {2}", dlcName, item->require_v, version);
    }
    item->require_v = version;
}

void UpdateLocalDLCVer(const std::optional<PackVersions>& dlcVerData) {
    Log::Info("dlc===_UpdateLocalDLCVer=== {0}", kiln::ToJson(dlcVerData));
    DLCVerInfo& record = DLCVersions::localDLCVer() ? *State().record : StartNewRecord();
    if (!dlcVerData) {
        Log::Error("dlc===_UpdateLocalDLCVer=== dlcVerData is null");
    } else if (!record.dlcMap) {
        Log::Error("dlc===_UpdateLocalDLCVer=== localDLCVer.dlcMap is null");
    } else {
        // Packs that the incoming list does not name keep the requirement they had.
        for (const auto& [dlcName, version] : *dlcVerData) Require(*record.dlcMap, dlcName, version);
    }
    DLCVersions::SaveLocalDLCVer();
}

/// The pack's item, with whatever is missing on the way to it made anew.
DLCVerItem& ItemForNewDLC(const std::string& dlcName) {
    if (!DLCVersions::localDLCVer()) {
        Log::Info("dlc===_UpdateLocalDLCVerByNewDLC 所有资源已被清理过!!!");
        StartNewRecord();
    } else if (!State().record->dlcMap) {
        Log::Error("dlc===_UpdateLocalDLCVerByNewDLC localDLCVer error：不可能出现的情况!!!");
        StartNewRecord();
    }
    DLCVerInfo::Map& packs = *State().record->dlcMap;
    if (!packs.contains(dlcName)) {
        Log::Info("dlc===_UpdateLocalDLCVerByNewDLC {0}资源已被清理过!!!", dlcName);
    } else if (!packs[dlcName]) {
        Log::Error("dlc===_UpdateLocalDLCVerByNewDLC map[{0}] is null", dlcName);
    }
    if (!packs[dlcName]) packs[dlcName] = kiln::Make<DLCVerItem>();
    return *packs[dlcName];
}

/// In the order of their versions; of several files for one version, the first.
std::map<int32_t, DLCListItem> ByVersion(const std::vector<DLCListItem>& items) {
    std::map<int32_t, DLCListItem> sorted;
    for (const DLCListItem& item : items) sorted.emplace(item.v, item);
    return sorted;
}

// Only logs; the chosen path stays as it is. A requirement of 7 against a newest version of 5 is
// reported, and so is a path that ends at 6.
void ReportMismatches(const std::string& dlcName, int32_t newest, const std::vector<DLCListItem>& path) {
    const int32_t required = DLCVersions::GetRequireDLCVer(dlcName);
    if (required == DLCVersions::kNoRecord) return;
    if (required == DLCVersions::kInconsistent) {
        return Log::Error("dlc===_GetNeedPatchList DLC版本信息错乱：{0}!!!", required);
    }
    if (newest < required) Log::Error("dlc===_GetNeedPatchList 本地DLC要求版本高于DLCListConfig最新DLC版本!!!");
    if (!path.empty() && path.back().v != required) {
        Log::Error("dlc===_GetNeedPatchList 本地DLC要求版本与needPatchList不一致：{0} {1}!!!", required, path.back().v);
    }
}

}  // namespace

bool DLCVersions::dlcSwitch() {
    if (!State().isOn) {
        const std::string text = ReadPackagedVersions();
        // The package holds this word in place of the JSON. A file that cannot be read gives other
        // text, so the switch then counts as on.
        State().isOn = text != "WholePackage";
        Log::Info("dlc===dlcSwitch=== {0}  {1}", text, *State().isOn ? 1 : 0);
    }
    return *State().isOn;
}

void DLCVersions::SetDlcSwitch(bool isOn) {
    State().isOn = isOn;
}

int32_t DLCVersions::curSvnVersion() {
    // Text that is no number gives 0, and GetNeedPatchList then admits only steps whose
    // min_svn_ver is 0 or less.
    return kiln::ParseNumber<int32_t>(Zidare::Inst->resSvnVersion()).value_or(0);
}

Ref<DLCVerInfo> DLCVersions::localDLCVer() {
    if (State().record) return State().record;
    const std::string path = DLCFiles::RecordPath();
    Log::Info("dlc===localDLCVer: {0}  {1}", path, kiln::FileExists(path));
    const std::string text = ReadText(path);
    // Guarded, so a damaged file leaves the record null instead of throwing at whoever asked.
    if (!text.empty()) kiln::Guarded([&] { State().record = DLCVerInfo::Parse(text); });
    return State().record;
}

void DLCVersions::SetLocalDLCVer(Ref<DLCVerInfo> record) {
    // Changes memory only; SaveLocalDLCVer writes it out. After a null, the next localDLCVer reads
    // the disk again.
    State().record = std::move(record);
}

void DLCVersions::SaveLocalDLCVer() {
    const Ref<DLCVerInfo> record = localDLCVer();
    if (!record) return;
    const std::string text = record->ToJson();
    kiln::WriteFile(DLCFiles::RecordPath(), text);
    Log::Info("dlc===SaveLocalDLCVer ok：{0} \n {1}", DLCFiles::RecordPath(), text);
}

void DLCVersions::UpdateLocalDLCVerByApk() {
    Log::Info("dlc===UpdateLocalDLCVerByApk=== {0}", dlcSwitch());
    if (!dlcSwitch()) return;
    const std::string text = ReadPackagedVersions();
    const kiln::Value json = kiln::TryParseJson(text);
    // Leaves before the record is touched, so an unreadable list does not disturb the known
    // requirements.
    if (!json.IsTable()) return Log::Error("dlc===UpdateLocalDLCVerByApk=== dlc_ver error");
    UpdateLocalDLCVer(kiln::ReadLenient<PackVersions>(json));
    Log::Info("dlc===UpdateLocalDLCVerByApk=== {0}", text);
}

void DLCVersions::UpdateLocalDLCVerByPatch(const std::optional<PackVersions>& dlc_ver) {
    if (dlcSwitch()) UpdateLocalDLCVer(dlc_ver);
}

void DLCVersions::UpdateLocalDLCVerByNewDLC(const std::string& dlcName, const DLCListItem& patchItem,
                                            bool fix_Require_v) {
    DLCVerItem& item = ItemForNewDLC(dlcName);
    item.v = patchItem.v;
    item.min_svn_ver = patchItem.min_svn_ver;
    // With a requirement of 3 and a file of version 5, the requirement becomes 5. Left at 3 it
    // would be below the current version, which GetRequireDLCVer reports as kInconsistent and
    // CheckValid answers by forgetting the pack.
    if (fix_Require_v && item.require_v < patchItem.v) {
        Log::Info("dlc===_UpdateLocalDLCVerByNewDLC {0}资源已被清理过!!!，当前require_v纠正为{1}", dlcName,
                  patchItem.v);
        item.require_v = patchItem.v;
    }
    Log::Info("dlc===SaveLocalDLCVer by {0}", dlcName);
    SaveLocalDLCVer();
}

int32_t DLCVersions::GetCurVer(const std::string& dlcName) {
    const Ref<DLCVerInfo> record = localDLCVer();
    const auto* const item = record && record->dlcMap ? kiln::FindIn(*record->dlcMap, dlcName) : nullptr;
    if (item && *item) return (*item)->v;
    if (item) Log::Error("dlc===GetCurVer dlcVerItem is null.");
    return startVer;
}

int32_t DLCVersions::GetRequireDLCVer(const std::string& dlcName) {
    const Ref<DLCVerInfo> record = localDLCVer();
    if (!record) {
        Log::Info("dlc===_GetRequireDLCVer: localDLCVer is null!!!");
        return kNoRecord;
    }
    if (!record->dlcMap) {
        Log::Error("dlc===_GetRequireDLCVer error: localDLCVer.dlcMap is null!!!");
        return kInconsistent;
    }
    // Tested with contains, so that asking about an unknown pack does not add an empty entry to
    // the record.
    if (!record->dlcMap->contains(dlcName)) {
        Log::Info("dlc===_GetRequireDLCVer: localDLCVer.dlcMap has no {0}!!!", dlcName);
        return kNoRecord;
    }
    const Ref<DLCVerItem> item = (*record->dlcMap)[dlcName];
    if (!item) {
        Log::Error("dlc===_GetRequireDLCVer===不应该出现这种情况 {0}", dlcName);
        return kNoRecord;
    }
    // The current version may lag behind the requirement but not pass it: 3 against a required 5
    // answers 5, while 5 against a required 3 answers kInconsistent.
    if (item->require_v >= item->v) return item->require_v;
    Log::Error("dlc===_GetRequireDLCVer error: {0}版本错乱 {1} {2}!!!", dlcName, item->v, item->require_v);
    return kInconsistent;
}

DLC_CheckValid_Result DLCVersions::CheckValid(const std::string& dlcName) {
    using enum DLC_CheckValid_Result;
    Log::Info("dlc=========调用检查有效性的接口： {0}===========", dlcName);
    if (!dlcSwitch()) return Valid;
    const int32_t required = GetRequireDLCVer(dlcName);
    if (required == kNoRecord) {
        Log::Info("dlc===CheckValid==={0}资源不存在，可能被清理掉了", dlcName);
        return NoExist;
    }
    if (required == kInconsistent) {
        Log::Error("dlc===CheckValid===出现错误，已自动清理相关文件，请重新下载");
        // With the entry erased, the next check answers NoExist and the pack can be downloaded
        // from the start.
        ClearOneDLC(dlcName);
        return Error;
    }
    const int32_t current = GetCurVer(dlcName);
    if (current <= startVer) {
        Log::Info("dlc===CheckValid===本地未下载{0}", dlcName);
        return NoExist;
    }
    Log::Info("dlc===CheckValid==={0}{1}", dlcName, current == required ? "有效" : "版本过旧");
    // A current version above the required one does not get this far, having been caught as
    // kInconsistent. With 5 required and startVer at 1, a current 1 gives NoExist, 3 gives TooOld
    // and 5 gives Valid.
    return current == required ? Valid : TooOld;
}

// Adds up the steps in version order and, wherever a full package costs no more than the path so
// far, starts the path again from it. From version 1, take steps 2, 3 and 4 of 30, 30 and 10 MB
// and a full package 3 of 50 MB. At 3 the sum is 60, so the full package replaces both steps; step
// 4 follows, for 60 MB instead of 70.
std::vector<DLCListItem> DLCVersions::GetNeedPatchList(const std::string& dlcName, const DLCListConfig& dlcPatchJson) {
    const int32_t current = GetCurVer(dlcName);
    const int32_t resourceVersion = curSvnVersion();
    const auto fullPackages = ByVersion(dlcPatchJson.full_patch_list);
    Log::Info("dlc==={0} 当前版本={1}，CDN最新版本={2}", dlcName, current, dlcPatchJson.ver);

    std::vector<DLCListItem> path;
    std::string pathText;
    uint64_t bytes = 0;
    for (const auto& [version, step] : ByVersion(dlcPatchJson.patch_list)) {
        if (version <= current || version > dlcPatchJson.ver) continue;
        const bool isAllowed = resourceVersion >= step.min_svn_ver;
        Log::Info("dlc==={0} 下载版本{1}************ pch_SvnVersion={2}  cur_SvnVersion={3}  needDownload={4}", dlcName,
                  version, step.min_svn_ver, resourceVersion, isAllowed);
        // Ends the walk instead of skipping the step, so the path has no gap. If the client is at
        // 100 and the steps ask for 90, 120 and 95, only the first is taken.
        if (!isAllowed) break;

        bytes += step.size;
        const DLCListItem* const full = kiln::FindIn(fullPackages, version);
        // On equal size the full package wins. It is looked up only for versions that also have a
        // step in patch_list.
        if (full && bytes >= full->size) {
            Log::Info("dlc===版本{0} 选择下载全量包：旧路径下载大小({1}KB) => 新路径下载大小={2}KB", version,
                      bytes / kKilobyte, full->size / kKilobyte);
            path = {*full};
            // The step's minimum is the one just checked, and the returned item carries it on to
            // the record when the file is noted as applied.
            path.back().min_svn_ver = step.min_svn_ver;
            // Later comparisons must count the new path. In the example above, keeping 60 here
            // would make the sum 70 at version 4, and a full package of 65 MB would beat a path
            // that really costs 60.
            bytes = full->size;
            pathText = kiln::Format("{0}(size={1}KB 全量包)", version, bytes / kKilobyte);
        } else {
            Log::Info("dlc==={0} 版本{1} 选择下载增量包：当前版本大小={2}KB 累计下载大小={3}KB", dlcName, version,
                      step.size / kKilobyte, bytes / kKilobyte);
            path.push_back(step);
            pathText += kiln::Format(" => {0}(size={1}KB 增量包)", version, step.size / kKilobyte);
        }
    }
    Log::Info("dlc===版本{0} 更新到 版本{1} 的最优下载路径为：{2}", current, path.empty() ? current : path.back().v,
              pathText);
    ReportMismatches(dlcName, dlcPatchJson.ver, path);
    return path;
}

void DLCVersions::ClearOneDLC(const std::string& dlcName) {
    Log::Info("dlc=========调用清理接口：ClearOneDLC===========");
    const Ref<DLCVerInfo> record = localDLCVer();
    if (!record) return;
    // Without a map there is no single entry to erase, so everything is dropped, files included.
    if (!record->dlcMap) return ClearAllDLC();
    record->dlcMap->erase(dlcName);
    SaveLocalDLCVer();
}

void DLCVersions::ClearAllDLC() {
    Log::Info("dlc=========调用清理接口：ClearAllDLCRes===========");
    // Dropped from memory too, or the next save would write the old versions back.
    State().record = nullptr;
    DLCFiles::DeleteAll();
}

}  // namespace zib
