/*
 * Plain data record whose Fields() list ties each member to the JSON property that fills it. The
 * meta-data reader creates a default record and walks that list, so a member left out of Fields()
 * is not read, and a property missing from the JSON leaves the initialiser given here in place.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "network/codec/Fields.hpp"

namespace Zelk::Network::MetaData {

// One entry of the action table.
struct ActionType {
    int32_t id = 0;
    int32_t preDelayMillis = 0;
    int32_t postDelayMillis = 0;
    bool defaultAttack = false;
    std::string actionSound;
    std::string actionAnimation;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.ActionType";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &ActionType::id),
                               Field("preDelayMillis", &ActionType::preDelayMillis),
                               Field("postDelayMillis", &ActionType::postDelayMillis),
                               Field("defaultAttack", &ActionType::defaultAttack),
                               Field("actionSound", &ActionType::actionSound),
                               Field("actionAnimation", &ActionType::actionAnimation));
    }
};

}  // namespace Zelk::Network::MetaData
