/*
 * Turns party messages from the server into a stored party, change events and toasts. Awake
 * registers the manager for each message code under the record type that code carries, and the
 * matching OnMessageReceived overload checks the code before it acts. Creating or accepting a
 * party stores nothing by itself: it sends an information request, and the answer to that replaces
 * PartyData. Later pushes edit the stored list in place. Listeners share the stored party object
 * itself but get copies of single members, and the order of storing and raising differs between
 * messages.
 */
#include "screens/party/PartyManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/ui/Text.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"
#include "ui/system/Snackbar.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Screens::Party {

using R = RPGResponseCode;
using Zelk::Scene::Play::PlaySend;

namespace {

// Each record type has its own hub. T has to be named by the caller, since the manager is an
// observer of six types and this alone does not tell which one is meant. Without a hub there is
// nothing to add to or remove from.
template <class T>
void Register(bool add, int code, Quorlo::Common::IDataObserver<T>* observer) {
    auto* hub = Quorlo::Common::DataNotificationManager<T>::GetInstance();
    if (hub == nullptr) return;
    if (add) {
        hub->AddObserver(code, observer);
    } else {
        hub->RemoveObserver(code, observer);
    }
}

// Gives -1 when there is no session, so the callers can compare it with a pushed user id without a
// separate check.
int LocalUserId() {
    auto* session = SessionManager::Instance();
    if (session == nullptr || !session->Session()) return -1;
    return session->Session()->id;
}

// Gives listeners a snapshot: erasing the member or changing the stored list later does not reach
// what they hold.
PartyMemberPtr Copy(const PD::PartyMemberData& member) { return std::make_shared<PD::PartyMemberData>(member); }

}  // namespace

// Adding and removing run through the same lists, so they cannot drift apart. A new code must
// stand under the record type its message carries, or the overload that handles it is not
// registered for it.
void PartyManager::Registrations(bool add) {
    for (R code : {R::RESPONSE_CODE_SEND_PARTY_REQUEST_SUCCESS, R::RESPONSE_CODE_CREATE_PARTY_FAIL,
                   R::RESPONSE_CODE_LEAVE_PARTY_FAIL, R::RESPONSE_CODE_PARTY_INFO_FAIL,
                   R::RESPONSE_CODE_BAN_PARTY_MEMBER_FAIL, R::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_FAIL,
                   R::RESPONSE_CODE_DELETE_PARTY_FAIL, R::RESPONSE_CODE_DELEGATE_PARTY_FAIL}) {
        Register<PD::EmptyResponseData>(add, static_cast<int>(code), this);
    }
    // A refused invitation is in this group, unlike the other refusals above, because its number
    // says why it was refused.
    for (R code : {R::RESPONSE_CODE_CREATE_PARTY_SUCCESS, R::RESPONSE_CODE_LEAVE_PARTY_SUCCESS,
                   R::RESPONSE_CODE_REJECT_PARTY_REQUEST, R::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_SUCCESS,
                   R::RESPONSE_CODE_DELETE_PARTY_SUCCESS, R::RESPONSE_CODE_BAN_PARTY_MEMBER_SUCCESS,
                   R::RESPONSE_CODE_DELEGATE_PARTY_SUCCESS, R::RESPONSE_CODE_SEND_PARTY_REQUEST_FAIL}) {
        Register<PD::IntResponseData>(add, static_cast<int>(code), this);
    }
    Register<PD::PartyData>(add, static_cast<int>(R::RESPONSE_CODE_PARTY_INFO_SUCCESS), this);
    Register<PD::PartyRequestData>(add, static_cast<int>(R::RESPONSE_CODE_RECEIVE_PARTY_REQUEST), this);
    Register<PD::PartyMemberData>(add, static_cast<int>(R::RESPONSE_CODE_JOIN_PARTY), this);
    for (R code : {R::RESPONSE_CODE_LEAVE_PARTY, R::RESPONSE_CODE_BANNED_PARTY_MEMBER, R::RESPONSE_CODE_DELEGATED_PARTY}) {
        Register<PD::PartyMemberIdData>(add, static_cast<int>(code), this);
    }
}

void PartyManager::Awake() {
    // Comes before the information request below, so the observer is in place when the answer
    // arrives.
    Registrations(true);
    if (auto* scene = Zelk::Scene::Play::Controller::PlayScene::Instance()) {
        addUser_ = scene->OnAddUser.Add([this](int gameIndex, UserController* user) { OnUserRoomEnter(gameIndex, user); });
    }
    auto* session = SessionManager::Instance();
    // -1 means no party. A player who is already in one when the scene starts has no stored copy
    // yet, so it is asked for here.
    if (session != nullptr && session->Session() && session->Session()->joinnedPartyId != -1) {
        PlaySend::Send(RPGRequestCode::REQUEST_CODE_PARTY_INFO, {session->Session()->joinnedPartyId});
    }
}

void PartyManager::OnDestroy() {
    Singleton::OnDestroy();
    // The hubs were given plain pointers to this object, so they must be taken back before it is
    // gone. The room subscription below captures this and is ended for the same reason.
    Registrations(false);
    addUser_.Dispose();
}

// Callers can write through the result even though the method is const: constness stops at the
// shared pointer and does not reach the party behind it.
PD::PartyMemberData* PartyManager::GetMemberData(int userId) const {
    if (!PartyData) return nullptr;
    for (auto& member : PartyData->memberList) {
        if (member.userId == userId) return &member;
    }
    return nullptr;
}

// Tries the slots from 1 upwards: with 1, 2 and 4 held it returns 3. Without a party it returns 1.
// A partyIndex above 4 blocks no slot.
int PartyManager::FreeSlot() const {
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
        const bool held = PartyData && std::any_of(PartyData->memberList.begin(), PartyData->memberList.end(),
                                                   [slot](const auto& m) { return m.partyIndex == slot; });
        if (!held) return slot;
    }
    return 0;
}

// Reports a room arrival only when that user is in the stored party. Arrivals before the party is
// stored raise nothing.
void PartyManager::OnUserRoomEnter(int /*gameIndex*/, UserController* controller) {
    if (!PartyData || controller == nullptr || !controller->userRoomMemberData) return;
    if (auto* member = GetMemberData(controller->userRoomMemberData->id)) OnPartyMemberRoomEnter.Invoke(Copy(*member));
}

// A replaced sink takes every toast, and the system toast is then not used. With neither present
// the toast is dropped.
void PartyManager::Toast(const std::string& term, const std::vector<engine::LocalizationParameter>& parameters) {
    if (toastSink) {
        toastSink(term, parameters);
    } else if (auto* system = Zelk::Common::Controller::SystemUIController::Instance()) {
        system->ShowToast(term, parameters);
    }
}

// A toast naming a stored member; nothing (logged) when the party does not hold it.
void PartyManager::ToastWithMember(const std::string& term, int userId) {
    // The name comes from the stored list, so this works only while the member is still in it. If
    // the push that removes a kicked member is handled before the kicker's own answer, the toast
    // is skipped and logged.
    const auto* member = GetMemberData(userId);
    if (member == nullptr) {
        spdlog::warn("[PartyManager] {}: user {} is not in the stored party", term, userId);
        return;
    }
    Toast(term, {{"p1", engine::Text::Escape(member->nickname)}});
}

// Listeners of OnUpdatePartyData must accept null, which is how they learn that there is no party
// any more.
void PartyManager::Clear() {
    PartyData = nullptr;
    OnUpdatePartyData.Invoke(nullptr);
}

void PartyManager::LeaveAndClear() {
    // Raised while the party is still stored, so listeners receive the party being left and can
    // still look up its members.
    OnPartyLeave.Invoke(PartyData);
    Clear();
}

// Raises no event; the callers do that in their own order. The other members keep their slots, so
// removing slot 2 of 3 leaves 1 and 3.
PartyMemberPtr PartyManager::RemoveMember(int userId) {
    if (!PartyData) return nullptr;
    auto& list = PartyData->memberList;
    auto it = std::find_if(list.begin(), list.end(), [userId](const auto& m) { return m.userId == userId; });
    if (it == list.end()) return nullptr;
    // Copied first, because erase invalidates the iterator and the callers still need the
    // nickname.
    auto removed = Copy(*it);
    list.erase(it);
    return removed;
}

void PartyManager::OnMessageReceived(int code, std::shared_ptr<PD::EmptyResponseData>) {
    if (code == static_cast<int>(R::RESPONSE_CODE_SEND_PARTY_REQUEST_SUCCESS)) Toast("Message/party_invite_success");
    // The other empty answers are refusals that change nothing.
}

void PartyManager::OnMessageReceived(int code, std::shared_ptr<PD::IntResponseData> data) {
    if (!data) return;
    // What the number means depends on the code: a party id after creating or accepting, a user id
    // after delegating or kicking, a reason after a refused invitation.
    const int value = data->value;
    switch (static_cast<R>(code)) {
        case R::RESPONSE_CODE_CREATE_PARTY_SUCCESS:
            PlaySend::Send(RPGRequestCode::REQUEST_CODE_PARTY_INFO, {value});
            break;
        case R::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_SUCCESS:
            PlaySend::Send(RPGRequestCode::REQUEST_CODE_PARTY_INFO, {value});
            Toast("Message/party_accept_success");
            break;
        case R::RESPONSE_CODE_LEAVE_PARTY_SUCCESS:
        case R::RESPONSE_CODE_DELETE_PARTY_SUCCESS:
            // Without a stored party there is nothing to leave, so neither the toast nor the
            // events are raised.
            if (!PartyData) {
                spdlog::warn("[PartyManager] answer {} without a stored party", code);
                return;
            }
            Toast(code == static_cast<int>(R::RESPONSE_CODE_LEAVE_PARTY_SUCCESS) ? "Message/party_leave_success"
                                                                                   : "Message/party_delete_success");
            LeaveAndClear();
            break;
        case R::RESPONSE_CODE_DELEGATE_PARTY_SUCCESS:
            // Only the toast belongs here. The owner changes with the
            // RESPONSE_CODE_DELEGATED_PARTY push, and a kicked member is removed by the
            // RESPONSE_CODE_BANNED_PARTY_MEMBER push.
            ToastWithMember("Message/party_delegate_success", value);
            break;
        case R::RESPONSE_CODE_BAN_PARTY_MEMBER_SUCCESS:
            ToastWithMember("Message/party_kick_success", value);
            break;
        case R::RESPONSE_CODE_SEND_PARTY_REQUEST_FAIL:
            switch (value) {
                case 1: Toast("Message/party_error_not_master"); break;
                case 2: Toast("Message/party_error_offline"); break;
                case 3: Toast("Message/party_error_another_party"); break;
                default: Toast("Message/common_error_unidentified"); break;
            }
            break;
        default:
            break;  // the rejection push 100052 changes nothing
    }
}

void PartyManager::OnMessageReceived(int code, std::shared_ptr<PD::PartyData> data) {
    if (code != static_cast<int>(R::RESPONSE_CODE_PARTY_INFO_SUCCESS) || !data) return;
    int slot = 1;
    for (auto& member : data->memberList) {
        // Three members get 1, 2 and 3 in list order. A fifth would get 5: it is logged but stays
        // in the list.
        member.partyIndex = slot++;
        if (member.partyIndex > kMaxSlots) spdlog::warn("[PartyManager] party {} has more than four members", data->partyId);
        // Raised before PartyData is replaced, so a listener that calls GetMemberData here still
        // sees the previous party or none; it should use the copy it is handed. A repeated answer
        // raises this again for each member.
        OnPartyMemberEnter.Invoke(Copy(member));
    }
    // Keeps the received object itself, with the slots just written into it, in place of the old
    // party; nothing is merged.
    PartyData = data;
    OnUpdatePartyData.Invoke(PartyData);
}

void PartyManager::OnMessageReceived(int code, std::shared_ptr<PD::PartyRequestData> data) {
    if (code != static_cast<int>(R::RESPONSE_CODE_RECEIVE_PARTY_REQUEST) || !data) return;
    Zelk::Snackbar::Make(InvitationBar(*data));
}

Zelk::SnackbarData PartyManager::InvitationBar(const PD::PartyRequestData& request) {
    // The callbacks run later, so they hold their own copy of the id and not a reference to the
    // request.
    const int partyId = request.partyId;
    Zelk::SnackbarData bar;
    bar.message = engine::Text::Escape(request.message);
    bar.acceptCallback = [partyId] { PlaySend::Send(RPGRequestCode::REQUEST_CODE_ACCEPT_PARTY_REQUEST, {partyId}); };
    bar.rejectCallback = [partyId] {
        // Looked up when the invitation is declined, not when the bar is made, since the local
        // player may enter or leave the room in between.
        auto* room = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
        auto* me = room != nullptr ? room->MyMemberController() : nullptr;
        if (me == nullptr) {
            spdlog::warn("[PartyManager] no local player in the room: the invitation's rejection is not sent");
            return;
        }
        PlaySend::Send(RPGRequestCode::REQUEST_CODE_DELETE_PARTY_REQUEST, {partyId, me->GameIndex()});
    };
    return bar;
}

void PartyManager::OnMessageReceived(int code, std::shared_ptr<PD::PartyMemberData> data) {
    if (code != static_cast<int>(R::RESPONSE_CODE_JOIN_PARTY) || !data) return;
    if (!PartyData) return;
    // Chosen before the newcomer is added, so only the members already stored count as holding a
    // slot.
    const int slot = FreeSlot();
    if (slot == 0) {
        spdlog::warn("[PartyManager] user {} joined a party whose four slots are held; dropped", data->userId);
        return;
    }
    Toast("Message/party_joined", {{"p1", engine::Text::Escape(data->nickname)}});
    data->partyIndex = slot;
    PartyData->memberList.push_back(*data);
    // The member is stored before either event, so here, unlike after an information answer,
    // GetMemberData already finds the newcomer when OnPartyMemberEnter is raised.
    OnUpdatePartyData.Invoke(PartyData);
    OnPartyMemberEnter.Invoke(Copy(*data));
}

void PartyManager::OnMessageReceived(int code, std::shared_ptr<PD::PartyMemberIdData> data) {
    if (!data) return;
    if (!PartyData) {
        spdlog::warn("[PartyManager] push {} without a stored party; dropped", code);
        return;
    }
    switch (static_cast<R>(code)) {
        case R::RESPONSE_CODE_LEAVE_PARTY: {
            auto removed = RemoveMember(data->userId);
            if (!removed) {
                spdlog::warn("[PartyManager] user {} left but is not in the stored party", data->userId);
                return;
            }
            // The update comes first, with the member already out of the list; OnPartyMemberLeave
            // and the toast then use the copy that was taken out.
            OnUpdatePartyData.Invoke(PartyData);
            OnPartyMemberLeave.Invoke(removed);
            Toast("Message/party_left", {{"p1", engine::Text::Escape(removed->nickname)}});
            break;
        }
        case R::RESPONSE_CODE_DELEGATED_PARTY:
            // The new owner must be in the stored list, otherwise ownerMemberId would name someone
            // GetMemberData cannot find.
            if (GetMemberData(data->userId) == nullptr) {
                spdlog::warn("[PartyManager] the party was handed to user {}, who is not stored", data->userId);
                return;
            }
            // Only the player who receives the party gets this toast; for the others just the
            // owner id and the update change.
            if (data->userId == LocalUserId()) Toast("Message/party_delegated");
            PartyData->ownerMemberId = data->userId;
            OnUpdatePartyData.Invoke(PartyData);
            break;
        case R::RESPONSE_CODE_BANNED_PARTY_MEMBER: {
            // When the local player is the one kicked, the whole party goes: listeners get
            // OnPartyLeave and a null update, and OnPartyMemberBanned is not raised.
            if (data->userId == LocalUserId()) {
                Toast("Message/party_kicked");
                LeaveAndClear();
                return;
            }
            auto removed = RemoveMember(data->userId);
            if (!removed) {
                spdlog::warn("[PartyManager] user {} was kicked but is not in the stored party", data->userId);
                return;
            }
            // Here the member event comes before the update, the reverse of a member leaving,
            // though the list is already shorter at both. No toast is shown for someone else's
            // removal.
            OnPartyMemberBanned.Invoke(removed);
            OnUpdatePartyData.Invoke(PartyData);
            break;
        }
        default:
            break;
    }
}

}  // namespace Zelk::Screens::Party
