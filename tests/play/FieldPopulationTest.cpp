// zelk-peer's field: its other members, their wandering and comings and goings, and the player's
// move-to and edge stops.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "network/codec/ByteReader.hpp"
#include "peer/server/FieldPopulation.hpp"
#include "peer/server/WorldPeer.hpp"

namespace {

using Zelk::Peer::FieldPopulation;

struct Answer {
    int32_t code;
    int32_t count;
    std::vector<uint8_t> body;
};

// The answer frames in `bytes`: length (body + 8), code, count, body.
std::vector<Answer> Split(const std::vector<uint8_t>& bytes) {
    std::vector<Answer> out;
    Zelk::Network::ByteReader reader(bytes);
    while (reader.Remaining() >= 12) {
        const int32_t length = reader.GetInt32() & 0x00FFFFFF;
        Answer a{reader.GetInt32(), reader.GetInt32(), {}};
        for (int32_t i = 0; i < length - 8; ++i) a.body.push_back(reader.GetByte());
        out.push_back(a);
    }
    return out;
}

// playerIndex, baseX, baseZ, moveX, moveZ of a one-element move push.
std::vector<int32_t> MoveOf(const Answer& a) {
    Zelk::Network::ByteReader reader(a.body);
    std::vector<int32_t> v;
    while (reader.Remaining() >= 4) v.push_back(reader.GetInt32());
    return v;
}

TEST(FieldPopulationTest, FillsTheFieldWithAPlayerMonstersNpcsAndAnItem) {
    FieldPopulation life(1);
    Zelk::Network::Data::ZelkRoomDetailData room;
    life.Fill(room);
    EXPECT_EQ(room.userList.size(), 1u);
    EXPECT_EQ(room.monsterList.size(), 5u) << "four wandering, one asleep near the start";
    // The baker, then Guide and Smith near the spawn.
    ASSERT_EQ(room.objectList.size(), 3u);
    EXPECT_EQ(room.objectList[1].name, "Guide");
    EXPECT_EQ(room.objectList[2].name, "Smith");
    EXPECT_EQ(room.itemList.size(), 1u);
}

TEST(FieldPopulationTest, MonstersWanderAndMembersComeAndGo) {
    FieldPopulation life(3);
    std::vector<int32_t> codes;
    for (int i = 0; i < 30 * 20; ++i) {
        for (const auto& a : Split(life.Step(0.05))) codes.push_back(a.code);
    }
    auto count = [&](int32_t code) { return std::count(codes.begin(), codes.end(), code); };
    EXPECT_GE(count(100025), 4);
    EXPECT_GE(count(10007), 2);   // a monster and a player left
    EXPECT_GE(count(100029), 1);  // a monster entered
    EXPECT_GE(count(10006), 1);   // a player entered
    for (const auto& m : life.Movers()) {
        EXPECT_GE(m.x, 0);
        EXPECT_LE(m.x, FieldPopulation::kWidth);
        EXPECT_GE(m.z, 0);
        EXPECT_LE(m.z, FieldPopulation::kHeight);
    }
}

using Zelk::Peer::WorldPeer;

TEST(WorldPeerMoveTest, MoveToStopsAtThePointAndTheEdgeStopsToo) {
    WorldPeer world;
    Split(world.Enter("c", 7, "Rex"));
    auto answers = Split(world.MoveTo("c", 310000, 300000, 10));  // one unit right of the start
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 100025);
    const auto start = WorldPeer::Clock::now();
    int stops = 0;
    for (int i = 1; i <= 20; ++i) {
        for (const auto& a : Split(world.Due("c", start + std::chrono::milliseconds(50 * i)))) {
            if (a.code == 100026 && MoveOf(a).at(0) == WorldPeer::kMyIndex) {
                ++stops;
                EXPECT_EQ(MoveOf(a).at(1), 310000);
            }
        }
    }
    EXPECT_EQ(stops, 1);

    Split(world.Move("c", 16, 10));  // down, toward the edge 30 units away
    const auto later = WorldPeer::Clock::now();
    stops = 0;
    for (int i = 1; i <= 150; ++i) {
        for (const auto& a : Split(world.Due("c", later + std::chrono::milliseconds(100 * i)))) {
            if (a.code == 100026 && MoveOf(a).at(0) == WorldPeer::kMyIndex) ++stops;
        }
    }
    EXPECT_EQ(stops, 1);
}

}  // namespace
