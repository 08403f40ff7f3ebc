#include <gtest/gtest.h>

#include "NetTestSupport.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "network/records/common/EmptyResponseData.hpp"

using Quorlo::Network::Data::EmptyResponseData;
using Zelk::Peer::AnswerFrame;

class SocketManagerComponent : public ::testing::Test {
protected:
    void TearDown() override { engine::Engine::ResetForTests(); }
};

TEST_F(SocketManagerComponent, FrameLoopDeliversAnswersAndDestroyingItDisconnects) {
    Zelk::Peer::LoopbackPeer peer(0);
    auto& object = engine::GameObject::Create("Network");
    auto& socket = object.AddComponent<SocketManager>();
    EXPECT_EQ(SocketManager::Instance(), &socket);
    socket.customPort = peer.Port();

    auto connecting = socket.Connect(1, "127.0.0.1");
    ASSERT_TRUE(engine::Engine::TickUntil([&] { return connecting.IsCompleted(); }));
    ASSERT_TRUE(connecting.IsCompletedSuccessfully());
    ASSERT_TRUE(peer.WaitForConnection());

    // Each frame's Update hands the queued answers to the hub.
    nettest::Recorder<EmptyResponseData> observer({7});
    ASSERT_TRUE(peer.Send(AnswerFrame(7, 0, {1})));
    EXPECT_TRUE(engine::Engine::TickUntil([&] { return observer.calls.size() == 1; }));

    engine::Destroy(object);
    engine::Engine::Tick();
    EXPECT_TRUE(peer.WaitForClientClose());
}
