#pragma once
// Places an NPC or world object at its spot, loads its model from its meta-data type and its
// name plate, then removes itself. Without a record it stays and does nothing; an unknown
// type or a missing model is logged and means no model (and, for an unknown type, no plate).

#include <memory>

#include "network/metadata/ObjectType.hpp"
#include "network/records/rpg/ObjectRoomMemberData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class ObjectController;

namespace Zelk::Scene::Play::Behaviour {

class LoadObjectModelBehaviour : public Base::ZelkBehaviour {
public:
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;

    ObjectController* objectController = nullptr;  // only during Enter
    std::shared_ptr<Rpg::Network::Data::ObjectRoomMemberData> objectRoomMemberData;
    std::shared_ptr<Zelk::Network::MetaData::ObjectType> objectType;

private:
    void LoadModel();
    void LoadHud();
};

}  // namespace Zelk::Scene::Play::Behaviour
