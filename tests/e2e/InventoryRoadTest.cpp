// The inventory end to end: the real zelk, headless, against zelk-peer. The weapon-change
// widget asks for the next weapon page; the inventory window opens from the main menu; the
// worn gun is taken off from its detail; the biscuit is used from its detail and put into the
// second quick slot, which the user-data store keeps in the data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PeerRun.hpp"

namespace e2e {
namespace {

class InventoryRoad : public StartupRoad {
protected:
    std::vector<Frame> Items() const {
        std::vector<Frame> out;
        for (const auto& f : Frames()) {
            if (f.code == 3003003 || f.code == 1003001 || f.code == 100700) out.push_back(f);
        }
        return out;
    }
    std::string QuickSlots() const {
        for (const auto& entry : fs::recursive_directory_iterator(folder_ / "client")) {
            if (entry.path().filename() == "QuickSlotData.json") return ReadText(entry.path());
        }
        return "";
    }
};

const std::string kInventory = "# switch weapons, take the gun off, use a biscuit and put it in quick slot 2\n" + kGuestSignIn +
                               R"(wait-for PlayScene 20
wait-for weaponChangeUI 20
click weaponChangeUI/changeButton
click Menu_Inventory/button
wait-for InventoryPopup(Clone) 20
click equippedSlots0
wait-for equipButton 20
click equipButton
wait 1
click tabObjects0/button
click rowCells0
wait-for useButton 20
click useButton
click quickSlotAssignButton
click quickSlotAssignUI/quickSlots1
wait 1
quit
)";

TEST_F(InventoryRoad, TheWeaponChangesTheGunComesOffAndABiscuitIsUsedAndPutInAQuickSlot) {
    StartPeer();
    ASSERT_EQ(RunClient(kInventory), 0) << Diagnostics();
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u) << Diagnostics();
    EXPECT_EQ(items[0].code, 3003003);
    EXPECT_EQ(items[0].hex, Hex(Cat({{0x00, 0x00, 0x00, 0x04}, Int32(3003003)})));
    // Unequip from the gun's own slot: [Int64 -1, Int32 30000].
    EXPECT_EQ(items[1].hex, Hex(Cat({{0x01, 0x00, 0x00, 0x10}, Int32(1003001), Int32(-1), Int32(-1), Int32(30000)})));
    // The field use: the biscuit's id, then a present CastParamData aimed at the local player (1).
    ASSERT_EQ(items[2].code, 100700);
    ASSERT_EQ(items[2].hex.size(), 37u * 2);
    EXPECT_EQ(items[2].hex.substr(0, 16), Hex(Cat({{0x01, 0x00, 0x00, 0x21}, Int32(100700)})));
    EXPECT_EQ(items[2].hex.substr(32, 10), Hex(Cat({{0x01}, Int32(1)})));
    const std::string biscuit = std::to_string(std::stoll(items[2].hex.substr(16, 16), nullptr, 16));
    const auto slots = nlohmann::json::parse(QuickSlots(), nullptr, false);
    ASSERT_TRUE(slots.contains("localdata")) << QuickSlots() << "\n" << Diagnostics();
    EXPECT_EQ(slots["localdata"].value("1", int64_t{0}), std::stoll(biscuit)) << QuickSlots();
}

}  // namespace
}  // namespace e2e
