// What a broken or hostile server can cost: a 16 MiB answer, a header that lies about
// its body, many tiny answers after a large one, answers piling up while the main thread
// is busy, and a list of fieldless records with a huge count.

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "NetTestSupport.hpp"
#include "engine/Log.hpp"
#include "network/BufferPool.hpp"
#include "network/RecordRegistry.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/MetaContentData.hpp"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using nettest::Recorder;
using Rpg::Network::Data::MetaContentData;
using Zelk::Network::BufferPool;
using Zelk::Network::ByteBuffer;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::PeerWriter;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr int32_t kMonsterTable = 100601;  // a MetaContentData answer

// A MetaContentData answer whose body is exactly `bodySize` bytes.
Bytes TableAnswer(std::size_t bodySize, char fill = 'x') {
    // Eight bytes of the body are the leading int32 and the text's length prefix, so bodySize must
    // be at least 8 or the subtraction wraps. 16 MiB (16777216) leaves 16777208 characters.
    const std::string content(bodySize - 8, fill);
    return AnswerFrame(kMonsterTable, 0, PeerWriter().Int32(7).Text(content).Bytes());
}

// Adds memory-mapped blocks to the arena bytes: glibc normally maps an allocation of several MiB
// directly, and uordblks alone would miss it.
std::size_t HeapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace

TEST(ReceiveLimits, A16MiBAnswerIsDeliveredAndItsLoggedFormIsCut) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    c.socket->IsDebug = true;
    engine::LogCapture log;
    Recorder<MetaContentData> tables({kMonsterTable});
    // Sent from a second thread because a blocking send of this size may not finish before the
    // client reads, while this thread has to pump.
    std::thread sender([&] { c.peer.Send(TableAnswer(16 * kMiB)); });
    ASSERT_TRUE(nettest::PumpUntil([&] { return !tables.calls.empty(); }, c.socket.get(), 20s));
    sender.join();
    EXPECT_EQ(tables.calls[0].data->content.size(), 16 * kMiB - 8);
    EXPECT_TRUE(log.Contains("ResponseType: Rpg.Network.Data.MetaContentData"));
    EXPECT_TRUE(log.Contains("bytes more"));
    std::size_t longest = 0;
    for (const auto& line : log.Lines()) longest = std::max(longest, line.text.size());
    // The 256 characters leave room for what the line holds besides the cut form.
    EXPECT_LT(longest, SocketManager::kLogFormLimit + 256);
}

TEST(ReceiveLimits, AHeaderAloneCostsNoMemoryForTheBodyItDeclares) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<MetaContentData> tables({kMonsterTable});
    const std::size_t before = HeapInUse();
    // 16 MiB declared, ten bytes sent, then nothing.
    ASSERT_TRUE(c.peer.Send(PeerWriter().Int32(16 * 1024 * 1024 + 8).Int32(kMonsterTable).Int32(0).Bytes()));
    ASSERT_TRUE(c.peer.Send(Bytes(10, 0)));
    std::this_thread::sleep_for(200ms);
    const std::size_t during = HeapInUse();
    // The conditional keeps the unsigned difference from wrapping when the heap shrank in the
    // meantime. 2 MiB tolerates unrelated allocations yet stays far below the declared 16.
    EXPECT_LT(during > before ? during - before : 0, 2 * kMiB) << "the declared body was allocated up front";
    EXPECT_TRUE(tables.calls.empty());
}

TEST(ReceiveLimits, TinyAnswersAfterALargeOneGetSmallBuffersAndNothingLargeIsKept) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<MetaContentData> tables({kMonsterTable});
    Recorder<Quorlo::Network::Data::IntResponseData> ints({100002});
    std::thread sender([&] {
        c.peer.Send(TableAnswer(16 * kMiB));
        // Joined into one send of 160000 bytes (12 header and 4 body bytes each), so many answers
        // can arrive in a single read.
        Bytes tiny;
        for (int i = 0; i < 10000; ++i) {
            const Bytes one = AnswerFrame(100002, 0, PeerWriter().Int32(i).Bytes());
            tiny.insert(tiny.end(), one.begin(), one.end());
        }
        c.peer.Send(tiny);
    });
    ASSERT_TRUE(nettest::PumpUntil([&] { return ints.calls.size() == 10000; }, c.socket.get(), 30s));
    sender.join();
    ASSERT_EQ(tables.calls.size(), 1u);
    EXPECT_EQ(ints.calls.back().data->value, 9999);
    // The shared pool is not private to this test, so its bounds are checked, not an exact figure.
    EXPECT_LE(BufferPool::Shared().KeptBytes(), BufferPool::kMaxKeptTotal);
    // What is kept is small: the next tiny body gets a buffer of the kept sizes only.
    const ByteBuffer next = BufferPool::Shared().Rent(4);
    EXPECT_LE(next.Capacity(), BufferPool::kMaxKeptBuffer);
}

TEST(ReceiveLimits, BufferPoolKeepsNoLargeBufferAndBoundsWhatItKeeps) {
    BufferPool pool;
    pool.Return(ByteBuffer(16 * kMiB));
    EXPECT_EQ(pool.KeptBytes(), 0u);
    pool.Return(ByteBuffer(64));
    for (int i = 0; i < 16; ++i) pool.Return(ByteBuffer(kMiB));
    EXPECT_LE(pool.KeptBytes(), BufferPool::kMaxKeptTotal);
    // The smallest buffer that fits is handed out.
    EXPECT_EQ(pool.Rent(4).Capacity(), 64u);
    // The 64-byte buffer is too small for 100, so the next size kept is used, however much larger.
    EXPECT_EQ(pool.Rent(100).Capacity(), kMiB);
    // Nothing kept fits: a new buffer of the size asked for.
    EXPECT_EQ(pool.Rent(2 * kMiB).Capacity(), 2 * kMiB);
}

TEST(ReceiveLimits, ABusyMainThreadMakesTheReceiveThreadWaitAndNothingIsDropped) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    Recorder<MetaContentData> tables({kMonsterTable});
    constexpr int kAnswers = 8;
    std::thread sender([&] {
        // Fills run from 'a' to 'h', so the first character later shows which answer arrived
        // where.
        for (int i = 0; i < kAnswers; ++i) c.peer.Send(TableAnswer(16 * kMiB, static_cast<char>('a' + i)));
    });
    // The main thread hands nothing over for a while: the queue holds at most its bound.
    const std::size_t bound = c.socket->maxQueuedAnswerBytes.load();
    std::size_t most = 0;
    const auto until = std::chrono::steady_clock::now() + 1500ms;
    while (std::chrono::steady_clock::now() < until) {
        // Nothing calls Update in this loop, so the count can only grow until the receive thread
        // has to wait.
        most = std::max(most, c.socket->QueuedNotificationCount());
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_GE(most, 1u);
    EXPECT_LE(most * 16 * kMiB, bound);
    ASSERT_TRUE(nettest::PumpUntil([&] { return tables.calls.size() == kAnswers; }, c.socket.get(), 30s));
    sender.join();
    for (int i = 0; i < kAnswers; ++i) EXPECT_EQ(tables.calls[i].data->content[0], static_cast<char>('a' + i));
    // A long wait for room must not count as a lost connection.
    EXPECT_TRUE(c.socket->IsConnected());
}

TEST(ReceiveLimits, DisconnectEndsAReceiveThreadWaitingForQueueRoom) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // One byte is less than any of the answers below, yet one is still queued: an empty queue
    // takes an oversized answer, which otherwise could never be delivered.
    c.socket->maxQueuedAnswerBytes = 1;
    Recorder<Quorlo::Network::Data::IntResponseData> ints({100002});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.peer.Send(AnswerFrame(100002, 0, PeerWriter().Int32(i).Bytes())));
    // Pumps without the socket, so Update does not run and the queued answer stays.
    ASSERT_TRUE(nettest::PumpUntil([&] { return c.socket->QueuedNotificationCount() == 1; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(c.socket->QueuedNotificationCount(), 1u);
    auto task = c.socket->Disconnect();
    // Checked without pumping: the task must be complete when Disconnect returns, although the
    // receive thread was waiting.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// A record without fields takes no bytes, so the body's length cannot limit the count as it does
// for records with fields; a fixed limit does.
TEST(ReceiveLimits, AFieldlessListCountIsBoundedLikeEveryOtherCount) {
    const auto* entry = Zelk::Network::RecordRegistry::Instance().Find<Quorlo::Network::Data::EmptyResponseData>();
    ASSERT_NE(entry, nullptr);
    const Bytes none;
    Zelk::Network::ByteReader atLimit(none);
    // The limit itself is still accepted, and an empty body is enough for it.
    auto list = entry->decodeList(atLimit, Zelk::Network::ByteReader::kMaxZeroSizeElements);
    EXPECT_TRUE(list.isList);
    Zelk::Network::ByteReader above(none);
    EXPECT_THROW(entry->decodeList(above, 0x7FFFFFFF), Zelk::Network::DecodeError);
}
