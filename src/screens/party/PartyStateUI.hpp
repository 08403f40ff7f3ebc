#pragma once
// The play HUD's party panel: the other members in cells, and the create, invite, leave,
// delete and owner's settings buttons, redrawn from the party model on every change.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "network/RPGRequestCode.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyMemberCell.hpp"
#include "ui/modal/ModalUIData.hpp"

namespace Zelk::Screens::Party {

class PartyStateUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/PartyStateUI";
    static void RegisterTemplate();

    std::vector<engine::Handle<PartyMemberCell>> partyMemberCells;
    engine::Handle<engine::GameObject> menuObjects[2];
    engine::Handle<engine::GameObject> memberRoot;
    engine::Handle<engine::GameObject> menuRoot;
    engine::Handle<engine::Button> createPartyBtn;
    engine::Handle<engine::Button> invitePartyBtn;
    engine::Handle<engine::Button> deletePartyBtn;
    engine::Handle<engine::Button> leavePartyBtn;
    engine::Handle<engine::Button> partySettingBtn;
    engine::Handle<engine::Button> partySettingCloseBtn;
    bool isSettingMenu = false;

    void Refresh(const PartyPtr& partyData);
    void ActiveSettingMenu(bool active);
    void ActiveMemberMenu(bool active);
    void OpenInvite();
    // The invite modal's confirm: search the nickname, then invite the user found.
    engine::Task<void> Invite(Zelk::ConfirmSource done, std::string nickname);

protected:
    void Awake() override;

private:
    void SendWithParty(RPGRequestCode code);
};

}  // namespace Zelk::Screens::Party
