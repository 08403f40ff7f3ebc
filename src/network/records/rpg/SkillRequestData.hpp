#pragma once
// Skill use request (100006) and the skill-failure answer R 100019 SKILL_FAIL.
// It derives from no record base, so it carries no answer code.

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/CastParamData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct SkillRequestData {
    int32_t skillTypeId = 0;
    std::shared_ptr<CastParamData> castParamData;
    int64_t skillRequestId = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.SkillRequestData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("skillTypeId", &SkillRequestData::skillTypeId),
                               Field("castParamData", &SkillRequestData::castParamData),
                               Field("skillRequestId", &SkillRequestData::skillRequestId));
    }
};

}  // namespace Rpg::Network::Data
