/*
 * Ties a room member's object to its attack record and reports TYPE_ATTACK as the member's type.
 */
#pragma once
// A projectile or an attack area.

#include <memory>

#include "network/records/rpg/AttackRoomMemberData.hpp"
#include "play/member/RoomMemberController.hpp"

class AttackController : public RoomMemberController {
public:
    std::shared_ptr<Rpg::Network::Data::AttackRoomMemberData> attackRoomMemberData;

    UserType Type() const override { return UserType::TYPE_ATTACK; }
};
