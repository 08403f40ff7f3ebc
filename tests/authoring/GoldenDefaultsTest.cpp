// Every class of the model, default-constructed, against its JSON written by hand from the
// field tables: "$type" first, own fields before inherited ones, null versus "" / [] / {}.

#include <gtest/gtest.h>

#include <set>

#include "TestSupport.hpp"
#include "authoring/db/InstanceRow.hpp"
#include "authoring/db/EmptyData.hpp"
#include "authoring/db/ShopItemMetaData.hpp"
#include "authoring/db/ShopMetaData.hpp"
#include "authoring/db/TextMetaData.hpp"
#include "authoring/db/TypeData.hpp"

namespace {

using namespace authoring_test;
namespace M = ZelkEditor::Data::DBModels;
namespace DB = ZelkEditor::Data::DB;

struct Case {
    const char* key;
    Json (*writeDefault)();
    Json (*readAndWrite)(const Json&);
    Json (*readAsFamilyAndWrite)(const Json&);
};

template <class T>
Json WriteDefault() {
    return Write(T{});
}

// A family class read through a field declared with its family's base.
template <class T>
Json ReadAsFamilyAndWrite(const Json& in) {
    if constexpr (IsPolymorphicV<T>) {
        return ReadAndWrite<typename T::FamilyBase>(in);
    } else {
        return ReadAndWrite<T>(in);
    }
}

#define CASE(key, ...) \
    Case { key, &WriteDefault<__VA_ARGS__>, &ReadAndWrite<__VA_ARGS__>, &ReadAsFamilyAndWrite<__VA_ARGS__> }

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

    CASE("Quest.QuestVarEventHandler", M::Quest::QuestVarEventHandler),
    CASE("Quest.Add", M::Quest::Add),
    CASE("Quest.Mult", M::Quest::Mult),
    CASE("Quest.RPGValue", M::Quest::RPGValue),
    CASE("Quest.RpgTrigger", M::Quest::RpgTrigger),
    CASE("Quest.ObjectKill", M::Quest::ObjectKill),
    CASE("Quest.MonsterKill", M::Quest::MonsterKill),
    CASE("Quest.MonsterBagChange", M::Quest::MonsterBagChange),
    CASE("Quest.ItemAmountChange", M::Quest::ItemAmountChange),
    CASE("Quest.MoneyChange", M::Quest::MoneyChange),
    CASE("Quest.ExpChange", M::Quest::ExpChange),
    CASE("Quest.MapEnter", M::Quest::MapEnter),
    CASE("Quest.FirstMove", M::Quest::FirstMove),
    CASE("Quest.Quest", M::Quest::Quest),
    CASE("Quest.QuestGoal", M::Quest::QuestGoal),
    CASE("Quest.QuestVar", M::Quest::QuestVar),
    CASE("Quest.QuestVarTriggerHandler", M::Quest::QuestVarTriggerHandler),

    CASE("Interaction.TriggerHandler", M::Interaction::TriggerHandler),
    CASE("Interaction.Interaction", M::Interaction::Interaction),
    CASE("Interaction.Dialog", M::Interaction::Dialog),
    CASE("Interaction.Choose", M::Interaction::Choose),
    CASE("Interaction.EntryChoose", M::Interaction::EntryChoose),
    CASE("Interaction.Jump", M::Interaction::Jump),
    CASE("Interaction.ObtainItem", M::Interaction::ObtainItem),
    CASE("Interaction.ObtainSupplyItem", M::Interaction::ObtainSupplyItem),
    CASE("Interaction.StartQuest", M::Interaction::StartQuest),
    CASE("Interaction.FinishQuest", M::Interaction::FinishQuest),
    CASE("Interaction.InitializeQuest", M::Interaction::InitializeQuest),
    CASE("Interaction.UpdateQuestVar", M::Interaction::UpdateQuestVar),
    CASE("Interaction.DeleteItem", M::Interaction::DeleteItem),
    CASE("Interaction.DeleteMonster", M::Interaction::DeleteMonster),
    CASE("Interaction.BuyDialog", M::Interaction::BuyDialog),
    CASE("Interaction.SellDialog", M::Interaction::SellDialog),
    CASE("Interaction.ShopDialog", M::Interaction::ShopDialog),
    CASE("Interaction.Portal", M::Interaction::Portal),
    CASE("Interaction.MoveMap", M::Interaction::MoveMap),
    CASE("Interaction.ChangeReviveMap", M::Interaction::ChangeReviveMap),
    CASE("Interaction.UpdateAttribute", M::Interaction::UpdateAttribute),
    CASE("Interaction.Mining", M::Interaction::Mining),
    CASE("Interaction.RegisterJammer", M::Interaction::RegisterJammer),
    CASE("Interaction.TeleportJammer", M::Interaction::TeleportJammer),
    CASE("Interaction.EquipmentLevelup", M::Interaction::EquipmentLevelup),
    CASE("Interaction.EquipmentUpgrade", M::Interaction::EquipmentUpgrade),
    CASE("Interaction.TransformItem", M::Interaction::TransformItem),
    CASE("Interaction.WorldMapWarp", M::Interaction::WorldMapWarp),

    CASE("ObjectType.ObjectType", M::ObjectType::ObjectType),
    CASE("ObjectType.Object", M::ObjectType::Object),
    CASE("ObjectType.NPC", M::ObjectType::NPC),
    CASE("ObjectType.Monster", M::ObjectType::Monster),
    CASE("ObjectType.Jammer", M::ObjectType::Jammer),

    CASE("AttackType.PlayerTypeMask", M::AttackType::PlayerTypeMask),
    CASE("AttackType.AllianceTypeMask", M::AttackType::AllianceTypeMask),
    CASE("AttackType.PlayerMask", M::AttackType::PlayerMask),
    CASE("AttackType.AttackControlType", M::AttackType::AttackControlType),
    CASE("AttackType.AttackType", M::AttackType::AttackType),
    CASE("AttackType.Immediate", M::AttackType::Immediate),
    CASE("AttackType.Ranged", M::AttackType::Ranged),
    CASE("AttackType.AttackRangeType", M::AttackType::AttackRangeType),
    CASE("AttackType.Single", M::AttackType::Single),
    CASE("AttackType.Sector", M::AttackType::Sector),
    CASE("AttackType.SpecialEffectType", M::AttackType::SpecialEffectType),
    CASE("AttackType.Stat", M::AttackType::Stat),
    CASE("AttackType.Heal", M::AttackType::Heal),
    CASE("AttackType.CashBuff", M::AttackType::CashBuff),
    CASE("AttackType.Damage", M::AttackType::Damage),
    CASE("AttackType.Cube", M::AttackType::Cube),
    CASE("AttackType.ObtainStat", M::AttackType::ObtainStat),
    CASE("AttackType.AttackTargetType", M::AttackType::AttackTargetType),
    CASE("AttackType.Object", M::AttackType::Object),
    CASE("AttackType.CurrentTarget", M::AttackType::CurrentTarget),
    CASE("AttackType.NearObject", M::AttackType::NearObject),
    CASE("AttackType.SelfObject", M::AttackType::SelfObject),
    CASE("AttackType.ParentTarget", M::AttackType::ParentTarget),
    CASE("AttackType.Position", M::AttackType::Position),
    CASE("AttackType.NearPosition", M::AttackType::NearPosition),
    CASE("AttackType.RandomPosition", M::AttackType::RandomPosition),
    CASE("AttackType.ObjectPosition", M::AttackType::ObjectPosition),

    CASE("SubActionType.SubActionType", M::SubActionType::SubActionType),
    CASE("SubActionType.BlinkMove", M::SubActionType::BlinkMove),
    CASE("SubActionType.Attack", M::SubActionType::Attack),
    CASE("SubActionType.Move", M::SubActionType::Move),
    CASE("ActionType.ActionType", M::ActionType::ActionType),
    CASE("ActionType.ActionMoveType", M::ActionType::ActionType::ActionMoveType),

    CASE("ItemType.CastType", M::ItemType::CastType),
    CASE("ItemType.Immediate", M::ItemType::Immediate),
    CASE("ItemType.Object", M::ItemType::Object),
    CASE("ItemType.Position", M::ItemType::Position),
    CASE("SkillType.SkillType", M::SkillType::SkillType),
    CASE("BuffType.BuffType", M::BuffType::BuffType),
    CASE("AIType.AIType", M::AIType::AIType),
    CASE("AIType.Monster", M::AIType::Monster),
    CASE("AIType.NoSkill", M::AIType::NoSkill),
    CASE("AIType.CastOnly", M::AIType::CastOnly),

    CASE("MonsterType.MonsterType", M::MonsterType::MonsterType),
    CASE("ItemType.ItemType", M::ItemType::ItemType),
    CASE("ItemEffect.ItemEffect", M::ItemEffect::ItemEffect),
    CASE("ItemEffect.HP", M::ItemEffect::HP),
    CASE("ItemEffect.Buff", M::ItemEffect::Buff),
    CASE("ItemEffect.Cube", M::ItemEffect::Cube),
    CASE("ItemEffect.Stat", M::ItemEffect::Stat),
    CASE("Map.Map", M::Map::Map),
    CASE("Spawner.Spawner", M::Spawner::Spawner),
    CASE("Spawner.AreaSpawner", M::Spawner::AreaSpawner),
    CASE("Spawner.Regen", M::Spawner::Regen),
    CASE("Spawner.DungeonRegen", M::Spawner::DungeonRegen),
    CASE("Spawner.Condition", M::Spawner::Condition),
    CASE("Spawner.Static", M::Spawner::Static),
    CASE("Target.Target", M::Target::Target),
    CASE("Target.Monster", M::Target::Monster),
    CASE("Target.Object", M::Target::Object),
    CASE("Area.Area", M::Area::Area),

    CASE("DB.InstanceData", DB::InstanceData<M::Map::Map>),
    CASE("DB.MapInstanceData", DB::MapInstanceData<M::Map::Map>),
    CASE("DB.ShopMetaData", DB::ShopMetaData<DB::EmptyData>),
    CASE("DB.ShopItemMetaData", DB::ShopItemMetaData<DB::EmptyData>),
    CASE("DB.TextMetaData", DB::TextMetaData<DB::EmptyData>),
    CASE("DB.TypeData", DB::TypeData<DB::EmptyData>),
    CASE("DB.EmptyData", DB::EmptyData),
};

#undef CASE

TEST(GoldenDefaults, EveryClassWritesItsDefaultsInFieldOrder) {
    const Json golden = LoadFixture("defaults.json");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(golden.contains(c.key));
        EXPECT_EQ(Text(c.writeDefault()), Text(golden.at(c.key)));
    }
}

TEST(GoldenDefaults, EveryGoldenReadsBackToTheSameTextAlsoThroughItsFamilyBase) {
    const Json golden = LoadFixture("defaults.json");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Text(c.readAndWrite(golden.at(c.key))), Text(golden.at(c.key)));
        EXPECT_EQ(Text(c.readAsFamilyAndWrite(golden.at(c.key))), Text(golden.at(c.key)));
    }
}

TEST(GoldenDefaults, FixtureAndCasesCoverTheSameClasses) {
    const Json golden = LoadFixture("defaults.json");
    std::set<std::string> keys;
    for (const auto& c : kCases) EXPECT_TRUE(keys.insert(c.key).second) << c.key;
    std::set<std::string> fixtureKeys;
    for (const auto& [key, value] : golden.items()) fixtureKeys.insert(key);
    EXPECT_EQ(keys, fixtureKeys);
}

}  // namespace
