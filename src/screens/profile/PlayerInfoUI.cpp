/*
 * Fills a profile popup for one user and sends the requests its buttons stand for. Initialize
 * takes the user from the popup's record, renders the character, writes the texts and lets
 * ShowButtons choose the buttons. Start registers for the two friend-add answers and binds the
 * clicks; AddFriend only sends, and its result arrives later in OnMessageReceived as a toast. The
 * shared state is data, which stays null until Initialize has accepted a record, so the click
 * handlers test it first.
 */
#include "screens/profile/PlayerInfoUI.hpp"

#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "play/character/CharacterRenderTexture.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/friend/FriendChatUIData.hpp"
#include "screens/friend/UserConnectionUI.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PlayerInfoUIData.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Screens::Profile {

namespace {

using Quorlo::Network::Data::EmptyResponseData;
using Quorlo::Network::Data::FriendData;
using Zelk::Scene::Play::PlaySend;

constexpr int kFriendAddSuccess = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_ADD_SUCCESS);
constexpr int kFriendAddFail = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_ERROR_FRIEND_ADD_FAIL);

// A null button is skipped, so ShowButtons can pass handles that a template left unset.
void Show(engine::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

void Toast(const std::string& term, const std::vector<engine::LocalizationParameter>& parameters = {}) {
    if (auto* system = Zelk::Common::Controller::SystemUIController::Instance()) system->ShowToast(term, parameters);
}

// Yields 0 when nobody is logged in, so a profile with any other id is then treated as someone
// else's.
int32_t OwnId() {
    const auto& session = SessionManager::Instance()->Session();
    return session ? session->id : 0;
}

}  // namespace

engine::Task<void> PlayerInfoUI::Initialize(UIDataPtr uiData) {
    {
        // The base task sits in a named local inside its own block, so it is finished and
        // destroyed before the rest of the popup is filled.
        auto pending = PopupBase::Initialize(uiData);
        co_await pending;
    }
    // UIData is the inherited member, not the uiData parameter, so this cast stays after the base
    // step.
    auto record = std::dynamic_pointer_cast<PlayerInfoUIData>(UIData);
    // A record of another type casts to null and ends here too. Past this check data is set, and
    // the code below and ShowButtons dereference it without testing.
    if (!record || !record->userData) throw std::invalid_argument("a profile needs a PlayerInfoUIData record with a user");
    data = record->userData;

    // The stage is created without a parent, so OnDestroy has to destroy it by hand. If it can't
    // be created, the popup still opens, just without the picture.
    if (auto* stage = engine::Resources::Instantiate(kRenderStagePath)) {
        characterRenderTexture = stage->GetComponent<CharacterRenderTexture>();
        if (auto* render = characterRenderTexture.Get()) {
            auto texture = render->Render(data->id, data->itemEquipments, 0);
            if (characterImage && texture) characterImage->sprite = texture->Key();
        }
    }

    if (levelText) levelText->SetText(std::to_string(data->level));
    // Names and introductions are the players' own text: shown as typed, never as markup.
    const std::string nickname = engine::Text::Escape(data->nickname);
    if (nicknameText) nicknameText->SetText(nickname);
    if (nicknameTextShadow) nicknameTextShadow->SetText(nickname);
    if (auto* connection = userConnectionUI.Get()) connection->Initialize(*data);
    if (introduceText) introduceText->SetText(engine::Text::Escape(data->introduce));
    ShowButtons();
}

// Sets each action button on every path instead of relying on how the template left it. Needs data
// to be set.
void PlayerInfoUI::ShowButtons() {
    if (data->id == OwnId()) {
        Show(editIntroduceButton.Get(), true);
        for (auto* button : {addFriendButton.Get(), deleteFriendButton.Get(), chatButton.Get(), invitePartyButton.Get()}) {
            Show(button, false);
        }
        return;
    }
    Show(editIntroduceButton.Get(), false);
    // Add and delete exclude each other, and the chat is offered to friends only.
    const bool isFriend = SessionManager::Instance()->IsFriend(data->id);
    Show(addFriendButton.Get(), !isFriend);
    Show(deleteFriendButton.Get(), isFriend);
    Show(chatButton.Get(), isFriend);
    bool invite = false;
    // An invitation needs a party, the local player as its owner, and a viewed user who is not yet
    // a member. With owner 7 as the local player and user 12 viewed, the button shows as long as
    // GetMemberData(12) finds nothing.
    if (auto* party = Zelk::Screens::Party::PartyManager::Instance(); party != nullptr && party->PartyData) {
        invite = party->PartyData->ownerMemberId == OwnId() && party->GetMemberData(data->id) == nullptr;
    }
    Show(invitePartyButton.Get(), invite);
}

engine::Task<void> PlayerInfoUI::Start() {
    // Each answer type has its own notification manager, so the success and failure codes are
    // registered separately and reach different OnMessageReceived overloads.
    Quorlo::Common::DataNotificationManager<FriendData>::GetInstance()->AddObserver(kFriendAddSuccess, this);
    Quorlo::Common::DataNotificationManager<EmptyResponseData>::GetInstance()->AddObserver(kFriendAddFail, this);
    observing_ = true;
    if (addFriendButton) Bind(addFriendButton->onClick.AddListener([this] { AddFriend(); }));
    if (deleteFriendButton) Bind(deleteFriendButton->onClick.AddListener([this] { DeleteFriend(); }));
    if (chatButton) Bind(chatButton->onClick.AddListener([this] { OpenChat(); }));
    if (invitePartyButton) Bind(invitePartyButton->onClick.AddListener([this] { InviteParty(); }));
    co_return;
}

void PlayerInfoUI::OnDestroy() {
    // The flag limits removal to observers that Start really added, as the popup may be destroyed
    // before Start has run.
    if (observing_) {
        Quorlo::Common::DataNotificationManager<FriendData>::GetInstance()->RemoveObserver(kFriendAddSuccess, this);
        Quorlo::Common::DataNotificationManager<EmptyResponseData>::GetInstance()->RemoveObserver(kFriendAddFail, this);
        observing_ = false;
    }
    if (auto* stage = characterRenderTexture.Get()) engine::Destroy(stage->gameObject());
    PopupBase::OnDestroy();
}

void PlayerInfoUI::OnMessageReceived(int code, std::shared_ptr<FriendData> answer) {
    if (code != kFriendAddSuccess) return;
    // An answer without a record still gives the toast, with an empty name. The nickname is
    // escaped because it is player text placed into a message.
    Toast("Message/social_request", {{"p1", engine::Text::Escape(answer ? answer->nickname : std::string())}});
}

void PlayerInfoUI::OnMessageReceived(int code, std::shared_ptr<EmptyResponseData>) {
    if (code == kFriendAddFail) Toast("Message/social_request_error");
}

void PlayerInfoUI::AddFriend() {
    if (data) PlaySend::Send(QuorloRequestCode::REQUEST_CODE_FRIEND_ADD, std::to_string(data->id));
}

void PlayerInfoUI::DeleteFriend() {
    if (data) PlaySend::Send(QuorloRequestCode::REQUEST_CODE_FRIEND_DELETE, std::to_string(data->id));
}

void PlayerInfoUI::InviteParty() {
    if (data) PlaySend::Send(RPGRequestCode::REQUEST_CODE_SEND_PARTY_REQUEST, {data->id});
}

// Looks the user up in the session's friend list at the moment of the click, since the friendship
// may have ended after the buttons were chosen.
void PlayerInfoUI::OpenChat() {
    if (!data) return;
    const auto& friends = SessionManager::Instance()->FriendDatas();
    if (friends) {
        for (const auto& entry : *friends) {
            if (entry.id != data->id) continue;
            auto chat = std::make_shared<Zelk::Screens::Friend::FriendChatUIData>();
            // The chat gets its own copy of the entry, so it doesn't depend on the session's list
            // staying unchanged.
            chat->friendData = std::make_shared<FriendData>(entry);
            auto opening = Zelk::Common::Extension::UIExtension::Open(chat);
            // The click handler is no coroutine and can't await the opening, so the task is handed
            // off with a label.
            engine::FireAndForget(std::move(opening), "the friend chat");
            return;
        }
    }
    spdlog::warn("[PlayerInfoUI] user {} is no longer on the friend list; no chat opens", data->id);
}

}  // namespace Zelk::Screens::Profile
