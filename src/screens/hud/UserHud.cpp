/*
 * Keeps a player's plate in step with the room record, the party model and, for the local player,
 * the session. SetData comes first: it stores the record, decides whether the plate is the local
 * player's and picks the state widget that the HP and ammunition code writes to. Party events then
 * switch the badge and the party HP bar, and are ignored while no record is set. Session events
 * feed the ammunition display through the weapon kept in itemData.
 */
#include "screens/hud/UserHud.hpp"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/Engine.hpp"
#include "foundation/EquipmentData.hpp"
#include "login/session/SessionManager.hpp"
#include "play/controller/MapController.hpp"
#include "screens/party/PartyManager.hpp"

namespace Zelk::Screens::Hud {

using Party::PartyManager;
using Party::PartyMemberPtr;
using Party::PartyPtr;

namespace {

// Gives -1 when nobody is signed in.
int LocalUserId() {
    auto* session = SessionManager::Instance();
    return session != nullptr && session->Session() ? session->Session()->id : -1;
}

int CurrentMapId() {
    auto* map = engine::FindFirstObjectOfType<Zelk::Scene::Play::Controller::MapController>();
    return map != nullptr ? map->CurLocationMapId() : -1;
}

}  // namespace

engine::Task<void> UserHud::Start() {
    if (auto* party = PartyManager::Instance()) {
        // This event carries the whole party that was left, so the plate looks for its own user in
        // the old member list.
        partySubs_.push_back(party->OnPartyLeave.Add([this](PartyPtr old) {
            if (!old) return;
            for (const auto& m : old->memberList) {
                if (IsThisUser(m.userId)) SetActivePartyInfo(false, -1);
            }
        }));
        // A member who enters the party gets the badge here if already on the current map; one who
        // arrives later is handled by the room-enter event below.
        partySubs_.push_back(party->OnPartyMemberEnter.Add([this](PartyMemberPtr m) {
            if (m && IsThisUser(m->userId) && m->currentMapId == CurrentMapId()) SetActivePartyInfo(true, m->partyIndex);
        }));
        partySubs_.push_back(party->OnPartyMemberRoomEnter.Add([this](PartyMemberPtr m) {
            if (m && IsThisUser(m->userId)) SetActivePartyInfo(true, m->partyIndex);
        }));
        auto off = [this](PartyMemberPtr m) {
            if (m && IsThisUser(m->userId)) SetActivePartyInfo(false, -1);
        };
        partySubs_.push_back(party->OnPartyMemberLeave.Add(off));
        partySubs_.push_back(party->OnPartyMemberBanned.Add(off));
    }
    return {};
}

// The handlers capture this plate as a raw pointer, so none may stay subscribed once it is gone.
void UserHud::OnDestroy() {
    // The subscriptions end whether or not the party model still exists.
    for (auto& s : partySubs_) s.Dispose();
    partySubs_.clear();
    mpSub_.Dispose();
    weaponSub_.Dispose();
}

// May be called again with a new record. A record of another type is logged and leaves the plate
// as it was.
void UserHud::SetData(std::shared_ptr<Quorlo::Network::Data::RoomMemberData> data) {
    auto user = std::dynamic_pointer_cast<Zelk::Network::Data::ZelkUserRoomMemberData>(data);
    if (!user) {
        spdlog::error("[UserHud] SetData needs a player record");
        return;
    }
    userData = user;
    isMine_ = user->id == LocalUserId();
    if (auto* o = myObject.Get()) o->SetActive(isMine_);
    if (auto* o = otherObject.Get()) o->SetActive(!isMine_);
    // Must be set before the weapon and HP calls below, which write through this widget.
    userStateHud = isMine_ ? myState_.Get() : otherState_.Get();
    if (auto* state = userStateHud.Get()) hpImage = state->HpImage();
    if (isMine_ && !sessionSubscribed_) {
        if (auto* session = SessionManager::Instance()) {
            // Subscribed once, however often the record is set.
            sessionSubscribed_ = true;
            mpSub_ = session->OnUpdateMp.SubscribeScoped([this](const Zelk::Network::Data::ZelkItemData& item) { UpdateMp(item); });
            weaponSub_ = session->OnUpdateWeaponIndex.SubscribeScoped([this](int index) { ApplyWeaponIndex(index); });
            // Shows the weapon already in hand, since the subscription above was made after it was
            // chosen.
            if (session->Session()) ApplyWeaponIndex(session->Session()->equipWeaponIndex);
        }
    }
    if (auto* name = nameText.Get()) name->SetText(engine::Text::Escape(user->name));
    // Reads the party state directly, because the party events may have fired before this record
    // was set.
    auto* party = PartyManager::Instance();
    const auto* member = party != nullptr ? party->GetMemberData(user->id) : nullptr;
    SetActivePartyInfo(member != nullptr, member != nullptr ? member->partyIndex : -1);
    SetHpSlider(static_cast<float>(user->hp), static_cast<float>(user->maxHp));
}

// The HP bar under the name is for other party members; the local player gets the badge alone. An
// index of -1 means there is no number to write, so the badge is switched without being set up
// again.
void UserHud::SetActivePartyInfo(bool value, int partyIndex) {
    if (auto* hp = hpObject.Get()) hp->SetActive(value && !isMine_);
    if (auto* tag = partyTag.Get()) {
        tag->gameObject().SetActive(value);
        if (partyIndex != -1) tag->Initialize(partyIndex);
    }
}

void UserHud::SetHpSlider(float hp, float maxHp) {
    CharacterHud::SetHpSlider(hp, maxHp);
    if (!isMine_) return;
    if (auto* state = userStateHud.Get()) {
        // The cast drops the fraction, so 57.9 reads "57".
        if (auto* text = state->HpText()) text->SetText(std::to_string(static_cast<int>(hp)));
    }
}

// Maps the page index to an equipment code through WeaponTypes and looks that code up in the
// session's equipment. An index outside the table changes nothing.
void UserHud::ApplyWeaponIndex(int index) {
    auto* session = SessionManager::Instance();
    if (session == nullptr || !session->Session() || index < 0 ||
        index >= static_cast<int>(EquipmentData::WeaponTypes.size())) {
        return;
    }
    const auto& equipments = session->Session()->itemEquipments;
    auto it = equipments.find(static_cast<int32_t>(EquipmentData::WeaponTypes[static_cast<std::size_t>(index)]));
    if (it == equipments.end()) return;
    // Kept before UpdateMp runs, which turns away items whose id differs from the kept weapon's.
    itemData = it->second;
    UpdateMp(*itemData);
}

void UserHud::UpdateMp(const Zelk::Network::Data::ZelkItemData& item) {
    if (!itemData || itemData->itemId != item.itemId) return;
    auto* state = userStateHud.Get();
    if (state == nullptr) return;
    auto show = [](engine::GameObject* o, bool on) {
        if (o != nullptr) o->SetActive(on);
    };
    if (item.mp == -1) {
        show(state->AmmoImageObj(), false);
        show(state->AmmoObjList(), false);
    } else if (item.maxMp < kMaxCells) {
        show(state->AmmoObjList(), true);
        show(state->AmmoImageObj(), false);
        state->SetData(item.mp, item.maxMp);
    } else {
        show(state->AmmoObjList(), false);
        show(state->AmmoImageObj(), true);
        if (auto* bar = state->AmmoImage()) bar->SetFillAmount(CharacterHud::Fill(static_cast<float>(item.mp), static_cast<float>(item.maxMp)));
    }
}

}  // namespace Zelk::Screens::Hud
