#pragma once

#include <vector>

#include "platform/toolkit/graphics/mesh_modifier.h"

namespace kiln {

/// Whether a gradient blends between its keys or steps from one to the next.
enum class GradientMode { Blend, Fixed };

struct GradientColorKey {
    static void Describe(Class<GradientColorKey>& type);

    Color color = Color::White();
    float time = 0;

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    static void Describe(Class<GradientAlphaKey>& type);

    float alpha = 1;
    float time = 0;

    bool operator==(const GradientAlphaKey&) const = default;
};

/// Colours along a line from 0 to 1, with the alpha kept apart.
struct Gradient {
    using Mode = GradientMode;
    using ColorKey = GradientColorKey;
    using AlphaKey = GradientAlphaKey;

    static void Describe(Class<Gradient>& type);

    /// Between two keys, blended or the later one's; before the first and after the last, that key's. Without keys,
    /// opaque white.
    Color Evaluate(float time) const;

    Mode mode = Mode::Blend;
    std::vector<ColorKey> colorKeys{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    bool operator==(const Gradient&) const = default;
};

enum class GradientType { Horizontal, Vertical, Radial, Diamond };
/// How a gradient's colour meets a vertex's. Alpha is always multiplied, so that a fading graphic still fades.
enum class GradientBlend { Override, Add, Multiply };

/// Colours a graphic's vertices by where they lie in its mesh: from left to right, from bottom to top, from the
/// middle outward in circles, or in diamonds. `zoom` widens the gradient about its middle, `offset` moves it along.
class GradientEffect : public MeshEffect {
public:
    using Type = GradientType;
    using Blend = GradientBlend;

    static void Describe(Class<GradientEffect>& type);

    Type GetGradientType() const { return m_Type; }
    void SetGradientType(Type type) { ChangeMesh(m_Type, type); }
    Blend BlendMode() const { return m_Blend; }
    void SetBlendMode(Blend blend) { ChangeMesh(m_Blend, blend); }
    /// Off, the mesh is left as it is.
    bool ModifyVertices() const { return m_ModifyVertices; }
    void SetModifyVertices(bool modifies) { ChangeMesh(m_ModifyVertices, modifies); }
    float Offset() const { return m_Offset; }
    void SetOffset(float offset) { ChangeMesh(m_Offset, offset); }
    float Zoom() const { return m_Zoom; }
    void SetZoom(float zoom) { ChangeMesh(m_Zoom, zoom); }
    const Gradient& EffectGradient() const { return m_Gradient; }
    void SetEffectGradient(const Gradient& gradient) { ChangeMesh(m_Gradient, gradient); }

    void ModifyMesh(VertexHelper& mesh) override;

private:
    float PlaceOf(Vector2 normalized) const;

    Type m_Type = Type::Horizontal;
    Blend m_Blend = Blend::Add;
    bool m_ModifyVertices = true;
    float m_Offset = 0;
    float m_Zoom = 0;
    Gradient m_Gradient;
};

}  // namespace kiln
