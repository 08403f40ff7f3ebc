#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/AttackType/AttackTargetType.hpp"

namespace ZelkEditor::Data::DBModels::ItemType {

// Base of the family of how an item or a skill is cast.
class CastType : public Serialization::FamilyRoot<CastType> {
public:
    AUTHORING_FAMILY_BASE(CastType);

    Ref<DBModels::AttackType::AttackTargetType> attackTargetType{};
    bool chase = true;

    static constexpr std::string_view TypeName = "CastType";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<CastType, void>(
            Field("attackTargetType", &CastType::attackTargetType),
            Field("chase", &CastType::chase));
    }
};

class Immediate : public Serialization::Derive<Immediate, CastType> {
public:
    static constexpr std::string_view TypeName = "Immediate";
    static constexpr auto Fields() { return Serialization::FieldsOf<Immediate, CastType>(); }
};

class Object : public Serialization::Derive<Object, CastType> {
public:
    float maxRange = 0;

    static constexpr std::string_view TypeName = "Object";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Object, CastType>(
            Field("maxRange", &Object::maxRange));
    }
};

class Position : public Serialization::Derive<Position, CastType> {
public:
    float maxRange = 0;

    static constexpr std::string_view TypeName = "Position";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Position, CastType>(
            Field("maxRange", &Position::maxRange));
    }
};

}  // namespace ZelkEditor::Data::DBModels::ItemType
