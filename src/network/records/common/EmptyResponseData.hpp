#pragma once

#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// The record of an answer without content, and of every answer whose code the
// answer-code map does not know. Bytes in its body are ignored.
struct EmptyResponseData : ResponseData {
    using Base = ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.EmptyResponseData";
    static constexpr auto Fields() { return std::make_tuple(); }
};

}  // namespace Quorlo::Network::Data
