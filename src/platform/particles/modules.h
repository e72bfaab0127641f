#pragma once

#include <vector>

#include "platform/particles/min_max_curve.h"
#include "platform/render/mesh.h"

// A particle system's settings, in groups. Times are seconds.

namespace kiln {

/// Whether the parents' scales count, or only the object's own.
enum class ParticleSystemScalingMode { Hierarchy, Local };

/// The start values are read at the system's place in its duration, and the curves at a particle's place in its life.
struct ParticleMainModule {
    static void Describe(Class<ParticleMainModule>& type);

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Hierarchy;
    MinMaxCurve startDelay;
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    MinMaxCurve startRotation;
    Color startColor = Color::White();
    Curve sizeOverLifetime;   ///< A factor; 1 without keys.
    Curve alphaOverLifetime;  ///< Likewise.
};

struct ParticleBurst {
    static void Describe(Class<ParticleBurst>& type);

    float time = 0;
    MinMaxCurve count{30};
};

struct ParticleEmissionModule {
    static void Describe(Class<ParticleEmissionModule>& type);

    bool enabled = true;
    MinMaxCurve rateOverTime{10};
    std::vector<ParticleBurst> bursts;
};

/// Particles start in a circle and fly outwards, in a unit box and fly up, or at a mesh's vertices and fly any way.
enum class ParticleSystemShapeType { Circle, Box, Mesh };

struct ParticleShapeModule {
    struct Start {
        Vector3 position;
        Vector3 direction;
    };

    static void Describe(Class<ParticleShapeModule>& type);

    /// Nothing for a mesh that is missing or empty.
    std::optional<Start> Pick(Random& random) const;

    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Circle;
    float radius = 1;
    Ref<Mesh> mesh;
    Vector3 position;
    Vector3 scale{1};
};

}  // namespace kiln
