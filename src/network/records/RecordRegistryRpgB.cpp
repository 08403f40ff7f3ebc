// Registers the answer records of the RPG family, M to U, by the names the answer-code map uses.

#include "network/RecordRegistry.hpp"
#include "network/records/RecordRegistryParts.hpp"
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

namespace Zelk::Network::Detail {

// Runs second, between RegisterRpgRecordsA and RegisterZelkRecords. It continues the same sorted
// list from MoveData on, so a name that sorts before MoveData belongs in the first part. As there,
// each type needs both its include and its line.
void RegisterRpgRecordsB() {
    RegisterRecord<Rpg::Network::Data::MoveData>();
    RegisterRecord<Rpg::Network::Data::ObjectRoomMemberData>();
    RegisterRecord<Rpg::Network::Data::ObtainFieldItemData>();
    RegisterRecord<Rpg::Network::Data::PartyData>();
    RegisterRecord<Rpg::Network::Data::PartyMemberData>();
    RegisterRecord<Rpg::Network::Data::PartyMemberIdData>();
    RegisterRecord<Rpg::Network::Data::PartyRequestData>();
    // The record whose quest id ZelkExtension::ToQuestType looks up. Its vars also supply the
    // numbers for GetQuestVar calls in quest texts.
    RegisterRecord<Rpg::Network::Data::QuestDetailData>();
    RegisterRecord<Rpg::Network::Data::QuestMarkerData>();
    RegisterRecord<Rpg::Network::Data::QuestVarData>();
    RegisterRecord<Rpg::Network::Data::RPGUserData>();
    RegisterRecord<Rpg::Network::Data::SkillCooltimeData>();
    RegisterRecord<Rpg::Network::Data::SkillRequestData>();
    RegisterRecord<Rpg::Network::Data::SkillUseData>();
    RegisterRecord<Rpg::Network::Data::StopData>();
    // UserDataLink asks for and observes answers of exactly this type, with the template argument
    // spelled the same way; a change of the record type has to be made in both places.
    RegisterRecord<Rpg::Network::Data::TextData>();
    RegisterRecord<Rpg::Network::Data::UpdateAttributeData>();
}

}  // namespace Zelk::Network::Detail
