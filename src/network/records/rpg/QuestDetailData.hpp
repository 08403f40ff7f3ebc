/*
 * Holds the state of one quest: its id, a status and an integer map of variables, used for single
 * answers and for lists alike.
 */
#pragma once
// Answer record: R 101100 QUEST_DETAIL_LIST (list), R 101101 QUEST_START, R 101103 QUEST_FINISHED_LIST (list).

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct QuestDetailData : ::ResponseData {
    int32_t questId = 0;
    // Value-initialised to 0, which is neither STATUS_STARTED (1) nor STATUS_FINISHED (2), so a
    // switch over it has to allow for an unset status.
    QuestDetailStatus status{};
    Zelk::Network::OrderedMap<int32_t, int32_t> vars;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.QuestDetailData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("questId", &QuestDetailData::questId),
                               Field("status", &QuestDetailData::status),
                               Field("vars", &QuestDetailData::vars));
    }
};

}  // namespace Rpg::Network::Data
