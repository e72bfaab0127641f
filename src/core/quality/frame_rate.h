#pragma once

#include "core/singleton.h"

namespace zib {

/// Samples the frame rate, in game time, for the scripts.
class PerformanceMgr final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<PerformanceMgr>& type);

    static inline kiln::Handle<PerformanceMgr> Inst;

    float fps = 60;

private:
    void OnWake() override;
    void OnUpdate() override;

    float sampleTime = 0.1f;
    int frame = 0;
    float time = 0;
};

/// The frame-rate counter of debug builds, in unscaled time.
class GameDebugUtil final : public Singleton<GameDebugUtil> {
public:
    static void Describe(kiln::Class<GameDebugUtil>& type);

    static GameDebugUtil& Inst() { return Instance(); }
    /// 0 until a second has been counted.
    static float fps() { return Inst().m_FPS; }

    /// Counts this frame.
    void Tick();

private:
    float m_DeltaTime = 0;
    int m_Frame = 0;
    float m_FPS = 0;
};

}  // namespace zib
