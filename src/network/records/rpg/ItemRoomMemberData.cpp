/*
 * Resolves an item member's itemTypeId to its metadata type through ZelkExtension, asking anew on
 * each call.
 */
#include "network/records/rpg/ItemRoomMemberData.hpp"

#include "network/metadata/ZelkExtension.hpp"

namespace Rpg::Network::Data {

std::shared_ptr<Zelk::Network::MetaData::ItemType> ItemRoomMemberData::ItemType() const {
    return Zelk::Common::Extension::ZelkExtension::ToItemType(itemTypeId);
}

}  // namespace Rpg::Network::Data
