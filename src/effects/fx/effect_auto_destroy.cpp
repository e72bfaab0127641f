/*
 * Times an effect and has the manager unload it once. `InitData` supplies the id and starts the
 * time; expiry, disabling and destruction all end in `Unload`, where a flag lets only the first
 * through.
 */
#include "effects/fx/effect_auto_destroy.h"

#include "core/util/utilities.h"
#include "effects/fx/fx_effect_manager.h"

namespace zib {

void EffectAutoDestroy::OnWake() {
    // Changes the field in place, so it must run only once: 3 becomes 3000.
    duration *= 1000;
}

void EffectAutoDestroy::InitData(int id) {
    effId = id;
    startTime = Utilities::GetClientUTCTimeMillisecond();
    isRuning = true;
    isDetroyed = false;
}

void EffectAutoDestroy::OnUpdate() {
    // With a duration of 0 the effect goes at the first update after `InitData`.
    if (isRuning && Utilities::GetClientUTCTimeMillisecond() - startTime >= duration) Unload();
}

void EffectAutoDestroy::Unload() {
    isRuning = false;
    // The object goes at the end of the frame, and by then its id may be another effect's.
    if (!std::exchange(isDetroyed, true)) FXEffectManager::Instance().UnloadFXOf(effId, GetGameObject());
}

void EffectAutoDestroy::Describe(kiln::Class<EffectAutoDestroy>& type) {
    type.Summary(
            "Unloads the effect that it sits on: after a time of the UTC clock, or as soon as it is disabled or "
            "destroyed.")
        .StoredField("duration", &EffectAutoDestroy::duration)
        .Doc("Seconds in the template; milliseconds once awake.")
        .Method("InitData", &EffectAutoDestroy::InitData)
        .Doc("Names the effect and starts the time; for the callback of `FXEffectManager::LoadFX`.", {"id"});
}

KILN_CLASS(EffectAutoDestroy, kiln::Behaviour);

}  // namespace zib
