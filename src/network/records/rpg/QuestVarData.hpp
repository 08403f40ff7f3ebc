/*
 * Carries one quest variable as a quest id, a variable id and a value.
 */
#pragma once
// Answer record: R 100036 UPDATE_QUEST_VAR.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct QuestVarData : ::ResponseData {
    int32_t questId = 0;
    int32_t varId = 0;
    // varId and value have the same types as a key and value of QuestDetailData::vars, so they fit
    // that map without conversion.
    int32_t value = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.QuestVarData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("questId", &QuestVarData::questId),
                               Field("varId", &QuestVarData::varId),
                               Field("value", &QuestVarData::value));
    }
};

}  // namespace Rpg::Network::Data
