// Registers the answer records of the Zelk family, by the names the answer-code map uses.

#include "network/RecordRegistry.hpp"
#include "network/records/RecordRegistryParts.hpp"
#include "network/records/zelk/EquipmentLevelupResultData.hpp"
#include "network/records/zelk/EquipmentUpgradeResultData.hpp"
#include "network/records/zelk/UpdateStatData.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"

namespace Zelk::Network::Detail {

// Runs last of the three parts. The types here are listed by their short names, whatever namespace
// they live in.
void RegisterZelkRecords() {
    RegisterRecord<Zelk::Network::Data::EquipmentLevelupResultData>();
    RegisterRecord<Zelk::Network::Data::EquipmentUpgradeResultData>();
    // Declared directly in Zelk, not in Zelk::Network::Data like the others in this list, so the
    // shorter qualification is needed.
    RegisterRecord<Zelk::UpdateStatData>();
    RegisterRecord<Zelk::Network::Data::WorldmapData>();
    RegisterRecord<Zelk::Network::Data::ZelkItemData>();
    // The type the session source of ZelkExtension returns; its startedQuestDetailDatas is
    // searched for quest variables.
    RegisterRecord<Zelk::Network::Data::ZelkLoginData>();
    RegisterRecord<Zelk::Network::Data::ZelkRoomDetailData>();
    RegisterRecord<Zelk::Network::Data::ZelkUserRoomMemberData>();
}

}  // namespace Zelk::Network::Detail
