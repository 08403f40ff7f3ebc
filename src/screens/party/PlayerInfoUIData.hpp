#pragma once
// The record that opens a player's profile popup with the searched user's record.

#include <memory>

#include "network/records/rpg/RPGUserData.hpp"
#include "ui/data/UIData.hpp"

namespace Zelk::Screens {

class PlayerInfoUIData : public Zelk::Common::Data::PopupData {
public:
    PlayerInfoUIData() : PopupData(Zelk::Common::Data::UIType::PlayerInfoPopup) {}

    std::shared_ptr<Rpg::Network::Data::RPGUserData> userData;
};

}  // namespace Zelk::Screens
