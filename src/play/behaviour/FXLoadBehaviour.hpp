#pragma once
// Spawns a user's or monster's character effects: under the room-member root at the member
// (movement dust at a player's foot; the pick-up effect under the player's FXPivot, following
// it), mirrored when the member faces left. Nothing keeps an effect: each ends by itself.
//
//   if (auto fx = member.GetBehaviour<FXLoadBehaviour>()) fx->InstantiateFX(CharacterFXPath::FX_PRF_C_LevelUp);

#include "app/play/CharacterFXPath.hpp"
#include "engine/Handle.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class RoomMemberController;

namespace engine {
class GameObject;
}

namespace Zelk::Scene::Play::Behaviour {

class FXLoadBehaviour : public Base::ZelkBehaviour {
public:
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    // The effect spawned (null when its template or the member is missing).
    engine::GameObject* InstantiateFX(CharacterFXPath path);

    engine::Handle<RoomMemberController> characterController;
    CharacterFXPath lastPath{};
    int instantiated = 0;  // effects asked for
};

}  // namespace Zelk::Scene::Play::Behaviour
