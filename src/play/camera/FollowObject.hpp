#pragma once
// Keeps a world-canvas element (a name plate, a chat balloon, a marker) at its target after
// all frame updates: its world position is the target's plus the offset.
//
//   plate.GetOrAddComponent<FollowObject>().Init(&player.gameObject(), {0, 1.5f});

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"

namespace Zelk::Scene::Play {

class FollowObject : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    glm::vec3 offset{0.0f};

    // Keeps the target and offset (x, y, 0) and places the element at once.
    void Init(engine::GameObject* newTarget, glm::vec2 newOffset);

protected:
    void LateUpdate() override;

private:
    void Place();
};

}  // namespace Zelk::Scene::Play
