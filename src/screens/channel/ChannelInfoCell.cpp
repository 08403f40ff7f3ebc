/*
 * Fills one row from a channel record and starts a channel change when the row is pressed. SetData
 * stores the record, and the click handler bound in Start reads it at the time of the press, so a
 * later SetData also changes where the button leads.
 */
#include "screens/channel/ChannelInfoCell.hpp"

#include <fmt/format.h>

#include "network/SocketManager.hpp"
#include "screens/channel/ChannelChangeRoad.hpp"

namespace Zelk::Screens {

// The lower edge belongs to the higher band: 599 of 2000 gives 0, 600 gives 1. A zero maximum
// yields infinity or NaN, which fails each comparison and returns 3.
int ChannelInfoCell::LoadBand(int32_t userCount, int32_t maxUserCount) {
    const float load = static_cast<float>(userCount) / static_cast<float>(maxUserCount);
    if (load < 0.3f) return 0;
    if (load < 0.6f) return 1;
    if (load < 0.9f) return 2;
    return 3;
}

std::string ChannelInfoCell::NameOf(int32_t channelId) { return fmt::format("{0:02}", channelId); }

void ChannelInfoCell::SetData(const Zelk::Common::Data::Channel& channel) {
    data = channel;
    const int band = LoadBand(channel.user_count, maxUserCount);
    for (std::size_t i = 0; i < statusImages.size(); ++i) {
        if (auto* status = statusImages[i].Get()) status->SetActive(static_cast<int>(i) == band);
    }
    if (statusText) statusText->SetTerm(kStatusTerms[static_cast<std::size_t>(band)]);
    if (nameText) nameText->SetText(NameOf(channel.channel_id));
    if (currentObject) {
        auto* socket = SocketManager::Instance();
        currentObject->SetActive(socket != nullptr && socket->Host() == channel.host);
    }
}

engine::Task<void> ChannelInfoCell::Start() {
    // The road gets its own copy of the channel: closing the screens destroys this row.
    if (button) Bind(button->onClick.AddListener([this] { ChannelChangeRoad::Begin(data); }));
    return {};
}

}  // namespace Zelk::Screens
