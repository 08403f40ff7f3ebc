#pragma once
// Builds a player's model from its equipment and its name plate once; Refresh rebuilds the
// model after an equipment update (the name plate stays).
//
//   member.AddBehaviour<LoadUserModelBehaviour>({base});      // Enter: model and name plate
//   member.RefreshBehaviour<LoadUserModelBehaviour>({user});  // after 100006

#include <memory>

#include "network/codec/OrderedMap.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class UserController;

namespace Zelk::Scene::Play::Behaviour {

class LoadUserModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { InitialPosition = 0 };
    using Equipments = Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData>;

    // `root` must be a UserController; without a record (the render-texture use) nothing happens.
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    // Position 0: the UserController whose record was updated.
    void Refresh(const Base::BehaviourData& data) override;

    void RefreshModel();
    void LoadModel(const Equipments& equipments, int weaponIndex);
    void LoadHud();

    UserController* userController = nullptr;
    std::shared_ptr<Zelk::Network::Data::ZelkUserRoomMemberData> roomMemberData;
    int builds = 0;  // models built (for tests and overlays)
};

}  // namespace Zelk::Scene::Play::Behaviour
