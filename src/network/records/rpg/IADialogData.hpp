/*
 * Extends the interaction record with dialog messages and the state that goes with them.
 */
#pragma once
// Answer record: R 100401 IA_DIALOG. Starts with an empty message list.

#include <cstdint>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/IAData.hpp"
#include "network/records/rpg/MessageData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct IADialogData : IAData {
    std::vector<MessageData> messages;
    bool pending = false;
    // Separate from the inherited targetId; nothing here ties one to the other.
    int32_t gameIndex = 0;
    // IAChooseData has a member of this name too, but IAData does not, so code holding only an
    // IAData must find the derived type first.
    bool preventTerminate = false;

    using Base = IAData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IADialogData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("messages", &IADialogData::messages),
                               Field("pending", &IADialogData::pending),
                               Field("gameIndex", &IADialogData::gameIndex),
                               Field("preventTerminate", &IADialogData::preventTerminate));
    }
};

}  // namespace Rpg::Network::Data
