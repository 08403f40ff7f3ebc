/*
 * Extends the interaction record with a list of jammers.
 */
#pragma once
// Answer record: R 100404 IA_TELEPORT_JAMMER.

#include <cstdint>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/IAData.hpp"
#include "network/records/rpg/JammerData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct IATeleportJammerData : IAData {
    // Held by value: a pointer or reference to an element stops being valid once the vector
    // reallocates.
    std::vector<JammerData> jammers;

    using Base = IAData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IATeleportJammerData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("jammers", &IATeleportJammerData::jammers));
    }
};

}  // namespace Rpg::Network::Data
