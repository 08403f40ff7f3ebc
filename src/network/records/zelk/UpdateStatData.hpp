/*
 * Carries one stat code and its new value; two answer codes share this layout.
 */
#pragma once
// Answer record: R 100060 UPDATE_BASE_STAT (list), R 100063 UPDATE_CURRENT_STAT (list).

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/zelk/ZelkEnums.hpp"

namespace Zelk {

using Zelk::Network::Field;

struct UpdateStatData : ::ResponseData {
    // Value-initialised to 0, which is UNIT, so a default record does name a stat.
    Zelk::Network::Data::ZelkUserStat stat{};
    int32_t attributeValue = 0;

    using Base = ::ResponseData;
    // The struct sits directly in Zelk, and this name matches that.
    static constexpr std::string_view TypeName = "Zelk.UpdateStatData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("stat", &UpdateStatData::stat),
                               Field("attributeValue", &UpdateStatData::attributeValue));
    }
};

}  // namespace Zelk
