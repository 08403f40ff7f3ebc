#pragma once
// A character's death. PreLeaveCharacter runs when the dead character leaves the room: the
// death plays out, then the character's object ends.

#include <memory>

#include "engine/GameObject.hpp"
#include "engine/Task.hpp"
#include "network/records/rpg/GameOverData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class CharacterDieBehaviour : public Base::ZelkBehaviour {
public:
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData&) override { root_ = &root.gameObject(); }
    virtual void PreLeaveCharacter() {
        if (auto* object = root_.Get()) engine::Destroy(*object);
    }

private:
    engine::Handle<engine::GameObject> root_;
};

class UserDieBehaviour : public CharacterDieBehaviour {
public:
    // Completed with the game-over push while the local player is dead.
    engine::CompletionSource<std::shared_ptr<Rpg::Network::Data::GameOverData>> gameOverTask;
};
class MonsterDieBehaviour : public CharacterDieBehaviour {};

}  // namespace Zelk::Scene::Play::Behaviour
