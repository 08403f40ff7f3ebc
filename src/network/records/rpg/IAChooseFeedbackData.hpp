/*
 * Adds an option's number to the interaction ids of the feedback base.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/IAFeedbackData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct IAChooseFeedbackData : IAFeedbackData {
    // Corresponds to ChooseOptionData::optionId, which is not tied to the option's place in the
    // list.
    int32_t optionId = 0;

    using Base = IAFeedbackData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IAChooseFeedbackData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("optionId", &IAChooseFeedbackData::optionId));
    }
};

}  // namespace Rpg::Network::Data
