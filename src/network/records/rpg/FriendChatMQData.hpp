/*
 * Carries one friend chat message with its sender, receiver, text and emoticon values. Ids name
 * both sides, but a nickname comes only for the sender, so the receiver's name has to be found
 * elsewhere.
 */
#pragma once
// Answer record: Q 15 AD_FRIEND.

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct FriendChatMQData : ::ResponseData {
    int32_t senderId = 0;
    int32_t receiverId = 0;
    // 0 is also the default here and in emoticon, so a 0 alone does not show that an emoticon was
    // sent.
    int32_t emoticonIndex = 0;
    int32_t emoticon = 0;
    std::string senderNickname;
    std::string content;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.FriendChatMQData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("senderId", &FriendChatMQData::senderId),
                               Field("receiverId", &FriendChatMQData::receiverId),
                               Field("emoticonIndex", &FriendChatMQData::emoticonIndex),
                               Field("emoticon", &FriendChatMQData::emoticon),
                               Field("senderNickname", &FriendChatMQData::senderNickname),
                               Field("content", &FriendChatMQData::content));
    }
};

}  // namespace Rpg::Network::Data
