/*
 * Drives the main-menu buttons: a click opens a window and a badge marks something new.
 * MenuObject::Start hides the badge and binds the click to the virtual OnClick, so a subclass
 * supplies the action. The character and social buttons extend Start to subscribe to what decides
 * their badge, and they call the base first because it clears the badge.
 */
#include "screens/status/MenuObject.hpp"

#include "foundation/DataNotificationManager.hpp"
#include "login/purchase/CashShopUIData.hpp"
#include "login/session/SessionManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/extension/UIExtension.hpp"

using Quorlo::Network::Data::FriendData;
using Rpg::Network::Data::FriendChatMQData;
using FriendList = std::vector<FriendData>;

namespace {

constexpr int kFriendList = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_LIST);
constexpr int kFriendChat = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_AD_FRIEND);

// Starts the opening without waiting for it, as OnClick returns nothing that could be awaited;
// what labels the task.
void OpenPopup(Zelk::Common::Data::UIType type, const char* what) {
    auto opening = Zelk::Common::Extension::UIExtension::OpenPopup(type);
    engine::FireAndForget(std::move(opening), what);
}

}  // namespace

engine::Task<void> MenuObject::Start() {
    ShowBadge(false);
    if (button) Bind(button->onClick.AddListener([this] { OnClick(); }));
    return {};
}

void MenuObject::ShowBadge(bool value) {
    if (newNoticeObject) newNoticeObject->SetActive(value);
}

void Menu_Character::OnClick() { OpenPopup(Zelk::Common::Data::UIType::CharacterStatPopup, "the character stat popup"); }

// Without a session the badge is hidden. The same check serves the first draw, a stat change and a
// level-up.
void Menu_Character::UpdateState() {
    const auto& session = SessionManager::Instance()->Session();
    ShowBadge(session && session->GetRemainingPoint() > 0);
}

engine::Task<void> Menu_Character::Start() {
    // The base runs before UpdateState; the other way round, its ShowBadge(false) would wipe the
    // result.
    auto base = MenuObject::Start();
    auto* session = SessionManager::Instance();
    Bind(session->OnUpdateBaseStat.SubscribeScoped([this](const std::vector<Zelk::UpdateStatData>&) { UpdateState(); }));
    Bind(session->OnLevelUp.SubscribeScoped([this](const Rpg::Network::Data::LevelUpData&) { UpdateState(); }));
    UpdateState();
    return base;
}

void Menu_Skill::OnClick() { OpenPopup(Zelk::Common::Data::UIType::SkillPopup, "the skill popup"); }

void Menu_Social::OnClick() { OpenPopup(Zelk::Common::Data::UIType::SocialPopup, "the social popup"); }

// Adds up the unread counts of the whole list, so entries of 0, 2 and 1 give 3 and show the badge,
// while an empty list hides it.
void Menu_Social::FromFriends(const FriendList& friends) {
    long long unread = 0;
    for (const auto& entry : friends) unread += entry.newChat;
    ShowBadge(unread > 0);
}

engine::Task<void> Menu_Social::Start() {
    auto base = MenuObject::Start();
    // The list may have arrived before this button existed, so the one the session holds is
    // evaluated first.
    if (const auto& friends = SessionManager::Instance()->FriendDatas()) FromFriends(*friends);
    if (auto* hub = Quorlo::Common::DataNotificationManager<FriendList>::GetInstance()) hub->AddObserver(kFriendList, this);
    if (auto* hub = Quorlo::Common::DataNotificationManager<FriendChatMQData>::GetInstance()) hub->AddObserver(kFriendChat, this);
    return base;
}

void Menu_Social::OnDestroy() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<FriendList>::GetInstance()) hub->RemoveObserver(kFriendList, this);
    if (auto* hub = Quorlo::Common::DataNotificationManager<FriendChatMQData>::GetInstance()) hub->RemoveObserver(kFriendChat, this);
}

// A fresh list recomputes the badge and can therefore also clear it.
void Menu_Social::OnMessageReceived(int code, std::shared_ptr<FriendList> data) {
    if (code == kFriendList && data) FromFriends(*data);
}

// A chat push can only switch the badge on; its content isn't needed for that.
void Menu_Social::OnMessageReceived(int code, std::shared_ptr<FriendChatMQData>) {
    if (code == kFriendChat) ShowBadge(true);
}

void Menu_Shop::OnClick() {
    auto opening = Zelk::Common::Extension::UIExtension::Open(std::make_shared<CashShopUIData>());
    engine::FireAndForget(std::move(opening), "the cash shop");
}
