/*
 * Sends the start-up steps one by one through `Slots::CustomEventForBI`. `SetDeviceState` stores a
 * step with its outcome and calls `Record`, which takes both out again and sends them with what
 * `deviceInfo` holds. Ids and quality level stay there for later steps, so the quality must be
 * updated before the step that is to carry it.
 */
#include "core/analytics/device_custom.h"

#include "core/config/build_config.h"
#include "core/log/debugger.h"
#include "core/quality/quality_manager.h"
#include "core/scripts/lua_host_manager.h"
#include "core/slots.h"
#include "platform/device/preferences.h"
#include "platform/reflect/json.h"

namespace zib {

using namespace kiln;

// The spelling is part of the stored key. Under any other text, installed copies would find no
// value, read the default 1 and count as opened for the first time again.
constexpr char kFirstOpenKey[] = "Decice_FirstOpenApp";

// The stored flag drops to 0 at once, while the member keeps the 1 it read. This run's steps
// therefore all carry 1, and the next run reads 0.
DeviceCustom::DeviceCustom() : firstFlag(Preferences::GetInt(kFirstOpenKey, 1)) {
    if (firstFlag == 1) Preferences::SetInt(kFirstOpenKey, 0);
}

void DeviceCustom::SetDeviceState(DeviceLoadType typ, DeviceLoadState lastState, const std::string& roleId,
                                  const std::string& sessionId, int loginChannel) {
    deviceType = typ;
    deviceState = lastState;
    if (!roleId.empty()) deviceInfo.role_id = roleId;
    if (!sessionId.empty()) deviceInfo.session_id = sessionId;
    // Unlike the ids, the channel is not kept: a call that leaves it out sets it back to -1.
    deviceInfo.login_channel = loginChannel;
    Record();
}

void DeviceCustom::OnAppQuit() {
    if (deviceState == DeviceLoadState::eNone) deviceState = DeviceLoadState::eOther;
    Record();
}

void DeviceCustom::UpdateDeviceQuality() {
    bool success = false;
    // The environment is tested first, so the quality manager is not asked before the scripts
    // exist. `success` then stays false and the level becomes 0.
    const auto level = LuaHostManager::m_LuaEnv ? QualityManager::GetQualityLevel(success) : QualityLevel::Unknown;
    deviceInfo.quality_lv = success ? static_cast<int>(level) : 0;
}

void DeviceCustom::Record() {
    if (deviceType == DeviceLoadType::eNone) return;
    // Step and state are cleared before anything is sent, so another call to `Record` cannot send
    // the same step twice.
    const DeviceLoadType step = std::exchange(deviceType, DeviceLoadType::eNone);
    const DeviceLoadState state = std::exchange(deviceState, DeviceLoadState::eNone);
    ++recordedSteps;
    const std::string name = StepName(step);
    // "time_use" is the clock's reading when the step is recorded, not the step's own duration;
    // that is the difference between two events.
    const Table body = Table::NewMap({
        {"role_id", deviceInfo.role_id},
        {"load_id", step},
        {"load_name", name},
        {"time_use", static_cast<float>(Time::Real())},
        {"status", state},
        {"is_first_time", firstFlag},
        {"session_id", deviceInfo.session_id},
        {"login_channel", deviceInfo.login_channel},
        {"quality_lv", deviceInfo.quality_lv},
        {"build_version", CClientVersion::g_BuildVersion},
    });
    Slots::CustomEventForBI("deviceload", ToJson(body));
    Debugger::LogWarning("[AppLoading]Log DeviceLoadType=" + name);
}

void DeviceCustom::Describe(Class<DeviceCustom>& type) {
    Singleton::Describe(type);
    type.Summary(
            "Records the start-up funnel: each step goes out at once as one \"deviceload\" event. Main thread only.")
        .Method("SetDeviceState", &DeviceCustom::SetDeviceState, {DeviceLoadState::eNone, "", "", kNoLoginChannel})
        .Doc("An empty id leaves that of an earlier step in force.",
             {"typ", "lastState", "roleId", "sessionId", "loginChannel"})
        .Method("OnAppQuit", &DeviceCustom::OnAppQuit)
        .Doc("Records a step that is still pending.")
        .Method("UpdateDeviceQuality", &DeviceCustom::UpdateDeviceQuality)
        .Doc("Takes the quality level into the steps that follow; 0 while the scripts cannot tell it.");
}

KILN_CLASS(DeviceCustom);

}  // namespace zib
