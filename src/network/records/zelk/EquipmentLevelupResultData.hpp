/*
 * Groups the money, experience and item of an equipment level-up in one record, which serves two
 * answer codes with the same layout.
 */
#pragma once
// Answer record: Z 300101 EQUIPMENT_LEVELUP_SUCCESS, Z 300102 EQUIPMENT_LEVELUP_EXPECT.

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Zelk::Network::Data {

struct EquipmentLevelupResultData : ::ResponseData {
    int32_t spendMoney = 0;
    int32_t obtainExp = 0;
    // Null in a default record, so check it before use. Copying this record copies the pointer,
    // and both copies then refer to the same item.
    std::shared_ptr<ZelkItemData> resultItem;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.EquipmentLevelupResultData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("spendMoney", &EquipmentLevelupResultData::spendMoney),
                               Field("obtainExp", &EquipmentLevelupResultData::obtainExp),
                               Field("resultItem", &EquipmentLevelupResultData::resultItem));
    }
};

}  // namespace Zelk::Network::Data
