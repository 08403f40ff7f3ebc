#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/AreaData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ClientPortalData {
    int32_t portalLevel = 0;
    std::shared_ptr<AreaData> area;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ClientPortalData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("portalLevel", &ClientPortalData::portalLevel),
                               Field("area", &ClientPortalData::area));
    }
};

}  // namespace Rpg::Network::Data
