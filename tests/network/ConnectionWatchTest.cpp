/*
 * Runs the connection watch in a hand-cranked engine against a loopback peer. Timers advance with
 * the ticks a test asks for, while socket traffic crosses real threads, so some waits need real
 * time as well as frames. The fixture wires a fake reachability service, the UI root and one
 * socket with its watch, then spends the first frame. Tests change the connection or the
 * reachability value and read the result from the peer's recorded frames, the notice count and the
 * UI objects.
 */
#include <gtest/gtest.h>

#include "NetTestSupport.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "network/ConnectionWatch.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/ModalPopup.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

namespace {

using Zelk::Network::ConnectionWatch;

class FakeReachability : public engine::IReachability {
public:
    // The pointer is borrowed: the test changes the network state by writing to the variable,
    // which must outlive the service.
    explicit FakeReachability(engine::NetworkReachability* value) : value_(value) {}
    engine::NetworkReachability Current() override { return *value_; }

private:
    engine::NetworkReachability* value_;
};

// Big-endian: length 4, then code 16 (0x10). The length counts the four bytes after it, so the
// frame is a bare code with no payload.
const std::vector<uint8_t> kKeepAlive = {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x10};

class ConnectionWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        engine::Canvas::SetScreenSize(1280, 720);
        engine::PlatformServices::SetReachability(std::make_unique<FakeReachability>(&reachability));
        Zelk::Common::UI::Templates::RegisterUITemplates();
        engine::SceneManager::Register("LoginScene", [] { Zelk::Common::UI::Templates::BuildUIRoot(); });
        ui = Zelk::Common::UI::Templates::BuildUIRoot();
        auto& object = engine::GameObject::Create("Network");
        // The socket and its watch must survive the switch to LoginScene, because the
        // lost-connection test reconnects through the same two pointers afterwards.
        engine::DontDestroyOnLoad(object);
        socket = &object.AddComponent<SocketManager>();
        socket->customPort = peer.Port();
        watch = &ConnectionWatch::AttachTo(*socket);
        engine::Engine::Tick(0.02);  // the first frame: not connected yet, ignored
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::PlatformServices::Reset();
        engine::SceneManager::ResetForTests();
        engine::Resources::ResetForTests();
    }
    static void Frames(double seconds) {
        // The 1e-9 slack absorbs rounding in the repeated addition: 0.1 s gives five ticks, not a
        // possible sixth.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) engine::Engine::Tick(0.02);
    }
    void Connect() {
        auto connecting = socket->Connect(1, "127.0.0.1");
        ASSERT_TRUE(engine::Engine::TickUntil([&] { return connecting.IsCompleted(); }, 5, 0.001));
        ASSERT_TRUE(connecting.IsCompletedSuccessfully() && connecting.Result());
        ASSERT_TRUE(peer.WaitForConnection());
    }
    std::size_t KeepAlives() {
        std::size_t n = 0;
        for (const auto& frame : peer.Requests()) {
            // A recorded frame that is not a keep-alive fails the test here, so the count also
            // shows that nothing else was sent.
            EXPECT_EQ(frame.raw, kKeepAlive);
            if (frame.code == 16) ++n;
        }
        return n;
    }
    Zelk::ModalPopup* Notice() {
        auto* top = ui.controller ? Zelk::Common::Controller::UIController::Instance()->Peek() : nullptr;
        return dynamic_cast<Zelk::ModalPopup*>(top);
    }

    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Zelk::Peer::LoopbackPeer peer{0};
    Zelk::Common::UI::Templates::UIRoot ui;
    SocketManager* socket = nullptr;
    ConnectionWatch* watch = nullptr;
};

TEST_F(ConnectionWatchTest, KeepAliveGoesOutEveryFiveSecondsOnlyWhileConnected) {
    Frames(6);
    EXPECT_EQ(peer.Requests().size(), 0u) << "nothing is sent before a connection";
    EXPECT_EQ(watch->NoticeCount(), 0) << "right after start no notice shows";
    Connect();
    // The ticks keep the timer's 5-second marks from creation: 10 s, 15 s, 20 s.
    Frames(4.2);
    // About 10.2 simulated seconds have passed (0.02 + 6 + 4.2 and the connect ticks), so just the
    // 10 s mark fell while connected.
    ASSERT_TRUE(peer.WaitForRequests(1));
    EXPECT_EQ(KeepAlives(), 1u);
    Frames(5);
    ASSERT_TRUE(peer.WaitForRequests(2));
    EXPECT_EQ(KeepAlives(), 2u);
    auto disconnecting = socket->Disconnect();
    ASSERT_TRUE(engine::Engine::TickUntil([&] { return disconnecting.IsCompleted(); }, 5, 0.001));
    // Eleven seconds cross at least two 5-second marks, so a timer that still sent would show.
    Frames(11);
    EXPECT_EQ(KeepAlives(), 2u) << "no keep-alive after a disconnect";
    EXPECT_EQ(watch->NoticeCount(), 0) << "a requested disconnect shows no notice";
}

TEST_F(ConnectionWatchTest, ALostConnectionClosesTheScreensAndShowsOneNoticeWhoseConfirmLoadsLogin) {
    Connect();
    // This popup has the notice's own type, so the list size of 1 below is what tells a replaced
    // screen from a stacked one.
    auto opening = Zelk::Common::Extension::UIExtension::OpenPopup(Zelk::Common::Data::UIType::ModalPopup);
    ASSERT_TRUE(engine::Engine::TickUntil([&] { return opening.IsCompleted(); }, 5, 0.02));
    peer.CloseConnection();
    // Keep-alive ticks past the loss fail at once and drop the connected flag.
    for (int i = 0; i < 40 && watch->NoticeCount() == 0; ++i) {
        Frames(1);
        // The frames use up simulated time; the real pause lets the closed socket be noticed. The
        // loop gives up after 40 rounds: 40 simulated seconds, or eight keep-alive intervals, and
        // at least 200 ms of real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(watch->NoticeCount(), 1);
    Frames(1);
    auto* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Zelk::Common::Controller::UIController::Instance()->UIList().size(), 1u) << "the open screens were closed";
    EXPECT_EQ(notice->contentsfieldText->Term(), "Message/server_disconnected_alarm");
    EXPECT_EQ(notice->modalTitleText->Term(), "UI/common_notice");
    EXPECT_FALSE(notice->cancelBtn->gameObject().ActiveSelf());
    Frames(11);
    EXPECT_EQ(watch->NoticeCount(), 1) << "one notice per loss";
    // A click beside the notice confirms it.
    engine::EventSystem::PointerDown(8, 8);
    engine::EventSystem::PointerUp(8, 8);
    EXPECT_EQ(engine::SceneManager::PendingSceneName(), "LoginScene");
    Frames(0.1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoginScene");

    // After a reconnect, the next loss shows the notice again.
    Connect();
    // Five frames let the watch see the new connection before it is lost again.
    Frames(0.1);
    peer.CloseConnection();
    for (int i = 0; i < 40 && watch->NoticeCount() == 1; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(watch->NoticeCount(), 2);
}

TEST_F(ConnectionWatchTest, TheReachabilityToastShowsAtEachLoss) {
    auto& toast = *ui.system->toast;
    EXPECT_FALSE(toast.gameObject().ActiveSelf());
    reachability = engine::NetworkReachability::NotReachable;
    engine::Engine::Tick(0.02);
    EXPECT_TRUE(toast.gameObject().ActiveSelf());
    EXPECT_EQ(toast.mainTextLocalize->Term(), ConnectionWatch::kNotReachableTerm);
    Frames(2.2);
    // The value has stayed NotReachable throughout, so the hidden toast shows that the watch
    // reacts to the change, not to the state.
    EXPECT_FALSE(toast.gameObject().ActiveSelf()) << "no second toast while it stays unreachable";
    reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Frames(0.1);
    reachability = engine::NetworkReachability::NotReachable;
    engine::Engine::Tick(0.02);
    EXPECT_TRUE(toast.gameObject().ActiveSelf());
}

TEST_F(ConnectionWatchTest, AWatchMadeWhileConnectedSendsItsFirstKeepAliveAtOnce) {
    // Only the watch made now keeps the connection alive.
    engine::Destroy(*watch);
    engine::Engine::Tick(0.02);
    Connect();
    auto& other = engine::GameObject::Create("Network2");
    auto& second = other.AddComponent<ConnectionWatch>();
    // Set by hand, and before the next tick, since the watch's first frame decides whether it
    // sends at once.
    second.socket = socket;
    engine::Engine::Tick(0.02);
    ASSERT_TRUE(peer.WaitForRequests(1));
    EXPECT_EQ(KeepAlives(), 1u);
    // 4.92 s after creation the first interval is still running; the later 0.2 s bring it to 5.12
    // s and the second frame.
    Frames(4.9);
    EXPECT_EQ(KeepAlives(), 1u);
    Frames(0.2);
    ASSERT_TRUE(peer.WaitForRequests(2));
    EXPECT_EQ(KeepAlives(), 2u);
}

// Uses no fixture, because SetUp would already spend the first frame with a reachable network.
TEST(ConnectionWatchStart, ADeviceThatStartsWithoutNetworkWarnsInTheFirstFrame) {
    engine::Engine::ResetForTests();
    engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
    auto none = engine::NetworkReachability::NotReachable;
    engine::PlatformServices::SetReachability(std::make_unique<FakeReachability>(&none));
    auto ui = Zelk::Common::UI::Templates::BuildUIRoot();
    auto& object = engine::GameObject::Create("Network");
    ConnectionWatch::AttachTo(object.AddComponent<SocketManager>());
    engine::Engine::Tick(0.02);
    EXPECT_TRUE(ui.system->toast->gameObject().ActiveSelf());
    engine::Engine::ResetForTests();
    engine::PlatformServices::Reset();
}

}  // namespace
