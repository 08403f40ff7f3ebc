#pragma once
// A sprite as world renderers use it: the texture's key, its size in pixels, the pivot (0..1
// from the bottom left), pixels per world unit and the part of the texture it covers.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

struct SpriteFrame {
    std::string key;  // resource path or runtime key; empty: no sprite
    glm::vec2 pixelSize{0.0f};
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    glm::vec2 uvMin{0.0f};  // texture coordinates, v down from the top
    glm::vec2 uvMax{1.0f};

    bool Empty() const { return key.empty(); }
    glm::vec2 WorldSize() const { return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : glm::vec2(0.0f); }

    // The sprite of a resource image or a runtime sprite, sized from its pixels; an empty
    // frame when there is no such image. Sizes are read once and kept.
    static SpriteFrame Load(std::string_view path);
    static void ForgetSizesForTests();
};

}  // namespace engine
