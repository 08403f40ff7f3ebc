#pragma once
// A player's skill use: the skill type's sound by distance at the player and, for the local
// player, no further auto attack until the server says a skill is available again. Plays
// once, then removes itself, so every skill-use push runs it anew.
//
//   user.AddBehaviour<SkillBehaviour>({skillUseRecord});

#include <memory>

#include "engine/Handle.hpp"
#include "network/records/rpg/SkillUseData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class UserController;

namespace Zelk::Scene::Play::Behaviour {

class SkillBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { SkillUseData = 0 };

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;

    engine::Handle<UserController> userController;
    std::shared_ptr<Rpg::Network::Data::SkillUseData> skilluseData;
};

}  // namespace Zelk::Scene::Play::Behaviour
