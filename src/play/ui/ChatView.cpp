/*
 * Shows incoming chat messages as lines in a scroll view and the session's experience as a bar.
 * Start sets the first fill, subscribes to the message hub and to experience updates, and
 * collapses the log; OnDestroy undoes both subscriptions. Stretching and collapsing move only the
 * top edge, by the amountHeight that Start measured, so ExpandChat depends on Start having run.
 */
#include "play/ui/ChatView.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/UserController.hpp"

namespace Zelk::Scene::Play::UI {

using Quorlo::Network::Data::ChatData;
using Quorlo::Network::Data::ChatType;

namespace {
constexpr int kChat = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_CHAT);
const engine::Color kSystemRed{1, 0, 0, 1};

auto* Hub() { return Quorlo::Common::DataNotificationManager<ChatData>::GetInstance(); }
}  // namespace

// The name in the room's member data wins over the one in the message; without a room, a member or
// its data, the message's own speaker is used.
std::optional<std::string> ChatView::LineText(const ChatData& chat) {
    if (chat.chatType == ChatType::System) return chat.context;
    if (chat.chatType != ChatType::Chat) return std::nullopt;
    std::string name = chat.speaker;
    auto* room = Controller::WorldPlayerSyncController::Instance();
    auto* user = room != nullptr ? room->GetMember<UserController>(chat.speakerIndex) : nullptr;
    if (user != nullptr && user->userRoomMemberData) name = user->userRoomMemberData->name;
    return "[" + engine::Localization::GetTranslation("UI/chat_all") + "] " + engine::Text::Escape(name) + " : " +
           engine::Text::Escape(chat.context);
}

// With start 100 and goal 300, 150 gives 50 / 200 = 0.25. The subtraction is done in double so
// that far-apart ints cannot overflow.
float ChatView::ExpFill(int accExp, int startAccExp, int goalAccExp) {
    const double span = static_cast<double>(goalAccExp) - startAccExp;
    if (span <= 0) return 1.0f;
    return static_cast<float>(std::clamp((static_cast<double>(accExp) - startAccExp) / span, 0.0, 1.0));
}

engine::Task<void> ChatView::Start() {
    auto* session = SessionManager::Instance();
    if (session != nullptr && session->Session()) {
        const auto& s = *session->Session();
        // Set directly, without a tween, so the bar does not run up from empty when the HUD opens.
        if (auto* bar = expBarImage.Get()) bar->SetFillAmount(ExpFill(s.accExp, s.startAccExp, s.goalAccExp));
    }
    if (auto* button = stretchChatBtn.Get()) button->onClick.AddListener([this] { ExpandChat(); }).AddTo(*this);
    if (auto* hub = Hub()) {
        hub->AddObserver(kChat, this);
        // Remembers that the hub was there, so OnDestroy removes only an observer that was added.
        registered_ = true;
    }
    if (session != nullptr) expSub_ = session->OnUpdateExp.SubscribeScoped([this](int exp) { UpdateExp(exp); });
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        // Measured before the collapse, while the rect still has its full height: 520 - 200 = 320
        // for the rect built by BuildChat. Lowering offsetMax.y leaves the bottom edge in place,
        // and the result matches isExpand being false at the start.
        amountHeight = rect->Size().y - fixedHeight;
        rect->SetOffsetMax({rect->offsetMax().x, rect->offsetMax().y - amountHeight});
    }
    return {};
}

void ChatView::OnDestroy() {
    if (registered_) {
        if (auto* hub = Hub()) hub->RemoveObserver(kChat, this);
        registered_ = false;
    }
    expSub_.Dispose();
}

// Takes the new total from the event, but the start and goal of the level from the session.
void ChatView::UpdateExp(int accExp) {
    auto* session = SessionManager::Instance();
    engine::Image* bar = expBarImage.Get();
    if (bar == nullptr || session == nullptr || !session->Session()) return;
    const auto& s = *session->Session();
    // Two running tweens would both write the fill; the new one goes on from the fill shown at
    // that moment.
    expTween_.Kill();
    expTween_ = engine::To<float>(*bar, [bar] { return bar->fillAmount(); }, [bar](float f) { bar->SetFillAmount(f); },
                                  ExpFill(accExp, s.startAccExp, s.goalAccExp), 0.5)
                    .SetEase(engine::Ease::OutCirc);
}

void ChatView::ExpandChat() {
    isExpand = !isExpand;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect != nullptr) {
        // The same amount is added and taken off, so two toggles bring the edge back to where it
        // was.
        const float dy = isExpand ? amountHeight : -amountHeight;
        rect->SetOffsetMax({rect->offsetMax().x, rect->offsetMax().y + dy});
    }
    if (auto* bar = expBarObj.Get()) bar->SetActive(!isExpand);
    if (auto* button = stretchChatBtn.Get()) {
        if (auto* r = button->gameObject().GetComponent<engine::RectTransform>()) r->localScale.y = isExpand ? -1.0f : 1.0f;
    }
    engine::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    auto* scrollRect = scroll != nullptr ? scroll->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (content == nullptr || scrollRect == nullptr) return;
    const float viewHeight = scrollRect->sizeDelta.y;
    // The view's height is worked out from the parts: sizeDelta.y is the viewport's difference
    // from the log, 0 as built. Content 700 high gives 700 - 520 = 180 when stretched and 700 -
    // 200 = 500 when collapsed.
    const float c = content->Size().y - ((isExpand ? amountHeight : 0.0f) + fixedHeight + viewHeight);
    // Puts the last line at the bottom of the view. Content shorter than the view gives a negative
    // value and stays at the top.
    content->anchoredPosition = {0, std::max(0.0f, c)};
}

// Messages with another code or no data are ignored, as are those that arrive when there is no
// content to hold the line.
void ChatView::OnMessageReceived(int code, std::shared_ptr<ChatData> data) {
    if (code != kChat || !data) return;
    engine::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    engine::GameObject* line = engine::Resources::Instantiate(chatPrefab, &content->gameObject());
    if (line == nullptr) {
        spdlog::error("[ChatView] no chat line template {}", chatPrefab);
        return;
    }
    if (auto* label = line->GetComponentInChildren<engine::Text>(true)) {
        if (auto text = LineText(*data)) {
            label->SetText(*text);
            if (data->chatType == ChatType::System) label->color = kSystemRed;
        }
    }
    // Lays out at once so the content already includes the new line; otherwise the scroll below
    // would use the old height. Position 0 is the bottom, so each new line brings the log back to
    // its end.
    engine::Canvas::ForceUpdateCanvases();
    scroll->SetVerticalNormalizedPosition(0);
}

}  // namespace Zelk::Scene::Play::UI
