/*
 * Checks the rules that turn a character's equipment into model parts, tints, sprite paths and aim
 * angles. The part builder asks a callback whether each part exists; a fake answers from a fixed
 * list and records the requests, so a test can compare what was tried with what was made, in
 * order. The build plan is checked separately: an equipment map keyed by integer slot codes goes
 * in, and the steps that come out are read by position. The tests set up no scene and share no
 * state.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "network/records/zelk/ZelkItemData.hpp"
#include "play/character/CharacterParts.hpp"

using namespace Zelk::Scene::Play;
using Zelk::ServerEquipmentType;

namespace {

int Code(ServerEquipmentType t) { return static_cast<int>(t); }

// Which parts exist for a slot; records what was tried.
struct FakeParts {
    explicit FakeParts(std::vector<int> e) : existing(std::move(e)) {}
    std::vector<int> existing;
    std::vector<std::pair<int, PartRoot>> tried;
    std::vector<std::pair<int, PartRoot>> made;
    // Logs the request before the lookup, so tried also holds the misses while made holds only the
    // hits. The returned bool is what the builder takes as the part's existence.
    bool operator()(int part, PartRoot root) {
        tried.emplace_back(part, root);
        bool found = std::find(existing.begin(), existing.end(), part) != existing.end();
        if (found) made.emplace_back(part, root);
        return found;
    }
};

SlotBuild Build(ServerEquipmentType key, FakeParts& parts) {
    // Captures the fake by reference, because the caller reads its records after the build; a copy
    // would keep them to itself.
    return BuildSlotParts(key, [&](int p, PartRoot r) { return parts(p, r); });
}

Zelk::Network::Data::ZelkItemData Item(int itemTypeId) {
    Zelk::Network::Data::ZelkItemData item;
    item.itemTypeId = itemTypeId;
    return item;
}

}  // namespace

TEST(CharacterParts, TemplatePaths) {
    EXPECT_EQ(PartTemplatePath(Code(ServerEquipmentType::Body), "B12", 0), "Prefabs/Character/Player_Parts/02_Body/B12_0");
    EXPECT_EQ(PartTemplatePath(Code(ServerEquipmentType::Dog), "Dog1", 1), "Prefabs/Character/Player_Parts/00_Dog/Dog1_1");
    // Weapon3 resolves to the common 01_Weapon folder, not to one of its own.
    EXPECT_EQ(PartTemplatePath(Code(ServerEquipmentType::Weapon3), "W", 2), "Prefabs/Character/Player_Parts/01_Weapon/W_2");
    EXPECT_EQ(PartTemplatePath(Code(ServerEquipmentType::Addon), "A", 0), "Prefabs/Character/Player_Parts/05_Addon/A_0");
    EXPECT_EQ(PartTemplatePath(Code(ServerEquipmentType::Leg), "L", 2), "Prefabs/Character/Player_Parts/04_Leg/L_2");
    // Names that would reach outside the slot's folder give no path.
    for (const char* bad : {"", "../02_Body/B1", "a/b", "a\\b", ".."}) {
        EXPECT_EQ(PartTemplatePath(Code(ServerEquipmentType::Arm), bad, 0), "") << bad;
    }
    // A code that is no known slot has no folder, so the whole path is empty.
    EXPECT_EQ(PartTemplatePath(12345, "B", 0), "");
}

// Parts 0, 1 and 2 are tried in turn and the search ends at the first hit, whose number gives the
// kind. With {1, 2} present, 0 misses, 1 hits and gives Sword after two tries, and 2 is not asked
// for.
TEST(CharacterParts, WeaponKindIsTheFirstPartFound) {
    struct Case {
        std::vector<int> existing;
        std::optional<WeaponType> kind;
        std::size_t tries;
    } cases[] = {
        {{0, 1, 2}, WeaponType::Gun, 1},
        {{1, 2}, WeaponType::Sword, 2},
        {{2}, WeaponType::Drill, 3},
        {{}, std::nullopt, 3},
    };
    for (const auto& c : cases) {
        FakeParts parts{c.existing};
        auto r = Build(ServerEquipmentType::Weapon, parts);
        EXPECT_EQ(r.weaponType, c.kind);
        EXPECT_EQ(parts.tried.size(), c.tries);
        EXPECT_LE(parts.made.size(), 1u);
        for (const auto& t : parts.tried) EXPECT_EQ(t.second, PartRoot::Weapon);
    }
}

// Parts 0 and 1 are the legs and part 2 the track. Legs win when all three exist. With none found
// isTrack stays unset, which callers must keep apart from false.
TEST(CharacterParts, LegsOrTrack) {
    FakeParts legs{{0, 1, 2}};
    auto r = Build(ServerEquipmentType::Leg, legs);
    EXPECT_EQ(r.isTrack, false);
    EXPECT_EQ(legs.made, (std::vector<std::pair<int, PartRoot>>{{0, PartRoot::LeftLeg}, {1, PartRoot::RightLeg}}));

    FakeParts track{{2}};
    r = Build(ServerEquipmentType::Leg, track);
    EXPECT_EQ(r.isTrack, true);
    EXPECT_EQ(track.made, (std::vector<std::pair<int, PartRoot>>{{2, PartRoot::Track}}));

    FakeParts none{{}};
    r = Build(ServerEquipmentType::Leg, none);
    EXPECT_FALSE(r.isTrack.has_value());
}

// Unlike the weapon search, a hit does not end this one: {0, 2, 3, 5} still gives six tries, and
// the gaps at 1 and 4 leave only those two roots without a part.
TEST(CharacterParts, ArmsTryAllSixAndDogBoth) {
    FakeParts arm{{0, 2, 3, 5}};
    Build(ServerEquipmentType::Arm, arm);
    EXPECT_EQ(arm.tried.size(), 6u);
    EXPECT_EQ(arm.made, (std::vector<std::pair<int, PartRoot>>{{0, PartRoot::LeftUpperArm},
                                                               {2, PartRoot::LeftLowerArm},
                                                               {3, PartRoot::RightUpperArm},
                                                               {5, PartRoot::RightLowerArm}}));
    FakeParts dog{{0, 1}};
    Build(ServerEquipmentType::Dog, dog);
    EXPECT_EQ(dog.made, (std::vector<std::pair<int, PartRoot>>{{0, PartRoot::Zelk}, {1, PartRoot::Body}}));
}

// Page 1 selects Weapon2, so item 2 is the one weapon built although all three weapon slots are
// filled. The first Dog step is a removal here because the map has no Dog entry.
TEST(CharacterParts, PageOneBuildsOnlyTheSecondWeapon) {
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> eq;
    eq.insert(Code(ServerEquipmentType::Weapon), Item(1));
    eq.insert(Code(ServerEquipmentType::Weapon2), Item(2));
    eq.insert(Code(ServerEquipmentType::Weapon3), Item(3));
    eq.insert(Code(ServerEquipmentType::Body), Item(4));
    auto steps = PlanModelBuild(eq, 1);
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].slot, ServerEquipmentType::Dog);
    EXPECT_FALSE(steps[0].build);
    EXPECT_EQ(steps[1].slot, ServerEquipmentType::Weapon2);
    EXPECT_TRUE(steps[1].build);
    EXPECT_EQ(steps[1].itemTypeId, 2);
    // The step remembers its page's slot, while PartsKey folds it into the common Weapon key under
    // which the parts are filed.
    EXPECT_EQ(PartsKey(steps[1].slot), ServerEquipmentType::Weapon);
    EXPECT_EQ(steps[2].slot, ServerEquipmentType::Body);
    EXPECT_TRUE(steps[2].build);
    for (std::size_t i = 3; i < 6; ++i) EXPECT_FALSE(steps[i].build);
    EXPECT_EQ(steps.back().slot, ServerEquipmentType::Dog);
    // The plan closes with item type 114 in the Dog slot even without a Dog entry, and that step
    // carries no materials.
    EXPECT_EQ(steps.back().itemTypeId, 114);
    EXPECT_EQ(steps.back().materials, nullptr);
}

// Page 2 selects the absent Weapon3, so the step is a removal; the item in the first weapon slot
// must not stand in for it.
TEST(CharacterParts, EmptyPageRemovesTheWeaponUnderItsKey) {
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> eq;
    eq.insert(Code(ServerEquipmentType::Weapon), Item(1));
    auto steps = PlanModelBuild(eq, 2);
    EXPECT_EQ(steps[1].slot, ServerEquipmentType::Weapon);  // Weapon3's removal, under the Weapon key
    EXPECT_FALSE(steps[1].build);
}

TEST(CharacterParts, DogEntryIsBuiltThenRebuiltAs114) {
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> eq;
    auto dog = Item(999);
    // Gives the entry a material so that the null check on the last step proves it is not carried
    // over.
    dog.materials.insert(1, 30);
    eq.insert(Code(ServerEquipmentType::Dog), dog);
    auto steps = PlanModelBuild(eq, 0);
    EXPECT_TRUE(steps.front().build);
    EXPECT_EQ(steps.front().itemTypeId, 999);
    EXPECT_EQ(steps.back().itemTypeId, 114);
    EXPECT_EQ(steps.back().materials, nullptr);
}

// The colour list sets the order, not the map: codes 7, 3, 5 against keys 3, 7, 9 give 7, then 3.
// Code 5 has no amount and 9 has no colour, so both drop out. Alpha is a tenth of the amount and
// is not capped at 1: 4 gives 0.4 and 25 gives 2.5.
TEST(CharacterParts, TintsFollowTheColourListOrder) {
    using Zelk::Common::Manager::MetalColor;
    std::vector<MetalColor> colors(3);
    colors[0].code = 7;
    colors[1].code = 3;
    colors[2].code = 5;
    Zelk::Network::OrderedMap<int32_t, int32_t> materials{{3, 25}, {7, 4}, {9, 1}};
    auto tints = TintsFor(colors, materials);
    ASSERT_EQ(tints.size(), 2u);
    EXPECT_EQ(tints[0].color->code, 7);
    EXPECT_FLOAT_EQ(tints[0].alpha, 0.4f);
    EXPECT_EQ(tints[1].color->code, 3);  // applied last: it wins
    EXPECT_FLOAT_EQ(tints[1].alpha, 2.5f);
}

// The digits after the underscore are read as a number, so 007 becomes 7; a name without them
// counts as 0.
TEST(CharacterParts, FaceSprites) {
    auto paths = FaceSpritePaths("Dog_007");
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0], "Sprites/Character/PlayerCharacter/7_Dog_sprite/Char_zelk_0");
    EXPECT_EQ(paths[3], "Sprites/Character/PlayerCharacter/7_Dog_sprite/Char_zelk_3");
    EXPECT_EQ(FaceSpritePaths("Dog")[1], "Sprites/Character/PlayerCharacter/0_Dog_sprite/Char_zelk_1");
}

// The angle is measured first and then clamped to the limits: (1, 1) is 45 degrees and is cut to
// 25, while (1, -1) is -45 and is raised to -15.
TEST(CharacterParts, AimAngles) {
    EXPECT_FLOAT_EQ(AimAngle({1, 1, 0}, -15, 25), 25);
    EXPECT_FLOAT_EQ(AimAngle({1, 1, 0}, -15, 15), 15);
    EXPECT_NEAR(AimAngle({1, 1, 0}, -360, 360), 45, 1e-4f);
    EXPECT_NEAR(AimAngle({-1, 1, 0}, -360, 360), 45, 1e-4f);  // facing left mirrors
    EXPECT_FLOAT_EQ(AimAngle({-1, 0, 0}, -15, 25), 0);
    EXPECT_FLOAT_EQ(AimAngle({1, -1, 0}, -15, 25), -15);
    auto q = AimRotation(45);
    // A quaternion holds the sine of half the angle, so 45 degrees gives z = sin(22.5), about
    // 0.383.
    EXPECT_NEAR(q.z, std::sin(glm::radians(22.5f)), 1e-6f);
    // Only a downward aim shifts the root: at -30 degrees z is about -0.259, which moves x by
    // about -0.065, while 25 degrees leaves x at 0.
    EXPECT_FLOAT_EQ(ZelkRootPosition(AimRotation(-30)).x, 0.25f * AimRotation(-30).z);
    EXPECT_FLOAT_EQ(ZelkRootPosition(AimRotation(25)).x, 0);
    EXPECT_FLOAT_EQ(ArmRootPosition(q).y, 0.76f + 0.35f * q.z);
}
