#pragma once
// The local player's interaction search: after each move, the nearest world object decides
// whether the HUD offers the interact button (within `searchRange`) and for which object.

#include <vector>

#include <glm/glm.hpp>

#include "engine/Handle.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class UserController;

namespace Zelk::Scene::Play::Behaviour {

class SearchBehaviour : public Base::ZelkBehaviour {
public:
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Tick() override;

    engine::Handle<UserController> userController;
    glm::vec3 lastPosition{0.0f};
    float searchRange = 2.5f;

private:
    // The objects of the last choice; a change (one left or came) makes the choice again.
    std::vector<int> lastObjects_;
};

}  // namespace Zelk::Scene::Play::Behaviour
