#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Condition/Condition.hpp"

namespace ZelkEditor::Data::DBModels::RPGValue {

// Base of the value family: an expression the game evaluates; each member holds what one kind is made of.
class RPGValue : public Serialization::FamilyRoot<RPGValue> {
public:
    AUTHORING_FAMILY_BASE(RPGValue);

    static constexpr std::string_view TypeName = "RPGValue";
    static constexpr auto Fields() { return Serialization::FieldsOf<RPGValue, void>(); }
};

class Int : public Serialization::Derive<Int, RPGValue> {
public:
    int32_t value = 0;

    static constexpr std::string_view TypeName = "Int";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Int, RPGValue>(
            Field("value", &Int::value));
    }
};

class Calculation : public Serialization::Derive<Calculation, RPGValue> {
public:
    Ref<RPGValue> value1 = New<Int>();
    Enums::Operator valueOperator = Enums::Operator::ADD;
    Ref<RPGValue> value2 = New<Int>();

    static constexpr std::string_view TypeName = "Calculation";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Calculation, RPGValue>(
            Field("value1", &Calculation::value1),
            Field("valueOperator", &Calculation::valueOperator),
            Field("value2", &Calculation::value2));
    }
};

class Event : public Serialization::Derive<Event, RPGValue> {
public:
    static constexpr std::string_view TypeName = "Event";
    static constexpr auto Fields() { return Serialization::FieldsOf<Event, RPGValue>(); }
};

class Long : public Serialization::Derive<Long, RPGValue> {
public:
    int64_t value = 0;

    static constexpr std::string_view TypeName = "Long";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Long, RPGValue>(
            Field("value", &Long::value));
    }
};

class Double : public Serialization::Derive<Double, RPGValue> {
public:
    double value = 0;

    static constexpr std::string_view TypeName = "Double";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Double, RPGValue>(
            Field("value", &Double::value));
    }
};

class ItemAmount : public Serialization::Derive<ItemAmount, RPGValue> {
public:
    int32_t itemTypeId = -1;
    Ref<DBModels::Condition::Condition> condition{};

    static constexpr std::string_view TypeName = "ItemAmount";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ItemAmount, RPGValue>(
            Field("itemTypeId", &ItemAmount::itemTypeId, IdOf(Tables::ItemType)),
            Field("condition", &ItemAmount::condition));
    }
};

class MonsterCount : public Serialization::Derive<MonsterCount, RPGValue> {
public:
    int32_t monsterTypeId = -1;
    Ref<DBModels::Condition::Condition> condition{};

    static constexpr std::string_view TypeName = "MonsterCount";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MonsterCount, RPGValue>(
            Field("monsterTypeId", &MonsterCount::monsterTypeId, IdOf(Tables::MonsterType)),
            Field("condition", &MonsterCount::condition));
    }
};

class DungeonSpawnCount : public Serialization::Derive<DungeonSpawnCount, RPGValue> {
public:
    int32_t monsterTypeId = -1;

    static constexpr std::string_view TypeName = "DungeonSpawnCount";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<DungeonSpawnCount, RPGValue>(
            Field("monsterTypeId", &DungeonSpawnCount::monsterTypeId, IdOf(Tables::MonsterType)));
    }
};

class DungeonStartTime : public Serialization::Derive<DungeonStartTime, RPGValue> {
public:
    static constexpr std::string_view TypeName = "DungeonStartTime";
    static constexpr auto Fields() { return Serialization::FieldsOf<DungeonStartTime, RPGValue>(); }
};

class StatBased : public Serialization::Derive<StatBased, RPGValue> {
public:
    double coef = 0;
    Enums::MonsterStat statId = Enums::MonsterStat{};

    static constexpr std::string_view TypeName = "StatBased";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<StatBased, RPGValue>(
            Field("coef", &StatBased::coef),
            Field("statId", &StatBased::statId));
    }
};

class Normal : public Serialization::Derive<Normal, RPGValue> {
public:
    double mean = 0;
    double stddev = 0;

    static constexpr std::string_view TypeName = "Normal";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Normal, RPGValue>(
            Field("mean", &Normal::mean),
            Field("stddev", &Normal::stddev));
    }
};

class ZelkQuestVar : public Serialization::Derive<ZelkQuestVar, RPGValue> {
public:
    int32_t questId = -1;
    Ref<RPGValue> varId = New<Int>();

    static constexpr std::string_view TypeName = "ZelkQuestVar";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ZelkQuestVar, RPGValue>(
            Field("questId", &ZelkQuestVar::questId, IdOf(Tables::Quest)),
            Field("varId", &ZelkQuestVar::varId));
    }
};

class MapId : public Serialization::Derive<MapId, RPGValue> {
public:
    static constexpr std::string_view TypeName = "MapId";
    static constexpr auto Fields() { return Serialization::FieldsOf<MapId, RPGValue>(); }
};

class HP : public Serialization::Derive<HP, RPGValue> {
public:
    static constexpr std::string_view TypeName = "HP";
    static constexpr auto Fields() { return Serialization::FieldsOf<HP, RPGValue>(); }
};

}  // namespace ZelkEditor::Data::DBModels::RPGValue
