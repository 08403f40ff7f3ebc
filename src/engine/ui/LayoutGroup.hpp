#pragma once
// Layout groups place their active children (with a RectTransform) inside their own rectangle,
// minus the padding. Children are anchored to the top-left corner and given positions (and,
// where the group controls it, sizes). Layout runs before each frame is drawn or touched, and
// on SetLayoutNow.
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <vector>

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Leaves a child out of its group's layout.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayoutNow() = 0;
    std::vector<RectTransform*> RectChildren() const;

protected:
    void Awake() override;
    void LateUpdate() override { SetLayoutNow(); }
    RectTransform& Self() const;
    // Places `child` at `pos` from the parent's top (axis 1) or left (axis 0) edge with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // The start offset of a block of `required` length in `available` along `axis`, by alignment.
    float AlignmentOffset(int axis, float available, float required) const;
};

// A row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayoutNow() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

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
