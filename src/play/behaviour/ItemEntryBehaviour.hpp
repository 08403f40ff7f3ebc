#pragma once
// A dropped item's flight from the monster that dropped it to its spot (0.5 s, the tweens'
// default ease). The tween is bound to the item and keyed by it, so the item's pick-up flight
// can end it; the behaviour removes itself at once.

#include <memory>

#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class ItemEntryBehaviour : public Base::ZelkBehaviour {
public:
    static constexpr double kFlightSeconds = 0.5;
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
};

}  // namespace Zelk::Scene::Play::Behaviour
