#pragma once
// An attack's end: when the attack leaves the room (all its behaviours are removed) its hit
// sound plays and its vanishing effect shows where it was; the attack's object, out of the
// registry already, lives on until the effect's first particle system has run, then goes with it.

#include <memory>

#include "engine/GameObject.hpp"
#include "network/metadata/AttackType.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class AttackController;

namespace Zelk::Scene::Play::Behaviour {

class LoadHitModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { AttackType = 0 };
    using AttackTypePtr = std::shared_ptr<Zelk::Network::MetaData::AttackType>;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Exit() override;

    // Whether an attack at z angle `degrees` flies leftward and its effect is mirrored: (90, 270].
    static bool FliesLeft(float degrees) { return degrees > 90 && degrees <= 270; }

    engine::Handle<AttackController> attackController;
    AttackTypePtr attackType;

private:
    engine::Handle<engine::GameObject> root_;
};

}  // namespace Zelk::Scene::Play::Behaviour
