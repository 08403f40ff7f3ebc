// Golden-defaults cases: items, AI, monsters, effects, maps, spawners, targets, areas and rows.

#include "GoldenDefaultCases.hpp"

namespace authoring_test::golden {

namespace {

// Supplies the rows that pair a fixture key with the write and read functions of one class, ready
// for the tests to call without knowing the type. The DB classes are templates, and each is
// covered by one instantiation: the two instance rows carry a Map, the metadata and type rows
// carry EmptyData. Their keys leave the argument out, so a second instantiation of the same
// template would need a key of its own.
const Case kCases[] = {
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

}  // namespace

// This function is the array's only way out of the unnamed namespace, which is what lets the
// sibling files use the name kCases as well.
std::span<const Case> ItemCases() { return kCases; }

}  // namespace authoring_test::golden
