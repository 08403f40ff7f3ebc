#pragma once
// The record that opens the private chat with one friend.

#include <memory>

#include "network/records/common/FriendData.hpp"
#include "ui/data/UIData.hpp"

namespace Zelk::Screens::Friend {

class FriendChatUIData : public Zelk::Common::Data::PopupData {
public:
    FriendChatUIData() : PopupData(Zelk::Common::Data::UIType::SocialChatPopup) {
        UIAnimationType = Zelk::Common::Data::Enums::UIAnimationType::Nothing;
    }

    std::shared_ptr<Quorlo::Network::Data::FriendData> friendData;
};

}  // namespace Zelk::Screens::Friend
