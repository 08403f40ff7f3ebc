/*
 * Ties a portal level to an optional area and derives a position from that area.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/Math.hpp"
#include "network/codec/Fields.hpp"
#include "network/records/rpg/AreaData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ClientPortalData {
    int32_t portalLevel = 0;
    std::shared_ptr<AreaData> area;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ClientPortalData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("portalLevel", &ClientPortalData::portalLevel),
                               Field("area", &ClientPortalData::area));
    }

    // The centre of the area in whole world units, each coordinate truncated toward zero.
    engine::Vector3 Position() const {
        // Without an area the result is a default vector; test area first if the difference
        // matters.
        if (!area) return {};
        // Dividing the sum by 20000 halves it and scales it by 10000 in one step. It happens on
        // integers before the cast: 10000 and 40000 give 50000 / 20000 = 2, not 2.5.
        return {static_cast<float>((area->startX + area->endX) / 20000), static_cast<float>((area->startY + area->endY) / 20000),
                0.0f};
    }
};

}  // namespace Rpg::Network::Data
