#pragma once
// One member cell of the party panel: slot badge, owner mark, nickname and a health bar kept
// from the member's character in the current room, with the profile, delegate and kick
// buttons. The character is held by handle and relinked as it enters and leaves the room.

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/rpg/PartyMemberData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "screens/party/PartyTag.hpp"

class UserController;

namespace Zelk::Screens::Party {

class PartyMemberCell : public engine::Component,
                        public Quorlo::Common::IDataObserver<std::vector<Rpg::Network::Data::UpdateAttributeData>> {
public:
    using AttributeList = std::vector<Rpg::Network::Data::UpdateAttributeData>;

    engine::Handle<engine::GameObject> ownerObject;
    engine::Handle<PartyTag> partyTag;
    engine::Handle<engine::Text> playerNameText;
    engine::Handle<engine::Image> playerHpImg;
    engine::Handle<engine::Button> playerInfoBtn;
    engine::Handle<engine::Button> delegatePartyBtn;
    engine::Handle<engine::Button> expelPartyBtn;
    std::optional<Rpg::Network::Data::PartyMemberData> partyMemberData;
    engine::Handle<UserController> userController;

    // The health fill of hp / maxHp in [0, 1]: 0 without a linked character, full when the
    // record has no maximum.
    static float HpFill(int hp, int maxHp);

    void SetData(const Rpg::Network::Data::PartyMemberData* data, bool isOwner);
    void ActiveSettingBtns(bool active);
    void SetHpSlider();
    void OnAddUser(int gameIndex, UserController* controller);
    void OnRemoveMember(int gameIndex);
    void OnMessageReceived(int code, std::shared_ptr<AttributeList> data) override;

    // Delegate and kick: the stored party's id with this member's user id, sent at once.
    void Delegate();
    void Kick();
    engine::Task<void> OpenProfile();

protected:
    void Awake() override;
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    void SendWithParty(int code);
    void Link();

    bool observing_ = false;
};

}  // namespace Zelk::Screens::Party
