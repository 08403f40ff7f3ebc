// The bytes the game server gets from the party panel, the profile popup, the channel change's
// login and the option screen's logout and deletion, written out from the protocol's numbers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SocialScreensFixture.hpp"
#include "engine/Resources.hpp"
#include "login/session/SessionManager.hpp"
#include "network/NetTestSupport.hpp"
#include "network/codec/ByteConverter.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/channel/ChannelChangeSteps.hpp"
#include "screens/option/OptionActions.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyStateUI.hpp"
#include "screens/profile/PlayerInfoUI.hpp"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace Zelk::Screens::Party;

// Clicks and calls go through a real socket to a peer on the loopback address, and the raw frames
// are compared byte by byte. The numbers are big-endian. The three bytes after the first hold the
// length of what follows, including the four bytes of the request code, so a request without a
// body has length 4.
class ScreenRequestFramesTest : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        SignIn(1)->joinnedPartyId = -1;  // in no party: the party model asks for nothing
        // Without a sink the requests go on to the socket, which is what these tests need.
        Zelk::Scene::Play::PlaySend::SetSinkForTests({});
        socket = &engine::GameObject::Create("Socket").AddComponent<SocketManager>();
        // The peer already listens when the fixture is built, and its port must be set before
        // connecting.
        socket->customPort = peer.Port();
        // A fatal failure in SetUp skips the test body, so no test runs without a connection.
        ASSERT_TRUE(nettest::ConnectAndWait(*socket, 1, "127.0.0.1"));
        ASSERT_TRUE(peer.WaitForConnection());
        manager = &engine::GameObject::Create("PartyManager").AddComponent<PartyManager>();
        PartyStateUI::RegisterTemplate();
        panel = engine::Resources::Instantiate(PartyStateUI::kTemplatePath, ui.controller->ViewRoot())->GetComponent<PartyStateUI>();
        Frames(1);
    }
    void TearDown() override {
        SocialScreensFixture::TearDown();
        SessionManager::ResetForTests();
    }

    // The frame of the `count`-th request the peer got.
    Bytes Frame(std::size_t count) {
        // Counts from 1 over the whole test, so the order of the clicks decides each number. It is
        // an EXPECT because ASSERT cannot be used in a function that returns a value; too few
        // requests give empty bytes, and the caller's comparison fails.
        EXPECT_TRUE(peer.WaitForRequests(count));
        const auto requests = peer.Requests();
        return requests.size() >= count ? requests[count - 1].raw : Bytes{};
    }
    // Stores the party and also raises the update event, so the panel rebuilds its cells before
    // the next click. Slots are numbered from 1 in list order, and the party id 9 reappears in the
    // frames.
    void StoreParty(int owner, std::vector<int> members) {
        auto party = std::make_shared<Rpg::Network::Data::PartyData>();
        party->partyId = 9;
        party->ownerMemberId = owner;
        int slot = 1;
        for (int id : members) {
            auto& member = party->memberList.emplace_back();
            member.userId = id;
            member.nickname = "m" + std::to_string(id);
            member.partyIndex = slot++;
        }
        manager->PartyData = party;
        manager->OnUpdatePartyData.Invoke(party);
        Frames(1);
    }

    Zelk::Peer::LoopbackPeer peer{0};
    SocketManager* socket = nullptr;
    PartyManager* manager = nullptr;
    PartyStateUI* panel = nullptr;
};

TEST_F(ScreenRequestFramesTest, PartyPanelAndProfileRequests) {
    panel->createPartyBtn->onClick.Invoke();
    EXPECT_EQ(Frame(1), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x8B, 0xB6}));

    StoreParty(2, {2, 1});  // a member: leave
    panel->leavePartyBtn->onClick.Invoke();
    // Length 8 is the code plus one integer, the party id 9.
    EXPECT_EQ(Frame(2), (Bytes{0x01, 0x00, 0x00, 0x08, 0x00, 0x01, 0x8B, 0xBA, 0x00, 0x00, 0x00, 0x09}));

    StoreParty(1, {1, 5});  // the owner with member 5: delegate, kick
    // The first cell is member 5 although the owner heads the list, so the signed-in user has no
    // cell here.
    panel->partyMemberCells[0]->delegatePartyBtn->onClick.Invoke();
    // Length 12 is the code, the party id 9 and the member id 5.
    EXPECT_EQ(Frame(3), (Bytes{0x01, 0x00, 0x00, 0x0C, 0x00, 0x01, 0x8B, 0xBC, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,
                               0x05}));
    panel->partyMemberCells[0]->expelPartyBtn->onClick.Invoke();
    EXPECT_EQ(Frame(4), (Bytes{0x01, 0x00, 0x00, 0x0C, 0x00, 0x01, 0x8B, 0xBD, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,
                               0x05}));

    auto& object = engine::GameObject::Create("profile");
    // The component is added without its template: the three methods need nothing but the user id
    // in its data.
    auto& profile = object.AddComponent<Zelk::Screens::Profile::PlayerInfoUI>();
    profile.data = std::make_shared<Rpg::Network::Data::RPGUserData>();
    profile.data->id = 5;
    profile.InviteParty();
    EXPECT_EQ(Frame(5), (Bytes{0x01, 0x00, 0x00, 0x08, 0x00, 0x01, 0x8B, 0xB7, 0x00, 0x00, 0x00, 0x05}));
    profile.AddFriend();  // the user id as text
    // Length 5 is the code 27 (0x1B) plus one byte, 0x35, the character "5".
    EXPECT_EQ(Frame(6), (Bytes{0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x1B, 0x35}));
    profile.DeleteFriend();
    EXPECT_EQ(Frame(7), (Bytes{0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x25, 0x35}));
}

TEST_F(ScreenRequestFramesTest, LoginLogoutAndDeletionCarryNoBody) {
    // Answered, so that no awaited request outlives the test.
    peer.Reply(1, [](const Zelk::Peer::RequestFrame&) {
        return Zelk::Peer::AnswerFrame(10003, 0, Zelk::Network::ByteConverter::ToByteArray(Zelk::Network::Data::ZelkLoginData{}, true));
    });
    // Registered before the logout is sent, so its answer is ready when the request arrives.
    peer.Reply(2, [](const Zelk::Peer::RequestFrame&) { return Zelk::Peer::AnswerFrame(8, 0, {}); });
    auto steps = Zelk::Screens::ChannelChangeSteps::Live();
    auto login = steps->Login();
    EXPECT_EQ(Frame(1), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01}));
    auto actions = Zelk::OptionActions::Live();
    auto logout = actions->RequestLogout();
    EXPECT_EQ(Frame(2), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02}));
    actions->RequestDeletion();
    EXPECT_EQ(Frame(3), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x65}));
    // Keeps the socket running until both answers are taken in, or fails after 20 seconds.
    EXPECT_TRUE(nettest::PumpUntil([&] { return login.IsCompleted() && logout.IsCompleted(); }, socket,
                                   std::chrono::seconds(20)));
}

}  // namespace
