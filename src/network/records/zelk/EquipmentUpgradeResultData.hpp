/*
 * Groups the cost, success rate and required items of an equipment upgrade in one record, shared
 * by two answer codes with the same layout.
 */
#pragma once
// Answer record: Z 300103 EQUIPMENT_UPGRADE_EXPECT, Z 300104 EQUIPMENT_UPGRADE.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Zelk::Network::Data {

struct EquipmentUpgradeResultData : ::ResponseData {
    int32_t spendMoney = 0;
    float successRate = 0.0f;
    // Integer keys map to integer values, held by value; an empty map is the default, so reading
    // it needs no null check.
    Zelk::Network::OrderedMap<int32_t, int32_t> requireItemMap;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.EquipmentUpgradeResultData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("spendMoney", &EquipmentUpgradeResultData::spendMoney),
                               Field("successRate", &EquipmentUpgradeResultData::successRate),
                               Field("requireItemMap", &EquipmentUpgradeResultData::requireItemMap));
    }
};

}  // namespace Zelk::Network::Data
