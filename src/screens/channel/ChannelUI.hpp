#pragma once
// The play HUD's channel label ("CH 3") with the button that opens the channel popup. The label
// follows every successful connect for as long as the widget exists.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk::Screens {

class ChannelUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/ChannelUI";
    static void RegisterTemplate();
    // "CH {0}" of a channel index.
    static std::string Caption(int channelIndex);

    engine::Handle<engine::Text> channelText;
    engine::Handle<engine::Button> changeButton;

    void UpdateChannel();

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    std::optional<uint64_t> connectedHandler_;
};

}  // namespace Zelk::Screens
