/*
 * Finds a monster's meta-data record by passing its type id to the lookup in ZelkExtension.
 */
#include "network/records/rpg/MonsterRoomMemberData.hpp"

#include "network/metadata/ZelkExtension.hpp"

namespace Rpg::Network::Data {

std::shared_ptr<Zelk::Network::MetaData::MonsterType> MonsterRoomMemberData::MonsterType() const {
    return Zelk::Common::Extension::ZelkExtension::ToMonsterType(monsterTypeId);
}

}  // namespace Rpg::Network::Data
