#pragma once
// The renderers of one part root, which the death sequence's tracks fade and tint together.
// Parts add their renderers when instantiated and drop them when destroyed.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Renderer.hpp"

class RendererGroup : public engine::Component {
public:
    std::vector<engine::Handle<engine::Renderer>> renderers;

    void Add(engine::Renderer* renderer) { renderers.emplace_back(renderer); }
    // Drops the given renderers and any that are gone.
    void Remove(const std::vector<engine::Renderer*>& gone);
};
