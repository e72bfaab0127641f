#include "platform/particles/modules.h"

#include <numbers>

#include "platform/reflect/class.h"

namespace kiln {

std::optional<ParticleShapeModule::Start> ParticleShapeModule::Pick(Random& random) const {
    const float angle = random.NextFloat(0, 2 * std::numbers::pi_v<float>);
    Start start{.direction = {std::cos(angle), std::sin(angle), 0}};
    switch (shapeType) {
        case ParticleSystemShapeType::Circle:
            // The root spreads them evenly over the area.
            start.position = start.direction * radius * std::sqrt(random.NextFloat());
            break;
        case ParticleSystemShapeType::Box:
            start = {Vector3{random.NextFloat(), random.NextFloat(), random.NextFloat()} - 0.5f, {0, 1, 0}};
            break;
        case ParticleSystemShapeType::Mesh:
            if (!mesh || mesh->Vertices().empty()) return std::nullopt;
            start.position = mesh->Vertices()[random.NextInt(0, std::ssize(mesh->Vertices()))].position;
            break;
    }
    start.position = position + start.position * scale;
    return start;
}

void ParticleMainModule::Describe(Class<ParticleMainModule>& type) {
    using Self = ParticleMainModule;
    type.Summary(
            "The start values are read at the system's place in its duration, and the curves at a particle's place in "
            "its life.")
        .StoredField("duration", &Self::duration)
        .StoredField("loop", &Self::loop)
        .StoredField("playOnAwake", &Self::playOnAwake)
        .StoredField("maxParticles", &Self::maxParticles)
        .StoredField("scalingMode", &Self::scalingMode)
        .StoredField("startDelay", &Self::startDelay)
        .StoredField("startLifetime", &Self::startLifetime)
        .StoredField("startSpeed", &Self::startSpeed)
        .StoredField("startSize", &Self::startSize)
        .StoredField("startRotation", &Self::startRotation)
        .StoredField("startColor", &Self::startColor)
        .StoredField("sizeOverLifetime", &Self::sizeOverLifetime)
        .Doc("A factor; 1 without keys.")
        .StoredField("alphaOverLifetime", &Self::alphaOverLifetime)
        .Doc("Likewise.");
}

void ParticleBurst::Describe(Class<ParticleBurst>& type) {
    type.Summary("A number of particles emitted at once, at a time of the system's cycle.")
        .StoredField("time", &ParticleBurst::time)
        .StoredField("count", &ParticleBurst::count);
}

void ParticleEmissionModule::Describe(Class<ParticleEmissionModule>& type) {
    type.Summary("How many particles a system emits over time and over distance, and its bursts.")
        .StoredField("enabled", &ParticleEmissionModule::enabled)
        .StoredField("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .StoredField("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Describe(Class<ParticleShapeModule>& type) {
    type.Summary("Where a system's particles are born, and in which direction they start.")
        .StoredField("shapeType", &ParticleShapeModule::shapeType)
        .StoredField("radius", &ParticleShapeModule::radius)
        .StoredField("mesh", &ParticleShapeModule::mesh)
        .StoredField("position", &ParticleShapeModule::position)
        .StoredField("scale", &ParticleShapeModule::scale);
}

KILN_CLASS(ParticleMainModule);
KILN_CLASS(ParticleBurst);
KILN_CLASS(ParticleEmissionModule);
KILN_CLASS(ParticleShapeModule);
KILN_ENUM(ParticleSystemScalingMode, Hierarchy, Local);
KILN_ENUM_SUMMARY(ParticleSystemScalingMode, "Whether the parents' scales count, or only the object's own.");
KILN_ENUM(ParticleSystemShapeType, Circle, Box, Mesh);
KILN_ENUM_SUMMARY(
    ParticleSystemShapeType,
    "Particles start in a circle and fly outwards, in a unit box and fly up, or at a mesh's vertices and fly any way.");

}  // namespace kiln
