#include "play/camera/FollowObject.hpp"

#include "engine/ui/WorldCanvas.hpp"

#include "engine/world/Transform.hpp"

namespace Zelk::Scene::Play {

void FollowObject::Init(engine::GameObject* newTarget, glm::vec2 newOffset) {
    target = newTarget;
    offset = {newOffset.x, newOffset.y, 0.0f};
    Place();
}

void FollowObject::LateUpdate() { Place(); }

void FollowObject::Place() {
    engine::GameObject* followed = target.Get();
    if (followed == nullptr || followed->IsDestroying()) return;
    // A part of a plate on the world canvas stands where its rectangle puts it.
    engine::Transform::Of(gameObject()).SetPosition(engine::WorldCanvas::PivotInWorld(*followed) + offset);
}

}  // namespace Zelk::Scene::Play
