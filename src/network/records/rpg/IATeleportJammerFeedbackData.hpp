/*
 * Adds a jammer's number to the interaction ids of the feedback base.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/IAFeedbackData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct IATeleportJammerFeedbackData : IAFeedbackData {
    // Starts at 0 with no flag for an unset choice, so fill it in before sending.
    int32_t jammerId = 0;

    using Base = IAFeedbackData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IATeleportJammerFeedbackData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("jammerId", &IATeleportJammerFeedbackData::jammerId));
    }
};

}  // namespace Rpg::Network::Data
