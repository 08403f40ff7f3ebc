#pragma once
// A 2D box collider in the xy plane: `size` and `offset` in the object's local units, turned
// and scaled with its transform (the rotation about z counts). Its layer is the transform's.

#include <array>

#include <glm/glm.hpp>

#include "engine/Component.hpp"
#include "engine/world/Registry.hpp"

namespace engine {

// A box in the plane: centre, unit axes and half sizes along them.
struct OrientedBox2D {
    glm::vec2 center{0.0f};
    std::array<glm::vec2, 2> axes{glm::vec2(1, 0), glm::vec2(0, 1)};
    glm::vec2 halfSize{0.5f};

    static OrientedBox2D Make(const glm::vec2& center, const glm::vec2& size, float angleDegrees);
    // The point of the box nearest to `p` (p itself when inside).
    glm::vec2 ClosestPoint(const glm::vec2& p) const;
};

class BoxCollider2D : public Component, public Registered<BoxCollider2D> {
public:
    glm::vec2 size{1.0f};
    glm::vec2 offset{0.0f};

    OrientedBox2D WorldBox() const;
    int Layer() const;
};

}  // namespace engine
