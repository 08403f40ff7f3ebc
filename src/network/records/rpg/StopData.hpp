#pragma once
// Answer record: R 100026 STOP (list).

#include <cstdint>
#include <tuple>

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
    static constexpr auto Fields() {
        return std::make_tuple(Field("playerIndex", &StopData::playerIndex),
                               Field("baseX", &StopData::baseX),
                               Field("baseZ", &StopData::baseZ));
    }
};

}  // namespace Rpg::Network::Data
