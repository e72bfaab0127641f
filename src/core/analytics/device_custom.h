#pragma once

#include <cstdint>
#include <string>

#include "core/analytics/device_load_type.h"
#include "core/singleton.h"

namespace zib {

/// Records the start-up funnel: each step goes out at once as one "deviceload" event. Main thread only.
class DeviceCustom final : public Singleton<DeviceCustom> {
public:
    static constexpr int kNoLoginChannel = -1;

    static void Describe(kiln::Class<DeviceCustom>& type);

    DeviceCustom();

    /// An empty id leaves that of an earlier step in force.
    void SetDeviceState(DeviceLoadType typ, DeviceLoadState lastState = DeviceLoadState::eNone,
                        const std::string& roleId = {}, const std::string& sessionId = {},
                        int loginChannel = kNoLoginChannel);
    /// Records a step that is still pending.
    void OnAppQuit();
    /// Takes the quality level into the steps that follow; 0 while the scripts cannot tell it.
    void UpdateDeviceQuality();
    /// How many steps have gone out, so that a watcher can tell what happened since the latest.
    int64_t RecordedSteps() const { return recordedSteps; }

private:
    /// What carries over from step to step.
    struct DeviceInfo {
        std::string role_id;
        std::string session_id;
        int login_channel = 0;
        int quality_lv = 0;
    };

    void Record();

    /// 1 throughout the first run after installation.
    int firstFlag;
    DeviceLoadType deviceType = DeviceLoadType::eNone;
    DeviceLoadState deviceState = DeviceLoadState::eNone;
    DeviceInfo deviceInfo;
    int64_t recordedSteps = 0;
};

}  // namespace zib
