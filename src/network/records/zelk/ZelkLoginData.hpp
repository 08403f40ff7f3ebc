#pragma once
// Answer record: Q 9 USERINFO, Q 10003 COMMON_LOGIN_SUCCESS, Q 10004 COMMON_REGISTRATION_SUCCESS.

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/QuestDetailData.hpp"
#include "network/records/rpg/RPGLoginData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Zelk::Network::Data {

struct ZelkLoginData : Rpg::Network::Data::RPGLoginData {
    std::vector<int32_t> usableSkillList;
    int32_t equipWeaponIndex = 0;
    int32_t water = 0;
    int32_t maxWater = 0;

    // The started quests by quest id, kept by the session; not on the wire.
    Zelk::Network::OrderedMap<int32_t, std::shared_ptr<Rpg::Network::Data::QuestDetailData>> startedQuestDetailDatas;
    // Counter behind generateSkillRequestId; not on the wire.
    int64_t skillActionId = 0;

    using Base = Rpg::Network::Data::RPGLoginData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.ZelkLoginData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("usableSkillList", &ZelkLoginData::usableSkillList),
                               Field("equipWeaponIndex", &ZelkLoginData::equipWeaponIndex),
                               Field("water", &ZelkLoginData::water),
                               Field("maxWater", &ZelkLoginData::maxWater));
    }

    bool IsEquipped(int64_t itemId) const;
    // The next skill request id: 1 for the first call on a new login record.
    int64_t generateSkillRequestId() { return ++skillActionId; }
    // The item in the slot of the current weapon page, or nothing when that slot is empty.
    const ZelkItemData* EquippedWeapon() const;
};

}  // namespace Zelk::Network::Data
