#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "platform/base/asset.h"
#include "resources/bundles/bundle_names.h"
#include "resources/usage/one_hot_encoding.h"

namespace zib {

/// Gives each bundle of the build its bit: first those known by their names' hashes, then those whose hashes collide.
class RecordResIndexHashListData final : public kiln::Asset {
public:
    static void Describe(kiln::Class<RecordResIndexHashListData>& type);

    std::vector<int32_t> hashes;
    std::vector<std::string> conflicts;
};

/// A record as analytics receives it.
struct ResRecordInfo {
    std::string ToJson() const;

    std::string indexs;
    std::string ver;
};

/// Notes which bundles are opened. The record is stored whenever focus is lost, grows over the runs of one client
/// version, and is sent to analytics at the start of the next run.
class RecordResUsageManager final : public SingletonBehaviour<RecordResUsageManager> {
public:
    static constexpr std::string_view IndexHashListName = bundle_names::kUsageIndex;
    static constexpr char RecordResUsagePrefsKey[] = "RecordResUsagePrefsKey";
    static constexpr char RecordResUsageVerPrefsKey[] = "RecordResUsageVerPrefsKey";

    static void Describe(kiln::Class<RecordResUsageManager>& type);
    /// -1 for a build whose version is no number.
    static int GetVersion();

    /// Runs the three steps below.
    void Init();
    void LoadData();
    /// False when no earlier run has stored a record.
    bool LoadLastRecord(int& ver, std::string& base64Str) const;
    void SendRecordEvent(int ver, const std::string& base64Str);

    void UnInit() override;
    /// A name that the index does not know is ignored.
    void RecordResourceUsage(const std::string& path);

    static inline bool isOpenRecord = true;
    /// Logs each bundle as it is first recorded.
    static inline bool isOpenDebug = false;

private:
    void OnFocus(bool hasFocus) override;

    std::unordered_map<int32_t, int> m_Hash2IndexDic;
    kiln::TextMap<int> m_Path2IndexDic;
    OneHotEncoding m_Record;
    ResRecordInfo resRecordInfo;
};

}  // namespace zib
