/*
 * Places children in equal cells, ignoring their own sizes. GridSize first settles columns and
 * rows from the constraint or the free space; SetLayoutNow then aligns the block as a whole and
 * turns each child's index into a cell.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::pair<int, int> GridLayoutGroup::GridSize(int count) const {
    auto rect = Self().rect();
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 columns need 3 rows.
        rows = count > 0 ? (count + columns - 1) / columns : 0;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = count > 0 ? (count + rows - 1) / rows : 0;
    } else {
        // n cells have only n - 1 gaps, so one spacing is added before dividing: width 320 with
        // cells of 100 and spacing 10 gives 330 / 110, 3 columns. The 0.001 keeps float rounding
        // from losing an exact fit.
        float width = rect.width - padding.horizontal() + spacing.x + 0.001f;
        float height = rect.height - padding.vertical() + spacing.y + 0.001f;
        int fitColumns = cellSize.x + spacing.x > 0 ? std::max(1, static_cast<int>(std::floor(width / (cellSize.x + spacing.x)))) : 1;
        int fitRows = cellSize.y + spacing.y > 0 ? std::max(1, static_cast<int>(std::floor(height / (cellSize.y + spacing.y)))) : 1;
        if (startAxis == Axis::Horizontal) {
            // Never more columns than children, so alignment works on the cells really filled.
            columns = std::min(fitColumns, std::max(1, count));
            rows = count > 0 ? (count + columns - 1) / columns : 0;
        } else {
            rows = std::min(fitRows, std::max(1, count));
            columns = count > 0 ? (count + rows - 1) / rows : 0;
        }
    }
    return {columns, rows};
}

void GridLayoutGroup::SetLayoutNow() {
    auto children = RectChildren();
    int count = static_cast<int>(children.size());
    auto [columns, rows] = GridSize(count);
    // Without children one of the two counts is 0.
    if (columns <= 0 || rows <= 0) return;
    auto rect = Self().rect();
    float requiredW = columns * cellSize.x + (columns - 1) * spacing.x;
    float requiredH = rows * cellSize.y + (rows - 1) * spacing.y;
    float startX = AlignmentOffset(0, rect.width - padding.horizontal(), requiredW);
    float startY = AlignmentOffset(1, rect.height - padding.vertical(), requiredH);
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Index 4 with 3 columns lands in column 1, row 1; filling downwards with 2 rows, in
        // column 2, row 0.
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors the index, so of 3 columns, 0 becomes 2.
        if (right) col = columns - 1 - col;
        if (lower) row = rows - 1 - row;
        SetChildAlongAxis(*children[i], 0, startX + col * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine
