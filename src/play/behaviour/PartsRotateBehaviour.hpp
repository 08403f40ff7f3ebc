#pragma once
// Turns a player's parts toward its facing in the late step. For the local player the facing
// falls back to the nearest target in range (an ore with a drill, else a monster), and the
// facing's 33-step aim code goes to the server whenever it changes.

#include <vector>

#include <glm/glm.hpp>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class MonsterController;
class UserController;

namespace Zelk::Scene::Play::Behaviour {

class PartsRotateBehaviour : public Base::ZelkBehaviour {
public:
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void LateTick() override;
    void Exit() override;

    // The aim step of a facing: the clockwise angle from right cut into 33 steps, right at 8.
    static int AimStep(glm::vec2 direction);

    engine::Handle<MonsterController> nearestMonsterController;
    engine::Handle<MonsterController> nearestOreController;
    engine::Handle<UserController> userController;
    float MaxRange = 0;
    int rotateStep = 0;
    std::vector<MonsterController*> ores;
    std::vector<MonsterController*> monsters;

private:
    void LocalLateTick(UserController& user);
    engine::Subscription statChanges_;
};

}  // namespace Zelk::Scene::Play::Behaviour
