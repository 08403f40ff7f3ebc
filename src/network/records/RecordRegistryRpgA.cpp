// Registers the answer records of the RPG family, A to M, by the names the answer-code map uses.

#include "network/RecordRegistry.hpp"
#include "network/records/RecordRegistryParts.hpp"
#include "network/records/rpg/ActionData.hpp"
#include "network/records/rpg/AimData.hpp"
#include "network/records/rpg/AttackRoomMemberData.hpp"
#include "network/records/rpg/AttackedData.hpp"
#include "network/records/rpg/DamageData.hpp"
#include "network/records/rpg/ExpGainData.hpp"
#include "network/records/rpg/FriendChatMQData.hpp"
#include "network/records/rpg/GameOverData.hpp"
#include "network/records/rpg/IAChooseData.hpp"
#include "network/records/rpg/IADialogData.hpp"
#include "network/records/rpg/IAShopData.hpp"
#include "network/records/rpg/IATeleportJammerData.hpp"
#include "network/records/rpg/ItemAmountData.hpp"
#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "network/records/rpg/ItemUseData.hpp"
#include "network/records/rpg/LevelUpData.hpp"
#include "network/records/rpg/MetaContentData.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"

namespace Zelk::Network::Detail {

// Runs first of the three parts called by RegisterRpgAndZelkRecords. Each line instantiates
// RegisterRecord for one type, so the type's header has to be included above. A new record takes
// one include and one line, in this function or in RegisterRpgRecordsB; without the line this
// function does not register it.
void RegisterRpgRecordsA() {
    RegisterRecord<Rpg::Network::Data::ActionData>();
    RegisterRecord<Rpg::Network::Data::AimData>();
    // The list is sorted by character code, capitals before small letters, so AttackRoomMemberData
    // comes ahead of AttackedData.
    RegisterRecord<Rpg::Network::Data::AttackRoomMemberData>();
    RegisterRecord<Rpg::Network::Data::AttackedData>();
    RegisterRecord<Rpg::Network::Data::DamageData>();
    RegisterRecord<Rpg::Network::Data::ExpGainData>();
    // A different type from FriendChatData, which RegisterCommonRecords registers.
    RegisterRecord<Rpg::Network::Data::FriendChatMQData>();
    RegisterRecord<Rpg::Network::Data::GameOverData>();
    RegisterRecord<Rpg::Network::Data::IAChooseData>();
    RegisterRecord<Rpg::Network::Data::IADialogData>();
    RegisterRecord<Rpg::Network::Data::IAShopData>();
    RegisterRecord<Rpg::Network::Data::IATeleportJammerData>();
    RegisterRecord<Rpg::Network::Data::ItemAmountData>();
    RegisterRecord<Rpg::Network::Data::ItemRoomMemberData>();
    RegisterRecord<Rpg::Network::Data::ItemUseData>();
    RegisterRecord<Rpg::Network::Data::LevelUpData>();
    // ResourceLoader reads and writes its cache files as this record.
    RegisterRecord<Rpg::Network::Data::MetaContentData>();
    // The family is split inside the letter M: names up to this one belong here, and MoveData
    // opens the list in RegisterRpgRecordsB.
    RegisterRecord<Rpg::Network::Data::MonsterRoomMemberData>();
}

}  // namespace Zelk::Network::Detail
