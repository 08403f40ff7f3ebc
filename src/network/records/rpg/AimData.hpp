/*
 * Pairs a player index with an aim angle for one entry of the list answer.
 */
#pragma once
// Answer record: R 100049 AIM (list).

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

// As an element of a list answer it keeps responseCode 0, so the answer's code cannot be read from
// here.
struct AimData : ::ResponseData {
    int32_t playerIndex = 0;
    int32_t aimDegree = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.AimData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("playerIndex", &AimData::playerIndex),
                               Field("aimDegree", &AimData::aimDegree));
    }
};

}  // namespace Rpg::Network::Data
