/*
 * Keeps one bit for each bundle and sets it when the bundle is used. `Init` loads the index that
 * hands out the bits, sizes the record to fit, then sends the stored record and merges it if it
 * has the same version. From then on `RecordResourceUsage` sets bits, and `OnFocus` writes the
 * record to the preferences, where the next run finds it.
 */
#include "resources/usage/record_res_usage_manager.h"

#include "core/config/build_config.h"
#include "core/log/debugger.h"
#include "core/slots.h"
#include "platform/assets/builtin_resources.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/ordered_map.h"
#include "platform/device/preferences.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {
namespace {

using kiln::Preferences;

template <class Map, class Key>
void AddIndex(Map& indices, const Key& key, size_t index) {
    // A name or hash listed twice would leave one bit that no lookup can reach, so it counts as
    // bad content.
    if (!indices.emplace(key, index).second) throw kiln::ContentError("the usage index lists {0} twice", key);
}

}  // namespace

std::string ResRecordInfo::ToJson() const {
    return kiln::ToJson(kiln::Table::NewMap({{"indexs", indexs}, {"ver", ver}}));
}

int RecordResUsageManager::GetVersion() {
    return kiln::ParseNumber<int>(CClientVersion::g_VersionInfo).value_or(-1);
}

void RecordResUsageManager::Init() {
    // Recording never disturbs what it observes.
    kiln::Guarded([this] { LoadData(); });
    // Must follow `LoadData`. Bits are handed out from 0 without gaps, one for each entry, so the
    // two sizes add up to the bits needed, even if loading stopped halfway with an exception.
    m_Record = OneHotEncoding(static_cast<int>(m_Hash2IndexDic.size() + m_Path2IndexDic.size()));

    int ver = 0;
    std::string base64Str;
    if (!LoadLastRecord(ver, base64Str)) return;
    // Sent before the merge and guarded, so a failed send does not keep the stored bits from being
    // merged.
    kiln::Guarded([&] { SendRecordEvent(ver, base64Str); });
    // Bit numbers hold only for the index they came from, so a record of another version is
    // deleted below instead of merged. Here the stored keys stay until the next loss of focus
    // overwrites them.
    if (ver == GetVersion()) return m_Record.Or(OneHotEncoding(base64Str));
    Preferences::DeleteKey(RecordResUsagePrefsKey);
    Preferences::DeleteKey(RecordResUsageVerPrefsKey);
}

void RecordResUsageManager::UnInit() {
    m_Hash2IndexDic.clear();
    m_Path2IndexDic.clear();
    m_Record = OneHotEncoding();
    SingletonBehaviour::UnInit();
}

void RecordResUsageManager::RecordResourceUsage(const std::string& path) {
    if (!isOpenRecord || path.empty()) return;
    const int* bit = kiln::FindIn(m_Path2IndexDic, path);
    // The full name is tried first, so a name listed as a conflict gets its own bit even if its
    // hash is listed too.
    if (!bit) bit = kiln::FindIn(m_Hash2IndexDic, kiln::StringHash(path));
    if (!bit) return;
    // Has to come before `Add`, after which the bit is set and the bundle would no longer look
    // new.
    if (isOpenDebug && !m_Record.Get(*bit)) Debugger::LogFormat("RecordResourceUsage {0}: {1}", *bit, path);
    m_Record.Add(*bit);
}

bool RecordResUsageManager::LoadLastRecord(int& ver, std::string& base64Str) const {
    base64Str = Preferences::GetString(RecordResUsagePrefsKey);
    ver = base64Str.empty() ? 0 : Preferences::GetInt(RecordResUsageVerPrefsKey);
    // A version of 0 means no record, so both outputs are cleared together and a text without a
    // version is not used.
    if (ver == 0) base64Str.clear();
    return ver != 0;
}

void RecordResUsageManager::SendRecordEvent(int ver, const std::string& base64Str) {
    if (!isOpenRecord || ver == 0 || base64Str.empty()) return;
    resRecordInfo = {base64Str, std::to_string(ver)};
    Slots::CustomEventForBI("client_app_recordresusage_v2", resRecordInfo.ToJson());
}

void RecordResUsageManager::OnFocus(bool hasFocus) {
    // An empty record is not written, so it cannot replace bits that an earlier run stored.
    if (hasFocus || !isOpenRecord || m_Record.IsEmpty()) return;
    Preferences::SetString(RecordResUsagePrefsKey, m_Record.ToString());
    Preferences::SetInt(RecordResUsageVerPrefsKey, GetVersion());
}

void RecordResUsageManager::LoadData() {
    if (!isOpenRecord) return;
    // Cleared first, because a second load would otherwise meet its own entries and throw.
    m_Hash2IndexDic.clear();
    m_Path2IndexDic.clear();
    const auto index = kiln::LoadBuiltinResource<RecordResIndexHashListData>(IndexHashListName);
    // Without an index there are no bits, and every name is then ignored.
    if (!index) return;
    size_t bit = 0;
    for (const int32_t hash : index->hashes) AddIndex(m_Hash2IndexDic, hash, bit++);
    // The count runs on from the hashes: with 3 hashes and 2 conflicts, the hashes get bits 0 to 2
    // and the conflicts 3 and 4.
    for (const std::string& name : index->conflicts) AddIndex(m_Path2IndexDic, name, bit++);
}

void RecordResIndexHashListData::Describe(kiln::Class<RecordResIndexHashListData>& type) {
    type.Summary(
            "Gives each bundle of the build its bit: first those known by their names' hashes, then those whose hashes "
            "collide.")
        .Stored("hashes", &RecordResIndexHashListData::hashes)
        .Stored("conflicts", &RecordResIndexHashListData::conflicts);
}

void RecordResUsageManager::Describe(kiln::Class<RecordResUsageManager>& type) {
    SingletonBehaviour::Describe(type);
    type.Summary(
            "Notes which bundles are opened. The record is stored whenever focus is lost, grows over the runs of one "
            "client version, and is sent to analytics at the start of the next run.")
        .StaticField("isOpenRecord", &isOpenRecord)
        .Doc("Whether the bundles opened are recorded and sent; off, every step does nothing.")
        .StaticField("isOpenDebug", &isOpenDebug)
        .Doc("Logs each bundle as it is first recorded.")
        .Static("GetVersion", &GetVersion)
        .Doc("-1 for a build whose version is no number.")
        .Method("Init", &RecordResUsageManager::Init)
        .Doc("Runs the three steps below.")
        .Method("LoadData", &RecordResUsageManager::LoadData)
        .Doc("Reads the index of the build's bundles, which gives each bundle its bit.")
        .Method("LoadLastRecord", &RecordResUsageManager::LoadLastRecord)
        .Doc("False when no earlier run has stored a record.", {"ver", "base64Str"})
        .Method("SendRecordEvent", &RecordResUsageManager::SendRecordEvent)
        .Doc("Sends an earlier run's record, as base64 with its version, to analytics.", {"ver", "base64Str"})
        .Method("RecordResourceUsage", &RecordResUsageManager::RecordResourceUsage)
        .Doc("A name that the index does not know is ignored.", {"path"});
}

KILN_CLASS(RecordResIndexHashListData, kiln::Asset);
KILN_CLASS(RecordResUsageManager, kiln::Behaviour);

}  // namespace zib
