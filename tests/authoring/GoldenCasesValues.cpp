// Golden-defaults cases: values, conditions, rewards and common data.

#include "GoldenDefaultCases.hpp"

namespace authoring_test::golden {

namespace {

// Provides table rows made of a key and three plain function pointers, so the array needs no code
// run at start-up and can be used from any test. Which part a class sits in has no effect, since
// the parts are joined before use; ItemType.ItemAdditional can therefore stand here among the
// rewards. Several short names occur twice, such as MapId as a value and as a condition, or Normal
// as a value and as common data, and only the prefix of the key separates them.
const Case kCases[] = {
    CASE("RPGValue.RPGValue", M::RPGValue::RPGValue),
    CASE("RPGValue.Int", M::RPGValue::Int),
    CASE("RPGValue.Calculation", M::RPGValue::Calculation),
    CASE("RPGValue.Event", M::RPGValue::Event),
    CASE("RPGValue.Long", M::RPGValue::Long),
    CASE("RPGValue.Double", M::RPGValue::Double),
    CASE("RPGValue.ItemAmount", M::RPGValue::ItemAmount),
    CASE("RPGValue.MonsterCount", M::RPGValue::MonsterCount),
    CASE("RPGValue.DungeonSpawnCount", M::RPGValue::DungeonSpawnCount),
    CASE("RPGValue.DungeonStartTime", M::RPGValue::DungeonStartTime),
    CASE("RPGValue.StatBased", M::RPGValue::StatBased),
    CASE("RPGValue.Normal", M::RPGValue::Normal),
    CASE("RPGValue.ZelkQuestVar", M::RPGValue::ZelkQuestVar),
    CASE("RPGValue.MapId", M::RPGValue::MapId),
    CASE("RPGValue.HP", M::RPGValue::HP),

    CASE("Condition.Condition", M::Condition::Condition),
    CASE("Condition.And", M::Condition::And),
    CASE("Condition.Or", M::Condition::Or),
    CASE("Condition.Not", M::Condition::Not),
    CASE("Condition.QuestStatus", M::Condition::QuestStatus),
    CASE("Condition.QuestStart", M::Condition::QuestStart),
    CASE("Condition.QuestFinish", M::Condition::QuestFinish),
    CASE("Condition.HasItem", M::Condition::HasItem),
    CASE("Condition.Compare", M::Condition::Compare),
    CASE("Condition.MapId", M::Condition::MapId),
    CASE("Condition.Test", M::Condition::Test),

    CASE("ItemReward.ItemReward", M::ItemReward::ItemReward),
    CASE("ItemReward.Candidate", M::ItemReward::Candidate),
    CASE("ItemReward.Single", M::ItemReward::Single),
    CASE("ItemType.ItemAdditional", M::ItemType::ItemAdditional),

    CASE("CommonData.Normal", M::CommonData::Normal),
    CASE("CommonData.PlayerMessage", M::CommonData::PlayerMessage),
    CASE("CommonData.Position3D", M::CommonData::Position3D),
    CASE("CommonData.Position", M::CommonData::Position),
    CASE("CommonData.ChooseOption", M::CommonData::ChooseOption),
    CASE("CommonData.ItemRequirements", M::CommonData::ItemRequirements),
    CASE("CommonData.MonsterRequirements", M::CommonData::MonsterRequirements),
    CASE("CommonData.MetaDataBase", M::CommonData::MetaDataBase),
    CASE("CommonData.MetaDataText", M::CommonData::MetaDataText),
};

}  // namespace

// Declared in the shared header and called when the parts are joined; a part that is not called
// there would drop its classes from the tests.
std::span<const Case> ValueCases() { return kCases; }

}  // namespace authoring_test::golden
