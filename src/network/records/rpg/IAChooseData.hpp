/*
 * Extends the interaction record with a list of options to choose from; IAChooseFeedbackData
 * carries an optionId of the same type as theirs.
 */
#pragma once
// Answer record: R 100402 IA_CHOOSE.

#include <cstdint>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/ChooseOptionData.hpp"
#include "network/records/rpg/IAData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct IAChooseData : IAData {
    std::vector<ChooseOptionData> options;
    bool preventTerminate = false;

    using Base = IAData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IAChooseData";
    // The target and interaction ids are absent because IAData lists them already.
    static constexpr auto Fields() {
        return std::make_tuple(Field("options", &IAChooseData::options),
                               Field("preventTerminate", &IAChooseData::preventTerminate));
    }
};

}  // namespace Rpg::Network::Data
