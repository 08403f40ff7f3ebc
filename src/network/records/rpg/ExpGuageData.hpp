/*
 * Carries a level with three accumulated experience values, enough to place the current one
 * between a start and a goal.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ExpGuageData : ::ResponseData {
    int32_t level = 0;
    // With the defaults, goalAccExp minus startAccExp is 0, so code that divides by that span must
    // handle zero first.
    int32_t startAccExp = 0;
    int32_t accExp = 0;
    int32_t goalAccExp = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ExpGuageData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("level", &ExpGuageData::level),
                               Field("startAccExp", &ExpGuageData::startAccExp),
                               Field("accExp", &ExpGuageData::accExp),
                               Field("goalAccExp", &ExpGuageData::goalAccExp));
    }
};

}  // namespace Rpg::Network::Data
