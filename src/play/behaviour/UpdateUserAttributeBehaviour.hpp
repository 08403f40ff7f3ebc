#pragma once
// Applies a player's attribute pushes to its room record: hp, maximum hp and the weapon page
// (which rebuilds the model), then its plate's HP fill.
//
//   user.AddBehaviour<UpdateUserAttributeBehaviour>();                 // at spawn
//   user.RefreshBehaviour<UpdateUserAttributeBehaviour>({attribute});  // each list entry

#include "engine/Handle.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class UserController;

namespace Zelk::Scene::Play::Behaviour {

class UpdateUserAttributeBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { UpdateAttributeData = 0 };
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Refresh(const Base::BehaviourData& data) override;

    engine::Handle<UserController> userController;
    int updates = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
