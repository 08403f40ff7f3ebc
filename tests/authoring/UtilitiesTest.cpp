// The tool's small helpers, table names and field marks.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "TestSupport.hpp"
#include "authoring/common/DataExtension.hpp"
#include "authoring/common/EnumFunc.hpp"
#include "authoring/common/TypeExtension.hpp"
#include "authoring/common/UnityExtension.hpp"
#include "authoring/db/EmptyData.hpp"
#include "authoring/db/ShopItemMetaData.hpp"
#include "authoring/db/TextMetaData.hpp"

namespace {

namespace M = ZelkEditor::Data::DBModels;
namespace E = ZelkEditor::Common::Enums;
using ZelkEditor::Common::EnumFunc;
using ZelkEditor::Common::Extensions::DataExtension;
using ZelkEditor::Serialization::MarksOf;

TEST(DataExtension, SnapToRoundsHalvesToTheEvenMultiple) {
    struct Row {
        float a, snap, expected;
    };
    // A tie goes to the even number of steps, not away from zero: 2.5 gives 2 but 3.5 gives 4. It
    // is the step count that is even, not the result: 0.75 is 1.5 steps of 0.5 and becomes 2
    // steps, 1.0, and 7 is 3.5 steps of 2 and becomes 4 steps, 8.
    const Row rows[] = {
        {2.5f, 1, 2}, {3.5f, 1, 4}, {-2.5f, 1, -2}, {-3.5f, 1, -4}, {0.74f, 0.5f, 0.5f},
        {2.4f, 1, 2}, {2.6f, 1, 3}, {-2.6f, 1, -3}, {0.75f, 0.5f, 1.0f}, {7, 2, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " by " << row.snap);
        EXPECT_FLOAT_EQ(DataExtension::SnapTo(row.a, row.snap), row.expected);
    }
}

TEST(DataExtension, BitsIntegersAndMicroseconds) {
    // The second argument is a mask, not a bit position: 6 is binary 110, so mask 2 is set and
    // mask 1 is not. An empty mask counts as set, which testing value & mask for non-zero would
    // not give.
    EXPECT_TRUE(DataExtension::CheckBit(6, 2));
    EXPECT_FALSE(DataExtension::CheckBit(6, 1));
    EXPECT_TRUE(DataExtension::CheckBit(0, 0));
    EXPECT_TRUE(DataExtension::CheckBit(-1, 0x40000000));

    EXPECT_EQ(DataExtension::ToMicroSeconds(2147), 2147000000);
    // 2148 seconds are 2,148,000,000 microseconds, above the int32_t maximum of 2,147,483,647, so
    // the result wraps to -2,146,967,296 instead of being clamped. 2147 is the largest whole
    // number of seconds that fits.
    EXPECT_EQ(DataExtension::ToMicroSeconds(2148), static_cast<int32_t>(2148000000u));
    EXPECT_EQ(DataExtension::ToMicroSeconds(-1), -1000000);

    struct Row {
        const char* text;
        int32_t expected;
    };
    // Spaces around the number, a sign and leading zeros are accepted, but the rest must be a
    // whole number within int32_t. Otherwise the result is 0, even one past the maximum, so a
    // caller cannot tell bad text from a real 0.
    const Row rows[] = {{"42", 42}, {"-7", -7}, {" 12 ", 12}, {"+3", 3}, {"007", 7}, {"12a", 0},
                        {"", 0},    {"-", 0},   {"2147483647", 2147483647}, {"2147483648", 0},
                        {"-2147483648", INT32_MIN}, {"1.5", 0}};
    for (const auto& row : rows) EXPECT_EQ(DataExtension::ToInt(row.text), row.expected) << row.text;
}

TEST(DataExtension, ListHelpers) {
    struct Base {
        // The virtual destructor makes Base polymorphic, which a run-time check for Wanted needs.
        virtual ~Base() = default;
    };
    struct Wanted : Base {};
    const std::vector<std::shared_ptr<Base>> list{std::make_shared<Wanted>(), std::make_shared<Base>(), nullptr};
    // Positions are kept: an element of another class becomes null instead of being dropped, so
    // the result is as long as the list, and a match shares the same object.
    const auto typed = DataExtension::ChagneType<Wanted, Base>(list);
    ASSERT_EQ(typed.size(), 3u);
    EXPECT_EQ(typed[0].get(), list[0].get());
    EXPECT_EQ(typed[1], nullptr);
    EXPECT_EQ(typed[2], nullptr);
    std::vector<std::shared_ptr<Wanted>> sum{std::make_shared<Wanted>()};
    // One element plus the three converted ones, nulls included, makes 4. The extra parentheses
    // keep the macro from splitting its argument at the template's comma.
    EXPECT_EQ((DataExtension::Add<Wanted, Base>(list, sum).size()), 4u);

    std::vector<int> numbers{1, 2, 3};
    const std::vector<int> nines{9, 9, 9};
    EXPECT_EQ(DataExtension::InitializeWith(numbers, 9), nines);
    int array[2] = {1, 2};
    // The span refers to the array's own memory, so the fill is visible in array afterwards.
    DataExtension::InitializeWith(std::span<int>(array), 5);
    EXPECT_EQ(array[1], 5);

    EXPECT_EQ(DataExtension::ToVector2(engine::Vector3(1, 2, 3)), engine::Vector2(1, 2));
    struct IntVector {
        int x, y;
    };
    // The result is the angle of (x, y) in radians, for types that have x and y members; z is
    // ignored. The point (-1, 0) has to give pi, where the arctangent of y / x alone would give 0.
    EXPECT_FLOAT_EQ(DataExtension::GetGradient(IntVector{0, 1}), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(DataExtension::GetGradient(engine::Vector3(-1, 0, 9)), static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(DataExtension::GetGradient(engine::Vector2(1, 1)), static_cast<float>(M_PI / 4));
}

TEST(EnumFunc, TableNamesAndLabels) {
    // The position in this array is the enum's number, so a new or moved table has to change here
    // in step with MetaDataTables.
    const char* names[] = {"meta_monster_type", "meta_quest", "meta_object_type", "meta_value_type",
                           "meta_item_effect_type", "meta_condition_type", "meta_interaction", "meta_item_type",
                           "meta_action_type", "meta_skill_type", "meta_attack_type", "meta_map", "meta_text", "shop",
                           "shop_item", "meta_buff_type"};
    for (int32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(EnumFunc::GetMetadataTableName(static_cast<E::MetaDataTables>(i)), names[i]);
        EXPECT_FALSE(EnumFunc::GetMetadataDisplay(static_cast<E::MetaDataTables>(i)).empty());
    }
    EXPECT_EQ(EnumFunc::GetMetadataDisplay(E::MetaDataTables::MonsterType), "몬스터 타입");
    EXPECT_EQ(EnumFunc::GetMetadataDisplay(E::MetaDataTables::Shop_Item), "상점 아이템");
    // Numbers just outside 0 to 15 give empty text rather than an exception, so callers have to
    // check for it; ToName below throws std::out_of_range for a value without a label.
    EXPECT_EQ(EnumFunc::GetMetadataTableName(static_cast<E::MetaDataTables>(16)), "");
    EXPECT_EQ(EnumFunc::GetMetadataTableName(static_cast<E::MetaDataTables>(-1)), "");
    EXPECT_EQ(EnumFunc::GetMetadataDisplay(static_cast<E::MetaDataTables>(16)), "");

    using ZelkEditor::Common::Extensions::EnumsExtension;
    EXPECT_EQ(EnumsExtension::ToName(E::MetaDataHelperEditor::InteractionTree), "상호작용 트리");
    EXPECT_THROW(EnumsExtension::ToName(static_cast<E::MetaDataHelperEditor>(1)), std::out_of_range);
}

TEST(Marks, IndexMatchingConstructors) {
    // With one table the flag chooses the side: false names the table of the value, true that of
    // the dictionary key, and the other name stays empty. With two tables the key's comes first.
    const MetaDataIndexMatchingAttribute value(E::MetaDataTables::Shop, false);
    EXPECT_EQ(value.metaDataTableName, "shop");
    EXPECT_EQ(value.metaDataTableNameToDictionaryKey, "");
    EXPECT_EQ(value.type, MetaDataIndexMatchingAttribute::Type::Value);
    const MetaDataIndexMatchingAttribute key(E::MetaDataTables::SkillType, true);
    EXPECT_EQ(key.metaDataTableName, "");
    EXPECT_EQ(key.metaDataTableNameToDictionaryKey, "meta_skill_type");
    EXPECT_EQ(key.type, MetaDataIndexMatchingAttribute::Type::Key);
    const MetaDataIndexMatchingAttribute both(E::MetaDataTables::ItemType, E::MetaDataTables::Map);
    EXPECT_EQ(both.metaDataTableNameToDictionaryKey, "meta_item_type");
    EXPECT_EQ(both.metaDataTableName, "meta_map");
    EXPECT_EQ(both.type, MetaDataIndexMatchingAttribute::Type::Both);
}

TEST(Marks, FieldsCarryTheirMarksAndInheritedFieldsTheirs) {
    const auto attribute = MarksOf<M::Interaction::UpdateAttribute>("attribute");
    // An unknown name gives an empty result, as "nothing" shows below, so the result is tested
    // before it is dereferenced.
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->IndexMatching()->metaDataTableName, "meta_map");

    const auto questName = MarksOf<M::Quest::Quest>("nameTextId");
    EXPECT_TRUE(questName->required && questName->textId);
    const auto inherited = MarksOf<M::Interaction::Dialog>("resultId");
    EXPECT_EQ(inherited->IndexMatching()->metaDataTableName, "meta_interaction");
    EXPECT_FALSE(MarksOf<M::Interaction::Dialog>("nothing"));
    EXPECT_TRUE(MarksOf<M::MonsterType::MonsterType>("stats")->enumKeyed);
    EXPECT_TRUE(MarksOf<M::BuffType::BuffType>("buffProperties")->enumKeyed2);

    using ShopItem = ZelkEditor::Data::DB::ShopItemMetaData<ZelkEditor::Data::DB::EmptyData>;
    // The shared key "keyword" pairs two fields: item_type_id sends and editorLabel receives.
    EXPECT_EQ(MarksOf<ShopItem>("editorLabel")->pairReceiveKey, "keyword");
    EXPECT_EQ(MarksOf<ShopItem>("editorLabel")->ListDisplay()->size, 150);
    EXPECT_EQ(MarksOf<ShopItem>("item_type_id")->pairSendKey, "keyword");
    EXPECT_TRUE(MarksOf<ShopItem>("item_type_id")->sendCustomValue);
    EXPECT_FALSE(MarksOf<ShopItem>("price")->ListDisplay());
    using Row = ZelkEditor::Data::DB::TextMetaData<ZelkEditor::Data::DB::EmptyData>;
    EXPECT_TRUE(MarksOf<Row>("version")->ReadOnlyMark()->runtimeOnly);
    EXPECT_FALSE(MarksOf<Row>("ko")->ReadOnlyMark());

    const auto& mark = M::Interaction::Interaction::ClassMark;
    EXPECT_EQ(mark.type, OtherEditorOpen::OtherEditorOpenType::MetaData_HelperEditor);
    EXPECT_EQ(mark.editorTypeToHash, 0);
}

TEST(TypeExtension, CollectionsOfTheModel) {
    namespace T = ZelkEditor::Common::Extensions::TypeExtension;
    static_assert(T::IsDictionary<ZelkEditor::Dictionary<E::StatCoef, float>>);
    static_assert(!T::IsDictionary<ZelkEditor::List<int32_t>>);
    static_assert(T::IsList<ZelkEditor::List<int32_t>>);
    static_assert(std::is_same_v<T::GetDictionarKeyType<ZelkEditor::Dictionary<E::StatCoef, float>>, E::StatCoef>);
    static_assert(std::is_same_v<T::GetDictionarValueType<ZelkEditor::Dictionary<E::StatCoef, float>>, float>);
    // Indexing a std::vector<bool> yields a proxy object, so the element type must not be derived
    // from that expression.
    static_assert(std::is_same_v<T::GetListType<std::vector<bool>>, bool>);
    static_assert(T::IsICollection<std::vector<int>> && !T::IsICollection<int>);
    static_assert(T::IsIEnumerable<ZelkEditor::String> && !T::IsICollection<ZelkEditor::String>);
    static_assert(T::IsISet<std::set<int>> && !T::IsISet<std::vector<int>>);
    EXPECT_EQ(T::GetDefault<int32_t>(), 0);
    EXPECT_FALSE(T::GetDefault<ZelkEditor::String>());
    // A class keeps its own initial values here, 1.0 for stddev, and is not filled with zeros.
    EXPECT_EQ(T::GetDefault<M::CommonData::Normal>().stddev, 1.0);
}

struct Component {
    int calls = 0;
};
struct SceneObject {
    Component held;
    // Ignores T and counts the calls, so the test can tell that the helper asked the object once.
    template <class T>
    T& GetOrAddComponent() {
        ++held.calls;
        return held;
    }
};

TEST(UnityExtension, GetOrAddComponentAsksTheObject) {
    SceneObject object;
    auto& component = ZelkEditor::Common::Extensions::UnityExtension::GetOrAddComponent<Component>(object);
    EXPECT_EQ(&component, &object.held);
    EXPECT_EQ(object.held.calls, 1);
}

}  // namespace
