#pragma once

#include "platform/toolkit/layout/layout_group.h"

namespace kiln {

/// Puts the children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(Class<GridLayoutGroup>& type);

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { ChangeLayout(m_CellSize, size); }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { ChangeLayout(m_Spacing, spacing); }
    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { ChangeLayout(m_StartCorner, corner); }
    /// The axis along which the cells are filled first.
    LayoutAxis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(LayoutAxis axis) { ChangeLayout(m_StartAxis, axis); }
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { ChangeLayout(m_Constraint, constraint); }
    int ConstraintCount() const { return std::max(m_ConstraintCount, 1); }
    void SetConstraintCount(int count) { ChangeLayout(m_ConstraintCount, count); }

    void ApplyLayout(LayoutAxis axis) override;

protected:
    LayoutSizes Measure(LayoutAxis axis) const override;

private:
    /// The length of that many cells with the spacing between them.
    float Span(LayoutAxis axis, int cells) const;
    int CellsThatFit(LayoutAxis axis, int childCount) const;
    /// The columns and rows that are in use.
    glm::ivec2 GridSize(int childCount) const;

    Vector2 m_CellSize{100};
    Vector2 m_Spacing;
    Corner m_StartCorner = Corner::UpperLeft;
    LayoutAxis m_StartAxis = LayoutAxis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace kiln
