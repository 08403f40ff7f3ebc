/*
 * Carries one action in the room: who acts, in which direction, which action it is and at what
 * speed.
 */
#pragma once
// Answer record: R 100007 ACTION.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ActionData : ::ResponseData {
    int32_t gameIndex = 0;
    int32_t degree = 0;
    int32_t actionTypeId = 0;
    // The only float among int32_t members. It starts at 0, so a record built without a speed does
    // not mean normal speed.
    float actionSpeed = 0.0f;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ActionData";
    // Static, so the layout can be read without an object; the values are reached by applying the
    // member pointers to a record.
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &ActionData::gameIndex),
                               Field("degree", &ActionData::degree),
                               Field("actionTypeId", &ActionData::actionTypeId),
                               Field("actionSpeed", &ActionData::actionSpeed));
    }
};

}  // namespace Rpg::Network::Data
