#pragma once
// Answer record: R 100034 OBTAIN_FIELD_ITEM.

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ObtainFieldItemData : ::ResponseData {
    int32_t userGameIndex = 0;
    int32_t itemGameIndex = 0;
    int32_t amount = 0;

    // The play scene's world object of the dropped item; nothing fills it, not on the wire.
    std::shared_ptr<void> itemController;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ObtainFieldItemData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("userGameIndex", &ObtainFieldItemData::userGameIndex),
                               Field("itemGameIndex", &ObtainFieldItemData::itemGameIndex),
                               Field("amount", &ObtainFieldItemData::amount));
    }
};

}  // namespace Rpg::Network::Data
