/*
 * Extends the rpg portal record with the theme of the map it leads to.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/ClientPortalData.hpp"

namespace Zelk::Network::Data {

struct ZelkClientPortalData : Rpg::Network::Data::ClientPortalData {
    int32_t targetMapTheme = 0;

    using Base = Rpg::Network::Data::ClientPortalData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.ZelkClientPortalData";
    // Holds the added member alone; the inherited portal fields are reached through Base.
    static constexpr auto Fields() {
        return std::make_tuple(Field("targetMapTheme", &ZelkClientPortalData::targetMapTheme));
    }
};

}  // namespace Zelk::Network::Data
