#pragma once
// A character's death. PreLeaveCharacter runs when the dead character leaves the room: the
// death plays out, then the character's object ends.

#include "engine/GameObject.hpp"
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

class UserDieBehaviour : public CharacterDieBehaviour {};
class MonsterDieBehaviour : public CharacterDieBehaviour {};

}  // namespace Zelk::Scene::Play::Behaviour
