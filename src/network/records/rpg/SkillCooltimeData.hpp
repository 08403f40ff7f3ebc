/*
 * Pairs a skill type id with the length of its cooldown.
 */
#pragma once
// Answer record: R 100035 SKILL_COOLTIME.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct SkillCooltimeData : ::ResponseData {
    int32_t skillTypeId = 0;
    // A whole number of milliseconds: 1500 is 1.5 seconds, but dividing by the integer 1000 gives
    // 1, so use a float divisor to keep the fraction.
    int32_t cooltimeMillis = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.SkillCooltimeData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("skillTypeId", &SkillCooltimeData::skillTypeId),
                               Field("cooltimeMillis", &SkillCooltimeData::cooltimeMillis));
    }
};

}  // namespace Rpg::Network::Data
