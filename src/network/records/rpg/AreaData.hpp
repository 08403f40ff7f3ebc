/*
 * Describes a rectangle by two corner points. It is nested in other records and has no
 * ResponseData base, hence no responseCode.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct AreaData {
    // ClientPortalData::Position() treats these values as ten-thousandths of a world unit: 25000
    // is 2.5 units.
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t endX = 0;
    int32_t endY = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.AreaData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("startX", &AreaData::startX),
                               Field("startY", &AreaData::startY),
                               Field("endX", &AreaData::endX),
                               Field("endY", &AreaData::endY));
    }
};

}  // namespace Rpg::Network::Data
