/*
 * Carries the answer to an item use as two integers on top of ResponseData, listed by name in
 * Fields().
 */
#pragma once
// Answer record: R 100048 ITEM_USE.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ItemUseData : ::ResponseData {
    int32_t gameIndex = 0;
    int32_t itemTypeId = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ItemUseData";
    // Holds just the two members declared here; the parent type is named separately by Base.
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &ItemUseData::gameIndex),
                               Field("itemTypeId", &ItemUseData::itemTypeId));
    }
};

}  // namespace Rpg::Network::Data
