/*
 * Holds one piece of speech with its speaker, its kind and an emotion code, as a record without a
 * parent.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct MessageData {
    std::string text;
    int32_t speakerObjectTypeId = 0;
    // Value-initialised to 0, which is PLAYER, so a default record reads as spoken by a player.
    SpeakerType speakerType{};
    MessageType messageType{};
    // Emotion is a scoped enum, so comparing this integer with one of its values takes an explicit
    // cast.
    int32_t emotion = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.MessageData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("text", &MessageData::text),
                               Field("speakerObjectTypeId", &MessageData::speakerObjectTypeId),
                               Field("speakerType", &MessageData::speakerType),
                               Field("messageType", &MessageData::messageType),
                               Field("emotion", &MessageData::emotion));
    }
};

}  // namespace Rpg::Network::Data
