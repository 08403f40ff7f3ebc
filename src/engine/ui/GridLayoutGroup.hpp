#pragma once
#include "engine/ui/LayoutGroup.hpp"

#include <utility>

namespace engine {

// Cells of one size in rows (or columns), a fixed count of columns or rows or as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

    Vector2 cellSize = ui::V2(100, 100);
    Vector2 spacing = ui::V2(0, 0);
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows the group lays its `count` children out in.
    std::pair<int, int> GridSize(int count) const;
    void SetLayoutNow() override;
};

}  // namespace engine
