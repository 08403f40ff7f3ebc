/*
 * Gives an optional rectangle an id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/AreaData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct InteractiveAreaData {
    int32_t id = 0;
    // Null until set. Unlike ClientPortalData, this record has no accessor that tests the pointer,
    // so the caller must do so before reading the corners.
    std::shared_ptr<AreaData> area;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.InteractiveAreaData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &InteractiveAreaData::id),
                               Field("area", &InteractiveAreaData::area));
    }
};

}  // namespace Rpg::Network::Data
