// The party model: slot numbering, the order of its events, the answers and pushes it drops,
// the invitation's two answers and the bytes of its requests.
#include <string>
#include <vector>

#include "login/session/SessionManager.hpp"
#include "network/NetTestSupport.hpp"
#include "network/RPGResponseCode.hpp"
#include "play/PlayTestSupport.hpp"
#include "play/RoomTestSupport.hpp"
#include "play/member/UserController.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyTag.hpp"

namespace {

using namespace playtest;
using Zelk::Screens::Party::PartyManager;
using Zelk::Screens::Party::PartyMemberPtr;
using Zelk::Screens::Party::PartyPtr;
using Zelk::Screens::Party::PartyTag;
using PartyData = Rpg::Network::Data::PartyData;
using PartyMemberData = Rpg::Network::Data::PartyMemberData;
using PartyMemberIdData = Rpg::Network::Data::PartyMemberIdData;
using IntResponseData = Quorlo::Network::Data::IntResponseData;
using EmptyResponseData = Quorlo::Network::Data::EmptyResponseData;
using R = RPGResponseCode;

constexpr int kMe = 7;  // the local player's user id

// The slot defaults to 0 because the joining and listing tests expect the model to number members
// itself; tests that store a party directly pass real slots instead.
PartyMemberData Member(int userId, const std::string& nickname, int slot = 0) {
    PartyMemberData m;
    m.userId = userId;
    m.nickname = nickname;
    m.partyIndex = slot;
    return m;
}

// The party id is fixed at 5, so a request body that names the stored party begins with 5. The
// owner defaults to the local player.
std::shared_ptr<PartyData> Party(std::vector<PartyMemberData> members, int owner = kMe) {
    auto p = std::make_shared<PartyData>();
    p->partyId = 5;
    p->ownerMemberId = owner;
    p->memberList = std::move(members);
    return p;
}

// The one number means different things by code: a party id for 101303 and 101304, a user id for
// 101308 and 101309, a refusal reason for 101352.
std::shared_ptr<IntResponseData> Int(int value) {
    auto r = std::make_shared<IntResponseData>();
    r->value = value;
    return r;
}

// This is the form in which the server names a member of party 5; the manager has to look the
// nickname up in its stored list, since the push carries none.
std::shared_ptr<PartyMemberIdData> Id(int userId) {
    auto r = std::make_shared<PartyMemberIdData>();
    r->partyId = 5;
    r->userId = userId;
    return r;
}

// Tests drive the manager with server pushes and compare a single text log. Toasts and events of
// all kinds go into the same vector, so an expected list checks their relative order as well as
// their content, and an unexpected extra event fails it too.
class PartyManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        session = ::SessionManager::Instance();
        // The session manager is shared by the whole process, so the session found here is kept
        // and put back in TearDown; otherwise user 7 would stay signed in for later tests.
        before = session->Session();
        auto login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        login->id = kMe;
        // With -1 the manager asks for no party when it is created. A test that wants the request
        // must change this before calling Make.
        login->joinnedPartyId = -1;
        session->SetSession(login);
    }
    void TearDown() override {
        session->SetSession(before);
        SceneFixture::TearDown();
    }

    // The listeners are attached after AddComponent returns, so events raised while the component
    // is being added are not logged. Requests sent during that time are still seen in the
    // fixture's sent list.
    PartyManager& Make() {
        party = &engine::GameObject::Create("Party").AddComponent<PartyManager>();
        // Only the first parameter's value is logged, as in "toast Message/party_left Bob"; a
        // toast without parameters gets no trailing space, which the exact string comparisons rely
        // on.
        party->toastSink = [this](const std::string& term, const std::vector<engine::LocalizationParameter>& p) {
            events.push_back("toast " + term + (p.empty() ? "" : " " + p[0].second));
        };
        // A null party is a valid update here: it is how listeners learn that the party has ended.
        party->OnUpdatePartyData.Add([this](PartyPtr p) {
            events.push_back(p ? "update " + std::to_string(p->memberList.size()) : "update null");
        });
        // The party is read without a null check, so the leave event must carry the party being
        // left and come with its member list still intact.
        party->OnPartyLeave.Add([this](PartyPtr p) { events.push_back("leave " + std::to_string(p->memberList.size())); });
        // Besides name and slot this records whether the manager already holds a party at the
        // moment of the event. That suffix is what lets a test tell storing before the event from
        // storing after it.
        party->OnPartyMemberEnter.Add([this](PartyMemberPtr m) {
            events.push_back("enter " + m->nickname + " " + std::to_string(m->partyIndex) +
                             (party->PartyData ? " (stored)" : " (none)"));
        });
        party->OnPartyMemberLeave.Add([this](PartyMemberPtr m) { events.push_back("member-left " + m->nickname); });
        party->OnPartyMemberBanned.Add([this](PartyMemberPtr m) { events.push_back("banned " + m->nickname); });
        party->OnPartyMemberRoomEnter.Add([this](PartyMemberPtr m) { events.push_back("room " + m->nickname); });
        return *party;
    }

    // A stored party with these members and their slots, events cleared.
    void Stored(std::vector<PartyMemberData> members) {
        // Assigning the field skips the numbering done for an information answer, so slots stay as
        // given, gaps included. Clearing the log lets a loop reuse one manager for several cases.
        party->PartyData = Party(std::move(members));
        events.clear();
    }

    ::SessionManager* session = nullptr;
    std::shared_ptr<Zelk::Network::Data::ZelkLoginData> before;
    // The game object owns the component; this pointer must not be used once the object has been
    // destroyed and a frame has run.
    PartyManager* party = nullptr;
    // Appended to by the listeners from Make, in the order they are called.
    std::vector<std::string> events;
};

TEST_F(PartyManagerTest, StartsEmptyWithoutAPartyAndAsksForTheJoinedOne) {
    engine::Engine::Tick(0.016);  // the scene's own world-enter request goes first
    sent.clear();
    Make();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(party->PartyData, nullptr);
    // The first manager is removed, with a frame to complete it, before the second is made, so
    // only one of them is listening.
    engine::Destroy(party->gameObject());
    engine::Engine::Tick(0.016);

    // This changes the login installed by SetUp. It has to come before Make, because the request
    // goes out while the component is being added: the check below runs without a tick in between.
    session->Session()->joinnedPartyId = 5;
    Make();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 101310);
    EXPECT_EQ(sent[0].ints, (std::vector<int32_t>{5}));
}

TEST_F(PartyManagerTest, AnInformationAnswerNumbersInListOrderAndStoresAfterTheLastEnter) {
    Make();
    // All three members arrive with slot 0 and get 1, 2 and 3 from their place in the list.
    Push(101310, Party({Member(kMe, "me"), Member(8, "Bob"), Member(9, "Cy")}));
    EXPECT_EQ(events, (std::vector<std::string>{"enter me 1 (none)", "enter Bob 2 (none)", "enter Cy 3 (none)", "update 3"}));
    // The lookup is by user id, not by slot: 9 finds Cy in slot 3, and the unknown id 10 gives
    // null.
    ASSERT_NE(party->GetMemberData(9), nullptr);
    EXPECT_EQ(party->GetMemberData(9)->partyIndex, 3);
    EXPECT_EQ(party->GetMemberData(10), nullptr);

    events.clear();
    Push(101310, Party({Member(8, "Bob")}));  // a second answer replaces the party whole
    // Bob moves from slot 2 to 1 because numbering starts afresh. The "(stored)" is the first
    // party, still in place while the new members are announced.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Bob 1 (stored)", "update 1"}));
    EXPECT_EQ(party->GetMemberData(kMe), nullptr);
}

// The expected slot is the smallest number from 1 to 4 that nobody holds. Held slots 2 and 3 give
// 1, and 4, 3, 1 give 2, so neither the list's order nor its length may decide it.
TEST_F(PartyManagerTest, AJoinTakesTheLowestFreeSlot) {
    Make();
    struct Case {
        std::vector<int> held;
        int expected;
    };
    for (const Case& c : {Case{{1, 2, 4}, 3}, Case{{2, 3}, 1}, Case{{1}, 2}, Case{{4, 3, 1}, 2}}) {
        std::vector<PartyMemberData> members;
        // Ids from 101 to 104 cannot collide with the joining user's 50, so the lookup below finds
        // the newcomer.
        for (int slot : c.held) members.push_back(Member(100 + slot, "m", slot));
        Stored(members);
        auto joined = std::make_shared<PartyMemberData>(Member(50, "New"));
        Push(100053, joined);
        ASSERT_NE(party->GetMemberData(50), nullptr);
        EXPECT_EQ(party->GetMemberData(50)->partyIndex, c.expected);
        // A join stores the member and raises the update before the enter event, the reverse of an
        // information answer, where the enters come first. Listeners must cope with both orders.
        EXPECT_EQ(events, (std::vector<std::string>{"toast Message/party_joined New", "update " + std::to_string(c.held.size() + 1),
                                                    "enter New " + std::to_string(c.expected) + " (stored)"}));
    }
}

TEST_F(PartyManagerTest, AJoinWithoutAPartyOrIntoFourHeldSlotsIsDropped) {
    Make();
    Push(100053, std::make_shared<PartyMemberData>(Member(50, "New")));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(party->PartyData, nullptr);

    // Slots 1 to 4 are all held, so there is no number to give: the push must change neither the
    // list nor the log.
    Stored({Member(1, "a", 1), Member(2, "b", 2), Member(3, "c", 3), Member(4, "d", 4)});
    Push(100053, std::make_shared<PartyMemberData>(Member(50, "New")));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(party->PartyData->memberList.size(), 4u);
}

TEST_F(PartyManagerTest, LeavingDeletingAndBeingKickedHandTheOldPartyOutThenClear) {
    Make();
    // The first two codes answer the local player's own requests. The third is a push that can
    // name any member, and it ends the party only when that member is the local player.
    const std::vector<std::pair<int, std::string>> ways = {
        {101306, "toast Message/party_leave_success"}, {101307, "toast Message/party_delete_success"}, {100056, "toast Message/party_kicked"}};
    for (const auto& [code, toast] : ways) {
        Stored({Member(kMe, "me", 1), Member(8, "Bob", 2)});
        if (code == 100056) {
            Push(code, Id(kMe));
        } else {
            Push(code, Int(5));
        }
        // The leave event still counts both members, so it is given the old party. The null update
        // follows it, and afterwards neither member can be looked up.
        EXPECT_EQ(events, (std::vector<std::string>{toast, "leave 2", "update null"})) << code;
        EXPECT_EQ(party->PartyData, nullptr);
        EXPECT_EQ(party->GetMemberData(kMe), nullptr);
        EXPECT_EQ(party->GetMemberData(8), nullptr);
    }
}

// Both removals shrink the list, but listeners see them differently. A departure updates first,
// then names the member and toasts; a kick names the member first, then updates, with no toast
// from this push.
TEST_F(PartyManagerTest, AnotherMemberLeavesOrIsKickedInTheirOwnOrders) {
    Make();
    Stored({Member(kMe, "me", 1), Member(8, "Bob", 2), Member(9, "Cy", 3)});
    Push(100054, Id(8));
    EXPECT_EQ(events, (std::vector<std::string>{"update 2", "member-left Bob", "toast Message/party_left Bob"}));
    events.clear();
    Push(100056, Id(9));
    EXPECT_EQ(events, (std::vector<std::string>{"banned Cy", "update 1"}));
    EXPECT_EQ(party->GetMemberData(kMe)->partyIndex, 1);
}

TEST_F(PartyManagerTest, MessagesNamingNoStoredMemberOrArrivingWithoutAPartyAreDropped) {
    Make();
    for (int code : {100054, 100055, 100056}) Push(code, Id(8));
    // 101306 and 101307 appear only in this half: with a party stored they end it, as the leaving
    // test shows, so they would not be dropped below.
    for (int code : {101306, 101307, 101308, 101309}) Push(code, Int(8));
    EXPECT_TRUE(events.empty());

    Stored({Member(kMe, "me", 1)});
    for (int code : {100054, 100055, 100056}) Push(code, Id(8));
    for (int code : {101308, 101309}) Push(code, Int(8));
    EXPECT_TRUE(events.empty());
    // User 8 is not in the list, so the delegation push must not make them the owner.
    EXPECT_EQ(party->PartyData->ownerMemberId, kMe);
}

TEST_F(PartyManagerTest, DelegationToastsOnlyTheNewOwnerAndTheSuccessNamesTheMember) {
    Make();
    Stored({Member(kMe, "me", 1), Member(8, "<b>Bob</b>", 2)});
    Push(100055, Id(8));
    // The owner changes and the panel is told, but no toast appears because the new owner is
    // somebody else.
    EXPECT_EQ(events, (std::vector<std::string>{"update 2"}));
    EXPECT_EQ(party->PartyData->ownerMemberId, 8);
    events.clear();
    Push(100055, Id(kMe));
    EXPECT_EQ(events, (std::vector<std::string>{"toast Message/party_delegated", "update 2"}));
    EXPECT_EQ(party->PartyData->ownerMemberId, kMe);

    events.clear();
    // These two answers carry only the user id; the nickname in the toast comes from the stored
    // list. They log no update, since the change itself arrives in a separate push.
    Push(101308, Int(8));
    Push(101309, Int(8));
    // The nickname contains markup, so it has to be escaped before it goes into a toast, or a
    // player's name could restyle the message.
    const std::string shown = engine::Text::Escape("<b>Bob</b>");
    // Guards the comparison below: if Escape returned its input unchanged, an unescaped toast
    // would pass as well.
    EXPECT_NE(shown, "<b>Bob</b>");
    EXPECT_EQ(events, (std::vector<std::string>{"toast Message/party_delegate_success " + shown,
                                                "toast Message/party_kick_success " + shown}));
    EXPECT_EQ(party->PartyData->memberList.size(), 2u) << "the kicked member leaves by the banned push";
}

TEST_F(PartyManagerTest, AnswersWithoutAStoredPartyChange) {
    Make();
    Push(101302, std::make_shared<EmptyResponseData>());
    Push(101303, Int(12));
    Push(101304, Int(13));
    // These codes are expected to leave no toast, event or request behind, and so is the 100052
    // push after them.
    for (int code : {101350, 101353, 101354, 101356, 101357, 101358, 101359}) Push(code, std::make_shared<EmptyResponseData>());
    Push(100052, Int(8));
    EXPECT_EQ(events, (std::vector<std::string>{"toast Message/party_invite_success", "toast Message/party_accept_success"}));
    // Two of the answers carry a party id, and each makes the manager ask for that party, 12 and
    // then 13. Nothing is stored until the information answer comes, hence the null at the end.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].code, 101310);
    EXPECT_EQ(sent[0].ints, (std::vector<int32_t>{12}));
    EXPECT_EQ(sent[1].ints, (std::vector<int32_t>{13}));
    EXPECT_EQ(party->PartyData, nullptr);
}

TEST_F(PartyManagerTest, AnInvitationRefusalToastsByReason) {
    Make();
    // Reasons 1 to 3 have their own text. 7 and 0 check the fallback on both sides of that range.
    for (auto [reason, term] : std::vector<std::pair<int, std::string>>{{1, "Message/party_error_not_master"},
                                                                       {2, "Message/party_error_offline"},
                                                                       {3, "Message/party_error_another_party"},
                                                                       {7, "Message/common_error_unidentified"},
                                                                       {0, "Message/common_error_unidentified"}}) {
        events.clear();
        Push(101352, Int(reason));
        EXPECT_EQ(events, (std::vector<std::string>{"toast " + term})) << reason;
    }
}

TEST_F(PartyManagerTest, OnlyAPartyMemberEnteringTheRoomRaisesTheRoomEvent) {
    Make();
    // The room comes first so that the later user pushes have a room to enter.
    Push(10001, Room(1, 1));
    Push(101310, Party({Member(kMe, "me"), Member(1002, "Bob")}));
    events.clear();
    auto user = [](int index, const std::string& name) { return std::make_shared<ZelkUserRoomMemberData>(User(index, name)); };
    // The stranger is in the room but not in the party list, so the event must stay silent.
    Push(10006, user(3, "Stranger"));  // user id 1003
    EXPECT_TRUE(events.empty());
    Push(10006, user(2, "Bob"));  // user id 1002
    EXPECT_EQ(events, (std::vector<std::string>{"room Bob"}));
}

TEST_F(PartyManagerTest, TheInvitationAcceptsOrRejectsWithTheLocalGameIndex) {
    Make();
    Rpg::Network::Data::PartyRequestData request;
    request.partyId = 5;
    request.message = "Bob invites you";
    auto bar = PartyManager::InvitationBar(request);
    EXPECT_EQ(bar.message, "Bob invites you");
    EXPECT_FLOAT_EQ(bar.duration, 3);
    // Rejecting needs the local player's game index. No room has been pushed yet, so there is
    // none, and the callback sends nothing rather than a body with a made-up index.
    bar.rejectCallback();
    EXPECT_TRUE(sent.empty()) << "no local player in the room: nothing is sent";

    // The room names 4 as the local index, and the next push adds the user with that index. From
    // then on a rejection can be sent.
    Push(10001, Room(1, 4));
    Push(10006, std::make_shared<ZelkUserRoomMemberData>(User(4, "me")));
    bar.acceptCallback();
    bar.rejectCallback();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].code, 101304);
    // Accepting sends the party id alone, while rejecting sends the party id followed by the game
    // index, giving 5 and 4.
    EXPECT_EQ(sent[0].ints, (std::vector<int32_t>{5}));
    EXPECT_EQ(sent[1].code, 101305);
    EXPECT_EQ(sent[1].ints, (std::vector<int32_t>{5, 4}));
}

TEST_F(PartyManagerTest, DestroyedItLeavesTheHubAndTheSceneEvent) {
    Make();
    auto* ints = Quorlo::Common::DataNotificationManager<IntResponseData>::GetInstance();
    // Both counts are taken after Make, so they include this manager. Comparing with one less
    // proves that it removed exactly its own subscription and left the others.
    const int observers = ints->ObserverCount(101352);
    const auto users = scene->OnAddUser.Count();
    engine::Destroy(party->gameObject());
    engine::Engine::Tick(0.016);
    EXPECT_EQ(ints->ObserverCount(101352), observers - 1);
    EXPECT_EQ(scene->OnAddUser.Count(), users - 1);
    // A subscription left behind would be called here on a destroyed component; the empty log
    // shows that neither the scene event nor the refusal reaches it.
    Push(10001, Room(1, 1));
    Push(10006, std::make_shared<ZelkUserRoomMemberData>(User(2, "Bob")));
    Push(101352, Int(1));
    EXPECT_TRUE(events.empty());
}

TEST(PartyTagTest, EachSlotHasItsColourAndNumber) {
    engine::Engine::ResetForTests();
    auto& object = engine::GameObject::Create("Tag");
    auto& tag = object.AddComponent<PartyTag>();
    // The tag is built without a template, so its two references have to be set by hand before
    // Initialize uses them.
    tag.backgroundImage = &engine::GameObject::Create("Bg", &object).AddComponent<engine::Image>();
    tag.numberText = &engine::GameObject::Create("Number", &object).AddComponent<engine::Text>();
    // Channels are listed as 0 to 255 and divided by 255 for the comparison; slot 1's red, 31,
    // becomes about 0.122. Slots count from 1 and rows from 0, hence the slot - 1 below.
    const int rgb[4][3] = {{31, 129, 240}, {11, 152, 44}, {255, 199, 71}, {236, 136, 19}};
    for (int slot = 1; slot <= 4; ++slot) {
        tag.Initialize(slot);
        const engine::Color c = tag.backgroundImage->color;
        EXPECT_FLOAT_EQ(c.r, rgb[slot - 1][0] / 255.0f);
        EXPECT_FLOAT_EQ(c.g, rgb[slot - 1][1] / 255.0f);
        EXPECT_FLOAT_EQ(c.b, rgb[slot - 1][2] / 255.0f);
        EXPECT_FLOAT_EQ(c.a, 1);
        EXPECT_EQ(tag.numberText->text(), std::to_string(slot));
    }
    // The loop ended on slot 4, so the badge must still read 4 after both bad values, one above
    // and one below the range.
    tag.Initialize(5);
    tag.Initialize(0);
    EXPECT_EQ(tag.numberText->text(), "4") << "a slot outside 1 to 4 leaves the badge";
    engine::Engine::ResetForTests();
}

// The party requests' bytes as the game server gets them.
TEST(PartyRequestFramesTest, AcceptRejectAndInformation) {
    engine::Engine::ResetForTests();
    // An empty sink turns capturing off, so the requests below travel through the real socket.
    Zelk::Scene::Play::PlaySend::SetSinkForTests({});
    Zelk::Peer::LoopbackPeer peer{0};
    auto* socket = &engine::GameObject::Create("Socket").AddComponent<SocketManager>();
    // The peer's port is read back and has to be set before connecting.
    socket->customPort = peer.Port();
    ASSERT_TRUE(nettest::ConnectAndWait(*socket, 1, "127.0.0.1"));
    ASSERT_TRUE(peer.WaitForConnection());
    using Zelk::Scene::Play::PlaySend;
    using Bytes = std::vector<uint8_t>;
    PlaySend::Send(RPGRequestCode::REQUEST_CODE_ACCEPT_PARTY_REQUEST, {5});
    PlaySend::Send(RPGRequestCode::REQUEST_CODE_DELETE_PARTY_REQUEST, {5, 3});
    PlaySend::Send(RPGRequestCode::REQUEST_CODE_PARTY_INFO, {5});
    // Delivery is asynchronous, so the test waits for all three requests before it reads the
    // frames.
    ASSERT_TRUE(peer.WaitForRequests(3));
    const auto frames = peer.Requests();
    // The body is big-endian: 00 01 8B B8 is 101304, the accept code, followed by the party id 5.
    // The 08 before it is the body's length, four bytes of code and four for one integer; the next
    // frame, with two integers, has 0C, which is 12.
    EXPECT_EQ(frames[0].raw, (Bytes{0x01, 0x00, 0x00, 0x08, 0x00, 0x01, 0x8B, 0xB8, 0x00, 0x00, 0x00, 0x05}));
    EXPECT_EQ(frames[1].raw,
              (Bytes{0x01, 0x00, 0x00, 0x0C, 0x00, 0x01, 0x8B, 0xB9, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x03}));
    EXPECT_EQ(frames[2].raw, (Bytes{0x01, 0x00, 0x00, 0x08, 0x00, 0x01, 0x8B, 0xBE, 0x00, 0x00, 0x00, 0x05}));
    engine::Engine::ResetForTests();
}

}  // namespace
