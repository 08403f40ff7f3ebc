// The seventeen record families: their closed member lists, "$type" looked up only within
// the family of the declared type, and nested family values restored in order.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.hpp"

namespace {

using namespace authoring_test;
namespace M = ZelkEditor::Data::DBModels;

// Checks the member tables behind the "$type" lookup from both ends. The two helpers below walk
// Base::Members(), one collecting the names for comparison with lists typed out here, the other
// creating an object from each entry and asking it for its name. ReadAs then covers the reading
// side: it parses a text into a Ref of the declared class and reduces the outcome to a type name,
// "null" or nothing, so that a whole table of reads can be compared in one loop. The last tests
// look at the restored objects themselves and at the text they are written back to. No state is
// shared between tests.
template <class Base>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const auto& entry : Base::Members()) names.emplace_back(entry.typeName);
    return names;
}

// Creates each member twice, once through the entry's own create() and once by name through
// Base::CreateMember, so the table and the lookup by name must agree. It has to return void
// because ASSERT_NE leaves by a bare return. That return ends only this helper, so a null from one
// family's entry does not stop the caller from checking the families after it.
template <class Base>
void ExpectEveryEntryMakesItsOwnClass() {
    for (const auto& entry : Base::Members()) {
        auto made = entry.create();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->TypeNameOf(), entry.typeName);
        EXPECT_EQ(Base::CreateMember(entry.typeName)->TypeNameOf(), entry.typeName);
    }
}

using Names = std::vector<std::string>;

// The vectors are compared element by element, so the order of Members() counts as well as its
// content. Adding, removing or moving a member of a family means changing the matching row here
// too.
TEST(Families, MemberListsAreTheClosedListsOfEachFamily) {
    struct Row {
        const char* family;
        Names actual;
        Names expected;
    };
    // Each expected list starts with the family's own base, which can itself be created. A name
    // need not be unique across families: "Condition" is the base of one family and a plain member
    // of Spawner, and "RPGValue" is also a member of QuestVarEventHandler.
    const Row rows[] = {
        {"RPGValue", NamesOf<M::RPGValue::RPGValue>(),
         {"RPGValue", "Int", "Calculation", "Event", "Long", "Double", "ItemAmount", "MonsterCount", "DungeonSpawnCount",
          "DungeonStartTime", "StatBased", "Normal", "ZelkQuestVar", "MapId", "HP"}},
        {"Condition", NamesOf<M::Condition::Condition>(),
         {"Condition", "And", "Or", "Not", "QuestStatus", "QuestStart", "QuestFinish", "HasItem", "Compare", "MapId",
          "Test"}},
        {"ItemReward", NamesOf<M::ItemReward::ItemReward>(), {"ItemReward", "Candidate", "Single"}},
        {"QuestVarEventHandler", NamesOf<M::Quest::QuestVarEventHandler>(),
         {"QuestVarEventHandler", "Add", "Mult", "RPGValue"}},
        {"RpgTrigger", NamesOf<M::Quest::RpgTrigger>(),
         {"RpgTrigger", "ObjectKill", "MonsterKill", "MonsterBagChange", "ItemAmountChange", "MoneyChange", "ExpChange",
          "MapEnter", "FirstMove"}},
        {"Interaction", NamesOf<M::Interaction::Interaction>(),
         {"Interaction", "Dialog", "Choose", "EntryChoose", "Jump", "ObtainItem", "ObtainSupplyItem", "StartQuest",
          "FinishQuest", "InitializeQuest", "UpdateQuestVar", "DeleteItem", "DeleteMonster", "BuyDialog", "SellDialog",
          "ShopDialog", "Portal", "MoveMap", "ChangeReviveMap", "UpdateAttribute", "Mining", "RegisterJammer",
          "TeleportJammer", "EquipmentLevelup", "EquipmentUpgrade", "TransformItem", "WorldMapWarp"}},
        {"ObjectType", NamesOf<M::ObjectType::ObjectType>(), {"ObjectType", "Object", "NPC", "Monster", "Jammer"}},
        {"SubActionType", NamesOf<M::SubActionType::SubActionType>(), {"SubActionType", "BlinkMove", "Attack", "Move"}},
        {"AttackType", NamesOf<M::AttackType::AttackType>(), {"AttackType", "Immediate", "Ranged"}},
        {"AttackRangeType", NamesOf<M::AttackType::AttackRangeType>(), {"AttackRangeType", "Single", "Sector"}},
        {"SpecialEffectType", NamesOf<M::AttackType::SpecialEffectType>(),
         {"SpecialEffectType", "Stat", "Heal", "CashBuff", "Damage", "Cube", "ObtainStat"}},
        {"AttackTargetType", NamesOf<M::AttackType::AttackTargetType>(),
         {"AttackTargetType", "Object", "CurrentTarget", "NearObject", "SelfObject", "ParentTarget", "Position",
          "NearPosition", "RandomPosition", "ObjectPosition"}},
        {"CastType", NamesOf<M::ItemType::CastType>(), {"CastType", "Immediate", "Object", "Position"}},
        {"AIType", NamesOf<M::AIType::AIType>(), {"AIType", "Monster", "NoSkill", "CastOnly"}},
        {"ItemEffect", NamesOf<M::ItemEffect::ItemEffect>(), {"ItemEffect", "HP", "Buff", "Cube", "Stat"}},
        {"Target", NamesOf<M::Target::Target>(), {"Target", "Monster", "Object"}},
        {"Spawner", NamesOf<M::Spawner::Spawner>(),
         {"Spawner", "AreaSpawner", "Regen", "DungeonRegen", "Condition", "Static"}},
    };
    for (const auto& row : rows) {
        // Every row fails at the same source line, so the trace is what tells which family a
        // mismatch belongs to.
        SCOPED_TRACE(row.family);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// The calls are written out because the family is a template argument and cannot come from a loop
// over values. A new family needs a line here and a row in the test above.
TEST(Families, EveryRegisteredNameMakesAClassOfThatName) {
    ExpectEveryEntryMakesItsOwnClass<M::RPGValue::RPGValue>();
    ExpectEveryEntryMakesItsOwnClass<M::Condition::Condition>();
    ExpectEveryEntryMakesItsOwnClass<M::ItemReward::ItemReward>();
    ExpectEveryEntryMakesItsOwnClass<M::Quest::QuestVarEventHandler>();
    ExpectEveryEntryMakesItsOwnClass<M::Quest::RpgTrigger>();
    ExpectEveryEntryMakesItsOwnClass<M::Interaction::Interaction>();
    ExpectEveryEntryMakesItsOwnClass<M::ObjectType::ObjectType>();
    ExpectEveryEntryMakesItsOwnClass<M::SubActionType::SubActionType>();
    ExpectEveryEntryMakesItsOwnClass<M::AttackType::AttackType>();
    ExpectEveryEntryMakesItsOwnClass<M::AttackType::AttackRangeType>();
    ExpectEveryEntryMakesItsOwnClass<M::AttackType::SpecialEffectType>();
    ExpectEveryEntryMakesItsOwnClass<M::AttackType::AttackTargetType>();
    ExpectEveryEntryMakesItsOwnClass<M::ItemType::CastType>();
    ExpectEveryEntryMakesItsOwnClass<M::AIType::AIType>();
    ExpectEveryEntryMakesItsOwnClass<M::ItemEffect::ItemEffect>();
    ExpectEveryEntryMakesItsOwnClass<M::Target::Target>();
    ExpectEveryEntryMakesItsOwnClass<M::Spawner::Spawner>();
}

// Reads `json` into a field declared T; the run-time class's "$type", or nothing on failure.
template <class T>
std::optional<std::string> ReadAs(const char* json) {
    // Only JsonReadError counts as a refused read. Any other exception leaves this function and
    // fails the calling test, so it cannot pass for an expected refusal.
    try {
        auto value = FromJson<Ref<T>>(Json::parse(json));
        // JSON null is a successful read that gives an empty Ref. It gets its own word to keep it
        // apart from a refusal, and the check must come before TypeNameOf(), which needs an
        // object.
        if (!value) return std::string("null");
        return std::string(value->TypeNameOf());
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}

// The declared class narrows the choice further than its family does. Long belongs to the RPGValue
// family, yet a field declared Int refuses it, while a field declared with the base takes it.
TEST(Families, TypeIsLookedUpInTheDeclaredFamilyOnly) {
    struct Row {
        const char* what;
        std::optional<std::string> actual;
        std::optional<std::string> expected;
    };
    const std::optional<std::string> fails;
    // An expected value of fails means the read must throw JsonReadError. The two
    // AttackType::Object rows show a class in the middle of the hierarchy: "CurrentTarget" derives
    // from it and is accepted, "NearPosition" is in the same family but on another branch and is
    // refused. The row with "$type" after "value" shows that the reader may not rely on the
    // property's position, although the writer puts it first.
    const Row rows[] = {
        {"Long into a field declared Int", ReadAs<M::RPGValue::Int>(R"({"$type":"Long","value":5})"), fails},
        {"Long into a value field", ReadAs<M::RPGValue::RPGValue>(R"({"$type":"Long","value":5})"), "Long"},
        {"the family base itself", ReadAs<M::Condition::Condition>(R"({"$type":"Condition"})"), "Condition"},
        {"a condition's name in the spawner family", ReadAs<M::Spawner::Spawner>(R"({"$type":"Condition"})"),
         "Condition"},
        {"a value's name in the condition family", ReadAs<M::Condition::Condition>(R"({"$type":"Int","value":1})"),
         fails},
        {"RPGValue in the event-handler family", ReadAs<M::Quest::QuestVarEventHandler>(R"({"$type":"RPGValue"})"),
         "RPGValue"},
        {"a member below a mid-level class", ReadAs<M::AttackType::Object>(R"({"$type":"CurrentTarget"})"),
         "CurrentTarget"},
        {"a sibling branch of a mid-level class", ReadAs<M::AttackType::Object>(R"({"$type":"NearPosition"})"), fails},
        {"\"$type\" not first", ReadAs<M::RPGValue::RPGValue>(R"({"value":5,"$type":"Long"})"), "Long"},
        {"missing \"$type\"", ReadAs<M::RPGValue::RPGValue>(R"({"value":5})"), fails},
        {"unknown \"$type\"", ReadAs<M::RPGValue::RPGValue>(R"({"$type":"Float","value":5})"), fails},
        {"\"$type\" not a string", ReadAs<M::RPGValue::RPGValue>(R"({"$type":3})"), fails},
        {"a qualified name", ReadAs<M::RPGValue::RPGValue>(R"({"$type":"RPGValue.Long"})"), fails},
        {"null", ReadAs<M::RPGValue::RPGValue>("null"), "null"},
        {"not an object", ReadAs<M::RPGValue::RPGValue>(R"(["Long"])"), fails},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// "Object" is a member of several families, so the name alone does not pick a class; the declared
// type of the Ref does. The same text gives AttackType::Object in one read and ItemType::Object in
// the other.
TEST(Families, TheSameNameGivesEachFamilyItsOwnClass) {
    auto target = FromJson<Ref<M::AttackType::AttackTargetType>>(Json::parse(R"({"$type":"Object"})"));
    auto cast = FromJson<Ref<M::ItemType::CastType>>(Json::parse(R"({"$type":"Object","maxRange":2.5})"));
    ASSERT_NE(target.As<M::AttackType::Object>(), nullptr);
    ASSERT_NE(cast.As<M::ItemType::Object>(), nullptr);
    EXPECT_FLOAT_EQ(cast.As<M::ItemType::Object>()->maxRange, 2.5f);

    auto value = FromJson<Ref<M::RPGValue::RPGValue>>(Json::parse(R"({"$type":"Long","value":5})"));
    ASSERT_NE(value.As<M::RPGValue::Long>(), nullptr);
    EXPECT_EQ(value.As<M::RPGValue::Long>()->value, 5);
}

TEST(Families, NestedValuesAreRestoredInOrder) {
    // The pieces join into one And with three conditions: an Or holding QuestStart 7, a Test, and
    // a Compare whose left side is the calculation on 9 and 3. Each property is present and in the
    // order the writer uses, since the last check compares the written text with this one; a
    // property left out here would come back with its default and break that comparison.
    const char* text =
        R"({"$type":"And","conditions":[{"$type":"Or","conditions":[{"$type":"QuestStart","questId":7}]},)"
        R"({"$type":"Test"},{"$type":"Compare","left":{"$type":"Calculation","value1":{"$type":"Long","value":9},)"
        R"("valueOperator":2,"value2":{"$type":"Int","value":3}},"compareType":4,"right":null}]})";
    auto condition = FromJson<Ref<M::Condition::Condition>>(Json::parse(text));
    auto* all = condition.As<M::Condition::And>();
    ASSERT_NE(all, nullptr);
    // The size is asserted before the entries are indexed, as a shorter list would make the
    // accesses below invalid.
    ASSERT_EQ(all->conditions->size(), 3u);
    auto* any = (*all->conditions)[0].As<M::Condition::Or>();
    ASSERT_NE(any, nullptr);
    ASSERT_NE((*any->conditions)[0].As<M::Condition::QuestStart>(), nullptr);
    EXPECT_EQ((*any->conditions)[0].As<M::Condition::QuestStart>()->questId, 7);
    EXPECT_NE((*all->conditions)[1].As<M::Condition::Test>(), nullptr);
    auto* compare = (*all->conditions)[2].As<M::Condition::Compare>();
    ASSERT_NE(compare, nullptr);
    // Enums travel as numbers: the 4 in the text becomes LT here, and the 2 of valueOperator
    // becomes MULTIPLY below.
    EXPECT_EQ(compare->compareType, ZelkEditor::Common::Enums::CompareType::LT);
    auto* calculation = compare->left.As<M::RPGValue::Calculation>();
    ASSERT_NE(calculation, nullptr);
    EXPECT_EQ(calculation->value1.As<M::RPGValue::Long>()->value, 9);
    EXPECT_EQ(calculation->valueOperator, ZelkEditor::Common::Enums::Operator::MULTIPLY);
    // A null family value stays an empty Ref and is not replaced by a default object, so the null
    // is also written back.
    EXPECT_FALSE(compare->right);

    // Written back, the graph gives the text it was read from.
    EXPECT_EQ(ToJson(condition).dump(), Json::parse(text).dump());
}

// monsterTypeId is declared as Int and not as the family base, so "$type" might look redundant. It
// is written all the same, and it must be, because a read without it is refused. The test also
// relies on the default record already holding an Int object, while its condition starts out null.
TEST(Families, AFieldDeclaredWithAMemberClassStillCarriesItsType) {
    M::CommonData::MonsterRequirements requirements;
    requirements.monsterTypeId->value = 12;
    EXPECT_EQ(ToJson(requirements).dump(), R"({"monsterTypeId":{"$type":"Int","value":12},"condition":null})");
}

}  // namespace
