/*
 * Holds a player's stop position as scaled integers and converts it to a world vector on request,
 * leaving the stored integers unchanged.
 */
#pragma once
// Answer record: R 100026 STOP (list).

#include <cstdint>
#include <tuple>

#include "engine/Math.hpp"
#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct StopData : ::ResponseData {
    int32_t playerIndex = 0;
    int32_t baseX = 0;
    int32_t baseZ = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.StopData";
    // Lists the raw integers, so BaseVector's scaling never touches what the field table exposes.
    // For example, baseX 25000 and baseZ -5000 give {2.5, -0.5, 0}: baseZ becomes the vector's y.
    static constexpr auto Fields() {
        return std::make_tuple(Field("playerIndex", &StopData::playerIndex),
                               Field("baseX", &StopData::baseX),
                               Field("baseZ", &StopData::baseZ));
    }

    // The stop position in world units.
    engine::Vector3 BaseVector() const { return {baseX / 10000.0f, baseZ / 10000.0f, 0.0f}; }
};

}  // namespace Rpg::Network::Data
