/*
 * Plain record of three integers, tied to a map by mapId and listed by name in Fields().
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

// Has no parent, which Base = void states; its values start at zero.
struct JammerData {
    int32_t jammerId = 0;
    int32_t mapId = 0;
    int32_t cost = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.JammerData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("jammerId", &JammerData::jammerId),
                               Field("mapId", &JammerData::mapId),
                               Field("cost", &JammerData::cost));
    }
};

}  // namespace Rpg::Network::Data
