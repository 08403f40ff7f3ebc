/*
 * Shows the current channel index and opens the channel popup on a press. Start subscribes to the
 * connection's event and then draws once, because a connect that happened earlier raises no event
 * for this widget; OnDestroy removes the subscription.
 */
#include "screens/channel/ChannelUI.hpp"

#include <fmt/format.h>

#include "network/SocketManager.hpp"
#include "screens/channel/ChannelChangePopupData.hpp"
#include "ui/extension/UIExtension.hpp"

namespace Zelk::Screens {

std::string ChannelUI::Caption(int channelIndex) { return fmt::format("CH {0}", channelIndex); }

engine::Task<void> ChannelUI::Start() {
    if (changeButton) {
        Bind(changeButton->onClick.AddListener([] {
            engine::FireAndForget(Zelk::Common::Extension::UIExtension::Open(std::make_shared<ChannelChangePopupData>()),
                                  "the channel popup");
        }));
    }
    if (auto* socket = SocketManager::Instance()) {
        engine::Handle<ChannelUI> self(this);
        // The handler captures a handle instead of this, so a call after the widget is gone does
        // nothing. The returned id is kept for removal.
        connectedHandler_ = socket->OnSocketConnected.Add([self] {
            if (auto* ui = self.Get()) ui->UpdateChannel();
        });
    }
    UpdateChannel();
    return {};
}

void ChannelUI::UpdateChannel() {
    auto* socket = SocketManager::Instance();
    if (channelText) channelText->SetText(Caption(socket ? socket->ChannelIndex() : 0));
}

void ChannelUI::OnDestroy() {
    if (!connectedHandler_) return;
    if (auto* socket = SocketManager::Instance()) socket->OnSocketConnected.Remove(*connectedHandler_);
    connectedHandler_.reset();
}

}  // namespace Zelk::Screens
