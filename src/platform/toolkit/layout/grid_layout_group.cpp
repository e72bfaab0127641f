/*
 * Lays children out in equal cells, filling line after line along the start axis. `GridSize`
 * decides how many columns and rows are in use, from the constraint or from the room in the
 * rectangle; `Measure` turns cell counts into the sizes that the group asks for, and `ApplyLayout`
 * turns each child's index into a cell and an offset. Widths are set in the horizontal pass, but
 * the positions on both axes wait for the vertical one.
 */
#include "platform/toolkit/layout/grid_layout_group.h"

#include "platform/reflect/class.h"

namespace kiln {
namespace {

// Gives the number of groups needed, the last one perhaps partly filled: 7 in groups of 3 give (7
// + 2) / 3 = 3. The group size must be at least 1.
int DivideRoundingUp(int count, int groupSize) {
    return (count + groupSize - 1) / groupSize;
}

}  // namespace

float GridLayoutGroup::Span(LayoutAxis axis, int cells) const {
    const int i = IndexOf(axis);
    // One spacing is taken off because there is none after the last cell: 3 cells of 100 with
    // spacing 10 give 330 - 10 = 320. No cells must give 0, not a negative spacing.
    return cells > 0 ? (m_CellSize[i] + m_Spacing[i]) * static_cast<float>(cells) - m_Spacing[i] : 0;
}

// Needs at least one child, which `GridSize` ensures, or the bounds of the clamp would cross.
int GridLayoutGroup::CellsThatFit(LayoutAxis axis, int childCount) const {
    // Keeps rounding from losing the last cell of a rectangle that was sized to fit exactly.
    constexpr float kSlack = 0.001f;
    const int i = IndexOf(axis);
    const float pitch = m_CellSize[i] + m_Spacing[i];
    // One spacing is added so that each cell, the last included, takes a full pitch: a room of 320
    // with cells of 100 and spacing 10 counts as 330, which holds 3 pitches of 110.
    const float room = GetRectTransform().GetRect().Size()[i] - Padding().Along(axis) + m_Spacing[i] + kSlack;
    // At least one cell, even in a rectangle that is too narrow, since the result is used as a
    // divisor. A pitch of 0 or less cannot be divided by, so the children then share one line.
    return pitch > 0 ? Clamp(FloorToInt(room / pitch), 1, childCount) : childCount;
}

// Finds the length of a line along the start axis first; the number of lines follows from it.
// Seven children in 2 fixed rows, filled horizontally, make lines of DivideRoundingUp(7, 2) = 4
// cells, and so 4 columns by 2 rows.
glm::ivec2 GridLayoutGroup::GridSize(int childCount) const {
    if (childCount == 0) return {0, 0};
    const int along = IndexOf(m_StartAxis);
    int lineLength = 0;
    if (m_Constraint == Constraint::Flexible) {
        lineLength = CellsThatFit(m_StartAxis, childCount);
    } else {
        // With fewer children than the constraint allows, only the cells in use count, so that
        // alignment works on what is there.
        const int count = std::min(ConstraintCount(), childCount);
        // True when the constraint fixes the length of a line: columns with a horizontal start
        // axis, or rows with a vertical one. Otherwise it fixes the number of lines.
        const bool countsAlong = (m_Constraint == Constraint::FixedColumnCount) == (along == 0);
        lineLength = countsAlong ? count : DivideRoundingUp(childCount, count);
    }
    glm::ivec2 size;
    size[along] = lineLength;
    size[1 - along] = DivideRoundingUp(childCount, lineLength);
    return size;
}

// The flexible size stays at its default of -1, which leaves that answer to the object's other
// components.
LayoutSizes GridLayoutGroup::Measure(LayoutAxis axis) const {
    const int childCount = static_cast<int>(LaidOutChildren().size());
    const auto sizeFor = [&](int cells) { return Padding().Along(axis) + Span(axis, cells); };
    if (m_Constraint == Constraint::Flexible && axis == m_StartAxis) {
        // Any length will do; it would like to be square.
        return {sizeFor(std::min(childCount, 1)), sizeFor(CeilToInt(std::sqrt(childCount)))};
    }
    const bool isFixed =
        m_Constraint == (axis == LayoutAxis::Horizontal ? Constraint::FixedColumnCount : Constraint::FixedRowCount);
    // The fixed side asks for its full count even when fewer children are present; the other side
    // asks for the cells in use. Rows that depend on the width come out right because heights are
    // measured after widths have been applied.
    const float size = sizeFor(isFixed ? ConstraintCount() : GridSize(childCount)[IndexOf(axis)]);
    return {size, size};
}

void GridLayoutGroup::ApplyLayout(LayoutAxis axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (axis == LayoutAxis::Horizontal) {
        // The places wait for the second pass, when the group's height is known too.
        for (RectTransform* child : children) child->SetSizeWithCurrentAnchors(axis, m_CellSize.x);
        return;
    }

    const int childCount = static_cast<int>(children.size());
    const glm::ivec2 grid = GridSize(childCount);
    const int lineLength = grid[IndexOf(m_StartAxis)];
    // Cells are counted from the upper left, so the right corners reverse the columns and the
    // lower corners reverse the rows.
    const glm::bvec2 reversed(m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight,
                              m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight);
    for (const LayoutAxis placing : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        const int i = IndexOf(placing);
        const float start = StartOffset(placing, Span(placing, grid[i]));
        for (int index = 0; index < childCount; ++index) {
            // The remainder is the place within the line, the quotient the line itself: with lines
            // of 3, index 4 is the second cell of the second line.
            const int step = placing == m_StartAxis ? index % lineLength : index / lineLength;
            // Reversing mirrors the index within the grid: of 3 columns, step 0 lands in cell 2.
            const auto cell = static_cast<float>(reversed[i] ? grid[i] - 1 - step : step);
            PlaceChild(*children[index], placing, start + cell * (m_CellSize[i] + m_Spacing[i]), m_CellSize[i]);
        }
    }
}

// `constraintCount` is stored as set; the layout reads it through `ConstraintCount()`, which
// raises it to at least 1.
void GridLayoutGroup::Describe(Class<GridLayoutGroup>& type) {
    type.Summary("Puts the children in cells of one size.")
        .StoredProperty("cellSize", &GridLayoutGroup::m_CellSize, &GridLayoutGroup::SetCellSize)
        .Doc("The size of every cell, a `Vector2` in local units.")
        .StoredProperty("spacing", &GridLayoutGroup::m_Spacing, &GridLayoutGroup::SetSpacing)
        .Doc("The room between cells across and down, a `Vector2`.")
        .StoredProperty("startCorner", &GridLayoutGroup::m_StartCorner, &GridLayoutGroup::SetStartCorner)
        .Doc("The corner where the first child goes, a `GridLayoutGroup.Corner`.")
        .StoredProperty("startAxis", &GridLayoutGroup::m_StartAxis, &GridLayoutGroup::SetStartAxis)
        .Doc("The axis along which the cells are filled first, a `RectTransform.Axis`.")
        .StoredProperty("constraint", &GridLayoutGroup::m_Constraint, &GridLayoutGroup::SetConstraint)
        .Doc("Whether the columns or the rows are counted, or fit the rectangle, a `GridLayoutGroup.Constraint`.")
        .StoredProperty("constraintCount", &GridLayoutGroup::m_ConstraintCount, &GridLayoutGroup::SetConstraintCount)
        .Doc("The number of columns or rows that the constraint fixes.");
}

KILN_CLASS(GridLayoutGroup, LayoutGroup);
KILN_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
KILN_ENUM_SUMMARY(GridLayoutGroup::Corner, "A corner of a rect.",
                  "UpperLeft: The first child at the top left; the others follow rightwards and downwards.",
                  "UpperRight: The first child at the top right; the others follow leftwards and downwards.",
                  "LowerLeft: The first child at the bottom left; the others follow rightwards and upwards.",
                  "LowerRight: The first child at the bottom right; the others follow leftwards and upwards.");
KILN_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount);
KILN_ENUM_SUMMARY(
    GridLayoutGroup::Constraint, "How a grid layout fixes its rows or columns.",
    "Flexible: As many cells along the start axis as the rectangle has room for; the number of lines follows.",
    "FixedColumnCount: `constraintCount` columns; the number of rows follows from the children.",
    "FixedRowCount: `constraintCount` rows; the number of columns follows from the children.");

}  // namespace kiln
