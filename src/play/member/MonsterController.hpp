/*
 * Tags a character as a monster through Type() and holds its shared room record, which may be
 * empty.
 */
#pragma once

#include <memory>

#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "play/member/CharacterController.hpp"

class MonsterController : public CharacterController {
public:
    std::shared_ptr<Rpg::Network::Data::MonsterRoomMemberData> monsterRoomMemberData;

    UserType Type() const override { return UserType::TYPE_MONSTER; }
};
