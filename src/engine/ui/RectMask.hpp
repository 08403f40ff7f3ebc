#pragma once
// Clips drawing and touches of the subtree below to this element's rectangle (a scroll view's
// viewport).
#include "engine/Component.hpp"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
