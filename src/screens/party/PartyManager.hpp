#pragma once
// The client's copy of the party the local player belongs to: numbers the members' slots,
// follows the answers of the party requests and the party pushes, raises the change events,
// shows the party toasts and offers a received invitation in the snack bar.
//
//   auto* party = PartyManager::Instance();               // the play scene's one component
//   party->OnPartyMemberEnter.Add([](auto member) { ... }).AddTo(*this);
//   if (auto member = party->GetMemberData(userId)) tag.Initialize(member->partyIndex);
//
// Slots 1 to 4 are given only here: a party information answer numbers its members in list
// order; a member who joins later takes the lowest free slot. Slots are never renumbered.
// The member events carry a copy of the member as it was when the event was raised.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.hpp"
#include "engine/Subscription.hpp"
#include "engine/localization/Localization.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/PartyData.hpp"
#include "network/records/rpg/PartyMemberData.hpp"
#include "network/records/rpg/PartyMemberIdData.hpp"
#include "network/records/rpg/PartyRequestData.hpp"
#include "ui/system/Snackbar.hpp"

class UserController;

namespace Zelk::Screens::Party {

namespace PD {
using Quorlo::Network::Data::EmptyResponseData;
using Quorlo::Network::Data::IntResponseData;
using Rpg::Network::Data::PartyData;
using Rpg::Network::Data::PartyMemberData;
using Rpg::Network::Data::PartyMemberIdData;
using Rpg::Network::Data::PartyRequestData;
}  // namespace PD

using PartyPtr = std::shared_ptr<PD::PartyData>;
using PartyMemberPtr = std::shared_ptr<PD::PartyMemberData>;

class PartyManager : public Zelk::Common::Util::Singleton<PartyManager>,
                     public Quorlo::Common::IDataObserver<PD::EmptyResponseData>,
                     public Quorlo::Common::IDataObserver<PD::IntResponseData>,
                     public Quorlo::Common::IDataObserver<PD::PartyData>,
                     public Quorlo::Common::IDataObserver<PD::PartyRequestData>,
                     public Quorlo::Common::IDataObserver<PD::PartyMemberData>,
                     public Quorlo::Common::IDataObserver<PD::PartyMemberIdData> {
public:
    static constexpr int kMaxSlots = 4;

    // Null when the local player is in no party.
    PartyPtr PartyData;

    engine::Event<PartyPtr> OnUpdatePartyData;
    engine::Event<PartyPtr> OnPartyLeave;
    engine::Event<PartyMemberPtr> OnPartyMemberEnter;
    engine::Event<PartyMemberPtr> OnPartyMemberLeave;
    engine::Event<PartyMemberPtr> OnPartyMemberBanned;
    engine::Event<PartyMemberPtr> OnPartyMemberRoomEnter;

    // Where the party toasts go; the system toast unless replaced (tests).
    using ToastSink = std::function<void(const std::string&, const std::vector<engine::LocalizationParameter>&)>;
    ToastSink toastSink;

    // The first stored member with this user id; null without a party or such a member. The
    // pointer is into the stored list: read it before the party changes again.
    PD::PartyMemberData* GetMemberData(int userId) const;
    // The lowest of the slots 1 to 4 no stored member holds; 0 when all four are held.
    int FreeSlot() const;

    void OnUserRoomEnter(int gameIndex, UserController* controller);
    // The snack bar of a received invitation: accept joins, reject declines it with the local
    // player's game index (nothing is sent, logged, while no local player is in the room).
    static Zelk::SnackbarData InvitationBar(const PD::PartyRequestData& request);

    void OnMessageReceived(int code, std::shared_ptr<PD::EmptyResponseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<PD::IntResponseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<PD::PartyData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<PD::PartyRequestData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<PD::PartyMemberData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<PD::PartyMemberIdData> data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Registrations(bool add);
    void Toast(const std::string& term, const std::vector<engine::LocalizationParameter>& parameters = {});
    void ToastWithMember(const std::string& term, int userId);
    // Raises OnPartyLeave with the stored party, then clears it.
    void LeaveAndClear();
    void Clear();
    // Takes the member out of the stored list; null when it is not there.
    PartyMemberPtr RemoveMember(int userId);

    engine::Subscription addUser_;
};

}  // namespace Zelk::Screens::Party
