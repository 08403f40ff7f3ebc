/*
 * Lays the children out in one pass: it measures them along the main axis, turns sizes into slots,
 * then walks the slots and writes each child's place on both axes through SetChildAlongAxis. One
 * body serves rows and columns, since axis 0 is x, axis 1 is y and vertical_ picks which is main.
 * Padding is taken off first, so every length below is inner space.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

namespace engine {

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
    // Overfull content gives 0, so children are never shrunk to fit. With 300 inside, children of
    // 100 and 50 and spacing 10, extra is 140 and each slot grows by 70, to 170 and 120.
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
        // Control without expansion only caps the child at the inner size.
        if (controlCross && !expandCross) crossSize = std::min(crossSize, innerCross);
        float crossStart = AlignmentOffset(cross, innerCross, crossSize);
        SetChildAlongAxis(*c, cross, crossStart, crossSize);
        pos += slots[i] + spacing;
    }
}

}  // namespace engine
