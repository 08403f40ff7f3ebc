#pragma once
// A 3D box collider: `size` around `center`, in the object's local units, turned and scaled
// with its transform. Its layer is the transform's.

#include <glm/glm.hpp>

#include "engine/Component.hpp"
#include "engine/world/Registry.hpp"

namespace engine {

class BoxCollider : public Component, public Registered<BoxCollider> {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    int Layer() const;
};

}  // namespace engine
