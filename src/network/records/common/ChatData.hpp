/*
 * Describes a room chat line as a struct that extends ResponseData and lists its own members by
 * name. Base points to the parent type, and Fields covers only what is added here, so the parent's
 * members are not repeated.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/common/ChatType.hpp"

namespace Quorlo::Network::Data {

// A chat line of the room.
struct ChatData : ::ResponseData {
    std::string speaker;
    std::string context;
    // May hold a number that ChatType does not name, so a switch over it needs a default branch.
    ChatType chatType = ChatType::Chat;
    int32_t speakerIndex = 0;
    int32_t emoticonTypeId = 0;
    int32_t emoticonIndex = 0;
    int64_t chatTime = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.ChatData";
    static constexpr auto Fields() {
        // Each name must stay paired with its own member; swapping two pointers of the same type
        // would still compile.
        return std::make_tuple(Zelk::Network::Field("speaker", &ChatData::speaker),
                               Zelk::Network::Field("context", &ChatData::context),
                               Zelk::Network::Field("chatType", &ChatData::chatType),
                               Zelk::Network::Field("speakerIndex", &ChatData::speakerIndex),
                               Zelk::Network::Field("emoticonTypeId", &ChatData::emoticonTypeId),
                               Zelk::Network::Field("emoticonIndex", &ChatData::emoticonIndex),
                               Zelk::Network::Field("chatTime", &ChatData::chatTime));
    }
};

}  // namespace Quorlo::Network::Data
