/*
 * Carries the two texts of a registration body, both empty until filled in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// The common part of a registration body.
struct RegisterData : ::ResponseData {
    std::string nickname;
    std::string deviceUniqueKey;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.RegisterData";
    // The quoted name is separate from the C++ member: renaming the member changes only the
    // pointer and leaves the text as it is.
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("nickname", &RegisterData::nickname),
                               Zelk::Network::Field("deviceUniqueKey", &RegisterData::deviceUniqueKey));
    }
};

}  // namespace Quorlo::Network::Data
