/*
 * Reports experience gained by the game object that gameIndex names.
 */
#pragma once
// Answer record: R 100038 GAIN_USER_EXP.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ExpGainData : ::ResponseData {
    int32_t gameIndex = 0;
    // Holds a gain, while ExpGuageData carries accumulated values, so the two must not be assigned
    // to each other.
    int32_t gainExp = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ExpGainData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &ExpGainData::gameIndex),
                               Field("gainExp", &ExpGainData::gainExp));
    }
};

}  // namespace Rpg::Network::Data
