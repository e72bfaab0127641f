#include "effects/fx/effect_auto_destroy.h"

#include "core/util/utilities.h"
#include "effects/fx/fx_effect_manager.h"

namespace zib {

void EffectAutoDestroy::OnWake() {
    duration *= 1000;
}

void EffectAutoDestroy::InitData(int id) {
    effId = id;
    startTime = Utilities::GetClientUTCTimeMillisecond();
    isRuning = true;
    isDetroyed = false;
}

void EffectAutoDestroy::OnUpdate() {
    if (isRuning && Utilities::GetClientUTCTimeMillisecond() - startTime >= duration) Unload();
}

void EffectAutoDestroy::Unload() {
    isRuning = false;
    // The object goes at the end of the frame, and by then its id may be another effect's.
    if (!std::exchange(isDetroyed, true)) FXEffectManager::Instance().UnloadFXOf(effId, GetGameObject());
}

void EffectAutoDestroy::Describe(kiln::Class<EffectAutoDestroy>& type) {
    type.StoredField("duration", &EffectAutoDestroy::duration).Method("InitData", &EffectAutoDestroy::InitData);
}

KILN_CLASS(EffectAutoDestroy, kiln::Behaviour);

}  // namespace zib
