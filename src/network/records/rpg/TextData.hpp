/*
 * Carries a text and its id as two strings on top of the common answer data, with a static field
 * table naming both.
 */
#pragma once
// Answer record: R 100600 TEXT.

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct TextData : ::ResponseData {
    std::string textId;
    std::string text;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.TextData";
    // A member missing from this tuple is invisible to code that walks the table.
    static constexpr auto Fields() {
        return std::make_tuple(Field("textId", &TextData::textId),
                               Field("text", &TextData::text));
    }
};

}  // namespace Rpg::Network::Data
