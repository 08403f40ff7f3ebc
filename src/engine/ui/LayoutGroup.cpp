/*
 * Shared helpers for layout groups: collecting the children that take part, aligning a block and
 * writing a child's place.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/GameObject.hpp"

#include <algorithm>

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
        // Both anchors sit on one edge, so sizeDelta is the child's whole size whatever the
        // parent's.
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        // Local y grows upwards, so distance from the top is negated. With pos 10, size 40 and
        // pivot 0.5 the result is -30.
        child.anchoredPosition.y = -(pos + size * (1 - child.pivot.y));
    }
}

float LayoutGroup::AlignmentOffset(int axis, float available, float required) const {
    // Reads the alignment as three per row: value 5 gives column 2 (fraction 1) and row 1
    // (fraction 0.5).
    int a = static_cast<int>(childAlignment);
    float fraction = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    return (axis == 0 ? padding.left : padding.top) + (available - required) * fraction;
}

}  // namespace engine
