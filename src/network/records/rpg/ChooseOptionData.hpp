/*
 * Describes one option by text id, number and icon; IAChooseData holds a list of these.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ChooseOptionData {
    std::string textId;
    int32_t optionId = 0;
    int32_t iconType = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ChooseOptionData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("textId", &ChooseOptionData::textId),
                               Field("optionId", &ChooseOptionData::optionId),
                               Field("iconType", &ChooseOptionData::iconType));
    }

    // Converts the raw number on demand without checking it, so iconType keeps what was received
    // and a caller must expect a value that matches no enumerator.
    ChooseIconType IconType() const { return static_cast<ChooseIconType>(iconType); }
};

}  // namespace Rpg::Network::Data
