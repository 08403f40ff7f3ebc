#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::Target {

// Base of the family of what a spawner spawns.
class Target : public Serialization::FamilyRoot<Target> {
public:
    AUTHORING_FAMILY_BASE(Target);

    static constexpr std::string_view TypeName = "Target";
    static constexpr auto Fields() { return Serialization::FieldsOf<Target, void>(); }
};

class Monster : public Serialization::Derive<Monster, Target> {
public:
    int32_t typeId = 0;

    static constexpr std::string_view TypeName = "Monster";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Monster, Target>(
            Field("typeId", &Monster::typeId, IdOf(Tables::MonsterType)));
    }
};

class Object : public Serialization::Derive<Object, Target> {
public:
    int32_t typeId = 0;

    static constexpr std::string_view TypeName = "Object";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Object, Target>(
            Field("typeId", &Object::typeId, IdOf(Tables::ObjectType)));
    }
};

}  // namespace ZelkEditor::Data::DBModels::Target
