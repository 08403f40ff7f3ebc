/*
 * Follows a SocketManager through connecting, failing, disconnecting and reconnecting, with a
 * loopback peer as the other end. Connect and Disconnect return tasks, which the tests pump to
 * completion before they look at the flags, the stored host and channel, and the events raised.
 * Errors from the network and from event handlers are expected inside those tasks, whereas a plain
 * Request without a connection throws directly. The last test needs no connection and checks how
 * one address is picked from a resolved list.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <memory>
#include <string>
#include <vector>

#include "NetTestSupport.hpp"
#include "engine/Log.hpp"
#include "network/records/common/EmptyResponseData.hpp"

using Quorlo::Network::Data::EmptyResponseData;
using Zelk::Peer::AnswerFrame;

TEST(Connection, ConnectWhileConnectedKeepsHostAndChannel) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.socket->Host(), "127.0.0.1");
    EXPECT_EQ(c.socket->ChannelIndex(), 1);
    // A second Connect finishes at once with true and ignores both arguments. To change host or
    // channel, the caller has to disconnect first.
    auto again = c.socket->Connect(7, "other.invalid");
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(c.socket->Host(), "127.0.0.1");
    EXPECT_EQ(c.socket->ChannelIndex(), 1);
    EXPECT_EQ(c.peer.ConnectionCount(), 1);
}

TEST(Connection, EmptyHostUsesCustomHostAndRaisesConnected) {
    // Port 0 lets the system choose a free port, which is read back through Port().
    Zelk::Peer::LoopbackPeer peer(0);
    SocketManager socket;
    socket.customHost = "127.0.0.1";
    socket.customPort = peer.Port();
    socket.IsDebug = true;
    int connectedEvents = 0;
    socket.OnSocketConnected.Add([&] { ++connectedEvents; });
    engine::LogCapture log;
    // The empty host makes Connect fall back to customHost. The handler and the log capture are
    // already in place, since both the event and the messages come during this call.
    ASSERT_TRUE(nettest::ConnectAndWait(socket, 0, ""));
    EXPECT_TRUE(socket.connected);
    EXPECT_FALSE(socket.forceDisconnect);
    EXPECT_EQ(socket.Host(), "127.0.0.1");
    EXPECT_EQ(connectedEvents, 1);
    EXPECT_TRUE(peer.WaitForConnection());
    EXPECT_TRUE(log.Contains("Start Connection: 127.0.0.1"));
    EXPECT_TRUE(log.Contains("Connection Successful: 127.0.0.1"));
}

TEST(Connection, PortZeroBecomesTheDefaultPortAndFailuresCarryTheirMessage) {
    SocketManager socket;
    ASSERT_EQ(socket.customPort, 0);
    // Nothing listens on a name that cannot resolve.
    auto task = socket.Connect(3, "no-such-host.invalid");
    ASSERT_TRUE(nettest::PumpUntilDone(task, &socket, std::chrono::seconds(30)));
    EXPECT_TRUE(task.IsFaulted());
    // The default port is written back into the field and the channel is stored too, although the
    // connect failed.
    EXPECT_EQ(socket.customPort, 1993);
    EXPECT_FALSE(socket.connected);
    EXPECT_EQ(socket.ChannelIndex(), 3);
    try {
        task.Result();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-host.invalid"), std::string::npos) << e.what();
    }
}

TEST(Connection, RefusedConnectFailsAndLeavesTheStateAsItWas) {
    uint16_t closedPort;
    {
        // The peer takes a free port and gives it up at the end of this block, leaving a port
        // number where nobody listens.
        Zelk::Peer::LoopbackPeer gone(0);
        closedPort = gone.Port();
    }
    SocketManager socket;
    socket.customPort = closedPort;
    auto task = socket.Connect(1, "127.0.0.1");
    ASSERT_TRUE(nettest::PumpUntilDone(task, &socket));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(socket.connected);
    // Request returns no task that could hold the error, so it throws at the call.
    EXPECT_THROW(socket.Request(QuorloRequestCode::REQUEST_CODE_TELLTIME), Zelk::Network::SocketError);
}

TEST(Connection, DisconnectStopsTheLoopAndRaisesDisconnected) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    int disconnectedEvents = 0;
    c.socket->OnSocketDisconnected.Add([&] { ++disconnectedEvents; });
    auto task = c.socket->Disconnect();
    ASSERT_TRUE(nettest::PumpUntilDone(task, c.socket.get()));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(c.socket->connected);
    // The flag stays set after a requested disconnect; a later successful Connect clears it.
    EXPECT_TRUE(c.socket->forceDisconnect);
    EXPECT_EQ(disconnectedEvents, 1);
    EXPECT_TRUE(c.peer.WaitForClientClose());
    EXPECT_THROW(c.socket->Request(QuorloRequestCode::REQUEST_CODE_TELLTIME), Zelk::Network::SocketError);
}

TEST(Connection, DisconnectWithoutSocketFailsAndRestoresTheFlag) {
    SocketManager socket;
    auto task = socket.Disconnect();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    // With nothing to close, the task fails and the flag must not stay raised, or the manager
    // would look deliberately disconnected.
    EXPECT_FALSE(socket.forceDisconnect);
}

TEST(Connection, ReconnectDiscardsQueuedNotificationsAndReplacesTheLoop) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    nettest::Recorder<EmptyResponseData> observer({7});
    ASSERT_TRUE(c.peer.Send(AnswerFrame(7, 0, {1})));
    // No socket is passed to the pump here, so the notification is left in the queue instead of
    // going to the observer.
    ASSERT_TRUE(nettest::PumpUntil([&] { return c.socket->QueuedNotificationCount() == 1; }));

    auto down = c.socket->Disconnect();
    ASSERT_TRUE(nettest::PumpUntilDone(down));
    auto up = c.socket->Connect(2, "127.0.0.1");
    ASSERT_TRUE(nettest::PumpUntil([&] { return up.IsCompleted(); }));
    ASSERT_TRUE(up.IsCompletedSuccessfully());
    // Connecting again empties the queue, so answers from the old connection do not show up in the
    // new session.
    EXPECT_EQ(c.socket->QueuedNotificationCount(), 0u);
    EXPECT_FALSE(c.socket->forceDisconnect);
    EXPECT_EQ(c.socket->ChannelIndex(), 2);

    // The new loop delivers the new connection's answers.
    ASSERT_TRUE(c.peer.WaitForConnection());
    // Waiting for the second connection makes sure the next answer is sent over the new one.
    ASSERT_TRUE(nettest::PumpUntil([&] { return c.peer.ConnectionCount() == 2; }));
    ASSERT_TRUE(c.peer.Send(AnswerFrame(7, 0, {2})));
    ASSERT_TRUE(nettest::PumpUntil([&] { return observer.calls.size() == 1; }, c.socket.get()));
    // The count is one because the discarded notification never reached the observer; otherwise
    // there would be two calls.
    EXPECT_EQ(observer.calls.size(), 1u);
}

TEST(Connection, ConnectedHandlerFailureFailsTheConnectWhileTheConnectionStaysUp) {
    Zelk::Peer::LoopbackPeer peer(0);
    SocketManager socket;
    socket.customPort = peer.Port();
    socket.OnSocketConnected.Add([] { throw std::runtime_error("handler broke"); });
    auto task = socket.Connect(1, "127.0.0.1");
    ASSERT_TRUE(nettest::PumpUntilDone(task, &socket));
    ASSERT_FALSE(task.IsCompletedSuccessfully());
    try {
        (void)task.Result();
        ADD_FAILURE() << "the connect task should carry the handler's error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "handler broke");
    }
    // The connection is established before the handlers run, so a faulted connect task does not
    // prove that the socket is down. A caller that gives up at this point still has to disconnect.
    EXPECT_TRUE(socket.connected);
    ASSERT_TRUE(peer.WaitForConnection());
}

TEST(Connection, DisconnectedHandlerFailureFailsTheDisconnectTask) {
    Zelk::Peer::LoopbackPeer peer(0);
    SocketManager socket;
    socket.customPort = peer.Port();
    ASSERT_TRUE(nettest::ConnectAndWait(socket, 1, "127.0.0.1"));
    socket.OnSocketDisconnected.Add([] { throw std::runtime_error("handler broke"); });
    engine::Task<void> task;
    // The handler's error must end up in the task and not escape from the call itself.
    ASSERT_NO_THROW(task = socket.Disconnect());
    ASSERT_TRUE(nettest::PumpUntilDone(task, &socket));
    EXPECT_FALSE(task.IsCompletedSuccessfully());
    // The failing handler does not hold up the teardown: the flag is cleared and the peer sees the
    // close.
    EXPECT_FALSE(socket.connected);
    EXPECT_TRUE(peer.WaitForClientClose());
}

TEST(Connection, DestroyingTheManagerWhileConnectedEndsTheConnection) {
    Zelk::Peer::LoopbackPeer peer(0);
    {
        // The inner scope destroys the manager without a Disconnect while the peer lives on to
        // observe the close.
        SocketManager socket;
        socket.customPort = peer.Port();
        ASSERT_TRUE(nettest::ConnectAndWait(socket, 1, "127.0.0.1"));
        ASSERT_TRUE(peer.WaitForConnection());
    }
    EXPECT_TRUE(peer.WaitForClientClose());
}

TEST(Connection, FirstAddressThatIsNotIpv6LinkLocalIsTaken) {
    sockaddr_in6 linkLocal{};
    linkLocal.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "fe80::1", &linkLocal.sin6_addr);
    sockaddr_in6 global{};
    global.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "2001:db8::1", &global.sin6_addr);
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &v4.sin_addr);

    // Zeroed entries have a null ai_next, so b and c end the list wherever they are attached.
    addrinfo a{}, b{}, c{};
    a.ai_family = AF_INET6;
    a.ai_addr = reinterpret_cast<sockaddr*>(&linkLocal);
    b.ai_family = AF_INET;
    b.ai_addr = reinterpret_cast<sockaddr*>(&v4);
    c.ai_family = AF_INET6;
    c.ai_addr = reinterpret_cast<sockaddr*>(&global);

    a.ai_next = &b;  // link-local, IPv4
    // The link-local entry is skipped and the next one taken. The result points into the caller's
    // list, so it is valid only as long as that list.
    EXPECT_EQ(SocketManager::GetHostIPv4(&a), &b);
    a.ai_next = &c;  // link-local, global IPv6
    // Despite the method's name, a global IPv6 address is accepted as well.
    EXPECT_EQ(SocketManager::GetHostIPv4(&a), &c);
    a.ai_next = nullptr;
    // A list with nothing but link-local addresses gives null, as does an empty list.
    EXPECT_EQ(SocketManager::GetHostIPv4(&a), nullptr);
    EXPECT_EQ(SocketManager::GetHostIPv4(nullptr), nullptr);
}
