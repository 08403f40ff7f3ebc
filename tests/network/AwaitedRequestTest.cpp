/*
 * Checks how a request that awaits an answer is matched, completed, timed out or failed, mostly
 * against a scripted peer on a loopback connection. RequestAsync and RequestWithDataAsync register
 * a waiter with its accepted answer codes and send a frame; an incoming answer completes one
 * waiter, and the time-out fails those left over. Tests pump the main thread until a task is done,
 * since results and observer calls are delivered there. PendingRequestCount shows whether a waiter
 * was removed, which must hold after an answer, a time-out and a failed send alike.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "NetTestSupport.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"

using Quorlo::Network::Data::IntResponseData;
using Rpg::Network::Data::MoveData;
using Zelk::Network::AnswerRecord;
using Zelk::Network::RecordRegistry;
using Zelk::Network::RequestTimeoutError;
using Zelk::Network::Data::ZelkLoginData;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::PeerWriter;

namespace {

// Builds the body of an IntResponseData answer, a single 32-bit integer.
std::vector<uint8_t> IntBody(int32_t v) { return PeerWriter().Int32(v).Bytes(); }

}  // namespace

TEST(AwaitedRequest, WaitersForOneCodeAreServedInRegistrationOrder) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // Both waiters accept 100002, and each answer is used up by one of them. The first answer goes
    // to the older waiter, and the second passes to the next, even though 100002 is only the
    // second code in its list.
    auto first = c.socket->RequestAsync<IntResponseData>(RPGRequestCode::REQUEST_CODE_STOP, {100002});
    auto second = c.socket->RequestAsync<IntResponseData>(RPGRequestCode::REQUEST_CODE_STOP, {100040, 100002});
    ASSERT_TRUE(c.peer.Send(AnswerFrame(100002, 0, IntBody(1))));
    ASSERT_TRUE(c.peer.Send(AnswerFrame(100002, 0, IntBody(2))));
    ASSERT_TRUE(nettest::PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, c.socket.get()));
    EXPECT_EQ(first.Result()->value, 1);
    EXPECT_EQ(second.Result()->value, 2);
    EXPECT_EQ(c.socket->PendingRequestCount(), 0u);
}

TEST(AwaitedRequest, AcceptsAnyOfItsCodesAndAPushCompletesIt) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // The sign-in form: accepts several answers, T = ResponseData.
    auto signIn = c.socket->RequestWithDataAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_IPHONE_GUEST,
                                                                std::string("token"), {102, 101, 20002, 105});
    // The request has reached the peer by now, so its waiter is registered before the push is
    // sent.
    ASSERT_TRUE(c.peer.WaitForRequests(1));
    // The server's own push of an accepted code arrives before any reply.
    ASSERT_TRUE(c.peer.Send(AnswerFrame(101, 0, {})));
    ASSERT_TRUE(nettest::PumpUntilDone(signIn, c.socket.get()));
    ASSERT_TRUE(signIn.Result());
    EXPECT_EQ(signIn.Result()->responseCode, 101);
    // A string body travels as its bare characters, with no length in front and no terminator.
    EXPECT_EQ(c.peer.Requests()[0].body, (std::vector<uint8_t>{'t', 'o', 'k', 'e', 'n'}));
}

TEST(AwaitedRequest, BodyFormsSendTheirFrames) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // The peer answers none of these requests, so the short limit is what ends them at the bottom
    // of the test.
    c.socket->requestTimeoutMs = 100;
    std::vector<engine::Task<std::shared_ptr<ResponseData>>> tasks;
    tasks.push_back(c.socket->RequestWithDataAsync<ResponseData>(int32_t{100601}, std::optional<std::vector<uint8_t>>{}, {1}));
    tasks.push_back(c.socket->RequestWithDataAsync<ResponseData>(int32_t{100601}, Zelk::Network::RequestObject(int32_t{0}), {1}));
    tasks.push_back(c.socket->RequestWithDataAsync<ResponseData>(int32_t{100601}, std::optional<Zelk::Network::RequestObject>{}, {1}));
    // In this form the accepted codes come before the list of body objects, while the other calls
    // pass the body first.
    tasks.push_back(c.socket->RequestWithDataAsync<ResponseData>(
        RPGRequestCode::REQUEST_CODE_MOVE, std::vector<int32_t>{1}, std::vector<Zelk::Network::RequestObject>{int32_t{1}, int32_t{2}}));
    tasks.push_back(c.socket->RequestWithDataAsync<ResponseData>(ZelkRequestCode::REQUEST_CODE_WORLDMAP,
                                                                 std::optional<std::vector<uint8_t>>{{7}}, {1}));
    ASSERT_TRUE(c.peer.WaitForRequests(5));
    const auto r = c.peer.Requests();
    // A frame is one flag byte, a three-byte length, the code and the body, high byte first. The
    // length counts the code's four bytes plus the body, so an absent body gives 4. Code 100601 is
    // 0x000188F9, seen here as 0, 1, 0x88, 0xF9.
    EXPECT_EQ(r[0].raw, (std::vector<uint8_t>{0, 0, 0, 4, 0, 1, 0x88, 0xF9}));
    // A RequestObject body sets the first byte to 1, and even the integer 0 is sent, making the
    // length 4 + 4 = 8. An empty optional of the same type sends no body and leaves the flag at 0.
    EXPECT_EQ(r[1].raw, (std::vector<uint8_t>{1, 0, 0, 8, 0, 1, 0x88, 0xF9, 0, 0, 0, 0}));
    EXPECT_EQ(r[2].raw, (std::vector<uint8_t>{0, 0, 0, 4, 0, 1, 0x88, 0xF9}));
    // Two integers follow the code, so the length is 4 + 2 * 4 = 12.
    EXPECT_EQ(r[3].raw, (std::vector<uint8_t>{1, 0, 0, 12, 0, 1, 0x86, 0xA2, 0, 0, 0, 1, 0, 0, 0, 2}));
    // Raw bytes keep the flag at 0. One byte makes the length 5.
    EXPECT_EQ(r[4].raw, (std::vector<uint8_t>{0, 0, 0, 5, 0, 4, 0x96, 0x43, 7}));
    for (auto& t : tasks) ASSERT_TRUE(nettest::PumpUntilDone(t, c.socket.get()));
}

TEST(AwaitedRequest, TimesOutAndALateAnswerReachesObserversOnly) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    c.socket->requestTimeoutMs = 150;
    nettest::Recorder<IntResponseData> observer({100002});
    auto waiter = c.socket->RequestAsync<IntResponseData>(RPGRequestCode::REQUEST_CODE_STOP, {100002});
    ASSERT_TRUE(nettest::PumpUntilDone(waiter, c.socket.get()));
    EXPECT_TRUE(waiter.IsFaulted());
    // Result rethrows the stored error, so a caller who awaits the task meets the time-out as an
    // exception.
    EXPECT_THROW(waiter.Result(), RequestTimeoutError);
    EXPECT_EQ(c.socket->PendingRequestCount(), 0u);

    // The waiter is already gone, so this answer can no longer change its task, yet the observer
    // of the same code still receives it.
    ASSERT_TRUE(c.peer.Send(AnswerFrame(100002, 0, IntBody(5))));
    ASSERT_TRUE(nettest::PumpUntil([&] { return !observer.calls.empty(); }, c.socket.get()));
    EXPECT_EQ(observer.calls[0].data->value, 5);
}

TEST(AwaitedRequest, NoAcceptedCodesAlwaysTimesOut) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    c.socket->requestTimeoutMs = 100;
    // An empty list matches no code. It does not mean that any answer will do, so the answer 7
    // below leaves the waiter untouched.
    auto waiter = c.socket->RequestAsync<ResponseData>(RPGRequestCode::REQUEST_CODE_STOP, {});
    ASSERT_TRUE(c.peer.Send(AnswerFrame(7, 0, {})));
    ASSERT_TRUE(nettest::PumpUntilDone(waiter, c.socket.get()));
    EXPECT_THROW(waiter.Result(), RequestTimeoutError);
}

TEST(AwaitedRequest, ImmediateSendFailureFailsTheTaskAndRemovesTheWaiter) {
    SocketManager socket;
    // This manager was never connected, so the send fails at once. The error is kept in the task
    // instead of leaving the call, and the waiter must not stay behind to take a later answer.
    auto waiter = socket.RequestAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_LOGIN, {10003});
    ASSERT_TRUE(waiter.IsCompleted());
    EXPECT_THROW(waiter.Result(), Zelk::Network::SocketError);
    EXPECT_EQ(socket.PendingRequestCount(), 0u);
}

TEST(AwaitedRequest, ResultIsTheRecordOnlyWhenItIsAT) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // The code alone picks the waiter; the requested type is checked afterwards. Each pair shares
    // a code, so two answers of each code are needed: the first goes to asList and otherType, the
    // second to asElement and baseType.
    auto asList = c.socket->RequestAsync<std::vector<MoveData>>(RPGRequestCode::REQUEST_CODE_STOP, {100025});
    auto asElement = c.socket->RequestAsync<MoveData>(RPGRequestCode::REQUEST_CODE_STOP, {100025});
    auto otherType = c.socket->RequestAsync<ZelkLoginData>(RPGRequestCode::REQUEST_CODE_STOP, {100002});
    auto baseType = c.socket->RequestAsync<ResponseData>(RPGRequestCode::REQUEST_CODE_STOP, {100002});
    PeerWriter move;
    // Five integers make up one MoveData, which arrives as a list of one because 100025 is mapped
    // to a list.
    for (int32_t v : {1, 2, 3, 4, 5}) move.Int32(v);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(c.peer.Send(AnswerFrame(100025, 1, move.Bytes())));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(c.peer.Send(AnswerFrame(100002, 0, IntBody(3))));
    ASSERT_TRUE(nettest::PumpUntil(
        [&] { return asList.IsCompleted() && asElement.IsCompleted() && otherType.IsCompleted() && baseType.IsCompleted(); },
        c.socket.get()));
    ASSERT_TRUE(asList.Result());
    EXPECT_EQ(asList.Result()->size(), 1u);
    // A record of another type still completes the waiter successfully, but with a null result.
    // Callers therefore have to test the pointer before using it.
    EXPECT_FALSE(asElement.Result());
    EXPECT_FALSE(otherType.Result());
    ASSERT_TRUE(baseType.Result());
    EXPECT_EQ(baseType.Result()->responseCode, 100002);
    // Asking for the base type accepts the derived record, and the object keeps its real type.
    EXPECT_TRUE(std::dynamic_pointer_cast<IntResponseData>(baseType.Result()));
}

namespace {
// The socket is held by reference across the suspension, so it has to outlive the task. The thread
// is checked after co_await, where the continuation resumes, and the record is tested for null
// before its value is read.
engine::Task<bool> AwaitAndCheckThread(SocketManager& socket) {
    std::vector<int32_t> accepted{100002};
    auto record = co_await socket.RequestAsync<IntResponseData>(RPGRequestCode::REQUEST_CODE_STOP, accepted);
    co_return engine::MainThread::IsMainThread() && record && record->value == 8;
}
}  // namespace

TEST(AwaitedRequest, ContinuationRunsOnTheMainThread) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    auto task = AwaitAndCheckThread(*c.socket);
    ASSERT_TRUE(c.peer.Send(AnswerFrame(100002, 0, IntBody(8))));
    ASSERT_TRUE(nettest::PumpUntilDone(task, c.socket.get()));
    EXPECT_TRUE(task.Result());
}

// An answer and the time-out racing for each waiter: every task completes once, and no
// answer is handed to two waiters.
TEST(AwaitedRequestRace, AnswerAgainstTimeOutCompletesEachWaiterOnce) {
    constexpr int kRounds = 300;
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    SocketManager& socket = *c.socket;  // the answers are handed in as the receive loop would
    const auto* intEntry = RecordRegistry::Instance().Find<IntResponseData>();
    ASSERT_NE(intEntry, nullptr);
    std::vector<engine::Task<std::shared_ptr<IntResponseData>>> tasks;
    std::atomic<bool> go{false};
    std::vector<std::shared_ptr<IntResponseData>> answers;
    // Each answer carries its own number, so a number seen twice later means one answer reached
    // two waiters.
    for (int i = 0; i < kRounds; ++i) {
        auto record = std::make_shared<IntResponseData>();
        record->value = i;
        answers.push_back(record);
    }
    // The limit is short enough for time-outs to fall among the answers.
    socket.requestTimeoutMs = 2;
    std::thread answering([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) {
            // This bypasses the network and enters the request queue from a second thread, while
            // the main thread keeps adding waiters. An answer may find no waiter, which the test
            // allows.
            socket.ProcessRequestQueue(100002, AnswerRecord{answers[i], intEntry, false});
            if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        tasks.push_back(socket.RequestAsync<IntResponseData>(QuorloRequestCode::REQUEST_CODE_TELLTIME, {100002}));
        // The first waiter is registered before the other thread is released.
        if (i == 0) go = true;
    }
    // Joined before the next assertion, since an early return with a running std::thread would end
    // the process.
    answering.join();
    ASSERT_TRUE(nettest::PumpUntil([&] {
        for (auto& t : tasks) {
            if (!t.IsCompleted()) return false;
        }
        return true;
    }));
    EXPECT_EQ(socket.PendingRequestCount(), 0u);
    std::set<int32_t> seen;
    for (auto& t : tasks) {
        // Timed-out tasks are skipped, because either side may win a given round; only the
        // winners' answers must be distinct.
        if (t.IsCompletedSuccessfully()) {
            ASSERT_TRUE(t.Result());
            EXPECT_TRUE(seen.insert(t.Result()->value).second) << "one answer completed two waiters";
        }
    }
}

TEST(AwaitedRequest, ScriptedPeerAnswersTheKeepAlive) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // The peer answers every keep-alive with a ping answer carrying an Int64.
    c.peer.Reply(16, [](const Zelk::Peer::RequestFrame&) { return AnswerFrame(21, 0, PeerWriter().Int64(1234567890123).Bytes()); });
    auto ping = c.socket->RequestAsync<Quorlo::Network::Data::Int64ResponseData>(QuorloRequestCode::REQUEST_CODE_TELLTIME, {21});
    ASSERT_TRUE(nettest::PumpUntilDone(ping, c.socket.get()));
    ASSERT_TRUE(ping.Result());
    EXPECT_EQ(ping.Result()->value, 1234567890123);
    EXPECT_EQ(ping.Result()->responseCode, 21);
}
