/*
 * Runs a particle system frame by frame and draws it. `Play` sets the clock and joins the
 * simulation stage; from then on `OnStage` ages the particles, moves the clock on and emits what
 * falls due, until nothing is emitting or alive and it leaves the stage. The renderer turns the
 * surviving particles into one mesh. The clock, the owed fraction of a particle and the particle
 * list carry over from frame to frame.
 */
#include "platform/particles/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/clock.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

// Together these bound the loops in one frame.
constexpr float kShortestDuration = 0.01f;
// A step of 10 seconds over cycles of 0.01 takes the loop in `RunClock` through about a thousand
// rounds at worst.
constexpr float kLongestStep = 10;

// `Emit` refuses lifetimes that are not above 0 and `Age` drops particles that have reached
// theirs, so the quotient stays in 0..1.
float FactorAt(const Curve& curve, const Particle& particle) {
    return curve.keys.empty() ? 1 : curve.Evaluate(particle.age / particle.lifetime);
}

void AddSquare(Mesh& mesh, const Particle& particle, const ParticleMainModule& main) {
    const float angle = glm::radians(particle.rotation);
    const float size = particle.size * FactorAt(main.sizeOverLifetime, particle);
    const Vector3 right = Vector3(std::cos(angle), std::sin(angle), 0) * size;
    // `right` after a quarter turn, at the same length: at 90 degrees and size 2, `right` is (0,
    // 2) and `up` is (-2, 0).
    const Vector3 up(-right.y, right.x, 0);
    const Color color = particle.color.WithAlpha(particle.color.a * FactorAt(main.alphaOverLifetime, particle));
    const auto corner = [&, color = Color32::From(color)](float u, float v) {
        return Vertex{
            .position = particle.position + right * (u - 0.5f) + up * (v - 0.5f), .color = color, .uv0 = {u, v}};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

}  // namespace

std::vector<Handle<ParticleSystem>> ParticleSystem::Reached(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector<Handle<ParticleSystem>>{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Reached(withChildren)) {
        // The active check comes first, so an inactive system is not marked as emitting. The
        // exchange sets the flag and returns the old one, so a system that is already emitting
        // keeps its clock.
        if (!system->IsActiveAndEnabled() || std::exchange(system->m_IsEmitting, true)) continue;
        // A delay of 2 starts the clock at -2, and `RunClock` emits nothing until it is above 0. A
        // negative delay counts as none.
        system->m_Time = -std::max(0.0f, system->main.startDelay.Evaluate(0, Random::Shared()));
        system->m_Owed = 0;
        system->JoinStage(Stage::Simulation);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Reached(withChildren)) system->m_IsEmitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Reached(withChildren)) system->m_Particles.clear();
}

void ParticleSystem::OnEnable() {
    // Systems below are left out, since they have an `OnEnable` and a `playOnAwake` of their own.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    m_IsEmitting = false;
    m_Particles.clear();
}

void ParticleSystem::OnStage(Stage stage) {
    const float seconds = std::min(Time::Delta(), kLongestStep);
    // Ageing goes before emission, so a particle born in this frame is first drawn at age 0 and at
    // its birthplace.
    Age(seconds);
    RunClock(seconds);
    if (!IsPlaying()) LeaveStage(stage);
}

void ParticleSystem::Age(float seconds) {
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunClock(float seconds) {
    const float duration = std::max(kShortestDuration, main.duration);
    // A script may have shortened the duration.
    float from = std::min(m_Time, duration);
    // One round handles one cycle. With a duration of 5, a clock at 4.9 and a step of 0.2, the
    // clock reaches 5.1, the first round emits for 4.9 to 5, and the clock falls back to 0.1. A
    // looping system then emits for 0 to 0.1; another stops.
    for (m_Time = from + seconds; m_IsEmitting && m_Time > 0; m_Time -= duration) {
        if (emission.enabled) EmitBetween(std::max(from, 0.0f), std::min(m_Time, duration), duration);
        // Returning here skips the subtraction in the loop's header, which would put an unfinished
        // cycle below 0, as if it were still in its delay.
        if (m_Time < duration) return;
        m_IsEmitting = main.loop;
        from = 0;
    }
}

void ParticleSystem::EmitBetween(float from, float to, float duration) {
    Random& random = Random::Shared();
    const float progress = from / duration;
    // At a rate of 10 and 60 frames a second about 0.17 is added per frame, so roughly every sixth
    // frame yields a particle. Without the carried fraction none would ever come.
    m_Owed += std::max(0.0f, emission.rateOverTime.Evaluate(progress, random) * (to - from));
    Emit(Truncate(m_Owed), progress);
    m_Owed = Repeat(m_Owed, 1);
    for (const ParticleBurst& burst : emission.bursts) {
        // The start counts and the end does not, so a burst on the border of two steps fires once:
        // one at 0.5 is passed over by 0.4 to 0.5 and taken by 0.5 to 0.6.
        if (burst.time >= from && burst.time < to) Emit(RoundToInt(burst.count.Evaluate(progress, random)), progress);
    }
}

void ParticleSystem::Emit(int count, float progress) {
    Random& random = Random::Shared();
    // Below 0 when `maxParticles` was lowered under the number alive; the loop then does not run,
    // and the surplus lives on.
    const int64_t room = main.maxParticles - std::ssize(m_Particles);
    for (int64_t left = std::min<int64_t>(count, room); left > 0; --left) {
        const auto start = shape.Pick(random);
        const float lifetime = main.startLifetime.Evaluate(progress, random);
        // The negated form refuses a lifetime that is not a number as well, which `Age` could
        // never remove.
        if (!start || !(lifetime > 0)) continue;
        m_Particles.push_back({.position = start->position,
                               .velocity = start->direction * main.startSpeed.Evaluate(progress, random),
                               .size = main.startSize.Evaluate(progress, random),
                               .rotation = main.startRotation.Evaluate(progress, random),
                               .color = main.startColor,
                               .lifetime = lifetime});
    }
}

void ParticleSystemRenderer::AddDraws(DrawList& list, Draw& draw) {
    if (!m_System) m_System = GetComponent<ParticleSystem>();
    if (!m_System || m_System->Particles().empty()) return;
    m_Mesh->Clear();
    for (const Particle& particle : m_System->Particles()) AddSquare(*m_Mesh, particle, m_System->main);

    // In the other mode `draw.model` stays as it came. Here it takes the world position and
    // rotation but the object's own scale: under a parent scaled by 2, an own scale of 3 gives 3
    // and not 6.
    if (m_System->main.scalingMode == ParticleSystemScalingMode::Local) {
        const Transform& place = GetTransform();
        draw.model = glm::scale(glm::translate(Matrix4(), place.Position()) * glm::mat4_cast(place.Rotation()),
                                place.LocalScale());
    }
    draw.mesh = m_Mesh;
    list.Add(draw);
}

void ParticleSystem::Describe(Class<ParticleSystem>& type) {
    type.Summary(
            "Emits particles and moves them, in game time. Disabling it, or deactivating its object, ends them all.")
        .Requires<ParticleSystemRenderer>()
        .StoredField("main", &ParticleSystem::main)
        .Doc("The `ParticleMainModule`: the cycle, the limits and the start values.")
        .StoredField("emission", &ParticleSystem::emission)
        .Doc("The `ParticleEmissionModule`: how many are emitted and when.")
        .StoredField("shape", &ParticleSystem::shape)
        .Doc("The `ParticleShapeModule`: where particles are born and where they head.")
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Doc("True while it emits, waits to, or has particles left.")
        .Property("particleCount", [](const ParticleSystem& system) { return system.Particles().size(); })
        .Doc("The particles alive now.")
        .Method("Play", &ParticleSystem::Play, {true})
        .Doc("Starts over, with the delay, unless it is emitting already.", {"withChildren"})
        .Method("Stop", &ParticleSystem::Stop, {true})
        .Doc("Ends the emission. The particles live out their lives.", {"withChildren"})
        .Method("Clear", &ParticleSystem::Clear, {true})
        .Doc(
            "Removes the particles that are alive, of this system and, when asked, of those below it; emission goes "
            "on.",
            {"withChildren"});
}

KILN_CLASS(ParticleSystem, Behaviour);
KILN_CLASS(ParticleSystemRenderer, Renderer);
KILN_SUMMARY(ParticleSystemRenderer,
             "Draws the particles of its object's system, as squares in the object's plane and in one draw call.");

}  // namespace kiln
