#pragma once
// One row of the channel popup: the channel's number, its load band and the marker of the
// channel the client is connected to; its button moves the player there.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "network/http/Channel.hpp"

namespace Zelk::Screens {

class ChannelInfoCell : public engine::Component {
public:
    // The load bands, lowest first, with their terms.
    static constexpr std::array<const char*, 4> kStatusTerms = {
        "UI/channel_status_good", "UI/channel_status_normal", "UI/channel_status_busy", "UI/channel_status_full"};

    // 0..3 of a user count against a full channel's count. Computed in single precision, so
    // 1800 of 2000 is exactly the full band's lower edge 0.9f.
    static int LoadBand(int32_t userCount, int32_t maxUserCount);
    // "{0:00}" of a channel id.
    static std::string NameOf(int32_t channelId);

    int32_t maxUserCount = 2000;
    engine::Handle<engine::Button> button;
    std::vector<engine::Handle<engine::GameObject>> statusImages;
    engine::Handle<engine::LocalizedText> statusText;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::GameObject> currentObject;
    Zelk::Common::Data::Channel data;

    void SetData(const Zelk::Common::Data::Channel& channel);

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk::Screens
