#pragma once

#include <span>

#include "platform/toolkit/graphics/mesh_modifier.h"

namespace kiln {

/// Puts a shifted copy in one colour behind the graphic. The result is a triangle stream: the copy, then the original.
class Shadow : public MeshEffect {
public:
    static void Describe(Class<Shadow>& type);

    Color EffectColor() const { return m_EffectColor; }
    void SetEffectColor(Color color) { ChangeMesh(m_EffectColor, color); }
    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance) { ChangeMesh(m_EffectDistance, distance); }
    /// Whether the copy fades with the original.
    bool UseGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool uses) { ChangeMesh(m_UseGraphicAlpha, uses); }

    void ModifyMesh(VertexHelper& mesh) override;

protected:
    /// Puts one copy for each offset behind the mesh.
    void AddCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const;

private:
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

/// A shadow toward each of the four diagonals.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace kiln
