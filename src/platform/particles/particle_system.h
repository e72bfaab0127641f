#pragma once

#include <span>
#include <vector>

#include "platform/particles/modules.h"
#include "platform/render/renderer.h"

namespace kiln {

/// In the space of its system's object.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 0;
    float rotation = 0;
    Color color;
    float age = 0;
    float lifetime = 0;
};

/// Emits particles and moves them, in game time. Disabling it, or deactivating its object, ends them all.
class ParticleSystem final : public Behaviour {
public:
    static void Describe(Class<ParticleSystem>& type);

    // With `withChildren`, these also reach the active systems below.
    /// Starts over, with the delay, unless it is emitting already.
    void Play(bool withChildren = true);
    /// Ends the emission. The particles live out their lives.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// True while it emits, waits to, or has particles left.
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    std::span<const Particle> Particles() const { return m_Particles; }

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStage(Stage stage) override;

    std::vector<Handle<ParticleSystem>> Reached(bool withChildren);
    void Age(float seconds);
    void RunClock(float seconds);
    /// Emits what falls between two times of one loop.
    void EmitBetween(float from, float to, float duration);
    void Emit(int count, float progress);

    std::vector<Particle> m_Particles;
    float m_Time = 0;  ///< Within the loop; below 0 during the delay.
    float m_Owed = 0;  ///< The part of a particle that the rate has not yet made whole.
    bool m_IsEmitting = false;
};

/// Draws the particles of its object's system, as squares in the object's plane and in one draw call.
class ParticleSystemRenderer final : public Renderer {
private:
    void AddDraws(DrawList& list, Draw& draw) override;

    Handle<ParticleSystem> m_System;
    Ref<Mesh> m_Mesh = Make<Mesh>();
};

}  // namespace kiln
