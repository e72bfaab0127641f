#pragma once

#include "platform/scene/component.h"

namespace zib {

/// Unloads the effect that it sits on: after a time of the UTC clock, or as soon as it is disabled or destroyed.
class EffectAutoDestroy final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<EffectAutoDestroy>& type);

    /// Names the effect and starts the time; for the callback of `FXEffectManager::LoadFX`.
    void InitData(int id);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override { Unload(); }
    void OnDestroy() override { Unload(); }

    void Unload();

    float duration = 0;  ///< Seconds in the template; milliseconds once awake.
    int effId = 0;
    double startTime = 0;
    bool isRuning = false;
    bool isDetroyed = false;
};

}  // namespace zib
