#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "platform/base/asset.h"
#include "resources/usage/one_hot_encoding.h"

namespace zib {

/// Gives each bundle of the build its bit: first those known by their names' hashes, then those whose hashes collide.
class RecordResIndexHashListData final : public kiln::Asset {
public:
    static void Describe(kiln::Class<RecordResIndexHashListData>& type);

    std::vector<int32_t> hashes;
    std::vector<std::string> conflicts;
};

/// Notes which bundles are opened. The record is stored whenever focus is lost, grows over the runs of one client
/// version, and is sent to analytics at the start of the next run.
class RecordResUsageManager final : public SingletonBehaviour<RecordResUsageManager> {
public:
    static constexpr char RecordResUsagePrefsKey[] = "RecordResUsagePrefsKey";
    static constexpr char RecordResUsageVerPrefsKey[] = "RecordResUsageVerPrefsKey";

    static void Describe(kiln::Class<RecordResUsageManager>& type);
    /// -1 for a build whose version is no number.
    static int GetVersion();

    void Init();
    void UnInit() override;
    /// A name that the index does not know is ignored.
    void RecordResourceUsage(const std::string& path);

    static inline bool isOpenRecord = true;
    /// Logs each bundle as it is first recorded.
    static inline bool isOpenDebug = false;

private:
    struct StoredRecord {
        int version;
        std::string base64;
    };

    static std::optional<StoredRecord> LoadLastRecord();
    static void SendRecordEvent(const StoredRecord& record);

    void OnFocus(bool hasFocus) override;
    void LoadData();

    std::unordered_map<int32_t, int> m_Hash2IndexDic;
    kiln::TextMap<int> m_Path2IndexDic;
    OneHotEncoding m_Record;
};

}  // namespace zib
