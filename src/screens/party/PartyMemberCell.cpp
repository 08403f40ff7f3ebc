/*
 * Keeps one party row in step with two sources: the party record handed to SetData and the
 * member's character in the room. SetData copies the record, looks for the character by user id
 * and draws the bar. Later OnAddUser and OnRemoveMember attach or drop the character, and
 * OnMessageReceived applies attribute changes to it. SetHpSlider redraws from whichever character
 * is linked at that moment. The buttons send party requests for the stored member, or search its
 * nickname to open the profile.
 */
#include "screens/party/PartyMemberCell.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "foundation/DataNotificationManager.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyPanelRequests.hpp"
#include "screens/party/PlayerInfoUIData.hpp"
#include "ui/extension/UIExtension.hpp"

namespace Zelk::Screens::Party {

namespace {

constexpr int kUpdateAttribute = 100004;
constexpr int kSearchSuccess = 10016;

using AttributeHub = Quorlo::Common::DataNotificationManager<PartyMemberCell::AttributeList>;
using Zelk::Network::Data::ZelkUserAttribute;
using Zelk::Scene::Play::Controller::PlayScene;

}  // namespace

// Casting before the division keeps the fraction: 30 of 120 gives 0.25, where integer division
// would give 0. Health above the maximum is held at 1, and a maximum of 0 or less returns before
// the division.
float PartyMemberCell::HpFill(int hp, int maxHp) {
    if (maxHp <= 0) return 1.0f;
    return std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f);
}

// The delegate and kick buttons stay hidden until PartyStateUI turns on its settings menu.
void PartyMemberCell::Awake() { ActiveSettingBtns(false); }

engine::Task<void> PartyMemberCell::Start() {
    if (playerInfoBtn) {
        Bind(playerInfoBtn->onClick.AddListener([this] { engine::FireAndForget(OpenProfile(), "the member's profile"); }));
    }
    if (delegatePartyBtn) Bind(delegatePartyBtn->onClick.AddListener([this] { Delegate(); }));
    if (expelPartyBtn) Bind(expelPartyBtn->onClick.AddListener([this] { Kick(); }));
    if (auto* scene = PlayScene::Instance()) {
        Bind(scene->OnAddUser.Add([this](int gameIndex, UserController* user) { OnAddUser(gameIndex, user); }));
        Bind(scene->OnRemoveMember.Add([this](int gameIndex) { OnRemoveMember(gameIndex); }));
    }
    if (auto* hub = AttributeHub::GetInstance()) {
        // The hub is given this cell's pointer; observing_ remembers that, so OnDestroy withdraws
        // it under the same code.
        hub->AddObserver(kUpdateAttribute, this);
        observing_ = true;
    }
    return {};
}

void PartyMemberCell::OnDestroy() {
    if (!observing_) return;
    if (auto* hub = AttributeHub::GetInstance()) hub->RemoveObserver(kUpdateAttribute, this);
    observing_ = false;
}

void PartyMemberCell::SetData(const Rpg::Network::Data::PartyMemberData* data, bool isOwner) {
    if (data != nullptr) {
        // Copied because the pointer leads into the party's own member list, which the cell does
        // not keep alive.
        partyMemberData = *data;
    } else {
        partyMemberData.reset();
    }
    // The row may have shown another member before. Link leaves the handle alone when nothing
    // matches, so the old character has to be dropped first.
    userController = nullptr;
    if (!partyMemberData) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (ownerObject) ownerObject->SetActive(isOwner);
    if (partyTag) partyTag->Initialize(partyMemberData->partyIndex);
    if (playerNameText) playerNameText->SetText(partyMemberData->nickname);
    Link();
    SetHpSlider();
}

// Catches a character that was in the room before the row got its member; one that arrives later
// comes through OnAddUser.
void PartyMemberCell::Link() {
    auto* registry = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
    if (registry == nullptr || !partyMemberData) return;
    for (const auto& [index, user] : registry->Users()) {
        if (user != nullptr && user->userRoomMemberData && user->userRoomMemberData->id == partyMemberData->userId) {
            userController = user;
            return;
        }
    }
}

void PartyMemberCell::ActiveSettingBtns(bool active) {
    if (delegatePartyBtn) delegatePartyBtn->gameObject().SetActive(active);
    if (expelPartyBtn) expelPartyBtn->gameObject().SetActive(active);
}

void PartyMemberCell::SetHpSlider() {
    if (!playerHpImg) return;
    auto* user = userController.Get();
    if (user == nullptr || !user->userRoomMemberData) {
        playerHpImg->SetFillAmount(0);
        return;
    }
    playerHpImg->SetFillAmount(HpFill(user->userRoomMemberData->hp, user->userRoomMemberData->maxHp));
}

void PartyMemberCell::OnAddUser(int, UserController* controller) {
    if (!partyMemberData || controller == nullptr || !controller->userRoomMemberData) return;
    if (controller->userRoomMemberData->id != partyMemberData->userId) return;
    userController = controller;
    SetHpSlider();
}

void PartyMemberCell::OnRemoveMember(int gameIndex) {
    auto* user = userController.Get();
    // The event carries a game index and no user id, so it is compared with the linked character's
    // index.
    if (user == nullptr || user->gameIndex != gameIndex) return;
    userController = nullptr;
    SetHpSlider();
}

// Writes the new values into the linked character's room record and redraws once, after the whole
// batch. With 80 of 100 stored, a batch of HP 150 and then MAX_HP 200 ends at 0.75; a redraw after
// the first entry would briefly show a full bar.
void PartyMemberCell::OnMessageReceived(int, std::shared_ptr<AttributeList> data) {
    auto* user = userController.Get();
    if (user == nullptr || !user->userRoomMemberData || !data) return;
    for (const auto& entry : *data) {
        if (entry.gameIndex != user->gameIndex) continue;
        if (entry.attributeCode == ZelkUserAttribute::MAX_HP) {
            user->userRoomMemberData->maxHp = entry.attributeValue;
        } else if (entry.attributeCode == ZelkUserAttribute::HP) {
            user->userRoomMemberData->hp = entry.attributeValue;
        }
    }
    SetHpSlider();
}

// The party id is read when the button is pressed, so the request names the party stored at that
// time.
void PartyMemberCell::SendWithParty(int code) {
    auto* party = PartyManager::Instance();
    if (party == nullptr || !party->PartyData || !partyMemberData) {
        spdlog::warn("a party request {} without a stored party or member is not sent", code);
        return;
    }
    Zelk::Scene::Play::PlaySend::Send(static_cast<RPGRequestCode>(code), {party->PartyData->partyId, partyMemberData->userId});
}

void PartyMemberCell::Delegate() { SendWithParty(static_cast<int>(RPGRequestCode::REQUEST_CODE_DELEGATE_PARTY)); }
void PartyMemberCell::Kick() { SendWithParty(static_cast<int>(RPGRequestCode::REQUEST_CODE_BAN_PARTY_MEMBER)); }

// The nickname is read before the wait and no field of the cell after it, so a row given another
// member meanwhile still opens the profile that was asked for.
engine::Task<void> PartyMemberCell::OpenProfile() {
    if (!partyMemberData) co_return;
    auto searching = PartyPanelRequests::Search()(partyMemberData->nickname, {kSearchSuccess});
    std::shared_ptr<ResponseData> answer;
    try {
        answer = co_await searching;
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        spdlog::warn("the member's profile search was not answered: {}", error.what());
        co_return;
    }
    auto user = std::dynamic_pointer_cast<Rpg::Network::Data::RPGUserData>(answer);
    if (!user) co_return;
    auto data = std::make_shared<PlayerInfoUIData>();
    data->userData = user;
    auto opening = Zelk::Common::Extension::UIExtension::Open(data);
    co_await opening;
}

}  // namespace Zelk::Screens::Party
