/*
 * Pairs a game index with a quest marker status, one record per list entry.
 */
#pragma once
// Answer record: R 100037 UPDATE_QUEST_MARKER (list).

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct QuestMarkerData : ::ResponseData {
    int32_t gameIndex = 0;
    // Starts as STATUS_NOTHING (0). Don't cast between this and QuestDetailStatus: 2 means
    // progress here but finished there.
    QuestMarkerStatus status{};

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.QuestMarkerData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &QuestMarkerData::gameIndex),
                               Field("status", &QuestMarkerData::status));
    }
};

}  // namespace Rpg::Network::Data
