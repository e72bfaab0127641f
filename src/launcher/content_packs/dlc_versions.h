#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/content_packs/dlc_records.h"

namespace zib {

/// Which version of each content pack the client has, and which it needs. Every change is written to disk at once.
/// Main thread only.
class DLCVersions {
public:
    // Answers of `GetRequireDLCVer` that are no version.
    static constexpr int32_t kNoRecord = 0;
    static constexpr int32_t kInconsistent = -1;

    /// The version of a pack that has no record. Up to it, a pack counts as not downloaded.
    static inline int32_t startVer = 1;

    /// False in a build that carries all content in its package.
    static bool dlcSwitch();
    static void SetDlcSwitch(bool isOn);
    /// The client's resource version.
    static int32_t curSvnVersion();

    /// Null while there is no record, or only a damaged one.
    static kiln::Ref<DLCVerInfo> localDLCVer();
    static void SetLocalDLCVer(kiln::Ref<DLCVerInfo> record);
    static void SaveLocalDLCVer();

    /// Takes the required versions from the package.
    static void UpdateLocalDLCVerByApk();
    /// Takes them from a hot patch.
    static void UpdateLocalDLCVerByPatch(const std::optional<PackVersions>& dlc_ver);
    /// Notes that a file has been applied. With `fix_Require_v`, a lower required version rises to the file's.
    static void UpdateLocalDLCVerByNewDLC(const std::string& dlcName, const DLCListItem& patchItem, bool fix_Require_v);

    static int32_t GetCurVer(const std::string& dlcName);
    static int32_t GetRequireDLCVer(const std::string& dlcName);
    /// On `Error` the pack has been forgotten.
    static DLC_CheckValid_Result CheckValid(const std::string& dlcName);
    /// The files, fewest in bytes, that bring the pack as far as this client may go.
    static std::vector<DLCListItem> GetNeedPatchList(const std::string& dlcName, const DLCListConfig& dlcPatchJson);

    /// Forgets the pack, and leaves its files.
    static void ClearOneDLC(const std::string& dlcName);
    static void ClearAllDLC();
};

}  // namespace zib
