// Speed and allocations of the record codec: a 100-entry move list answer through the
// generic codec (the field-list walker), through the registry path the receive thread uses,
// and through a hand-written codec of the same record (byte-for-byte equal output, checked
// before the runs); and a room-enter sized record. Each beside a memcpy of the same bytes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "network/RecordRegistry.hpp"
#include "network/ResponseCodeMap.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"

namespace {

// Times two record shapes through the codecs and counts the heap allocations of a pass. The
// replaced operator new bumps one global counter; a benchmark reads it before and after the codec
// calls of an iteration and hands the difference to Throughput, which publishes it with the sizes
// and rates. The difference is overwritten each time, so the report shows the last iteration.
// Input comes from fixed formulas and is built before the timed loops, so the variants work on the
// same data, and CopyOf gives the lower bound.
std::atomic<long> gAllocations{0};

}  // namespace

// Counts every allocation, so the benchmark shows how many one encode or decode makes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    // Relaxed order is enough, since the counter guards no other data and only its total is read.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of zero, which would look like exhausted memory here, so a
    // zero request asks for one byte.
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Rpg::Network::Data::MoveData;
using Zelk::Network::ByteConverter;
using Zelk::Network::ByteReader;
using Zelk::Network::ByteWriter;
using Zelk::Network::Data::ZelkRoomDetailData;

// Length of the list and also the divisor behind ns_per_record; the decode loops rely on the body
// holding this many records.
constexpr int kMoves = 100;

std::vector<MoveData> MakeMoves() {
    std::vector<MoveData> moves(kMoves);
    for (int i = 0; i < kMoves; ++i) {
        moves[i].playerIndex = i;
        moves[i].baseX = i * 10000;
        // Negative values put set high bits into the encoded bytes: i = 99 gives baseX 990000 and
        // baseZ -495000, while moveX stays in 0 to 6 and moveZ in -4 to 0.
        moves[i].baseZ = -i * 5000;
        moves[i].moveX = i % 7;
        moves[i].moveZ = -(i % 5);
    }
    return moves;
}

// A room with 8 players (each with position and appearance), 30 monsters, 20 objects,
// 10 items, 4 portals.
ZelkRoomDetailData MakeRoom() {
    ZelkRoomDetailData room;
    room.roomName = "field-0012";
    room.mapName = "Dusty Plains";
    room.textureResource = "Map/Field_12";
    room.width = 2000000;
    room.height = 1200000;
    for (int i = 0; i < 8; ++i) {
        auto& user = room.userList.emplace_back();
        user.id = 1000 + i;
        user.gameIndex = i;
        user.name = "player-" + std::to_string(i);
        user.hp = user.maxHp = 500;
        user.move = std::make_shared<MoveData>();
        user.customize = std::make_shared<Rpg::Network::Data::UserCustomizeData>();
    }
    room.monsterList.resize(30);
    room.objectList.resize(20);
    room.itemList.resize(10);
    room.portals.resize(4);
    return room;
}

// The hand-written codec of MoveData: five big-endian Int32 values, one bounds check and
// one buffer growth per record. What the generic codec is measured against.
namespace hand {

// Turns host order into big-endian and back on a little-endian host; the same swap serves both
// directions.
inline uint32_t Swap(uint32_t v) { return __builtin_bswap32(v); }

inline void Encode(std::vector<uint8_t>& out, const MoveData& m) {
    const std::size_t at = out.size();
    out.resize(at + 20);
    uint8_t* p = out.data() + at;
    // This is the order on the wire and must match the offsets in Decode: 0, 4, 8, 12 and 16. The
    // cast to unsigned keeps the two's complement bits, so a baseZ of -5000 becomes 0xFFFFEC78 and
    // is stored as FF FF EC 78.
    const uint32_t values[5] = {Swap(static_cast<uint32_t>(m.playerIndex)), Swap(static_cast<uint32_t>(m.baseX)),
                                Swap(static_cast<uint32_t>(m.baseZ)), Swap(static_cast<uint32_t>(m.moveX)),
                                Swap(static_cast<uint32_t>(m.moveZ))};
    std::memcpy(p, values, 20);
}

// Goes through memcpy because p may have any alignment, and reading it through an integer pointer
// could break the alignment and aliasing rules.
inline int32_t Load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return static_cast<int32_t>(Swap(v));
}

// Decodes one record at `pos`; false when fewer than 20 bytes remain.
inline bool Decode(const std::vector<uint8_t>& body, std::size_t& pos, MoveData& m) {
    // Needs pos at or below the body's size, since the subtraction is unsigned and would wrap
    // otherwise. On false neither pos nor m has been touched.
    if (body.size() - pos < 20) return false;
    const uint8_t* p = body.data() + pos;
    m.playerIndex = Load(p);
    m.baseX = Load(p + 4);
    m.baseZ = Load(p + 8);
    m.moveX = Load(p + 12);
    m.moveZ = Load(p + 16);
    pos += 20;
    return true;
}

}  // namespace hand

void Throughput(benchmark::State& state, std::size_t bytes, int records, long allocationsPerIteration) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    // A rate divides the total by the elapsed seconds and kInvert flips it into seconds per
    // record: 100 records over 1000 iterations in 1 ms are 1e8 records a second, hence 1e-8 s, or
    // 10 ns.
    state.counters["ns_per_record"] = benchmark::Counter(static_cast<double>(records) * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_iter"] = static_cast<double>(allocationsPerIteration);
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Writes the records back to back with no count in front, so a reader has to bring the number
// itself.
std::vector<uint8_t> MoveListBody() {
    std::vector<uint8_t> body;
    ByteWriter writer(body);
    for (const auto& move : MakeMoves()) ByteConverter::Encode(writer, move, true);
    return body;
}

void BM_MoveListEncode(benchmark::State& state) {
    const auto moves = MakeMoves();
    std::vector<uint8_t> out;
    // Reserved once and only cleared in the loop, which keeps the capacity, so buffer growth stays
    // out of the figures: the hand-written form of the list takes 100 x 20 = 2000 bytes.
    out.reserve(4096);
    long allocs = 0;
    for (auto _ : state) {
        out.clear();
        ByteWriter writer(out);
        const long before = gAllocations.load();
        for (const auto& move : moves) ByteConverter::Encode(writer, move, true);
        allocs = gAllocations.load() - before;
        benchmark::DoNotOptimize(out.data());
    }
    Throughput(state, out.size(), kMoves, allocs);
}

void BM_MoveListEncodeHandWritten(benchmark::State& state) {
    const auto moves = MakeMoves();
    std::vector<uint8_t> out;
    out.reserve(4096);
    for (const auto& move : moves) hand::Encode(out, move);
    // Compared before the timed loop, because an encoder with other output would do other work and
    // its time could not be set against the codec's.
    if (out != MoveListBody()) {
        state.SkipWithError("the hand-written encoder's bytes differ from the codec's");
        return;
    }
    long allocs = 0;
    for (auto _ : state) {
        out.clear();
        const long before = gAllocations.load();
        for (const auto& move : moves) hand::Encode(out, move);
        allocs = gAllocations.load() - before;
        benchmark::DoNotOptimize(out.data());
    }
    Throughput(state, out.size(), kMoves, allocs);
}

// Decodes the 100-move body into a reused list with `decodeAll(body, moves)` per iteration.
template <class DecodeAll>
void MoveListDecodeLoop(benchmark::State& state, DecodeAll decodeAll) {
    const std::vector<uint8_t> body = MoveListBody();
    std::vector<MoveData> moves;
    // Room for every record up front, so emplace_back does not reallocate and the counted
    // allocations come from the decoding.
    moves.reserve(kMoves);
    long allocs = 0;
    for (auto _ : state) {
        moves.clear();
        const long before = gAllocations.load();
        decodeAll(body, moves);
        allocs = gAllocations.load() - before;
        benchmark::DoNotOptimize(moves.data());
    }
    Throughput(state, body.size(), kMoves, allocs);
}

void BM_MoveListDecodeHandWritten(benchmark::State& state) {
    MoveListDecodeLoop(state, [&](const std::vector<uint8_t>& body, std::vector<MoveData>& moves) {
        std::size_t pos = 0;
        for (int i = 0; i < kMoves; ++i) {
            if (!hand::Decode(body, pos, moves.emplace_back())) state.SkipWithError("short body");
        }
    });
}

// As the receive thread decodes a list answer: the code's map entry, the record type's
// registry entry, then a new shared list of `count` records.
void BM_MoveListDecodeRegistry(benchmark::State& state) {
    const std::vector<uint8_t> body = MoveListBody();
    auto& registry = Zelk::Network::RecordRegistry::Instance();
    long allocs = 0;
    for (auto _ : state) {
        // Counting starts before both lookups, so whatever they allocate is included, as their
        // time is. The list is new in each iteration and is released inside the timed loop too.
        const long before = gAllocations.load();
        const ResponseCodeMap* map = ResponseCodeMap::GetResponseType(100025);
        const auto* entry = registry.Find(map->targetType);
        ByteReader reader(body);
        auto record = entry->decodeList(reader, kMoves);
        allocs = gAllocations.load() - before;
        benchmark::DoNotOptimize(record.value.get());
    }
    Throughput(state, body.size(), kMoves, allocs);
}

void BM_MoveListDecode(benchmark::State& state) {
    MoveListDecodeLoop(state, [](const std::vector<uint8_t>& body, std::vector<MoveData>& moves) {
        ByteReader reader(body);
        for (int i = 0; i < kMoves; ++i) ByteConverter::Decode(reader, moves.emplace_back());
    });
}

// A plain copy of the same bytes, the floor the codec is measured against.
void CopyOf(benchmark::State& state, const std::vector<uint8_t>& body, int records) {
    std::vector<uint8_t> copy(body.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), body.data(), body.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as read, so the memcpy can't be dropped as a
        // dead store.
        benchmark::ClobberMemory();
    }
    Throughput(state, body.size(), records, 0);
}

void BM_MoveListMemcpy(benchmark::State& state) { CopyOf(state, MoveListBody(), kMoves); }

void BM_RoomEnterEncode(benchmark::State& state) {
    const auto room = MakeRoom();
    std::vector<uint8_t> out;
    out.reserve(1 << 16);
    long allocs = 0;
    for (auto _ : state) {
        out.clear();
        ByteWriter writer(out);
        const long before = gAllocations.load();
        ByteConverter::Encode(writer, room, true);
        allocs = gAllocations.load() - before;
        benchmark::DoNotOptimize(out.data());
    }
    Throughput(state, out.size(), 1, allocs);
}

void BM_RoomEnterDecode(benchmark::State& state) {
    const auto body = ByteConverter::ToByteArray(MakeRoom(), true);
    long allocs = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        // Builds a fresh room each time, unlike the reused move list, so whatever its lists and
        // shared records allocate is counted, and the time to destroy it is measured as well.
        auto room = ByteConverter::GetObject<ZelkRoomDetailData>(body);
        allocs = gAllocations.load() - before;
        benchmark::DoNotOptimize(room.width);
    }
    Throughput(state, body.size(), 1, allocs);
}

void BM_RoomEnterMemcpy(benchmark::State& state) { CopyOf(state, ByteConverter::ToByteArray(MakeRoom(), true), 1); }

}  // namespace

BENCHMARK(BM_MoveListEncode);
BENCHMARK(BM_MoveListEncodeHandWritten);
BENCHMARK(BM_MoveListDecode);
BENCHMARK(BM_MoveListDecodeHandWritten);
BENCHMARK(BM_MoveListDecodeRegistry);
BENCHMARK(BM_MoveListMemcpy);
BENCHMARK(BM_RoomEnterEncode);
BENCHMARK(BM_RoomEnterDecode);
BENCHMARK(BM_RoomEnterMemcpy);

BENCHMARK_MAIN();
