#pragma once
// Answer record: R 100025 MOVE (list).

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct MoveData : ::ResponseData {
    int32_t playerIndex = 0;
    int32_t baseX = 0;
    int32_t baseZ = 0;
    int32_t moveX = 0;
    int32_t moveZ = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.MoveData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("playerIndex", &MoveData::playerIndex),
                               Field("baseX", &MoveData::baseX),
                               Field("baseZ", &MoveData::baseZ),
                               Field("moveX", &MoveData::moveX),
                               Field("moveZ", &MoveData::moveZ));
    }
};

}  // namespace Rpg::Network::Data
