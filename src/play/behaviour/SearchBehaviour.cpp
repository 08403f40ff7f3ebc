/*
 * Tick compares the player's position and the registry's object indexes with those of the last
 * search, and only a difference leads to a new distance scan and HUD call. While there are no
 * objects, the HUD is told so every tick.
 */
#include "play/behaviour/SearchBehaviour.hpp"

#include "play/controller/PlaySceneUIController.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"

namespace Zelk::Scene::Play::Behaviour {

void SearchBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    userController = dynamic_cast<UserController*>(&root);
}

void SearchBehaviour::Tick() {
    auto* user = userController.Get();
    auto* registry = Controller::WorldPlayerSyncController::Instance();
    auto* hud = Controller::PlaySceneUIController::Instance();
    if (user == nullptr || registry == nullptr || hud == nullptr) return;
    const auto objects = registry->Objects();
    if (objects.empty()) {
        // With the list forgotten, the next object to appear counts as a change even if the player
        // stands still.
        lastObjects_.clear();
        hud->OnInteract(false, -1);
        return;
    }
    std::vector<int> indexes;
    indexes.reserve(objects.size());
    for (const auto& [index, object] : objects) indexes.push_back(index);

    const glm::vec3 position = user->Position();
    const glm::vec3 moved = position - lastPosition;
    // The engine's approximate equality of positions.
    if (glm::dot(moved, moved) < 9.99999944e-11f && indexes == lastObjects_) return;
    // Stored only when a search runs, so moves too small to count add up until they pass about
    // 0.00001 units.
    lastPosition = position;
    lastObjects_ = std::move(indexes);

    int nearestIndex = -1;
    float nearest = 0;
    for (const auto& [index, object] : objects) {
        const float d = glm::distance(object->Position(), position);
        if (nearestIndex == -1 || d < nearest) {
            nearestIndex = index;
            nearest = d;
        }
    }
    // The comparison is strict: an object at exactly 2.5 is outside a range of 2.5, though its
    // index is still passed with the false.
    hud->OnInteract(nearest < searchRange, nearestIndex);
}

}  // namespace Zelk::Scene::Play::Behaviour
