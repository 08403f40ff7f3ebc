#pragma once
// A character's action: the action type's animation trigger (a player's animator and every
// part animator; a monster's animator only when it has that parameter) and its sound by
// distance at the character. Plays once, then removes itself, so every action push runs it
// anew. The record's degree and speed are not used.
//
//   character.AddBehaviour<ActionBehaviour>({actionRecord});

#include <memory>

#include "engine/Handle.hpp"
#include "network/metadata/ActionType.hpp"
#include "network/records/rpg/ActionData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class CharacterController;

namespace Zelk::Scene::Play::Behaviour {

class ActionBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { ActionData = 0 };

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;

    engine::Handle<CharacterController> characterController;
    std::shared_ptr<Rpg::Network::Data::ActionData> attackActionData;
    std::shared_ptr<Zelk::Network::MetaData::ActionType> actionType;
};

}  // namespace Zelk::Scene::Play::Behaviour
