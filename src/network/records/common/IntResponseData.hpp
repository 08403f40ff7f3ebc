/*
 * Carries a single 32-bit number as an answer body. Fields() lists that number alone; the
 * inherited responseCode stays out of the tuple because it is not on the wire.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// Record of one Int32 value.
struct IntResponseData : ::ResponseData {
    int32_t value = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.IntResponseData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("value", &IntResponseData::value));
    }
};

}  // namespace Quorlo::Network::Data
