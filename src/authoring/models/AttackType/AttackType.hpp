/*
 * Describes an attack as a range shape, special effects, resources and follow-up attacks. The base
 * class holds what attacks have in common; Immediate adds nothing to it, while Ranged adds the
 * flight of a projectile. Follow-ups are stored as AttackControlType entries that name another
 * attack by id, so attacks can refer to each other without being nested in one record.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/AttackType/AttackControlType.hpp"
#include "authoring/models/AttackType/AttackRangeType.hpp"
#include "authoring/models/AttackType/SpecialEffectType.hpp"

namespace ZelkEditor::Data::DBModels::AttackType {

// Base of the attack family.
class AttackType : public Serialization::FamilyRoot<AttackType> {
public:
    AUTHORING_FAMILY_BASE(AttackType);

    List<String> hitResources{std::in_place};
    // Declared as the base class but filled with a Single, so a new attack has a usable range
    // shape; a Sector can replace it.
    Ref<AttackRangeType> rangeType = New<Single>();
    List<Ref<SpecialEffectType>> specialEffectTypes{std::in_place};
    List<Ref<AttackControlType>> childAttackControlTypes{std::in_place};
    String disappearResource = "";

    static constexpr std::string_view TypeName = "AttackType";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<AttackType, void>(
            Field("hitResources", &AttackType::hitResources),
            Field("rangeType", &AttackType::rangeType),
            Field("specialEffectTypes", &AttackType::specialEffectTypes),
            Field("childAttackControlTypes", &AttackType::childAttackControlTypes),
            Field("disappearResource", &AttackType::disappearResource));
    }
};

class Immediate : public Serialization::Derive<Immediate, AttackType> {
public:
    static constexpr std::string_view TypeName = "Immediate";
    static constexpr auto Fields() { return Serialization::FieldsOf<Immediate, AttackType>(); }
};

// Times are in milliseconds, so the default lifetime of 1000 is one second. collisionMask is
// separate from the targetMask inside rangeType, and changing one leaves the other as it was.
class Ranged : public Serialization::Derive<Ranged, AttackType> {
public:
    float moveSpeed = 0;
    // Starts null, whereas disappearResource in the base class starts as empty text; code that
    // reads both must handle each case.
    String rangedResource{};
    int32_t hitPeriodTimeMillis = 0;
    bool ignoreChainAfterLivetime = true;
    int32_t livetimeMillis = 1000;
    Ref<PlayerMask> collisionMask = New<PlayerMask>();
    bool passMap = true;
    bool endAtDestination = true;
    float size = 0;
    bool attackAfterLivetime = false;

    static constexpr std::string_view TypeName = "Ranged";
    static constexpr auto Fields() {
        using namespace Serialization;
        // moveSpeed is the one field marked Required(); its initial 0 is just a placeholder for
        // the authored speed.
        return FieldsOf<Ranged, AttackType>(
            Field("moveSpeed", &Ranged::moveSpeed, Required()),
            Field("rangedResource", &Ranged::rangedResource),
            Field("hitPeriodTimeMillis", &Ranged::hitPeriodTimeMillis),
            Field("ignoreChainAfterLivetime", &Ranged::ignoreChainAfterLivetime),
            Field("livetimeMillis", &Ranged::livetimeMillis),
            Field("collisionMask", &Ranged::collisionMask),
            Field("passMap", &Ranged::passMap),
            Field("endAtDestination", &Ranged::endAtDestination),
            Field("size", &Ranged::size),
            Field("attackAfterLivetime", &Ranged::attackAfterLivetime));
    }
};

}  // namespace ZelkEditor::Data::DBModels::AttackType
