/*
 * Groups the target values of a cast: an object, a point, a direction and a radius. It has no
 * ResponseData base, so it carries no responseCode.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct CastParamData {
    // Nothing in the record says which of its values are in use; an unset one reads 0, the same as
    // a real 0.
    int32_t targetGameIndex = 0;
    int32_t targetX = 0;
    int32_t targetZ = 0;
    int32_t targetDegree = 0;
    int32_t degreeRadius = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.CastParamData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("targetGameIndex", &CastParamData::targetGameIndex),
                               Field("targetX", &CastParamData::targetX),
                               Field("targetZ", &CastParamData::targetZ),
                               Field("targetDegree", &CastParamData::targetDegree),
                               Field("degreeRadius", &CastParamData::degreeRadius));
    }
};

}  // namespace Rpg::Network::Data
