#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/CommonData/CommonData.hpp"

namespace ZelkEditor::Data::DBModels::Quest {

// Base of the family of events that change a quest variable.
class RpgTrigger : public Serialization::FamilyRoot<RpgTrigger> {
public:
    AUTHORING_FAMILY_BASE(RpgTrigger);

    Ref<DBModels::Condition::Condition> condition{};

    static constexpr std::string_view TypeName = "RpgTrigger";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<RpgTrigger, void>(
            Field("condition", &RpgTrigger::condition));
    }
};

class ObjectKill : public Serialization::Derive<ObjectKill, RpgTrigger> {
public:
    int32_t objectTypeId = -1;

    static constexpr std::string_view TypeName = "ObjectKill";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ObjectKill, RpgTrigger>(
            Field("objectTypeId", &ObjectKill::objectTypeId, IdOf(Tables::ObjectType)));
    }
};

class MonsterKill : public Serialization::Derive<MonsterKill, RpgTrigger> {
public:
    Ref<DBModels::CommonData::MonsterRequirements> monsterRequirement = New<DBModels::CommonData::MonsterRequirements>();

    static constexpr std::string_view TypeName = "MonsterKill";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MonsterKill, RpgTrigger>(
            Field("monsterRequirement", &MonsterKill::monsterRequirement));
    }
};

class MonsterBagChange : public Serialization::Derive<MonsterBagChange, RpgTrigger> {
public:
    int32_t monsterTypeId = -1;

    static constexpr std::string_view TypeName = "MonsterBagChange";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MonsterBagChange, RpgTrigger>(
            Field("monsterTypeId", &MonsterBagChange::monsterTypeId, IdOf(Tables::MonsterType)));
    }
};

class ItemAmountChange : public Serialization::Derive<ItemAmountChange, RpgTrigger> {
public:
    Ref<DBModels::RPGValue::Int> itemTypeId = New<DBModels::RPGValue::Int>();

    static constexpr std::string_view TypeName = "ItemAmountChange";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ItemAmountChange, RpgTrigger>(
            Field("itemTypeId", &ItemAmountChange::itemTypeId, IdOf(Tables::ItemType)));
    }
};

class MoneyChange : public Serialization::Derive<MoneyChange, RpgTrigger> {
public:
    static constexpr std::string_view TypeName = "MoneyChange";
    static constexpr auto Fields() { return Serialization::FieldsOf<MoneyChange, RpgTrigger>(); }
};

class ExpChange : public Serialization::Derive<ExpChange, RpgTrigger> {
public:
    static constexpr std::string_view TypeName = "ExpChange";
    static constexpr auto Fields() { return Serialization::FieldsOf<ExpChange, RpgTrigger>(); }
};

class MapEnter : public Serialization::Derive<MapEnter, RpgTrigger> {
public:
    int32_t mapId = -1;

    static constexpr std::string_view TypeName = "MapEnter";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MapEnter, RpgTrigger>(
            Field("mapId", &MapEnter::mapId, IdOf(Tables::Map)));
    }
};

class FirstMove : public Serialization::Derive<FirstMove, RpgTrigger> {
public:
    static constexpr std::string_view TypeName = "FirstMove";
    static constexpr auto Fields() { return Serialization::FieldsOf<FirstMove, RpgTrigger>(); }
};

}  // namespace ZelkEditor::Data::DBModels::Quest
