// The bytes of the play scene's requests as the game server gets them.
#include <vector>

#include "PlayTestSupport.hpp"
#include "network/NetTestSupport.hpp"
#include "play/behaviour/JoystickBehaviour.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/member/UserController.hpp"

namespace {

using Zelk::Scene::Play::PlaySend;
using Bytes = std::vector<uint8_t>;

// Sends through a real socket to a loopback peer that records what arrives. The socket belongs to
// its game object, and TearDown destroys it while the peer, a fixture member, is still alive.
class RequestFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        // An empty sink makes sends go to the socket, even if an earlier test had installed one to
        // catch them.
        PlaySend::SetSinkForTests({});
        socket = &engine::GameObject::Create("Socket").AddComponent<SocketManager>();
        socket->customPort = peer.Port();
        ASSERT_TRUE(nettest::ConnectAndWait(*socket, 1, "127.0.0.1"));
        ASSERT_TRUE(peer.WaitForConnection());
    }
    void TearDown() override { engine::Engine::ResetForTests(); }

    // The count is one-based and runs over the whole test, so Frame(3) is the third request since
    // the connection. If too few arrive, the empty result makes the comparison fail instead of
    // reading past the end.
    Bytes Frame(std::size_t count) {
        EXPECT_TRUE(peer.WaitForRequests(count));
        const auto requests = peer.Requests();
        return requests.size() >= count ? requests[count - 1].raw : Bytes{};
    }

    Zelk::Peer::LoopbackPeer peer{0};
    SocketManager* socket = nullptr;
};

TEST_F(RequestFramesTest, WorldEnterStopMoveMoveToAndSearch) {
    // The play scene's start.
    engine::GameObject::Create("PlayScene").AddComponent<Zelk::Scene::Play::Controller::PlayScene>();
    engine::Engine::Tick(0.016);
    // The first byte is 1 when integers follow and 0 otherwise. The next three give the number of
    // bytes after this four-byte header, big-endian, and then comes the request code: 0x000186A0
    // is 100000, with a length of 4 for the code alone.
    EXPECT_EQ(Frame(1), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x86, 0xA0}));

    PlaySend::Send(RPGRequestCode::REQUEST_CODE_STOP);
    EXPECT_EQ(Frame(2), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x86, 0xA3}));

    // Full deflection up from the stick.
    auto& stickObject = engine::GameObject::Create("Move");
    stickObject.AddComponent<UIInputComponent>("Move");
    auto& stick = stickObject.AddComponent<Joystick>();
    auto& me = engine::GameObject::Create("Me").AddComponent<UserController>();
    auto joystick = me.AddBehaviour<Zelk::Scene::Play::Behaviour::JoystickBehaviour>();
    stick.input = {0, 1};
    joystick->FixedTick();
    // Length 12 is the code plus two integers. The stick's (0, 1) is sent as (0, 10), so full
    // deflection is scaled to 10.
    EXPECT_EQ(Frame(3), (Bytes{0x01, 0x00, 0x00, 0x0C, 0x00, 0x01, 0x86, 0xA2, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A}));

    PlaySend::Send(RPGRequestCode::REQUEST_CODE_MOVETO, {123456, -7, 3});
    // Negative values go out in two's complement: -7 is FF FF FF F9. Three integers and the code
    // make 16 bytes.
    EXPECT_EQ(Frame(4), (Bytes{0x01, 0x00, 0x00, 0x10, 0x00, 0x01, 0x86, 0xA8, 0x00, 0x01, 0xE2, 0x40, 0xFF, 0xFF, 0xFF,
                               0xF9, 0x00, 0x00, 0x00, 0x03}));

    PlaySend::Send(QuorloRequestCode::REQUEST_CODE_SEARCH_USER, "Bob");
    // Text follows the code as plain bytes with no terminator, so "Bob" gives a length of 4 + 3 =
    // 7.
    EXPECT_EQ(Frame(5), (Bytes{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x1F, 0x42, 0x6F, 0x62}));
}

// Covers both cases without a connection: first no socket component exists at all, then one exists
// that never connected. The reset at the end removes that socket for the tests that follow.
TEST(PlaySendTest, ASendWithoutAConnectionIsLoggedNotThrown) {
    engine::Engine::ResetForTests();
    PlaySend::SetSinkForTests({});
    EXPECT_NO_THROW(PlaySend::Send(RPGRequestCode::REQUEST_CODE_STOP));
    auto& socket = engine::GameObject::Create("Socket").AddComponent<SocketManager>();  // never connected
    (void)socket;
    EXPECT_NO_THROW(PlaySend::Send(RPGRequestCode::REQUEST_CODE_MOVE, {1, 2}));
    EXPECT_NO_THROW(PlaySend::Send(QuorloRequestCode::REQUEST_CODE_SEARCH_USER, "Bob"));
    engine::Engine::ResetForTests();
}

}  // namespace

namespace {

TEST_F(RequestFramesTest, WeaponUseAndAimStep) {
    PlaySend::Send(ZelkRequestCode::REQUEST_CODE_WEAPON_USE);
    EXPECT_EQ(Frame(1), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x93, 0xEA}));
    PlaySend::Send(RPGRequestCode::REQUEST_CODE_UPDATE_AIM, {8});
    EXPECT_EQ(Frame(2), (Bytes{0x01, 0x00, 0x00, 0x08, 0x00, 0x01, 0x86, 0xA9, 0x00, 0x00, 0x00, 0x08}));
}

}  // namespace

namespace {

TEST_F(RequestFramesTest, InteractButtonAsksForItsTarget) {
    auto& hud = engine::GameObject::Create("HUD").AddComponent<Zelk::Scene::Play::Controller::PlaySceneUIController>();
    hud.OnInteract(true, 7);
    hud.SendSearchTarget();
    // Length 9 is the code, one zero byte and the target index 7 as a four-byte integer.
    EXPECT_EQ(Frame(1), (Bytes{0x01, 0x00, 0x00, 0x09, 0x00, 0x01, 0x88, 0x30, 0x00, 0x00, 0x00, 0x00, 0x07}));
}

}  // namespace
