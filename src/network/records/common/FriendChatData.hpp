/*
 * Describes a private chat message as an extension of ResponseData, with a name list for the
 * members that travel and one extra member for display.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// One message of a private chat with a friend.
struct FriendChatData : ::ResponseData {
    int64_t date = 0;  // Unix time in milliseconds
    int32_t userId = 0;
    int64_t chatIndex = 0;
    std::string message;
    bool isMine = false;
    // A plain number here, not the ChatType enum that ChatData uses, so comparing the two needs a
    // cast.
    int32_t chatType = 0;
    int32_t emoticonIndex = 0;
    int32_t emoticonTypeId = 0;
    std::string userName;  // set by the chat screen; not on the wire

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.FriendChatData";
    static constexpr auto Fields() {
        // userName is left out on purpose of the wire format, so it stays empty until the screen
        // sets it. The two emoticon entries stand in the opposite order to those of ChatData.
        return std::make_tuple(Zelk::Network::Field("date", &FriendChatData::date),
                               Zelk::Network::Field("userId", &FriendChatData::userId),
                               Zelk::Network::Field("chatIndex", &FriendChatData::chatIndex),
                               Zelk::Network::Field("message", &FriendChatData::message),
                               Zelk::Network::Field("isMine", &FriendChatData::isMine),
                               Zelk::Network::Field("chatType", &FriendChatData::chatType),
                               Zelk::Network::Field("emoticonIndex", &FriendChatData::emoticonIndex),
                               Zelk::Network::Field("emoticonTypeId", &FriendChatData::emoticonTypeId));
    }
};

}  // namespace Quorlo::Network::Data
