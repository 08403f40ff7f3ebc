#include "engine/ui/LayoutGroup.hpp"

#include "engine/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void LayoutGroup::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

RectTransform& LayoutGroup::Self() const { return gameObject().GetOrAddComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (auto* child : gameObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -(pos + size * (1 - child.pivot.y));
    }
}

float LayoutGroup::AlignmentOffset(int axis, float available, float required) const {
    int a = static_cast<int>(childAlignment);
    float fraction = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    return (axis == 0 ? padding.left : padding.top) + (available - required) * fraction;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutNow() {
    auto children = RectChildren();
    auto rect = Self().rect();
    int main = vertical_ ? 1 : 0;
    int cross = 1 - main;
    float innerMain = (main == 0 ? rect.width - padding.horizontal() : rect.height - padding.vertical());
    float innerCross = (cross == 0 ? rect.width - padding.horizontal() : rect.height - padding.vertical());
    bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    auto sizeOf = [](RectTransform* c, int axis) { auto r = c->rect(); return axis == 0 ? r.width : r.height; };
    size_t n = children.size();
    float used = 0;
    for (auto* c : children) used += sizeOf(c, main);
    float gaps = n > 1 ? spacing * static_cast<float>(n - 1) : 0;
    float extra = std::max(0.0f, innerMain - used - gaps);
    // Sizes and slots along the main axis.
    std::vector<float> sizes, slots;
    for (auto* c : children) {
        float s = sizeOf(c, main);
        float slot = s;
        if (expandMain && n > 0) {
            slot = s + extra / static_cast<float>(n);
            if (controlMain) s = slot;
        }
        sizes.push_back(s);
        slots.push_back(slot);
    }
    float required = gaps;
    for (float slot : slots) required += slot;
    float pos = AlignmentOffset(main, innerMain, required);
    for (size_t i = 0; i < n; ++i) {
        RectTransform* c = children[i];
        // Inside its slot the child sits by the alignment.
        float inSlot = (slots[i] - sizes[i]) * (main == 0 ? (static_cast<int>(childAlignment) % 3) * 0.5f
                                                          : (static_cast<int>(childAlignment) / 3) * 0.5f);
        SetChildAlongAxis(*c, main, pos + inSlot, sizes[i]);
        float crossSize = (controlCross && expandCross) ? innerCross : sizeOf(c, cross);
        if (controlCross && !expandCross) crossSize = std::min(crossSize, innerCross);
        float crossStart = AlignmentOffset(cross, innerCross, crossSize);
        SetChildAlongAxis(*c, cross, crossStart, crossSize);
        pos += slots[i] + spacing;
    }
}

std::pair<int, int> GridLayoutGroup::GridSize(int count) const {
    auto rect = Self().rect();
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = count > 0 ? (count + columns - 1) / columns : 0;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = count > 0 ? (count + rows - 1) / rows : 0;
    } else {
        float width = rect.width - padding.horizontal() + spacing.x + 0.001f;
        float height = rect.height - padding.vertical() + spacing.y + 0.001f;
        int fitColumns = cellSize.x + spacing.x > 0 ? std::max(1, static_cast<int>(std::floor(width / (cellSize.x + spacing.x)))) : 1;
        int fitRows = cellSize.y + spacing.y > 0 ? std::max(1, static_cast<int>(std::floor(height / (cellSize.y + spacing.y)))) : 1;
        if (startAxis == Axis::Horizontal) {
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
    if (columns <= 0 || rows <= 0) return;
    auto rect = Self().rect();
    float requiredW = columns * cellSize.x + (columns - 1) * spacing.x;
    float requiredH = rows * cellSize.y + (rows - 1) * spacing.y;
    float startX = AlignmentOffset(0, rect.width - padding.horizontal(), requiredW);
    float startY = AlignmentOffset(1, rect.height - padding.vertical(), requiredH);
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        if (right) col = columns - 1 - col;
        if (lower) row = rows - 1 - row;
        SetChildAlongAxis(*children[i], 0, startX + col * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine
