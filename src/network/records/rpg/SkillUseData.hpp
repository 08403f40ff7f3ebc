/*
 * Describes a skill use as an answer record: the data sits in plain members, and Fields() pairs a
 * name with a pointer to each member this struct adds.
 */
#pragma once
// Answer record: R 100020 SKILL_USE.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct SkillUseData : ::ResponseData {
    int32_t gameIndex = 0;
    int32_t skillTypeId = 0;
    int64_t skillActionId = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.SkillUseData";
    // What ResponseData holds is absent from this tuple; Base is the route to it.
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &SkillUseData::gameIndex),
                               Field("skillTypeId", &SkillUseData::skillTypeId),
                               Field("skillActionId", &SkillUseData::skillActionId));
    }
};

}  // namespace Rpg::Network::Data
