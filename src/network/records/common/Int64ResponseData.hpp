/*
 * Wraps a single 64-bit number in a ResponseData record, so that a bare value can be registered
 * like the other answers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// Record of one Int64 value.
struct Int64ResponseData : ::ResponseData {
    // Narrowing this to int32_t loses values above 2147483647.
    int64_t value = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.Int64ResponseData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("value", &Int64ResponseData::value));
    }
};

}  // namespace Quorlo::Network::Data
