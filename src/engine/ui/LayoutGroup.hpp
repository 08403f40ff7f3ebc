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

}  // namespace engine
