// Reading the meta-data tables' JSON: subtypes by "$type", defaults, and what fails a table.

#include <gtest/gtest.h>

#include "network/metadata/ActionType.hpp"
#include "network/metadata/AttackType.hpp"
#include "network/metadata/ItemProperty.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/MetaDataJson.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/QuestType.hpp"
#include "network/metadata/SkillType.hpp"

using namespace Zelk::Network::MetaData;

// Feeds literal JSON to the table parser, one record type at a time, and checks the class, the
// fields and the defaults of what comes back. Records are returned as pointers in input order, so
// a subclass is reached through its Type() or a dynamic cast. Parsing is all or nothing: a record
// that doesn't fit throws, and no shorter list is returned. The tests share no state and need
// neither loader nor socket.
TEST(MetaDataJson, AttackSubtypesComeFromTheTypeProperty) {
    const auto table = ParseMetaTable<AttackType>(R"([
        {"$type": "Ranged", "id": 7, "rangedResource": "arrow", "moveSpeed": 2.5, "hitResources": ["a", "b"]},
        {"$type": "Immediate", "id": 8},
        {"id": 9, "unknownProperty": {"deep": [1, 2]}}
    ])");
    ASSERT_EQ(table.size(), 3u);
    const auto* ranged = dynamic_cast<const AttackTypeRanged*>(table[0].get());
    ASSERT_NE(ranged, nullptr);
    EXPECT_EQ(ranged->Type(), Enums::AttackType::Ranged);
    EXPECT_EQ(ranged->rangedResource, "arrow");
    EXPECT_FLOAT_EQ(ranged->moveSpeed, 2.5f);
    EXPECT_EQ(ranged->hitResources, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table[1]->Type(), Enums::AttackType::Immediate);
    EXPECT_TRUE(table[1]->hitResources.empty());
    // A record without "$type" becomes the base type, and its unknown nested property is skipped
    // without an error.
    EXPECT_EQ(table[2]->Type(), Enums::AttackType::Base);
    EXPECT_EQ(table[2]->id, 9);
}

TEST(MetaDataJson, CastTypesInsideSkillsAndItems) {
    const auto skills = ParseMetaTable<SkillType>(R"([
        {"id": 1, "castType": {"$type": "Object", "maxRange": 3.5}, "actionTypeIds": [4, 5]},
        {"id": 2, "castType": {"$type": "Position", "maxRange": 1.0}},
        {"id": 3, "castType": {"$type": "Immediate"}},
        {"id": 4, "castType": null}
    ])");
    ASSERT_EQ(skills.size(), 4u);
    ASSERT_NE(skills[0]->castType, nullptr);
    EXPECT_EQ(skills[0]->castType->Type(), Enums::CastType::Object);
    // The cast to a reference throws on a wrong type, so a mismatch fails the test and no null
    // pointer is read.
    EXPECT_FLOAT_EQ(dynamic_cast<const CastTypeObject&>(*skills[0]->castType).maxRange, 3.5f);
    EXPECT_EQ(skills[0]->actionTypeIds, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(skills[1]->castType->Type(), Enums::CastType::Position);
    EXPECT_EQ(skills[2]->castType->Type(), Enums::CastType::Immediate);
    // An explicit null is accepted and leaves the pointer empty, so code that uses a skill's cast
    // type has to check it first.
    EXPECT_EQ(skills[3]->castType, nullptr);

    const auto items = ParseMetaTable<ItemType>(
        R"([{"id": 5000000000, "itemCategory": 1, "priceType": 1, "castType": {"$type": "Immediate"}}])");
    ASSERT_EQ(items.size(), 1u);
    // Item ids are 64-bit: 5000000000 is above 2147483647, the largest 32-bit signed value.
    EXPECT_EQ(items[0]->id, 5000000000LL);
    // The JSON holds the number 1, which the member turns into the enum value.
    EXPECT_EQ(items[0]->ItemCategory(), Rpg::Network::Data::ItemCategory::EQUIPMENT);
    EXPECT_EQ(items[0]->priceType, Rpg::Network::Data::PriceType::PRICE_TYPE_CASH);
    EXPECT_TRUE(items[0]->itemAttributes.empty());
}

TEST(MetaDataJson, ObjectSubtypesAndTheirDefaults) {
    const auto table = ParseMetaTable<ObjectType>(R"([
        {"$type": "NPC", "id": 1, "npcJob": 5, "portraitResource": "p", "greetingMessage": {"speakerTextId": "t"}},
        {"$type": "Jammer", "id": 2},
        {"$type": "Object", "id": 3, "warpObject": true}
    ])");
    ASSERT_EQ(table.size(), 3u);
    const auto* npc = dynamic_cast<const NPCType*>(table[0].get());
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->npcJob, Rpg::Network::Data::NPCJob::MERCHANT);
    EXPECT_EQ(npc->portraitResource, "p");
    ASSERT_NE(npc->greetingMessage, nullptr);
    EXPECT_EQ(npc->greetingMessage->speakerTextId, "t");
    EXPECT_NE(dynamic_cast<const JammerType*>(table[1].get()), nullptr);
    // The job sits in the base record, so it can be read without a cast, and it stays NONE for a
    // type whose JSON doesn't mention it.
    EXPECT_EQ(table[1]->npcJob, Rpg::Network::Data::NPCJob::NONE);
    // The name in "$type" need not match the class: "Object" creates an OBJType.
    EXPECT_NE(dynamic_cast<const OBJType*>(table[2].get()), nullptr);
    EXPECT_TRUE(table[2]->warpObject);
}

TEST(MetaDataJson, PropertiesMissingFromTheJsonKeepTheirDefaults) {
    const auto monsters = ParseMetaTable<MonsterType>(R"([{"id": 1, "boss": true}, {"id": 2, "resourceHeight": 2.5}])");
    // This default is 1 and not 0, so the parser must leave a missing property untouched and not
    // write a zero into it.
    EXPECT_FLOAT_EQ(monsters[0]->resourceHeight, 1.0f);
    EXPECT_TRUE(monsters[0]->boss);
    EXPECT_FLOAT_EQ(monsters[1]->resourceHeight, 2.5f);

    const auto actions = ParseMetaTable<ActionType>(R"([{"id": 3, "preDelayMillis": 100}])");
    EXPECT_EQ(actions[0]->actionSound, "");
    EXPECT_EQ(actions[0]->preDelayMillis, 100);

    const auto quests = ParseMetaTable<QuestType>(R"([{"id": 4}, {"id": 5, "goals": [{"goalTextId": "g", "iconResource": "i"}]}])");
    EXPECT_TRUE(quests[0]->goals.empty());
    ASSERT_EQ(quests[1]->goals.size(), 1u);
    EXPECT_EQ(quests[1]->goals[0].iconResource, "i");

    const auto properties = ParseMetaTable<ZelkItemProperty>(R"([{"id": 6, "textId": "x", "availableProperties": [1, 30003]}])");
    EXPECT_EQ(properties[0]->id, 6);
    // Enum lists are written as numbers: 1 reads as MAX_HP and 30003 as STR, in the order of the
    // JSON.
    EXPECT_EQ(properties[0]->availableProperties,
              (std::vector<Rpg::Network::Data::ItemProperty>{Rpg::Network::Data::ItemProperty::MAX_HP,
                                                            Rpg::Network::Data::ItemProperty::STR}));
}

// The contents cover each level: text that is not JSON, an object where the array should be, an
// unknown subtype, a text for a number, and a text for a list.
TEST(MetaDataJson, ContentThatDoesNotFitFailsTheWholeTable) {
    for (const char* content : {"", "not json", R"({"id": 1})", R"([{"$type": "Laser", "id": 1}])", R"([{"id": "one"}])",
                                R"([{"id": 1, "hitResources": "a"}])"}) {
        SCOPED_TRACE(content);
        EXPECT_ANY_THROW(ParseMetaTable<AttackType>(content));
    }
    // An empty array is a valid table with no records, unlike the empty text above, which throws.
    EXPECT_TRUE(ParseMetaTable<AttackType>("[]").empty());
}

// The limits depend on the field. 4294967296 is 2^32 and would wrap to 0 in 32 bits, and 3e10 is
// too large for the price. 18446744073709551615 is 2^64 - 1 and would turn into -1 as a signed
// 64-bit id. List elements and enum fields are checked as well.
TEST(MetaDataJson, ANumberOutOfAnIntegerFieldsRangeFailsTheTable) {
    // Each would be a float-to-integer conversion out of range (undefined) or a wrapped value.
    for (const char* content : {R"([{"id": 1e300}])", R"([{"id": -1e300}])", R"([{"id": 1, "defaultAttackTypeId": 4294967296}])",
                                R"([{"id": 1, "price": 3e10}])", R"([{"id": 1, "itemAttributes": [1e19]}])",
                                R"([{"id": 1, "priceType": 1e300}])", R"([{"id": 18446744073709551615}])"}) {
        SCOPED_TRACE(content);
        EXPECT_ANY_THROW(ParseMetaTable<ItemType>(content));
    }
    // In range, a whole number written as a float still reads.
    const auto table = ParseMetaTable<ItemType>(R"([{"id": 9007199254740992, "price": 12.0}])");
    ASSERT_EQ(table.size(), 1u);
    // 9007199254740992 is 2^53, far above 32 bits yet within a 64-bit id, so it has to arrive
    // unchanged.
    EXPECT_EQ(table[0]->id, 9007199254740992);
    // 12.0 has no fraction, so it is accepted for an integer field.
    EXPECT_EQ(table[0]->price, 12);
}
