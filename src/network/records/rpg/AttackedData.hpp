/*
 * Reports a hit by naming the attack, its type and the object that was hit.
 */
#pragma once
// Answer record: R 100008 ATTACKED.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct AttackedData : ::ResponseData {
    // Easily confused with attackedGameIndex: this is the attacking side, the other is the side
    // that was hit. Both are int32_t, so swapping them still compiles.
    int32_t attackGameIndex = 0;
    int32_t attackTypeId = 0;
    int32_t attackedGameIndex = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.AttackedData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("attackGameIndex", &AttackedData::attackGameIndex),
                               Field("attackTypeId", &AttackedData::attackTypeId),
                               Field("attackedGameIndex", &AttackedData::attackedGameIndex));
    }
};

}  // namespace Rpg::Network::Data
