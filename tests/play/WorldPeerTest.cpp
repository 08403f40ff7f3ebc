/*
 * Checks the world peer by calling it directly, with no socket and no waiting. Enter, Move and
 * Stop return the answer frames as bytes, and Due returns the frames that have fallen due for a
 * client by a time the test passes in. Codes cuts those bytes into frames and keeps the message
 * codes, so most checks compare short lists of codes. A client has to Enter before its moves and
 * timed events mean anything.
 */
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "peer/server/WorldPeer.hpp"

using Zelk::Peer::WorldPeer;

namespace {

// The codes of the answer frames in `bytes` (length, code, count, body each).
std::vector<int32_t> Codes(const std::vector<uint8_t>& bytes) {
    std::vector<int32_t> codes;
    std::size_t at = 0;
    // Reads four bytes, highest first. Each is widened to unsigned before the shift, so a top byte
    // of 0x80 or more does not overflow a signed int.
    auto int32 = [&](std::size_t p) {
        return static_cast<int32_t>((uint32_t{bytes[p]} << 24) | (uint32_t{bytes[p + 1]} << 16) |
                                    (uint32_t{bytes[p + 2]} << 8) | uint32_t{bytes[p + 3]});
    };
    // A frame has at least three four-byte fields, so a tail shorter than 12 bytes ends the loop
    // and the reads stay inside the buffer.
    while (at + 12 <= bytes.size()) {
        // The top bit is not part of the length and is masked off. The length leaves out its own
        // four bytes: a frame with length 8 has no body, and the step below moves on by 12.
        const int32_t length = int32(at) & 0x7fffffff;
        codes.push_back(int32(at + 4));
        at += 4 + static_cast<std::size_t>(length);
    }
    return codes;
}

}  // namespace

TEST(WorldPeer, RoomsHaveBothPlayersEquippedAndAPortalEach) {
    auto field = WorldPeer::Room(WorldPeer::kFieldMap, 5, "Rex", 300000, 300000);
    EXPECT_EQ(field.width, 1000000);
    EXPECT_EQ(field.userList.size(), 2u);
    EXPECT_EQ(field.myIndex, field.userList[0].gameIndex);
    EXPECT_TRUE(field.userList[0].itemEquipments.contains(30000));
    EXPECT_TRUE(field.userList[1].itemEquipments.contains(30005));
    ASSERT_EQ(field.portals.size(), 1u);
    EXPECT_EQ(field.portals[0].targetMapTheme, 0);  // FOREST_TOWN
    auto town = WorldPeer::Room(WorldPeer::kTownMap, 5, "Rex", 70000, 200000);
    EXPECT_EQ(town.mapTheme, 0);
    EXPECT_EQ(town.portals[0].targetMapTheme, 1);  // FOREST
}

TEST(WorldPeer, WalkingIntoThePortalChangesTheRoomAndBack) {
    WorldPeer world(/*fieldLife=*/false);
    EXPECT_EQ(Codes(world.Enter("c", 5, "Rex")), std::vector<int32_t>{10001});
    EXPECT_EQ(Codes(world.Move("c", 8, 10)), std::vector<int32_t>{100025});  // east, 3 units a second
    // Read after Move, so the walk has lasted at least as long as the offsets below say: 15 units
    // after 5 seconds, 69 after 23.
    const auto start = WorldPeer::Clock::now();
    EXPECT_TRUE(world.Due("c", start + std::chrono::seconds(5)).empty());
    // The room change comes first (the remote player's equipment change is due by then too).
    const auto codes = Codes(world.Due("c", start + std::chrono::seconds(23)));
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], 10001);
    // In the town, walking west leads back to the field.
    world.Move("c", 24, 10);
    // A fresh reading of the real clock, which has hardly moved. This time plus 4 seconds lies
    // before the 23 seconds already asked for, so Due has to accept a time earlier than the last
    // one.
    const auto back = WorldPeer::Clock::now();
    EXPECT_EQ(Codes(world.Due("c", back + std::chrono::seconds(4))), std::vector<int32_t>{10001});
    EXPECT_EQ(Codes(world.Stop("c")), std::vector<int32_t>{100026});
}

TEST(WorldPeer, TheRemotePlayerChangesEquipmentEveryFifteenSeconds) {
    WorldPeer world(/*fieldLife=*/false);
    world.Enter("c", 5, "Rex");
    const auto start = WorldPeer::Clock::now();
    EXPECT_TRUE(world.Due("c", start + std::chrono::seconds(10)).empty());
    EXPECT_EQ(Codes(world.Due("c", start + std::chrono::seconds(16))), std::vector<int32_t>{100006});
    // The change at 15 seconds was handed out by the call before and the next is not due until 30,
    // so 20 gives nothing.
    EXPECT_TRUE(world.Due("c", start + std::chrono::seconds(20)).empty());
    EXPECT_TRUE(world.Due("nobody", start + std::chrono::seconds(60)).empty());
}

TEST(WorldPeer, EquipmentRowsJoinTheItemTable) {
    auto joined = WorldPeer::WithEquipment(R"([{"id":101}])", R"([{"id":114,"equipmentResource":"Dog_01"}])");
    EXPECT_NE(joined.find("\"id\":101"), std::string::npos);
    EXPECT_NE(joined.find("Dog_01"), std::string::npos);
    // When the equipment rows cannot be parsed, the item table comes back as it was.
    EXPECT_EQ(WorldPeer::WithEquipment("[]", "not json"), "[]");
}
