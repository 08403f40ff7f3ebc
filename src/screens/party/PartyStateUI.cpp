/*
 * Redraws the party panel from the stored party and turns its buttons into requests. Awake
 * connects the buttons, draws once and then follows the party's update event; each update runs
 * Refresh, which assigns members to cells and picks the buttons for an owner, a plain member or a
 * player without a party. Presses do not change the display ahead of the party data, apart from
 * the settings menu, which is local state. Inviting goes through a dialog, then a nickname search,
 * then the invitation.
 */
#include "screens/party/PartyStateUI.hpp"

#include <spdlog/spdlog.h>

#include "login/session/SessionManager.hpp"
#include "network/records/rpg/RPGUserData.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/party/PartyPanelRequests.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Screens::Party {

namespace {

constexpr int32_t kSearchSuccess = 10016;
constexpr int32_t kSearchFail = 20109;
constexpr int32_t kInviteSent = 101302;

// Hides the area around a button, along with whatever else is in it.
void ShowParent(engine::Button* button, bool shown) {
    if (button == nullptr) return;
    if (auto* parent = button->gameObject().Parent()) parent->SetActive(shown);
}

void Show(engine::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

int LocalUserId() {
    auto* session = SessionManager::Instance();
    // Without a session the id is 0, so a member with any other id is not taken for the local
    // player.
    return session != nullptr && session->Session() ? session->Session()->id : 0;
}

}  // namespace

void PartyStateUI::Awake() {
    if (partySettingBtn) Bind(partySettingBtn->onClick.AddListener([this] { ActiveSettingMenu(true); }));
    if (partySettingCloseBtn) Bind(partySettingCloseBtn->onClick.AddListener([this] { ActiveSettingMenu(false); }));
    if (leavePartyBtn) Bind(leavePartyBtn->onClick.AddListener([this] { SendWithParty(RPGRequestCode::REQUEST_CODE_LEAVE_PARTY); }));
    if (createPartyBtn) {
        Bind(createPartyBtn->onClick.AddListener(
            [] { Zelk::Scene::Play::PlaySend::Send(RPGRequestCode::REQUEST_CODE_CREATE_PARTY); }));
    }
    if (invitePartyBtn) Bind(invitePartyBtn->onClick.AddListener([this] { OpenInvite(); }));
    if (deletePartyBtn) {
        Bind(deletePartyBtn->onClick.AddListener([this] { SendWithParty(RPGRequestCode::REQUEST_CODE_DELETE_PARTY); }));
    }
    auto* party = PartyManager::Instance();
    // Drawn once by hand, since the update event reports only later changes.
    Refresh(party != nullptr ? party->PartyData : nullptr);
    if (party != nullptr) Bind(party->OnUpdatePartyData.Add([this](PartyPtr data) { Refresh(data); }));
}

// Members fill the cells in list order without gaps, the local player being skipped, and cells
// left over are cleared. An owner with two others gets filled = 2: the third cell is hidden,
// inviting is offered as 3 < 4, and deleting is not. Once the owner is alone, filled is 0, the
// member area disappears and deleting is offered.
void PartyStateUI::Refresh(const PartyPtr& partyData) {
    const int self = LocalUserId();
    std::size_t filled = 0;
    if (partyData) {
        for (const auto& member : partyData->memberList) {
            if (member.userId == self) continue;
            if (filled >= partyMemberCells.size()) {
                spdlog::warn("party member {} has no cell left", member.userId);
                continue;
            }
            if (auto* cell = partyMemberCells[filled].Get()) cell->SetData(&member, member.userId == partyData->ownerMemberId);
            ++filled;
        }
    }
    for (std::size_t i = filled; i < partyMemberCells.size(); ++i) {
        if (auto* cell = partyMemberCells[i].Get()) cell->SetData(nullptr, false);
    }
    Show(memberRoot.Get(), filled > 0);
    if (partyData) {
        const bool owner = partyData->ownerMemberId == self;
        // An owner's open menu survives a redraw, while losing ownership closes it. It comes after
        // the cells are filled because a cell's Awake hides the same buttons this call sets.
        ActiveSettingMenu(owner && isSettingMenu);
        Show(partySettingBtn.Get(), true);
        Show(invitePartyBtn.Get(), owner && partyData->memberList.size() < 4);
        Show(deletePartyBtn.Get(), owner && filled == 0);
        ShowParent(createPartyBtn.Get(), false);
        ShowParent(leavePartyBtn.Get(), !owner);
        Show(menuRoot.Get(), owner);
    } else {
        ActiveSettingMenu(false);
        Show(partySettingBtn.Get(), false);
        Show(invitePartyBtn.Get(), false);
        Show(deletePartyBtn.Get(), false);
        ShowParent(createPartyBtn.Get(), true);
        ShowParent(leavePartyBtn.Get(), false);
        Show(menuRoot.Get(), false);
    }
}

void PartyStateUI::ActiveSettingMenu(bool active) {
    isSettingMenu = active;
    Show(menuObjects[0].Get(), !active);
    Show(menuObjects[1].Get(), active);
    ActiveMemberMenu(active);
}

void PartyStateUI::ActiveMemberMenu(bool active) {
    for (auto& cell : partyMemberCells) {
        if (auto* c = cell.Get()) c->ActiveSettingBtns(active);
    }
}

void PartyStateUI::SendWithParty(RPGRequestCode code) {
    auto* party = PartyManager::Instance();
    if (party == nullptr || !party->PartyData) {
        spdlog::warn("a party request {} without a stored party is not sent", static_cast<int>(code));
        return;
    }
    Zelk::Scene::Play::PlaySend::Send(code, {party->PartyData->partyId});
}

void PartyStateUI::OpenInvite() {
    auto data = std::make_shared<Zelk::InputModalUIData>();
    data->titleData = Zelk::LocalizationData("Message/party_invite_title", {});
    data->contentsFieldData = Zelk::LocalizationData("Message/party_invite_name", {});
    data->inputDefaultFieldData = Zelk::LocalizationData("Message/registration_error_empty", {});
    data->confirmData = Zelk::LocalizationData("Message/invite", {});
    data->cancelData = Zelk::LocalizationData("UI/common_cancel", {});
    // The dialog can outlive the panel, so its callback holds a handle and checks it instead of
    // capturing this.
    engine::Handle<PartyStateUI> self(this);
    data->confirmCallback = [self](Zelk::ConfirmSource done, const std::string& text) {
        if (text.empty()) return;
        if (auto* panel = self.Get()) engine::FireAndForget(panel->Invite(done, text), "the party invitation");
    };
    engine::FireAndForget(Zelk::Common::Extension::UIExtension::Open(data), "the party invitation dialog");
}

// Both arguments are taken by value because the coroutine goes on after the dialog's callback has
// returned, when a reference to its text could dangle. No field of the panel is used here.
engine::Task<void> PartyStateUI::Invite(Zelk::ConfirmSource done, std::string nickname) {
    std::shared_ptr<ResponseData> found;
    try {
        // The call stays inside the try, as the live search throws at once when there is no
        // connection.
        auto searching = PartyPanelRequests::Search()(nickname, {kSearchSuccess, kSearchFail});
        found = co_await searching;
    } catch (const engine::TaskCanceled&) {
        // Cancellation is passed on, so it does not end in the toast below.
        throw;
    } catch (const std::exception& error) {
        spdlog::warn("the nickname search was not answered: {}", error.what());
    }
    // A search that threw leaves found null, and the cast of null is null too. That case and an
    // answer of another type therefore share one toast.
    auto user = std::dynamic_pointer_cast<Rpg::Network::Data::RPGUserData>(found);
    if (!user) {
        if (auto* system = Zelk::Common::Controller::SystemUIController::Instance())
            system->ShowToast("Message/search_character_error", {});
        co_return;
    }
    std::shared_ptr<ResponseData> answer;
    try {
        auto inviting = PartyPanelRequests::Invite()(user->id);
        answer = co_await inviting;
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        spdlog::warn("the party invitation was not answered: {}", error.what());
        co_return;
    }
    // Only 101302 completes the dialog's source; on the other paths it is left unset.
    if (answer && answer->responseCode == kInviteSent) done.TrySetResult(true);
}

}  // namespace Zelk::Screens::Party
