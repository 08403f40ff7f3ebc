#pragma once
// Places a monster where it starts and loads its model from its meta-data type, then removes
// itself. A type or model that cannot be found is logged and means no model.
//
//   monster.AddBehaviour<LoadMonsterModelBehaviour>({glm::vec3(x, y, 0)});

#include <memory>

#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class MonsterController;

namespace Zelk::Scene::Play::Behaviour {

class LoadMonsterModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { InitialPosition = 0 };
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;

    MonsterController* monsterController = nullptr;  // only during Enter
    std::shared_ptr<Rpg::Network::Data::MonsterRoomMemberData> monsterData;
};

}  // namespace Zelk::Scene::Play::Behaviour
