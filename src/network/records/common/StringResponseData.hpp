#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// Record of one text: a toast text pushed by the server, the phone-unauthenticated notice.
struct StringResponseData : ::ResponseData {
    std::string context;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.StringResponseData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("context", &StringResponseData::context));
    }
};

}  // namespace Quorlo::Network::Data
