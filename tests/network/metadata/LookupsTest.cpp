// Meta-data lookups, the record members computed from them, and the quest-variable
// substitution.

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "network/codec/RecordJson.hpp"
#include "network/metadata/EnumsExtension.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "network/records/rpg/ClientPortalData.hpp"
#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "network/records/rpg/QuestDetailData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"

using namespace Zelk::Network::MetaData;
using Rpg::Network::Data::ItemCategory;
using Rpg::Network::Data::QuestDetailData;
using Zelk::Common::Controller::ResourceLoader;
using Zelk::Common::Extension::EnumsExtension;
using Zelk::Common::Extension::ZelkExtension;
using Zelk::Network::Data::ZelkItemData;
using Zelk::Network::Data::ZelkLoginData;

namespace {

// Fills the loader's lists by hand and checks the static lookups and the record members that build
// on them, with no network involved. The lookups take no loader argument, so the fixture resets
// the engine and creates the one loader they can find. Quest texts also need a login, which
// reaches the substitution through an installed session source. Tests that need neither loader nor
// login use plain test cases without the fixture.
template <class T>
std::shared_ptr<T> With(int id) {
    auto record = std::make_shared<T>();
    record->id = id;
    return record;
}

// The level set here is what the reforge summary reports as the tier; the summary's own level is
// the amount in the item's material map.
std::shared_ptr<ItemMaterial> Material(int id, int level) {
    auto material = With<ItemMaterial>(id);
    material->materialLevel = level;
    return material;
}

class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the reset, a loader left by an earlier test could be found in place of this one.
        engine::Engine::ResetForTests();
        loader_ = &engine::GameObject::Create("Loader").AddComponent<ResourceLoader>();
        login_ = std::make_shared<ZelkLoginData>();
        // The source reads the login at each call and captures the fixture, so TearDown must clear
        // it before the fixture is destroyed.
        ZelkExtension::SetSessionSource([this] { return login_; });
    }
    void TearDown() override {
        ZelkExtension::SetSessionSource({});
        engine::Engine::ResetForTests();
    }
    // The quest id is both the map key and a field of the record. Starting the same id again
    // replaces the earlier quest.
    void StartQuest(int questId, Zelk::Network::OrderedMap<int32_t, int32_t> vars) {
        auto quest = std::make_shared<QuestDetailData>();
        quest->questId = questId;
        quest->vars = std::move(vars);
        login_->startedQuestDetailDatas.insert_or_assign(questId, quest);
    }

    ResourceLoader* loader_ = nullptr;
    std::shared_ptr<ZelkLoginData> login_;
};

}  // namespace

TEST_F(Lookups, EachLookupGivesTheFirstRecordWithTheIdOrNothing) {
    auto firstMonster = With<MonsterType>(5);
    // Two different records share id 5, and the pointer comparison below shows that the earlier
    // one wins.
    loader_->monsterTypes = {{With<MonsterType>(4), firstMonster, With<MonsterType>(5)}};
    auto item = With<ItemType>(2001);
    loader_->itemTypes = {{item}};
    auto quest = With<QuestType>(1001);
    loader_->questTypes = {{quest}};
    loader_->itemProperties = {{With<ZelkItemProperty>(3)}};
    loader_->attackTypes = {{std::make_shared<AttackTypeRanged>()}};
    loader_->attackTypes->at(0)->id = 8;

    EXPECT_EQ(ZelkExtension::ToMonsterType(5), firstMonster);
    EXPECT_EQ(ZelkExtension::ToMonsterType(6), nullptr);
    EXPECT_EQ(ZelkExtension::ToItemType(2001), item);
    EXPECT_EQ(ZelkExtension::ToItemType(2002), nullptr);
    ZelkItemData owned;
    owned.itemTypeId = 2001;
    EXPECT_EQ(ZelkExtension::ToItemType(owned), item);
    EXPECT_EQ(ZelkExtension::ToAttackType(8)->Type(), Enums::AttackType::Ranged);
    EXPECT_EQ(ZelkExtension::ToItemProperty(3)->id, 3);

    QuestDetailData detail;
    detail.questId = 1001;
    // Status gets the value 1002, which no loaded quest has as its id, so the lookup succeeds only
    // if it goes by the quest id.
    detail.status = static_cast<Rpg::Network::Data::QuestDetailStatus>(1001 + 1);
    EXPECT_EQ(ZelkExtension::ToQuestType(detail), quest);

    // Tables not loaded yet give nothing.
    EXPECT_EQ(ZelkExtension::ToSkillType(1), nullptr);
    EXPECT_EQ(ZelkExtension::ToItemMaterial(1), nullptr);

    Rpg::Network::Data::MonsterRoomMemberData monster;
    monster.monsterTypeId = 5;
    // The record stores only an id; its member finds the same shared record in the loaded table.
    EXPECT_EQ(monster.MonsterType(), firstMonster);
    Rpg::Network::Data::ItemRoomMemberData drop;
    drop.itemTypeId = 2001;
    drop.x = 15000;
    drop.z = -5000;
    EXPECT_EQ(drop.ItemType(), item);
    // A drop's position keeps the raw wire units, so 15000 stays 15000, and z lands in the
    // vector's y.
    EXPECT_FLOAT_EQ(drop.Position().x, 15000.0f);
    EXPECT_FLOAT_EQ(drop.Position().y, -5000.0f);
}

// The expected totals fit (tier - 1) * 5 + level. In the first case material 9 has tier 2 and
// amount 2, which gives 5 + 2 = 7. In the second both tiers are 2, so material 7 wins as the first
// in the map, and its amount 3 gives 5 + 3 = 8.
TEST_F(Lookups, TheReforgeSummaryTakesTheFirstMaterialOfTheHighestTier) {
    struct Case {
        const char* what;
        int level7;
        int level9;
        int metal, level, tier, total;
    };
    for (const Case& c : {Case{"higher tier later", 1, 2, 9, 2, 2, 7}, Case{"equal tiers: first wins", 2, 2, 7, 3, 2, 8}}) {
        SCOPED_TRACE(c.what);
        loader_->itemMaterials = {{Material(7, c.level7), Material(9, c.level9)}};
        // A new item is needed in each pass, because an item keeps its summary once it has been
        // computed.
        ZelkItemData item;
        item.materials = {{7, 3}, {9, 2}};
        const auto& summary = item.ReforgeData();
        EXPECT_EQ(summary.currentMetalId, c.metal);
        EXPECT_EQ(summary.currentMetalLevel, c.level);
        EXPECT_EQ(summary.currentMetalTier, c.tier);
        EXPECT_EQ(summary.totalLevel, c.total);
    }

    ZelkItemData plain;
    // With no materials both tier and level are 0, so the same sum gives (0 - 1) * 5 + 0 = -5.
    EXPECT_EQ(plain.ReforgeData().totalLevel, -5);
    EXPECT_EQ(plain.ReforgeData().currentMetalId, 0);

    // Kept: a later change of the materials does not change it, and copies share it.
    loader_->itemMaterials = {{Material(7, 1)}};
    ZelkItemData kept;
    kept.materials = {{7, 4}};
    EXPECT_EQ(kept.ReforgeData().totalLevel, 4);
    kept.materials.insert_or_assign(7, 1);
    // A fresh computation would give 1 here, so the 4 shows the kept summary.
    EXPECT_EQ(kept.ReforgeData().totalLevel, 4);
    auto copy = kept.DeepCopy();
    EXPECT_EQ(copy->ReforgeData().totalLevel, 4);
    // Only the summary is shared with the copy. The material map is its own, so this insert must
    // not reach the original.
    copy->materials.insert_or_assign(8, 2);
    EXPECT_EQ(kept.materials.size(), 1u);
}

TEST(RecordMembers, ComputedValuesOfTheRecords) {
    Rpg::Network::Data::ClientPortalData portal;
    // A portal without an area gives the origin and does not fail.
    EXPECT_FLOAT_EQ(portal.Position().x, 0.0f);
    portal.area = std::make_shared<Rpg::Network::Data::AreaData>();
    portal.area->startX = 10000;
    portal.area->endX = 29999;
    // The position is the middle of the area in units of 10000, with the fraction dropped toward
    // zero. From 10000 to 29999 the middle is just under 2 and gives 1; from -30000 to 0 it is
    // -1.5 and gives -1, where rounding down would give -2.
    EXPECT_FLOAT_EQ(portal.Position().x, 1.0f);
    portal.area->startX = -30000;
    portal.area->endX = 0;
    EXPECT_FLOAT_EQ(portal.Position().x, -1.0f);

    ZelkLoginData login;
    login.level = 3;
    using Zelk::Network::Data::ZelkUserStat;
    login.baseStatMap = {{ZelkUserStat::INT, 4}, {ZelkUserStat::STR, 2}, {ZelkUserStat::MINING_ATTACK, 9}};
    EXPECT_EQ(login.GetRemainingPoint(), 34);
    // Request ids start at 1 and go up with each call, so merely asking for one changes the login.
    EXPECT_EQ(login.generateSkillRequestId(), 1);
    EXPECT_EQ(login.generateSkillRequestId(), 2);

    ZelkItemData weapon;
    weapon.itemId = 55;
    login.itemEquipments.insert_or_assign(30001, weapon);
    // The argument is the item's own id, not the equipment key 30001 it is stored under.
    EXPECT_TRUE(login.IsEquipped(55));
    EXPECT_FALSE(login.IsEquipped(56));
    login.equipWeaponIndex = 0;
    // Index 0 finds nothing and index 1 finds the item under key 30001, which fits a key of 30000
    // plus the index. An empty slot gives null, so callers have to check.
    EXPECT_EQ(login.EquippedWeapon(), nullptr);
    login.equipWeaponIndex = 1;
    ASSERT_NE(login.EquippedWeapon(), nullptr);
    EXPECT_EQ(login.EquippedWeapon()->itemId, 55);

    // Only a level above zero makes an item equipment; 0 and negative levels do not.
    for (const auto& [level, equipment] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {-1, false}}) {
        ZelkItemData item;
        item.level = level;
        EXPECT_EQ(item.IsEquipment(), equipment) << level;
    }

    // The JSON form holds the wire fields only.
    {
        ZelkItemData item;
        item.isNew = true;
        item.responseCode = 30;
        const auto json = Zelk::Network::ToJson(item);
        EXPECT_FALSE(json.contains("responseCode"));
        EXPECT_FALSE(json.contains("isNew"));
        EXPECT_TRUE(json.contains("materials"));
    }
}

TEST_F(Lookups, QuestVariablesAreFilledIntoQuestTexts) {
    // Quest 1001 is the only started one, and its only variable is 2 with the value 4. The cases
    // below vary one part of the call at a time.
    StartQuest(1001, {{2, 4}});
    struct Case {
        const char* text;
        const char* expected;
        size_t errorLines;
    };
    // An unknown quest and an unknown variable differ. A quest that is not started gives an empty
    // text and no error, leaving two spaces in "Collect  of 10". A started quest without the
    // variable gives "?" and two error lines, as do a missing or a non-numeric argument.
    const Case cases[] = {
        {"Collect GetQuestVar(1001,2) of 10 bones", "Collect 4 of 10 bones", 0},
        {"Collect GetQuestVar(1001, 2) of 10", "Collect 4 of 10", 0},
        {"Collect GetQuestVar(2002,2) of 10", "Collect  of 10", 0},
        {"Bad GetQuestVar(1001) here", "Bad ? here", 2},
        {"Missing GetQuestVar(1001,9) var", "Missing ? var", 2},
        {"Twice GetQuestVar(1001,2)/GetQuestVar(1001,2)", "Twice 4/4", 0},
        {"No calls at all", "No calls at all", 0},
        {"Odd GetQuestVar(1001,x) id", "Odd ? id", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture in each pass keeps the error count from adding up over the cases.
        engine::LogCapture log;
        EXPECT_EQ(ZelkExtension::TranslateObjectiveString(c.text), c.expected);
        size_t errors = 0;
        for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, c.errorLines);
    }
}

TEST(EnumsExtensionText, ItemCategoryLabels) {
    EXPECT_EQ(EnumsExtension::ToText(ItemCategory::CONSUMABLE), "소비");
    EXPECT_EQ(EnumsExtension::ToText(ItemCategory::EQUIPMENT), "장비");
    EXPECT_EQ(EnumsExtension::ToText(ItemCategory::MONEY), "돈");
    // Categories without a label give an empty text, not the name of the enum value.
    EXPECT_EQ(EnumsExtension::ToText(ItemCategory::ENERGY), "");
    EXPECT_EQ(EnumsExtension::ToText(ItemCategory::NONE), "");
}
