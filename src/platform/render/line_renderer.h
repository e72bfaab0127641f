#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace kiln {

/// Draws a band through points in its object's own space, flat in its x-y plane, as wide at each point as the width
/// goes from its start to its end. The main texture runs once along the whole band, so its scale repeats it.
class LineRenderer final : public Renderer {
public:
    static void Describe(Class<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    /// New points are at the origin; fewer points drop the last ones.
    void SetPositionCount(int count);
    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions);
    /// Throws `ArgumentError` outside the points.
    void SetPosition(int index, Vector3 position);

    float startWidth = 1;
    float endWidth = 1;
    Color color = Color::White();

protected:
    void AddDraws(DrawList& list, Draw& draw) override;

private:
    void Rebuild();

    std::vector<Vector3> m_Positions;
    Ref<Mesh> m_Mesh = Make<Mesh>();
    /// What the mesh was built from.
    std::vector<Vector3> m_BuiltPositions;
    Vector3 m_BuiltLook{-1, -1, 0};
    Color m_BuiltColor;
};

}  // namespace kiln
