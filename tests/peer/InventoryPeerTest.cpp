// zelk-peer's inventory: the answers to each item request, in the order a game server sends
// them, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "network/records/zelk/ZelkLoginData.hpp"
#include "peer/server/InventoryPeer.hpp"

namespace {

using Zelk::Peer::InventoryPeer;
using Zelk::Peer::RequestFrame;

// Request bodies are written here byte by byte, given to an InventoryPeer for one player, and the
// answer is reduced to the codes of its frames, which the tests compare in order. The fixture
// holds one peer per test, so an inventory changed by one request is what the next request meets.
// The seeded login record is checked separately through the static Seed.
constexpr int32_t kPlayer = 3;
// Item ids are offsets from this base, so for player 3 the drill is 357 and the worn body 302.
constexpr int64_t kBase = kPlayer * 100;

// Big-endian, highest byte first: 30000 is 0x7530 and goes out as 00 00 75 30. The cast to
// unsigned keeps the shift of a negative value a plain bit move.
void Put32(std::vector<uint8_t>& out, int32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> s));
}
void Put64(std::vector<uint8_t>& out, int64_t v) {
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> s));
}
RequestFrame Request(int32_t code, std::vector<uint8_t> body = {}) {
    RequestFrame f;
    f.code = code;
    f.body = std::move(body);
    return f;
}
// Twelve bytes: the item id in eight, then the slot in four. An id of -1, eight FF bytes, empties
// the slot.
RequestFrame Equip(int64_t id, int32_t slot) {
    std::vector<uint8_t> body;
    Put64(body, id);
    Put32(body, slot);
    return Request(1003001, body);
}
RequestFrame Remove(int64_t id, int32_t amount) {
    std::vector<uint8_t> body;
    Put64(body, id);
    Put32(body, amount);
    return Request(100702, body);
}
// The body must be 29 bytes long: 8 for the id, 1 for the single byte, 4 for the amount of one and
// 16 for the four zeros.
RequestFrame Use(int64_t id) {
    std::vector<uint8_t> body;
    Put64(body, id);
    body.push_back(1);
    Put32(body, 1);
    for (int i = 0; i < 4; ++i) Put32(body, 0);
    return Request(100700, body);
}
// The codes of the answer frames, in order.
std::vector<int32_t> Codes(const std::vector<uint8_t>& bytes) {
    std::vector<int32_t> codes;
    std::size_t at = 0;
    auto get = [&bytes](std::size_t p) {
        return static_cast<int32_t>((uint32_t{bytes[p]} << 24) | (uint32_t{bytes[p + 1]} << 16) | (uint32_t{bytes[p + 2]} << 8) |
                                    uint32_t{bytes[p + 3]});
    };
    // At least twelve bytes must remain, room for length, code and count. The length does not
    // count its own four bytes, so a frame without a body says 8 and the next one starts 12
    // further on.
    while (at + 12 <= bytes.size()) {
        const int32_t length = get(at);
        codes.push_back(get(at + 4));
        at += 4 + static_cast<std::size_t>(length);
    }
    return codes;
}

class InventoryPeerTest : public ::testing::Test {
protected:
    // A missing answer fails the test, while an answer that is present but holds no frames passes
    // and gives an empty list. StatPointsRunOut relies on that difference.
    std::vector<int32_t> Ask(const RequestFrame& frame) {
        auto answer = peer_.Answer("c1", kPlayer, 1, frame);
        EXPECT_TRUE(answer.has_value());
        return answer ? Codes(*answer) : std::vector<int32_t>{};
    }
    InventoryPeer peer_;
};

TEST_F(InventoryPeerTest, SeedsEveryPartWeaponsOnPagesZeroAndTwoAndSixPoints) {
    Zelk::Network::Data::ZelkLoginData login;
    login.level = 1;
    InventoryPeer::Seed(login, kPlayer);
    for (int32_t part : {30000, 30002, 30003, 30004, 30005, 30006}) EXPECT_TRUE(login.itemEquipments.find(part) != login.itemEquipments.end()) << part;
    EXPECT_TRUE(login.itemEquipments.find(30001) == login.itemEquipments.end());
    EXPECT_EQ(login.GetRemainingPoint(), 6);
    const auto& gun = login.itemEquipments.at(30000);
    EXPECT_EQ(gun.properties.at(3), 12);
    EXPECT_EQ(gun.skills.at(1), 777);
    for (int32_t category : {0, 1, 2, 4}) EXPECT_FALSE(login.inventory.at(category).items.empty()) << category;
    EXPECT_EQ(login.inventory.at(0).items.at(0).itemId, InventoryPeer::BiscuitIdOf(kPlayer));
    EXPECT_EQ(login.inventory.at(0).items.at(0).level, 0) << "a biscuit is no equipment";
}

TEST_F(InventoryPeerTest, EachRequestGetsItsPushesAndItsAnswer) {
    // The rows run in order on the same peer and depend on it: the gun leaves its slot before the
    // drill goes into 30001, and two biscuits are discarded before one is eaten.
    struct Case {
        const char* what;
        RequestFrame frame;
        std::vector<int32_t> codes;
    } cases[] = {
        {"unequip the gun", Equip(-1, 30000), {100006, 100301}},
        {"the drill into page 2's slot 1", Equip(kBase + 57, 30001), {100006, 100301}},
        {"a body into the arm slot", Equip(kBase + 56, 30004), {100351}},
        {"a slot code past the parts", Equip(kBase + 56, 30007), {100351}},
        {"discard two biscuits", Remove(InventoryPeer::BiscuitIdOf(kPlayer), 2), {100013, 100701}},
        {"discard the worn body", Remove(kBase + 2, 1), {100751}},
        {"discard nothing", Remove(InventoryPeer::BiscuitIdOf(kPlayer), 0), {100751}},
        {"eat a biscuit", Use(InventoryPeer::BiscuitIdOf(kPlayer)), {100013, 100048, 100004}},
        {"use a pepper bomb in the field", Use(kBase + 7), {100750}},
        {"next weapon page", Request(3003003), {100004}},
        {"raise MAX_HP", [] { std::vector<uint8_t> b; Put32(b, 1); return Request(1003002, b); }(), {100060, 100063}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(c.frame), c.codes) << c.what;
    EXPECT_FALSE(peer_.Answer("c1", kPlayer, 1, Request(100002)).has_value()) << "not an item request";
}

TEST_F(InventoryPeerTest, StatPointsRunOut) {
    std::vector<uint8_t> str;
    Put32(str, 31001);
    // Six rounds use up the six points that Seed grants. The seventh request is still answered,
    // but without a frame.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Ask(Request(1003002, str)), (std::vector<int32_t>{100060, 100063})) << i;
    EXPECT_TRUE(Ask(Request(1003002, str)).empty()) << "no points left";
}

}  // namespace
