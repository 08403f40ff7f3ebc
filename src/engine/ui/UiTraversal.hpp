#pragma once
// The visible UI in drawing order: canvas layers by sorting order (then age), each drawn depth
// first in sibling order. Drawing and hit testing both walk this list, so a touch lands on what
// is drawn on top.
#include "engine/ui/UiMath.hpp"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct DrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<WorldRect> clip;
};

struct DrawLayer {
    Canvas* canvas = nullptr;
    std::vector<DrawItem> items;
};

std::vector<DrawLayer> CollectDrawLayers();
// The visible graphics of `root`'s tree in drawing order, with the groups and masks within it
// (those above it are not applied); for trees drawn outside the canvas layers.
std::vector<DrawItem> CollectDrawItems(GameObject& root);

}  // namespace engine
