#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Target/Target.hpp"
#include "authoring/models/CommonData/CommonData.hpp"
#include "authoring/models/Condition/Condition.hpp"

namespace ZelkEditor::Data::DBModels::Spawner {

// Base of the spawner family.
class Spawner : public Serialization::FamilyRoot<Spawner> {
public:
    AUTHORING_FAMILY_BASE(Spawner);

    int32_t id = 0;
    int32_t spawnCount = 1;
    Ref<DBModels::Target::Target> target = New<DBModels::Target::Target>();

    static constexpr std::string_view TypeName = "Spawner";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Spawner, void>(
            Field("id", &Spawner::id),
            Field("spawnCount", &Spawner::spawnCount),
            Field("target", &Spawner::target));
    }
};

class AreaSpawner : public Serialization::Derive<AreaSpawner, Spawner> {
public:
    static constexpr std::string_view TypeName = "AreaSpawner";
    static constexpr auto Fields() { return Serialization::FieldsOf<AreaSpawner, Spawner>(); }
};

class Regen : public Serialization::Derive<Regen, AreaSpawner> {
public:
    int32_t maxCount = 0;
    int32_t regenPeriodSecond = 0;

    static constexpr std::string_view TypeName = "Regen";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Regen, AreaSpawner>(
            Field("maxCount", &Regen::maxCount),
            Field("regenPeriodSecond", &Regen::regenPeriodSecond));
    }
};

class DungeonRegen : public Serialization::Derive<DungeonRegen, Regen> {
public:
    int32_t minTimeSecond = 0;
    int32_t maxTimeSecond = 2147483647;

    static constexpr std::string_view TypeName = "DungeonRegen";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<DungeonRegen, Regen>(
            Field("minTimeSecond", &DungeonRegen::minTimeSecond),
            Field("maxTimeSecond", &DungeonRegen::maxTimeSecond));
    }
};

class Condition : public Serialization::Derive<Condition, AreaSpawner> {
public:
    Ref<DBModels::Condition::Condition> condition{};

    static constexpr std::string_view TypeName = "Condition";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Condition, AreaSpawner>(
            Field("condition", &Condition::condition));
    }
};

class Static : public Serialization::Derive<Static, Spawner> {
public:
    Ref<DBModels::CommonData::Position> position = New<DBModels::CommonData::Position>();

    static constexpr std::string_view TypeName = "Static";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Static, Spawner>(
            Field("position", &Static::position));
    }
};

}  // namespace ZelkEditor::Data::DBModels::Spawner
