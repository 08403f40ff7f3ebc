#pragma once
// The record that opens the channel popup.

#include "ui/data/UIData.hpp"

namespace Zelk::Screens {

class ChannelChangePopupData : public Zelk::Common::Data::PopupData {
public:
    ChannelChangePopupData() : PopupData(Zelk::Common::Data::UIType::ChannelChangePopup) {}
};

}  // namespace Zelk::Screens
