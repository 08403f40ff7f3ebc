// The row classes of the tables: the record carried as JSON text, the read/write hooks,
// copies, the "_Copy" duplicates, keys and display names.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "TestSupport.hpp"
#include "authoring/db/InstanceRow.hpp"
#include "engine/Log.hpp"
#include "authoring/db/EmptyData.hpp"
#include "authoring/db/ShopItemMetaData.hpp"
#include "authoring/db/ShopMetaData.hpp"
#include "authoring/db/TextMetaData.hpp"
#include "authoring/db/TypeData.hpp"

namespace {

using namespace authoring_test;
namespace M = ZelkEditor::Data::DBModels;
namespace DB = ZelkEditor::Data::DB;

// The log lines as "level|text".
std::vector<std::string> Lines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        lines.push_back((line.level == engine::LogLevel::Info ? "info|" : "other|") + line.text);
    }
    return lines;
}

using MapRow = DB::InstanceData<M::Map::Map>;
using ValueRow = DB::InstanceData<M::RPGValue::RPGValue>;

// A new row has no text; OnBeforeSerialize fills data from instance, and GetJsonData returns that
// same text. The comparison is on strings, so member order, the missing spaces and the "$type" of
// the nested values count.
TEST(InstanceRows, BeforeSerializeStoresTheRecordAsCompactJsonText) {
    DB::InstanceData<M::RPGValue::Calculation> row;
    EXPECT_FALSE(row.data);
    row.OnBeforeSerialize();
    const char* calculation =
        R"({"$type":"Calculation","value1":{"$type":"Int","value":0},"valueOperator":0,"value2":{"$type":"Int","value":0}})";
    EXPECT_EQ(row.data, calculation);
    EXPECT_EQ(row.GetJsonData(), calculation);

    const Json written = ToJson(row);
    EXPECT_EQ(written.dump(), Json({{"editorLabel", ""}, {"data", calculation}, {"version", 0}, {"id", -1}}).dump());

    // A row without an instance stores the text null, which differs from having no text:
    // OnAfterDeserialize accepts the former and refuses the latter.
    row.instance.reset();
    row.OnBeforeSerialize();
    EXPECT_EQ(row.data, "null");
}

// The byte 0xff cannot occur in UTF-8. It comes out as U+FFFD, the bytes ef bf bd, so the write
// goes through and the stored text still parses on the way back.
TEST(InstanceRows, TextThatIsNotUtf8IsReplacedRatherThanFailingTheWrite) {
    DB::InstanceData<M::Quest::QuestGoal> row;
    row.instance->iconResource = std::string("icon\xff");
    EXPECT_NO_THROW(row.OnBeforeSerialize());
    EXPECT_EQ(row.data, "{\"goalTextId\":null,\"iconResource\":\"icon\xef\xbf\xbd\"}");
    std::string message;
    EXPECT_TRUE(row.OnAfterDeserialize(message)) << message;
}

// The cases start from an Int of 42 and a stale message, so both outcomes are visible: success
// clears the message and replaces the instance, failure fills the message and keeps the 42.
TEST(InstanceRows, AfterDeserializeRebuildsTheInstanceOrReportsWhy) {
    struct Row {
        const char* what;
        ZelkEditor::String data;
        bool ok;
        const char* instance;  // the instance written back, when ok
    };
    // A family field picks its class by "$type", so "{}" fails here although it is enough for the
    // Map record below. The family's own base name counts as a known type.
    const Row rows[] = {
        {"the family base", R"({"$type":"RPGValue"})", true, R"({"$type":"RPGValue"})"},
        {"a family value without its type", "{}", false, nullptr},
        {"a family value", R"({"$type":"Long","value":5})", true, R"({"$type":"Long","value":5})"},
        {"the text null gives no instance", "null", true, "null"},
        {"not JSON", "{oops", false, nullptr},
        {"an unknown type", R"({"$type":"Nope"})", false, nullptr},
        {"no text at all", std::nullopt, false, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        engine::LogCapture log;
        ValueRow row;
        row.instance = New<M::RPGValue::Int>();
        row.instance.As<M::RPGValue::Int>()->value = 42;
        row.data = r.data;
        std::string message = "stale";
        EXPECT_EQ(row.OnAfterDeserialize(message), r.ok);
        if (r.ok) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(ToJson(row.instance).dump(), r.instance);
            EXPECT_TRUE(Lines(log).empty());
        } else {
            EXPECT_FALSE(message.empty());
            EXPECT_EQ(ToJson(row.instance).dump(), R"({"$type":"Int","value":42})");
            // One line is logged, with the message the caller gets; the id is -1 because the row's
            // id was not set.
            EXPECT_EQ(Lines(log), std::vector<std::string>{"info|Error  ID : -1 ErrorMessage : " + message});
        }
    }
}

TEST(InstanceRows, AnEmptyObjectGivesARecordWithItsDefaults) {
    MapRow row;
    // A width other than the default shows that the read replaces the record: values missing from
    // the text fall back to the defaults, not to what the instance held.
    row.instance->width = 30;
    row.data = "{}";
    std::string message = "stale";
    EXPECT_TRUE(row.OnAfterDeserialize(message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(ToJson(row.instance).dump(), ToJson(M::Map::Map{}).dump());
}

// Long belongs to the same family as Int, yet a field declared as Int cannot hold it, so the read
// fails although the text is well formed.
TEST(InstanceRows, AFieldDeclaredWithAMemberClassRefusesAnotherMember) {
    DB::InstanceData<M::RPGValue::Int> row;
    row.id = 8;
    row.data = R"({"$type":"Long","value":5})";
    std::string message;
    engine::LogCapture log;
    EXPECT_FALSE(row.OnAfterDeserialize(message));
    EXPECT_EQ(Lines(log).at(0), "info|Error  ID : 8 ErrorMessage : " + message);
}

TEST(InstanceRows, ARowReadFromJsonGetsItsRecordBack) {
    MapRow row;
    row.id = 3;
    row.editorLabel = "field";
    row.instance->width = 12;
    row.instance->spawners->push_back(New<M::Spawner::DungeonRegen>());
    row.OnBeforeSerialize();
    const std::string text = ToJson(row).dump();

    // FromJson fills the row's own fields, data among them, but leaves instance at its defaults.
    // The caller has to run OnAfterDeserialize before using the record, hence width 0 here and 12
    // afterwards.
    auto back = FromJson<MapRow>(Json::parse(text));
    EXPECT_EQ(back.instance->width, 0);  // not yet rebuilt
    std::string message;
    ASSERT_TRUE(back.OnAfterDeserialize(message)) << message;
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.instance->width, 12);
    ASSERT_EQ(back.instance->spawners->size(), 1u);
    EXPECT_NE((*back.instance->spawners)[0].As<M::Spawner::DungeonRegen>(), nullptr);
    // Writing needs no second OnBeforeSerialize, since data still holds the text that was read. A
    // later change to instance would need one to reach the text.
    EXPECT_EQ(ToJson(back).dump(), text);
}

TEST(InstanceRows, SerialisationCheckGivesTheTextAndLeavesTheRowAlone) {
    ValueRow row;
    row.instance = New<M::RPGValue::Long>();
    std::string out;
    EXPECT_TRUE(row.JsonSerializeAndDeserializeLog(out));
    EXPECT_EQ(out, R"({"$type":"Long","value":0})");
    EXPECT_FALSE(row.data);

    // A NaN is written as null, which does not read back as a number.
    DB::InstanceData<M::AttackType::Cube> broken;
    broken.instance->power = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(broken.JsonSerializeAndDeserializeLog(out));
    // rfind with position 0 is a prefix test: the text, " Error : " and the field's name are
    // fixed, the wording after them is left open.
    EXPECT_EQ(out.rfind(R"({"$type":"Cube","power":null} Error : power: )", 0), 0u) << out;
    EXPECT_FALSE(broken.data);

    DB::TypeData<DB::EmptyData> notAnInstance;
    EXPECT_FALSE(notAnInstance.JsonSerializeAndDeserializeLog(out));
    EXPECT_EQ(out, "Not InstanceData");
}

// data is copied as it stands, here "{}", even though the instance already says T1; Copy does not
// refresh the text. The source's version 9 does not reach the copy, which reads 0.
TEST(InstanceRows, CopyMakesAnExactSecondRowExceptTheVersion) {
    MapRow row;
    row.id = 5;
    row.editorLabel = "a";
    row.data = "{}";
    row.version = 9;
    row.NameForEditor = "shown";
    row.IsTemp = true;
    row.instance->nameTextId = "T1";

    MapRow copy;
    row.Copy(copy);
    EXPECT_EQ(copy.id, 5);
    EXPECT_EQ(copy.editorLabel, "a");
    EXPECT_EQ(copy.data, "{}");
    EXPECT_EQ(copy.version, 0);
    EXPECT_EQ(copy.NameForEditor, "shown");
    EXPECT_TRUE(copy.IsTemp);
    EXPECT_EQ(copy.instance->nameTextId, "T1");
    copy.instance->nameTextId = "T2";
    EXPECT_EQ(row.instance->nameTextId, "T1");

    const auto viaDeepCopy = row.DeepCopy<MapRow>();
    EXPECT_EQ(ToJson(viaDeepCopy).dump(), ToJson(copy).dump());
}

// Copy sets the fields both classes share before it fails on the destination's class, so a caller
// that catches std::bad_cast is left with a partly filled row.
TEST(InstanceRows, CopyIntoAnotherClassFailsAfterTheSharedFields) {
    MapRow row;
    row.id = 5;
    row.NameForEditor = "shown";

    DB::TypeData<DB::EmptyData> otherIntRow;
    EXPECT_THROW(row.Copy(otherIntRow), std::bad_cast);
    EXPECT_EQ(otherIntRow.id, 5);
    EXPECT_EQ(otherIntRow.NameForEditor, "shown");

    // The same record type is not enough; the row class itself has to match.
    DB::MapInstanceData<M::Map::Map> sameShapeOtherClass;
    EXPECT_THROW(row.Copy(sameShapeOtherClass), std::bad_cast);

    // A text row's key is a string, so the integer id has no place to go and stays "", while the
    // display name, independent of the key type, still arrives.
    DB::TextMetaData<DB::EmptyData> textRow;
    EXPECT_THROW(row.Copy(textRow), std::bad_cast);
    EXPECT_EQ(textRow.NameForEditor, "shown");
    EXPECT_EQ(textRow.id, "");
}

// Unlike Copy, this keeps the destination's own id 77 and version 3 and takes the label with
// "_Copy" added plus a separate record. data stays unset, so OnBeforeSerialize has to run before
// the new row is written.
TEST(InstanceRows, DeepCopyCustomMakesANewRowFromTheRecord) {
    MapRow row;
    row.id = 5;
    row.editorLabel = "a";
    row.instance->width = 4;
    MapRow dest;
    dest.id = 77;
    dest.version = 3;
    row.DeepCopyCustom(dest);
    EXPECT_EQ(dest.editorLabel, "a_Copy");
    EXPECT_EQ(dest.id, 77);
    EXPECT_EQ(dest.version, 3);
    EXPECT_FALSE(dest.data);
    EXPECT_EQ(dest.instance->width, 4);
    dest.instance->width = 6;
    EXPECT_EQ(row.instance->width, 4);
}

TEST(InstanceRows, NamesAndVersions) {
    MapRow row;
    row.id = 12;
    row.editorLabel = "town";
    row.UpdateNameForEditor();
    EXPECT_EQ(row.NameForEditor, "12 - town");
    row.SetVersion(4);
    EXPECT_EQ(row.GetVersion(), 4);
    EXPECT_EQ(row.GetID(), 12);
}

TEST(ShopItemRows, KeyAndDisplayNameAndCopies) {
    DB::ShopItemMetaData<DB::EmptyData> item;
    item.shop_id = 3;
    item.item_category_id = Rpg::Network::Data::ItemCategory::EQUIPMENT;
    item.slot_id = 0;
    item.editorLabel = "a";
    item.item_type_id = 30000;
    item.price = 10;
    item.price_type = ZelkEditor::Common::Enums::PriceType::CASH;
    // The key joins shop, category and slot as numbers with spaces, EQUIPMENT being 1; the display
    // name uses commas and the category's name.
    EXPECT_EQ(item.GetID(), "3 1 0");
    item.UpdateNameForEditor();
    EXPECT_EQ(item.NameForEditor, "3,EQUIPMENT,0 - a");

    // A category without a name shows its number instead.
    item.item_category_id = static_cast<Rpg::Network::Data::ItemCategory>(77);
    item.UpdateNameForEditor();
    EXPECT_EQ(item.NameForEditor, "3,77,0 - a");

    DB::ShopItemMetaData<DB::EmptyData> copy;
    item.Copy(copy);
    EXPECT_EQ(ToJson(copy).dump(), ToJson(item).dump());
    DB::ShopItemMetaData<DB::EmptyData> duplicate;
    // The three key parts are copied too, so the duplicate has the source's key "3 77 0" until a
    // part is changed.
    item.DeepCopyCustom(duplicate);
    EXPECT_EQ(duplicate.editorLabel, "a_Copy");
    EXPECT_EQ(duplicate.price, 10);
    EXPECT_EQ(duplicate.GetID(), "3 77 0");
}

TEST(TextRows, DisplayNameAndCopies) {
    DB::TextMetaData<DB::EmptyData> text;
    text.id = "T1";
    text.editorLabel = "b";
    text.ko = "가";
    text.version = 2;
    text.UpdateNameForEditor();
    EXPECT_EQ(text.NameForEditor, "T1 - b");

    DB::TextMetaData<DB::EmptyData> duplicate;
    text.DeepCopyCustom(duplicate);
    EXPECT_EQ(duplicate.id, "T1");
    EXPECT_EQ(duplicate.editorLabel, "b_Copy");
    EXPECT_EQ(duplicate.ko, "가");

    DB::TextMetaData<DB::EmptyData> copy;
    text.Copy(copy);
    EXPECT_EQ(copy.id, "T1");
    EXPECT_EQ(copy.editorLabel, "b");
    EXPECT_EQ(copy.version, 0);
    EXPECT_EQ(copy.en, std::nullopt);
    EXPECT_EQ(text.GetVersion(), 2);
}

TEST(OtherRows, ShopAndTypeRows) {
    DB::ShopMetaData<DB::EmptyData> shop;
    shop.id = 2;
    shop.editorLabel = "north";
    shop.UpdateNameForEditor();
    EXPECT_EQ(shop.NameForEditor, "2 - north");
    DB::ShopMetaData<DB::EmptyData> duplicate;
    shop.DeepCopyCustom(duplicate);
    EXPECT_EQ(duplicate.editorLabel, "north_Copy");
    // The duplicate keeps the -1 of a new row instead of taking the source's id 2.
    EXPECT_EQ(duplicate.id, -1);
    EXPECT_EQ(DB::ShopMetaData<DB::EmptyData>::ClassMark.editorTypeToHash, 14);

    DB::TypeData<DB::EmptyData> type;
    type.id = 4;
    type.editorLabel = "x";
    type.type = "kind";
    DB::TypeData<DB::EmptyData> copy;
    type.Copy(copy);
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.editorLabel, "x");
    EXPECT_EQ(copy.type, "kind");

    // The base operations of a row that carries no record.
    EXPECT_EQ(type.GetJsonData(), "");
    EXPECT_EQ(type.GetVersion(), 0);
    // A row without a record has nothing to rebuild, so the hook succeeds and leaves the message
    // alone; a row with a record would have cleared it.
    std::string message = "kept";
    EXPECT_TRUE(type.OnAfterDeserialize(message));
    EXPECT_EQ(message, "kept");
}

}  // namespace
