#include "network/RecordRegistry.hpp"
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
#include "network/records/rpg/MoveData.hpp"
#include "network/records/rpg/ObjectRoomMemberData.hpp"
#include "network/records/rpg/ObtainFieldItemData.hpp"
#include "network/records/rpg/PartyData.hpp"
#include "network/records/rpg/PartyMemberData.hpp"
#include "network/records/rpg/PartyMemberIdData.hpp"
#include "network/records/rpg/PartyRequestData.hpp"
#include "network/records/rpg/QuestDetailData.hpp"
#include "network/records/rpg/QuestMarkerData.hpp"
#include "network/records/rpg/QuestVarData.hpp"
#include "network/records/rpg/RPGUserData.hpp"
#include "network/records/rpg/SkillCooltimeData.hpp"
#include "network/records/rpg/SkillRequestData.hpp"
#include "network/records/rpg/SkillUseData.hpp"
#include "network/records/rpg/StopData.hpp"
#include "network/records/rpg/TextData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "network/records/zelk/EquipmentLevelupResultData.hpp"
#include "network/records/zelk/EquipmentUpgradeResultData.hpp"
#include "network/records/zelk/UpdateStatData.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"

namespace Zelk::Network {

// Every answer record of the RPG and Zelk families, by the names the answer-code map uses.
void RegisterRpgAndZelkRecords() {
    RegisterRecord<Rpg::Network::Data::ActionData>();
    RegisterRecord<Rpg::Network::Data::AimData>();
    RegisterRecord<Rpg::Network::Data::AttackRoomMemberData>();
    RegisterRecord<Rpg::Network::Data::AttackedData>();
    RegisterRecord<Rpg::Network::Data::DamageData>();
    RegisterRecord<Rpg::Network::Data::ExpGainData>();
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
    RegisterRecord<Rpg::Network::Data::MetaContentData>();
    RegisterRecord<Rpg::Network::Data::MonsterRoomMemberData>();
    RegisterRecord<Rpg::Network::Data::MoveData>();
    RegisterRecord<Rpg::Network::Data::ObjectRoomMemberData>();
    RegisterRecord<Rpg::Network::Data::ObtainFieldItemData>();
    RegisterRecord<Rpg::Network::Data::PartyData>();
    RegisterRecord<Rpg::Network::Data::PartyMemberData>();
    RegisterRecord<Rpg::Network::Data::PartyMemberIdData>();
    RegisterRecord<Rpg::Network::Data::PartyRequestData>();
    RegisterRecord<Rpg::Network::Data::QuestDetailData>();
    RegisterRecord<Rpg::Network::Data::QuestMarkerData>();
    RegisterRecord<Rpg::Network::Data::QuestVarData>();
    RegisterRecord<Rpg::Network::Data::RPGUserData>();
    RegisterRecord<Rpg::Network::Data::SkillCooltimeData>();
    RegisterRecord<Rpg::Network::Data::SkillRequestData>();
    RegisterRecord<Rpg::Network::Data::SkillUseData>();
    RegisterRecord<Rpg::Network::Data::StopData>();
    RegisterRecord<Rpg::Network::Data::TextData>();
    RegisterRecord<Rpg::Network::Data::UpdateAttributeData>();
    RegisterRecord<Zelk::Network::Data::EquipmentLevelupResultData>();
    RegisterRecord<Zelk::Network::Data::EquipmentUpgradeResultData>();
    RegisterRecord<Zelk::UpdateStatData>();
    RegisterRecord<Zelk::Network::Data::WorldmapData>();
    RegisterRecord<Zelk::Network::Data::ZelkItemData>();
    RegisterRecord<Zelk::Network::Data::ZelkLoginData>();
    RegisterRecord<Zelk::Network::Data::ZelkRoomDetailData>();
    RegisterRecord<Zelk::Network::Data::ZelkUserRoomMemberData>();
}

}  // namespace Zelk::Network
