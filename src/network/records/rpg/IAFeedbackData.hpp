/*
 * Holds the two 64-bit ids that tie feedback to an interaction, under the same names as in IAData.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

// Has no virtual destructor: do not delete a derived feedback record through a plain pointer to
// this base.
struct IAFeedbackData {
    int64_t interactionSessionId = 0;
    int64_t interactionId = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IAFeedbackData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("interactionSessionId", &IAFeedbackData::interactionSessionId),
                               Field("interactionId", &IAFeedbackData::interactionId));
    }
};

}  // namespace Rpg::Network::Data
