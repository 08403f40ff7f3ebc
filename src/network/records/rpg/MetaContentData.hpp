#pragma once
// Answer record of an out-of-date meta-data table, and the body of its cache file.

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct MetaContentData : ::ResponseData {
    int32_t version = 0;
    std::string content;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.MetaContentData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("version", &MetaContentData::version),
                               Field("content", &MetaContentData::content));
    }
};

}  // namespace Rpg::Network::Data
