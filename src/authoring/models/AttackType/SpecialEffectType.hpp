/*
 * Holds the special effects an attack or item can carry, as one base and a class per kind of
 * effect. Each member names itself through TypeName and hands its own fields to the serializer
 * through Fields(), with the base as second argument. A field declared with the base type can
 * therefore hold one of several effects, told apart by the type name in the data. The classes are
 * plain data; applying an effect is left to the code that reads them.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::AttackType {

// Base of the family of special effects of an attack or an item.
class SpecialEffectType : public Serialization::FamilyRoot<SpecialEffectType> {
public:
    AUTHORING_FAMILY_BASE(SpecialEffectType);

    static constexpr std::string_view TypeName = "SpecialEffectType";
    static constexpr auto Fields() { return Serialization::FieldsOf<SpecialEffectType, void>(); }
};

// Has the same shape as ObtainStat, so the type name alone tells the two apart in the data.
class Stat : public Serialization::Derive<Stat, SpecialEffectType> {
public:
    int32_t stat = 0;

    static constexpr std::string_view TypeName = "Stat";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Stat, SpecialEffectType>(
            Field("stat", &Stat::stat));
    }
};

class Heal : public Serialization::Derive<Heal, SpecialEffectType> {
public:
    // Starts as a present but empty map, so coefficients can be added without creating it first.
    // EnumKeyed marks the keys as enum values rather than plain numbers.
    Dictionary<Enums::StatCoef, float> statCoefMap{std::in_place};

    static constexpr std::string_view TypeName = "Heal";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Heal, SpecialEffectType>(
            Field("statCoefMap", &Heal::statCoefMap, EnumKeyed()));
    }
};

// Carries no data of its own: the choice of this type is the whole content of the record.
class CashBuff : public Serialization::Derive<CashBuff, SpecialEffectType> {
public:
    static constexpr std::string_view TypeName = "CashBuff";
    static constexpr auto Fields() { return Serialization::FieldsOf<CashBuff, SpecialEffectType>(); }
};

class Damage : public Serialization::Derive<Damage, SpecialEffectType> {
public:
    Dictionary<Enums::StatCoef, float> statCoefMap{std::in_place};
    // Value initialization gives the enumerator whose number is 0, so renumbering the enum changes
    // this default.
    Enums::AttackApplyType applyType = Enums::AttackApplyType{};

    static constexpr std::string_view TypeName = "Damage";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Damage, SpecialEffectType>(
            Field("statCoefMap", &Damage::statCoefMap, EnumKeyed()),
            Field("applyType", &Damage::applyType));
    }
};

class Cube : public Serialization::Derive<Cube, SpecialEffectType> {
public:
    float power = 0;

    static constexpr std::string_view TypeName = "Cube";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Cube, SpecialEffectType>(
            Field("power", &Cube::power));
    }
};

class ObtainStat : public Serialization::Derive<ObtainStat, SpecialEffectType> {
public:
    int32_t stat = 0;

    static constexpr std::string_view TypeName = "ObtainStat";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ObtainStat, SpecialEffectType>(
            Field("stat", &ObtainStat::stat));
    }
};

}  // namespace ZelkEditor::Data::DBModels::AttackType
