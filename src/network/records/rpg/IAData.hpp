/*
 * Serves as the shared head of interaction answers: it names the target and the interaction, and
 * derived records add their own content.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct IAData : ::ResponseData {
    // Ranges from 0 to 255. Standard streams print a uint8_t as a character, so cast it to int
    // when logging.
    uint8_t targetType = 0;
    int32_t targetId = 0;
    int64_t interactionSessionId = 0;
    int64_t interactionId = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IAData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("targetType", &IAData::targetType),
                               Field("targetId", &IAData::targetId),
                               Field("interactionSessionId", &IAData::interactionSessionId),
                               Field("interactionId", &IAData::interactionId));
    }
};

}  // namespace Rpg::Network::Data
