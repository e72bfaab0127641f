/*
 * Picks where a particle is born and which way it heads, and describes the groups of settings to
 * the reflection system. `ParticleSystem::Emit` calls `Pick` once for every particle it tries to
 * make, then multiplies the direction by the start speed to get a velocity. The groups hold no
 * running state: the system that owns them reads them as it goes, so a changed setting counts from
 * its next reading.
 */
#include "platform/particles/modules.h"

#include <numbers>

#include "platform/reflect/class.h"

namespace kiln {

// The result is in the space of the system's object. An empty one costs the caller one particle of
// its count, as it does not try again.
std::optional<ParticleShapeModule::Start> ParticleShapeModule::Pick(Random& random) const {
    const float angle = random.NextFloat(0, 2 * std::numbers::pi_v<float>);
    // This direction, of length 1 and at a random angle in the xy plane, holds for the circle and
    // the mesh; the box replaces it.
    Start start{.direction = {std::cos(angle), std::sin(angle), 0}};
    switch (shapeType) {
        // The position lies along the direction, so particles head away from the centre. A draw of
        // 0.25 gives half the radius, and the disc within half the radius is a quarter of the
        // area.
        case ParticleSystemShapeType::Circle:
            // The root spreads them evenly over the area.
            start.position = start.direction * radius * std::sqrt(random.NextFloat());
            break;
        // Replaces position and direction at once. Draws in 0..1 less 0.5 give a cube from -0.5 to
        // 0.5 on each axis; `radius` plays no part here, and `scale` sets the size.
        case ParticleSystemShapeType::Box:
            start = {Vector3{random.NextFloat(), random.NextFloat(), random.NextFloat()} - 0.5f, {0, 1, 0}};
            break;
        case ParticleSystemShapeType::Mesh:
            if (!mesh || mesh->Vertices().empty()) return std::nullopt;
            start.position = mesh->Vertices()[random.NextInt(0, std::ssize(mesh->Vertices()))].position;
            break;
    }
    // Scaled first, then moved, so `position` is not itself scaled: a sample of 0.25 with scale 4
    // and position 10 lands at 11. The direction is left alone, so the scale changes neither
    // heading nor speed.
    start.position = position + start.position * scale;
    return start;
}

// Defaults such as `startLifetime{5}` fill the first member of `MinMaxCurve`, its `constant`, so
// these values are in constant mode until a second constant or a curve key is set. Reordering that
// struct would change them.
void ParticleMainModule::Describe(Class<ParticleMainModule>& type) {
    using Self = ParticleMainModule;
    type.Summary(
            "The start values are read at the system's place in its duration, and the curves at a particle's place in "
            "its life.")
        .StoredField("duration", &Self::duration)
        .Doc("The seconds of one cycle of emission.")
        .StoredField("loop", &Self::loop)
        .Doc("Whether the cycle starts again when it ends; otherwise emission stops.")
        .StoredField("playOnAwake", &Self::playOnAwake)
        .Doc("Whether it plays each time it is enabled.")
        .StoredField("maxParticles", &Self::maxParticles)
        .Doc("The most particles alive at once; emission waits for room.")
        .StoredField("scalingMode", &Self::scalingMode)
        .Doc("Whether the parents' scales count or only the object's own, a `ParticleSystemScalingMode`.")
        .StoredField("startDelay", &Self::startDelay)
        .Doc("The seconds before the first cycle, read when it plays.")
        .StoredField("startLifetime", &Self::startLifetime)
        .Doc("The seconds a particle lives, a `MinMaxCurve` read at its birth.")
        .StoredField("startSpeed", &Self::startSpeed)
        .Doc("How fast a particle starts, in units a second.")
        .StoredField("startSize", &Self::startSize)
        .Doc("A particle's size at its birth, in units.")
        .StoredField("startRotation", &Self::startRotation)
        .Doc("A particle's angle at its birth, in degrees.")
        .StoredField("startColor", &Self::startColor)
        .Doc("The `Color` of a particle at its birth.")
        .StoredField("sizeOverLifetime", &Self::sizeOverLifetime)
        .Doc("A factor on a particle's size over its life, read at its age in 0..1; 1 without keys.")
        .StoredField("alphaOverLifetime", &Self::alphaOverLifetime)
        .Doc("A factor on a particle's opacity over its life, read at its age in 0..1; 1 without keys.");
}

// `time` is matched against the clock within a cycle, from 0 up to but not including the duration:
// a burst at 5 in a cycle of 5 seconds does not fire.
void ParticleBurst::Describe(Class<ParticleBurst>& type) {
    type.Summary("A number of particles emitted at once, at a time of the system's cycle.")
        .StoredField("time", &ParticleBurst::time)
        .Doc("The seconds into the cycle at which it bursts.")
        .StoredField("count", &ParticleBurst::count)
        .Doc("How many particles it emits, a `MinMaxCurve`.");
}

// Switching `enabled` off silences the rate and the bursts alike while the cycle's clock runs on.
// No particles are saved up meanwhile.
void ParticleEmissionModule::Describe(Class<ParticleEmissionModule>& type) {
    type.Summary("How many particles a system emits over time and over distance, and its bursts.")
        .StoredField("enabled", &ParticleEmissionModule::enabled)
        .Doc("Whether it emits at all.")
        .StoredField("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Doc("The particles emitted each second, a `MinMaxCurve` over the cycle.")
        .StoredField("bursts", &ParticleEmissionModule::bursts)
        .Doc("The `ParticleBurst`s of each cycle.");
}

void ParticleShapeModule::Describe(Class<ParticleShapeModule>& type) {
    type.Summary("Where a system's particles are born, and in which direction they start.")
        .StoredField("shapeType", &ParticleShapeModule::shapeType)
        .Doc("Where particles are born and which way they head, a `ParticleSystemShapeType`.")
        .StoredField("radius", &ParticleShapeModule::radius)
        .Doc("The radius of the circle within which particles are born, for the circle shape.")
        .StoredField("mesh", &ParticleShapeModule::mesh)
        .Doc(
            "The `Mesh` at whose vertices particles are born, for the mesh shape; a missing or empty one emits "
            "nothing.")
        .StoredField("position", &ParticleShapeModule::position)
        .Doc("Where the shape stands, in the system's object's space.")
        .StoredField("scale", &ParticleShapeModule::scale)
        .Doc("The shape's scale along each axis, a `Vector3`.");
}

KILN_CLASS(ParticleMainModule);
KILN_CLASS(ParticleBurst);
KILN_CLASS(ParticleEmissionModule);
KILN_CLASS(ParticleShapeModule);
// `ParticleSystemRenderer::AddDraws` acts on this when it sets the model matrix; particles are
// born and moved in the object's space in both modes.
KILN_ENUM(ParticleSystemScalingMode, Hierarchy, Local);
KILN_ENUM_SUMMARY(ParticleSystemScalingMode, "Whether the parents' scales count, or only the object's own.",
                  "Hierarchy: The particles follow the object's place in the world, its parents' scales included.",
                  "Local: The particles take the object's position, rotation and its own scale only; its parents' "
                  "scales do not size them.");
// A new shape needs a case in `ParticleShapeModule::Pick`; without one its particles would keep
// the initial position and the random direction in the plane.
KILN_ENUM(ParticleSystemShapeType, Circle, Box, Mesh);
KILN_ENUM_SUMMARY(
    ParticleSystemShapeType,
    "Particles start in a circle and fly outwards, in a unit box and fly up, or at a mesh's vertices and fly any way.",
    "Circle: Each particle starts anywhere in a flat disc of `radius` and flies straight out from its centre.",
    "Box: Each particle starts anywhere in a unit cube about the shape's `position` and flies up.",
    "Mesh: Each particle starts at a random vertex of `mesh` and flies in a random direction across the plane; without "
    "a mesh none is emitted.");

}  // namespace kiln
