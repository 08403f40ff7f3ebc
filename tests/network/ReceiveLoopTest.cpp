/*
 * Sends hand-built frames from a loopback peer and checks what the socket manager makes of them. A
 * frame is a length, a code and a list count of four bytes each, then the body; the length counts
 * everything after itself. The receive thread decodes answers and queues them, and Update on the
 * main thread passes them to the observers. Recorders and waiters are therefore registered before
 * the frames are sent. Pumping without the socket leaves the queue untouched, which some tests use
 * to inspect it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetTestSupport.hpp"
#include "engine/Log.hpp"
#include "network/records/common/ChatData.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"

using Bytes = std::vector<uint8_t>;
using nettest::Recorder;
using Quorlo::Network::Data::ChatData;
using Quorlo::Network::Data::EmptyResponseData;
using Rpg::Network::Data::MoveData;
using Zelk::Network::Data::ZelkLoginData;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::PeerWriter;

namespace {

Bytes MoveBody(std::initializer_list<std::array<int32_t, 5>> moves) {
    PeerWriter w;
    for (const auto& m : moves) {
        for (int32_t v : m) w.Int32(v);
    }
    return w.Bytes();
}

// The order is the wire order of ChatData: two texts, four int32 values and an int64. The 4 comes
// back as speakerIndex and the last value as chatTime, which the tests check.
Bytes ChatBody(const std::string& speaker, const std::string& text) {
    PeerWriter w;
    w.Text(speaker).Text(text).Int32(0).Int32(4).Int32(0).Int32(0).Int64(1700000000000);
    return w.Bytes();
}

}  // namespace

TEST(ReceiveLoop, ListAnswerSplitAcrossReadsReachesWaiterAndObservers) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<std::vector<MoveData>> observer({100025});
    auto waiter = c.socket->RequestAsync<std::vector<MoveData>>(RPGRequestCode::REQUEST_CODE_WORLD_ENTER, {100025});

    const Bytes frame = AnswerFrame(100025, 2, MoveBody({{1, 10000, -20000, 3, 4}, {2, 5, 6, 7, 8}}));
    // 12 header bytes plus two records of 20. The pieces listed below add up to 38, leaving 14
    // bytes for the last one. The body cuts at 13 and 26 fall inside an int32, so a reader that
    // takes one read for a whole value fails.
    ASSERT_EQ(frame.size(), 12u + 40u);
    // The header as 5 then 7 bytes, the body in three pieces.
    ASSERT_TRUE(c.peer.SendInPieces(frame, {5, 7, 13, 13}));

    ASSERT_TRUE(nettest::PumpUntil([&] { return waiter.IsCompleted() && !observer.calls.empty(); }, c.socket.get()));
    auto list = waiter.Result();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].baseZ, -20000);
    EXPECT_EQ((*list)[1].moveZ, 8);
    // List elements keep code 0.
    EXPECT_EQ((*list)[0].responseCode, 0);
    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_EQ(observer.calls[0].code, 100025);
    // The waiter and the observers share one record object.
    EXPECT_EQ(observer.calls[0].data, list);
}

TEST(ReceiveLoop, SingleRecordGetsItsCodeAndTrailingBytesAreSkipped) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<ChatData> chats({6});
    Bytes body = ChatBody("앨리스", "hi");
    body.insert(body.end(), {0xEE, 0xEE, 0xEE});
    ASSERT_TRUE(c.peer.Send(AnswerFrame(6, 0, body)));
    ASSERT_TRUE(nettest::PumpUntil([&] { return !chats.calls.empty(); }, c.socket.get()));
    ASSERT_TRUE(chats.calls[0].data);
    EXPECT_EQ(chats.calls[0].data->speaker, "앨리스");
    EXPECT_EQ(chats.calls[0].data->speakerIndex, 4);
    EXPECT_EQ(chats.calls[0].data->chatTime, 1700000000000);
    EXPECT_EQ(chats.calls[0].data->responseCode, 6);
}

TEST(ReceiveLoop, EmptyBodyRules) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<std::vector<MoveData>> moves({100025});
    Recorder<ZelkLoginData> logins({10003});
    Recorder<EmptyResponseData> unmapped({7});
    Recorder<EmptyResponseData> emptyMapped({10202});

    auto listWaiter = c.socket->RequestAsync<std::vector<MoveData>>(RPGRequestCode::REQUEST_CODE_STOP, {100025});
    // ResponseData is the common base, so this waiter can hold whichever record arrives; the typed
    // waiter below gets null if the type differs.
    auto unmappedWaiter = c.socket->RequestAsync<ResponseData>(RPGRequestCode::REQUEST_CODE_STOP, {7});
    auto loginAsBase = c.socket->RequestAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_LOGIN, {10003});
    auto loginTyped = c.socket->RequestAsync<ZelkLoginData>(QuorloRequestCode::REQUEST_CODE_LOGIN, {10003});

    // A list code with count 5 and no body; an unmapped code; an Object code twice; a code
    // mapped to the empty record itself.
    for (const auto& frame : {AnswerFrame(100025, 5, {}), AnswerFrame(7, 0, {}), AnswerFrame(10003, 0, {}),
                              AnswerFrame(10003, 0, {}), AnswerFrame(10202, 0, {})}) {
        ASSERT_TRUE(c.peer.Send(frame));
    }
    ASSERT_TRUE(nettest::PumpUntil(
        [&] {
            // The recorder for code 7 is left out because it must stay silent. 10202 is sent last
            // and observers are served in order, so its arrival shows that code 7 has had its
            // turn.
            return listWaiter.IsCompleted() && unmappedWaiter.IsCompleted() && loginAsBase.IsCompleted() &&
                   loginTyped.IsCompleted() && logins.calls.size() == 2 && emptyMapped.calls.size() == 1;
        },
        c.socket.get()));

    auto list = listWaiter.Result();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
    ASSERT_EQ(moves.calls.size(), 1u);
    ASSERT_TRUE(moves.calls[0].data);
    EXPECT_TRUE(moves.calls[0].data->empty());

    ASSERT_TRUE(unmappedWaiter.Result());
    EXPECT_TRUE(std::dynamic_pointer_cast<EmptyResponseData>(unmappedWaiter.Result()));
    EXPECT_EQ(unmappedWaiter.Result()->responseCode, 7);
    EXPECT_TRUE(unmapped.calls.empty());  // an unmapped empty answer reaches waiters only

    ASSERT_TRUE(loginAsBase.Result());
    EXPECT_EQ(loginAsBase.Result()->responseCode, 10003);
    EXPECT_TRUE(std::dynamic_pointer_cast<EmptyResponseData>(loginAsBase.Result()));
    EXPECT_FALSE(loginTyped.Result());  // the empty record is no ZelkLoginData
    // An empty body for a code mapped to a record with fields still calls the observers, but with
    // null data, so an observer must check the pointer and rely on the code.
    EXPECT_FALSE(logins.calls[0].data);
    EXPECT_EQ(logins.calls[0].code, 10003);

    ASSERT_TRUE(emptyMapped.calls[0].data);
    EXPECT_EQ(emptyMapped.calls[0].data->responseCode, 10202);
}

// A code without a mapping is delivered as an empty record when it has a body, whatever the bytes
// are. Of the three frames the middle one has no body and causes no notification, hence the wait
// for two calls.
TEST(ReceiveLoop, UnmappedCodeWithABodyReachesEmptyRecordObservers) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<EmptyResponseData> unmapped({7});
    ASSERT_TRUE(c.peer.Send(AnswerFrame(7, 0, {1, 2, 3, 4})));
    ASSERT_TRUE(c.peer.Send(AnswerFrame(7, 0, {})));
    ASSERT_TRUE(c.peer.Send(AnswerFrame(7, 0, {5})));
    ASSERT_TRUE(nettest::PumpUntil([&] { return unmapped.calls.size() == 2; }, c.socket.get()));
    ASSERT_TRUE(unmapped.calls[0].data);
    EXPECT_EQ(unmapped.calls[0].data->responseCode, 7);
}

TEST(ReceiveLoop, DecodeFailureIsLoggedAndTheNextAnswerIsDecoded) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    engine::LogCapture log;
    Recorder<ChatData> chats({6});
    // A chat whose context length runs past the body.
    PeerWriter broken;
    // The speaker "bob" reads correctly; then the context claims 50 bytes and only one follows.
    // The logged field is therefore context, not speaker.
    broken.Text("bob").Int32(50).Raw({'x'});
    ASSERT_TRUE(c.peer.Send(AnswerFrame(6, 0, broken.Bytes())));
    ASSERT_TRUE(c.peer.Send(AnswerFrame(6, 0, ChatBody("carol", "fine"))));
    ASSERT_TRUE(nettest::PumpUntil([&] { return !chats.calls.empty(); }, c.socket.get()));
    // No half-filled record is delivered for the broken answer. The header's length still marks
    // where its body ends, so the next header is read from the right place.
    ASSERT_EQ(chats.calls.size(), 1u);
    EXPECT_EQ(chats.calls[0].data->speaker, "carol");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Packet Decode Error, Last parsing field is Quorlo.Network.Data.ChatData  context"));
    EXPECT_TRUE(c.socket->IsConnected());
}

TEST(ReceiveLoop, TextThatIsNotUtf8IsDeliveredAndLoggedWithoutEndingTheLoop) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    c.socket->IsDebug = true;
    engine::LogCapture log;
    Recorder<ChatData> chats({6});
    // The speaker is two bytes that are not UTF-8; the JSON form in the answer log must not choke on them.
    ASSERT_TRUE(c.peer.Send(AnswerFrame(6, 0, ChatBody("\xB0\xA1", "hi"))));
    ASSERT_TRUE(c.peer.Send(AnswerFrame(6, 0, ChatBody("carol", "fine"))));
    ASSERT_TRUE(nettest::PumpUntil([&] { return chats.calls.size() == 2; }, c.socket.get()));
    EXPECT_EQ(chats.calls[0].data->speaker, std::string("\xB0\xA1"));
    EXPECT_EQ(chats.calls[1].data->speaker, "carol");
    EXPECT_TRUE(log.Contains("ResponseType"));
    EXPECT_TRUE(c.socket->IsConnected());
}

TEST(ReceiveLoop, ListCountLargerThanTheBodyIsDroppedWithoutAllocating) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    engine::LogCapture log;
    Recorder<std::vector<MoveData>> moves({100025});
    // The count asks for about 43 GB (2147483647 records of 20 bytes) while the body holds one
    // record, so it must be checked against the body before storage is reserved.
    ASSERT_TRUE(c.peer.Send(AnswerFrame(100025, 0x7FFFFFFF, MoveBody({{1, 2, 3, 4, 5}}))));
    ASSERT_TRUE(c.peer.Send(AnswerFrame(100025, 1, MoveBody({{9, 2, 3, 4, 5}}))));
    ASSERT_TRUE(nettest::PumpUntil([&] { return !moves.calls.empty(); }, c.socket.get()));
    ASSERT_EQ(moves.calls.size(), 1u);
    EXPECT_EQ((*moves.calls[0].data)[0].playerIndex, 9);
    EXPECT_TRUE(log.Contains("Packet Decode Error"));
}

TEST(ReceiveLoop, AnswerLogShowsNameSizeAndJsonForm) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    c.socket->IsDebug = true;
    engine::LogCapture log;
    Recorder<Quorlo::Network::Data::IntResponseData> ints({100002});
    ASSERT_TRUE(c.peer.Send(AnswerFrame(100002, 0, PeerWriter().Int32(42).Bytes())));
    ASSERT_TRUE(nettest::PumpUntil([&] { return !ints.calls.empty(); }, c.socket.get()));
    // SIZE is the body alone, 4 bytes for one int32, without the 12 header bytes.
    EXPECT_TRUE(log.Contains("<color=lime>[RESPONSE] RESPONSE_CODE_PLAYERDIE</color>\nSIZE: 4"));
    EXPECT_TRUE(log.Contains("ResponseType: Quorlo.Network.Data.IntResponseData\n{\n    \"value\": 42\n}"));
}

// length goes into the header's first field as it is; it stands for 8 bytes of code and count plus
// the body.
struct BadLengthCase {
    const char* name;
    int32_t length;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BadLengthCase& c, std::ostream* os) { *os << c.name; }


class ReceiveLoopProtocolError : public ::testing::TestWithParam<BadLengthCase> {};

TEST_P(ReceiveLoopProtocolError, EndsTheLoopAndShutsTheSocketDown) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // The limit applies to the body, so the largest length still accepted is 1024 + 8 = 1032.
    c.socket->maxBodySize = 1024;
    ASSERT_TRUE(c.peer.Send(PeerWriter().Int32(GetParam().length).Int32(6).Int32(0).Bytes()));
    // The client shuts its side down: the peer sees the connection close.
    ASSERT_TRUE(c.peer.WaitForClientClose());
    // The next send fails at once.
    EXPECT_TRUE(nettest::PumpUntil([&] {
        try {
            c.socket->Request(QuorloRequestCode::REQUEST_CODE_TELLTIME);
            return false;
        } catch (const Zelk::Network::SocketError&) {
            return true;
        }
    }));
}

// 7 would mean a body of -1 byte, -1 is negative outright, and 1033 is a body of 1025, one over
// the limit set in the test.
INSTANTIATE_TEST_SUITE_P(Lengths, ReceiveLoopProtocolError,
                         ::testing::Values(BadLengthCase{"BelowEight", 7}, BadLengthCase{"Negative", -1},
                                           BadLengthCase{"AboveTheLimit", 1024 + 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReceiveLoop, ThrowingObserverStopsThisFramesDrainOnly) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<EmptyResponseData> first({7});
    first.onMessage = [&] {
        // Recorder stores the call before it runs onMessage, so the size is already 1 on the first
        // call, and later calls pass.
        if (first.calls.size() == 1) throw std::runtime_error("observer failure");
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.peer.Send(AnswerFrame(7, 0, {0})));
    ASSERT_TRUE(nettest::PumpUntil([&] { return c.socket->QueuedNotificationCount() == 3; }));
    engine::LogCapture log;
    c.socket->Update();
    EXPECT_EQ(first.calls.size(), 1u);
    // The answer whose observer threw has left the queue and is not delivered again; the other two
    // wait for the next Update.
    EXPECT_EQ(c.socket->QueuedNotificationCount(), 2u);
    EXPECT_TRUE(log.Contains("observer failure"));
    c.socket->Update();
    EXPECT_EQ(first.calls.size(), 3u);
}

TEST(ReceiveLoop, ServerClosingTheConnectionEndsTheLoopAndTheNextSendFails) {
    struct Case {
        const char* name;
        Bytes before;  // sent before the peer closes
        const char* logged;
    };
    // The second case declares length 108, which is 8 for code and count plus a body of 100 bytes,
    // and sends three of them; that gives the 3 of 100 in the message.
    const Case cases[] = {
        {"between answers", {}, "the server closed the connection"},
        {"inside a body", Bytes{0, 0, 0, 108, 0, 0, 0, 6, 0, 0, 0, 0, 1, 2, 3},
         "Packet Decode Error, Last parsing field is (body of RESPONSE_CODE_CHAT read 3 of 100 bytes: connection closed)"},
    };
    for (const auto& c : cases) {
        nettest::Connected conn;
        ASSERT_TRUE(conn.ok) << c.name;
        engine::LogCapture log;
        if (!c.before.empty()) {
            ASSERT_TRUE(conn.peer.Send(c.before));
        }
        // Gives the receive thread time to read the partial body before the close arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        conn.peer.CloseConnection();
        EXPECT_TRUE(nettest::PumpUntil([&] { return log.Contains(engine::LogLevel::Error, c.logged); })) << c.name;
        EXPECT_TRUE(nettest::PumpUntil([&] {
            try {
                conn.socket->Request(QuorloRequestCode::REQUEST_CODE_TELLTIME);
                return false;
            } catch (const Zelk::Network::SocketError& e) {
                return !e.CodeName().empty();
            }
        })) << c.name;
    }
}
