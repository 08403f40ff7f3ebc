/*
 * Reports one attribute's new value for one game index; the attribute is a typed code, while the
 * value is a plain integer whatever the code says.
 */
#pragma once
// Answer record: R 100004 UPDATE_ATTRIBUTE (list).

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/zelk/ZelkEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct UpdateAttributeData : ::ResponseData {
    int32_t gameIndex = 0;
    // Empty braces give 0, which no ZelkUserAttribute enumerator uses, so a default record names
    // no attribute.
    Zelk::Network::Data::ZelkUserAttribute attributeCode{};
    int32_t attributeValue = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.UpdateAttributeData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &UpdateAttributeData::gameIndex),
                               Field("attributeCode", &UpdateAttributeData::attributeCode),
                               Field("attributeValue", &UpdateAttributeData::attributeValue));
    }
};

}  // namespace Rpg::Network::Data
