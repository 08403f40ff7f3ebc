#pragma once
// The chat log of the play HUD with the experience bar: every chat line of the room, collapsed
// to a fixed height or stretched to its full height.

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/common/ChatData.hpp"

namespace Zelk::Scene::Play::UI {

class ChatView : public engine::Component, public Quorlo::Common::IDataObserver<Quorlo::Network::Data::ChatData> {
public:
    engine::Handle<engine::ScrollRect> scrollView;
    std::string chatPrefab = "Prefabs/UI/Object/ChatLine";  // kChatLinePath
    engine::Handle<engine::Image> expBarImage;
    engine::Handle<engine::Button> stretchChatBtn;
    engine::Handle<engine::GameObject> expBarObj;
    bool isExpand = false;
    float amountHeight = 0;
    float fixedHeight = 200;

    // The line's text: a System line as it came (coloured red by the caller), a chat line with
    // the channel, the speaker's room name (its `speaker` when the index is no registered
    // player) and the text; speaker and text escaped. Other kinds: nothing.
    static std::optional<std::string> LineText(const Quorlo::Network::Data::ChatData& chat);
    // (accExp - start) / (goal - start) clamped to 0..1; full when goal <= start.
    static float ExpFill(int accExp, int startAccExp, int goalAccExp);

    void ExpandChat();
    void UpdateExp(int accExp);
    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::ChatData> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    engine::Tween expTween_;
    engine::Subscription expSub_;
    bool registered_ = false;
};

}  // namespace Zelk::Scene::Play::UI
