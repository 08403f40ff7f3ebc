// The JSON form's rules beyond the defaults: null kept apart from empty, the decimal-keyed
// dictionaries, strict scalars, the read fix-ups, float text and deep copies.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestSupport.hpp"
#include "authoring/serialization/DictionaryConverters.hpp"

namespace {

using namespace authoring_test;
namespace M = ZelkEditor::Data::DBModels;
namespace E = ZelkEditor::Common::Enums;
using Rpg::Network::Data::ItemProperty;
using Zelk::Network::OrderedMap;

// Checks reading and writing on hand-made texts and records, mostly by comparing dumped JSON,
// which makes property order part of the result. Tests of refused input go through this helper,
// which turns a thrown JsonReadError into true and lets any other exception through to fail the
// test. Tables of inputs are run in loops with the input as trace. Where a read succeeds, the
// tests look at the object itself, since the text alone would not show an empty Ref, a repaired
// list or a shared object.
bool ReadFails(const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonReadError&) {
        return true;
    }
    return false;
}

TEST(NullAndEmpty, NullTextListDictionaryAndRecordStayNullAndEmptyStaysEmpty) {
    // Nulls everywhere the model allows them, then empty values in the same places.
    const char* nulls =
        R"({"nameTextId":null,"modelResource":null,"aiType":null,"stats":null,"skills":null,"dropItems":null})";
    const char* empties =
        R"({"nameTextId":"","modelResource":"","aiType":{"$type":"AIType"},"stats":{},"skills":{},"dropItems":[]})";

    const auto fromNulls = FromJson<M::MonsterType::MonsterType>(Json::parse(nulls));
    EXPECT_FALSE(fromNulls.nameTextId);
    EXPECT_FALSE(fromNulls.aiType);
    EXPECT_FALSE(fromNulls.stats);
    EXPECT_FALSE(fromNulls.skills);
    EXPECT_FALSE(fromNulls.dropItems);

    const auto fromEmpties = FromJson<M::MonsterType::MonsterType>(Json::parse(empties));
    EXPECT_EQ(fromEmpties.nameTextId, "");
    ASSERT_TRUE(fromEmpties.stats);
    EXPECT_TRUE(fromEmpties.stats->empty());
    ASSERT_TRUE(fromEmpties.dropItems);
    EXPECT_TRUE(fromEmpties.dropItems->empty());

    // Both directions are needed: a reader that turned null into an empty value would fail the
    // checks above, and a writer that did so fails here. The source text names only some of the
    // fields while the writer emits the others as well, so the comparison goes through the
    // source's keys and not over the whole text.
    for (const auto& [source, read] : {std::pair{nulls, fromNulls}, std::pair{empties, fromEmpties}}) {
        const Json written = ToJson(read);
        const Json expected = Json::parse(source);
        for (const auto& [key, value] : expected.items()) {
            SCOPED_TRACE(key);
            EXPECT_EQ(written.at(key).dump(), value.dump());
        }
    }
}

// Null and empty are kept apart inside lists too. The second entry has no value, the third is an
// empty string, and both come back in place; dropping nulls would change the size and shift the
// entries after them.
TEST(NullAndEmpty, ListEntriesMayBeNull) {
    const char* text = R"({"$type":"AttackType","hitResources":["a",null,""],"specialEffectTypes":[null]})";
    const auto attack = FromJson<Ref<M::AttackType::AttackType>>(Json::parse(text));
    ASSERT_EQ(attack->hitResources->size(), 3u);
    EXPECT_FALSE((*attack->hitResources)[1]);
    EXPECT_EQ((*attack->hitResources)[2], "");
    const Json written = ToJson(attack);
    EXPECT_EQ(written.at("hitResources").dump(), R"(["a",null,""])");
    EXPECT_EQ(written.at("specialEffectTypes").dump(), "[null]");
}

// Two nulls are replaced after reading: the message by a default PlayerMessage and the id list by
// an empty list. The fields are named in the text as null on purpose, as a missing property would
// keep its default and prove nothing about the repair.
TEST(ReadFixUps, ObjectTypeRepairsItsMessageAndInteractionList) {
    const auto npc = FromJson<Ref<M::ObjectType::ObjectType>>(
        Json::parse(R"({"$type":"NPC","greetingMessage":null,"interactionIds":null,"modelResource":null})"));
    ASSERT_NE(npc.As<M::ObjectType::NPC>(), nullptr);
    ASSERT_TRUE(npc->greetingMessage);
    EXPECT_EQ(ToJson(npc->greetingMessage).dump(), ToJson(M::CommonData::PlayerMessage{}).dump());
    ASSERT_TRUE(npc->interactionIds);
    EXPECT_TRUE(npc->interactionIds->empty());
    EXPECT_FALSE(npc->modelResource);  // not repaired
}

// The repair belongs to one field of one family. In the same object triggers becomes an empty list
// while messages stays null, so code that uses other lists still has to expect null.
TEST(ReadFixUps, InteractionRepairsTriggersOnlyAndOtherNullListsStayNull) {
    const auto dialog = FromJson<Ref<M::Interaction::Interaction>>(
        Json::parse(R"({"$type":"Dialog","triggers":null,"messages":null})"));
    auto* asDialog = dialog.As<M::Interaction::Dialog>();
    ASSERT_NE(asDialog, nullptr);
    ASSERT_TRUE(asDialog->triggers);
    EXPECT_TRUE(asDialog->triggers->empty());
    EXPECT_FALSE(asDialog->messages);

    const auto quest = FromJson<M::Quest::Quest>(Json::parse(R"({"goals":null,"defaultVar":null})"));
    EXPECT_FALSE(quest.goals);
    EXPECT_FALSE(quest.defaultVar);

    // The fix-up also runs on an interaction held inside another record.
    const auto object = FromJson<Ref<M::ObjectType::ObjectType>>(
        Json::parse(R"({"$type":"Object","defaultInteraction":{"$type":"Jump","triggers":null}})"));
    ASSERT_TRUE(object->defaultInteraction);
    ASSERT_TRUE(object->defaultInteraction->triggers);
}

TEST(Dictionaries, EnumKeysAreWrittenAsDecimalIntegersInInsertionOrder) {
    M::ItemType::ItemType item;
    item.standardProperties->insert(ItemProperty::MAX_HP, 5);
    item.standardProperties->insert(ItemProperty::INT, 2);
    // The numbers are the enum values, here 1 for MAX_HP and 30001 for INT, written as strings
    // because JSON keys must be strings.
    EXPECT_EQ(ToJson(item).at("standardProperties").dump(), R"({"1":5,"30001":2})");

    M::BuffType::BuffType buff;
    OrderedMap<E::StatCoef, float> inner;
    inner.insert(E::StatCoef::MAX_HP, 0.5f);
    buff.buffProperties->insert(E::BuffProperty::STR, inner);
    // Both levels of the nested dictionary use the same key form: STR gives the outer "0" and
    // MAX_HP the inner "1".
    EXPECT_EQ(ToJson(buff).at("buffProperties").dump(), R"({"0":{"1":0.5}})");

    M::MonsterType::MonsterType monster;
    auto normal = New<M::CommonData::Normal>();
    normal->mean = 100;
    monster.stats->insert(E::MonsterStat::MAX_HP, std::move(normal));
    // The record value is written without "$type", as Normal from CommonData belongs to no family.
    // The mean set as 100 appears as 100.0 because it is a floating-point field, and stddev shows
    // its default.
    EXPECT_EQ(ToJson(monster).at("stats").dump(), R"({"1":{"mean":100.0,"stddev":1.0}})");
}

TEST(Dictionaries, ReadKeepsDocumentOrderAndRefusesBadOrRepeatedKeys) {
    using Properties = DictionaryWithEnumKeyConverter<ItemProperty, int32_t>;
    // The larger key comes first in the text on purpose, so a container that sorted its keys would
    // return 1 first and fail the check on begin().
    const auto read = Properties::Read(Json::parse(R"({"30001":2,"1":5})"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(read->begin()->first, ItemProperty::INT);
    EXPECT_EQ(read->at(ItemProperty::MAX_HP), 5);
    EXPECT_FALSE(Properties::Read(Json(nullptr)));

    struct Row {
        const char* json;
        bool fails;
    };
    // A key has to be a whole decimal number within 32 bits: "-3" passes, while 2147483648 is one
    // above the largest value and fails. "1" and "01" differ as text but both mean 1, so repeats
    // must be found after the conversion to a number. Values are as strict as keys: null or "5"
    // does not pass for an integer.
    const Row rows[] = {
        {R"({"1":5,"30001":2})", false},
        {R"({"-3":1})", false},
        {R"({"x":1})", true},
        {R"({"1.5":1})", true},
        {R"({"":1})", true},
        {R"({"2147483648":1})", true},
        {R"({"1":1,"01":2})", true},
        {R"({"1":null})", true},
        {R"({"1":"5"})", true},
        {R"([1])", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(ReadFails([&] { Properties::Read(Json::parse(row.json)); }), row.fails);
    }

    using Flags = DictionaryWithEnumKeyConverter<ItemProperty, bool>;
    EXPECT_TRUE(ReadFails([] { Flags::Read(Json::parse(R"({"1":null})")); }));
    using Buffs = DictionaryWithEnumKeyConverter2<E::BuffProperty, OrderedMap<E::StatCoef, float>, E::StatCoef, float>;
    const auto buffs = Buffs::Read(Json::parse(R"({"0":{"1":0.5,"31000":2}})"));
    EXPECT_FLOAT_EQ(buffs->at(E::BuffProperty::STR).at(E::StatCoef::INT), 2.0f);
    // The check for repeated keys applies to the inner dictionary as well: "1" and "001" are the
    // same key.
    EXPECT_TRUE(ReadFails([] { Buffs::Read(Json::parse(R"({"0":{"1":0.5,"001":1}})")); }));
    EXPECT_TRUE((Buffs::CanConvert<OrderedMap<E::BuffProperty, OrderedMap<E::StatCoef, float>>>()));
    EXPECT_FALSE((Properties::CanConvert<OrderedMap<int32_t, int32_t>>()));
}

TEST(Dictionaries, AFailureInsideARecordNamesTheFieldAndTheKey) {
    try {
        FromJson<M::MonsterType::MonsterType>(Json::parse(R"({"stats":{"1":{"mean":"x"}}})"));
        FAIL() << "read should fail";
    } catch (const JsonReadError& e) {
        // Each level that the error passes through adds its name in front, so the message reads
        // from the outside in: the field stats, the key 1, the field mean.
        EXPECT_NE(std::string(e.what()).find("stats: 1: mean"), std::string::npos) << e.what();
    }
}

TEST(Scalars, WrongKindsAndOutOfRangeNumbersFailWhileMissingAndUnknownPropertiesAreFine) {
    using Near = M::AttackType::NearPosition;
    struct Row {
        const char* json;
        bool fails;
    };
    // The two large angles sit one step outside the 32-bit range on either side, next to the
    // highest value that still fits. A whole number is accepted for the float distance, but 1 is
    // not accepted for the bool baseAimDegree. An enum must be a number, so the name "CASTER" is
    // refused while 77 is read.
    const Row rows[] = {
        {R"({"$type":"NearPosition"})", false},
        {R"({"$type":"NearPosition","unknown":[1,2]})", false},
        {R"({"$type":"NearPosition","angleDegree":2147483647})", false},
        {R"({"$type":"NearPosition","angleDegree":2147483648})", true},
        {R"({"$type":"NearPosition","angleDegree":-2147483649})", true},
        {R"({"$type":"NearPosition","angleDegree":1.5})", true},
        {R"({"$type":"NearPosition","angleDegree":null})", true},
        {R"({"$type":"NearPosition","angleDegree":"1"})", true},
        {R"({"$type":"NearPosition","distance":3})", false},
        {R"({"$type":"NearPosition","distance":null})", true},
        {R"({"$type":"NearPosition","baseAimDegree":1})", true},
        {R"({"$type":"NearPosition","baseAimDegree":null})", true},
        {R"({"$type":"NearPosition","basePosition":77})", false},
        {R"({"$type":"NearPosition","basePosition":"CASTER"})", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(ReadFails([&] { FromJson<Ref<Near>>(Json::parse(row.json)); }), row.fails);
    }

    // A missing property keeps the constructor default, inherited ones included.
    const auto near = FromJson<Ref<Near>>(Json::parse(R"({"$type":"NearPosition","distance":3})"));
    EXPECT_FLOAT_EQ(near->distance, 3.0f);
    EXPECT_FLOAT_EQ(near->maxRange, 4.0f);
    EXPECT_TRUE(near->baseAimDegree);

    // 1e3 equals 1000 but is written as a floating-point number, which an integer field refuses.
    EXPECT_TRUE(ReadFails([] { FromJson<Ref<M::RPGValue::RPGValue>>(Json::parse(R"({"$type":"Long","value":1e3})")); }));
    // This is 2^53 + 1, the first whole number a double cannot hold. Going through a double on the
    // way would give 9007199254740992.
    const auto big = FromJson<Ref<M::RPGValue::RPGValue>>(Json::parse(R"({"$type":"Long","value":9007199254740993})"));
    EXPECT_EQ(big.As<M::RPGValue::Long>()->value, 9007199254740993LL);
}

// Widened to double, 0.1f is about 0.100000001490116, and that is what a plain double writer would
// print. The short text must still read back to the identical float, hence the exact comparison at
// the end.
TEST(Scalars, FloatsAreWrittenInTheirShortestForm) {
    M::AttackType::Sector sector;
    sector.radiusInTile = 0.1f;
    sector.angleDegree = 150.0f;
    const Json written = Write(sector);
    EXPECT_EQ(written.at("radiusInTile").dump(), "0.1");
    EXPECT_EQ(written.at("angleDegree").dump(), "150.0");
    const auto back = FromJson<Ref<M::AttackType::Sector>>(written);
    EXPECT_EQ(back->radiusInTile, 0.1f);
}

TEST(Constructors, PositionAreaAndMetaDataBaseSetTheirFields) {
    const M::CommonData::Position position(3, 4);
    EXPECT_EQ(ToJson(position).dump(), R"({"x":3.0,"z":4.0})");
    // The end is the last position inside the area and not one past it: 10 by 8 starting at 0 ends
    // at 10 - 1 = 9 and 8 - 1 = 7.
    const M::Area::Area area(10, 8);
    EXPECT_EQ(ToJson(area).dump(), R"({"startPos":{"x":0.0,"z":0.0},"endPos":{"x":9.0,"z":7.0}})");
    M::CommonData::MetaDataBase row(5, "five");
    EXPECT_EQ(ToJson(row).dump(), R"({"id":5,"longId":5,"editor_label":"five"})");
    // Assigning id does not touch longId, so code that changes id must call Update() afterwards to
    // bring the two back in line.
    row.id = 9;
    row.Update();
    EXPECT_EQ(row.longId, 9);
    const M::CommonData::Position3D point(1, 2, 3);
    EXPECT_EQ(ToJson(point).dump(), R"({"x":1,"y":2,"z":3})");
}

// The map is filled with references at several depths, a list inside a condition inside a spawner
// among them, because a copy that shared only one inner object would still look right when dumped.
TEST(DeepCopy, ACopySharesNothingWithItsSource) {
    Ref<M::Spawner::Spawner> source = New<M::Spawner::Condition>();
    auto* spawner = source.As<M::Spawner::Condition>();
    auto all = New<M::Condition::And>();
    all->conditions->push_back(New<M::Condition::QuestStart>());
    spawner->condition = std::move(all);
    spawner->target = New<M::Target::Monster>();
    M::Map::Map map;
    map.spawners->push_back(source);
    map.supplyRewardList->push_back(New<M::ItemReward::Single>());
    // The text is taken before copying and serves as the reference for both the copy and, after
    // the changes, the source.
    const std::string before = ToJson(map).dump();

    M::Map::Map copy = map;
    EXPECT_EQ(ToJson(copy).dump(), before);
    auto* copied = (*copy.spawners)[0].As<M::Spawner::Condition>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, (*map.spawners)[0].get());
    // The changes hit different kinds of members: a nested list, a field of a nested object, a
    // dictionary and finally the copied list itself. If any of these were shared, the source's
    // text would no longer equal the one saved before. Clearing the list comes last because copied
    // points into it.
    copied->condition.As<M::Condition::And>()->conditions->push_back(New<M::Condition::Test>());
    copied->target.As<M::Target::Monster>()->typeId = 4;
    (*copy.supplyRewardList)[0].As<M::ItemReward::Single>()->additional->properties->insert(1, 2);
    copy.spawners->clear();

    EXPECT_EQ(ToJson(map).dump(), before);
}

}  // namespace
